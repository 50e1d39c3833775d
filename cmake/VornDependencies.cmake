# Third-party libraries, each wrapped in one imported or interface target.
find_package(PkgConfig REQUIRED)
find_package(OpenGL REQUIRED COMPONENTS OpenGL GLX EGL)
find_package(PNG REQUIRED)
find_package(TIFF REQUIRED)
find_package(ZLIB REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(MAGICKPP REQUIRED IMPORTED_TARGET Magick++)

find_package(wxWidgets 3.2 REQUIRED COMPONENTS gl core base)
add_library(vorn_wx INTERFACE)
target_include_directories(vorn_wx SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(vorn_wx INTERFACE ${wxWidgets_DEFINITIONS})
target_compile_options(vorn_wx INTERFACE ${wxWidgets_CXX_FLAGS})
target_link_libraries(vorn_wx INTERFACE ${wxWidgets_LIBRARIES})

add_library(vorn_gl INTERFACE)
target_link_libraries(vorn_gl INTERFACE OpenGL::GL OpenGL::GLU OpenGL::GLX)

find_package(GTest)
find_package(benchmark)
find_library(LIBNOISE_LIBRARY noise)
find_path(LIBNOISE_INCLUDE_DIR libnoise/noise.h)
