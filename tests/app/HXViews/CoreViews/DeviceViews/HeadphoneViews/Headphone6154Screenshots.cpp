// Screenshots of the 6154 headset's page on a real X server (Xvfb) with a window manager, in
// English, German and Chinese, over the composite device the shell builds (Bluetooth behind the
// emulated dongle, later the cable): the partner list and its edit mode, More Settings, the
// equaliser, the firmware page's cable notice and the Bluetooth-only notice. Saved under the
// build folder's screenshots/headset6154/ for a person to look at; each state is also checked
// for texts cut by the layout or left untranslated.
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6154Views/ConnectionsView.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6154Views/Headphone6154FirmwareInfoView.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6154Views/Headphone6154SettingView.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6154Views/Headphone6154View.h"

#include "Controls/HXButton.h"
#include "Controls/HXButtonTabControl.h"
#include "Controls/RollStackWidget.h"
#include "Controls/StyleSheetFiles.h"
#include "RecordingTracker.h"
#include "ScreenshotChecks.h"
#include "ViewManagerRig.h"
#include "hxtest/QtTestMain.h"
#include "hxtest/XvfbWindowManager.h"

#include <HXDevice/HXDeviceType.h>
#include <HXDevice/Headphone6154.h>
#include <hxemu/Headset6154BtEmulator.h>

#include <QDir>
#include <QPropertyAnimation>
#include <QStackedWidget>
#include <QThreadPool>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

using shelltest::kWaitMs;

namespace {

// Builds the path, creating the folder if it does not exist: name "connections" and language
// "de_DE" give "connections-de_DE.png". The working directory serves as the base only when
// HX_BINARY_DIR is not set. The three-argument arg() fills the places in one pass, so a percent
// sign in the folder is not taken for another place.
QString ShotPath(const QString& name, const QString& language)
{
    const QString folder = qEnvironmentVariable("HX_BINARY_DIR", QDir::currentPath()) + "/screenshots/headset6154";
    QDir().mkpath(folder);
    return QString("%1/%2-%3.png").arg(folder, name, language);
}

// English texts that must read otherwise in the other languages.
const QStringList kEnglish = {"Connections",  "Edit",          "Done",          "Add Device",     "Voice Prompts",
                              "Auto Shutdown", "LED Indicators", "Mute Indicator", "Busy Light",     "Sound",
                              "Controls",      "Connected",      "Power-On Indicator"};

} // namespace

// One device, set up in initTestCase, serves every row; each row builds its own window and
// translator with Show, takes pictures with Shot and ends with Release. Qt Test runs the slots in
// the order declared here, and that order matters: cableOnly takes Bluetooth away and nothing
// brings it back, so bluetoothPages must come first.
class Headphone6154Screenshots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void bluetoothPages_data();
    void bluetoothPages();
    void cableOnly_data();
    void cableOnly();

private:
    // The page in a window of the main window's size, in the language.
    struct Shown {
        // Declared before the window so that it is destroyed after it when a test returns early
        // without calling Release.
        std::unique_ptr<QTranslator> translator;
        std::unique_ptr<QWidget> window;
        // Not owned here: the layout in Show makes it a child of the window, so it dangles once
        // the window is reset.
        Headphone6154View* page = nullptr;
    };
    void Show(Shown& shown, const QString& language);
    void Release(Shown& shown);
    void Shot(Shown& shown, const QString& name, const QString& language, QWidget* checked = nullptr);
    // Returns a bool because QVERIFY contains a plain return and cannot be used in a function with
    // a result; callers wrap the call in QVERIFY instead.
    bool ShowTab(Headphone6154SettingView* settings, int tab);

    std::unique_ptr<hxtest::XvfbWindowManager> m_windowManager;
    std::unique_ptr<shelltest::ViewManagerRig> m_rig;
    std::shared_ptr<hxemu::Headset6154BtEmulator> m_bt;
    std::shared_ptr<Headphone6154> m_device;
    std::shared_ptr<headsettest::RecordingTracker> m_tracker;
};

void Headphone6154Screenshots::initTestCase()
{
    m_windowManager = std::make_unique<hxtest::XvfbWindowManager>();
    QVERIFY(m_windowManager->IsRunning());
    m_rig = std::make_unique<shelltest::ViewManagerRig>();
    QVERIFY(hxtest::UMockdevBed::underWrapper());
    m_rig->Start();
    auto model = m_rig->bed->Headset6154();
    {
        // The model is filled under its own mutex, and before Bluetooth connects, so the headset
        // already has these values when the device starts reading. The four partners are the four
        // rows bluetoothPages expects.
        std::lock_guard<std::mutex> lock(model->mutex);
        model->partners = {{true, {0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6}, "Dongle"},
                           {true, {1, 1, 1, 1, 1, 1}, "Anna's MacBook Pro"},
                           {false, {2, 2, 2, 2, 2, 2}, "Pixel 8"},
                           {false, {3, 3, 3, 3, 3, 3}, "Office Desk Phone"}};
        model->muteVoicePrompt = 1;
        model->busyLight = 1;
        model->autoPowerOff = 1;
        model->eqIndex = 2;
    }
    m_bt = std::make_shared<hxemu::Headset6154BtEmulator>(model);
    m_tracker = std::make_shared<headsettest::RecordingTracker>();
    QVERIFY(m_rig->PlugDongle());
    m_rig->bed->ConnectBluetooth("Helmix E33 Mono", m_bt);
    auto view = m_rig->WaitForView(HXDeviceType::Headset6154);
    QVERIFY(view);
    m_device = std::dynamic_pointer_cast<Headphone6154>(view->GetDevice());
    QVERIFY(m_device);
}

void Headphone6154Screenshots::cleanupTestCase()
{
    // Jobs still in the global pool must end before the device and the rig they might use are let
    // go. The window manager goes last, after the rig.
    QThreadPool::globalInstance()->waitForDone();
    m_device.reset();
    m_rig.reset();
    m_windowManager.reset();
}

void Headphone6154Screenshots::Show(Shown& shown, const QString& language)
{
    shown.translator = std::make_unique<QTranslator>();
    QVERIFY(shown.translator->load(":/Language/Helmix_" + language + ".qm"));
    // Installed before the page is built, because tr() looks a text up at the moment it is called.
    QCoreApplication::installTranslator(shown.translator.get());
    shown.window = std::make_unique<QWidget>();
    // The name must match the #Headset6154Window selector in the style sheet below, or the dark
    // background is not applied.
    shown.window->setObjectName("Headset6154Window");
    shown.window->setStyleSheet(LoadStyleSheetsFromDir(":/QSS/QSS/") + "#Headset6154Window{background:#1C1C1C;}");
    shown.window->setAttribute(Qt::WA_StyledBackground, true);
    auto* layout = new QVBoxLayout(shown.window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    Headphone6154Timing timing;
    timing.statusPauseMs = 20;
    shown.page = new Headphone6154View(m_device, timing, m_tracker);
    layout->addWidget(shown.page);
    shown.page->show();
    shown.window->resize(1280, 760);
    shown.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.window.get()));
    // Waits for the settings to be read, so that no picture shows a half-filled page.
    QTRY_VERIFY_WITH_TIMEOUT(shown.page->Settings()->IsRead(), kWaitMs);
}

void Headphone6154Screenshots::Release(Shown& shown)
{
    shown.window.reset();
    // Objects released with deleteLater() wait for an event loop that may not come round before
    // the next row, so their deletion is forced here. This and the window's end come before
    // removeTranslator, which sends a language change to the widgets still alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::removeTranslator(shown.translator.get());
    shown.translator.reset();
}

// A failed check leaves only this function: the test is marked as failed, but the caller goes on,
// so the remaining states still get their pictures.
void Headphone6154Screenshots::Shot(Shown& shown, const QString& name, const QString& language, QWidget* checked)
{
    QCoreApplication::processEvents();
    const QString path = ShotPath(name, language);
    // Saved before the text checks, so a state that fails them still leaves a picture to look at.
    QVERIFY(shown.window->grab().save(path));
    qInfo().noquote() << "saved" << path;
    // Passing a widget limits the checks to it; the picture still shows the whole window.
    QWidget* area = checked ? checked : shown.window.get();
    const QStringList cut = screenshots::CutTexts(area);
    QVERIFY2(cut.isEmpty(), qPrintable(name + ": " + cut.join(" | ")));
    if (!language.startsWith("en")) {
        // Each entry of kEnglish must have a different wording in both German and Chinese, or a
        // correct translation would fail here.
        const QStringList english = screenshots::TextsAmong(area, kEnglish);
        QVERIFY2(english.isEmpty(), qPrintable(name + " untranslated: " + english.join(" | ")));
    }
}

bool Headphone6154Screenshots::ShowTab(Headphone6154SettingView* settings, int tab)
{
    // The same number picks the button and the stack page, so both must keep the same order.
    settings->TabButtons().at(tab)->click();
    RollStackWidget* pages = settings->TabControl()->Stack();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kWaitMs) {
        // The index alone is not enough: a picture taken while the page is still rolling in would
        // show it out of place.
        if (pages->currentIndex() == tab && pages->IncomingAnimation()->state() != QAbstractAnimation::Running)
            return true;
        QTest::qWait(10);
    }
    return false;
}

void Headphone6154Screenshots::bluetoothPages_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"en_US", "de_DE", "zh_CN"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void Headphone6154Screenshots::bluetoothPages()
{
    QFETCH(QString, language);
    Shown shown;
    Show(shown, language);
    // A QVERIFY that fails inside Show returns only from Show, so the test has to stop itself
    // before it uses a page that may be missing.
    if (QTest::currentTestFailed())
        return;
    Headphone6154SettingView* settings = shown.page->Settings();
    QTRY_COMPARE_WITH_TIMEOUT(settings->ConnectionsStack()->currentIndex(), 1, kWaitMs);
    QCOMPARE(settings->Connections()->Rows().size(), 4);
    Shot(shown, "connections", language);
    settings->Connections()->EditButton()->click();
    Shot(shown, "connections-edit", language);
    // The second click leaves edit mode again before the other tabs are shown.
    settings->Connections()->EditButton()->click();
    QVERIFY(ShowTab(settings, Headphone6154SettingView::MoreSettingsTab));
    Shot(shown, "more-settings", language);
    QVERIFY(ShowTab(settings, Headphone6154SettingView::EqualizerTab));
    Shot(shown, "equalizer", language);
    QVERIFY(ShowTab(settings, Headphone6154SettingView::ConnectionsTab));

    // A new version without the cable: the notice instead of the Update button.
    Headphone6154FirmwareInfoView* firmware = shown.page->Firmware();
    firmware->SetNewVersionInfo("2.1.0", "0123456789abcdef0123456789abcdef", "Fixes.", "https://127.0.0.1:1/none.bin",
                                1000, false);
    // The view is not in a layout, so it is sized by hand to cover the window. setParent() hides a
    // widget, which is why show() must follow it. The window now owns the view and deletes it in
    // Release.
    firmware->setParent(shown.window.get());
    firmware->setGeometry(shown.window->rect());
    firmware->show();
    firmware->raise();
    QTRY_VERIFY_WITH_TIMEOUT(firmware->Notice() != nullptr, kWaitMs);
    // Only the firmware view is checked, since the page it covers is still there underneath.
    Shot(shown, "firmware-notice", language, firmware);
    Release(shown);
}

void Headphone6154Screenshots::cableOnly_data()
{
    // The columns and rows go to whichever test is being prepared, so calling the other data
    // function gives this one the same three languages.
    bluetoothPages_data();
}

void Headphone6154Screenshots::cableOnly()
{
    QFETCH(QString, language);
    // Only the first row switches over; later rows find the cable connected and skip this. The
    // cable is up before Bluetooth is dropped, so the device is not left without a connection in
    // between.
    if (!m_device->IsConnectByHID()) {
        m_rig->bed->AddHeadset6154Cable();
        m_rig->Post(Arrived, m_rig->bed->Headset6154CableRecord());
        QTRY_VERIFY_WITH_TIMEOUT(m_device->IsConnectByHID(), kWaitMs);
        m_rig->bed->DisconnectBluetooth();
        QTRY_VERIFY_WITH_TIMEOUT(!m_device->IsConnectByBluetooth(), kWaitMs);
    }
    Shown shown;
    Show(shown, language);
    if (QTest::currentTestFailed())
        return;
    Headphone6154SettingView* settings = shown.page->Settings();
    // With the cable alone the stack shows page 0, the notice, where bluetoothPages waits for page
    // 1, the partner list.
    QTRY_COMPARE_WITH_TIMEOUT(settings->ConnectionsStack()->currentIndex(), 0, kWaitMs);
    Shot(shown, "connections-notice", language);
    Release(shown);
}

HX_QTEST_MAIN(Headphone6154Screenshots)
#include "Headphone6154Screenshots.moc"
