include(GoogleTest)

# kartini_add_gtest: adds a GoogleTest program's tests to CTest, with their labels, environment
# and time limit, the same way for every suite.
#
#   kartini_add_gtest(<target> LABELS <label>... TIMEOUT <seconds>
#                     [ENVIRONMENT <NAME=value>...]
#                     [LAUNCHER <command>... NAME <test name>] [RUN_SERIAL])
#
# Without LAUNCHER, each test of the program becomes a CTest test of its own, found by running the
# program with --gtest_list_tests just before the tests run. TIMEOUT applies to each such test; set
# it a few times the slowest test's normal length, so that a test that hangs fails in good time
# instead of spinning. On the Windows build, whose test programs run under Wine, the whole program
# is one CTest test named after it, and TIMEOUT applies to the whole run.
#
# With LAUNCHER (for example a private X server and Wine), the whole program is one CTest test
# named NAME, started through the launcher once, and TIMEOUT applies to the whole run.

# A list with each of its semicolons preceded by `levels` backslashes, so that it stays one value
# through that many expansions as a list.
function(_kartini_escape_semicolons output list levels)
  string(REPEAT "\\" ${levels} backslashes)
  string(REPLACE ";" "${backslashes};" escaped "${list}")
  set(${output} "${escaped}" PARENT_SCOPE)
endfunction()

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

  # LABELS and ENVIRONMENT take lists, each of which must arrive as one value however often
  # ${properties} is split into arguments on the way, each split taking one level of escaping off.
  # Into set_tests_properties below it is split once. Through gtest_discover_tests it is split
  # eight times, this function's own expansion included, before the set_tests_properties that
  # CTest runs for each test found (CMake 3.25, the version the project asks for; another
  # version may count otherwise). `ctest --show-only=json-v1` shows what arrived.
  if(arg_LAUNCHER OR arg_NAME OR CMAKE_CROSSCOMPILING_EMULATOR)
    set(expansions 1)
  else()
    set(expansions 8)
  endif()
  _kartini_escape_semicolons(labels "${arg_LABELS}" ${expansions})
  set(properties LABELS "${labels}" TIMEOUT ${arg_TIMEOUT})
  if(arg_ENVIRONMENT)
    _kartini_escape_semicolons(environment "${arg_ENVIRONMENT}" ${expansions})
    list(APPEND properties ENVIRONMENT "${environment}")
  endif()
  if(arg_RUN_SERIAL)
    list(APPEND properties RUN_SERIAL ON)
  endif()

  if(arg_LAUNCHER)
    if(NOT arg_NAME)
      message(FATAL_ERROR "kartini_add_gtest(${target}): LAUNCHER needs NAME")
    endif()
    add_test(NAME ${arg_NAME} COMMAND ${arg_LAUNCHER} $<TARGET_FILE:${target}>)
    set_tests_properties(${arg_NAME} PROPERTIES ${properties})
  elseif(arg_NAME)
    message(FATAL_ERROR "kartini_add_gtest(${target}): NAME is for a program run through LAUNCHER")
  elseif(CMAKE_CROSSCOMPILING_EMULATOR)
    # On the Windows build every start of a test program is a Wine process, its start-up and its
    # teardown, the slow and least dependable part of a run there: the program runs once, as one
    # CTest test named after it, and GoogleTest's output names any case that fails.
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES ${properties})
  else()
    # Listing the tests starts the program; a sanitizer build on a busy machine may take seconds.
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES ${properties})
  endif()
endfunction()
