# Checks the compiled help file:
#   - chmls lists every page of the help folder, the style sheet, the contents, the index and
#     the chart;
#   - every link of the pages, the contents and the index leads to a file inside the help file,
#     a jump to a place in another page to an id that page has, and the contents name every
#     page;
#   - the chart inside is the one this build drew, byte for byte (chmls extract);
#   - CHMLib, the library the help viewers on Linux read CHM files with, extracts every file
#     byte for byte as it was handed to the compiler (extract_chmLib);
#   - the pages are pure ASCII, and the contents and the index hold no character reference
#     (viewers read both in the language's code page);
#   - the file header carries the language 0x0407, German (Germany).
#
# cmake -DCHMLS=... -DEXTRACT_CHMLIB=... -DHELP_FILE=... -DCHART=... -DHELP_SOURCE_DIR=...
#       -DWORK_DIR=... -P check_chm.cmake

cmake_minimum_required(VERSION 3.25)

foreach(variable CHMLS EXTRACT_CHMLIB HELP_FILE CHART HELP_SOURCE_DIR HELP_STAGE_DIR WORK_DIR)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "check_chm.cmake: ${variable} is not set")
  endif()
endforeach()
if(NOT EXISTS ${HELP_FILE})
  message(FATAL_ERROR "The help file ${HELP_FILE} does not exist")
endif()

set(failures "")

# What the help file must hold: every page and the sources next to them, and the chart.
file(GLOB pages RELATIVE ${HELP_SOURCE_DIR} ${HELP_SOURCE_DIR}/*.html)
if(pages STREQUAL "")
  message(FATAL_ERROR "No pages in ${HELP_SOURCE_DIR}")
endif()
set(sources ${pages} korvalin.css Korvalin.hhc Korvalin.hhk)
set(expected ${sources} burst_chart.png)

execute_process(
  COMMAND ${CHMLS} --no-page --name-only list ${HELP_FILE}
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE listing_errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "chmls list failed (${result}): ${listing_errors}")
endif()
string(REPLACE "\n" ";" listing_lines "${listing}")
set(inside "")
foreach(line IN LISTS listing_lines)
  string(STRIP "${line}" line)
  if(line MATCHES "^/(.+)$")
    list(APPEND inside "${CMAKE_MATCH_1}")
  endif()
endforeach()
foreach(name IN LISTS expected)
  if(NOT name IN_LIST inside)
    list(APPEND failures "chmls does not list /${name}")
  endif()
endforeach()

# Links: href and src of the pages, Local of the contents and the index.
foreach(source IN LISTS pages ITEMS Korvalin.hhc Korvalin.hhk)
  file(READ ${HELP_SOURCE_DIR}/${source} text)
  string(REPLACE ";" "," text "${text}")  # entities end in ";", the list separator
  string(REGEX MATCHALL "(href|src|value)=\"[^\"]*\"" attributes "${text}")
  foreach(attribute IN LISTS attributes)
    if(attribute MATCHES "^value=" AND NOT source MATCHES "\\.hh[ck]$")
      continue()
    endif()
    string(REGEX REPLACE "^[a-z]+=\"([^\"#]*).*\"$" "\\1" target "${attribute}")
    if(target STREQUAL "" OR target MATCHES "^[a-z]+:")
      continue()  # a jump inside the page, or a web address
    endif()
    if(attribute MATCHES "^value=" AND NOT target MATCHES "\\.(html|png|css)$")
      continue()  # a name, not a file
    endif()
    if(NOT target IN_LIST inside)
      list(APPEND failures "${source} links to ${target}, which is not in the help file")
    elseif(attribute MATCHES "#([^\"]+)\"$")
      # A jump to a place in another page: that page must have an element with this id.
      set(anchor "${CMAKE_MATCH_1}")
      file(READ ${HELP_SOURCE_DIR}/${target} target_text)
      string(FIND "${target_text}" "id=\"${anchor}\"" at)
      if(at EQUAL -1)
        list(APPEND failures "${source} links to ${target}#${anchor}, which has no such place")
      endif()
    endif()
  endforeach()
endforeach()
file(READ ${HELP_SOURCE_DIR}/Korvalin.hhc contents)
foreach(page IN LISTS pages)
  string(FIND "${contents}" "value=\"${page}\"" at)
  if(at EQUAL -1)
    list(APPEND failures "the contents (Korvalin.hhc) do not name ${page}")
  endif()
endforeach()

# The chart: the one drawn in this build.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(
  COMMAND ${CHMLS} extract ${HELP_FILE} /burst_chart.png ${WORK_DIR}/burst_chart.png
  OUTPUT_QUIET ERROR_QUIET
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  list(APPEND failures "chmls cannot extract /burst_chart.png")
else()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/burst_chart.png ${CHART}
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    list(APPEND failures "the chart in the help file is not the one drawn in this build")
  endif()
endif()

# A second reader: CHMLib.
execute_process(
  COMMAND ${EXTRACT_CHMLIB} ${HELP_FILE} ${WORK_DIR}/chmlib
  OUTPUT_QUIET
  ERROR_VARIABLE chmlib_errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  list(APPEND failures "extract_chmLib failed (${result}): ${chmlib_errors}")
else()
  foreach(name IN LISTS expected)
    if(name STREQUAL "burst_chart.png")
      set(original ${CHART})
    else()
      set(original ${HELP_STAGE_DIR}/${name})
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/chmlib/${name}
                            ${original} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      list(APPEND failures "CHMLib reads ${name} differently from what was written")
    endif()
  endforeach()
endif()

# Encodings: what the viewers get.
foreach(name IN LISTS sources)
  if(EXISTS ${WORK_DIR}/chmlib/${name})
    file(READ ${WORK_DIR}/chmlib/${name} bytes HEX)
    if(name MATCHES "\\.html$" AND bytes MATCHES "^(..)*[89a-f].")
      list(APPEND failures "${name} in the help file is not pure ASCII")
    endif()
    if(name MATCHES "\\.hh[ck]$")
      file(READ ${WORK_DIR}/chmlib/${name} text)
      if(text MATCHES "&[A-Za-z#][A-Za-z0-9]*;")
        list(APPEND failures "${name} in the help file holds a character reference")
      endif()
    endif()
  endif()
endforeach()

# The language in the file header: a little-endian LCID at offset 0x14.
file(READ ${HELP_FILE} language OFFSET 20 LIMIT 4 HEX)
if(NOT language STREQUAL "07040000")
  list(APPEND failures "the header names language ${language}, not 0x0407 German")
endif()

if(failures)
  list(JOIN failures "\n  " report)
  message(FATAL_ERROR "The help file ${HELP_FILE} is not right:\n  ${report}")
endif()
list(LENGTH pages page_count)
message(STATUS "Help file holds ${page_count} pages, contents, index and the fresh chart")
