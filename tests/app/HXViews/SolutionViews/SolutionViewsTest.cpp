// The solutions views one by one: the device card and its coupon badge, the device list of a
// category, the cart bar, the hover picture, the desk picture with its hot spots and click
// guide, the quick-switch pop-up and the questionnaire; their usage events against the fake
// cloud's event host.

#include "HXViews/SolutionViews/SolutionAddToCartView.h"
#include "HXViews/SolutionViews/SolutionController.h"
#include "HXViews/SolutionViews/SolutionCouponControl.h"
#include "HXViews/SolutionViews/SolutionDeviceContentControl.h"
#include "HXViews/SolutionViews/SolutionDeviceInfoView.h"
#include "HXViews/SolutionViews/SolutionImageView.h"
#include "HXViews/SolutionViews/SolutionPopDialog.h"
#include "HXViews/SolutionViews/SolutionSelectionView.h"
#include "HXViews/SolutionViews/SolutionWorkSpaceTitleView.h"
#include "HXViews/SolutionViews/SolutionWorkspaceView.h"

#include "Common/CUtility.h"
#include "Controls/HXAnimationControl.h"
#include "Controls/HXButton.h"
#include "Controls/HXIconButton.h"
#include "Controls/HXLoadingControl.h"
#include "Controls/StyleSheetFiles.h"
#include "WebApi/ServiceHosts.h"
#include "WebApi/WebTimeouts.h"

#include "SolutionTestSupport.h"
#include "hxtest/FakeMainWindowServices.h"
#include "hxtest/QtTestMain.h"

#include <QDesktopServices>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QThreadPool>
#include <QElapsedTimer>
#include <QTextEdit>
#include <QtTest>

namespace {

// Builds each solutions view on its own, drives it with clicks, hovers and direct calls, and
// compares texts, geometry, signals and received usage events with fixed values. The fake cloud
// serves the whole run, while init gives each test or data row an empty record, the US region and
// new window services, and cleanup waits for background work before taking those away. Most list
// and cart tests change the controller's devices first and build the view afterwards, since the
// view reads them on construction. The views mainly report choices by signal, so the tests then
// make the call that applies the choice.
SolutionDeviceModle Camera(const char* code, int level, const char* video = "https://video.example/embed/1")
{
    SolutionDeviceModle device;
    device.category = SolutionDeviceModle::CategoryCamera;
    device.level = level;
    device.code = code;
    // The code must not be null, because a std::string is built from it.
    device.name = "Camera " + std::string(code);
    device.image = ":/Images/Images/Solution/device5230.png";
    // An empty address gives a card whose play button is hidden.
    device.videoUrl = video;
    return device;
}

// Finds the label by its object name, so renaming it in the card breaks this helper.
QString PriceText(SolutionDeviceContentControl& card)
{
    return card.findChild<QLabel*>("DevicePriceLab")->text();
}

// Gives null when the card has no child of that name and type.
HXIconButton* AddButton(QWidget& card)
{
    return card.findChild<HXIconButton*>("DeviceAddBtn");
}

// The shown coupon badge's text ("$20OFF"), empty when the badge is hidden.
QString BadgeText(SolutionDeviceContentControl& card)
{
    SolutionCouponControl* badge = card.CouponBadge();
    if (badge->isHidden() || !badge->Content())
        return QString();
    QString text;
    for (QLabel* label : badge->Content()->findChildren<QLabel*>()) {
        // The number comes from the store and must not be read as markup. The prefix matches none
        // of the expected texts, so a label that is not set to plain text fails the comparison.
        if (label->textFormat() != Qt::PlainText && label->objectName() == "CouponNumText")
            return "rich text: " + label->text();
        // The badge is made of several labels; their texts are joined in the order in which the
        // children are found.
        text += label->text();
    }
    return text;
}

} // namespace

class SolutionViewsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void cardStates_data();
    void cardStates();
    void cardPriceAndCoupon_data();
    void cardPriceAndCoupon();
    void cardLinksReportTheirEvents();
    void cardFeatureTextEndsOnAWholeLine();
    void deviceListShowsPricedDevicesByLevel();
    void deviceListWithoutPricedDevicesIsEmpty();
    void deviceListFollowsTheBundle();
    void cartBarRowsAndPlusSigns();
    void cartBarTotals_data();
    void cartBarTotals();
    void cartBarHidesTheCartButtonInAustralia();
    void cartButtonOpensTheCartWithTheBundle();
    void hoverPictureGrowsAndDims();
    void selectedHotSpotIgnoresHoverAndClicks();
    void deskPictureGeometry_data();
    void deskPictureGeometry();
    void deskPictureChoosesTheCameraAndStoresTheGuideOnce();
    void quickSwitchOpensCentredUnderTheTitle();
    void questionnaireTilesHoverAndChoose();

private:
    // Shared by all tests; init empties its records in between.
    std::unique_ptr<hxtest::FakeCloud> m_cloud;
    // Made anew by init and released by cleanup, after the thread pool has finished.
    std::unique_ptr<hxtest::FakeMainWindowServices> m_window;
    // Its address stays registered as the https handler for the whole run, so init clears its list
    // and does not replace the object.
    soltest::OpenedUrls m_opened;
};

void SolutionViewsTest::initTestCase()
{
    m_cloud = std::make_unique<hxtest::FakeCloud>();
    // When this fails in initTestCase, Qt Test skips the test functions, so none of them meets a
    // cloud that is not ready.
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    QDesktopServices::setUrlHandler("https", &m_opened, "open");
}

// Runs before every test function and also before every data row, so rows do not see each other's
// events, links or settings.
void SolutionViewsTest::init()
{
    // The event checks compare the complete received list, so events of earlier tests have to be
    // gone.
    QVERIFY(m_cloud->Clear());
    WebTimeouts::Reset();
    // The cart bar tests change the region in both places, so both are put back.
    SetRegion("US");
    CUtility::setRegionAbbr("US");
    m_opened.urls.clear();
    // An empty value means that the click guide has not been used yet; a leftover "1" would hide
    // the guides in the desk picture tests.
    CUtility::writeUserValue("user.ini", "SolutionClickGuide", "");
    m_window = std::make_unique<hxtest::FakeMainWindowServices>();
    // Installed before the test builds its views, so that they find the services from the start.
    m_window->install();
}

// Runs after failed tests too, so the order below holds for them as well.
void SolutionViewsTest::cleanup()
{
    // Work still in the global pool ends here, before the window services go and before the next
    // test starts counting events.
    QThreadPool::globalInstance()->waitForDone();
    m_window.reset();
}

// The feature list of a card shows whole lines (the rest scrolls), never a line cut through,
// and ends above the buttons.
void SolutionViewsTest::cardFeatureTextEndsOnAWholeLine()
{
    SolutionDeviceModle device = Camera("A5230", 0);
    device.brief = "Simplify your workspace";
    // Four lines of text, which the card is not required to show in full.
    device.detail = "1. 4-in-1 video bar\n2. Array of 4 microphones\n3. A good picture in every light\n4. One cable";
    SolutionDeviceContentControl card(0, device);
    // The style sheet comes before the measuring because the line height is taken from the font
    // that the text field has in the end.
    card.setStyleSheet(LoadStyleSheetsFromDir(":/QSS/QSS/"));
    card.RetranslateUi();
    card.resize(800, 240);
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    auto* detail = card.findChild<QTextEdit*>("DeviceDetailEdit");
    QVERIFY(detail);
    const int line = QFontMetrics(detail->font()).lineSpacing();
    // The document keeps a margin above and below its text. A viewport of 68 px with a margin of 4
    // leaves 60 px, which is three lines of 20 px; a viewport of 75 px would leave 67 and cut a
    // fourth line after 7 px.
    const int text = detail->viewport()->height() - 2 * int(detail->document()->documentMargin());
    // The first condition is needed because a height of 0 would also divide without a remainder.
    QVERIFY2(text >= line && text % line == 0, qPrintable(QString("%1 px of %2 px lines").arg(text).arg(line)));
    // bottom() is the last pixel row of the text field, so a field ending at 149 may touch a
    // button starting at 150.
    QVERIFY(detail->geometry().bottom() < AddButton(card)->geometry().top());
}

// The states are written as plain numbers and the tests elsewhere use their names, so the two have
// to stay in step.
void SolutionViewsTest::cardStates_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("icon");
    QTest::addColumn<int>("emitted"); // -1 nothing, else the select flag
    QTest::newRow("add") << 1000 << "NotSelected" << "Add To Bundle" << false << 1;
    QTest::newRow("replace") << 1001 << "NotSelected" << "Replace In Bundle" << false << 1;
    QTest::newRow("remove") << 1002 << "Selected" << "Remove" << true << 0;
    // A sold-out card stays clickable in this test but sends nothing.
    QTest::newRow("sold out") << 1003 << "SoldOut" << "Sold Out" << false << -1;
    // A number outside the known states leaves text and property empty, and its click still asks
    // for selection.
    QTest::newRow("unknown") << 999 << "" << "" << false << 1;
}

void SolutionViewsTest::cardStates()
{
    QFETCH(int, state);
    QFETCH(QString, property);
    QFETCH(QString, text);
    QFETCH(bool, icon);
    QFETCH(int, emitted);
    SolutionDeviceContentControl card(0, Camera("A5230", 0));
    // From the remove state, so that each state shows its own text and icon.
    card.SetAddBtnState(RemoveFromBundle);
    card.SetAddBtnState(state);
    HXIconButton* button = AddButton(card);
    QCOMPARE(button->property("addBtnState").toString(), property);
    QCOMPARE(button->Text(), text);
    // The icon is collapsed to a maximum width of 0 when it is not wanted, so its width tells
    // whether it shows.
    QCOMPARE(button->IconLabel()->maximumWidth() > 0, icon);
    QSignalSpy selected(&card, &SolutionDeviceContentControl::deviceSelected);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(selected.size(), emitted < 0 ? 0 : 1);
    if (emitted >= 0) {
        // The second argument is true to put the device into the bundle, which covers both adding
        // and replacing, and false to take it out.
        QCOMPARE(selected[0][1].toBool(), emitted == 1);
        QCOMPARE(selected[0][0].value<SolutionDeviceModle>().code, std::string("A5230"));
    }
    // The click reports the wish and leaves the button as it was; a new state comes from outside
    // through SetAddBtnState.
    QCOMPARE(card.AddBtnState(), state);
}

void SolutionViewsTest::cardPriceAndCoupon_data()
{
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("coupon");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("shownPrice");
    QTest::addColumn<QString>("shownBadge");
    QTest::newRow("dollars") << "129.99" << "20" << "$" << "$ 129.99" << "$20OFF";
    // An empty price turns into the placeholder, and an empty coupon hides the badge.
    QTest::newRow("no price") << "" << "" << "€" << "€ --.--" << "";
    // The space between symbol and price stays when the symbol is empty, hence the leading blank.
    QTest::newRow("no symbol") << "49.99" << "5" << "" << " 49.99" << "5OFF";
    QTest::newRow("before prices") << "--.--" << "" << "$" << "$ --.--" << "";
    // Store texts stay plain text.
    QTest::newRow("markup") << "<b>1</b>" << "<i>2</i>" << "$" << "$ <b>1</b>" << "$<i>2</i>OFF";
}

void SolutionViewsTest::cardPriceAndCoupon()
{
    QFETCH(QString, price);
    QFETCH(QString, coupon);
    QFETCH(QString, symbol);
    QFETCH(QString, shownPrice);
    QFETCH(QString, shownBadge);
    SolutionDeviceModle device = Camera("A5230", 0);
    // The card starts with a coupon, so every row also covers the change from a shown badge to
    // another one or to none.
    device.coupon = "7";
    SolutionDeviceContentControl card(0, device);
    // No symbol has been set yet, so the badge begins with the number.
    QCOMPARE(BadgeText(card), QString("7OFF"));
    card.SetPrice(price.toStdString(), symbol.toStdString());
    card.SetCoupon(coupon.toStdString(), symbol.toStdString());
    // Carries out pending deleteLater calls. Labels of the old badge would otherwise still be
    // found as children and mix "7" into the new text.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(PriceText(card), shownPrice);
    QCOMPARE(card.findChild<QLabel*>("DevicePriceLab")->textFormat(), Qt::PlainText);
    QCOMPARE(BadgeText(card), shownBadge);
}

void SolutionViewsTest::cardLinksReportTheirEvents()
{
    // The first argument returns at the head of the events: 2 with A5240 gives "2,A5240" for the
    // link and "2" for the video.
    SolutionDeviceContentControl withVideo(2, Camera("A5240", 0));
    SolutionDeviceContentControl withoutVideo(2, Camera("A5114", 1, ""));
    QVERIFY(withVideo.findChild<HXButton*>("PlayVideoBtn")->isVisibleTo(&withVideo));
    QVERIFY(!withoutVideo.findChild<HXButton*>("PlayVideoBtn")->isVisibleTo(&withoutVideo));

    QSignalSpy link(&withVideo, &SolutionDeviceContentControl::deviceLinkBtnClicked);
    QTest::mouseClick(withVideo.findChild<HXButton*>("DeviceLinkBtn"), Qt::LeftButton);
    QCOMPARE(link.size(), 1);
    QCOMPARE(link[0][0].value<std::string>(), std::string("A5240"));
    QTest::mouseClick(withVideo.findChild<HXButton*>("PlayVideoBtn"), Qt::LeftButton);
    // The video opens through the https handler, so the link arrives here as soon as the click
    // returns.
    QCOMPARE(m_opened.urls, QList<QUrl>{QUrl("https://video.example/embed/1")});
    // Events are posted without waiting, so the check is repeated until the record has arrived.
    QTRY_COMPARE(soltest::EventValues(*m_cloud, "APP_SOLUTION_WORKSPACE_LEARN_MORE_CLICK"), QStringList{"2,A5240"});
    QTRY_COMPARE(soltest::EventValues(*m_cloud, "APP_SOLUTION_WORKSPACE_VIDEO_CLICK"), QStringList{"2"});
}

void SolutionViewsTest::deviceListShowsPricedDevicesByLevel()
{
    auto controller = std::make_shared<SolutionController>();
    controller->RetranslateTexts();
    controller->SetCurrentSolution(SolutionModle::FixedWorkspace);
    // A reference, so the changes below reach the controller's own devices, which the list reads
    // when it is built.
    auto& devices = controller->GetCurrentDevices();
    // The level-2 speakerphone has no price in this store; the level-1 one is sold out.
    devices.at("A5104").price = "";
    devices.at("A5110").soldOut = true;
    SolutionDeviceInfoView list(controller, nullptr, SolutionDeviceModle::CategorySpeakerphone);
    // Level 2 is left out for its missing price, while the sold-out device keeps its level.
    QCOMPARE(list.LevelButtons().keys(), (QList<int>{0, 1}));
    QCOMPARE(list.LevelButtons()[0]->text(), QString("Perfect for You"));
    QCOMPARE(list.LevelButtons()[1]->text(), QString("Great for You"));
    QVERIFY(list.LevelButtons()[0]->isChecked());
    QCOMPARE(list.ShownCard()->GetDeviceCode(), std::string("A5114"));
    QCOMPARE(list.Cards()[1]->AddBtnState(), int(SoldOut));
    // The fixed workspace's bundle has no speakerphone.
    QCOMPARE(list.Cards()[0]->AddBtnState(), int(AddToBundle));

    // A level without a card leaves the shown card and its button as they are.
    list.ShowLevel(2);
    QCOMPARE(list.ShownCard()->GetDeviceCode(), std::string("A5114"));
    list.ShowLevel(1);
    QVERIFY(list.LevelButtons()[1]->isChecked());
    QCOMPARE(list.ShownCard()->GetDeviceCode(), std::string("A5110"));

    // The connection is matched by device code, so the other level's card must not change.
    list.onDeviceConnected(true, "A5114");
    QVERIFY(soltest::ShownLabel(list.Cards()[0], "Connected"));
    QVERIFY(!soltest::ShownLabel(list.Cards()[1], "Connected"));
    list.onDeviceConnected(false, "A5114");
    QVERIFY(!soltest::ShownLabel(list.Cards()[0], "Connected"));

    // Level 1 is the one on show, so removing it also has to bring back a remaining level, here 0.
    list.RemoveLevel(1);
    QCOMPARE(list.LevelButtons().keys(), QList<int>{0});
    QVERIFY(!list.Cards()[1]);
    QCOMPARE(list.ShownCard()->GetDeviceCode(), std::string("A5114"));
}

void SolutionViewsTest::deviceListWithoutPricedDevicesIsEmpty()
{
    auto controller = std::make_shared<SolutionController>();
    controller->SetCurrentSolution(SolutionModle::AnywhereWorkspace);
    // Clears the price of each headset, so that no level of this category has a card to show.
    for (auto& device : controller->GetCurrentDevices())
        if (device.second.category == SolutionDeviceModle::CategoryHeadset)
            device.second.price.clear();
    SolutionDeviceInfoView list(controller, nullptr, SolutionDeviceModle::CategoryHeadset);
    QVERIFY(list.LevelButtons().isEmpty());
    QVERIFY(!list.ShownCard());
    // With no cards at all, showing a level, setting a state, refreshing prices and removing a
    // level must each pass without effect.
    list.ShowLevel(0);
    list.SetDeviceState(controller->GetCurrentDevices().at("A6150"), true);
    list.onPriceChanged();
    list.RemoveLevel(0);
    QVERIFY(list.LevelButtons().isEmpty());
}

void SolutionViewsTest::deviceListFollowsTheBundle()
{
    auto controller = std::make_shared<SolutionController>();
    controller->RetranslateTexts();
    controller->SetCurrentSolution(SolutionModle::FlexibleWorkspace);
    // Set by hand so that the card shows its place in the bundle; being sold out would win over
    // that, as the later part shows.
    controller->GetCurrentDevices().at("A5240").soldOut = false;
    SolutionDeviceInfoView list(controller, nullptr, SolutionDeviceModle::CategoryCamera);
    QSignalSpy selected(&list, &SolutionDeviceInfoView::deviceSelected);
    QSignalSpy removed(&list, &SolutionDeviceInfoView::deviceRemoved);
    // The bundle holds the level-0 camera.
    QCOMPARE(list.Cards()[0]->AddBtnState(), int(RemoveFromBundle));
    // A category holds one device at a time, so beside a chosen camera the other one offers to
    // take its place.
    QCOMPARE(list.Cards()[1]->AddBtnState(), int(ReplaceInBundle));

    // A copy, so it keeps soldOut as false when the controller's device is changed further down.
    const SolutionDeviceModle second = controller->GetCurrentDevices().at("A5240");
    list.SetDeviceState(second, true);
    QCOMPARE(list.Cards()[0]->AddBtnState(), int(ReplaceInBundle));
    QCOMPARE(list.Cards()[1]->AddBtnState(), int(RemoveFromBundle));
    // With the category empty there is nothing left to replace, so both cards go back to adding.
    list.SetDeviceState(second, false);
    QCOMPARE(list.Cards()[0]->AddBtnState(), int(AddToBundle));
    QCOMPARE(list.Cards()[1]->AddBtnState(), int(AddToBundle));

    // A sold-out card keeps its state through bundle changes.
    controller->GetCurrentDevices().at("A5240").soldOut = true;
    list.SetDeviceState(controller->GetCurrentDevices().at("A5230"), true);
    QCOMPARE(list.Cards()[1]->AddBtnState(), int(SoldOut));
    QCOMPARE(list.Cards()[0]->AddBtnState(), int(RemoveFromBundle));

    // The first card is in its remove state and the second is sold out, so the two clicks together
    // give one removal and no selection.
    QTest::mouseClick(AddButton(*list.Cards()[0]), Qt::LeftButton);
    QTest::mouseClick(AddButton(*list.Cards()[1]), Qt::LeftButton);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed[0][0].value<std::string>(), std::string("A5230"));
    QCOMPARE(selected.size(), 0);

    // New prices reach every card.
    controller->GetCurrentDevices().at("A5230").price = "119.00";
    controller->GetCurrentDevices().at("A5230").coupon = "12";
    // The list fetches prices and coupons from the controller again; changing the devices alone
    // does not update the cards.
    list.onPriceChanged();
    QCOMPARE(PriceText(*list.Cards()[0]), QString("$ 119.00"));
    QCOMPARE(BadgeText(*list.Cards()[0]), QString("$12OFF"));
}

void SolutionViewsTest::cartBarRowsAndPlusSigns()
{
    auto controller = std::make_shared<SolutionController>();
    controller->SetCurrentSolution(SolutionModle::FixedWorkspace);
    // The workspace comes with a bundle of its own, which is cleared so that the bar starts
    // without rows.
    controller->GetSelectedDevices().clear();
    // A copy of the devices, used just as a source for AddDevice.
    const auto devices = controller->GetCurrentDevices();
    SolutionAddToCartView bar(controller);
    bar.show();
    const auto codes = [&bar] {
        QStringList names;
        // Each row carries its device code as object name, which makes the order of the rows
        // comparable.
        for (QWidget* row : bar.Rows())
            names << row->objectName();
        return names;
    };
    const auto plusShown = [&bar] {
        QList<bool> shown;
        // isHidden asks for the label's own state, so the answer does not depend on whether the
        // bar is on screen.
        for (QWidget* row : bar.Rows())
            shown << !row->findChild<QLabel*>("PlusSignLab")->isHidden();
        return shown;
    };
    for (const char* code : {"A5244", "A5114", "A6150"})
        bar.AddDevice(devices.at(code));
    QCOMPARE(codes(), (QStringList{"A5244", "A5114", "A6150"}));
    // A plus sign stands between two devices, so the first row has none.
    QCOMPARE(plusShown(), (QList<bool>{false, true, true}));

    // The same device again changes nothing; another of its category takes the row's place.
    bar.AddDevice(devices.at("A5114"));
    bar.AddDevice(devices.at("A5110"));
    QCOMPARE(codes(), (QStringList{"A5244", "A5110", "A6150"}));

    QSignalSpy selected(&bar, &SolutionAddToCartView::deviceSelected);
    QSignalSpy removed(&bar, &SolutionAddToCartView::deviceRemoved);
    QTest::mouseClick(bar.Rows()[1]->findChild<HXButton*>("CartDeviceLab"), Qt::LeftButton);
    // The button reports the wish to remove; the row stays until RemoveDevice is called, which is
    // why A5110 is still listed after the camera has gone.
    QTest::mouseClick(bar.Rows()[1]->findChild<HXButton*>("CartDeleteBtn"), Qt::LeftButton);
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected[0][0].value<std::string>(), std::string("A5110"));
    QCOMPARE(removed[0][0].value<std::string>(), std::string("A5110"));
    // The event names the solution first: 0 is the fixed workspace.
    QTRY_COMPARE(soltest::EventValues(*m_cloud, "APP_SOLUTION_WORKSPACE_CART_CLICK"), QStringList{"0,A5110"});

    bar.RemoveDevice(SolutionDeviceModle::CategoryCamera);
    QCOMPARE(codes(), (QStringList{"A5110", "A6150"}));
    // A5110 has moved to the front and loses its plus sign.
    QCOMPARE(plusShown(), (QList<bool>{false, true}));
    // The camera's row is already gone, so this repeated call must change nothing. The next two
    // remove the last rows, which hides the bar.
    bar.RemoveDevice(SolutionDeviceModle::CategoryCamera);
    bar.RemoveDevice(SolutionDeviceModle::CategorySpeakerphone);
    bar.RemoveDevice(SolutionDeviceModle::CategoryHeadset);
    QVERIFY(bar.isHidden());
    // Adding to the empty, hidden bar brings it back.
    bar.AddDevice(devices.at("A6152"));
    QVERIFY(!bar.isHidden());
    QCOMPARE(codes(), QStringList{"A6152"});
}

void SolutionViewsTest::cartBarTotals_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QString>("headset");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("shown");
    // The placeholder counts as no price, and the total drops the trailing zero of 29.90.
    QTest::newRow("trailing zero") << "29.90" << "--.--" << "US" << "Total: $29.9";
    // Without a single usable price the total shows the placeholder and not 0.
    QTest::newRow("nothing priced") << "--.--" << "" << "US" << "Total: $--.--";
    QTest::newRow("sum") << "1000.50" << "299.49" << "US" << "Total: $1299.99";
    // The comma is taken as a thousands separator: 1299.00 + 1.00 gives 1300.
    QTest::newRow("thousands") << "1,299.00" << "1.00" << "US" << "Total: $1300";
    // The total has six significant digits, so 12345.67 becomes 12345.7, and a million in the next
    // row takes the exponent form.
    QTest::newRow("six digits") << "12345.67" << "" << "US" << "Total: $12345.7";
    QTest::newRow("million") << "1000000" << "" << "US" << "Total: $1e+06";
    QTest::newRow("euro") << "10" << "" << "DE" << "Total: \u20AC10";
}

void SolutionViewsTest::cartBarTotals()
{
    QFETCH(QString, camera);
    QFETCH(QString, headset);
    QFETCH(QString, region);
    QFETCH(QString, shown);
    // The region is set before the controller and the bar exist, because the total's currency
    // symbol follows it.
    SetRegion(region);
    CUtility::setRegionAbbr(region);
    auto controller = std::make_shared<SolutionController>();
    controller->SetCurrentSolution(SolutionModle::FixedWorkspace);
    // The bundle of the fixed workspace is A5244 and A6150. Their prices are changed in the device
    // table and still reach the total.
    controller->GetCurrentDevices().at("A5244").price = camera.toStdString();
    controller->GetCurrentDevices().at("A6150").price = headset.toStdString();
    SolutionAddToCartView bar(controller);
    QCOMPARE(bar.TotalLabel()->text(), shown);
    // A refresh has to work the sum out afresh; adding to the earlier one would double it.
    bar.onPriceChanged();
    QCOMPARE(bar.TotalLabel()->text(), shown);
}

void SolutionViewsTest::cartBarHidesTheCartButtonInAustralia()
{
    for (const QString& region : {QString("AU"), QString("au"), QString("US")}) {
        SetRegion(region);
        CUtility::setRegionAbbr(region);
        auto controller = std::make_shared<SolutionController>();
        SolutionAddToCartView bar(controller);
        // The comparison is exact, so the lower-case "au" keeps the button.
        const bool hidden = region == "AU";
        QCOMPARE(bar.CartButton()->isHidden(), hidden);
        // The refresh must not bring the hidden button back.
        bar.onPriceChanged();
        QCOMPARE(bar.CartButton()->isHidden(), hidden);
        QCOMPARE(bar.CartButton()->ToolTipText(), QString("Add To Cart"));
    }
}

void SolutionViewsTest::cartButtonOpensTheCartWithTheBundle()
{
    auto controller = std::make_shared<SolutionController>();
    controller->SetCurrentSolution(SolutionModle::FixedWorkspace);
    // The cart link names devices by these ids and not by their codes.
    controller->GetCurrentDevices().at("A5244").variantId = "111";
    controller->GetCurrentDevices().at("A6150").variantId = "222";
    SolutionAddToCartView bar(controller);
    QTest::mouseClick(bar.CartButton(), Qt::LeftButton);
    controller->GetSelectedDevices().clear();
    // An empty bundle still opens the cart page, with an empty variant list.
    QTest::mouseClick(bar.CartButton(), Qt::LeftButton);
    QCOMPARE(m_opened.urls.size(), 2);
    const QString domain = m_cloud->Host("shop");
    // The expected address takes its host from the fake cloud, while the ids follow the order of
    // the bundle, each with quantity 1.
    QCOMPARE(m_opened.urls[0],
             QUrl("https://" + domain +
                      "/pages/redirect-to-cart?variants=[{%22id%22:%22111%22,%22quantity%22:%221%22},"
                      "{%22id%22:%22222%22,%22quantity%22:%221%22}]&utm_source=app&utm_medium=pc&utm_campaign=solution",
                  QUrl::TolerantMode));
    QVERIFY(m_opened.urls[1].toString(QUrl::FullyEncoded).contains("variants=[]&"));
    // Two clicks post two events that may arrive in either order, so they are compared sorted. The
    // one for the empty bundle holds just the solution, "0".
    QTRY_COMPARE(soltest::SortedEventValues(*m_cloud, "APP_SOLUTION_WORKSPACE_ADD_CART_CLICK"),
                 (QStringList{"0", "0,A5244,A6150"}));
}

void SolutionViewsTest::hoverPictureGrowsAndDims()
{
    QWidget holder;
    holder.resize(400, 400);
    SolutionImageView tile(&holder, true);
    QImage image(10, 10, QImage::Format_ARGB32);
    image.fill(QColor(200, 100, 50, 255));
    tile.SetImage(image, true);
    tile.setGeometry(30, 0, 270, 270);
    // At rest the picture is drawn at 40 percent opacity: 255 × 0.4 = 102. The colour itself
    // stays, as the next check shows.
    QCOMPARE(tile.RestPixmap().toImage().pixelColor(5, 5).alpha(), 102);
    QCOMPARE(tile.RestPixmap().toImage().pixelColor(5, 5).red(), 200);
    QCOMPARE(tile.FullPixmap().toImage().pixelColor(5, 5).alpha(), 255);

    tile.hoverEventSlot(true);
    // The picture grows by 21 px on every side: 30 - 21 = 9, 0 - 21 = -21 and 270 + 42 = 312.
    QCOMPARE(tile.EnlargedRect(), QRect(9, -21, 312, 312));
    QCOMPARE(tile.Animation()->duration(), 100);
    QTRY_COMPARE(tile.geometry(), QRect(9, -21, 312, 312));
    // Equal cache keys mean that the label shows this very pixmap, not one that looks the same.
    QCOMPARE(tile.pixmap(Qt::ReturnByValue).cacheKey(), tile.FullPixmap().cacheKey());
    tile.hoverEventSlot(false);
    // Leaving is not animated, so the old place is expected at once, without retrying.
    QCOMPARE(tile.geometry(), QRect(30, 0, 270, 270));
    QCOMPARE(tile.pixmap(Qt::ReturnByValue).cacheKey(), tile.RestPixmap().cacheKey());

    // Without a guide, removing it does nothing; with one, it is hidden and kept.
    tile.removeClickGuide();
    tile.addClickGuide();
    QVERIFY(tile.Guide());
    QCOMPARE(tile.Guide()->size(), QSize(24, 24));
    tile.removeClickGuide();
    QVERIFY(tile.Guide()->isHidden());
}

void SolutionViewsTest::selectedHotSpotIgnoresHoverAndClicks()
{
    QWidget holder;
    holder.resize(400, 400);
    SolutionImageView spot(&holder, true);
    // The growth applies per side: a tenth of 128 is cut to 12 px, which gives 128 + 24 = 152 and
    // a corner at 100 - 12 = 88.
    spot.growth = 1.1f;
    // Makes a selected spot ignore further clicks, as the second click below shows.
    spot.SetReselectable(false);
    spot.SetRestGeometry(QRect(100, 100, 128, 128));
    spot.setGeometry(100, 100, 128, 128);
    QSignalSpy selected(&spot, &SolutionImageView::selectEvent);
    // The pointer grows it first; the click keeps that growth and selects it once.
    spot.hoverEventSlot(true);
    QPropertyAnimation* growing = spot.Animation();
    QTest::mouseClick(&spot, Qt::LeftButton);
    QCOMPARE(selected.size(), 1);
    // The same animation object shows that the click did not start the growth over.
    QCOMPARE(spot.Animation(), growing);
    QTRY_COMPARE(spot.geometry(), QRect(88, 88, 152, 152));
    // Leaving a selected spot must not shrink it, and the click after it must not select again.
    spot.hoverEventSlot(false);
    QTest::mouseClick(&spot, Qt::LeftButton);
    QCOMPARE(selected.size(), 1);
    QCOMPARE(spot.geometry(), QRect(88, 88, 152, 152));
    // The layout places a selected spot at half the hover growth.
    spot.SetRestGeometry(QRect(436, -3, 128, 128));
    // Half the growth is 6 px per side: 436 - 6 = 430, -3 - 6 = -9 and 128 + 12 = 140.
    QCOMPARE(spot.geometry(), QRect(430, -9, 140, 140));
    spot.SetSelected(false);
    QCOMPARE(spot.geometry(), QRect(436, -3, 128, 128));
    // Once it is no longer selected, the spot reacts to the pointer again.
    spot.hoverEventSlot(true);
    QVERIFY(spot.IsGrown());
}

void SolutionViewsTest::deskPictureGeometry_data()
{
    QTest::addColumn<QSize>("view");
    QTest::addColumn<QRect>("picture");
    QTest::addColumn<QRect>("camera");
    QTest::addColumn<QRect>("speakerphone");
    QTest::addColumn<QRect>("headset");
    // The picture takes the full width here; its height of 522 leaves 78 px, shared above and
    // below, with fractions cut off.
    QTest::newRow("wide enough") << QSize(1000, 600) << QRect(0, 38, 1000, 522) << QRect(436, -3, 128, 128)
                                 << QRect(226, 290, 128, 128) << QRect(631, 215, 142, 142);
    // The height of 400 sets the width to 765, and the 235 px left over put the left edge at 117.
    QTest::newRow("full height") << QSize(1000, 400) << QRect(117, 0, 765, 400) << QRect()
                                 << QRect() << QRect();
    // The width still follows the view's height, 300 × 765 / 400 = 573, and is centred at 113,
    // while the picture's height stays at 358.
    QTest::newRow("height floor") << QSize(800, 300) << QRect(113, 0, 573, 358) << QRect() << QRect() << QRect();
}

void SolutionViewsTest::deskPictureGeometry()
{
    QFETCH(QSize, view);
    QFETCH(QRect, picture);
    QFETCH(QRect, camera);
    QFETCH(QRect, speakerphone);
    QFETCH(QRect, headset);
    auto controller = std::make_shared<SolutionController>();
    SolutionWorkspaceView desk(controller->GetSolutions()[0]);
    desk.resize(view);
    desk.show();
    QCOMPARE(desk.Picture()->geometry(), picture);
    // Rows without hot spot values end after the picture check.
    if (camera.isNull())
        return;
    QCOMPARE(desk.HotSpots()[0]->geometry(), camera);
    QCOMPARE(desk.HotSpots()[1]->geometry(), speakerphone);
    QCOMPARE(desk.HotSpots()[2]->geometry(), headset);
    desk.SelectDeviceCategory(SolutionDeviceModle::CategoryCamera);
    // Resizing to the same size would not lay the picture out again, so the width goes up by one
    // pixel and back. The selected camera spot then sits at half its growth.
    desk.resize(view.width() + 1, view.height());
    desk.resize(view);
    QCOMPARE(desk.HotSpots()[0]->geometry(), QRect(430, -9, 140, 140));
}

void SolutionViewsTest::deskPictureChoosesTheCameraAndStoresTheGuideOnce()
{
    auto controller = std::make_shared<SolutionController>();
    // A spot may have no guide at all or a hidden one; both count as not shown.
    const auto guides = [](SolutionWorkspaceView& desk) {
        QList<bool> shown;
        for (SolutionImageView* spot : desk.HotSpots())
            shown << (spot->Guide() && !spot->Guide()->isHidden());
        return shown;
    };
    QString stored;
    {
        SolutionWorkspaceView desk(controller->GetSolutions()[1]);
        QSignalSpy chosen(&desk, &SolutionWorkspaceView::deviceSelected);
        // The camera's spot gets no guide, since the camera is chosen without a click.
        QCOMPARE(guides(desk), (QList<bool>{false, true, true}));
        // The desk chooses the camera by itself, but later through the event loop, so the spy
        // attached after construction still catches it.
        QVERIFY(chosen.wait(5000));
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen[0][0].value<SolutionDeviceModle::DeviceCategory>(), SolutionDeviceModle::CategoryCamera);
        // The camera's choice keeps the guides and stores nothing.
        desk.SelectDeviceCategory(SolutionDeviceModle::CategoryCamera);
        QCOMPARE(guides(desk), (QList<bool>{false, true, true}));
        CUtility::readUserValue("user.ini", "SolutionClickGuide", stored);
        QCOMPARE(stored, QString());
        // Clicking the selected spot does nothing.
        QTest::mouseClick(desk.HotSpots()[0], Qt::LeftButton);
        QCOMPARE(chosen.size(), 1);
        // The spot reports the choice, and the test answers with SelectDeviceCategory, as the
        // desk's owner would. After both steps the guides are gone and the value is stored.
        QTest::mouseClick(desk.HotSpots()[2], Qt::LeftButton);
        QCOMPARE(chosen.size(), 2);
        QCOMPARE(chosen[1][0].value<SolutionDeviceModle::DeviceCategory>(), SolutionDeviceModle::CategoryHeadset);
        desk.SelectDeviceCategory(SolutionDeviceModle::CategoryHeadset);
        QCOMPARE(guides(desk), (QList<bool>{false, false, false}));
        CUtility::readUserValue("user.ini", "SolutionClickGuide", stored);
        QCOMPARE(stored, QString("1"));
        // Only the first time writes it.
        CUtility::writeUserValue("user.ini", "SolutionClickGuide", "written once");
        desk.SelectDeviceCategory(SolutionDeviceModle::CategorySpeakerphone);
        CUtility::readUserValue("user.ini", "SolutionClickGuide", stored);
        // The marker text has survived, which shows that a later choice does not write the value
        // again.
        QCOMPARE(stored, QString("written once"));
    }
    CUtility::writeUserValue("user.ini", "SolutionClickGuide", "1");
    SolutionWorkspaceView next(controller->GetSolutions()[1]);
    QCOMPARE(guides(next), (QList<bool>{false, false, false}));
    // One "0" comes from each desk choosing its camera and the "2" from the headset click. The
    // second desk makes its choice while this check waits.
    QTRY_COMPARE(soltest::SortedEventValues(*m_cloud, "APP_SOLUTION_WORKSPACE_3D_CLICK"), (QStringList{"0", "0", "2"}));
}

void SolutionViewsTest::quickSwitchOpensCentredUnderTheTitle()
{
    auto controller = std::make_shared<SolutionController>();
    controller->SetCurrentSolution(SolutionModle::FlexibleWorkspace);
    QWidget window;
    window.resize(1000, 200);
    auto* title = new SolutionWorkSpaceTitleView(controller, &window);
    title->setGeometry(0, 50, 1000, 45);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(title->TitleButton()->text(), QString("Flexible Workspace"));
    QSignalSpy switched(title, &SolutionWorkSpaceTitleView::solutionSelected);
    QSignalSpy back(title, &SolutionWorkSpaceTitleView::clickback);
    QTest::mouseClick(title->BackButton(), Qt::LeftButton);
    QCOMPARE(back.size(), 1);

    HXButton* button = title->TitleButton();
    QTest::mouseClick(button, Qt::LeftButton);
    SolutionPopDialog* popup = title->Popup();
    QVERIFY(popup->isVisible());
    const QPoint corner = button->mapToGlobal(QPoint(0, 0));
    // The popup is 284 px wide and centred under the button: with a button of 184 px it starts 50
    // px further left. Its top touches the button's lower edge.
    QCOMPARE(popup->pos(), QPoint(corner.x() - (284 - button->width()) / 2, corner.y() + button->height()));
    QCOMPARE(popup->size(), QSize(284, 316));
    QCOMPARE(popup->Items().size(), 3);
    QCOMPARE(popup->Items()[2]->TitleLabel()->text(), QString("The World is My Workspace"));

    // Attached before the choice, because one click has to report the solution, close the popup
    // and change the title together.
    QSignalSpy closed(popup, &SolutionPopDialog::closeWindow);
    QTest::mouseClick(popup->Items()[2], Qt::LeftButton);
    QCOMPARE(switched.size(), 1);
    QCOMPARE(switched[0][0].value<SolutionModle::SolutionCategory>(), SolutionModle::AnywhereWorkspace);
    QCOMPARE(closed.size(), 1);
    QVERIFY(!popup->isVisible());
    QCOMPARE(button->text(), QString("The World is My Workspace"));
    // The event carries the number of the chosen solution, 2 for the last item.
    QTRY_COMPARE(soltest::EventValues(*m_cloud, "APP_SOLUTION_WORKSPACE_SWITCH"), QStringList{"2"});
}

void SolutionViewsTest::questionnaireTilesHoverAndChoose()
{
    auto controller = std::make_shared<SolutionController>();
    controller->RetranslateTexts();
    SolutionSelectionView page(controller);
    page.resize(1200, 700);
    page.show();
    QCOMPARE(page.TitleLabel()->text(), QString("Whats Your Setup?"));
    QStringList titles;
    for (SolutionHomeItemView* tile : page.Tiles())
        titles << tile->TitleLabel()->text();
    QCOMPARE(titles, (QStringList{"Fixed Workspace", "Flexible Workspace", "The World is My Workspace"}));
    QCOMPARE(page.Tiles()[0]->size(), QSize(330, 419));
    // The picture of 270 px is centred in the tile of 330 px, which leaves 30 px on each side.
    QCOMPARE(page.Tiles()[0]->Picture()->geometry(), QRect(30, 0, 270, 270));

    const auto disabled = [&page] {
        QList<bool> states;
        for (SolutionHomeItemView* tile : page.Tiles())
            states << !tile->Picture()->isEnabled();
        return states;
    };
    // The signal is sent directly, so the test does not depend on where the pointer is. The
    // pictures of the other two tiles are disabled.
    emit page.Tiles()[1]->hoverEvent(true);
    QCOMPARE(disabled(), (QList<bool>{true, false, true}));
    // The pointer leaves one tile before entering the next, the order in which real hover events
    // come.
    emit page.Tiles()[1]->hoverEvent(false);
    emit page.Tiles()[2]->hoverEvent(true);
    QCOMPARE(disabled(), (QList<bool>{true, true, false}));
    emit page.Tiles()[2]->hoverEvent(false);

    QSignalSpy chosen(&page, &SolutionSelectionView::solutionSelected);
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(page.Tiles()[1], Qt::LeftButton);
    // The choice is held back at first. Meanwhile a loading control covers the window, and it has
    // to be gone once the choice is reported.
    QCOMPARE(chosen.size(), 0);
    QCOMPARE(m_window->widgetsOnMask().size(), 1);
    QVERIFY(qobject_cast<HXLoadingControl*>(m_window->widgetsOnMask()[0]));
    QVERIFY(chosen.wait(5000));
    // The loading control stays for at least a second, so code that waits for the choice needs a
    // longer time limit than that.
    QVERIFY(clock.elapsed() >= 1000);
    QCOMPARE(chosen[0][0].value<SolutionModle::SolutionCategory>(), SolutionModle::FlexibleWorkspace);
    QCOMPARE(m_window->widgetsOnMask().size(), 0);
    // After the choice no tile is left dimmed, so the page is ready to be shown again.
    QCOMPARE(disabled(), (QList<bool>{false, false, false}));
    QTRY_COMPARE(soltest::EventValues(*m_cloud, "APP_SOLUTION_WORKSPACE_CLICK"), QStringList{"1"});
}

// The test class is defined in this .cpp, so its moc file has to be included here as well; without
// it the class's meta object would be missing when linking.
HX_QTEST_MAIN(SolutionViewsTest)
#include "SolutionViewsTest.moc"
