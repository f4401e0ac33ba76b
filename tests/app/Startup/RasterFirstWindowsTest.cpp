// Windows made raster-only where the X server offers GL on their visual: the first window loads no
// GL driver, the first camera preview loads it from when it is made; servers whose raster visual
// has no double-buffered RGBA GL keep Qt's GL windows.

#include "Startup/RasterFirstWindows.h"

#include "Controls/OpenGLRgbRenderWidget1.h"

#include "hxtest/GlDriver.h"
#include "hxtest/QtTestMain.h"

#include <QProcess>
#include <QWidget>
#include <QWindow>
#include <QtTest>

#include <xcb/xcb.h>

namespace {

// An X server of the test's own, on a display number it picks itself.
class PrivateServer {
public:
    explicit PrivateServer(const QStringList& arguments)
    {
        m_process.start(QStringLiteral("Xvfb"),
                        QStringList{"-displayfd", "1", "-nolisten", "tcp", "-noreset"} + arguments);
        if (!m_process.waitForStarted(10000))
            return;
        while (!m_process.canReadLine() && m_process.waitForReadyRead(10000)) {
        }
        bool ok = false;
        const int number = m_process.readLine().trimmed().toInt(&ok);
        if (ok)
            m_display = QStringLiteral(":%1").arg(number);
    }
    ~PrivateServer()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
    }
    PrivateServer(const PrivateServer&) = delete;
    PrivateServer& operator=(const PrivateServer&) = delete;

    QString Display() const { return m_display; }

private:
    QProcess m_process;
    QString m_display;
};

} // namespace

class RasterFirstWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void theDriverLoadsWithTheFirstPreview();
    void whetherTheRasterVisualTakesGl_data();
    void whetherTheRasterVisualTakesGl();
};

void RasterFirstWindowsTest::theDriverLoadsWithTheFirstPreview()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY(RasterFirstWindows::Install());
    QVERIFY(QCoreApplication::testAttribute(Qt::AA_ForceRasterWidgets));
    QWidget window;
    window.resize(320, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowHandle()->surfaceType(), QSurface::RasterSurface);
    QVERIFY(!hxtest::GlDriverLoaded());

    // A preview made on a page not shown yet: the driver loads meanwhile, off the GUI thread.
    auto* page = new QWidget(&window);
    page->hide();
    auto* preview = new OpenGLRgbRenderWidget1(page);
    preview->resize(64, 48);
    QTRY_VERIFY(hxtest::GlDriverLoaded());
    QCOMPARE(window.windowHandle()->surfaceType(), QSurface::RasterSurface);
    page->show();
    QCOMPARE(window.windowHandle()->surfaceType(), QSurface::RasterGLSurface);
}

void RasterFirstWindowsTest::whetherTheRasterVisualTakesGl_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("takesGl");
    QTest::newRow("GLX, 24 bits") << QStringList{"-screen", "0", "640x480x24"} << true;
    QTest::newRow("no GLX") << QStringList{"-screen", "0", "640x480x24", "-extension", "GLX"} << false;
    QTest::newRow("16 bits") << QStringList{"-screen", "0", "640x480x16"} << false;
}

void RasterFirstWindowsTest::whetherTheRasterVisualTakesGl()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, takesGl);
    const PrivateServer server(arguments);
    QVERIFY2(!server.Display().isEmpty(), "Xvfb did not start");
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(qPrintable(server.Display()), &screen);
    QVERIFY(!xcb_connection_has_error(connection));
    QCOMPARE(RasterFirstWindows::RasterVisualTakesGl(connection, screen), takesGl);
    xcb_disconnect(connection);
}

HX_QTEST_MAIN(RasterFirstWindowsTest)
#include "RasterFirstWindowsTest.moc"
