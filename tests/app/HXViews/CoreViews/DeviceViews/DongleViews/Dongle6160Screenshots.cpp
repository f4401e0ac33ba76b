// Screenshots of the dongle's page on a real X server (Xvfb) with a window manager, in
// English, German and Chinese, over the real dongle object on the emulated dongle with a
// headset linked: the pairing page with its history, each serial-number tip, the pairing
// confirmation, the connected-elsewhere warning and the firmware page. Saved under the build
// folder's screenshots/dongle/ for a person to look at; each state is also checked for texts
// cut by the layout or left untranslated.
#include "HXViews/CoreViews/DeviceViews/DongleViews/Dongle6160Views/Dongle6160SettingView.h"
#include "HXViews/CoreViews/DeviceViews/DongleViews/Dongle6160Views/Dongle6160View.h"
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/SimpleFirmwareInfoView.h"

#include "Controls/ComboBoxDongleItem.h"
#include "Controls/ConnectedDeviceComBox.h"
#include "Controls/ConnectedDeviceComboxItem.h"
#include "Controls/HXButton.h"
#include "Controls/SNInputBox.h"
#include "Controls/StyleSheetFiles.h"
#include "Headset6150Bed.h"
#include "ScreenshotChecks.h"
#include "hxtest/QtTestMain.h"
#include "hxtest/XvfbWindowManager.h"

#include <HXDevice/Dongle6160.h>
#include <HXDevice/DongleNameTables.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>

namespace {

// Limit for one wait in milliseconds; a wait ends as soon as its condition holds.
constexpr int kWaitMs = 20000;

QString ShotPath(const QString& name, const QString& language)
{
    // Without HX_BINARY_DIR the pictures go below the current folder. The name "pairing" in German
    // becomes screenshots/dongle/pairing-de_DE.png.
    const QString folder = qEnvironmentVariable("HX_BINARY_DIR", QDir::currentPath()) + "/screenshots/dongle";
    QDir().mkpath(folder);
    return QString("%1/%2-%3.png").arg(folder, name, language);
}

// Looks the text up in the context of the setting page. Qt returns the English source when there
// is no translation.
QString Page(const char* text)
{
    return QCoreApplication::translate("Dongle6160SettingView", text);
}

// English texts that must read otherwise in the other languages.
const QStringList kEnglish = {"Historical Paired Devices", "Manual Input", "Connect", "Warning", "Cancel"};

// Finds the box by its object name among the visible top-level windows; null means that none is
// open yet.
QWidget* OpenBox()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->objectName() == "BaseMessageBox")
            return widget;
    return nullptr;
}

} // namespace

// Window manager and headset bed serve all languages. Faults in the pictures are gathered in
// m_failures and reported at the end of a run, so one cut text does not keep the remaining
// pictures from being saved.
class Dongle6160Screenshots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void page_data();
    void page();

private:
    // The picture always shows the whole window; checked narrows the text checks to one widget in
    // it, and null means the window itself.
    void Shot(QWidget* window, const QString& name, const QString& language, QWidget* checked = nullptr);
    // Runs trigger; the message box it opens is saved, checked and closed with the button of
    // that text. False when no box came.
    bool ShotOfBox(const QString& name, const QString& language, const QString& closeWith,
                   const std::function<void()>& trigger);

    std::unique_ptr<hxtest::XvfbWindowManager> m_windowManager;
    std::unique_ptr<headsettest::Headset6150Bed> m_bed;
    QStringList m_failures;
};

void Dongle6160Screenshots::initTestCase()
{
    // The window manager comes first, as the windows opened later wait to be exposed on its
    // screen.
    m_windowManager = std::make_unique<hxtest::XvfbWindowManager>();
    QVERIFY(m_windowManager->IsRunning());
    // Two headsets paired before.
    const QString path = Dongle6160SettingView::HistoryFilePath();
    QDir().mkpath(QFileInfo(path).path());
    // The records are written with the latest last, and the file is closed before any page reads
    // it, so that no bytes remain in the buffer.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("{\"ConRecords\":["
               "{\"conTime\":\"2026-03-02 09:15:00\",\"deviceName\":\"Parleo E77\",\"macAddr\":\"66:55:44:33:22:11\"},"
               "{\"conTime\":\"2026-05-11 17:40:12\",\"deviceName\":\"Parleo E22\",\"macAddr\":\"22:33:44:55:66:77\"}]}");
    file.close();
    m_bed = std::make_unique<headsettest::Headset6150Bed>();
    QVERIFY(hxtest::UMockdevBed::underWrapper());
    QVERIFY(m_bed->Connect());
}

void Dongle6160Screenshots::cleanupTestCase()
{
    // Background tasks may still be using the dongle, so they are waited for before the bed that
    // owns it goes away.
    QThreadPool::globalInstance()->waitForDone();
    m_bed.reset();
    m_windowManager.reset();
}

void Dongle6160Screenshots::Shot(QWidget* window, const QString& name, const QString& language, QWidget* checked)
{
    // Lets pending layout and text changes take effect before the picture is taken and measured.
    QCoreApplication::processEvents();
    const QString path = ShotPath(name, language);
    if (!window->grab().save(path)) {
        m_failures << "cannot save " + path;
        return;
    }
    qInfo().noquote() << "saved" << path;
    QWidget* area = checked ? checked : window;
    for (const QString& cut : screenshots::CutTexts(area))
        m_failures << name + " cut " + cut;
    // The check for English words is left out for en_US, where they are right.
    if (!language.startsWith("en"))
        for (const QString& english : screenshots::TextsAmong(area, kEnglish))
            m_failures << name + " untranslated " + english;
}

bool Dongle6160Screenshots::ShotOfBox(const QString& name, const QString& language, const QString& closeWith,
                                      const std::function<void()>& trigger)
{
    bool seen = false;
    QTimer poll;
    poll.setInterval(20);
    // The box may run its own event loop inside trigger(), which then does not return until the
    // box is closed. A timer still fires in that loop, so the box is handled from here. The
    // captured locals outlive the timer, which is a local too.
    connect(&poll, &QTimer::timeout, this, [&] {
        QWidget* box = OpenBox();
        if (seen || !box || !QTest::qWaitForWindowExposed(box, 0))
            return;
        // Set before Shot(), which processes events and could let the timer fire again for the
        // same box.
        seen = true;
        Shot(box, name, language);
        for (HXButton* button : box->findChildren<HXButton*>())
            if (button->isVisible() && button->text() == closeWith) {
                button->click();
                return;
            }
        // The box is closed even without the wanted button, or trigger() could wait for it without
        // end.
        m_failures << name + ": no button " + closeWith;
        box->close();
    });
    poll.start();
    trigger();
    QElapsedTimer clock;
    clock.start();
    // The dongle tries its link several times before it reports a refusal.
    while (!seen && clock.elapsed() < 2 * kWaitMs)
        QTest::qWait(20);
    QTest::qWait(50);
    return seen;
}

void Dongle6160Screenshots::page_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"en_US", "de_DE", "zh_CN"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void Dongle6160Screenshots::page()
{
    QFETCH(QString, language);
    // Each language is a run of its own, so the findings of the previous one are dropped.
    m_failures.clear();
    QTranslator translator;
    QVERIFY(translator.load(":/Language/Helmix_" + language + ".qm"));
    // Installed before the widgets are created, since they take their texts when they are built.
    QCoreApplication::installTranslator(&translator);
    {
        // The inner block destroys the window and its children while the translator is still
        // installed.
        QWidget window;
        window.setObjectName("DongleWindow");
        window.setStyleSheet(LoadStyleSheetsFromDir(":/QSS/QSS/") + "#DongleWindow{background:#1C1C1C;}");
        window.setAttribute(Qt::WA_StyledBackground, true);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        Dongle6160Timing timing;
        timing.warningDelayMs = 10;
        auto* page = new Dongle6160View(m_bed->Dongle(), timing);
        layout->addWidget(page);
        page->show();
        window.resize(1280, 760);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Dongle6160SettingView* settings = page->Settings();
        // The linked headset joins the two paired before, on top and marked.
        QTRY_COMPARE_WITH_TIMEOUT(settings->HistoryRow()->DropDown()->count(), 3, kWaitMs);
        Shot(&window, "pairing", language);

        // Each tip under the serial-number input.
        SNInputBox* input = settings->SerialInput();
        for (const char* tip : {"Network errors", "Something went wrong, please try again.",
                                "This serial number does not exist. Please try again.",
                                "Server is temporarily unavailable, please try again later."}) {
            input->SetTipText(Page(tip));
            QCoreApplication::processEvents();
            // Each tip is measured in the full window, as a longer translation could also squeeze
            // its neighbours. Only the last one is saved as a picture.
            for (const QString& cut : screenshots::CutTexts(&window))
                m_failures << QString("tip \"%1\" cut %2").arg(tip, cut);
        }
        Shot(&window, "serial-tip", language);
        input->SetTipText(QString());

        // Pairing with an older headset asks first; cancelled here.
        const QString cancel = QCoreApplication::translate("HXMessageBoxEx", "Cancel");
        QVERIFY(ShotOfBox("pairing-confirmation", language, cancel, [&] {
            // Row 1 is the later of the two stored headsets, "Parleo E22", because the linked one
            // takes row 0.
            settings->HistoryRow()->DropDown()->setCurrentIndex(1);
            QTest::mouseClick(settings->HistoryRow()->ConnectButton(), Qt::LeftButton);
        }));
        // The headset refuses the dongle's link: in use elsewhere.
        const QString ok = QCoreApplication::translate("HXMessageBoxEx", "OK");
        QVERIFY(ShotOfBox("connected-elsewhere", language, ok, [&] {
            auto& dongle = m_bed->Rig().Emulator();
            // The present link is dropped and the refusal set before the same headset returns, so
            // it is there but cannot be reached by the dongle.
            dongle.DisconnectDevice(true);
            dongle.SetRefuseSpp(true);
            hxemu::Dongle6160BtDevice bt;
            bt.name = "Parleo E33";
            bt.mac = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66};
            bt.sppUuid = GetSppUuidByName(bt.name);
            dongle.ConnectDevice(bt, &m_bed->Peer(), true);
        }));
        // Linked again for the next language.
        {
            auto& dongle = m_bed->Rig().Emulator();
            // The refusal has to be lifted before the new link, and the test waits for the mark on
            // row 0, so the next language starts from a linked headset.
            dongle.SetRefuseSpp(false);
            dongle.DisconnectDevice(true);
            hxemu::Dongle6160BtDevice bt;
            bt.name = "Parleo E33";
            bt.mac = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66};
            bt.sppUuid = GetSppUuidByName(bt.name);
            dongle.ConnectDevice(bt, &m_bed->Peer(), true);
            QTRY_VERIFY_WITH_TIMEOUT(settings->HistoryRow()->DropDown()->Row(0) &&
                                         settings->HistoryRow()->DropDown()->Row(0)->IsChecked(),
                                     kWaitMs);
        }

        // The firmware page over the page.
        SimpleFirmwareInfoView* firmware = page->Firmware();
        // The upgrade button is not pressed, so nothing is fetched from this address; the values
        // just fill the page for the picture.
        firmware->SetNewVersionInfo("9.0.0", "0123456789abcdef0123456789abcdef", "Fixes.", "https://127.0.0.1:1/none.bin",
                                    1000, false);
        // setParent() hides a widget, which is why show() follows. The page now lies over the
        // window without being part of its layout, so its geometry is set by hand, and the window
        // destroys it.
        firmware->setParent(&window);
        firmware->setGeometry(window.rect());
        firmware->show();
        firmware->raise();
        // The checks are limited to the firmware page, as the pairing page is still underneath,
        // covered by it.
        Shot(&window, "firmware", language, firmware);
    }
    // Objects marked with deleteLater() are destroyed now, before the translator goes and the next
    // language builds its window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::removeTranslator(&translator);
    QVERIFY2(m_failures.isEmpty(), qPrintable(m_failures.join("\n")));
}

HX_QTEST_MAIN(Dongle6160Screenshots)
#include "Dongle6160Screenshots.moc"
