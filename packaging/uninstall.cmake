# Removes what `cmake --install` put in place: every file and link in the
# install manifest, under $DESTDIR when it is set, and the product folder once
# it is empty. Folders shared with other programs (bin, share/...) are left.
#   cmake -DKELVANO_BUILD=<build folder> -P packaging/uninstall.cmake
# The paths are read from files the build wrote, never pasted into code, so
# whatever characters they hold they are taken as they are.
if(NOT KELVANO_BUILD)
  message(FATAL_ERROR "Name the build folder: cmake -DKELVANO_BUILD=<folder> -P uninstall.cmake")
endif()
set(manifest "${KELVANO_BUILD}/install_manifest.txt")
file(READ "${KELVANO_BUILD}/packaging/installed-product-folder.txt" product_dir)
set(product_dir "$ENV{DESTDIR}${product_dir}")

if(NOT EXISTS "${manifest}")
  message(FATAL_ERROR "Nothing to uninstall: ${manifest} is missing (install first).")
endif()
file(STRINGS "${manifest}" installed)
foreach(path IN LISTS installed)
  set(path "$ENV{DESTDIR}${path}")
  if(EXISTS "${path}" OR IS_SYMLINK "${path}")
    message(STATUS "Removing: ${path}")
    file(REMOVE "${path}")
  endif()
endforeach()

foreach(dir "${product_dir}/Page" "${product_dir}")
  if(IS_DIRECTORY "${dir}")
    file(GLOB left "${dir}/*")
    if(left)
      message(STATUS "Keeping ${dir}: it holds files Kelvano did not install")
    else()
      message(STATUS "Removing: ${dir}")
      file(REMOVE_RECURSE "${dir}")
    endif()
  endif()
endforeach()
