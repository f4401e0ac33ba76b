// The GL driver loaded ahead on the application's X display: loaded by the warm-up alone and kept
// by that display, so the first window finds it; a window made while the warm-up still runs is
// shown as well.

#include "GlDriverWarmUp.h"

#include "hxtest/QtTestMain.h"

#include <QProcess>
#include <QWidget>
#include <QtTest>

#include <link.h>

#include <memory>
#include <thread>

namespace {

// Mesa's drivers are the shared objects named "*_dri.so".
bool DriverLoaded()
{
    bool found = false;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            if (info->dlpi_name && QByteArray(info->dlpi_name).endsWith("_dri.so"))
                *static_cast<bool*>(data) = true;
            return 0;
        },
        &found);
    return found;
}

} // namespace

class GlDriverWarmUpTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void theApplicationsDisplayKeepsTheDriver();
    void aWindowMadeMeanwhileIsShown();
    void theFirstStepGoesAheadOfTheDriver();
};

void GlDriverWarmUpTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY2(!DriverLoaded(), "the driver is loaded before any window or warm-up");
}

void GlDriverWarmUpTest::theApplicationsDisplayKeepsTheDriver()
{
    auto warmUp = std::make_unique<GlDriverWarmUp>();
    QVERIFY(warmUp->IsStarted());
    warmUp->Wait();
    QVERIFY(!warmUp->IsStarted());
    // Asked on a display of its own, closed at the end, the driver would be gone again.
    QVERIFY(DriverLoaded());
    warmUp.reset();
    QVERIFY(DriverLoaded());

    QWidget window;
    window.resize(320, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(DriverLoaded());
}

// Runs the named test again in a process of its own, where no display has the driver yet; true
// in that process, which then runs the test's body.
bool InFreshProcess(const char* test)
{
    if (qEnvironmentVariableIsSet("HX_GL_WARMUP_CHILD"))
        return true;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HX_GL_WARMUP_CHILD", "1");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(test)});
    [&] {
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }();
    return false;
}

void GlDriverWarmUpTest::aWindowMadeMeanwhileIsShown()
{
    // The window and the thread ask GLX on a display neither has set up yet.
    if (!InFreshProcess("aWindowMadeMeanwhileIsShown"))
        return;
    auto warmUp = std::make_unique<GlDriverWarmUp>();
    QVERIFY(warmUp->IsStarted());
    QWidget window;
    window.resize(320, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    warmUp.reset();
    QVERIFY(DriverLoaded());
    window.update();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

void GlDriverWarmUpTest::theFirstStepGoesAheadOfTheDriver()
{
    if (!InFreshProcess("theFirstStepGoesAheadOfTheDriver"))
        return;
    bool driverBefore = true;
    std::thread::id stepThread;
    GlDriverWarmUp warmUp([&] {
        driverBefore = DriverLoaded();
        stepThread = std::this_thread::get_id();
    });
    QVERIFY(warmUp.IsStarted());
    warmUp.Wait();
    QVERIFY(!driverBefore);
    QVERIFY(stepThread != std::thread::id());
    QVERIFY(stepThread != std::this_thread::get_id());
    QVERIFY(DriverLoaded());
}

HX_QTEST_MAIN(GlDriverWarmUpTest)
#include "GlDriverWarmUpTest.moc"
