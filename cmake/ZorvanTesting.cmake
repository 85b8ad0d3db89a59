# zorvan_add_test(<name> SOURCES ... LIBS ... [QT] [LABELS ...] [PROPERTIES ...])
# One GoogleTest executable; each test case becomes a ctest test.
# QT: runs with the offscreen platform (unless QT_QPA_PLATFORM says otherwise) so
# no display is needed, and links a main
# that creates the QApplication that fonts, painting and widgets need.
# LABELS: ctest labels of every case ("thread" marks what the tsan preset runs).
# PROPERTIES: further ctest properties of every case (fixtures, resource locks).
# NO_PRETTY_VALUES: a parameterised case is named by its suffix or index, not
# by a byte dump of its parameter, which holds addresses and padding and so
# changed with every build.
function(zorvan_add_test name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS;LABELS;PROPERTIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  set(env "ZORVAN_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}")
  if(ARG_QT)
    if(NOT TARGET zorvan_qt_test_main)
      add_library(zorvan_qt_test_main STATIC ${PROJECT_SOURCE_DIR}/tests/qt_test_main.cpp)
      target_link_libraries(zorvan_qt_test_main PUBLIC GTest::gtest GTest::gmock Qt6::Widgets Qt6::Test)
    endif()
    # The test main picks the offscreen platform when none is set. ENVIRONMENT
    # carries a single entry: a second one would be read as a property name
    # and shift every property after it (labels, fixtures) out of place.
    target_link_libraries(${name} PRIVATE zorvan_qt_test_main)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  set(props ENVIRONMENT "${env}")
  if(ARG_LABELS)
    list(APPEND props LABELS "${ARG_LABELS}")
  endif()
  list(APPEND props ${ARG_PROPERTIES})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    NO_PRETTY_VALUES
    PROPERTIES ${props}
    TEST_PREFIX "${name}.")
endfunction()
