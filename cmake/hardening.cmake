# The hardening Debian builds its packages with (dpkg-buildflags with hardening=+all), for the
# optimised builds of the Linux program: a strong stack protector, checked string and memory
# functions, a read-only relocation table bound at start-up, a position-independent program, and
# printf-style formats that are never data. The sanitizer build and the Windows build keep their
# own flags.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT KARTINI_SANITIZE)
  set(optimised $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
  add_compile_options("$<${optimised}:-fstack-protector-strong;-Wformat;-Werror=format-security>")
  add_compile_definitions("$<${optimised}:_FORTIFY_SOURCE=2>")
  add_link_options("$<${optimised}:LINKER:-z,relro;LINKER:-z,now>")
  include(CheckPIESupported)
  check_pie_supported(LANGUAGES CXX)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  # Files and offsets past 2 GiB on 32-bit systems too (armhf), as Debian's future=+lfs asks: the
  # program's own calls of the C library's file functions then take their 64-bit forms.
  add_compile_definitions(_FILE_OFFSET_BITS=64)
endif()
