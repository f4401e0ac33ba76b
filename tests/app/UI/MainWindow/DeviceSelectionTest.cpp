/*
 * Runs the device selection inside a real window and checks what it selects, shows and enters. A
 * case sets online flags in the catalogue or adds test pages to the control centre, triggers a
 * rebuild or a poll, and then reads three results: the catalogue's device type, the index of the
 * window's global stack and the buttons. Catalogue and selection are reached as process-wide
 * singletons, while each case builds its own window rig. The fake cloud is made once before the
 * cases and takes the requests of the web API, which the last case counts.
 */
#include "UiTestSupport.h"

#include "Common/CUtility.h"
#include "Controls/BaseMessageBoxEx.h"
#include "Controls/SmartVerticalFlowLayout.h"
#include "HXViews/CoreViews/HXControlCenterView.h"
#include "UI/MainWindow/HXHomeWindow.h"
#include "UI/Settings/HXSettingWidget.h"
#include "UI/MainWindow/ImageText.h"
#include "UI/MainWindow/MultiDevSel.h"
#include "UI/MainWindow/Ui_HXHomeWindow.h"
#include "HXViews/CoreViews/HXDeviceContainerView.h"
#include "UI/Settings/Ui_HXSettingWidget.h"
#include "AppUpdate/SparkDeal.h"
#include "WebApi/AppWebApi.h"

#include "hxtest/QtTestMain.h"

#include "CameraEmulator.h"
#include "FakeVideoSystem.h"

#include <Vexlen/VideoSystem.h>

#include <QApplication>
#include <QLabel>
#include <QStackedWidget>
#include <QtTest>

using uitest::MakePage;
using uitest::TestPage;
using uitest::WindowRig;

namespace {

MultiDevSel* Selection()
{
    return MultiDevSel::GetInstance();
}

multiDevInf* Catalogue()
{
    return multiDevInf::GetInstance();
}

// The cases expect 0 while no device is entered, 1 for the webcams and the 5240 and 5244, 4 for
// the 5110 and 5114, and 6 for a device entered through its page.
int GlobalPage(HXHomeWindow& window)
{
    return window.form()->stackedWidgetGlobal->currentIndex();
}

// Keeps the order of the page buttons, so a comparison with this list checks order and number as
// well as the names.
QStringList PageCaptions()
{
    QStringList captions;
    for (ImageText* button : Selection()->pageButtons())
        captions.append(button->caption());
    return captions;
}

// Only raises flags and rebuilds nothing: the buttons follow after updateDeviceButtons,
// checkDeviceList or a rescan. Types set earlier stay online, so calls add up.
void SetOnline(const QList<int>& types)
{
    for (int type : types)
        Catalogue()->setOnline(static_cast<enum_deviceInf>(type), true);
}

// The layout is found through the object name of its scroll area, so a rename there has to be made
// here too.
SmartVerticalFlowLayout* Grid()
{
    return Selection()->findChild<QWidget*>("DeviceSelectScrollArea")->findChild<SmartVerticalFlowLayout*>();
}

} // namespace

// The device selection over the real window: catalogue buttons from the catalogue's online
// flags, page buttons from the control centre's test pages, the automatic entry and the empty
// state. The first test must run first: it sees the run's first page rebuild.
class DeviceSelectionTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs these slots in the order of declaration, and calls a slot ending in _data first
    // to build the rows of its namesake.
    void initTestCase();
    void theFirstRebuildLeavesTheCatalogueButtonsToThePoll();
    void aDeviceIsEnteredOnlyWhenTheCountGoesFromNoneToOne_data();
    void aDeviceIsEnteredOnlyWhenTheCountGoesFromNoneToOne();
    void aSinglePageIsEnteredOnlyWithoutCatalogueDevices_data();
    void aSinglePageIsEnteredOnlyWithoutCatalogueDevices();
    void aPageCodeContainingA6150MarksTheHeadsetButSelectsNone();
    void receiverAndTransmittersShareOneButton();
    void a5120PageShowsTheNetworkRowUntilItGoes();
    void keptOnlyPagesGetNoButton();
    void aRebuildDuringAnAutomaticEntryDoesNotDeadlock();
    void theEmptyStateFollowsTheLastDevice();
    void fewButtonsAreCentredAndMoreLeftAligned_data();
    void fewButtonsAreCentredAndMoreLeftAligned();
    void choosingACatalogueButtonEntersItsType_data();
    void choosingACatalogueButtonEntersItsType();
    void the5110IsEnteredOnlyWhenOnline();
    void retranslationKeepsTheCatalogueNames();
    void aRescanFindsThePluggedCamera();
    void anEmptySelectionStartsTheUpdateCheckOnce();

private:
    // Lives as long as the test object, so requests of all cases gather in one place.
    std::unique_ptr<hxtest::FakeCloud> m_cloud;
};

// A failure here keeps QtTest from running any case, so the cases need not check the cloud again.
void DeviceSelectionTest::initTestCase()
{
    m_cloud = std::make_unique<hxtest::FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    // The prefix given here is part of each recorded path, which is why the last case looks under
    // "/v1/app/helmix/info".
    AppWebApi::GetInstance()->SetBaseUrl(m_cloud->Url("app", "/v1"));
}

void DeviceSelectionTest::theFirstRebuildLeavesTheCatalogueButtonsToThePoll()
{
    WindowRig rig(false, [] { SetOnline({DEVICE_5230}); });
    // Nothing shown yet: only the hint near the bottom, no title, no empty-state picture.
    MultiDevSel* view = Selection();
    // isHidden reads the widget's own flag, so these checks do not depend on whether the window is
    // on screen.
    QVERIFY(view->findChild<QLabel*>("Title0")->isHidden());
    QVERIFY(view->findChild<QLabel*>("EmptyImageLabel")->isHidden());
    QVERIFY(!view->findChild<QLabel*>("NoDeviceConnectedLabel")->isHidden());
    QVERIFY(Selection()->catalogueButton(DEVICE_5230)->isHidden());
    QCOMPARE(Catalogue()->getDeviceType(), DEVICE_NONE);
    // One poll by hand, which keeps the case independent of the timer. It both shows the button
    // and enters the device, as the count goes from none to one.
    Selection()->checkDeviceList();
    // Asked relative to the selection, because the entry has switched the global page and the
    // button need not be on screen any more.
    QVERIFY(Selection()->catalogueButton(DEVICE_5230)->isVisibleTo(Selection()));
    QCOMPARE(Catalogue()->getDeviceType(), DEVICE_5230);
    QCOMPARE(GlobalPage(rig.window()), 1);
}

void DeviceSelectionTest::aDeviceIsEnteredOnlyWhenTheCountGoesFromNoneToOne_data()
{
    // A row fills either "first" or "then". A filled "then" makes the test bring the 5230 online
    // and leave it before these devices come. Type 0 means that nothing was entered.
    QTest::addColumn<QList<int>>("first");
    QTest::addColumn<QList<int>>("then");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("page");
    QTest::newRow("one webcam") << QList<int>{DEVICE_5230} << QList<int>{} << int(DEVICE_5230) << 1;
    QTest::newRow("two webcams in one poll") << QList<int>{DEVICE_5230, DEVICE_5232} << QList<int>{} << 0 << 0;
    QTest::newRow("a second device later") << QList<int>{} << QList<int>{DEVICE_5232} << 0 << 0;
    QTest::newRow("the 5110") << QList<int>{DEVICE_5110} << QList<int>{} << int(DEVICE_5110) << 4;
    QTest::newRow("the 5240") << QList<int>{DEVICE_5240} << QList<int>{} << int(DEVICE_5240) << 1;
}

void DeviceSelectionTest::aDeviceIsEnteredOnlyWhenTheCountGoesFromNoneToOne()
{
    QFETCH(QList<int>, first);
    QFETCH(QList<int>, then);
    QFETCH(int, type);
    QFETCH(int, page);
    WindowRig rig;
    if (!then.isEmpty()) {
        // One device entered and left again: the next one makes two.
        SetOnline({DEVICE_5230});
        Selection()->updateDeviceButtons();
        // Leaving the device clears the selected type but not its online flag. In the row "a
        // second device later" the 5230 therefore still counts, the 5232 raises the count from one
        // to two, and the expected type and page are both 0.
        rig.window().onTitleBarClicked(btnCtrl_deviceSwitch);
        QCOMPARE(Catalogue()->getDeviceType(), DEVICE_NONE);
        SetOnline(then);
    } else {
        SetOnline(first);
    }
    Selection()->updateDeviceButtons();
    QCOMPARE(int(Catalogue()->getDeviceType()), type);
    QCOMPARE(GlobalPage(rig.window()), page);
    // Polling ends with an entry and goes on while the user chooses.
    if (type != 0)
        QVERIFY(!Selection()->pollTimer()->isActive());
}

void DeviceSelectionTest::aSinglePageIsEnteredOnlyWithoutCatalogueDevices_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("entered");
    QTest::addColumn<int>("type");
    QTest::newRow("5248 bar") << "A5248" << true << int(DEVICE_5248);
    // The headset's page also puts it in the catalogue, so the page is not alone and is not
    // entered.
    QTest::newRow("6154 headset, also in the catalogue") << "A6154" << false << 0;
    // The 5236's catalogue entry comes from its page: alone, it is entered with its type.
    QTest::newRow("5236 camera, its entry set by its page") << "A5236" << true << int(DEVICE_5236);
}

// Follows a single page from its arrival to the entry, and then to the serial number and version
// that the entry stores for the rest of the program.
void DeviceSelectionTest::aSinglePageIsEnteredOnlyWithoutCatalogueDevices()
{
    QFETCH(QString, code);
    QFETCH(bool, entered);
    QFETCH(int, type);
    WindowRig rig;
    // After code and name come the serial number, the parent information that groups pages, the
    // view flag and the firmware version. The serial number and version are looked for in user.ini
    // below.
    auto page = MakePage(code, "Helmix " + code, "SN-" + code, QString(), 0, "3.1.4");
    rig.addPages({page});
    QCOMPARE(int(Catalogue()->getDeviceType()), type);
    // The container shows a page that arrives either way; only an entry brings it to the front.
    QCOMPARE(rig.window().controlCenter()->GetCurrentDeviceView(), std::static_pointer_cast<IHXDeviceView>(page));
    // Compared only after an entry: the file outlasts a row, so without an entry it may still hold
    // an earlier row's values.
    QString sn, version;
    CUtility::readUserValue("user.ini", "deviceSn", sn);
    CUtility::readUserValue("user.ini", "deviceVer", version);
    if (entered) {
        QCOMPARE(GlobalPage(rig.window()), 6);
        QCOMPARE(sn, "SN-" + code);
        QCOMPARE(version, QString("3.1.4"));
    } else {
        // No catalogue type chosen; the device area shows the page that came.
        QCOMPARE(PageCaptions(), QStringList{"Helmix " + code});
    }
}

// The code is matched as a part of the page's code: "A6150B" contains "A6150" and sets the online
// flag. A click then brings the page to the front without choosing a catalogue type.
void DeviceSelectionTest::aPageCodeContainingA6150MarksTheHeadsetButSelectsNone()
{
    WindowRig rig;
    auto page = MakePage("A6150B", "Helmix E77");
    rig.addPages({page});
    QVERIFY(Catalogue()->is6150Online());
    // Checked before the click because first() needs a list that is not empty; a failed comparison
    // leaves the function here.
    QCOMPARE(Selection()->pageButtons().size(), 1);
    QTest::mouseClick(Selection()->pageButtons().first(), Qt::LeftButton);
    QCOMPARE(Catalogue()->getDeviceType(), DEVICE_NONE);
    QCOMPARE(rig.window().controlCenter()->GetCurrentDeviceView(), std::static_pointer_cast<IHXDeviceView>(page));
}

void DeviceSelectionTest::receiverAndTransmittersShareOneButton()
{
    WindowRig rig;
    // The parent information decides the grouping: the three pages on "usb-1.2" become one button,
    // and the receiver on "usb-3" gets a second one although its name equals the first receiver's.
    rig.addPages({MakePage("A5126", "Helmix W40 RX", "R1", "usb-1.2"), MakePage("A5126", "Helmix W40 TX1", "T1", "usb-1.2"),
                  MakePage("A5126", "Helmix W40 TX2", "T2", "usb-1.2"), MakePage("A5126", "Helmix W40 RX", "R2", "usb-3")});
    // The caption loses the "RX" or "TX1" ending but keeps the space before it.
    QCOMPARE(PageCaptions(), (QStringList{"Helmix W40 ", "Helmix W40 "}));
    QStringList parents;
    for (ImageText* button : Selection()->pageButtons())
        parents.append(button->property("ParentInfo").toString());
    QCOMPARE(parents, (QStringList{"usb-1.2", "usb-3"}));
}

void DeviceSelectionTest::a5120PageShowsTheNetworkRowUntilItGoes()
{
    WindowRig rig;
    QWidget* row = rig.window().form()->widSettingGlobal->form()->networkConfig;
    QVERIFY(row->isHidden());
    // Kept in a variable because the removal below needs this same page object.
    auto speakerphone = MakePage("A5120", "Helmix R18");
    rig.addPages({speakerphone, MakePage("A6154", "Helmix E33")});
    QVERIFY(!row->isHidden());
    QCOMPARE(Selection()->pageButtons().size(), 2);
    // The headset's page stays, so the row must follow the 5120 itself and not the mere presence
    // of a page.
    rig.window().controlCenter()->RemoveDeviceView(speakerphone);
    QVERIFY(row->isHidden());
    QCOMPARE(PageCaptions(), QStringList{"Helmix E33"});
}

// Pages with the hidden flag stay out of the buttons, the device count and the list of connected
// views alike.
void DeviceSelectionTest::keptOnlyPagesGetNoButton()
{
    WindowRig rig;
    rig.addPages({MakePage("A5110", "Helmix R14", "S1", QString(), IHXDeviceView::HiddenView),
                  MakePage("A5102", "Helmix R10", "S2", QString(), IHXDeviceView::HiddenView)});
    QVERIFY(Selection()->pageButtons().isEmpty());
    QCOMPARE(Selection()->visibleDeviceCount(), 0);
    QCOMPARE(rig.window().controlCenter()->GetConnectedDeviceViews().size(), 0);
}

// The signal handler calls back into the selection while its own entry is still on the stack. A
// lock held across the entry that cannot be taken twice would hang the test here instead of
// failing a check.
void DeviceSelectionTest::aRebuildDuringAnAutomaticEntryDoesNotDeadlock()
{
    WindowRig rig;
    HXControlCenterView* centre = rig.window().controlCenter();
    int rebuilds = 0;
    // The page switch of the automatic entry rebuilds the buttons again, from inside the entry.
    QObject::connect(centre->container(), &HXDeviceContainerView::CurrentAudioDeviceChanged, centre,
                     [centre, &rebuilds] {
        ++rebuilds;
        Selection()->updateDeviceViews(centre->GetDeviceViews());
    });
    auto page = MakePage("A5248", "Helmix L50");
    rig.addPages({page});
    // The exact number of nested rebuilds is left open; one is enough to prove that the nested
    // path ran.
    QVERIFY(rebuilds >= 1);
    QCOMPARE(centre->GetCurrentDeviceView(), std::static_pointer_cast<IHXDeviceView>(page));
    QCOMPARE(Catalogue()->getDeviceType(), DEVICE_5248);
    // A nested rebuild must not leave the page with two buttons.
    QCOMPARE(PageCaptions(), QStringList{"Helmix L50"});
}

void DeviceSelectionTest::theEmptyStateFollowsTheLastDevice()
{
    WindowRig rig;
    MultiDevSel* view = Selection();
    QLabel* title = view->findChild<QLabel*>("Title0");
    QLabel* empty = view->findChild<QLabel*>("EmptyImageLabel");
    QLabel* hint = view->findChild<QLabel*>("NoDeviceConnectedLabel");
    // The hint keeps 40 pixels below it: in a view 600 high, a hint 20 high starts at 540.
    QCOMPARE(hint->y(), view->height() - hint->sizeHint().height() - 40);
    QCOMPARE(hint->x(), (view->width() - hint->sizeHint().width()) / 2);
    // Two at once, so that no automatic entry takes the window away from the selection.
    SetOnline({DEVICE_5230, DEVICE_5232});
    view->updateDeviceButtons();
    QVERIFY(!title->isHidden() && empty->isHidden());
    uitest::ResetCatalogue();
    view->updateDeviceButtons();
    QVERIFY(title->isHidden() && !empty->isHidden());
    QCOMPARE(empty->x(), (view->width() - empty->width()) / 2);
    // Centred, then raised by 10 pixels: in a view 600 high, a picture 200 high starts at 190.
    QCOMPARE(empty->y(), (view->height() - empty->height()) / 2 - 10);
}

void DeviceSelectionTest::fewButtonsAreCentredAndMoreLeftAligned_data()
{
    QTest::addColumn<QList<int>>("online");
    QTest::addColumn<int>("alignment");
    // These rows sit on both sides of the limit: two buttons are still centred, the third moves
    // them to the left.
    QTest::newRow("two") << QList<int>{DEVICE_5230, DEVICE_5232} << int(Qt::AlignHCenter | Qt::AlignVCenter);
    QTest::newRow("three") << QList<int>{DEVICE_5230, DEVICE_5232, DEVICE_5244} << int(Qt::AlignLeft);
}

void DeviceSelectionTest::fewButtonsAreCentredAndMoreLeftAligned()
{
    QFETCH(QList<int>, online);
    QFETCH(int, alignment);
    WindowRig rig;
    SetOnline(online);
    Selection()->updateDeviceButtons();
    QCOMPARE(int(Grid()->alignment()), alignment);
    QCOMPARE(Selection()->visibleDeviceCount(), online.size());
}

void DeviceSelectionTest::choosingACatalogueButtonEntersItsType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("titleBarLocked");
    QTest::newRow("5230 webcam") << int(DEVICE_5230) << 1 << true;
    QTest::newRow("5244 video bar") << int(DEVICE_5244) << 1 << true;
    QTest::newRow("5114 speakerphone") << int(DEVICE_5114) << 4 << false;
}

// Three devices come online in one rebuild, so none is entered by itself and the click alone
// explains the type, the page and the state of the title bar.
void DeviceSelectionTest::choosingACatalogueButtonEntersItsType()
{
    QFETCH(int, type);
    QFETCH(int, page);
    QFETCH(bool, titleBarLocked);
    WindowRig rig;
    SetOnline({DEVICE_5230, DEVICE_5244, DEVICE_5114});
    Selection()->updateDeviceButtons();
    QCOMPARE(Catalogue()->getDeviceType(), DEVICE_NONE);
    QTest::mouseClick(Selection()->catalogueButton(static_cast<enum_deviceInf>(type)), Qt::LeftButton);
    QCOMPARE(int(Catalogue()->getDeviceType()), type);
    QCOMPARE(GlobalPage(rig.window()), page);
    QCOMPARE(rig.window().titleBar()->controlBar()->isEnabled(), !titleBarLocked);
    QVERIFY(!Selection()->pollTimer()->isActive());
}

void DeviceSelectionTest::the5110IsEnteredOnlyWhenOnline()
{
    WindowRig rig;
    QString boxText;
    // Queued before the call below, which does not return while its message box is open. The timer
    // fires inside the box's event loop, collects the label texts and rejects the box so that the
    // call can end.
    QTimer::singleShot(0, [&boxText] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<BaseMessageBoxEx*>(widget); box && box->isVisible()) {
                for (QLabel* label : box->findChildren<QLabel*>())
                    boxText += label->text() + "|";
                box->reject();
            }
        }
    });
    Selection()->selectSpeakerphone5110();
    QVERIFY2(boxText.contains("Connect Parleo R14 via a USB cable."), qPrintable(boxText));
    QCOMPARE(Catalogue()->getDeviceType(), DEVICE_NONE);
    // With three devices online the rebuild enters none, so the entry comes from the direct call.
    SetOnline({DEVICE_5110, DEVICE_5230, DEVICE_5232});
    Selection()->updateDeviceButtons();
    Selection()->selectSpeakerphone5110();
    QCOMPARE(Catalogue()->getDeviceType(), DEVICE_5110);
    QCOMPARE(GlobalPage(rig.window()), 4);
}

// Device names come from the catalogue and must survive a retranslation, while the title gets its
// text from the translation.
void DeviceSelectionTest::retranslationKeepsTheCatalogueNames()
{
    WindowRig rig;
    const QString caption = Selection()->catalogueButton(DEVICE_5232)->caption();
    QCOMPARE(caption, Catalogue()->getDeviceInf(DEVICE_5232).fullName);
    Selection()->RetranslateUi();
    QCOMPARE(Selection()->catalogueButton(DEVICE_5232)->caption(), caption);
    QCOMPARE(Selection()->findChild<QLabel*>("Title0")->text(), QString("Select Device"));
}

void DeviceSelectionTest::aRescanFindsThePluggedCamera()
{
    auto video = std::make_shared<hxemu::FakeVideoSystem>();
    // Installed before the window exists and taken out after the inner block, so neither the
    // window nor the camera outlives the video system they use.
    vexlen::VideoSystem::install(video);
    {
        WindowRig rig;
        hxemu::CameraEmulator camera(hxemu::CameraEmulator::identityFor(0x5232, 0));
        camera.plugInto(*video);
        // Plugging in changes only the video system; the catalogue learns of it, and of the
        // unplugging below, through a rescan.
        MultiDevSel::rescanDevices();
        QVERIFY(Catalogue()->is5232Online());
        QVERIFY(Selection()->catalogueButton(DEVICE_5232)->isVisibleTo(Selection()));
        QCOMPARE(Catalogue()->getDeviceType(), DEVICE_5232);
        QCOMPARE(GlobalPage(rig.window()), 1);
        camera.unplugFrom(*video);
        MultiDevSel::rescanDevices();
        QVERIFY(!Catalogue()->is5232Online());
        QCOMPARE(Selection()->visibleDeviceCount(), 0);
    }
    vexlen::VideoSystem::install(nullptr);
}

void DeviceSelectionTest::anEmptySelectionStartsTheUpdateCheckOnce()
{
    WindowRig rig;
    for (int poll = 0; poll < 3; ++poll)
        Selection()->checkDeviceList();
    QTRY_COMPARE_WITH_TIMEOUT(m_cloud->RequestsUnder("/v1/app/helmix/info").size(), 1, 15000);
    // A second request could still be on its way when the first is counted. Waiting for the
    // outstanding ones and counting again catches a late duplicate.
    SparkDeal::GetInstance()->waitForRequests();
    QCOMPARE(m_cloud->RequestsUnder("/v1/app/helmix/info").size(), 1);
}

HX_QTEST_MAIN(DeviceSelectionTest)
#include "DeviceSelectionTest.moc"
