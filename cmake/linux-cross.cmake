# What the Raspberry Pi toolchain files share (linux-arm64.cmake, linux-armhf.cmake, which set
# kartini_triplet, KARTINI_DEBIAN_ARCHITECTURE and kartini_qemu first): Debian's cross compilers
# from crossbuild-essential-*, and the target's own packages (qt6-base-dev:ARCH,
# libgtest-dev:ARCH, ...) installed beside this machine's through multiarch, so that no separate
# system root is needed.
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${kartini_triplet}-gcc)
set(CMAKE_CXX_COMPILER ${kartini_triplet}-g++)
# Libraries, package configurations and pkg-config files are searched in the target's multiarch
# folders (/usr/lib/${kartini_triplet}) first, and pkg-config files there only.
set(CMAKE_LIBRARY_ARCHITECTURE ${kartini_triplet})
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${kartini_triplet}/pkgconfig:/usr/share/pkgconfig)

# Qt's build tools (moc, rcc, uic) are programs of this machine: those of its own Qt 6 packages.
set(QT_HOST_PATH /usr)
execute_process(COMMAND dpkg-architecture -qDEB_BUILD_MULTIARCH
                OUTPUT_VARIABLE kartini_build_multiarch OUTPUT_STRIP_TRAILING_WHITESPACE)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${kartini_build_multiarch}/cmake)

# Programs built for the target (the icon renderer at build time, the test programs) run under
# qemu's user-mode emulator. The target's loader and libraries lie in this machine's multiarch
# folders, where the loader looks by default, so qemu needs no library prefix: the cross
# compiler's own C library (/usr/${kartini_triplet}) is an older build of glibc than the
# target's libc6, and the two must not be mixed in one process.
set(CMAKE_CROSSCOMPILING_EMULATOR ${kartini_qemu})
# A test program's time limit, set for this machine, is stretched as much: under qemu on a busy
# two-core machine the accessibility tests took six times as long as here, the armhf ones more.
set(KARTINI_TEST_TIMEOUT_FACTOR 10)
