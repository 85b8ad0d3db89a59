// Test main for tests that paint, measure text or drive widgets: one QApplication for the run.
#include <gmock/gmock.h>

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    // Test discovery runs the program without the test's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Windows made without a data folder keep their files in a temporary one,
    // never in the folder the tests run in.
    QTemporaryDir daten;
    if (qEnvironmentVariableIsEmpty("ZORVAN_DATA")) qputenv("ZORVAN_DATA", daten.path().toUtf8());
    testing::InitGoogleMock(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
