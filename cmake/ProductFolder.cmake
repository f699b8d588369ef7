# kelvano_configure_product_folder(<template> <output> <folder>): writes the
# source of ProductFolder() from <template>, returning <folder>. The folder is
# put in as escaped bytes (@KELVANO_PRODUCT_FOLDER_LITERAL@), so an install
# prefix holding quotes, backslashes or line breaks still compiles to exactly
# that path and can add nothing to the generated code.
include(${CMAKE_CURRENT_LIST_DIR}/CStringLiteral.cmake)

function(kelvano_configure_product_folder template output folder)
  kelvano_c_string_literal(KELVANO_PRODUCT_FOLDER_LITERAL "${folder}")
  configure_file("${template}" "${output}" @ONLY)
endfunction()
