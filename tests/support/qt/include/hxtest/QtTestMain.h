#pragma once
// main() of a QtTest program: a private HOME and XDG folders in a fresh temporary folder (set
// before the application object exists, so QStandardPaths and QSettings see them), the
// offscreen platform unless one is set, and the resource fonts as the application font when the
// program links them.

#include <QApplication>
#include <QString>
#include <QTest>

namespace hxtest {

// Makes the private home and sets the environment; call before QApplication.
void PrepareQtTestEnvironment(const char* programName);
// After QApplication: application and organisation names, fonts.
void SetUpQtTestApplication();
// The private home folder of this test program.
QString TestHome();
// Under AddressSanitizer: a GL driver loaded by now stays mapped until the process ends, so
// that the leak check still sees what it holds (unloaded with its display, it left blocks that
// no suppression can name). Call after the tests, before the application object goes.
void KeepGlDriverLoaded();

} // namespace hxtest

#define HX_QTEST_MAIN(TestObject)                                                                  \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        hxtest::PrepareQtTestEnvironment(argv[0]);                                                 \
        QApplication app(argc, argv);                                                              \
        hxtest::SetUpQtTestApplication();                                                          \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        const int failures = QTest::qExec(&tc, argc, argv);                                        \
        hxtest::KeepGlDriverLoaded();                                                              \
        return failures;                                                                           \
    }
