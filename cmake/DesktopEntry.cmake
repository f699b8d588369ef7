# kelvano_desktop_exec(<out> <program>): <program> as the Exec value of a
# desktop entry. A path of plain characters is written as it is; any other is
# double-quoted with ", `, $ and \ escaped, then escaped once more as a
# desktop-entry string (\ doubled, line breaks as \n, % doubled).
function(kelvano_desktop_exec out program)
  set(value "${program}")
  if(NOT value MATCHES "^[A-Za-z0-9/._+-]+$")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" value "${value}")
    set(value "\"${value}\"")
  endif()
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\n" "\\n" value "${value}")
  string(REPLACE "%" "%%" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()
