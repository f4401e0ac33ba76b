// The camera frame's wiring over the real window and panels: the bottom bar's commands with
// their usage events on the fake cloud and the folder shown by a recording file manager on the
// private session bus, the side panel's device list and shortcuts, the title-bar dispatch, the
// install tries ending in sigNotInRecovery, the busy-camera message, the solutions page, and the
// remembered sign-in by its stored keys (run with and without a Secret Service).

#include "CameraFrameFixture.h"

#include "BackService/UserConfig.h"
#include "Camera/HXHomeCaptureView.h"
#include "Camera/QCameraSettingSyn.h"
#include "Camera/QtCamera.h"
#include "Common/CUtility.h"
#include "Common/SecretStore.h"
#include "ConfigManager/DataPath.h"
#include "Controls/HXTipDoublePictureWidget.h"
#include "Controls/HXTipPictureWidget.h"
#include "Controls/HXTipTextWidget.h"
#include "Controls/HXTipWidget.h"
#include "HXViews/CoreViews/HXControlCenterView.h"
#include "UI/FirmwareUpgrade/FirmwareUpgrade.h"
#include "UI/FirmwareUpgrade/HXFirmwareUpgrade5240.h"
#include "UI/FirmwareUpgrade/HXFirmwareUpgrade5244.h"
#include "UI/MainWindow/HXNotifyToolButton.h"
#include "UI/Account/QLoginSyn.h"
#include "UI/MainWindow/QTitleBar.h"

#include "hxtest/QtTestMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QToolButton>

#include <algorithm>

using cameraframe::BottomBar;
using cameraframe::EnterCameraFrame;
using cameraframe::SidePanel;
using uitest::WindowRig;

namespace {

// The desktop's file manager on the private session bus, noting what it was asked to show.
class RecordingFileManager : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    // One entry for each URI, over all calls, so a second call would show up in the size.
    QStringList shown;

public slots:
    // The slot is exported over D-Bus, so its name and arguments have to match the call: a list of
    // strings, then one string. The second is not used but must stay in the signature.
    void ShowItems(const QStringList& uris, const QString& /*startupId*/) { shown << uris; }
};

// Asks the title bar's control bar as a whole, since recording locks it as one widget.
bool TitleBarCommandsEnabled(HXHomeWindow& window)
{
    return window.titleBar()->controlBar()->isEnabled();
}

// The remembered sign-in runs while the window starts: nothing but these keys is remembered.
void Remember(const QMap<QString, QString>& keys)
{
    // All six keys are written each time, with an empty value for those not given, so Remember({})
    // wipes what an earlier row stored. The keys must be written before a WindowRig is built,
    // because its start reads them.
    for (const char* key : {"pcStatus", "pcName", "pcdata", "pcMobile", "pcToken", "pcUID"}) {
        const QString value = keys.value(key);
        // The status is stored as plain text and the other values encrypted. An empty value stays
        // empty, so the key reads as not set instead of as the encrypted form of nothing.
        const bool scrambled = QString(key) != "pcStatus" && !value.isEmpty();
        CUtility::writeUserValue("user.ini", key, scrambled ? CUtility::encryptText(value) : value);
    }
}

} // namespace

// The tests mostly emit the panels' own signals in place of mouse clicks and then look at the
// window, at signal spies or at the events that reached the fake cloud. Stored sign-in keys
// outlive a window, so init() clears them along with the cloud.
class CameraFrameWiringTest : public QObject, private cameraframe::CloudFixture {
    Q_OBJECT
private slots:
    void initTestCase() { StartCloud(); }
    void init()
    {
        QVERIFY(Cloud().Clear());
        Remember({});
    }

    void bottomBarCommands_data();
    void bottomBarCommands();
    void stopAfterRecordUnlocksTheModeControlsAndTheTitleBar();
    void openFolderShowsTheDocumentsFolder();
    void theDeviceListSelectsAnotherModelOnly_data();
    void theDeviceListSelectsAnotherModelOnly();
    void titleBarDispatch_data();
    void titleBarDispatch();
    void theSidePanelsShortcutsOpenTheirPages_data();
    void theSidePanelsShortcutsOpenTheirPages();
    void installTriesEndInNotInRecovery_data();
    void installTriesEndInNotInRecovery();
    void aBusyCameraGivesTheTipsMessage();
    void theSolutionButtonShowsTheSolutionsPage();
    void theUpgradePromptOpensTheFirmwarePage();
    void theGuidesRunModallyFromTheSidePanel_data();
    void theGuidesRunModallyFromTheSidePanel();
    void theTipsAreMadeHiddenWithTheirTexts();
    void rememberedSignInByStoredKeys_data();
    void rememberedSignInByStoredKeys();
};

void CameraFrameWiringTest::bottomBarCommands_data()
{
    // Held as a plain int, so that a number such as 42 can be passed as well and cast where it is
    // sent. An empty event means that the command reports nothing.
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("event");
    QTest::newRow("pause") << int(HXHomeBottomWidget::Bottom_Pause) << "APP_HOME_CLICK_RECORD_PAUSE";
    QTest::newRow("continue") << int(HXHomeBottomWidget::Bottom_Continue) << "APP_HOME_CLICK_RECORD_CONTINUE";
    QTest::newRow("record") << int(HXHomeBottomWidget::Bottom_Record) << "APP_HOME_CLICK_RECORD";
    QTest::newRow("stop") << int(HXHomeBottomWidget::Bottom_Stop) << "APP_HOME_CLICK_RECORD_STOP";
    QTest::newRow("capture") << int(HXHomeBottomWidget::Bottom_Capture) << "APP_HOME_CLICK_SCREEN_SHOT";
    QTest::newRow("folder") << int(HXHomeBottomWidget::Bottom_OpenFolder) << "APP_HOME_CLICK_FOLDER";
    QTest::newRow("mute") << int(HXHomeBottomWidget::Bottom_Mute) << "";
    QTest::newRow("voice") << int(HXHomeBottomWidget::Bottom_Voice) << "";
    QTest::newRow("not a command") << 42 << "";
}

void CameraFrameWiringTest::bottomBarCommands()
{
    QFETCH(int, status);
    QFETCH(QString, event);
    const QStringList barEvents{"APP_HOME_CLICK_RECORD_PAUSE", "APP_HOME_CLICK_RECORD_CONTINUE",
                                "APP_HOME_CLICK_RECORD",       "APP_HOME_CLICK_RECORD_STOP",
                                "APP_HOME_CLICK_SCREEN_SHOT",  "APP_HOME_CLICK_FOLDER"};
    // Keeps the six events of the bar and the marker, since the window reports other things as
    // well. Repeats stay in the list, so an event sent twice fails the comparison at the end.
    const auto sent = [&] {
        QStringList names = Events();
        names.erase(std::remove_if(names.begin(), names.end(), [&](const QString& name) {
                        return !barEvents.contains(name) && name != "APP_HOME_HIDE_PARM_BAR";
                    }), names.end());
        return names;
    };
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    EnterCameraFrame(window);
    emit BottomBar(window)->sigBottomStatus(static_cast<HXHomeBottomWidget::Bottom_Status>(status));
    // A marker event after the command: for a command without an event, nothing else comes.
    window.onHideLeftSetting();
    // The events reach the cloud some time after the call, so both waits poll. Once the marker has
    // arrived, an unexpected event of the command has had its chance to arrive too.
    QTRY_VERIFY(sent().contains("APP_HOME_HIDE_PARM_BAR"));
    if (!event.isEmpty())
        QTRY_VERIFY(sent().contains(event));
    QStringList expected{"APP_HOME_HIDE_PARM_BAR"};
    if (!event.isEmpty())
        expected.prepend(event);
    QStringList received = sent();
    // The order of arrival is not part of the check, so both lists are sorted. For "pause" each
    // must hold APP_HOME_CLICK_RECORD_PAUSE and APP_HOME_HIDE_PARM_BAR once; for "mute" just the
    // marker.
    std::sort(received.begin(), received.end());
    std::sort(expected.begin(), expected.end());
    QCOMPARE(received, expected);
    // No command of the bar may minimise, maximise or otherwise change the window itself.
    QCOMPARE(window.windowState(), Qt::WindowNoState);
}

void CameraFrameWiringTest::stopAfterRecordUnlocksTheModeControlsAndTheTitleBar()
{
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    EnterCameraFrame(window);
    HXHomeSettingMode* mode = SidePanel(window)->modeSection();
    // Both must be enabled beforehand, or the locked state after Record would prove nothing.
    QVERIFY(mode->isEnabled());
    QVERIFY(TitleBarCommandsEnabled(window));
    emit BottomBar(window)->sigBottomStatus(HXHomeBottomWidget::Bottom_Record);
    QVERIFY(!mode->isEnabled());
    QVERIFY(!TitleBarCommandsEnabled(window));
    emit BottomBar(window)->sigBottomStatus(HXHomeBottomWidget::Bottom_Pause);
    // A pause is still part of the recording, so the mode controls stay locked until Stop.
    QVERIFY(!mode->isEnabled());
    emit BottomBar(window)->sigBottomStatus(HXHomeBottomWidget::Bottom_Stop);
    QVERIFY(mode->isEnabled());
    QVERIFY(TitleBarCommandsEnabled(window));
}

void CameraFrameWiringTest::openFolderShowsTheDocumentsFolder()
{
    RecordingFileManager manager;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        QSKIP("no session bus in this run");
    // The object is registered before the name, so a caller that finds the service also finds the
    // object behind it.
    QVERIFY(bus.registerObject("/org/freedesktop/FileManager1", &manager, QDBusConnection::ExportAllSlots));
    QVERIFY(bus.registerService("org.freedesktop.FileManager1"));
    {
        // The window lives in this inner block, so it is gone before the service and the object
        // are taken off the bus.
        WindowRig rig;
        HXHomeWindow& window = rig.window();
        EnterCameraFrame(window);
        emit BottomBar(window)->sigBottomStatus(HXHomeBottomWidget::Bottom_OpenFolder);
        // The call comes back to this same process over the bus, so the wait has to run the event
        // loop for the slot to be called.
        QTRY_COMPARE(manager.shown.size(), 1);
    }
    bus.unregisterService("org.freedesktop.FileManager1");
    bus.unregisterObject("/org/freedesktop/FileManager1");
    // The file manager gets a URI, which is turned back into a local path before it is compared
    // with the documents folder.
    const QString folder = QUrl(manager.shown.first()).toLocalFile();
    QCOMPARE(folder, DataPath::GetDocumentPath());
    QVERIFY(folder.endsWith("/Helmix"));
    // The application's folder name must end the path once. A path that had it appended a second
    // time would still pass the check above.
    QVERIFY(!folder.endsWith("/Helmix/Helmix"));
}

void CameraFrameWiringTest::theDeviceListSelectsAnotherModelOnly_data()
{
    QTest::addColumn<int>("current");
    // The third entry stands for type 6, while entries 1 and 2 match their type numbers. That is
    // why "5244 again" has 6 as the current type and 3 as the entry.
    QTest::addColumn<int>("entry"); // 1, 2 or 3: the panel's signal
    QTest::addColumn<int>("chosen"); // 0: none
    QTest::newRow("5232 to 5230") << 2 << 1 << 1;
    QTest::newRow("5230 to 5232") << 1 << 2 << 2;
    QTest::newRow("5230 to 5244") << 1 << 3 << 6;
    QTest::newRow("5230 again") << 1 << 1 << 0;
    QTest::newRow("5232 again") << 2 << 2 << 0;
    QTest::newRow("5244 again") << 6 << 3 << 0;
}

void CameraFrameWiringTest::theDeviceListSelectsAnotherModelOnly()
{
    QFETCH(int, current);
    QFETCH(int, entry);
    QFETCH(int, chosen);
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    EnterCameraFrame(window, current);
    // Both spies are set up after the camera frame was entered with the current type, so the
    // switch made for that is not counted.
    QSignalSpy switches(multiDevInf::GetInstance(), &multiDevInf::s_deviceTypeSwitch);
    // The restart's check finds no camera attached: it reports the camera gone.
    QSignalSpy checks(window.form()->widget_captureView->watcher(), &QtCamera::deviceDisconnect);
    HXHomeSettingWidget* panel = SidePanel(window);
    if (entry == 1)
        emit panel->sigDevice1();
    else if (entry == 2)
        emit panel->sigDevice2();
    else
        emit panel->sigDevice3();
    // Choosing the model already in use must do nothing at all: no switch, no restarted check, the
    // same type and still the camera frame.
    if (chosen == 0) {
        QCOMPARE(switches.size(), 0);
        QCOMPARE(checks.size(), 0);
        QCOMPARE(multiDevInf::GetInstance()->getDeviceType(), current);
        QCOMPARE(window.form()->stackedWidgetGlobal->currentIndex(), 1);
        return;
    }
    // More than one switch may be reported, and the first has to carry the chosen model. The
    // camera check, in contrast, must run exactly once.
    QVERIFY(!switches.isEmpty());
    QCOMPARE(switches.first().first().value<enum_deviceInf>(), static_cast<enum_deviceInf>(chosen));
    QCOMPARE(checks.size(), 1);
    // The 5244 came with its light button and its upgrade dialog.
    QCOMPARE(!window.form()->buttonLight->isHidden() && window.upgradeViews().videoBar5244(), chosen == 6);
}

void CameraFrameWiringTest::titleBarDispatch_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("type");
    // 0 stands for the device choice, which is accepted in two forms; see the check in the test.
    // Other values are indexes of the global stack.
    QTest::addColumn<int>("page");
    // 0 means that the command has dropped the chosen model, as the switch, message, mini mode and
    // unknown commands do.
    QTest::addColumn<int>("typeAfter");
    QTest::addColumn<bool>("light");
    QTest::addColumn<bool>("sound");
    QTest::addColumn<bool>("bar");
    QTest::newRow("help") << int(btnCtrl_help) << 1 << 3 << 1 << false << false << false;
    QTest::newRow("settings") << int(btnCtrl_setting) << 1 << 2 << 1 << false << false << false;
    // Sign-in and account leave the page and the type alone, yet both model buttons end up
    // invisible. The same types 6 and 3 get their light or sound button back with the normal
    // command further down.
    QTest::newRow("login stays") << int(btnCtrl_login) << 6 << 1 << 6 << false << false << true;
    QTest::newRow("account stays") << int(btnCtrl_userInf) << 3 << 1 << 3 << false << false << true;
    QTest::newRow("device switch") << int(btnCtrl_deviceSwitch) << 1 << 0 << 0 << false << false << false;
    QTest::newRow("messages") << int(btnCtrl_message) << 1 << 0 << 0 << false << false << false;
    QTest::newRow("mini mode") << int(btnCtrl_miniMode) << 1 << 0 << 0 << false << false << false;
    QTest::newRow("unknown") << 99 << 1 << 0 << 0 << false << false << false;
    QTest::newRow("normal 5230") << int(btnCtrl_normal) << 1 << 1 << 1 << false << false << true;
    QTest::newRow("normal 5232") << int(btnCtrl_normal) << 2 << 1 << 2 << false << false << true;
    QTest::newRow("normal 5240") << int(btnCtrl_normal) << 3 << 1 << 3 << false << true << true;
    QTest::newRow("normal 5238") << int(btnCtrl_normal) << 4 << 1 << 4 << false << true << true;
    QTest::newRow("normal 5244") << int(btnCtrl_normal) << 6 << 1 << 6 << true << false << true;
    // The three audio rows go to page 4, where the camera's bottom bar is not shown, and keep
    // their type.
    QTest::newRow("normal 5110") << int(btnCtrl_normal) << 5 << 4 << 5 << false << false << false;
    QTest::newRow("normal 5114") << int(btnCtrl_normal) << 7 << 4 << 7 << false << false << false;
    QTest::newRow("normal 5116") << int(btnCtrl_normal) << 8 << 4 << 8 << false << false << false;
    // Other models stay where they were: here, the camera frame.
    QTest::newRow("normal 6150") << int(btnCtrl_normal) << 9 << 1 << 9 << false << false << true;
    QTest::newRow("normal 5236") << int(btnCtrl_normal) << 15 << 1 << 15 << false << false << true;
}

void CameraFrameWiringTest::titleBarDispatch()
{
    QFETCH(int, command);
    QFETCH(int, type);
    QFETCH(int, page);
    QFETCH(int, typeAfter);
    QFETCH(bool, light);
    QFETCH(bool, sound);
    QFETCH(bool, bar);
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    EnterCameraFrame(window);
    // Both model buttons shown before: the dispatch hides what its model does not use.
    window.form()->buttonLight->show();
    window.form()->buttonSound->show();
    // The model is marked online before it is chosen, so the dispatch meets it as an attached
    // device.
    multiDevInf::GetInstance()->setOnline(static_cast<enum_deviceInf>(type), true);
    multiDevInf::GetInstance()->setDeviceType(type);
    window.onSNormal(static_cast<btnCtrl_type>(command));
    const int shown = window.form()->stackedWidgetGlobal->currentIndex();
    // These commands may end on page 0 or on the page that holds the control centre, whatever
    // index that one has. The index found is printed if neither is the case.
    if (page == 0)
        QVERIFY2(shown == 0 || window.form()->stackedWidgetGlobal->currentWidget() == window.controlCenter(),
                 qPrintable(QString::number(shown)));
    else
        QCOMPARE(shown, page);
    QCOMPARE(multiDevInf::GetInstance()->getDeviceType(), typeAfter);
    // isVisible() is true only if the button's parents are visible too, so on another page both
    // buttons count as invisible although they were shown before the command.
    QCOMPARE(window.form()->buttonLight->isVisible(), light);
    QCOMPARE(window.form()->buttonSound->isVisible(), sound);
    QCOMPARE(BottomBar(window)->isVisible(), bar);
}

void CameraFrameWiringTest::theSidePanelsShortcutsOpenTheirPages_data()
{
    QTest::addColumn<bool>("help");
    QTest::addColumn<int>("page");
    QTest::newRow("settings") << false << 2;
    QTest::newRow("help") << true << 3;
}

void CameraFrameWiringTest::theSidePanelsShortcutsOpenTheirPages()
{
    QFETCH(bool, help);
    QFETCH(int, page);
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    EnterCameraFrame(window);
    // Opens the setting panel first, so that finding it closed after the page's exit means
    // something.
    window.form()->buttonDevice->click();
    if (help)
        emit SidePanel(window)->sigHelpPage();
    else
        emit SidePanel(window)->sigSettingPage();
    QCOMPARE(window.form()->stackedWidgetGlobal->currentIndex(), page);
    QVERIFY(!BottomBar(window)->isVisible());
    // The page's exit brings the camera frame back, its panel closed.
    window.closePublicPage();
    QCOMPARE(window.form()->stackedWidgetGlobal->currentIndex(), 1);
    QVERIFY(window.form()->frameSetting->isHidden());
    QVERIFY(BottomBar(window)->isVisible());
}

void CameraFrameWiringTest::installTriesEndInNotInRecovery_data()
{
    QTest::addColumn<int>("type");
    // 3 is the first request and two more tries. A model without a recovery mode gets the signal
    // with no request at all.
    QTest::addColumn<int>("requests"); // recovery switches asked before sigNotInRecovery
    QTest::newRow("5230 page") << 1 << 3;
    QTest::newRow("5232 page") << 2 << 3;
    QTest::newRow("5240 dialog") << 3 << 3;
    QTest::newRow("5238 dialog") << 4 << 3;
    QTest::newRow("5244 dialog") << 6 << 3;
    QTest::newRow("6150, no such mode") << 9 << 0;
}

void CameraFrameWiringTest::installTriesEndInNotInRecovery()
{
    QFETCH(int, type);
    QFETCH(int, requests);
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    EnterCameraFrame(window);
    multiDevInf::GetInstance()->setOnline(static_cast<enum_deviceInf>(type), true);
    multiDevInf::GetInstance()->setDeviceType(type);
    // The dialog has to be made for this type before its install() can be emitted below. The spies
    // come afterwards, so they count just what the installation asks for.
    window.initUpgradeView(type);
    QSignalSpy switches(QCameraSettingSyn::GetInstance(), &QCameraSettingSyn::s_switchToRecoveryMode);
    QSignalSpy notInRecovery(window.windowSignals(), &MainWindowSignals::sigNotInRecovery);
    // The dialog that serves the model asks for the installation.
    if (type == 3)
        emit window.upgradeViews().camera5240()->install();
    else if (type == 4)
        emit window.upgradeViews().camera5238()->install();
    else if (type == 6)
        emit window.upgradeViews().videoBar5244()->install();
    else
        emit window.form()->page_update->install();
    // The recovery handling asks again after each failed switch.
    while (notInRecovery.isEmpty() && switches.size() < 10)
        window.onInstall();
    // The loop plays the failed switches by calling onInstall() until the signal arrives. Its
    // limit of ten requests ends it if the signal never comes, and this comparison then fails with
    // the count.
    QCOMPARE(switches.size(), requests);
    QCOMPARE(notInRecovery.size(), 1);
    QStringList ids;
    for (const QList<QVariant>& call : switches)
        ids << call.first().toString();
    // The first argument of each request is its id. Removing duplicates must leave the count
    // unchanged, as every try needs an id of its own: three requests, three different ids.
    ids.removeDuplicates();
    QCOMPARE(ids.size(), requests);
    // A new request starts with its three tries again.
    if (requests > 0) {
        // The signal has ended the first run, so one more install() must send a request straight
        // away: the total goes from 3 to 4. A counter left at its end would send none.
        emit window.form()->page_update->install();
        QCOMPARE(switches.size(), requests + 1);
    }
}

void CameraFrameWiringTest::aBusyCameraGivesTheTipsMessage()
{
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    EnterCameraFrame(window);
    QString title;
    QString text;
    QStringList buttons;
    bool fixedSize = false;
    // The message box blocks the call below until it is closed. The timer is therefore set first
    // and runs inside the box's event loop, where the box is the active modal widget.
    QTimer::singleShot(0, &window, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        // Everything is copied before the click, because the box need not outlive its closing. The
        // comparisons are made after the call has returned.
        title = box->windowTitle();
        text = box->text();
        fixedSize = box->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint);
        for (QAbstractButton* button : box->buttons())
            buttons << button->text();
        QCOMPARE(box->icon(), QMessageBox::Question);
        box->buttons().first()->click();
    });
    window.onCameraIsOccupied();
    QCOMPARE(title, QString("Tips"));
    QCOMPARE(text, QString("Device is not available.Device is currently in use by another application."));
    QCOMPARE(buttons, QStringList{"OK"});
    QVERIFY(fixedSize);
    // The message does not move the user away from the camera frame.
    QCOMPARE(window.form()->stackedWidgetGlobal->currentIndex(), 1);
}

void CameraFrameWiringTest::theSolutionButtonShowsTheSolutionsPage()
{
    // An empty value makes the notice count as not yet seen. It has to be written before the
    // window starts, so that the button comes up with its dot.
    QVERIFY(CUtility::writeUserValue("user.ini", "SolutionNotiy", QString()));
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    EnterCameraFrame(window);
    QVERIFY(window.form()->buttonSolution->isNotifyDotShown());
    window.form()->buttonDevice->click();
    // The second round shows that the page is filled once: a second click must find the layout
    // with its one widget and not add another. The panel opened by the image button must also
    // close again.
    for (int round = 0; round < 2; ++round) {
        window.on_buttonSolution_clicked();
        QCOMPARE(window.form()->stackedWidget_main->currentWidget(), window.form()->page_solution);
        QVERIFY(!BottomBar(window)->isVisible());
        QVERIFY(window.form()->frameSetting->isHidden());
        QCOMPARE(window.leftPanelState(), 1);
        QVERIFY(window.form()->page_solution->layout());
        QCOMPARE(window.form()->page_solution->layout()->count(), 1);
        QVERIFY(window.form()->page_solution->layout()->itemAt(0)->widget()->isVisible());
        QVERIFY(!window.form()->buttonSolution->isNotifyDotShown());
        // Not just the dot is gone but the stored state as well, so the notice counts as seen from
        // now on.
        QVERIFY(!UserConfig::NeedSolutionNotify());
        // A panel button brings the preview back with its bar.
        window.form()->buttonImage->click();
        QCOMPARE(window.form()->stackedWidget_main->currentWidget(), window.form()->page_home);
        QVERIFY(BottomBar(window)->isVisible());
    }
    // One event for each of the two clicks. They arrive at the cloud later, hence the wait, and a
    // repeated event would break the exact count.
    QTRY_COMPARE(Events().count("CAM_TAB_SOLUTION"), 2);
    // Clears the stored state again, so later tests start as this one did.
    QVERIFY(CUtility::writeUserValue("user.ini", "SolutionNotiy", QString()));
}

void CameraFrameWiringTest::theUpgradePromptOpensTheFirmwarePage()
{
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    EnterCameraFrame(window);
    window.form()->buttonDevice->click();
    HXTipWidget* prompt = window.upgradeTip();
    // Set before exec(), which blocks until the prompt closes. The button is looked up inside the
    // lambda because the prompt's panel, buttons included, is not made until the prompt first
    // shows.
    QTimer::singleShot(0, prompt, [prompt] { prompt->findChild<QPushButton*>("closeButton_right")->click(); });
    prompt->exec();
    // QCOMPARE needs both sides to be of one type, so the page is cast to QWidget.
    QCOMPARE(window.form()->stackedWidget_main->currentWidget(),
             static_cast<QWidget*>(window.form()->page_update));
    QVERIFY(!BottomBar(window)->isVisible());
    QVERIFY(window.form()->frameSetting->isHidden());
    // The firmware page's cancel goes back to the preview.
    emit window.form()->page_update->cancel();
    QCOMPARE(window.form()->stackedWidget_main->currentWidget(), window.form()->page_home);
}

void CameraFrameWiringTest::theGuidesRunModallyFromTheSidePanel_data()
{
    QTest::addColumn<bool>("pickUp");
    QTest::addColumn<QString>("guide");
    QTest::addColumn<QString>("event");
    QTest::newRow("scene modes") << false << "SceneModeGuide" << "APP_HOME_MODE_GUIDE";
    QTest::newRow("pick-up") << true << "PickUpGuide" << "CAM_SOUND_PICK_HELP_CLICK";
}

void CameraFrameWiringTest::theGuidesRunModallyFromTheSidePanel()
{
    QFETCH(bool, pickUp);
    QFETCH(QString, guide);
    QFETCH(QString, event);
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    EnterCameraFrame(window);
    // Made when the side panel first asks for it.
    QPointer<HXTipPictureWidget> tip;
    bool shown = false;
    // The window is the timer's context because the guide does not exist yet at this point. The
    // lambda runs in the event loop of the modal guide, finds it by name among the window's
    // children and closes it, which lets the signal below return.
    QTimer::singleShot(0, &window, [&] {
        tip = window.findChild<HXTipPictureWidget*>(guide);
        shown = tip && tip->isVisible();
        if (tip)
            tip->on_closeButton_clicked();
    });
    if (pickUp)
        emit SidePanel(window)->sigPickUpGuide();
    else
        emit SidePanel(window)->sigModeHelp();
    QVERIFY(shown);
    // The guide is closed but not destroyed: the pointer would have become null by itself if it
    // had been.
    QVERIFY(tip);
    QVERIFY(tip->isHidden());
    QTRY_COMPARE(Events().count(event), 1);
}

void CameraFrameWiringTest::theTipsAreMadeHiddenWithTheirTexts()
{
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    // Each made when first asked for.
    const QMap<QString, HXTipTextWidget*> tips{
        {"HdrTip", window.hdrTip()}, {"WdrTip", window.wdrTip()}, {"AntiFlickerTip", window.antiFlickerTip()}};
    const QMap<QString, QString> titles{{"HdrTip", "HDR"}, {"WdrTip", "WDR"}, {"AntiFlickerTip", "Anti-Flicker"}};
    for (auto it = titles.begin(); it != titles.end(); ++it) {
        HXTipTextWidget* tip = tips.value(it.key());
        QVERIFY2(tip, qPrintable(it.key()));
        QCOMPARE(tip->objectName(), it.key());
        // The window is the parent, so it also owns the tip and deletes it at its end.
        QCOMPARE(tip->parentWidget(), static_cast<QWidget*>(&window));
        QVERIFY(tip->isHidden());
        // A tip has several labels, and the title may be in any of them. If none has it, the
        // failure message lists all the texts found.
        QStringList texts;
        for (QLabel* label : tip->findChildren<QLabel*>())
            texts << label->text();
        QVERIFY2(texts.contains(it.value()), qPrintable(texts.join("|")));
    }
    QVERIFY(window.doublePictureTip()->isHidden());
    QCOMPARE(window.doublePictureTip()->parentWidget(), static_cast<QWidget*>(&window));
    QVERIFY(window.fovGuide()->isHidden());
    QCOMPARE(window.fovGuide()->parentWidget(), static_cast<QWidget*>(&window));
    // The upgrade prompt offers both buttons until a notice hides the right one.
    // Its panel is made when it first shows.
    HXTipWidget* prompt = window.upgradeTip();
    QVERIFY(prompt->isHidden());
    // Without this the two buttons could not be found, and the lines below would work on null
    // pointers.
    prompt->show();
    QCOMPARE(prompt->findChild<QPushButton*>("closeButton_left")->text(), QString("Got it"));
    QCOMPARE(prompt->findChild<QPushButton*>("closeButton_right")->text(), QString("Upgrade Now"));
    prompt->hide();
    // The prompt used above is the only one of its name, so the start and the accessor share a
    // single prompt.
    QCOMPARE(window.findChildren<HXTipWidget*>("UpgradeTip").size(), 1);
}

void CameraFrameWiringTest::rememberedSignInByStoredKeys_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("mobile");
    QTest::addColumn<QString>("token");
    // The request with the Secret Service (the password and the token are kept there).
    QTest::addColumn<QString>("request");
    QTest::newRow("e-mail") << "1" << "ann@example.com" << "Pw12345!" << "" << "" << "/user/login";
    // With both a name and a phone number stored, the name wins. The phone request is used when
    // there is a number and no name.
    QTest::newRow("e-mail before phone") << "1" << "ann@example.com" << "Pw12345!" << "13800000001" << ""
                                         << "/user/login";
    QTest::newRow("phone") << "1" << "" << "Pw12345!" << "13800000001" << "" << "/user/mobile/login";
    // A password alone still goes out as an e-mail sign-in, with nothing for the name.
    QTest::newRow("no name, no phone") << "1" << "" << "Pw12345!" << "" << "" << "/user/login";
    // Without a password the stored token is used, and the request is a refresh of the user's
    // data. If the token is missing too, nothing is sent, as the next row shows.
    QTest::newRow("token refresh") << "1" << "ann@example.com" << "" << "" << "tok-123" << "/user/user_msg";
    QTest::newRow("no token, no request") << "1" << "ann@example.com" << "" << "" << "" << "";
    QTest::newRow("signed out") << "0" << "ann@example.com" << "Pw12345!" << "" << "" << "";
    // The status has to read as a number that means signed in. A word or an empty value counts as
    // signed out, even with a name and a password stored.
    QTest::newRow("status not a number") << "yes" << "ann@example.com" << "Pw12345!" << "" << "" << "";
    QTest::newRow("no status") << "" << "ann@example.com" << "Pw12345!" << "" << "" << "";
}

void CameraFrameWiringTest::rememberedSignInByStoredKeys()
{
    QFETCH(QString, status);
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, mobile);
    QFETCH(QString, token);
    QFETCH(QString, request);
    // Written before the rig is built, since the window reads these keys while it starts. The user
    // id is stored just for rows with a token, where the refresh sends it along.
    Remember({{"pcStatus", status}, {"pcName", name}, {"pcdata", password}, {"pcMobile", mobile},
              {"pcToken", token}, {"pcUID", token.isEmpty() ? QString() : "uid-7"}});
#ifndef HX_WITH_SECRET_SERVICE
    // Without a Secret Service no password or token is kept, so nothing signs in by itself.
    request.clear();
#endif
    const auto accountRequests = [this] {
        QStringList paths;
        // The sign-in requests (the window's start asks the account service for other things too).
        for (const auto& recorded : Cloud().Requests("app")) {
            // The whole ending is compared, so the three do not overlap: "/user/mobile/login" does
            // not end with "/user/login", and a request is listed under one path at most.
            for (const char* path : {"/user/login", "/user/mobile/login", "/user/user_msg"}) {
                if (recorded.Path().endsWith(path))
                    paths << path;
            }
        }
        return paths;
    };
    // The account worker's requests leave the GUI thread as these signals.
    QLoginSyn* account = QLoginSyn::GetInstance();
    // The spies must exist before the window, whose start may already send the sign-in. Later ones
    // could miss it.
    QSignalSpy emailSignIns(account, &QLoginSyn::s_login);
    QSignalSpy phoneSignIns(account, &QLoginSyn::s_mobilelogin);
    QSignalSpy refreshes(account, &QLoginSyn::s_updatauser);
    {
        WindowRig rig;
        // The secrets come from the Secret Service after the window's start: once the store has
        // answered everything asked before, the sign-in has gone out or never will.
        QString flushed;
        SecretStore::Read("pcStatus", flushed);
        QCoreApplication::processEvents();
        // The value read is of no interest; what counts is that the store has answered. The second
        // round covers whatever the events of the first may have asked the store for.
        SecretStore::Read("pcStatus", flushed);
        QCoreApplication::processEvents();
        // The sum over the three kinds must be one or zero, so a row that sends two different
        // sign-ins fails here, before the cloud is looked at.
        QCOMPARE(emailSignIns.size() + phoneSignIns.size() + refreshes.size(), request.isEmpty() ? 0 : 1);
        if (!request.isEmpty()) {
            QTRY_VERIFY(!accountRequests().isEmpty());
            // The sign-in's answer may bring requests of its own; the first is the sign-in.
            QCOMPARE(accountRequests().first(), request);
            QCOMPARE(accountRequests().count(request), 1);
            hxtest::RecordedRequest recorded;
            // Picks the first request with the expected path, the one whose headers and body are
            // checked below.
            for (const auto& candidate : Cloud().Requests("app")) {
                if (candidate.Path().endsWith(request)) {
                    recorded = candidate;
                    break;
                }
            }
            if (request == "/user/user_msg") {
                // A refresh is recognised by its headers: token and user id must arrive in their
                // plain form, although they were written to the keys encrypted.
                QCOMPARE(recorded.Header("token"), token);
                QCOMPARE(recorded.Header("uid"), QString("uid-7"));
            } else {
                QVERIFY(recorded.body.contains(password.toUtf8()));
                // The body must name the account by the field that fits the request: the name for
                // "/user/login", the phone number for the mobile one.
                QVERIFY(recorded.body.contains((request == "/user/login" ? name : mobile).toUtf8()));
                QCOMPARE(recorded.Header("country"), AppConfig::GetCountry());
            }
        }
    }
    // Done after the inner block, when the window is gone, so that no remembered account is left
    // behind in the user's file.
    Remember({});
}

HX_QTEST_MAIN(CameraFrameWiringTest)
#include "CameraFrameWiringTest.moc"
