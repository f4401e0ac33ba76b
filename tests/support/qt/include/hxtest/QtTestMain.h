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

} // namespace hxtest

#define HX_QTEST_MAIN(TestObject)                                                                  \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        hxtest::PrepareQtTestEnvironment(argv[0]);                                                 \
        QApplication app(argc, argv);                                                              \
        hxtest::SetUpQtTestApplication();                                                          \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
