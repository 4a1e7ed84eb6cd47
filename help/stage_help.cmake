# Lays out the help sources for chmcmd in STAGE_DIR, in the encodings CHM viewers expect. The
# sources are UTF-8. A CHM file carries no encoding of its own: viewers read it in the code page
# of its language, Windows-1252 for German. So the pages become pure ASCII, every other character
# a numeric character reference, which every viewer decodes whatever code page it assumes; the
# contents and the index, whose names viewers do not decode references in, become Windows-1252.
#
# cmake -DSOURCE_DIR=... -DSTAGE_DIR=... -DSOURCES="a;b;..." -DCHART=... -P stage_help.cmake
# Needs perl and iconv, both part of every Debian system.

cmake_minimum_required(VERSION 3.25)
foreach(variable SOURCE_DIR STAGE_DIR SOURCES CHART)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "stage_help.cmake: ${variable} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE ${STAGE_DIR})
file(MAKE_DIRECTORY ${STAGE_DIR})
file(COPY ${CHART} DESTINATION ${STAGE_DIR})

foreach(name IN LISTS SOURCES)
  set(source ${SOURCE_DIR}/${name})
  set(target ${STAGE_DIR}/${name})
  if(name MATCHES "\\.html$")
    execute_process(
      COMMAND perl -CSD -pe "s/([^\\x00-\\x7F])/sprintf('&#%d;', ord(\$1))/ge" ${source}
      OUTPUT_FILE ${target}
      RESULT_VARIABLE result)
  elseif(name MATCHES "\\.hh[ck]$")
    execute_process(
      COMMAND iconv -f UTF-8 -t WINDOWS-1252 ${source}
      OUTPUT_FILE ${target}
      RESULT_VARIABLE result)
  else()
    file(COPY ${source} DESTINATION ${STAGE_DIR})
    set(result 0)
  endif()
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Cannot stage ${name} for the help file (${result})")
  endif()
endforeach()
