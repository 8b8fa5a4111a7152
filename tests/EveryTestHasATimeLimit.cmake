# Checks that every test of a build has a time limit, so that one that never ends fails the run instead of holding
# it. cmake -DCTEST=<ctest> -DBUILD=<build folder> -P EveryTestHasATimeLimit.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND "${CTEST}" --show-only=json-v1 WORKING_DIRECTORY "${BUILD}" RESULT_VARIABLE status
                OUTPUT_VARIABLE listing ERROR_VARIABLE complaint)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ctest cannot list the tests of ${BUILD}: ${complaint}")
endif()

# Each test is read out of the whole listing once, and then on its own, as the listing is long.
string(JSON tests GET "${listing}" tests)
string(JSON count LENGTH "${tests}")
set(unlimited "")
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
  string(JSON test GET "${tests}" ${index})
  string(JSON name GET "${test}" name)
  set(limit 0)
  set(property 0)
  while(TRUE)
    string(JSON key ERROR_VARIABLE missing GET "${test}" properties ${property} name)
    if(missing)
      break()
    elseif(key STREQUAL "TIMEOUT")
      string(JSON limit GET "${test}" properties ${property} value)
    endif()
    math(EXPR property "${property} + 1")
  endwhile()
  # A limit of 0 is none.
  if(NOT limit GREATER 0)
    list(APPEND unlimited "${name}")
  endif()
endforeach()

if(unlimited)
  list(JOIN unlimited "\n  " names)
  message(FATAL_ERROR "these tests have no time limit:\n  ${names}")
endif()
message(STATUS "each of the ${count} tests has a time limit")
