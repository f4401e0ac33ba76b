// Screenshots of the firmware pages in their states, with their dialogs, and of the 5120 page's
// sub-unit strip, on a real X server (Xvfb), in English, German and simplified Chinese. Saved
// as PNG under <build>/screenshots/firmware/ for a person to look at; every shot is also checked
// for texts cut by the layout and for texts left untranslated.
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/OTAFlowFirmwareInfoView.h"
#include "HXViews/CoreViews/DeviceViews/SpeakerphoneViews/Speakerphone5120Views/SubDevicesFirmwareInfoView.h"

#include "Controls/HXMaskMainWindow.h"
#include "Controls/HXMessageBoxEx.h"
#include "Controls/HXToastControl.h"
#include "Controls/StyleSheetFiles.h"
#include "Controls/SubDeviceFirmwareInfoControl.h"
#include "FirmwareTestSupport.h"
#include "ScriptedFirmwareUpdate.h"
#include "ScriptedSpeaker5120.h"
#include "hxtest/QtTestMain.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QTranslator>
#include <QtTest>

#include <memory>

using firmwaretest::ScriptedFirmwareUpdate;
using firmwaretest::ScriptedSpeaker;

namespace {

const char* const kImage = ":/Images/Images/Common/DeviceImage/Speakerphone5120/DeviceSelectImage@3x.png";

// Falls back to the working directory when HX_BINARY_DIR is not set. mkpath creates the missing
// parents and also succeeds when the folder exists, so each shot can call this.
QString Folder()
{
    const QString folder = qEnvironmentVariable("HX_BINARY_DIR", QDir::currentPath()) + "/screenshots/firmware";
    QDir().mkpath(folder);
    return folder;
}

// Adds no behaviour: the using declarations only make these members of the page callable from the
// tests, so a state can be set directly instead of being reached through a real update.
class ShotPage : public OTAFlowFirmwareInfoView {
public:
    using OTAFlowFirmwareInfoView::OTAFlowFirmwareInfoView;
    using OTAFlowFirmwareInfoView::SetDownloadingState;
    using OTAFlowFirmwareInfoView::SetUpdatingState;
    using OTAFlowFirmwareInfoView::ShowBatteryDialog;
    using OTAFlowFirmwareInfoView::ShowDeviceInfo;
    using OTAFlowFirmwareInfoView::ShowRestoreDialog;
};

// Single-line texts that do not get the width they ask for, or leave the window.
QStringList CutTexts(QWidget* window)
{
    QStringList cut;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // Labels that wrap are left out because they may be narrower than their hint and continue
        // on the next line. Hidden, empty and scaled-content labels are left out as well.
        if (!label->isVisibleTo(window) || label->text().isEmpty() || label->wordWrap() || label->hasScaledContents())
            continue;
        // The label's corner is mapped into the window's coordinates, so labels nested at any
        // depth can be compared with the window's own rectangle.
        const QRect area(label->mapTo(window, QPoint(0, 0)), label->size());
        // A label 90 pixels wide whose hint is 120 counts as cut, and so does one wide enough that
        // reaches past the window's edge.
        if (label->width() < label->sizeHint().width() || !window->rect().contains(area))
            cut << (label->objectName() + ": " + label->text());
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(window) || button->text().isEmpty())
            continue;
        if (button->width() < button->sizeHint().width())
            cut << (button->objectName() + ": " + button->text());
    }
    return cut;
}

// Visible texts that are the pages' English ones: untranslated in another language.
QStringList EnglishTexts(QWidget* window)
{
    // An entry matches a whole text or one that goes on with a colon: "Current Version: 2.0.7" is
    // found through "Current Version", but "Update Successful" is not found through "Update" and
    // so has its own entry. The comparison is case-sensitive.
    static const QStringList english{"Firmware Info", "Check for Updates", "Update", "It's the latest version",
                                     "Restore Factory Settings", "Latest Version", "Current Version", "Device SN",
                                     "MAC Address", "Downloading", "Updating", "View All", "Got it", "Yes",
                                     "No", "Close", "Restore Device", "Update Successful"};
    QStringList found;
    QStringList texts;
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisibleTo(window))
            texts << label->text();
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(window))
            texts << button->text();
    for (const QString& text : texts)
        for (const QString& word : english)
            if (text == word || text.startsWith(word + ":"))
                found << text;
    return found;
}

} // namespace

class FirmwarePagesScreenshots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void pageStates_data();
    void pageStates();
    void dialogs_data();
    void dialogs();
    void subUnitStrip();

private:
    // A main window holding one firmware page, the whole style sheet applied.
    // The window owns the page.
    std::unique_ptr<HXMaskMainWindow> Window(ShotPage*& page, const QString& productCode);
    // The name must end with the language, as that decides whether the shot is searched for
    // English texts. A QVERIFY that fails in here leaves this helper only, and the caller carries
    // on.
    void Shoot(QWidget* window, const QString& name, const QList<QWidget*>& popups = {});
    void UseLanguage(const QString& language);

    // One device serves all rows, so a test that changes it has to put it back before it ends.
    std::shared_ptr<ScriptedFirmwareUpdate> m_device = std::make_shared<ScriptedFirmwareUpdate>();
    // An installed translator has to stay alive, hence a member and not a local of UseLanguage.
    std::unique_ptr<QTranslator> m_translator;
};

void FirmwarePagesScreenshots::initTestCase()
{
    qApp->setStyleSheet(LoadStyleSheetsFromDir(":/QSS/QSS/"));
}

// Toasts are windows of their own and do not go with the page's window. One left over could be
// picked up by the next toast row, which searches the top-level widgets.
void FirmwarePagesScreenshots::cleanup()
{
    firmwaretest::CloseToasts();
}

// Has to run before the window is built, as each test does, so that the texts set during
// construction are already translated.
void FirmwarePagesScreenshots::UseLanguage(const QString& language)
{
    // The former translator is taken out first; otherwise Qt would still ask it for texts that the
    // new one lacks, and a missing translation could appear in the wrong language.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator = std::make_unique<QTranslator>();
    QVERIFY(m_translator->load(":/Language/Helmix_" + language + ".qm"));
    QCoreApplication::installTranslator(m_translator.get());
}

// The page is handed back through the reference as a plain pointer that is valid only as long as
// the returned window. Its device data, picture and bars are set before the window is shown.
std::unique_ptr<HXMaskMainWindow> FirmwarePagesScreenshots::Window(ShotPage*& page,
                                                                   const QString& productCode)
{
    auto window = std::make_unique<HXMaskMainWindow>();
    window->setStyleSheet("QMainWindow { background-color: #1C1C1C; }");
    window->resize(1280, 760);
    page = new ShotPage(m_device, nullptr, nullptr, true);
    page->ShowDeviceInfo(productCode, "Helmix Speakerphone 5120", "2.0.7", "SP5120000042", "0A:1B:2C:3D:4E:5F");
    page->SetMacVisible(true);
    page->SetDeviceImage(QPixmap(kImage));
    page->SetRestoreBarVisible(true);
    // The main window takes ownership of its central widget, so the page must not be deleted
    // separately.
    window->setCentralWidget(page);
    window->show();
    page->show();
    return window;
}

void FirmwarePagesScreenshots::Shoot(QWidget* window, const QString& name, const QList<QWidget*>& popups)
{
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Being exposed does not mean that layout and painting have settled, so the event loop gets
    // another 80 ms before the grab.
    QTest::qWait(80);
    // The grab holds the window and its child widgets but not other top-level windows; dialogs and
    // toasts are therefore grabbed on their own and painted over it.
    QImage shot = window->grab().toImage();
    QPainter painter(&shot);
    for (QWidget* popup : popups)
        if (popup && popup->isVisible())
            painter.drawPixmap(popup->mapToGlobal(QPoint(0, 0)) - window->mapToGlobal(QPoint(0, 0)), popup->grab());
    painter.end();
    const QString path = Folder() + "/" + name + ".png";
    // The picture is saved before the texts are checked, so a shot that fails a check can still be
    // looked at.
    QVERIFY(shot.save(path));
    qInfo().noquote() << "saved" << path;
    QStringList cut = CutTexts(window);
    for (QWidget* popup : popups)
        if (popup && popup->isVisible())
            cut << CutTexts(popup);
    QVERIFY2(cut.isEmpty(), qPrintable(name + ": " + cut.join(" | ")));
    // English shots are exempt, since there the listed texts are the right ones.
    if (!name.endsWith("en_US")) {
        QStringList english = EnglishTexts(window);
        for (QWidget* popup : popups)
            if (popup && popup->isVisible())
                english << EnglishTexts(popup);
        QVERIFY2(english.isEmpty(), qPrintable(name + " untranslated: " + english.join(" | ")));
    }
}

// Three languages times six states make 18 rows. A row is named language first, as in
// "de_DE-units", but its picture state first, as in "units-de_DE", which keeps the language at the
// end for Shoot.
void FirmwarePagesScreenshots::pageStates_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("state");
    for (const char* language : {"en_US", "de_DE", "zh_CN"})
        for (const char* state : {"upToDate", "notInstallable", "updatable", "downloading", "installing", "units"})
            QTest::newRow(qPrintable(QString("%1-%2").arg(language, state))) << QString(language) << QString(state);
}

void FirmwarePagesScreenshots::pageStates()
{
    QFETCH(QString, language);
    QFETCH(QString, state);
    UseLanguage(language);
    ShotPage* page = nullptr;
    auto window = Window(page, "A5120");
    const QString notes = "1. Clearer voice pick-up in large rooms.\n2. The sub-units pair faster.\n"
                          "3. Fixes a rare echo after a call ends.";
    // Without this call the page has no new version to show, which is the upToDate case; the other
    // five states start from an offered 3.5.0 and build on it.
    if (state != "upToDate")
        page->SetNewVersionInfo("3.5.0", "0123456789abcdef0123456789abcdef", notes,
                                "https://storage.example.com/fw/a5120.bin", 3 * 1048576 + 200000, false);
    if (state == "notInstallable")
        page->SetNewVersionState();
    if (state == "downloading" || state == "installing")
        page->SetRestoreBarVisible(false);
    if (state == "downloading") {
        page->SetDownloadingState();
        // The lookup goes by context and source text, so both must match the translation file
        // exactly; otherwise the English text comes back and the German and Chinese shots would
        // show it.
        page->SetErrorText(QCoreApplication::translate(
            "SimpleFirmwareInfoView", "Do not disconnect the device or close the app during installation, "
                                      "otherwise the device will be damaged."));
        // One of three mebibytes, so the bar stands at a third. The speed is sampled after the
        // progress is set, so there are bytes to count.
        page->SetDownloadProgress(1048576, 3 * 1048576);
        page->SampleDownloadSpeed();
    }
    if (state == "installing") {
        page->SetUpdatingState();
        page->SetUpdatingItemName("TX1");
        page->SetUpgradeProgress(62);
    }
    // The window was built for an A5120; here the page is described again as a microphone set,
    // with one version and one serial number per unit. The MAC address is empty, so its row is
    // hidden.
    if (state == "units") {
        page->ShowDeviceInfo("A5126", "Helmix Mic W40", "1.4.12", "RX0001", "");
        page->SetMacVisible(false);
        page->SetFirmwareVersionList({"TX2 1.4.12", "TX1 1.4.12", "RX 1.4.12"});
        page->SetSNList({{"RX", "RX0001"}, {"TX1", "TX0001"}, {"TX2", "TX0002"}});
    }
    Shoot(window.get(), QString("%1-%2").arg(state, language));
}

// Again 18 rows, three languages times six dialogs. The picture is named "dialog-", then the
// dialog, then the language.
void FirmwarePagesScreenshots::dialogs_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("dialog");
    for (const char* language : {"en_US", "de_DE", "zh_CN"})
        for (const char* dialog : {"battery", "reset", "reset5126", "serials", "failure", "toast"})
            QTest::newRow(qPrintable(QString("%1-%2").arg(language, dialog))) << QString(language) << QString(dialog);
}

void FirmwarePagesScreenshots::dialogs()
{
    QFETCH(QString, language);
    QFETCH(QString, dialog);
    UseLanguage(language);
    ShotPage* page = nullptr;
    // Only the reset5126 row opens the page for an A5126; it shares its branch with the plain
    // reset, so the two differ in the product code alone.
    auto window = Window(page, dialog == "reset5126" ? "A5126" : "A5120");
    page->SetNewVersionInfo("3.5.0", "00", "Fixes.", "https://storage.example.com/fw/a5120.bin", 4096, false);
    const QString name = QString("dialog-%1-%2").arg(dialog, language);
    if (dialog == "battery") {
        // The low units are set just for the click and cleared right after it, because the device
        // is shared with the other rows. The dialog is still open when the click handler returns,
        // so it can be found by its object name.
        m_device->lowBatteryUnits = {"TX1", "TX2"};
        page->onUpgradeBtnClicked();
        m_device->lowBatteryUnits.clear();
        Shoot(window.get(), name, {page->findChild<BaseMessageBoxEx*>("BatteryDialog")});
    } else if (dialog == "reset" || dialog == "reset5126") {
        page->onRestoreBtnClicked();
        Shoot(window.get(), name, {page->findChild<BaseMessageBoxEx*>("RestoreConfirmDialog")});
    } else if (dialog == "serials") {
        // The list has to be filled before the click, since the dialog opened by it shows these
        // serial numbers.
        page->SetSNList({{"RX", "RX0001"}, {"TX1", "TX0001"}, {"TX2", "TX0002"}});
        page->onMultiSNBtnClicked();
        Shoot(window.get(), name, {page->findChild<BaseMessageBoxEx*>("SerialNumberDialog")});
    } else if (dialog == "failure") {
        // Shot from inside the dialog's own event loop, then answered.
        QTimer::singleShot(100, this, [&] {
            auto* box = qobject_cast<BaseMessageBoxEx*>(QApplication::activeModalWidget());
            QVERIFY(box);
            Shoot(window.get(), name, {box});
            // The click ends the dialog's event loop and lets the blocked call below return. It is
            // also reached when a check inside Shoot fails, so a cut text does not leave the test
            // hanging.
            box->Buttons().first()->click();
        });
        // This call blocks until the dialog is answered, so the timer above must be started first.
        // The locals its lambda captures by reference are still alive when it fires.
        page->OnUpgradeFinished(5, QCoreApplication::translate(
                                       "OTAFlowFirmwareInfoView",
                                       "%1 update failed, please do not take the device out of the box and do not "
                                       "disconnect the box from the PC during the update process.")
                                       .arg("TX1"));
    } else if (dialog == "toast") {
        page->SetUpdatingState();
        // Here -1 with an empty text is the outcome answered with a toast, where the failure row's
        // 5 with a message opens a dialog that waits.
        page->OnUpgradeFinished(-1, QString());
        HXToastControl* toast = nullptr;
        // The toast is a window of its own, so it is looked for among the top-level widgets. If
        // there were several, the last one found would be used.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* candidate = qobject_cast<HXToastControl*>(widget))
                toast = candidate;
        QVERIFY(toast);
        Shoot(window.get(), name, {toast});
    }
}

void FirmwarePagesScreenshots::subUnitStrip()
{
    UseLanguage("en_US");
    auto speaker = std::make_shared<ScriptedSpeaker>();
    speaker->SetUnits({{"SUB0001", "1.2.10"}, {"SUB0002", "1.2.11"}, {"SUB0003", "3.0.1"}});
    ShotPage* page = nullptr;
    auto window = Window(page, "A5120");
    auto* strip = new SubDevicesFirmwareInfoView(kImage, speaker);
    page->SetSubDevicesView(strip);
    strip->RefreshNow();
    QTRY_COMPARE_WITH_TIMEOUT(strip->SubDeviceCount(), 3, 5000);
    // Changed only after the three sub-units have been read, as both shots need a filled strip.
    strip->SetRefreshInterval(0);
    Shoot(window.get(), "strip-en_US");
    // The second shot reuses the same page and strip: an update is offered, then the page is put
    // into its installing state at 30 percent with SUB0001 named. The restore bar is hidden as in
    // the installing state of pageStates.
    page->SetNewVersionInfo("3.5.0", "00", "Fixes.", "https://storage.example.com/fw/a5120.bin", 4096, false);
    page->SetRestoreBarVisible(false);
    page->SetUpdatingState();
    page->SetUpdatingItemName("SUB0001");
    page->SetUpgradeProgress(30);
    // The strip's cards and the page's icon are marked by separate calls, so both are needed for
    // the full installing look.
    page->SetSubDevicesUpdating(true);
    page->SetSubUpdatingIconVisible(true);
    Shoot(window.get(), "strip-installing-en_US");
}

HX_QTEST_MAIN(FirmwarePagesScreenshots)
#include "FirmwarePagesScreenshots.moc"
