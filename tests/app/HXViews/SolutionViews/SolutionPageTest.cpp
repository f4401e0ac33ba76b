// The solutions page as a user drives it, against the fake web store: a workspace opened from the
// questionnaire, the bundle changed through the cards and the cart bar, the quick switch, new
// prices taking sold-out and unpriced devices out of the bundle, the network-error box with
// Refresh, region changes and device reports from the event bus.

#include "HXViews/SolutionViews/SolutionAddToCartView.h"
#include "HXViews/SolutionViews/SolutionController.h"
#include "HXViews/SolutionViews/SolutionDetailView.h"
#include "HXViews/SolutionViews/SolutionDeviceContentControl.h"
#include "HXViews/SolutionViews/SolutionDeviceInfoView.h"
#include "HXViews/SolutionViews/SolutionMainView.h"
#include "HXViews/SolutionViews/SolutionPopDialog.h"
#include "HXViews/SolutionViews/SolutionSelectionView.h"
#include "HXViews/SolutionViews/SolutionWorkSpaceTitleView.h"
#include "HXViews/SolutionViews/SolutionWorkspaceView.h"
#include "HXViews/SolutionViews/SolutionImageView.h"

#include "Common/CUtility.h"
#include "ConfigManager/EventModels.h"
#include "Controls/HXButton.h"
#include "Controls/HXIconButton.h"
#include "WebApi/ServiceHosts.h"
#include "WebApi/WebTimeouts.h"

#include "MessageBoxAnswerer.h"
#include "SolutionTestSupport.h"
#include "hxtest/FakeMainWindowServices.h"
#include "hxtest/QtTestMain.h"

#include <HXEventBus/EventBus.h>

#include <QDesktopServices>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QThreadPool>
#include <QtTest>

#include <thread>

namespace {

// A row carries its device code as object name. The list keeps the order of the bar, so
// comparisons check the order of the rows too.
QStringList CartRows(SolutionDetailView* detail)
{
    QStringList codes;
    for (QWidget* row : detail->CartBar()->Rows())
        codes << row->objectName();
    return codes;
}

// Covers the category now on display, not the whole workspace. Cards() can contain null entries,
// which are skipped here and in Card().
QMap<QString, int> CardStates(SolutionDetailView* detail)
{
    QMap<QString, int> states;
    for (SolutionDeviceContentControl* card : detail->DeviceList()->Cards())
        if (card)
            states[QString::fromStdString(card->GetDeviceCode())] = card->AddBtnState();
    return states;
}

// Gives nullptr when the displayed category has no card for the code. Look the card up again after
// a category change, because the list is then a different one.
SolutionDeviceContentControl* Card(SolutionDetailView* detail, const char* code)
{
    for (SolutionDeviceContentControl* card : detail->DeviceList()->Cards())
        if (card && card->GetDeviceCode() == code)
            return card;
    return nullptr;
}

// A sale status of 0 means on sale, and 1 makes the device sold out. The title and handle are
// filler that no test here checks.
QJsonObject Variant(const char* sku, const char* price, qint64 id, int saleStatus = 0)
{
    return QJsonObject{{"title", QString("Helmix ") + sku}, {"sku", sku},       {"price", price},
                       {"handle", "h"},                     {"shopify_id", id}, {"shopify_sale_status", saleStatus}};
}

} // namespace

// Each test builds its own page as a local, so the page is already destroyed when cleanup() runs.
// The fake store is the part they share.
class SolutionPageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aTileOpensItsWorkspaceASecondLater();
    void replacingAndRemovingKeepBundleCartAndCardsTogether();
    void aQuickSwitchRebuildsThePageWithTheNewDefaultBundle();
    void soldOutAndUnpricedDevicesLeaveTheBundle();
    void theNetworkErrorBoxShowsOnlyWhileThePageIsVisible();
    void regionChangesFetchOnlyOutsideJapanWhileShown();
    void aDeviceReportFromAnotherThreadMarksItsCard();
    void backKeepsTheWorkspacePageUntilTheNextOne();

private:
    // Opens the workspace through its tile and waits for its page and its first device list.
    SolutionDetailView* Open(SolutionMainView& page, int workspace);

    std::unique_ptr<hxtest::FakeCloud> m_cloud;
    // Made anew in init() and dropped in cleanup(), so an answer set with answerSolutionPageShown
    // cannot leak into the next test.
    std::unique_ptr<hxtest::FakeMainWindowServices> m_window;
    soltest::OpenedUrls m_opened;
};

void SolutionPageTest::initTestCase()
{
    m_cloud = std::make_unique<hxtest::FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    // Keeps https links inside the test process, where they are recorded and no browser is
    // started.
    QDesktopServices::setUrlHandler("https", &m_opened, "open");
}

void SolutionPageTest::init()
{
    QVERIFY(m_cloud->Clear());
    WebTimeouts::Reset();
    SetRegion("US");
    CUtility::setRegionAbbr("US");
    // Stored user settings outlast a page, so this one is put back to empty and each test starts
    // from the same value.
    CUtility::writeUserValue("user.ini", "SolutionClickGuide", "");
    m_opened.urls.clear();
    m_window = std::make_unique<hxtest::FakeMainWindowServices>();
    // Has to be in place before a test constructs its page.
    m_window->install();
}

void SolutionPageTest::cleanup()
{
    // The pool is drained before the window services go away, so no background work is left
    // running without them.
    QThreadPool::globalInstance()->waitForDone();
    m_window.reset();
}

// Returns nullptr on a timeout because QVERIFY cannot be used in a function that returns a value.
// Callers check the result with QVERIFY before using it.
SolutionDetailView* SolutionPageTest::Open(SolutionMainView& page, int workspace)
{
    // Connected before the click. The signal comes about a second later, and wait() keeps the
    // event loop running until then.
    QSignalSpy selected(page.SelectionView(), &SolutionSelectionView::solutionSelected);
    QTest::mouseClick(page.SelectionView()->Tiles()[workspace], Qt::LeftButton);
    if (!selected.wait(5000))
        return nullptr;
    SolutionDetailView* detail = page.DetailView();
    // The page exists before its first device list does, so a second wait is needed before cards
    // can be looked up.
    if (!detail || !QTest::qWaitFor([detail] { return detail->DeviceList() != nullptr; }, 5000))
        return nullptr;
    return detail;
}

void SolutionPageTest::aTileOpensItsWorkspaceASecondLater()
{
    SolutionMainView page;
    page.show();
    QCOMPARE(page.minimumSize(), QSize(1210, 718));
    // Index 0 is the questionnaire and index 1 the workspace page.
    QCOMPARE(page.Stack()->currentIndex(), 0);
    QSignalSpy prices(page.Controller().get(), &SolutionController::priceChanged);
    SolutionDetailView* detail = Open(page, SolutionModle::FixedWorkspace);
    QVERIFY(detail);
    QCOMPARE(page.Stack()->currentIndex(), 1);
    QCOMPARE(detail->TitleView()->TitleButton()->text(), QString("Fixed Workspace"));
    // There is no speakerphone row: this workspace offers speakerphones but has none in its
    // default bundle.
    QCOMPARE(CartRows(detail), (QStringList{"A5244", "A6150"}));
    QCOMPARE(detail->DeviceList()->GetCategory(), SolutionDeviceModle::CategoryCamera);
    QCOMPARE(detail->DeviceList()->objectName(), QString("DeviceDetailView"));
    // The button depends on the category's place in the bundle: the chosen camera can be removed,
    // and the other one would replace it. With no camera chosen both would say add.
    QCOMPARE(CardStates(detail), (QMap<QString, int>{{"A5244", RemoveFromBundle}, {"A5230", ReplaceInBundle}}));
    QVERIFY(detail->WorkspaceView()->HotSpots()[0]->IsSelected());

    // The fetch started with the page fills the cards and the total.
    QVERIFY(!prices.isEmpty() || prices.wait(10000));
    // 599.99 for the camera plus 149.99 for the headset. Coupons are not taken off.
    QTRY_COMPARE(detail->CartBar()->TotalLabel()->text(), QString("Total: $749.98"));
    QCOMPARE(Card(detail, "A5244")->findChild<QLabel*>("DevicePriceLab")->text(), QString("$ 599.99"));
    // Usage events reach the store in the background, so they are polled for and not read at once.
    QTRY_COMPARE(soltest::EventValues(*m_cloud, "APP_SOLUTION_WORKSPACE_CLICK"), QStringList{"0"});
    QTRY_COMPARE(soltest::EventValues(*m_cloud, "APP_SOLUTION_WORKSPACE_3D_CLICK"), QStringList{"0"});
}

void SolutionPageTest::replacingAndRemovingKeepBundleCartAndCardsTogether()
{
    SolutionMainView page;
    page.show();
    QSignalSpy prices(page.Controller().get(), &SolutionController::priceChanged);
    SolutionDetailView* detail = Open(page, SolutionModle::FixedWorkspace);
    QVERIFY(detail);
    QVERIFY(!prices.isEmpty() || prices.wait(10000));
    QTRY_COMPARE(detail->CartBar()->TotalLabel()->text(), QString("Total: $749.98"));
    auto controller = page.Controller();
    // Reads the controller afresh on each call, so the same lambda serves after every click.
    const auto bundle = [&controller] {
        QMap<int, QString> entries;
        for (const auto& entry : controller->GetSelectedDevices())
            entries[entry.first] = QString::fromStdString(entry.second);
        return entries;
    };

    // The other camera's card replaces the bundle camera.
    QTest::mouseClick(Card(detail, "A5230")->findChild<HXIconButton*>("DeviceAddBtn"), Qt::LeftButton);
    QCOMPARE(bundle(), (QMap<int, QString>{{0, "A5230"}, {2, "A6150"}}));
    QCOMPARE(CartRows(detail), (QStringList{"A5230", "A6150"}));
    QCOMPARE(CardStates(detail), (QMap<QString, int>{{"A5244", ReplaceInBundle}, {"A5230", RemoveFromBundle}}));
    QCOMPARE(detail->DeviceList()->ShownCard()->GetDeviceCode(), std::string("A5230"));
    QCOMPARE(detail->CartBar()->TotalLabel()->text(), QString("Total: $279.98"));

    // Removing the headset from the cart leaves the camera list alone.
    SolutionDeviceInfoView* cameras = detail->DeviceList();
    // Rows follow the category order, so row 1 is the headset.
    QTest::mouseClick(detail->CartBar()->Rows()[1]->findChild<HXButton*>("CartDeleteBtn"), Qt::LeftButton);
    QCOMPARE(bundle(), (QMap<int, QString>{{0, "A5230"}}));
    QCOMPARE(CartRows(detail), QStringList{"A5230"});
    QCOMPARE(detail->DeviceList(), cameras);
    QCOMPARE(detail->CartBar()->TotalLabel()->text(), QString("Total: $129.99"));

    // A cart picture shows its device's category and level without changing the bundle.
    QTest::mouseClick(detail->WorkspaceView()->HotSpots()[2], Qt::LeftButton);
    QCOMPARE(detail->DeviceList()->GetCategory(), SolutionDeviceModle::CategoryHeadset);
    SolutionDeviceInfoView* headsets = detail->DeviceList();
    // Clicking the category already on display keeps the same list object. Both headsets offer
    // add, not replace, since the headset was removed above.
    QTest::mouseClick(detail->WorkspaceView()->HotSpots()[2], Qt::LeftButton);
    QCOMPARE(detail->DeviceList(), headsets);
    QCOMPARE(CardStates(detail), (QMap<QString, int>{{"A6150", AddToBundle}, {"A6152", AddToBundle}}));
    QTest::mouseClick(detail->CartBar()->Rows()[0]->findChild<HXButton*>("CartDeviceLab"), Qt::LeftButton);
    QCOMPARE(detail->DeviceList()->GetCategory(), SolutionDeviceModle::CategoryCamera);
    QCOMPARE(detail->DeviceList()->ShownCard()->GetDeviceCode(), std::string("A5230"));
    QCOMPARE(bundle(), (QMap<int, QString>{{0, "A5230"}}));

    // Removing the last device empties the total and hides the bar.
    QTest::mouseClick(Card(detail, "A5230")->findChild<HXIconButton*>("DeviceAddBtn"), Qt::LeftButton);
    QVERIFY(bundle().isEmpty());
    QCOMPARE(CardStates(detail), (QMap<QString, int>{{"A5244", AddToBundle}, {"A5230", AddToBundle}}));
    // An empty bundle shows the placeholder and not a total of zero.
    QCOMPARE(detail->CartBar()->TotalLabel()->text(), QString("Total: $--.--"));
    QVERIFY(detail->CartBar()->isHidden());

    // A price of 29.90 shows without its trailing zero.
    controller->GetCurrentDevices().at("A5244").price = "29.90";
    QTest::mouseClick(Card(detail, "A5244")->findChild<HXIconButton*>("DeviceAddBtn"), Qt::LeftButton);
    QVERIFY(!detail->CartBar()->isHidden());
    QCOMPARE(detail->CartBar()->TotalLabel()->text(), QString("Total: $29.9"));
}

void SolutionPageTest::aQuickSwitchRebuildsThePageWithTheNewDefaultBundle()
{
    SolutionMainView page;
    page.show();
    QSignalSpy prices(page.Controller().get(), &SolutionController::priceChanged);
    // A QPointer turns null when the page is deleted, which is how the test notices the switch. A
    // plain pointer would dangle.
    QPointer<SolutionDetailView> first = Open(page, SolutionModle::FixedWorkspace);
    QVERIFY(first);
    QVERIFY(!prices.isEmpty() || prices.wait(10000));
    // Kept as a baseline, so the later check proves that the switch caused exactly one more price
    // request.
    const int variantsAsked = m_cloud->RequestsUnder("/api/variants").size();

    QTest::mouseClick(first->TitleView()->TitleButton(), Qt::LeftButton);
    SolutionPopDialog* popup = first->TitleView()->Popup();
    QVERIFY(popup->isVisible());
    QTest::mouseClick(popup->Items()[SolutionModle::AnywhereWorkspace], Qt::LeftButton);
    QVERIFY(!popup->isVisible());
    // The page that asked stays until the switch, 100 ms later.
    QCOMPARE(page.DetailView(), first.data());
    // Waits for the old page to be destroyed. DetailView() is read after that, so it gives the new
    // page.
    QTRY_VERIFY(!first);
    SolutionDetailView* second = page.DetailView();
    QVERIFY(second);
    QCOMPARE(page.Controller()->GetCurrentSolutionCategory(), int(SolutionModle::AnywhereWorkspace));
    // The speakerphone A5116 counts as on sale until the new prices arrive.
    QCOMPARE(CartRows(second), (QStringList{"A5240", "A5104", "A6150"}));
    QCOMPARE(second->TitleView()->TitleButton()->text(), QString("The World is My Workspace"));
    // The spy has counted since the first page: one signal for its fetch and one for the fetch
    // after the switch.
    QTRY_COMPARE_WITH_TIMEOUT(prices.size(), 2, 10000);
    QCOMPARE(m_cloud->RequestsUnder("/api/variants").size(), variantsAsked + 1);
    QTRY_COMPARE(soltest::EventValues(*m_cloud, "APP_SOLUTION_WORKSPACE_SWITCH"), QStringList{"2"});
}

void SolutionPageTest::soldOutAndUnpricedDevicesLeaveTheBundle()
{
    // The headset is sold out; the store does not list the bundle camera.
    QJsonArray variants;
    // Three of the nine SKUs are listed. A5244 is missing and so ends without a price, while A6150
    // is priced but has sale status 1.
    variants.append(Variant("A5230011", "129.99", 40123456789004));
    variants.append(Variant("A6150032", "149.99", 40123456789007, 1));
    variants.append(Variant("A6152012", "179.99", 40123456789008));
    QVERIFY(m_cloud->Script(QJsonObject{{"prefix", "/api/variants"}, {"json", variants}}));
    SolutionMainView page;
    page.show();
    QSignalSpy prices(page.Controller().get(), &SolutionController::priceChanged);
    SolutionDetailView* detail = Open(page, SolutionModle::FixedWorkspace);
    QVERIFY(detail);
    QVERIFY(!prices.isEmpty() || prices.wait(10000));
    // Both default devices go, and nothing takes their place, although A5230 and A6152 are priced
    // and on sale.
    QTRY_VERIFY(page.Controller()->GetSelectedDevices().empty());
    QVERIFY(CartRows(detail).isEmpty());
    QVERIFY(detail->CartBar()->isHidden());
    // The unpriced camera lost its button and card; the other camera stays.
    QCOMPARE(detail->DeviceList()->LevelButtons().keys(), QList<int>{1});
    QCOMPARE(CardStates(detail), (QMap<QString, int>{{"A5230", AddToBundle}}));
    QTest::mouseClick(detail->WorkspaceView()->HotSpots()[2], Qt::LeftButton);
    // A sold-out device keeps its card with its own button state, unlike an unpriced one, whose
    // card disappears.
    QCOMPARE(CardStates(detail), (QMap<QString, int>{{"A6150", SoldOut}, {"A6152", AddToBundle}}));
    // A category the store prices nothing of shows an empty list.
    QTest::mouseClick(detail->WorkspaceView()->HotSpots()[1], Qt::LeftButton);
    QVERIFY(detail->DeviceList()->LevelButtons().isEmpty());
    QVERIFY(!detail->DeviceList()->ShownCard());
}

void SolutionPageTest::theNetworkErrorBoxShowsOnlyWhileThePageIsVisible()
{
    // The rule covers two requests: the fetch while hidden and the first one while visible. The
    // third, started by Refresh, gets the store's normal data.
    QVERIFY(m_cloud->Script(QJsonObject{{"prefix", "/api/variants"}, {"status", 500}, {"times", 2}}));
    SolutionMainView page;
    QSignalSpy errors(page.Controller().get(), &SolutionController::networkError);
    QSignalSpy prices(page.Controller().get(), &SolutionController::priceChanged);
    // Presses Refresh in any box that appears and records its text, so an empty list proves that
    // no box was shown.
    kittest::MessageBoxAnswerer answers({"Refresh"});
    // Hidden: the error shows nothing, not even later.
    page.Controller()->FetchPrices();
    QVERIFY(errors.wait(10000));
    // Events are processed both before and after show(), so a box that was merely postponed would
    // be caught too.
    QCoreApplication::processEvents();
    page.show();
    QCoreApplication::processEvents();
    QVERIFY(answers.Texts().isEmpty());

    // Visible: the box offers Refresh, which fetches again and succeeds.
    page.Controller()->FetchPrices();
    QVERIFY(errors.wait(10000));
    QTRY_COMPARE(answers.Texts(), QStringList{"Network abnormality, please try again."});
    QVERIFY(!prices.isEmpty() || prices.wait(10000));
    // Two failed fetches plus the one from Refresh. A higher count would mean that the box started
    // more than one fetch.
    QCOMPARE(m_cloud->RequestsUnder("/api/variants").size(), 3);
    QCOMPARE(page.Controller()->AllDevices()[0].at("A5244").price, std::string("599.99"));
}

void SolutionPageTest::regionChangesFetchOnlyOutsideJapanWhileShown()
{
    SolutionMainView page;
    // The page is never shown as a widget here. Whether it counts as shown comes from the main
    // window services, which this call controls.
    m_window->answerSolutionPageShown(true);
    // Three spellings, because the region must be recognised whatever its case.
    for (const char* region : {"jp", "JP", "Jp"}) {
        EventModels::RegionChangedEvent event;
        event.Region = region;
        EventBus::Global().Publish(event);
    }
    // A request may still be on its way from a pool thread, so the pool is drained before checking
    // that none was sent.
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(m_cloud->RequestsUnder("/api/variants").isEmpty());

    m_window->answerSolutionPageShown(false);
    EventModels::RegionChangedEvent hidden;
    // The same region is published again further down with the page shown, so visibility is the
    // only difference between the two cases.
    hidden.Region = "DE";
    EventBus::Global().Publish(hidden);
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(m_cloud->RequestsUnder("/api/variants").isEmpty());

    m_window->answerSolutionPageShown(true);
    QSignalSpy prices(page.Controller().get(), &SolutionController::priceChanged);
    EventModels::RegionChangedEvent shown;
    shown.Region = "DE";
    EventBus::Global().Publish(shown);
    QVERIFY(!prices.isEmpty() || prices.wait(10000));
    // One request in total, so the four earlier events started none.
    QCOMPARE(m_cloud->RequestsUnder("/api/variants").size(), 1);
}

void SolutionPageTest::aDeviceReportFromAnotherThreadMarksItsCard()
{
    SolutionMainView page;
    page.show();
    // Reported while the questionnaire is shown: the next page knows it.
    std::thread early([] {
        EventModels::DeviceDetectedEvent event;
        event.Detected = true;
        event.ProductCode = "A5230";
        EventBus::Global().Publish(event);
    });
    early.join();
    // The report comes from another thread, so the event loop has to run before the controller on
    // this thread knows the device.
    QTRY_COMPARE(page.Controller()->GetConnectedDevices().count("A5230"), std::size_t(1));
    SolutionDetailView* detail = Open(page, SolutionModle::FixedWorkspace);
    QVERIFY(detail);
    // Checked without waiting: a new page takes its marks from the controller's connected devices
    // when it builds its cards.
    QVERIFY(soltest::ShownLabel(Card(detail, "A5230"), "Connected"));
    QVERIFY(!soltest::ShownLabel(Card(detail, "A5244"), "Connected"));

    // One event object is reused for two reports, a device found and then another one lost, so
    // both directions are tested on a page already open.
    std::thread reporter([] {
        EventModels::DeviceDetectedEvent event;
        event.Detected = true;
        event.ProductCode = "A5244";
        EventBus::Global().Publish(event);
        event.Detected = false;
        event.ProductCode = "A5230";
        EventBus::Global().Publish(event);
    });
    reporter.join();
    // The labels change after the reporter thread has ended, once this thread has processed the
    // events, hence the polling.
    QTRY_VERIFY(soltest::ShownLabel(Card(detail, "A5244"), "Connected"));
    QTRY_VERIFY(!soltest::ShownLabel(Card(detail, "A5230"), "Connected"));
    QCOMPARE(page.Controller()->GetConnectedDevices().count("A5230"), std::size_t(0));
}

void SolutionPageTest::backKeepsTheWorkspacePageUntilTheNextOne()
{
    SolutionMainView page;
    page.show();
    QPointer<SolutionDetailView> first = Open(page, SolutionModle::FlexibleWorkspace);
    QVERIFY(first);
    QCOMPARE(CartRows(first), (QStringList{"A5230", "A5110", "A6150"}));
    // Changes the bundle on purpose. Otherwise the default bundle at the end would not show that
    // opening the workspace resets it.
    QTest::mouseClick(first->CartBar()->Rows()[2]->findChild<HXButton*>("CartDeleteBtn"), Qt::LeftButton);
    QCOMPARE(CartRows(first), (QStringList{"A5230", "A5110"}));
    QTest::mouseClick(first->TitleView()->BackButton(), Qt::LeftButton);
    QCOMPARE(page.Stack()->currentIndex(), 0);
    // Going back hides the page without deleting it, so pointers to it stay valid until the next
    // workspace is opened.
    QVERIFY(first);
    QVERIFY(!first->isVisible());
    // Opening the same workspace again builds a new page with the default bundle.
    SolutionDetailView* again = Open(page, SolutionModle::FlexibleWorkspace);
    QVERIFY(again);
    // The old page is gone by the time Open() returns, so at most one workspace page exists at a
    // time.
    QVERIFY(!first);
    QCOMPARE(CartRows(again), (QStringList{"A5230", "A5110", "A6150"}));
}

// Supplies main() for this separate test program. The .moc include completes the Q_OBJECT class
// defined in this .cpp file.
HX_QTEST_MAIN(SolutionPageTest)
#include "SolutionPageTest.moc"
