# What the web build's tests need: GoogleTest compiled for WebAssembly from Debian's sources. The
# programs run under node (CMAKE_CROSSCOMPILING_EMULATOR), or in a browser's page.
include(${CMAKE_CURRENT_LIST_DIR}/googletest-from-source.cmake)
# A page has one thread.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory(${KARTINI_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
