# Runs one libFuzzer binary for SECONDS on a fresh copy of its seed corpus
# (the fuzzer adds the inputs it finds to the copy, never to the sources).
# A fault leaves its input in WORK/artifacts and fails the test.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/artifacts)
file(COPY ${CORPUS}/ DESTINATION ${WORK}/corpus)
set(_args ${WORK}/corpus -max_total_time=${SECONDS} -timeout=10 -rss_limit_mb=2048
  -print_final_stats=1 -artifact_prefix=${WORK}/artifacts/)
if(DICT)
  list(APPEND _args -dict=${DICT})
endif()
execute_process(COMMAND ${FUZZER} ${_args} RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "${FUZZER} stopped with ${_rc}; the input is in ${WORK}/artifacts")
endif()
