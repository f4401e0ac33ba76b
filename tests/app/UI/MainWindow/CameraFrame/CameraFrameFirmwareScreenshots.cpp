// Screenshots of the camera frame's firmware offer on a real X server (Xvfb) with openbox,
// with the program's style sheets, saved under <build>/screenshots/camera-frame/: the update
// prompt over the camera frame, and the frame on its firmware page with the package the fake
// cloud offers. The page's labels and buttons are checked for cut texts.

#include "CameraFrameFirmwareSupport.h"
#include "../../../Controls/MessageBoxAnswerer.h"

#include "Camera/multiDevInf.h"
#include "Controls/StyleSheetFiles.h"
#include "UI/FirmwareUpgrade/FirmwareUpgrade.h"
#include "UI/MainWindow/HXHomeWindow.h"
#include "UI/MainWindow/Ui_HXHomeWindow.h"

#include "ScreenshotChecks.h"
#include "hxtest/QtTestMain.h"
#include "hxtest/XvfbWindowManager.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QStackedWidget>
#include <QtTest>

namespace {

// Upper limit in milliseconds for the two polled waits below; they end as soon as their condition
// holds, so a quick run does not spend it.
constexpr int kWaitMs = 10000;

} // namespace

class CameraFrameFirmwareScreenshots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void theOfferAndTheFirmwarePage();

private:
    std::unique_ptr<hxtest::XvfbWindowManager> m_windowManager;
    std::unique_ptr<hxtest::FakeCloud> m_cloud;
};

// The window manager has to run before any window is opened, and the style sheets are set before
// the window is built. The cloud and the scripted camera come last and serve the whole run.
void CameraFrameFirmwareScreenshots::initTestCase()
{
    m_windowManager = std::make_unique<hxtest::XvfbWindowManager>();
    QVERIFY(m_windowManager->IsRunning());
    qApp->setStyleSheet(LoadStyleSheetsFromDir(":/QSS/QSS/"));
    cameraframe::StartCloudAndCamera(m_cloud);
}

void CameraFrameFirmwareScreenshots::cleanup()
{
    // The worker is a singleton that outlives the window, so its preview is stopped here even when
    // the case failed halfway.
    QVERIFY(cameraframe::StopPreview());
}

void CameraFrameFirmwareScreenshots::theOfferAndTheFirmwarePage()
{
    QVERIFY(m_cloud->Control(QJsonObject{
                                 {"op", "firmware.release"},
                                 {"product_code", "A5230"},
                                 {"package",
                                  QJsonObject{{"version", "2.4.0"},
                                              {"url", m_cloud->Url("storage", "/firmware/A5230_2.4.0.bin")},
                                              {"md5", "00112233445566778899aabbccddeeff"},
                                              {"size", 7654321},
                                              {"change_log", "1. Sharper picture in low light.\n"
                                                             "2. Faster auto-focus.\n3. Fixes a rare freeze."},
                                              {"is_forced", false}}}})
                    .value("ok")
                    .toBool());
    uitest::WindowRig rig;
    HXHomeWindow& window = rig.window();
    multiDevInf::GetInstance()->setDeviceType(DEVICE_5230);
    // The device chosen as the device selection does it.
    window.onSNormal(btnCtrl_normal);
    QTest::qWait(300);
    QVERIFY(cameraframe::StartPreview());

    // Set from inside the answerer's hook, which runs while the prompt is still open, before
    // Update is pressed. It takes the result of save(), so a picture that could not be written
    // also fails the wait below.
    bool promptShot = false;
    kittest::MessageBoxAnswerer answerer({"Update"}, 200);
    answerer.SetBeforeAnswer([&] {
        QTest::qWait(300);
        promptShot = QGuiApplication::primaryScreen()->grabWindow(0).save(
            screenshots::ShotPath("camera-frame", "firmware-prompt"));
    });
    // 2.1.7 is older than the released 2.4.0, which is what makes the window offer the package.
    // The identity must be set before the request that reads it.
    cameraframe::IdentifiedKit::SetIdentity("V31A2312000123", "2.1.7");
    window.loadDeviceInfo();
    QTRY_VERIFY_WITH_TIMEOUT(promptShot, kWaitMs);
    // The page becoming current shows that the answer Update was taken. The cast gives both sides
    // the same type, as the compare macro needs.
    QTRY_COMPARE_WITH_TIMEOUT(window.form()->stackedWidget_main->currentWidget(),
                              static_cast<QWidget*>(window.form()->page_update), kWaitMs);
    // The pause lets the page finish painting. Then two pictures are taken: grab() renders the
    // window's widgets alone, while grabWindow(0) takes the whole screen with the window manager's
    // frame.
    QTest::qWait(500);
    QVERIFY(window.grab().save(screenshots::ShotPath("camera-frame", "firmware-page")));
    QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(
        screenshots::ShotPath("camera-frame", "firmware-page-screen")));
    // The list holds the texts found cut; joining them into the failure message names each one.
    const QStringList cut = screenshots::CutTexts(window.form()->page_update);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
}

HX_QTEST_MAIN(CameraFrameFirmwareScreenshots)
#include "CameraFrameFirmwareScreenshots.moc"
