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
    "Kelvano computes in the x87 80-bit extended format (long double with a "
    "64-bit significand), which this compiler and processor (${CMAKE_SYSTEM_PROCESSOR}) "
    "do not provide: its results would differ from Kelvano's. Build it on x86 or x86-64.")
endif()
