include(GoogleTest)

# kartini_add_gtest: adds a GoogleTest program's tests to CTest, with their labels, environment
# and time limit, the same way for every suite.
#
#   kartini_add_gtest(<target> LABELS <label>... TIMEOUT <seconds>
#                     [ENVIRONMENT <NAME=value>...]
#                     [LAUNCHER <command>... NAME <test name>] [RUN_SERIAL])
#
# Without LAUNCHER, each test of the program becomes a CTest test of its own, found by running the
# program with --gtest_list_tests just before the tests run; such a suite takes one label and one
# environment variable at most. TIMEOUT applies to each such test; set
# it a few times the slowest test's normal length, so that a test that hangs fails in good time
# instead of spinning. On the Windows build, whose test programs run under Wine, the whole program
# is one CTest test named after it, and TIMEOUT applies to the whole run.
#
# With LAUNCHER (for example a private X server and Wine), the whole program is one CTest test
# named NAME, started through the launcher once, and TIMEOUT applies to the whole run.

function(kartini_add_gtest target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "RUN_SERIAL" "TIMEOUT;NAME" "LABELS;ENVIRONMENT;LAUNCHER")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "kartini_add_gtest(${target}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT arg_LABELS OR NOT arg_TIMEOUT)
    message(FATAL_ERROR "kartini_add_gtest(${target}): LABELS and TIMEOUT are required")
  endif()

  # Under qemu a program runs several times slower than here: the toolchain file says how much
  # longer its limits are.
  if(KARTINI_TEST_TIMEOUT_FACTOR)
    math(EXPR arg_TIMEOUT "${arg_TIMEOUT} * ${KARTINI_TEST_TIMEOUT_FACTOR}")
  endif()

  # A test found by gtest_discover_tests gets its properties through several layers of CMake
  # code, each of which would split a list again: there, LABELS and ENVIRONMENT take one value
  # each. A test added here takes them as lists, quoted once on their way to set_tests_properties.
  set(discovered TRUE)
  if(arg_LAUNCHER OR arg_NAME OR CMAKE_CROSSCOMPILING_EMULATOR)
    set(discovered FALSE)
  endif()
  list(LENGTH arg_LABELS label_count)
  list(LENGTH arg_ENVIRONMENT variable_count)
  if(discovered AND (label_count GREATER 1 OR variable_count GREATER 1))
    message(FATAL_ERROR "kartini_add_gtest(${target}): a suite whose tests are discovered takes "
                        "one label and one environment variable at most")
  endif()

  if(arg_LAUNCHER)
    if(NOT arg_NAME)
      message(FATAL_ERROR "kartini_add_gtest(${target}): LAUNCHER needs NAME")
    endif()
    set(test_name ${arg_NAME})
    add_test(NAME ${test_name} COMMAND ${arg_LAUNCHER} $<TARGET_FILE:${target}>)
  elseif(arg_NAME)
    message(FATAL_ERROR "kartini_add_gtest(${target}): NAME is for a program run through LAUNCHER")
  elseif(CMAKE_CROSSCOMPILING_EMULATOR)
    # On the Windows build every start of a test program is a Wine process, its start-up and its
    # teardown, the slow and least dependable part of a run there: the program runs once, as one
    # CTest test named after it, and GoogleTest's output names any case that fails.
    set(test_name ${target})
    add_test(NAME ${test_name} COMMAND ${target})
  else()
    set(properties LABELS ${arg_LABELS} TIMEOUT ${arg_TIMEOUT})
    if(arg_ENVIRONMENT)
      list(APPEND properties ENVIRONMENT ${arg_ENVIRONMENT})
    endif()
    if(arg_RUN_SERIAL)
      list(APPEND properties RUN_SERIAL ON)
    endif()
    # Listing the tests starts the program; a sanitizer build on a busy machine may take seconds.
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES ${properties})
    return()
  endif()

  set_tests_properties(${test_name} PROPERTIES LABELS "${arg_LABELS}" TIMEOUT ${arg_TIMEOUT})
  if(arg_ENVIRONMENT)
    set_tests_properties(${test_name} PROPERTIES ENVIRONMENT "${arg_ENVIRONMENT}")
  endif()
  if(arg_RUN_SERIAL)
    set_tests_properties(${test_name} PROPERTIES RUN_SERIAL ON)
  endif()
endfunction()
