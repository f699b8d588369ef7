#pragma once
// A property a fuzz target states: when it fails, the input that broke it is
// printed with the reason and the run stops as a crash, so libFuzzer saves the
// input for replay.

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>

// The number conversions compute in the x87 80-bit format; clang on x86-64
// keeps it as `long double`, as g++ does.
static_assert(std::numeric_limits<long double>::digits == 64, "long double must be the x87 extended format");

[[noreturn]] inline void FailProperty(const char* property, std::string_view detail, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: property failed: %s\n  %.*s\n", file, line, property,
                 static_cast<int>(detail.size() > 2000 ? 2000 : detail.size()), detail.data());
    std::abort();
}

#define FUZZ_CHECK(condition, detail) \
    do {                              \
        if (!(condition)) FailProperty(#condition, (detail), __FILE__, __LINE__); \
    } while (false)
