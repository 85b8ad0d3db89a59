# zorvan_add_test(<name> SOURCES ... LIBS ... [QT] [LABELS ...])
# One GoogleTest executable; each test case becomes a ctest test.
# QT: links a main that picks the offscreen platform, so no display is needed, and
# creates the QApplication that fonts, painting and widgets need.
# LABELS: ctest labels of every case ("thread" marks what the tsan preset runs).
# NO_PRETTY_VALUES: a parameterised case is named by its suffix or index, not
# by a byte dump of its parameter, which holds addresses and padding and so
# changed with every build.
function(zorvan_add_test name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  set(env "ZORVAN_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}")
  if(ARG_QT)
    if(NOT TARGET zorvan_qt_test_main)
      add_library(zorvan_qt_test_main STATIC ${PROJECT_SOURCE_DIR}/tests/qt_test_main.cpp)
      target_link_libraries(zorvan_qt_test_main PUBLIC GTest::gtest GTest::gmock Qt6::Widgets Qt6::Test)
    endif()
    # Its main picks the offscreen platform. Test discovery cannot pass a
    # second environment entry: it would swallow the labels that follow.
    target_link_libraries(${name} PRIVATE zorvan_qt_test_main)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  set(props ENVIRONMENT "${env}")
  if(ARG_LABELS)
    list(APPEND props LABELS "${ARG_LABELS}")
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    NO_PRETTY_VALUES
    PROPERTIES ${props}
    TEST_PREFIX "${name}.")
endfunction()
