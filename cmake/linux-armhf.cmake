# 32-bit ARM Linux with hardware floating point (Debian's armhf, ARMv7: Raspberry Pi 2 and later
# with the 32-bit Raspberry Pi OS), cross-compiled here and tested under qemu; see
# linux-cross.cmake.
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(kartini_triplet arm-linux-gnueabihf)
set(KARTINI_DEBIAN_ARCHITECTURE armhf)
set(kartini_qemu qemu-arm-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
