# Compiler settings shared by every target of the project.

set(KORVALIN_WARNINGS -Wall -Wextra -Wpedantic -Wold-style-cast -Wnon-virtual-dtor -Wshadow
                      -Woverloaded-virtual)
if(KORVALIN_WERROR)
  list(APPEND KORVALIN_WARNINGS -Werror)
endif()

if(KORVALIN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

# Applies the project's warnings to one of its own targets.
function(korvalin_target_defaults target)
  target_compile_options(${target} PRIVATE ${KORVALIN_WARNINGS})
endfunction()

# Adds a GoogleTest binary from the given sources, linked to the given libraries, and registers
# each of its tests with CTest.
function(korvalin_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  korvalin_target_defaults(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

# Adds a Qt Test binary from the given sources, linked to the given libraries, and registers it
# with CTest on Qt's offscreen platform.
function(korvalin_add_qttest name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBRARIES" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  korvalin_target_defaults(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
                                          TIMEOUT ${ARG_TIMEOUT})
endfunction()
