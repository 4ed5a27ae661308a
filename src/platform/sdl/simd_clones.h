#pragma once
// SLOTS_SIMD_CLONES: marks a plain pixel loop to be compiled once for each
// vector instruction set below (and once for the baseline), the best one the
// processor has being chosen when the program starts.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__EMSCRIPTEN__)
#define SLOTS_SIMD_CLONES __attribute__((target_clones("avx2", "sse4.1", "default")))
#else
#define SLOTS_SIMD_CLONES
#endif
