# The version is set once, in project(VERSION). The README's version line, the
# help page's footer, the newest release in the metainfo and the newest entry
# of debian/changelog are written by hand and must name the same one, or the
# build stops here.

function(kelvano_expect_version what file regex)
  file(READ "${file}" text)
  if(NOT text MATCHES "${regex}")
    message(FATAL_ERROR "No version found in ${what} (${file})")
  endif()
  if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "${what} (${file}) names version ${CMAKE_MATCH_1}, "
                        "but the project's version is ${PROJECT_VERSION}")
  endif()
endfunction()

kelvano_expect_version("the help page's footer" "${PROJECT_SOURCE_DIR}/resources/Page/index.htm"
  "<footer>[ \t\r\n]*Kelvano ([0-9.]+)")
# Releases are listed newest first, so the first one is the current release.
kelvano_expect_version("the metainfo's newest release" "${PROJECT_SOURCE_DIR}/resources/linux/kelvano.metainfo.xml"
  "<release version=\"([^\"]+)\"")
# A source tree exported without debian/ has no changelog to agree with.
if(EXISTS "${PROJECT_SOURCE_DIR}/debian/changelog")
  kelvano_expect_version("debian/changelog's newest entry" "${PROJECT_SOURCE_DIR}/debian/changelog"
    "^kelvano \\(([^)]+)\\)")
endif()
kelvano_expect_version("the README" "${PROJECT_SOURCE_DIR}/README.md" "\nVersion ([0-9.]+)[.]")
