# Compiles the translation sources with lrelease at build time (lupdate runs
# only through scripts/update-translations) and adds each result to the
# resource bundle as ts/<code>.qm. Included from resources/CMakeLists.txt,
# which owns _qrc and _deps.
find_package(Qt5LinguistTools 5.15 REQUIRED)
set(PLUMORA_LANGUAGES en it de fr pt pl sv es nl ja)
set(_ts_files)
foreach(_code ${PLUMORA_LANGUAGES})
  list(APPEND _ts_files ${CMAKE_CURRENT_SOURCE_DIR}/translations/plumora_${_code}.ts)
endforeach()
set_source_files_properties(${_ts_files} PROPERTIES OUTPUT_LOCATION ${_gen}/ts)
qt5_add_translation(_qm_files ${_ts_files} OPTIONS -silent)
foreach(_code ${PLUMORA_LANGUAGES})
  string(APPEND _qrc "    <file alias=\"ts/${_code}.qm\">${_gen}/ts/plumora_${_code}.qm</file>\n")
endforeach()
list(APPEND _deps ${_qm_files})
