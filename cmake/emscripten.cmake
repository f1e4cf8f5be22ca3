# Builds the web edition with Debian's Emscripten. Its compiler runs on this machine's node, which
# looks for Debian's JavaScript modules (acorn and the rest) only where NODE_PATH says; the test
# programs run under the same node, without the fetch of node 18 and later, which Emscripten's
# loader would take for a browser's and use on a file path.
set(ENV{NODE_PATH} /usr/share/nodejs)
find_program(KARTINI_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${KARTINI_NODE} --no-experimental-fetch
    CACHE STRING "Runs a test program built for the web")
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
# The compiler and the linker run in the build too, where the environment set here is gone.
set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
