# The build's one reading of the program's texts file (tessaview.ini), for every place the texts
# go: the program (a generated header) and its desktop entry. One plain rule: "[Section]" starts
# a section, a line starting with ";" or "#" is a comment, and "Key=value" gives the key
# everything after the first "=" up to the end of the line, as it stands: commas, semicolons,
# quotes, backslashes and blanks included.

# read_program_texts(<ini>): sets TESSAVIEW_DESCRIPTION, TESSAVIEW_CREDIT, TESSAVIEW_EMAIL and
# TESSAVIEW_SITE (Program/Description, Author/Credit, Author/EMail, Author/Site) in the caller's
# scope. A missing text or a line that follows no rule stops the configuration.
function(read_program_texts ini)
  get_filename_component(ini "${ini}" ABSOLUTE)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${ini}")
  # Read as one string and cut into lines by hand: a CMake list would split a value at its
  # semicolons and lose them inside square brackets.
  file(READ "${ini}" rest)
  set(section "")
  set(number 0)
  while(NOT rest STREQUAL "")
    string(FIND "${rest}" "\n" end)
    if(end EQUAL -1)
      set(line "${rest}")
      set(rest "")
    else()
      string(SUBSTRING "${rest}" 0 ${end} line)
      math(EXPR end "${end} + 1")
      string(SUBSTRING "${rest}" ${end} -1 rest)
    endif()
    math(EXPR number "${number} + 1")
    string(REGEX REPLACE "\r$" "" line "${line}")
    if(line STREQUAL "" OR line MATCHES "^[;#]")
      continue()
    elseif(line MATCHES "^\\[([A-Za-z0-9]+)\\]$")
      set(section "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^([A-Za-z0-9]+)=")
      string(LENGTH "${CMAKE_MATCH_0}" valueStart)
      string(SUBSTRING "${line}" ${valueStart} -1 "text_${section}_${CMAKE_MATCH_1}")
    else()
      message(FATAL_ERROR "${ini}:${number}: neither a [Section], a comment nor Key=value")
    endif()
  endwhile()

  foreach(text IN ITEMS Program_Description Author_Credit Author_EMail Author_Site)
    if(NOT DEFINED "text_${text}")
      string(REPLACE "_" "/" key "${text}")
      message(FATAL_ERROR "${ini} has no ${key}")
    endif()
  endforeach()
  set(TESSAVIEW_DESCRIPTION "${text_Program_Description}" PARENT_SCOPE)
  set(TESSAVIEW_CREDIT "${text_Author_Credit}" PARENT_SCOPE)
  set(TESSAVIEW_EMAIL "${text_Author_EMail}" PARENT_SCOPE)
  set(TESSAVIEW_SITE "${text_Author_Site}" PARENT_SCOPE)
endfunction()

# A C++ string literal of text: the UTF-8 bytes as they are, backslashes and quotes escaped.
function(cpp_string_literal text out)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${out} "u8\"${text}\"" PARENT_SCOPE)
endfunction()

# write_program_texts_header(<header>): the four texts read above as UTF-8 string literals.
function(write_program_texts_header header)
  foreach(text IN ITEMS DESCRIPTION CREDIT EMAIL SITE)
    cpp_string_literal("${TESSAVIEW_${text}}" ${text}_LITERAL)
  endforeach()
  configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/program_texts.h.in" "${header}" @ONLY)
endfunction()

# write_desktop_entry(<template> <entry>): the desktop entry with the description read above.
function(write_desktop_entry template entry)
  # A desktop entry reads a backslash as the start of an escape.
  string(REPLACE "\\" "\\\\" TESSAVIEW_DESCRIPTION "${TESSAVIEW_DESCRIPTION}")
  configure_file("${template}" "${entry}" @ONLY)
endfunction()

# write_metainfo(<template> <metainfo>): the AppStream metainfo with the makers' name, address
# and site read above, escaped for XML.
function(write_metainfo template metainfo)
  foreach(text IN ITEMS CREDIT EMAIL SITE)
    set(value "${TESSAVIEW_${text}}")
    string(REPLACE "&" "&amp;" value "${value}")
    string(REPLACE "<" "&lt;" value "${value}")
    string(REPLACE ">" "&gt;" value "${value}")
    set(TESSAVIEW_${text} "${value}")
  endforeach()
  configure_file("${template}" "${metainfo}" @ONLY)
endfunction()
