// Screenshots of the 5236 mini window on a real X server (Xvfb) with a window manager, in the
// six languages and its states, over two emulated 5236 cameras; saved as PNG under the build
// folder's screenshots/ for a person to look at. Each state is also checked for texts cut by the
// layout and for texts left untranslated.

#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/Camera5236MiniWidget.h"

#include "hxtest/FakeMainWindowServices.h"
#include "hxtest/LogCapture.h"
#include "hxtest/QtTestMain.h"
#include "hxtest/XvfbWindowManager.h"

#include "CameraEmulator.h"

#include <HXDevice/CameraDevice5236.h>
#include <Vexlen/VideoSystem.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

// Creates the folder if needed and returns its path. With HX_BINARY_DIR set to /build this is
// /build/screenshots; if the variable is unset, the current directory takes its place.
QString ScreenshotFolder()
{
    const QString folder = qEnvironmentVariable("HX_BINARY_DIR", QDir::currentPath()) + "/screenshots";
    QDir().mkpath(folder);
    return folder;
}

// Texts on one line get the width they ask for; every text stays inside its window.
QStringList CutTexts(QWidget* window)
{
    QStringList cut;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // Visibility is asked relative to the window, so labels on hidden panels and empty labels
        // are not reported as cut.
        if (!label->isVisibleTo(window) || label->text().isEmpty())
            continue;
        const QRect area(label->mapTo(window, QPoint(0, 0)), label->size());
        // A wrapping label is cut when its text needs more height at the present width, a one-line
        // label when it is narrower than its size hint: 100 px for a text asking 120 is reported.
        const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                            : label->width() >= label->sizeHint().width();
        if (!fits || !window->rect().contains(area))
            cut.append(label->objectName() + ": " + label->text());
    }
    return cut;
}

// The window's texts in English.
const QStringList kEnglishTexts = {
    "Auto Focus", "Face Focus", "AI Noise Reduction", "Helmix V35 disconnected.",
    "The current field of view is selected as Solo-Frame, which cannot be adjusted using angle fine-tuning mode.",
};

} // namespace

class Camera5236MiniWidgetScreenshots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void states_data();
    void states();
    void onTopOfTheDesktop();

private:
    // Declared first and so destroyed last, because the devices below log through its logger.
    hxtest::LogCapture m_log;
    std::unique_ptr<hxtest::XvfbWindowManager> m_windowManager;
    hxtest::FakeMainWindowServices m_mainWindow;
    std::shared_ptr<hxemu::FakeVideoSystem> m_system;
    std::vector<std::unique_ptr<hxemu::CameraEmulator>> m_cameras;
    QList<std::shared_ptr<IHXDevice>> m_devices;
    // The same object as the first entry of m_devices, kept under its concrete type so the tests
    // can write its settings.
    std::shared_ptr<CameraDevice5236> m_first;
};

void Camera5236MiniWidgetScreenshots::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    // The window manager has to run before any window is shown, since it does the stacking that
    // the desktop picture depends on.
    m_windowManager = std::make_unique<hxtest::XvfbWindowManager>();
    QVERIFY2(m_windowManager->IsRunning(), "openbox did not start");
    m_mainWindow.install();
    m_system = std::make_shared<hxemu::FakeVideoSystem>();
    // The fake must be installed and the emulator plugged into it before the device opens its
    // capture node.
    vexlen::VideoSystem::install(m_system);
    for (int index = 0; index < 2; ++index) {
        m_cameras.push_back(std::make_unique<hxemu::CameraEmulator>(hxemu::CameraEmulator::identityFor(0x5236, index)));
        m_cameras.back()->plugInto(*m_system);
        auto device = std::make_shared<CameraDevice5236>(0x4B5D, 0x5236, m_cameras.back()->identity().captureNode,
                                                         "Helmix V35 Webcam", m_log.logger());
        // Without real sleeps and completion delays, the device's waits cost the run no time.
        device->setSleepFunction([](std::chrono::milliseconds) {});
        device->setCompletionDelay(std::chrono::milliseconds(0));
        QVERIFY(device->Open());
        device->writeConfigFile("focusValue", "320");
        m_devices.append(device);
    }
    m_first = std::static_pointer_cast<CameraDevice5236>(m_devices.first());
}

void Camera5236MiniWidgetScreenshots::cleanupTestCase()
{
    // The devices are released before the emulators they talk to, and the fake system is taken out
    // after both.
    m_first.reset();
    m_devices.clear();
    m_cameras.clear();
    vexlen::VideoSystem::install(nullptr);
    m_windowManager.reset();
}

void Camera5236MiniWidgetScreenshots::states_data()
{
    // Six languages times four states give 24 rows, with names such as "de_DE tip".
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("state");
    for (const char* code : {"en_US", "de_DE", "ja_JP", "ko_KR", "zh_CN", "zh_TW"})
        for (const char* state : {"autoFocus", "manualFocus", "tip", "disconnected"})
            QTest::newRow(qPrintable(QString("%1 %2").arg(code, state))) << QString(code) << QString(state);
}

void Camera5236MiniWidgetScreenshots::states()
{
    QFETCH(QString, language);
    QFETCH(QString, state);
    QTranslator translator;
    QVERIFY(translator.load(":/Language/Helmix_" + language + ".qm"));
    // Installed before the window is built, so that its texts are created in this language from
    // the start.
    QCoreApplication::installTranslator(&translator);

    // The settings are written before UpdateDevices, which loads them into the window. A
    // degreeIndex of 3 selects solo frame, where a click on zoom brings up the tip instead of a
    // zoom step.
    m_first->writeConfigFile("autoFocus", state == "manualFocus" ? "0" : "1");
    m_first->writeConfigFile("degreeIndex", state == "tip" ? "3" : "1");
    Camera5236MiniWidget window(nullptr);
    window.UpdateDevices(m_first, m_devices);
    if (state == "tip")
        QTest::mouseClick(window.findChild<QAbstractButton*>("MiniWidgetZoomAddBtn"), Qt::LeftButton);
    // The window is given a camera first and then loses it, so the picture shows the change to the
    // disconnected state and not a window that never had one.
    if (state == "disconnected")
        window.UpdateDevices(nullptr, {});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Lets outstanding replies and repaints come in before the picture is taken, while staying far
    // below the tip's one-second countdown step.
    QTest::qWait(50);
    const QString path = ScreenshotFolder() + "/Camera5236MiniWidget_" + state + "_" + language + ".png";
    QVERIFY(window.grab().save(path));
    qInfo().noquote() << "saved" << path;
    // Checked after saving, so the picture of a failing state is still there to look at.
    QCOMPARE(CutTexts(&window), QStringList());
    // A label counts as untranslated when its whole text equals one of the listed English ones;
    // texts on buttons are not covered.
    if (language != QLatin1String("en_US")) {
        // No text that the window shows is left in English.
        QStringList english;
        for (QLabel* label : window.findChildren<QLabel*>())
            if (label->isVisibleTo(&window) && kEnglishTexts.contains(label->text()))
                english.append(label->text());
        QCOMPARE(english, QStringList());
    }
    QCoreApplication::removeTranslator(&translator);
}

void Camera5236MiniWidgetScreenshots::onTopOfTheDesktop()
{
    // The states tests leave their own settings in the camera's configuration, so both are set
    // again here.
    m_first->writeConfigFile("autoFocus", "1");
    m_first->writeConfigFile("degreeIndex", "1");
    // A stand-in for the main window, which the mini window stays above.
    QWidget desktopWindow;
    desktopWindow.setWindowTitle("Helmix");
    desktopWindow.setStyleSheet("background-color: #1B1B1B;");
    desktopWindow.setGeometry(100, 80, 1280, 800);
    desktopWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desktopWindow));

    Camera5236MiniWidget* window = Camera5236MiniWidget::GetInstance();
    window->UpdateDevices(m_first, m_devices);
    // Changing a window flag hides a widget that is already shown, so this comes before show().
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    desktopWindow.activateWindow();
    desktopWindow.raise();
    QTest::qWait(300);
    const QString path = ScreenshotFolder() + "/Camera5236MiniWidget_desktop.png";
    // Grabs the whole screen, because grabbing the widget would render it alone and lose the
    // stacking.
    QVERIFY(window->screen()->grabWindow(0).save(path));
    qInfo().noquote() << "saved" << path;
    window->close();
}

HX_QTEST_MAIN(Camera5236MiniWidgetScreenshots)
#include "Camera5236MiniWidgetScreenshots.moc"
