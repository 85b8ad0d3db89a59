# zorvan_add_test(<name> SOURCES ... LIBS ... [QT])
# One GoogleTest executable; each test case becomes a ctest test.
# QT: runs with the offscreen platform so no display is needed, and links a main
# that creates the QGuiApplication that fonts and painting need.
function(zorvan_add_test name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  set(env "ZORVAN_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}")
  if(ARG_QT)
    if(NOT TARGET zorvan_qt_test_main)
      add_library(zorvan_qt_test_main STATIC ${PROJECT_SOURCE_DIR}/tests/qt_test_main.cpp)
      target_link_libraries(zorvan_qt_test_main PUBLIC GTest::gtest GTest::gmock Qt6::Gui)
    endif()
    target_link_libraries(${name} PRIVATE zorvan_qt_test_main)
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "${env}"
    TEST_PREFIX "${name}.")
endfunction()
