# The protections Debian's hardening=+all gives its packages, for the release
# builds made with CMake alone: stack protector and stack clash protection,
# fortified C library calls, full RELRO and a position-independent executable.
# A Debian package build (CMAKE_BUILD_TYPE None) takes the same flags from
# dpkg-buildflags instead.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

set(kelvano_hardening_compile "-fstack-protector-strong -fstack-clash-protection -D_FORTIFY_SOURCE=2")
set(kelvano_hardening_link "-Wl,-z,relro -Wl,-z,now")
foreach(config RELEASE RELWITHDEBINFO MINSIZEREL)
  string(APPEND CMAKE_CXX_FLAGS_${config} " ${kelvano_hardening_compile}")
  string(APPEND CMAKE_EXE_LINKER_FLAGS_${config} " ${kelvano_hardening_link}")
  string(APPEND CMAKE_SHARED_LINKER_FLAGS_${config} " ${kelvano_hardening_link}")
endforeach()
