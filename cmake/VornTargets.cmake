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

# vorn_sources_below(<var> <dir> [SKIP <subdir>...]) : every .cpp in the
# folder and the folders below it but the skipped ones, sorted, so the unity
# batches and the tests' order stay the same from one configure to the next.
function(vorn_sources_below out dir)
  cmake_parse_arguments(ARG "" "" "SKIP" ${ARGN})
  set(top ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
  file(GLOB_RECURSE files RELATIVE ${top} CONFIGURE_DEPENDS ${top}/*.cpp)
  foreach(skipped IN LISTS ARG_SKIP)
    list(FILTER files EXCLUDE REGEX "^${skipped}/")
  endforeach()
  list(SORT files)
  list(TRANSFORM files PREPEND ${top}/)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# Each test process writes its cases' times to a file named after its CTest
# entry, for the list of the slowest tests scripts/test.sh prints.
set(VORN_TEST_TIMES_DIR ${CMAKE_BINARY_DIR}/test-times/last)
function(vorn_test_times_option out name)
  set(${out} --gtest_output=xml:${VORN_TEST_TIMES_DIR}/${name}.xml PARENT_SCOPE)
endfunction()

# One CTest entry per suite: starting a process that loads the GUI stack under
# the sanitizers costs seconds, so each suite runs all its cases in one process.
# A long suite is split into shards that run side by side.
# FILTER keeps the suite to the tests a gtest filter picks.
function(vorn_register_test exe labels)
  cmake_parse_arguments(ARG "" "SHARDS;FILTER" "" ${ARGN})
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS 1)
  endif()
  set(environment)
  if(ARG_FILTER)
    set(environment "GTEST_FILTER=${ARG_FILTER}")
  endif()
  set(command $<TARGET_FILE:${exe}> --gtest_brief=1)
  # Each GUI process gets a display of its own, so suites never meet.
  if(labels STREQUAL "gui")
    set(command ${VORN_GUI_TEST_LAUNCHER} ${command})
  endif()
  if(ARG_SHARDS EQUAL 1)
    vorn_test_times_option(times ${exe})
    add_test(NAME ${exe} COMMAND ${command} ${times})
    set_tests_properties(${exe} PROPERTIES LABELS ${labels} TIMEOUT 900)
    if(environment)
      set_tests_properties(${exe} PROPERTIES ENVIRONMENT "${environment}")
    endif()
    return()
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(index RANGE ${last})
    set(name ${exe}-shard${index})
    vorn_test_times_option(times ${name})
    add_test(NAME ${name} COMMAND ${command} ${times})
    # The longest suites have the most shards; they start first, so no long
    # shard is left alone at the end of a run.
    set(shard_environment GTEST_TOTAL_SHARDS=${ARG_SHARDS} GTEST_SHARD_INDEX=${index} ${environment})
    set_tests_properties(${name} PROPERTIES LABELS ${labels} TIMEOUT 900 COST ${ARG_SHARDS}
      ENVIRONMENT "${shard_environment}")
  endforeach()
endfunction()

# vorn_register_window_manager_test(<exe> <filter>) : the GUI tests the gtest
# filter picks run once more, on a display where a window manager (openbox)
# runs before the program starts, as users have it.
function(vorn_register_window_manager_test exe filter)
  if(NOT TARGET ${exe})
    return()
  endif()
  set(name ${exe}-window-manager)
  vorn_test_times_option(times ${name})
  add_test(NAME ${name} COMMAND ${VORN_GUI_TEST_LAUNCHER} $<TARGET_FILE:${exe}> --gtest_brief=1
    --gtest_filter=${filter} ${times})
  set_tests_properties(${name} PROPERTIES LABELS gui TIMEOUT 900
    ENVIRONMENT "VORN_TEST_WINDOW_MANAGER=openbox")
endfunction()

# vorn_leave_shards(<exe> <filter>) : the tests a gtest filter picks leave
# the suite's shards, to run elsewhere.
function(vorn_leave_shards exe tests)
  foreach(index RANGE 0 63)
    if(NOT TEST ${exe}-shard${index})
      break()
    endif()
    get_test_property(${exe}-shard${index} ENVIRONMENT environment)
    set(filter "GTEST_FILTER=-${tests}")
    foreach(entry IN LISTS environment)
      if(entry MATCHES "^GTEST_FILTER=-(.*)$")
        set(filter "GTEST_FILTER=-${CMAKE_MATCH_1}:${tests}")
        list(REMOVE_ITEM environment "${entry}")
      endif()
    endforeach()
    list(APPEND environment "${filter}")
    set_tests_properties(${exe}-shard${index} PROPERTIES ENVIRONMENT "${environment}")
  endforeach()
endfunction()

# vorn_register_alone_test(<exe> <test>) : a GUI test that ends its process
# (quitting the program) runs in an entry of its own and leaves the shards,
# so no test is ever ordered after it. Each further one gets an entry named
# after the test.
function(vorn_register_alone_test exe test)
  if(NOT TARGET ${exe})
    return()
  endif()
  vorn_leave_shards(${exe} ${test})
  set(name ${exe}-alone)
  if(TEST ${name})
    string(REGEX REPLACE "^.*\\." "" short "${test}")
    set(name ${exe}-alone-${short})
  endif()
  vorn_test_times_option(times ${name})
  add_test(NAME ${name} COMMAND ${VORN_GUI_TEST_LAUNCHER} $<TARGET_FILE:${exe}> --gtest_brief=1
    --gtest_filter=${test} ${times})
  set_tests_properties(${name} PROPERTIES LABELS gui TIMEOUT 900)
endfunction()

# The wrapper that gives a GUI test process its own Xvfb display.
set(VORN_GUI_TEST_LAUNCHER ${CMAKE_SOURCE_DIR}/testing/with-xvfb.sh)

# Test code is compiled without optimisation in every build: its time goes
# into the code under test, which keeps the build's own flags, while
# optimising the test bodies (the assertion macros expand to much code) takes
# half of a test file's compile. No fuzz harness links test code, so it
# carries no fuzzer counters either.
function(vorn_unoptimised_test_code target)
  target_compile_options(${target} PRIVATE -O0)
  if(VORN_FUZZ)
    target_compile_options(${target} PRIVATE -fno-sanitize-coverage=inline-8bit-counters,pc-table)
  endif()
endfunction()

# vorn_test_suite(<name> [WX] [NO_GUI] [NESTED] [SHARDS <n>] [GUI_SHARDS <n>]
#                 [GUI_FILTER <gtest filter>] LINK <targets>...) :
# tests/*.cpp become <name>Tests, run as SHARDS shards, tests/gui/*.cpp
# become <name>GuiTests with the CTest label "gui", run as GUI_SHARDS
# shards (of the tests GUI_FILTER picks, if given), unless NO_GUI. WX precompiles the wx headers with the test headers.
# NESTED takes the tests from the folders below tests/ and tests/gui/ too
# (those below tests/gui/ only for the GUI suite); the helpers at the top
# of tests/ and tests/gui/ are included by their names from any of them.
# It is a choice, as a folder below another suite's tests/ may hold other
# code (the core's test plug-in).
function(vorn_test_suite name)
  if(NOT VORN_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "WX;NO_GUI;NESTED" "SHARDS;GUI_SHARDS;GUI_FILTER" "LINK" ${ARGN})
  set(gui)
  if(ARG_NESTED)
    vorn_sources_below(plain tests SKIP gui)
    if(NOT ARG_NO_GUI)
      vorn_sources_below(gui tests/gui)
    endif()
  else()
    vorn_sources(plain tests)
    if(NOT ARG_NO_GUI)
      vorn_sources(gui tests/gui)
    endif()
  endif()
  foreach(kind plain gui)
    if(NOT ${kind})
      continue()
    endif()
    if(kind STREQUAL "gui")
      set(exe ${name}GuiTests)
      set(labels gui)
      set(shards ${ARG_GUI_SHARDS})
      set(filter ${ARG_GUI_FILTER})
      set(helpers tests/gui tests)
    else()
      set(exe ${name}Tests)
      set(labels unit)
      set(shards ${ARG_SHARDS})
      set(filter)
      set(helpers tests)
    endif()
    add_executable(${exe} ${${kind}})
    if(ARG_NESTED)
      list(TRANSFORM helpers PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
      target_include_directories(${exe} PRIVATE ${helpers})
    endif()
    vorn_unoptimised_test_code(${exe})
    target_link_libraries(${exe} PRIVATE ${ARG_LINK} VornTesting GTest::gtest_main GTest::gmock)
    if(ARG_WX)
      vorn_precompile(${exe} WX TEST)
    else()
      vorn_precompile(${exe} TEST)
    endif()
    vorn_register_test(${exe} ${labels} SHARDS ${shards} FILTER "${filter}")
  endforeach()
endfunction()

# Every shared library and plug-in in one list, for tools and benchmarks.
function(vorn_register_library name)
  set_property(GLOBAL APPEND PROPERTY VORN_ALL_LIBRARIES ${name})
endfunction()
