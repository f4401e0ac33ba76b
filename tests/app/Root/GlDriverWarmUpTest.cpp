// The GL driver loaded ahead on the application's X display: loaded by the warm-up alone and kept
// by that display, so the first window finds it; a window made while the warm-up still runs is
// shown as well.

#include "Controls/GlDriverWarmUp.h"

#include "hxtest/GlDriver.h"
#include "hxtest/QtTestMain.h"

#include <QProcess>
#include <QWidget>
#include <QtTest>

#include <memory>

class GlDriverWarmUpTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void theApplicationsDisplayKeepsTheDriver();
    void aWindowMadeMeanwhileIsShown();
};

void GlDriverWarmUpTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY2(!hxtest::GlDriverLoaded(), "the driver is loaded before any window or warm-up");
}

void GlDriverWarmUpTest::theApplicationsDisplayKeepsTheDriver()
{
    auto warmUp = std::make_unique<GlDriverWarmUp>();
    QVERIFY(warmUp->IsStarted());
    warmUp->Wait();
    QVERIFY(!warmUp->IsStarted());
    // Asked on a display of its own, closed at the end, the driver would be gone again.
    QVERIFY(hxtest::GlDriverLoaded());
    warmUp.reset();
    QVERIFY(hxtest::GlDriverLoaded());

    QWidget window;
    window.resize(320, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(hxtest::GlDriverLoaded());
}

void GlDriverWarmUpTest::aWindowMadeMeanwhileIsShown()
{
    // The window and the thread ask GLX on a display neither has set up yet: in a process of its
    // own, as this one has the driver loaded by now.
    if (!qEnvironmentVariableIsSet("HX_GL_WARMUP_RACE")) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HX_GL_WARMUP_RACE", "1");
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {"aWindowMadeMeanwhileIsShown"});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        return;
    }
    auto warmUp = std::make_unique<GlDriverWarmUp>();
    QVERIFY(warmUp->IsStarted());
    QWidget window;
    window.resize(320, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    warmUp.reset();
    QVERIFY(hxtest::GlDriverLoaded());
    window.update();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

HX_QTEST_MAIN(GlDriverWarmUpTest)
#include "GlDriverWarmUpTest.moc"
