# Read by CTest: adds one test for each GoogleTest suite of PROGRAM, unless another folder was asked for.
if(NOT "$ENV{TEST_FOLDER}" MATCHES "^(${FOLDER})?$")
  return()
endif()

execute_process(COMMAND wine ${PROGRAM} --gtest_list_tests OUTPUT_VARIABLE listing TIMEOUT 120
                COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "\n[A-Za-z0-9_/]+\\." suites "\n${listing}")
if(NOT suites)
  message(FATAL_ERROR "${PROGRAM} has no tests")
endif()

get_filename_component(directory ${PROGRAM} DIRECTORY)
foreach(suite ${suites})
  string(REGEX REPLACE "[\n.]" "" suite ${suite})
  add_test(${FOLDER}.${suite} wine ${PROGRAM} --gtest_filter=${suite}.*)
  # Wine ends a program that crashed with the low byte of the exception code, which may be 0, so the
  # closing line is required as well.
  # A long seeded run is given time in proportion to its length: a step takes some 0.03 s, a file 0.6 s.
  set(timeout 180)
  if(suite STREQUAL "RandomUse" AND "$ENV{STEPS}" MATCHES "^[0-9]+$")
    math(EXPR timeout "${timeout} + $ENV{STEPS} / 5")
  elseif(suite STREQUAL "Mutations" AND "$ENV{FILES}" MATCHES "^[0-9]+$")
    math(EXPR timeout "${timeout} + $ENV{FILES} * 3")
  endif()
  set_tests_properties(${FOLDER}.${suite} PROPERTIES TIMEOUT ${timeout} WORKING_DIRECTORY ${directory}
                       PASS_REGULAR_EXPRESSION "\\[  PASSED  \\]" FAIL_REGULAR_EXPRESSION "\\[  FAILED  \\]|CRASHED")
  # With this Wine overwrites each freed block and guards each block's end, so that a stale pointer crashes.
  if(suite MATCHES "^(RandomUse|EnumCtrl|Keys)$")
    set_tests_properties(${FOLDER}.${suite} PROPERTIES ENVIRONMENT "WINEDEBUG=$ENV{WINEDEBUG},warn+heap")
  endif()
endforeach()
