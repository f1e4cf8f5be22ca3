# Cross-compiles for 32-bit Windows with Debian's mingw-w64 (the POSIX-threads variant, whose
# std::thread and std::mutex work). Everything is linked statically, so the program needs no DLL
# beyond those every Windows has.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(kartini_mingw_prefix i686-w64-mingw32)
set(CMAKE_C_COMPILER ${kartini_mingw_prefix}-gcc-posix)
set(CMAKE_CXX_COMPILER ${kartini_mingw_prefix}-g++-posix)
set(CMAKE_RC_COMPILER ${kartini_mingw_prefix}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${kartini_mingw_prefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
