# What the Windows build's tests need: GoogleTest compiled for Windows from Debian's sources, and
# Wine to run the test programs on this Linux machine.

include(${CMAKE_CURRENT_LIST_DIR}/googletest-from-source.cmake)
add_subdirectory(${KARTINI_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
# The compiler's Windows thread model has no std::mutex, on which GoogleTest builds the one class
# of its thread support that does not use the Windows API; it gets one that does.
target_compile_options(gtest PUBLIC -include ${CMAKE_CURRENT_LIST_DIR}/gtest-notification-win32.h)
# GoogleTest's own build names its targets GTest::gtest and GTest::gtest_main, as the installed
# package does.

# Every test program of this build runs through this script, which starts it under Wine in a
# Wine prefix of the build's own; CTest and GoogleTest's test discovery both use it.
find_program(KARTINI_WINE wine REQUIRED)
set(KARTINI_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine/prefix)
configure_file(
  ${PROJECT_SOURCE_DIR}/tests/support/win32/run-under-wine.in
  ${CMAKE_BINARY_DIR}/wine/run-under-wine @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE
  OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(KARTINI_RUN_UNDER_WINE ${CMAKE_BINARY_DIR}/wine/run-under-wine)
set(CMAKE_CROSSCOMPILING_EMULATOR ${KARTINI_RUN_UNDER_WINE})
# The launchers of the tests that show a window: a virtual X server of the test's own, a Wine
# prefix of a given dpi, and one with settings of a .reg file.
set(KARTINI_WITH_XVFB ${PROJECT_SOURCE_DIR}/tests/support/win32/with-xvfb ${KARTINI_WINE_PREFIX})
set(KARTINI_AT_DPI ${PROJECT_SOURCE_DIR}/tests/support/win32/at-dpi)
set(KARTINI_IN_PREFIX_COPY ${PROJECT_SOURCE_DIR}/tests/support/win32/in-prefix-copy)

# The prefix is made while building, so that no test waits the quarter of a minute it takes.
add_custom_command(OUTPUT ${KARTINI_WINE_PREFIX}/system.reg COMMAND ${KARTINI_RUN_UNDER_WINE}
                   COMMENT "Making the Wine prefix for the tests" VERBATIM)
add_custom_target(kartini_wine_prefix ALL DEPENDS ${KARTINI_WINE_PREFIX}/system.reg)
