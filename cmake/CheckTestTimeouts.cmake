# Fails when a test of the build has no TIMEOUT of its own: without one, a test that hangs holds
# the run for CTest's default of 25 minutes. Run as a test itself:
#   cmake -DCTEST=<ctest> -DBUILD_DIR=<build folder> -P CheckTestTimeouts.cmake
execute_process(
  COMMAND ${CTEST} --show-only=json-v1
  WORKING_DIRECTORY ${BUILD_DIR}
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ctest --show-only failed: ${errors}")
endif()

string(JSON test_count LENGTH "${listing}" tests)
set(untimed)
math(EXPR last "${test_count} - 1")
foreach(t RANGE ${last})
  string(JSON name GET "${listing}" tests ${t} name)
  string(JSON property_count ERROR_VARIABLE no_properties LENGTH "${listing}" tests ${t} properties)
  set(timed FALSE)
  if(NOT no_properties AND property_count GREATER 0)
    math(EXPR last_property "${property_count} - 1")
    foreach(p RANGE ${last_property})
      string(JSON property GET "${listing}" tests ${t} properties ${p} name)
      if(property STREQUAL "TIMEOUT")
        set(timed TRUE)
      endif()
    endforeach()
  endif()
  if(NOT timed)
    list(APPEND untimed "${name}")
  endif()
endforeach()

if(untimed)
  list(JOIN untimed "\n  " names)
  message(FATAL_ERROR "tests without a TIMEOUT (give each a few times its normal length; "
                      "GoogleTest suites get one from kartini_add_gtest):\n  ${names}")
endif()
message(STATUS "all ${test_count} tests have a TIMEOUT")
