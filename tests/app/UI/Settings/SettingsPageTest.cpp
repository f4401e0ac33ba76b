/*
 * Exercises the settings page inside a window from WindowRig, and the language list both there and
 * alone, checking labels, visibility, log lines and reported events. initTestCase puts the
 * substitutes in place once: a fake cloud, a scripted camera kit, an update framework that notes
 * its calls and a collector for opened addresses. init then resets the cloud, the camera's answer
 * and the region before each test row. Configuration, the log ring and the camera worker are
 * shared across tests, so those that change the recording folder or the environment set it back at
 * their end, and the restore tests wait until the worker has stopped.
 */
#include "UiTestSupport.h"

#include "AppUpdate/AppUpdateFramework.h"
#include "Camera/QCameraSettingSyn.h"
#include "Common/CUtility.h"
#include "ConfigManager/AppConfig.h"
#include "ConfigManager/DataPath.h"
#include "ConfigManager/EventModels.h"
#include "Controls/FileBrowseView.h"
#include "Controls/HXLoadingControl.h"
#include "Controls/HXTipWidget.h"
#include "Controls/HXToastControl.h"
#include "HXViews/CoreViews/HXControlCenterView.h"
#include "AppUpdate/SparkDeal.h"
#include "WebApi/AppWebApi.h"
#include "UI/MainWindow/HXHomeWindow.h"
#include "UI/Settings/HXSettingLanguageItem.h"
#include "UI/Settings/HXSettingLanguageWidget.h"
#include "UI/Settings/HXSettingWidget.h"
#include "UI/MainWindow/LanguageSwitcher.h"
#include "UI/MainWindow/Ui_HXHomeWindow.h"
#include "UI/Settings/Ui_HXSettingWidget.h"

#include <HXEventBus/EventBus.h>

#include "hxtest/QtTestMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTranslator>
#include <QtTest>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

namespace {

// Upper limit for waits that depend on timers, the worker or the cloud. The QTRY macros return as
// soon as the condition holds, so a generous value costs time only on failure.
constexpr int kWaitMs = 15000;

// Keeps the update framework's calls; its check shows nothing.
class QuietFramework : public AppUpdateFramework {
public:
    // Takes a shared list because each framework object is handed over to the update code, while
    // the test needs to read the calls afterwards.
    explicit QuietFramework(std::shared_ptr<QStringList> calls) : m_calls(std::move(calls)) {}
    void SetLang(const QString&) override {}
    void Init() override {}
    void SetAppDetails(const QString&, const QString&, const QString&) override {}
    bool SetDsaPubPem(const QByteArray&) override { return true; }
    bool SetAppcastUrl(const QString& url) override
    {
        // The address is part of the entry, so looking for this call needs the full text;
        // CheckUpdateWithUi is stored bare and can be matched by its name.
        m_calls->append("SetAppcastUrl " + url);
        return true;
    }
    void CheckUpdateWithUi() override { m_calls->append("CheckUpdateWithUi"); }
    void Cleanup() override {}
    // The callbacks here and below are dropped, so this framework never tells its user that a
    // check ended, failed or was cancelled.
    void SetDidNotFindUpdateCallback(Callback) override {}
    void SetUpdateCancelledCallback(Callback) override {}
    void SetShutdownRequestCallback(Callback) override {}
    void SetErrorCallback(Callback) override {}
    void SetUpdateSkippedCallback(Callback) override {}

private:
    std::shared_ptr<QStringList> m_calls;
};

// Catches the addresses opened in the browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Grows over the whole run, so a test that counts entries clears it first.
    QList<QUrl> opened;
public slots:
    // Has to be a slot taking a QUrl, since QDesktopServices invokes the handler by the name given
    // to setUrlHandler.
    void open(const QUrl& url) { opened.append(url); }
};

// Searches the widgets of the whole application, so a toast is found whatever its parent is.
// allWidgets() promises no order, so comparing the result with a list is only sound for a single
// toast.
QStringList ToastTexts()
{
    QStringList texts;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* toast = qobject_cast<HXToastControl*>(widget); toast && toast->isVisible())
            texts.append(toast->TextLabel()->text());
    }
    return texts;
}

// The tip must have a QLabel whose object name is label_text, as the lookup result is used
// directly.
QString LabelText(QWidget* tip)
{
    return tip->findChild<QLabel*>("label_text")->text();
}

// Replaces the whole debug configuration. The file is closed on return, so its content is complete
// when the caller runs AppConfig::Init() to take it up. It returns void because QVERIFY expands to
// a plain return.
void WriteDebugConfig(const QByteArray& json)
{
    QDir().mkpath(DataPath::GetConfigsPath());
    QFile file(DataPath::GetConfigsPath() + "/DebugConfig.json");
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(json);
}

} // namespace

using uitest::WindowRig;

// The settings page and its language list over the real window: the factory restore against
// the camera-settings worker over a scripted camera, the update check against the fake cloud's
// app service and update feed, the rows that follow the region and the recorded devices.
class SettingsPageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void restoreTicksSixteenTimesBackToTheCameraFrame();
    void aRefusedOrMissingRestoreAnswerResumesTheCameraCheck_data();
    void aRefusedOrMissingRestoreAnswerResumesTheCameraCheck();
    void yesWithoutPreviewOnlyReports();
    void restoreRowFollowsTheCatalogueType_data();
    void restoreRowFollowsTheCatalogueType();
    void versionCheckTellsItsResult_data();
    void versionCheckTellsItsResult();
    void privacyChoicesOnlyInTheUnitedStates();
    void everyRowsTextAndArrowLineUp();
    void aPageMadeLateTakesWhatTheWindowToldIt_data();
    void aPageMadeLateTakesWhatTheWindowToldIt();
    void mediaRowFollowsTheRecordingHeadsets_data();
    void mediaRowFollowsTheRecordingHeadsets();
    void theMediaFolderChangesOnlyWhenApplied_data();
    void theMediaFolderChangesOnlyWhenApplied();
    void theMediaFolderFitsItsRow_data();
    void theMediaFolderFitsItsRow();
    void versionShowsTheServerEnvironment_data();
    void versionShowsTheServerEnvironment();

    void languageListChecksTheConfiguredLanguage_data();
    void languageListChecksTheConfiguredLanguage();
    void clickingARowChecksItAloneAndTellsItsCode();
    void theChosenLanguageReachesTheWindowUnchanged();
    void theLanguageListComesUpInTheCurrentLanguageCheckedAsTheWindowStarted();

private:
    // Not a mere getter: reading widSettingGlobal as a pointer builds the page if it does not
    // exist yet. Tests about what happened before the page existed must call this late.
    HXSettingWidget* page(WindowRig& rig) { return rig.window().form()->widSettingGlobal; }
    QStringList logLines();

    std::unique_ptr<hxtest::FakeCloud> m_cloud;
    // Shared with the factory given to SparkDeal, so both sides see the same entries.
    std::shared_ptr<QStringList> m_frameworkCalls = std::make_shared<QStringList>();
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> m_log;
    UrlCatcher m_urls;
};

void SettingsPageTest::initTestCase()
{
    m_cloud = std::make_unique<hxtest::FakeCloud>();
    // A failure in initTestCase keeps Qt Test from running the test functions, so nothing below
    // runs without a working cloud.
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    // Holds the latest 200 lines; older ones are overwritten.
    m_log = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(200);
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("test", m_log));
    AppConfig::Init();
    AppWebApi::GetInstance()->SetBaseUrl(m_cloud->Url("app", "/v1"));
    QCameraSettingSyn::SetInstanceKitFactory([] { return std::make_unique<uitest::ScriptedKit>(); });
    // The factory captures a copy of the shared pointer, so the list stays alive for as long as a
    // framework can still be made.
    SparkDeal::SetOptions({[calls = m_frameworkCalls] { return std::make_unique<QuietFramework>(calls); }, {}});
    // Only https addresses are diverted; they arrive in m_urls instead of opening a browser.
    QDesktopServices::setUrlHandler("https", &m_urls, "open");
}

void SettingsPageTest::init()
{
    // Runs before every data row as well. Tests look for event names with contains() or count(),
    // so events left from an earlier row would falsify them.
    QVERIFY(m_cloud->Clear());
    // A static shared by the scripted kits; the refused-restore test switches it to false and
    // relies on this line to undo it.
    uitest::ScriptedKit::extensionAnswer = true;
    CUtility::setRegionAbbr("US");
}

QStringList SettingsPageTest::logLines()
{
    QStringList lines;
    // Reading does not empty the ring; the lines come back oldest first.
    for (const std::string& line : m_log->last_formatted())
        lines.append(QString::fromStdString(line));
    return lines;
}

void SettingsPageTest::restoreTicksSixteenTimesBackToTheCameraFrame()
{
    WindowRig rig;
    HXSettingWidget* settings = page(rig);
    // One hour between ticks, so the page's own timer stays quiet and only the direct
    // onRestoreTick() calls below move the progress.
    settings->setRestoreTickMs(3600 * 1000);
    QCameraSettingSyn* worker = QCameraSettingSyn::GetInstance();
    worker->startObtain(uitest::ScriptedKit::kDeviceName, "Scripted camera", 0x4b5d, 0x5230);
    // The worker starts in its own time, and without a running preview a yes would not send
    // sigRestore.
    QTRY_VERIFY(worker->IsStart());
    // Set before the page opens, because opening it enables or disables the restore button by
    // device type and click() does nothing on a disabled button.
    multiDevInf::GetInstance()->setDeviceType(DEVICE_5230);
    rig.window().onTitleBarClicked(btnCtrl_setting);
    QSignalSpy restore(settings, &HXSettingWidget::sigRestore);

    QStringList texts;
    bool checkOffWhileRestoring = false;
    QTimer ticker;
    // With an interval of 0 this polls on each turn of the event loop, including the loop that
    // runs during the click below, until the progress tip appears.
    connect(&ticker, &QTimer::timeout, settings, [&] {
        if (!settings->restoreProgress()->isVisible())
            return;
        ticker.stop();
        // Has to be read before the ticks, since the last tick ends the restore and switches the
        // camera check on again.
        checkOffWhileRestoring = !rig.window().isCameraCheckEnabled();
        for (int tick = 1; tick <= 16; ++tick) {
            settings->onRestoreTick();
            texts.append(LabelText(settings->restoreProgress()));
        }
    });
    ticker.start(0);
    // Armed before the click, because click() returns only after the confirmation has been
    // answered. The right button is yes, the left one no.
    QTimer::singleShot(0, settings->restoreConfirmation(), &HXTipWidget::on_closeButton_right_clicked);
    settings->form()->pushButton_restore->click();
    QCOMPARE(restore.count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!texts.isEmpty(), kWaitMs);

    const QString base = "In the process of restoring the factory";
    // The dots run in a cycle of five: ticks 1 to 4 show one to four dots, tick 5 shows none and
    // tick 6 starts again with one.
    QCOMPARE(texts.mid(0, 6), (QStringList{base + ".", base + "..", base + "...", base + "....", base, base + "."}));
    QVERIFY(checkOffWhileRestoring);
    // The sixteenth tick closes the tip, moves the window to page 1 and resumes the camera check.
    QVERIFY(!settings->restoreProgress()->isVisible());
    QCOMPARE(rig.window().form()->stackedWidgetGlobal->currentIndex(), 1);
    QVERIFY(rig.window().isCameraCheckEnabled());
    QTRY_VERIFY(uitest::ReceivedEventNames(*m_cloud).contains("APP_SETTING_RESET_YES_CLICK"));
    // The preview stops a second after the restore was asked for.
    QTRY_VERIFY_WITH_TIMEOUT(!worker->IsStart(), kWaitMs);
}

void SettingsPageTest::aRefusedOrMissingRestoreAnswerResumesTheCameraCheck_data()
{
    QTest::addColumn<bool>("answers");
    QTest::newRow("the camera refuses") << true;
    QTest::newRow("no answer") << false;
}

void SettingsPageTest::aRefusedOrMissingRestoreAnswerResumesTheCameraCheck()
{
    QFETCH(bool, answers);
    WindowRig rig;
    HXSettingWidget* settings = page(rig);
    // Each row isolates one way out. With 60000 ms the limit lies beyond the 15000 ms wait below,
    // so only the camera's refusal can end the restore; with 50 ms the limit itself ends it.
    settings->setRestoreAnswerLimitMs(answers ? 60000 : 50);
    uitest::ScriptedKit::extensionAnswer = false;
    QCameraSettingSyn* worker = QCameraSettingSyn::GetInstance();
    worker->startObtain(uitest::ScriptedKit::kDeviceName, "Scripted camera", 0x4b5d, 0x5230);
    QTRY_VERIFY(worker->IsStart());
    // Cutting all listeners off sigRestore means that the request reaches nobody and no answer
    // comes. This has to happen before the spy is made, or the spy would be cut off too.
    if (!answers)
        QObject::disconnect(settings, &HXSettingWidget::sigRestore, nullptr, nullptr);
    QSignalSpy restore(settings, &HXSettingWidget::sigRestore);
    QTimer::singleShot(0, settings->restoreConfirmation(), &HXTipWidget::on_closeButton_right_clicked);
    settings->form()->pushButton_restore->click();
    QCOMPARE(restore.count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(rig.window().isCameraCheckEnabled(), kWaitMs);
    QVERIFY(!settings->restoreProgress()->isVisible());
    // Unlike a finished restore, a failed one must not take the user to page 1.
    QCOMPARE(rig.window().form()->stackedWidgetGlobal->currentIndex() == 1, false);
    // The worker is a single shared instance, and the next test expects it to be stopped.
    QTRY_VERIFY_WITH_TIMEOUT(!worker->IsStart(), kWaitMs);
}

void SettingsPageTest::yesWithoutPreviewOnlyReports()
{
    WindowRig rig;
    HXSettingWidget* settings = page(rig);
    QVERIFY(!QCameraSettingSyn::GetInstance()->IsStart());
    QSignalSpy restore(settings, &HXSettingWidget::sigRestore);
    QTimer::singleShot(0, settings->restoreConfirmation(), &HXTipWidget::on_closeButton_right_clicked);
    settings->form()->pushButton_restore->click();
    QTRY_VERIFY(uitest::ReceivedEventNames(*m_cloud).contains("APP_SETTING_RESET_YES_CLICK"));
    // The yes was reported but asked nothing of the camera, so there is no restore for the page to
    // wait for and the camera check stays on.
    QCOMPARE(restore.count(), 0);
    QVERIFY(rig.window().isCameraCheckEnabled());
    QTimer::singleShot(0, settings->restoreConfirmation(), &HXTipWidget::on_closeButton_left_clicked);
    settings->form()->pushButton_restore->click();
    QTRY_VERIFY(uitest::ReceivedEventNames(*m_cloud).contains("APP_SETTING_RESET_NO_CLICK"));
    // The row was clicked twice, once answered yes and once no, and each click is reported besides
    // its answer.
    QCOMPARE(uitest::ReceivedEventNames(*m_cloud).count("APP_SETTING_RESET_CLICK"), 2);
}

void SettingsPageTest::restoreRowFollowsTheCatalogueType_data()
{
    // The button is forced to the before state and read again once the page is shown. Where the
    // two columns differ, the type must have written the state itself; where they agree, as for
    // types 10 and 12, the type must leave the button as it was.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("after");
    QTest::newRow("none") << 0 << true << false;
    QTest::newRow("5230 webcam") << 1 << false << true;
    QTest::newRow("5244 video bar") << 6 << false << true;
    QTest::newRow("5110 speakerphone") << 5 << true << false;
    QTest::newRow("5236 camera") << 15 << true << false;
    QTest::newRow("6152 headset keeps enabled") << 10 << true << true;
    QTest::newRow("5126 set keeps disabled") << 12 << false << false;
}

void SettingsPageTest::restoreRowFollowsTheCatalogueType()
{
    QFETCH(int, type);
    QFETCH(bool, before);
    QFETCH(bool, after);
    WindowRig rig;
    HXSettingWidget* settings = page(rig);
    settings->form()->pushButton_restore->setEnabled(before);
    multiDevInf::GetInstance()->setDeviceType(type);
    // Page 2 is the settings page; showing it applies the device type to the restore button.
    rig.window().setGlobalPage(2);
    QVERIFY(settings->isVisible());
    QCOMPARE(settings->form()->pushButton_restore->isEnabled(), after);
}

void SettingsPageTest::versionCheckTellsItsResult_data()
{
    // An empty rule leaves the cloud's normal answer, a rule with "op" is a control command such
    // as publishing a release, and the rest script the reply to one request.
    QTest::addColumn<QJsonObject>("rule");
    // Empty for the row in which an update is offered, since that result shows no toast.
    QTest::addColumn<QString>("toast");
    QTest::addColumn<QString>("logLine");
    QTest::newRow("the latest version") << QJsonObject() << "It's the latest version" << "检查更新结果：当前版本为最新版本";
    QTest::newRow("network error")
        << QJsonObject{{"path", "/v1/app/helmix/info"}, {"drop", "no_reply"}} << "Network errors" << "检查更新结果：网络错误";
    QTest::newRow("refused")
        << QJsonObject{{"path", "/v1/app/helmix/info"}, {"json", QJsonObject{{"res_code", 1005}, {"message", "token"}}}}
        << "Something went wrong, please try again." << "检查更新结果：其他错误";
    // Last: the offered update keeps the update checker busy.
    QTest::newRow("a newer version") << QJsonObject{{"op", "app.release"}, {"version", "2.6.0"}} << QString()
                                     << "检查更新成功";
}

void SettingsPageTest::versionCheckTellsItsResult()
{
    QFETCH(QJsonObject, rule);
    QFETCH(QString, toast);
    QFETCH(QString, logLine);
    WindowRig rig;
    HXSettingWidget* settings = page(rig);
    // The two kinds of rule go through different calls of the fake cloud, told apart by the "op"
    // key.
    if (rule.contains("op"))
        QVERIFY(m_cloud->Control(rule).value("ok").toBool());
    else if (!rule.isEmpty())
        QVERIFY(m_cloud->Script(rule));
    m_log->last_formatted();
    rig.window().onTitleBarClicked(btnCtrl_setting);
    settings->form()->pushButton_version->click();
    // The check runs over the network, so its outcome is awaited in the log before the widgets are
    // looked at.
    QTRY_VERIFY_WITH_TIMEOUT(logLines().join('\n').contains(logLine), kWaitMs);
    QVERIFY(logLines().join('\n').contains("版本按钮点击"));
    // findChildren also returns hidden children, so the loading control has to be deleted, not
    // just hidden.
    QTRY_VERIFY(settings->findChildren<HXLoadingControl*>().isEmpty());
    // An offered update is handed to the framework in place of a toast. The second click must then
    // end at once, without a new loading control.
    if (toast.isEmpty()) {
        QVERIFY(ToastTexts().isEmpty());
        QVERIFY(m_frameworkCalls->contains("CheckUpdateWithUi"));
        // The checker is busy: another click only says so.
        settings->form()->pushButton_version->click();
        QVERIFY(logLines().join('\n').contains("sparkle updaing"));
        QVERIFY(settings->findChildren<HXLoadingControl*>().isEmpty());
    } else {
        QCOMPARE(ToastTexts(), QStringList{toast});
    }
    QTRY_VERIFY(uitest::ReceivedEventNames(*m_cloud).contains("APP_SETTING_VERSION_CLICK"));
}

void SettingsPageTest::privacyChoicesOnlyInTheUnitedStates()
{
    // The comparison is case-sensitive: "us" keeps the row hidden and "US" shows it. Each pass
    // needs its own rig because the region is read when the page is made.
    for (const QString& region : {QString("us"), QString("US")}) {
        CUtility::setRegionAbbr(region);
        WindowRig rig;
        // isHidden() tells the row's own state; isVisible() would be false for every row as long
        // as the page itself is not on screen.
        QCOMPARE(!page(rig)->form()->yourPrivacyChoices->isHidden(), region == "US");
    }
    WindowRig rig;
    HXSettingWidget* settings = page(rig);
    EventModels::RegionChangedEvent germany;
    germany.Region = "DE";
    // The row is checked right after publishing, so the event has to be delivered before Publish
    // returns.
    EventBus::Global().Publish(germany);
    QVERIFY(settings->form()->yourPrivacyChoices->isHidden());
    EventModels::RegionChangedEvent states;
    states.Region = "US";
    EventBus::Global().Publish(states);
    QVERIFY(!settings->form()->yourPrivacyChoices->isHidden());
    // The catcher is shared by all tests, and the count below expects just this click.
    m_urls.opened.clear();
    settings->form()->pushButton_YourPrivacyChoices->click();
    QCOMPARE(m_urls.opened.size(), 1);
    QCOMPARE(m_urls.opened.first().path(), QString("/privacy-request"));
    QCOMPARE(m_urls.opened.first().query(), QString("app=helmix-usa"));
    QCOMPARE(m_urls.opened.first().toString(), HXSettingWidget::PrivacyRequestUrl());
}

// The rows built by hand and the rows laid out by a layout put their texts and arrows at the
// same places.
void SettingsPageTest::everyRowsTextAndArrowLineUp()
{
    WindowRig rig;
    Ui_HXSettingWidget* form = page(rig)->form();
    // The page is not shown here, so its layouts have not placed their widgets yet; activating
    // them gives the positions measured below.
    for (QLayout* layout : {static_cast<QLayout*>(form->horizontalLayout), static_cast<QLayout*>(form->horizontalLayout_2)})
        layout->activate();
    QWidget* centre = form->widget_center;
    // Rows have different parents, so positions are mapped into the common centre widget before
    // they are compared.
    const auto left = [centre](QWidget* text) { return text->mapTo(centre, QPoint(0, 0)).x(); };
    // Measures the right edge and not the left one, so arrows of different widths still count as
    // aligned.
    const auto right = [centre](QWidget* arrow) { return arrow->mapTo(centre, QPoint(arrow->width(), 0)).x(); };
    const struct {
        const char* row;
        QLabel* text;
        QLabel* arrow;
    } rows[] = {{"language", form->label_language, form->label_language_icon},
                {"restore", form->label_restore, form->label_language_icon_2},
                {"media location", form->label_StorageAddress, form->label_3},
                {"copyright", form->label_Copyright, form->label_4}};
    // The network row is the reference for the others, so the test checks alignment and not fixed
    // pixel positions.
    const int textX = left(form->label_networkConfig);
    const int arrowRight = right(form->label_networkConfig_icon);
    for (const auto& row : rows) {
        QVERIFY2(left(row.text) == textX, qPrintable(QString("%1: text at %2, not %3").arg(row.row).arg(left(row.text)).arg(textX)));
        QVERIFY2(right(row.arrow) == arrowRight,
                 qPrintable(QString("%1: arrow ends at %2, not %3").arg(row.row).arg(right(row.arrow)).arg(arrowRight)));
    }
}

void SettingsPageTest::mediaRowFollowsTheRecordingHeadsets_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("shown");
    QTest::newRow("A6150B") << "A6150B" << true;
    QTest::newRow("A6152") << "A6152" << true;
    QTest::newRow("A6154") << "A6154" << true;
    QTest::newRow("A5230") << "A5230" << false;
}

void SettingsPageTest::mediaRowFollowsTheRecordingHeadsets()
{
    QFETCH(QString, code);
    QFETCH(bool, shown);
    // Counted devices are kept in this file. Without removing it and loading again, a headset from
    // an earlier row would already show the media row.
    QFile::remove(DataPath::GetConfigsPath() + "/ConnectedDeviceInfoConfig.json");
    AppConfig::Init();
    WindowRig rig;
    HXSettingWidget* settings = page(rig);
    // Hidden until a device is counted, which also gives the A5230 row its meaning: the count must
    // change nothing there.
    QVERIFY(settings->form()->mediaLocation->isHidden());
    rig.countConnectedDevice(code);
    QCOMPARE(!settings->form()->mediaLocation->isHidden(), shown);
    AppConfig::WaitForBindings();
}

void SettingsPageTest::aPageMadeLateTakesWhatTheWindowToldIt_data()
{
    QTest::addColumn<QString>("networkEntry"); // what the window told: "untold", "shown", "shown, then hidden"
    QTest::addColumn<bool>("headsetCounted");  // a recording headset saved and a device count change told
    QTest::newRow("nothing told") << "untold" << false;
    QTest::newRow("network entry shown, headset counted") << "shown" << true;
    QTest::newRow("network entry shown, then hidden") << "shown, then hidden" << false;
}

void SettingsPageTest::aPageMadeLateTakesWhatTheWindowToldIt()
{
    QFETCH(QString, networkEntry);
    QFETCH(bool, headsetCounted);
    QFile::remove(DataPath::GetConfigsPath() + "/ConnectedDeviceInfoConfig.json");
    AppConfig::Init();
    WindowRig rig;
    // The window starts without its settings page.
    QVERIFY(!rig.window().form()->widSettingGlobal.made());
    if (headsetCounted)
        rig.countConnectedDevice("A6150");
    // Told after the count change, which has the window look at the networkable devices itself.
    if (networkEntry != "untold")
        rig.window().setNetworkConfigEntryVisible(true);
    if (networkEntry == "shown, then hidden")
        rig.window().setNetworkConfigEntryVisible(false);

    // The page is made only here, so the states told above must have been kept by the window and
    // handed over now.
    HXSettingWidget* settings = page(rig);
    QVERIFY(rig.window().form()->widSettingGlobal.made());
    // "untold" and "shown, then hidden" must end alike; only the last word of the window counts.
    QCOMPARE(!settings->form()->networkConfig->isHidden(), networkEntry == "shown");
    QCOMPARE(!settings->form()->mediaLocation->isHidden(), headsetCounted);
    // Its texts are those a retranslation gives, the version among them.
    QVERIFY2(settings->form()->label_version_val->text().startsWith("V "),
             qPrintable(settings->form()->label_version_val->text()));
    QCOMPARE(settings->form()->label_Path->text(), AppConfig::GetRecordingPath());
    AppConfig::WaitForBindings();
}

void SettingsPageTest::theMediaFolderChangesOnlyWhenApplied_data()
{
    QTest::addColumn<bool>("apply");
    QTest::newRow("applied") << true;
    QTest::newRow("closed") << false;
}

void SettingsPageTest::theMediaFolderChangesOnlyWhenApplied()
{
    QFETCH(bool, apply);
    WindowRig rig;
    HXSettingWidget* settings = page(rig);
    const QString before = AppConfig::GetRecordingPath();
    QCOMPARE(settings->form()->label_Path->text(), before);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Without this flag the "closed" row would pass even if no chooser had opened, because the
    // path stays the same there too.
    bool chooserRan = false;
    // Scheduled in advance because the signal below does not return until the chooser has closed.
    QTimer::singleShot(50, settings, [&] {
        auto* chooser = qobject_cast<FileBrowseView*>(QApplication::activeModalWidget());
        chooserRan = chooser && chooser->parentWidget() == settings;
        if (!chooser)
            return;
        // The new folder is entered in both rows, so the button pressed is the only difference
        // between them.
        chooser->PathEdit()->setText(folder.path());
        (apply ? chooser->ApplyButton() : chooser->CloseButton())->click();
    });
    emit settings->form()->pushButton_StorageAddress->released();
    QVERIFY(chooserRan);
    const QString expected = apply ? folder.path() : before;
    // Both sides are cleaned, so different spellings of the same folder do not fail the test.
    QCOMPARE(QDir::cleanPath(settings->form()->label_Path->text()), QDir::cleanPath(expected));
    QCOMPARE(QDir::cleanPath(AppConfig::GetRecordingPath()), QDir::cleanPath(expected));
    AppConfig::SetRecordingPath(before);
    AppConfig::WaitForBindings();
}

void SettingsPageTest::theMediaFolderFitsItsRow_data()
{
    QTest::addColumn<int>("depth"); // folders of 24 letters below a temporary folder
    QTest::addColumn<bool>("whole");
    QTest::newRow("short") << 0 << true;
    QTest::newRow("longer than the row") << 12 << false;
}

void SettingsPageTest::theMediaFolderFitsItsRow()
{
    QFETCH(int, depth);
    QFETCH(bool, whole);
    QTemporaryDir base;
    QVERIFY(base.isValid());
    QString folder = base.path();
    // The digit is taken modulo 10 so that each folder adds the same 25 characters, slash
    // included. Twelve of them make the path 300 characters longer.
    for (int i = 0; i < depth; ++i)
        folder += QString("/recordings-of-the-team-%1").arg(i % 10);
    QVERIFY(QDir().mkpath(folder));
    const QString before = AppConfig::GetRecordingPath();
    AppConfig::SetRecordingPath(folder);
    // Starts from no counted devices; the A6150B counted below then makes the media row appear.
    QFile::remove(DataPath::GetConfigsPath() + "/ConnectedDeviceInfoConfig.json");
    AppConfig::Init();
    WindowRig rig;
    HXSettingWidget* settings = page(rig);
    rig.countConnectedDevice("A6150B");
    rig.window().setGlobalPage(2);
    QTRY_VERIFY(settings->form()->label_Path->isVisible());
    QLabel* path = settings->form()->label_Path;
    // The tooltip keeps the full path even when the label shows a shortened one.
    QCOMPARE(path->toolTip(), folder);
    // Shortening depends on the final width of the label, so the result is awaited.
    QTRY_COMPARE(path->text() == folder, whole);
    // The shown text fits the label, and the label ends before the row's arrow.
    QVERIFY2(path->fontMetrics().horizontalAdvance(path->text()) <= path->contentsRect().width(),
             qPrintable(path->text()));
    QVERIFY(path->geometry().right() < settings->form()->label_3->geometry().left());
    if (!whole) {
        // U+2026 is the ellipsis. With the first and last four characters still in place, the cut
        // has to be in the middle.
        QVERIFY2(path->text().contains(QChar(0x2026)), qPrintable(path->text()));
        QVERIFY(path->text().startsWith(folder.left(4)));
        QVERIFY(path->text().endsWith(folder.right(4)));
    }
    AppConfig::SetRecordingPath(before);
    AppConfig::WaitForBindings();
}

void SettingsPageTest::versionShowsTheServerEnvironment_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QString>("text");
    // MP shows the bare version, while CI and BETA add their name after it. The number is written
    // out here and has to follow the application's version.
    QTest::newRow("MP") << QByteArray(R"({"AppEnvironment":"MP"})") << "V 2.5.9";
    QTest::newRow("CI") << QByteArray(R"({"AppEnvironment":"CI"})") << "V 2.5.9 CI";
    QTest::newRow("BETA") << QByteArray(R"({"AppEnvironment":"BETA"})") << "V 2.5.9 BETA";
}

void SettingsPageTest::versionShowsTheServerEnvironment()
{
    QFETCH(QByteArray, config);
    QFETCH(QString, text);
    WriteDebugConfig(config);
    // The order matters: the file is written, then loaded, and only then is the page made that
    // shows the result.
    AppConfig::Init();
    WindowRig rig;
    QCOMPARE(page(rig)->form()->label_version_val->text(), text);
    // Puts MP back for the tests that follow, since the file outlives this one.
    WriteDebugConfig(R"({"AppEnvironment":"MP"})");
    AppConfig::Init();
}

void SettingsPageTest::languageListChecksTheConfiguredLanguage_data()
{
    QTest::addColumn<QString>("configured");
    QTest::addColumn<int>("checked");
    QTest::newRow("ja-JP") << "ja-JP" << 1;
    QTest::newRow("zh-TW") << "zh-TW" << 5;
    // A code without a row and a missing code both fall back to row 0, English.
    QTest::newRow("a code no row has") << "fr-FR" << 0;
    QTest::newRow("none") << QString() << 0;
}

void SettingsPageTest::languageListChecksTheConfiguredLanguage()
{
    QFETCH(QString, configured);
    QFETCH(int, checked);
    // Set before the list is built, because the list takes its check from the configuration at
    // that point.
    AppConfig::SetLanguage(configured);
    HXSettingLanguageWidget list;
    const QList<HXSettingLanguageItem*> items = list.items();
    QStringList names;
    for (int i = 0; i < items.size(); ++i) {
        names.append(items[i]->name());
        QCOMPARE(items[i]->isChecked(), i == checked);
    }
    // This order gives the row numbers of the data table their meaning: 1 is Japanese and 5 is
    // Traditional Chinese.
    QCOMPARE(names, (QStringList{"English", "日本語", "Deutsch", "中文", "한국어", "繁體中文"}));
    QCOMPARE(list.findChild<QWidget*>("widget_center")->minimumHeight(), 480);
    AppConfig::SetLanguage("en-US");
}

void SettingsPageTest::clickingARowChecksItAloneAndTellsItsCode()
{
    AppConfig::SetLanguage("en-US");
    HXSettingLanguageWidget list;
    list.show();
    QSignalSpy chosen(&list, &HXSettingLanguageWidget::sigChangeLanguage);
    auto checkBoxOf = [&list](int row) { return list.items()[row]->findChild<QCheckBox*>("checkBox"); };
    QTest::mouseClick(checkBoxOf(4), Qt::LeftButton);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toString(), QString("ko-KR"));
    for (int i = 0; i < list.items().size(); ++i)
        QCOMPARE(list.items()[i]->isChecked(), i == 4);
    // A check box clicked twice would normally clear itself. The row must stay checked and tell
    // its code again.
    QTest::mouseClick(checkBoxOf(4), Qt::LeftButton);
    QCOMPARE(chosen.count(), 2);
    QCOMPARE(chosen.at(1).at(0).toString(), QString("ko-KR"));
    QVERIFY(list.items()[4]->isChecked());
    // Six rows have the indexes 0 to 5, so 6 is out of range and must leave row 4 checked.
    list.setCurrentIndex(6);
    for (int i = 0; i < list.items().size(); ++i)
        QCOMPARE(list.items()[i]->isChecked(), i == 4);
}

void SettingsPageTest::theLanguageListComesUpInTheCurrentLanguageCheckedAsTheWindowStarted()
{
    WindowRig rig;
    HXSettingWidget* settings = page(rig);
    const QString started = AppConfig::GetLanguage();
    // Changed before the list exists, so the list has to come up in German without having seen the
    // switch.
    rig.window().onChangeLanguage("de-DE");
    HXSettingLanguageWidget* list = settings->languageList();
    QVERIFY(list);
    // The first call makes the list and later calls return the same one.
    QCOMPARE(settings->languageList(), list);
    QCOMPARE(list->findChild<QLabel*>("label_title")->text(), QString("Sprache"));
    QStringList checked;
    for (HXSettingLanguageItem* item : list->items()) {
        if (item->isChecked())
            checked << item->languageCode();
    }
    // Only a click on the list moves its check.
    QCOMPARE(checked, QStringList{started});
    // Its choice reaches the window.
    QSignalSpy forwarded(settings, &HXSettingWidget::sigChangeLanguage);
    emit list->sigChangeLanguage("en-US");
    QCOMPARE(forwarded.size(), 1);
    QCOMPARE(AppConfig::GetLanguage(), QString("en-US"));
    QCOMPARE(list->findChild<QLabel*>("label_title")->text(), QString("Language"));
}

void SettingsPageTest::theChosenLanguageReachesTheWindowUnchanged()
{
    WindowRig rig;
    HXSettingWidget* settings = page(rig);
    QSignalSpy forwarded(settings, &HXSettingWidget::sigChangeLanguage);
    // French has no translation of its own: the page falls back to English texts, but the code
    // fr-FR is still forwarded and stored unchanged.
    const QList<QPair<QString, QString>> switches{{"de-DE", "Einstellungen"}, {"fr-FR", "Settings"}};
    for (const auto& [code, title] : switches) {
        emit settings->languageList()->sigChangeLanguage(code);
        QCOMPARE(forwarded.last().at(0).toString(), code);
        QCOMPARE(AppConfig::GetLanguage(), code);
        QCOMPARE(settings->form()->label_title->text(), title);
    }
    QCOMPARE(LanguageSwitcher::TranslationFileFor("fr-FR"), QString(":/Language/Helmix_en_US.qm"));
    QCOMPARE(LanguageSwitcher::TranslationFileFor("zh-TW"), QString(":/Language/Helmix_zh_TW.qm"));
    // No event loop runs here, so the deletion of replaced translators is carried out by hand.
    // After that only the current one may be left under the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(rig.window().findChildren<QTranslator*>().size(), 1);
    QTRY_VERIFY(uitest::ReceivedEventNames(*m_cloud).contains("APP_SETTING_LAUNGUAGE_CLICK"));
    // Goes back to English by the same route while the window still exists, so later tests find
    // the usual language.
    emit settings->languageList()->sigChangeLanguage("en-US");
}

HX_QTEST_MAIN(SettingsPageTest)
#include "SettingsPageTest.moc"
