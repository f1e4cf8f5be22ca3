# Cross-compiles for 32-bit Windows with Debian's mingw-w64, the variant with Windows' own thread
# model: the POSIX-threads variant links winpthreads, which imports GetTickCount64 and so needs
# Vista, while the program runs on Windows XP SP3 and later. Nothing here uses std::thread, which
# this variant lacks. Everything is linked statically, so the program needs no DLL beyond those
# every Windows has.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(kartini_mingw_prefix i686-w64-mingw32)
set(CMAKE_C_COMPILER ${kartini_mingw_prefix}-gcc-win32)
set(CMAKE_CXX_COMPILER ${kartini_mingw_prefix}-g++-win32)
set(CMAKE_RC_COMPILER ${kartini_mingw_prefix}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${kartini_mingw_prefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Windows XP's version number in the PE header (the linker's default, 6.0, is Vista's): older
# loaders refuse a program that asks for a newer system.
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-static -Wl,--major-subsystem-version,5,--minor-subsystem-version,1 -Wl,--major-os-version,5,--minor-os-version,1"
)
