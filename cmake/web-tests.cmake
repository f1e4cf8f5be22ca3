# What the web build's tests need: GoogleTest compiled for WebAssembly from Debian's sources. The
# programs run under node (CMAKE_CROSSCOMPILING_EMULATOR), or in a browser's page.
set(KARTINI_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources")
if(NOT EXISTS ${KARTINI_GOOGLETEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest sources in ${KARTINI_GOOGLETEST_SOURCE}: "
                      "run scripts/setup test (Debian package googletest)")
endif()
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
# A page has one thread.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory(${KARTINI_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
