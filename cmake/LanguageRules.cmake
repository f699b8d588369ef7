# The language and arithmetic every build of the program's sources uses, the
# program's own and the fuzz targets' alike: C++20 without extensions, and
# every floating-point operation rounded exactly as written (the program
# computes in the x87 80-bit extended format): no contraction into fused
# multiply-adds, and never -ffast-math.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE RelWithDebInfo)
endif()
add_compile_options(-ffp-contract=off -fno-fast-math -Wall -Wextra)
