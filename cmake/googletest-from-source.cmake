# GoogleTest compiled for a cross build (Windows, WebAssembly) from Debian's sources, whose
# prebuilt libraries are for this machine only. Included by the cross builds' test set-ups before
# their own adjustments of the gtest target.
set(KARTINI_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources")
if(NOT EXISTS ${KARTINI_GOOGLETEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest sources in ${KARTINI_GOOGLETEST_SOURCE}: "
                      "run scripts/setup test (Debian package googletest)")
endif()
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
