#pragma once
#include <cstdio>
#include <cstdlib>

// An invariant the fuzzed code must keep. A broken one aborts, which both
// libFuzzer and the corpus replay report together with the input.
#define FUZZ_CHECK(cond)                                                                                     \
    do {                                                                                                     \
        if (!(cond)) {                                                                                       \
            std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #cond);                \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (0)
