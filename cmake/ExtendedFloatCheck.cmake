# Every number Kelvano shows is computed in long double and must be rounded as
# the x87 80-bit extended format rounds: a 64-bit significand and the 15-bit
# exponent. Elsewhere (a 64-bit double, or the 113-bit quad of other
# processors) every result would silently differ, so such a build stops here.
include(CheckCXXSourceCompiles)

check_cxx_source_compiles([=[
#include <limits>
static_assert(std::numeric_limits<long double>::radix == 2);
static_assert(std::numeric_limits<long double>::digits == 64);
static_assert(std::numeric_limits<long double>::max_exponent == 16384);
int main() { return 0; }
]=] KELVANO_LONG_DOUBLE_IS_X87_EXTENDED)

if(NOT KELVANO_LONG_DOUBLE_IS_X87_EXTENDED)
  message(FATAL_ERROR
    "Kelvano computes in the x87 80-bit extended format, long double with a "
    "64-bit significand, which this compiler does not provide for ${CMAKE_SYSTEM_PROCESSOR} "
    "with these flags (${CMAKE_CXX_FLAGS}): every result would differ from Kelvano's. "
    "Build it for x86 or x86-64, without options that change long double "
    "(such as -mlong-double-64 or -mlong-double-128).")
endif()
