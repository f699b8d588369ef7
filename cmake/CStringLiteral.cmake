# kelvano_c_string_literal(<out> <text>): <text> as the body of a C++ string
# literal, every byte written as a hexadecimal escape. Whatever a path holds
# (quotes, backslashes, line breaks, non-ASCII letters) it then stays one
# string in the generated source and cannot end it early. Each escape is
# followed by another escape or the closing quote, so no escape runs on into
# the next byte.
function(kelvano_c_string_literal out text)
  string(HEX "${text}" hex)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${hex}")
  set(${out} "${escaped}" PARENT_SCOPE)
endfunction()
