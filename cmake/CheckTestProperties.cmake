# Fails when a test of the build has no TIMEOUT of its own (without one, a test that hangs holds
# the run for CTest's default of 25 minutes), or when its labels or environment did not arrive as
# written: a label that is not one plain word, or an environment entry that is not NAME=value, is
# a list split or escaped on its way. Run as a test itself:
#   cmake -DCTEST=<ctest> -DBUILD_DIR=<build folder> -P CheckTestProperties.cmake
execute_process(
  COMMAND ${CTEST} --show-only=json-v1
  WORKING_DIRECTORY ${BUILD_DIR}
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ctest --show-only failed: ${errors}")
endif()

# Each value of a property whose value is a JSON array, checked against a pattern.
function(check_each_value test_name property values pattern)
  string(JSON count LENGTH "${values}")
  if(count EQUAL 0)
    return()
  endif()
  math(EXPR last "${count} - 1")
  foreach(v RANGE ${last})
    string(JSON value GET "${values}" ${v})
    if(NOT value MATCHES "${pattern}")
      set(broken ${broken} "${test_name}: ${property} '${value}'" PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

string(JSON test_count LENGTH "${listing}" tests)
set(untimed)
set(broken)
math(EXPR last "${test_count} - 1")
foreach(t RANGE ${last})
  string(JSON name GET "${listing}" tests ${t} name)
  string(JSON property_count ERROR_VARIABLE no_properties LENGTH "${listing}" tests ${t} properties)
  set(timed FALSE)
  if(NOT no_properties AND property_count GREATER 0)
    math(EXPR last_property "${property_count} - 1")
    foreach(p RANGE ${last_property})
      string(JSON property GET "${listing}" tests ${t} properties ${p} name)
      string(JSON values GET "${listing}" tests ${t} properties ${p} value)
      if(property STREQUAL "TIMEOUT")
        set(timed TRUE)
      elseif(property STREQUAL "LABELS")
        check_each_value("${name}" LABELS "${values}" "^[a-z0-9-]+$")
      elseif(property STREQUAL "ENVIRONMENT")
        check_each_value("${name}" ENVIRONMENT "${values}" "^[A-Za-z_][A-Za-z0-9_]*=[^;\\\\]*$")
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
if(broken)
  list(JOIN broken "\n  " listed)
  message(FATAL_ERROR "labels or environment not as written (split or escaped on the way):\n"
                      "  ${listed}")
endif()
message(
  STATUS "all ${test_count} tests have a TIMEOUT, and their labels and environment as written")
