# 64-bit ARM Linux (Debian's arm64: Raspberry Pi 3, 4 and 5 with the 64-bit Raspberry Pi OS),
# cross-compiled here and tested under qemu; see linux-cross.cmake.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(kartini_triplet aarch64-linux-gnu)
set(KARTINI_DEBIAN_ARCHITECTURE arm64)
set(kartini_qemu qemu-aarch64-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
