# Most of a build's time goes into parsing the same wx, standard-library and
# GoogleTest headers again for every file. Targets with many files precompile
# them once; small tools are left alone, since the header itself costs more
# than it saves there. Only clang builds use them: clang loads from a
# precompiled header just what a file needs (a third of the time for a file
# of the skinned controls), while GCC reads all of it for every file, which
# takes longer than parsing the few headers most of our files include.

set(VORN_PCH_STD <algorithm> <cmath> <cstdint> <functional> <memory> <string> <utility> <vector>)
set(VORN_PCH_WX <wx/wx.h> <wx/image.h> <wx/dcmemory.h> <wx/dcclient.h>)
set(VORN_PCH_TEST <gtest/gtest.h> <gmock/gmock.h>)

# Files built with their own instruction-set options cannot share the target's
# precompiled header (clang refuses one made for other target features).
function(vorn_skip_precompiled_headers)
  set_source_files_properties(${ARGN} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# vorn_precompile(<target> [WX] [TEST])
function(vorn_precompile target)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    return()
  endif()
  cmake_parse_arguments(ARG "WX;TEST" "" "" ${ARGN})
  set(headers ${VORN_PCH_STD})
  if(ARG_WX)
    list(APPEND headers ${VORN_PCH_WX})
  endif()
  if(ARG_TEST)
    list(APPEND headers ${VORN_PCH_TEST})
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
