// Screenshots of the legacy upgrade dialogs on a real X server with openbox, in English, German
// and Chinese, saved under the build folder's screenshots/legacy-upgrade/ for a person to look
// at: the check under way, the latest version, a failed check, a refused offer, the offer, a
// download and the installation. Each shot is also checked for texts cut by the layout.
#include "LegacyDialogTestSupport.h"

#include "Camera/QCameraSettingSyn.h"
#include "Camera/multiDevInf.h"
#include "Common/CUtility.h"
#include "Controls/StyleSheetFiles.h"
#include "UI/FirmwareUpgrade/FirmwareUpgrade.h"
#include "UI/FirmwareUpgrade/FirmwareUpgradeWrenly.h"
#include "UI/FirmwareUpgrade/FirmwareUpgradeWrenly5114.h"
#include "UI/FirmwareUpgrade/HXFirmwareUpgrade5240.h"
#include "UI/FirmwareUpgrade/HXFirmwareUpgrade5244.h"
#include "UI/FirmwareUpgrade/LegacyUpgradeSupport.h"

#include "hxtest/QtTestMain.h"
#include "hxtest/XvfbWindowManager.h"

#include <QAbstractButton>
#include <QDir>
#include <QProgressBar>
#include <QTextEdit>
#include <QTranslator>

#include <functional>
#include <memory>

using LegacyOta::QOtaSyn;

namespace {

// The folder is made when it is missing. Without HX_BINARY_DIR the pictures go below the current
// directory, and a picture of the same name is replaced.
QString ShotPath(const QString& name)
{
    const QString folder = qEnvironmentVariable("HX_BINARY_DIR", QDir::currentPath()) + "/screenshots/legacy-upgrade";
    QDir().mkpath(folder);
    return folder + "/" + name + ".png";
}

// Shown labels and buttons whose text gets less room than it needs, or that leave the dialog.
QStringList CutTexts(QWidget* dialog)
{
    QStringList cut;
    for (auto* label : dialog->findChildren<QLabel*>()) {
        // Hidden and empty labels cannot show cut text, and a label with a pixmap draws the
        // picture instead.
        if (!label->isVisible() || label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull())
            continue;
        // Mapped into the dialog's coordinates, however deeply the label is nested, so it can be
        // compared with the dialog's own rectangle.
        const QRect area(label->mapTo(dialog, QPoint(0, 0)), label->size());
        const QMargins margins = label->contentsMargins();
        // A wrapping label is judged by the height its text needs at the present width, any other
        // by the width of one line. A text 90 pixels wide with a margin of 2 and no contents
        // margins needs 94.
        const bool fits = label->wordWrap()
                              ? label->heightForWidth(label->width()) <= label->height()
                              : label->width() >= label->fontMetrics().horizontalAdvance(label->text().trimmed()) +
                                                      2 * label->margin() + margins.left() + margins.right();
        if (!fits || !dialog->rect().contains(area))
            cut.append(label->objectName() + ": " + label->text());
    }
    for (auto* button : dialog->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        // Only the bare text width is compared, without the padding a style may add.
        if (button->width() < button->fontMetrics().horizontalAdvance(button->text()))
            cut.append(button->objectName() + ": " + button->text());
    }
    return cut;
}

bool Shown(QWidget* root, const char* name)
{
    auto* widget = root->findChild<QWidget*>(QString::fromLatin1(name));
    return widget && widget->isVisible();
}

// One dialog kind: how to make it, the catalogue type it serves, its product code, how its check
// starts and which button downloads.
struct DialogKind {
    // The test works through these functions and names alone, so a new dialog needs only an entry
    // in Kinds(). make() hands over a new dialog that the caller owns, and check() expects it to
    // be shown already.
    QString name;
    int type;
    QString productCode;
    std::function<QWidget*()> make;
    std::function<void(QWidget*)> check;
    const char* offerButton;
};

// The data rows keep only an index into this list, and the test builds the list again to look it
// up, so the order must be the same on every call.
QList<DialogKind> Kinds()
{
    return {
        // Named as the main window names its page.
        {"webcam", DEVICE_5230, "A5230",
         [] {
             auto* dialog = new FirmwareUpgrade;
             dialog->setObjectName("page_update");
             return dialog;
         },
         [](QWidget* dialog) { static_cast<FirmwareUpgrade*>(dialog)->startToCheckUpdate(); }, "downloadButton"},
        {"5240", DEVICE_5240, "A5240", [] { return new HXFirmwareUpgrade5240; },
         [](QWidget* dialog) { static_cast<HXFirmwareUpgrade5240*>(dialog)->startToCheckUpdate(false); }, "btnUpdate"},
        // The speakerphones' reads answer as their devices would.
        {"5110", DEVICE_5110, "A5110", [] { return new FirmwareUpgradeWrenly; },
         [](QWidget* dialog) {
             static_cast<FirmwareUpgradeWrenly*>(dialog)->startToCheckUpdate(true);
             emit QCameraSettingSyn::GetInstance()->s_fingetdeviceSnVerHid("SN5110A0001", "1.0.0");
         },
         "btnUpdate"},
        {"5244", DEVICE_5244, "A5244", [] { return new HXFirmwareUpgrade5244; },
         [](QWidget* dialog) { static_cast<HXFirmwareUpgrade5244*>(dialog)->startToCheckUpdate(false); }, "btnUpdate"},
        {"5114", DEVICE_5114, "A5114", [] { return new FirmwareUpgradeWrenly5114(0x5114); },
         [](QWidget* dialog) {
             auto* speakerphone = static_cast<FirmwareUpgradeWrenly5114*>(dialog);
             speakerphone->startToCheckUpdate(true);
             speakerphone->slotcheckFirmwareUpdate("SN5114A0001", "1.0.0");
         },
         "btnUpdate"},
    };
}

} // namespace

// One test runs for every row of language, dialog and state. Each row builds its own dialog, while
// the window manager, the cloud and the window fake are shared by all rows.
class LegacyUpgradeScreenshots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void dialogStates_data();
    void dialogStates();

private:
    void useLanguage(const QString& code);
    void shoot(QWidget* dialog, const QString& name);

    std::unique_ptr<hxtest::XvfbWindowManager> m_windowManager;
    std::unique_ptr<hxtest::FakeCloud> m_cloud;
    std::unique_ptr<hxtest::FakeMainWindowServices> m_window;
    std::unique_ptr<hxtest::ModalAnswerer> m_answerer;
    std::unique_ptr<QTranslator> m_translator;
};

void LegacyUpgradeScreenshots::initTestCase()
{
    // Each row closes the only window there is, which would otherwise ask the application to quit
    // in the middle of the run.
    QApplication::setQuitOnLastWindowClosed(false);
    m_windowManager = std::make_unique<hxtest::XvfbWindowManager>();
    QVERIFY2(m_windowManager->IsRunning(), "openbox did not start");
    m_cloud = std::make_unique<hxtest::FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    m_window = std::make_unique<hxtest::FakeMainWindowServices>();
    m_window->install();
    hxtest::InstallWebLinks();
    LegacyUpgradeTiming timing = hxtest::FastTiming();
    // A download held back by the cloud stays on screen until it is shot.
    timing.watchdogTickMs = 60000;
    // 600000 ms are ten minutes, while the longest wait in this class is 30 seconds, so these
    // delays do not run out while a state is waited for and shot.
    timing.checkDelayMs = 600000;
    timing.stallMs = 600000;
    LegacyUpgradeTiming::Set(timing);
    LegacyUpgrade::SetQuitHandler([] {});
    // The application's own style sheets set fonts and sizes, and without them neither the
    // pictures nor the check for cut texts would match what users see.
    qApp->setStyleSheet(LoadStyleSheetsFromDir(":/QSS/QSS/"));
}

void LegacyUpgradeScreenshots::cleanupTestCase()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    QOtaSyn::destroyInstance();
    m_windowManager.reset();
}

void LegacyUpgradeScreenshots::init()
{
    QVERIFY(m_cloud->Clear());
    m_answerer = std::make_unique<hxtest::ModalAnswerer>();
    // Lower than the 2.0.0 that Release() offers by default, so a released package counts as
    // newer.
    CUtility::GetInstance()->setDeviceVersion("1.0.0");
}

void LegacyUpgradeScreenshots::cleanup()
{
    m_answerer.reset();
    multiDevInf::GetInstance()->setDeviceType(DEVICE_NONE);
    CUtility::GetInstance()->setUpdating(false);
    CUtility::GetInstance()->setUpgradeInProgress(false);
}

void LegacyUpgradeScreenshots::useLanguage(const QString& code)
{
    // The old catalogue is taken out first. Qt asks the installed translators one after another,
    // so a text missing in the new language would otherwise appear in the one before.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator = std::make_unique<QTranslator>();
    QVERIFY(m_translator->load(":/Language/Helmix_" + code + ".qm"));
    QCoreApplication::installTranslator(m_translator.get());
}

void LegacyUpgradeScreenshots::shoot(QWidget* dialog, const QString& name)
{
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // Delivers layout requests still in the queue, so that the picture and the measured sizes show
    // the final layout.
    QCoreApplication::sendPostedEvents();
    // Saved before the texts are checked, so the picture of a failing row is there to look at.
    QVERIFY(dialog->grab().save(ShotPath(name)));
    const QStringList cut = CutTexts(dialog);
    QVERIFY2(cut.isEmpty(), qPrintable(name + ": " + cut.join(" | ")));
}

void LegacyUpgradeScreenshots::dialogStates_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("state");
    const QList<DialogKind> kinds = Kinds();
    // Five dialogs with seven states make 35 combinations. Two installations and one download are
    // left out below, which leaves 32 for each language and 96 rows in all.
    for (const char* code : {"en_US", "de_DE", "zh_CN"})
        for (int kind = 0; kind < kinds.size(); ++kind)
            for (const char* state : {"checking", "latest", "checkFailed", "refused", "offer", "downloading", "installing"}) {
                const bool installs = kinds[kind].name != "5110" && kinds[kind].name != "5114";
                // The speakerphones install by themselves, without the window's update mode;
                // the 5114 shows download progress only while the speakerphone answers.
                if (QLatin1String(state) == QLatin1String("installing") && !installs)
                    continue;
                if (QLatin1String(state) == QLatin1String("downloading") && kinds[kind].name == "5114")
                    continue;
                QTest::newRow(qPrintable(QString("%1 %2 %3").arg(code, kinds[kind].name, state)))
                    << QString(code) << kind << QString(state);
            }
}

void LegacyUpgradeScreenshots::dialogStates()
{
    QFETCH(QString, language);
    QFETCH(int, kind);
    QFETCH(QString, state);
    const DialogKind dialogKind = Kinds().at(kind);
    // The language is set before the dialog is made, so texts translated while it is built are
    // already in that language.
    useLanguage(language);
    multiDevInf::GetInstance()->setDeviceType(dialogKind.type);
    multiDevInf::GetInstance()->setOnline(enum_deviceInf(dialogKind.type), true);
    // A switch of the catalogue type forgets the serial number, so it comes after.
    CUtility::GetInstance()->setDeviceSn("SN" + dialogKind.productCode.mid(1) + "A0001");
    const QString checkPath = "/v1/device/helmix/" + dialogKind.productCode + "/firmware/update";
    const QByteArray package = hxtest::PatternBytes(200000);
    // "latest" matches none of these branches: with nothing released, the cloud has no newer
    // version to offer.
    if (state == "checking")
        QVERIFY(m_cloud->Script(QJsonObject{{"path", checkPath}, {"delay_ms", 600000}}));
    else if (state == "checkFailed")
        QVERIFY(m_cloud->Script(QJsonObject{{"path", checkPath}, {"status", 500}}));
    else if (state == "refused")
        // An offer without its MD5 could not be checked once downloaded.
        QVERIFY(hxtest::Release(*m_cloud, dialogKind.productCode, package, QJsonObject{{"md5", ""}}));
    else if (state != "latest" && state != "refused")
        QVERIFY(hxtest::Release(*m_cloud, dialogKind.productCode, package,
                                QJsonObject{{"change_log", "1. Sharper pictures in low light.\n2. Faster start."}}));
    // 200000 bytes in pieces of 40000 every 2 seconds are five pieces, so the bar stands part of
    // the way for several seconds.
    if (state == "downloading")
        QVERIFY(m_cloud->Script(QJsonObject{{"prefix", "/firmware/"},
                                            {"body_b64", QString::fromLatin1(package.toBase64())},
                                            {"trickle", QJsonObject{{"chunk_bytes", 40000}, {"interval_ms", 2000}}}}));

    std::unique_ptr<QWidget> dialog(dialogKind.make());
    // The signal is given by name because the dialog is held as a plain QWidget, and the spy finds
    // install() in the real class at run time.
    QSignalSpy installs(dialog.get(), SIGNAL(install()));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    dialogKind.check(dialog.get());
    auto* status = dialog->findChild<QLabel*>("labelLatestDes");
    if (state == "checking") {
        QTRY_VERIFY(Shown(dialog.get(), "labelCkeckGif"));
    } else if (state == "latest" || state == "checkFailed" || state == "refused") {
        // Each dialog has its own text for a failed check.
        QTRY_VERIFY_WITH_TIMEOUT(status->isVisible() && !status->text().isEmpty() && !Shown(dialog.get(), "labelCkeckGif"),
                                 30000);
    } else {
        // The reply's offer, not the form's first look.
        auto* changeLog = dialog->findChild<QTextEdit*>("textEditContent");
        // "Sharper" stands only in the change log released by this test, so finding it proves that
        // the cloud's reply has filled the form.
        QTRY_VERIFY_WITH_TIMEOUT(Shown(dialog.get(), dialogKind.offerButton) &&
                                     changeLog->toPlainText().contains("Sharper"),
                                 30000);
    }
    if (state == "downloading" || state == "installing") {
        QTest::mouseClick(dialog->findChild<QPushButton*>(dialogKind.offerButton), Qt::LeftButton);
        // The webcam's dialog waits for a second button once the download is done, while the
        // others go on to the installation by themselves.
        if (dialogKind.name == "webcam" && state == "installing") {
            QTRY_VERIFY_WITH_TIMEOUT(Shown(dialog.get(), "installButton") &&
                                         dialog->findChild<QPushButton*>("installButton")->isEnabled(),
                                     30000);
            QTest::mouseClick(dialog->findChild<QPushButton*>("installButton"), Qt::LeftButton);
        }
    }
    // Waits for the first progress, so the picture does not show an empty bar.
    if (state == "downloading")
        QTRY_VERIFY_WITH_TIMEOUT(dialog->findChild<QProgressBar*>("progressBar")->value() > 0, 30000);
    if (state == "installing")
        QTRY_COMPARE_WITH_TIMEOUT(installs.count(), 1, 30000);
    // Gives names such as "5240_offer_de_DE", which sort by dialog and state and put the languages
    // side by side.
    shoot(dialog.get(), QString("%1_%2_%3").arg(dialogKind.name, state, language));
}

HX_QTEST_MAIN(LegacyUpgradeScreenshots)
#include "LegacyUpgradeScreenshots.moc"
