# zorvan_add_test(<name> SOURCES ... LIBS ... [QT])
# One GoogleTest executable; each test case becomes a ctest test.
# QT: runs with the offscreen platform so no display is needed.
function(zorvan_add_test name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  set(env "ZORVAN_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}")
  if(ARG_QT)
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "${env}"
    TEST_PREFIX "${name}.")
endfunction()
