# Compiler settings shared by every target of the project.

set(KORVALIN_WARNINGS -Wall -Wextra -Wpedantic -Wold-style-cast -Wnon-virtual-dtor -Wshadow
                      -Woverloaded-virtual)
# GCC 12's -Wrestrict warns wrongly about libstdc++'s own copies when -O3 inlines
# std::basic_string's operator+ (GCC bug 105651), in code that is right.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND KORVALIN_WARNINGS -Wno-restrict)
endif()
if(KORVALIN_WERROR)
  list(APPEND KORVALIN_WARNINGS -Werror)
endif()

if(KORVALIN_SANITIZE)
  # -O1, the level the sanitizers are made for, and line tables only (-g1): the reports still
  # name function, file and line, and the build compiles in about two thirds of the time of
  # -O2 -g. Written after the build type's flags, so these win.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -O1 -g1)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

# The CTest label of the tests that check files rather than the program's use of memory: the
# installed files and their validators, the help file and the numbers on the help pages. The
# sanitizer stage of ./test leaves them out (ctest -LE files).
set(KORVALIN_FILE_CHECKS files)

# Applies the project's warnings to one of its own targets.
function(korvalin_target_defaults target)
  target_compile_options(${target} PRIVATE ${KORVALIN_WARNINGS})
endfunction()

# Adds a GoogleTest binary from the given sources, linked to the given libraries, and registers
# each of its tests with CTest, with the given CTest label if there is one.
function(korvalin_add_gtest name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  korvalin_target_defaults(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest GTest::gtest_main)
  set(properties "")
  if(ARG_LABEL)
    set(properties PROPERTIES LABELS ${ARG_LABEL})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 ${properties})
endfunction()

# Sets `out_var` to a QT_QPA_PLATFORM value: Qt's offscreen platform with one screen of the given
# size ("1280x800"), written as the platform's configuration file into the build tree. Without a
# configuration the offscreen screen is 800 x 800 pixels.
function(korvalin_offscreen_screen out_var size)
  if(NOT size MATCHES "^([0-9]+)x([0-9]+)$")
    message(FATAL_ERROR "A screen size is written as WIDTHxHEIGHT, not '${size}'")
  endif()
  set(config "${PROJECT_BINARY_DIR}/offscreen-screens/${size}.json")
  file(WRITE "${config}.in"
       "{ \"screens\": [ { \"name\": \"screen\", \"x\": 0, \"y\": 0, "
       "\"width\": ${CMAKE_MATCH_1}, \"height\": ${CMAKE_MATCH_2}, "
       "\"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1.0 } ] }\n")
  configure_file("${config}.in" "${config}" COPYONLY)
  set(${out_var} "offscreen:configfile=${config}" PARENT_SCOPE)
endfunction()

# Adds a Qt Test binary from the given sources, linked to the given libraries, and registers it
# with CTest on Qt's offscreen platform, with the given CTest label if there is one. SCREEN gives
# the offscreen screen a size of its own ("2560x1440").
function(korvalin_add_qttest name)
  cmake_parse_arguments(ARG "" "TIMEOUT;LABEL;SCREEN" "SOURCES;LIBRARIES" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  set(platform offscreen)
  if(ARG_SCREEN)
    korvalin_offscreen_screen(platform ${ARG_SCREEN})
  endif()
  add_executable(${name} ${ARG_SOURCES})
  korvalin_target_defaults(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  # A test given more time is a long one: CTest starts the costliest tests first, so a long test
  # does not run alone at the end while the other cores are idle.
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=${platform}"
                                          TIMEOUT ${ARG_TIMEOUT} COST ${ARG_TIMEOUT})
  if(ARG_LABEL)
    set_tests_properties(${name} PROPERTIES LABELS ${ARG_LABEL})
  endif()
endfunction()
