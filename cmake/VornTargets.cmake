# Helpers that turn the folder layout into targets, so adding a source or test
# file never needs a CMake edit.

# vorn_sources(<var> <dir>...) : every .cpp directly in the given folders.
function(vorn_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# One CTest entry per suite: starting a process that loads the GUI stack under
# the sanitizers costs seconds, so each suite runs all its cases in one process.
function(vorn_register_test exe labels)
  add_test(NAME ${exe} COMMAND ${exe} --gtest_brief=1)
  set_tests_properties(${exe} PROPERTIES LABELS ${labels} TIMEOUT 900)
  # GUI suites share one display: focus and simulated input of one would
  # reach the windows of another, so they take turns.
  if(labels STREQUAL "gui")
    set_tests_properties(${exe} PROPERTIES RESOURCE_LOCK display)
  endif()
endfunction()

# vorn_test_suite(<name> LINK <targets>...) : tests/*.cpp become <name>Tests,
# tests/gui/*.cpp become <name>GuiTests with the CTest label "gui".
function(vorn_test_suite name)
  if(NOT VORN_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  vorn_sources(plain tests)
  vorn_sources(gui tests/gui)
  foreach(kind plain gui)
    if(NOT ${kind})
      continue()
    endif()
    if(kind STREQUAL "gui")
      set(exe ${name}GuiTests)
      set(labels gui)
    else()
      set(exe ${name}Tests)
      set(labels unit)
    endif()
    add_executable(${exe} ${${kind}})
    target_link_libraries(${exe} PRIVATE ${ARG_LINK} VornTesting GTest::gtest_main GTest::gmock)
    vorn_register_test(${exe} ${labels})
  endforeach()
endfunction()

# Every shared library and plug-in in one list, for tools and benchmarks.
function(vorn_register_library name)
  set_property(GLOBAL APPEND PROPERTY VORN_ALL_LIBRARIES ${name})
endfunction()
