// The GL driver loaded ahead on the X display: loaded by the warm-up alone, kept while the first
// window is made and afterwards by the window's own display, and unloaded again when no window
// came.

#include "GlDriverWarmUp.h"

#include "hxtest/QtTestMain.h"

#include <QWidget>
#include <QtTest>

#include <link.h>

#include <memory>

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
    void withoutAWindowTheDriverGoesAgain();
    void theWindowFindsTheDriverLoadedAndKeepsIt();
};

void GlDriverWarmUpTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY2(!DriverLoaded(), "the driver is loaded before any window or warm-up");
}

void GlDriverWarmUpTest::withoutAWindowTheDriverGoesAgain()
{
    auto warmUp = std::make_unique<GlDriverWarmUp>();
    QVERIFY(warmUp->IsStarted());
    QTRY_VERIFY_WITH_TIMEOUT(DriverLoaded(), 20000);
    // Held until released: nothing else in the process uses it yet.
    QTest::qWait(200);
    QVERIFY(DriverLoaded());

    warmUp->Release();
    warmUp.reset();
    QVERIFY(!DriverLoaded());
}

void GlDriverWarmUpTest::theWindowFindsTheDriverLoadedAndKeepsIt()
{
    auto warmUp = std::make_unique<GlDriverWarmUp>();
    QTRY_VERIFY_WITH_TIMEOUT(DriverLoaded(), 20000);

    QWidget window;
    window.resize(320, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    warmUp->Release();
    warmUp.reset();
    // The window's display holds the driver now.
    QVERIFY(DriverLoaded());
    window.update();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

HX_QTEST_MAIN(GlDriverWarmUpTest)
#include "GlDriverWarmUpTest.moc"
