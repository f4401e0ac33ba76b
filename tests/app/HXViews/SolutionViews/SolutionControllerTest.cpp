// The solutions catalogue and its shop data: devices, levels and default bundles per workspace,
// retranslation, the price fetch against the fake web store (order, coupons, failures, an older
// fetch answering last), the total and the cart link.

#include "HXViews/SolutionViews/SolutionController.h"

#include "WebApi/ServiceHosts.h"
#include "WebApi/SolutionWebApi.h"
#include "WebApi/WebTimeouts.h"

#include "FakeCloud.h"
#include "hxtest/QtTestMain.h"

#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QThreadPool>
#include <QtTest>

using Levels = QMap<QString, int>;
using Bundle = QMap<int, QString>;
// The macro takes one argument, so a type with a comma such as QMap<QString, int> needs the alias.
// Without the declaration the maps could not travel through the data columns and QFETCH.
Q_DECLARE_METATYPE(Levels)
Q_DECLARE_METATYPE(Bundle)

namespace {

// The text is compared whole with SkuList() and with the request targets, so the order counts as
// well as the content. A device code is the first five characters of its SKU: A5230011 belongs to
// A5230.
const QByteArray kNineSkus = "A5104011,A5110011,A5114041,A5116011,A5230011,A5240011,A5244011,A6150032,A6152012";

// Reduces a workspace to code and level, so one QCOMPARE against a literal map finds missing
// devices, extra devices and wrong levels together.
Levels LevelsOf(SolutionController& controller, int workspace)
{
    Levels levels;
    for (const auto& device : controller.AllDevices()[workspace])
        levels[QString::fromStdString(device.first)] = device.second.level;
    return levels;
}

// Keyed by category number. A category with nothing selected has no key, so comparing with a
// literal map also proves which categories are empty.
Bundle BundleOf(SolutionController& controller)
{
    Bundle bundle;
    for (const auto& entry : controller.GetSelectedDevices())
        bundle[entry.first] = QString::fromStdString(entry.second);
    return bundle;
}

// at() throws when the workspace does not hold the code. Callers that loop over workspaces must
// check count() first, because the device sets differ.
std::string Price(SolutionController& controller, int workspace, const char* code)
{
    return controller.AllDevices()[workspace].at(code).price;
}

} // namespace

// Stands in for the browser. QDesktopServices finds its handler by slot name, so the class needs
// Q_OBJECT, and the slot's name must match the "open" given to setUrlHandler.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

class SolutionControllerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void eachWorkspaceOffersItsDevicesAtItsLevels_data();
    void eachWorkspaceOffersItsDevicesAtItsLevels();
    void aSoldOutLevelZeroDeviceLeavesItsCategoryOut();
    void recordsAndBundleOperations();
    void retranslatingTwiceChangesNothing();
    void aFetchAsksForVariantsThenCouponsOfTheNineSkus();
    void couponDiscounts_data();
    void couponDiscounts();
    void aSkuMissingFromTheReplyEndsWithAnEmptyPrice();
    void storeValuesThatAreNoAmountGiveNoPriceAndNoCoupon();
    void failedVariantsGiveANetworkError_data();
    void failedVariantsGiveANetworkError();
    void failedCouponsStillGivePrices();
    void onlyTheNewestFetchCounts();
    void totals_data();
    void totals();
    void theCartLinkCarriesTheBundlesVariants();

private:
    // Shared by the whole run and emptied before a test starts, so a scripted rule has to be set
    // inside the test that needs it.
    std::unique_ptr<hxtest::FakeCloud> m_cloud;
    // Registered by address as the https handler, so it has to live as long as links can be
    // opened. Being a member ties it to the test object.
    OpenedUrls m_opened;
};

void SolutionControllerTest::initTestCase()
{
    m_cloud = std::make_unique<hxtest::FakeCloud>();
    // A failure here makes Qt Test skip the test functions, so a fake store that did not start is
    // reported once with its own error text.
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    QDesktopServices::setUrlHandler("https", &m_opened, "open");
}

// Runs before each test function and again before each data row. The request counts below start
// from zero, and a shortened timeout from an earlier row is undone here.
void SolutionControllerTest::init()
{
    QVERIFY(m_cloud->Clear());
    WebTimeouts::Reset();
    SetRegion("US");
    m_opened.urls.clear();
}

void SolutionControllerTest::cleanup()
{
    // Lets work on the global pool end before the next test clears the store. A straggling request
    // could otherwise be counted in the next test or use up its scripted reply.
    QThreadPool::globalInstance()->waitForDone();
}

// The bundle column holds level 0 devices, but not necessarily one per category: in "fixed" the
// A5114 has level 0 and still stays out, so category 1 has no key. Levels belong to the workspace,
// not to the device: A5230 is level 1, 0 and 1 in the three rows.
void SolutionControllerTest::eachWorkspaceOffersItsDevicesAtItsLevels_data()
{
    QTest::addColumn<int>("workspace");
    QTest::addColumn<Levels>("levels");
    QTest::addColumn<Bundle>("bundle");
    QTest::newRow("fixed") << 0
                           << Levels{{"A5244", 0}, {"A5230", 1}, {"A5114", 0}, {"A5110", 1},
                                     {"A5104", 2}, {"A6150", 0}, {"A6152", 1}}
                           << Bundle{{0, "A5244"}, {2, "A6150"}};
    QTest::newRow("flexible") << 1
                              << Levels{{"A5230", 0}, {"A5240", 1}, {"A5110", 0}, {"A5104", 1},
                                        {"A5114", 2}, {"A6150", 0}, {"A6152", 1}}
                              << Bundle{{0, "A5230"}, {1, "A5110"}, {2, "A6150"}};
    QTest::newRow("anywhere") << 2
                              << Levels{{"A5240", 0}, {"A5230", 1}, {"A5104", 0}, {"A5116", 1},
                                        {"A6150", 0}, {"A6152", 1}}
                              << Bundle{{0, "A5240"}, {1, "A5104"}, {2, "A6150"}};
}

void SolutionControllerTest::eachWorkspaceOffersItsDevicesAtItsLevels()
{
    QFETCH(int, workspace);
    QFETCH(Levels, levels);
    QFETCH(Bundle, bundle);
    SolutionController controller;
    QCOMPARE(controller.GetCurrentSolutionCategory(), 0);
    // Devices can be read for a workspace that is not current. The bundle belongs to the current
    // one, so it is read after SetCurrentSolution.
    QCOMPARE(LevelsOf(controller, workspace), levels);
    controller.SetCurrentSolution(workspace);
    QCOMPARE(controller.GetCurrentSolutionCategory(), workspace);
    QCOMPARE(BundleOf(controller), bundle);
    const SolutionModle solution = controller.GetCurrentSolution();
    QVERIFY(solution.image.startsWith(":/Images/Images/Solution/"));
    QCOMPARE(solution.typicalImages.size(), 3);
    QCOMPARE(solution.perfectLevelText, QString("Perfect for You"));
    for (const auto& device : controller.GetCurrentDevices()) {
        const SolutionDeviceModle& record = device.second;
        // "--.--" is the price before a fetch has answered. It differs from the empty price, which
        // means that the store answered without a usable one.
        QCOMPARE(record.price, std::string("--.--"));
        // substr(1) drops the leading letter: A5244 gives
        // ":/Images/Images/Solution/device5244.png".
        QCOMPARE(record.image, ":/Images/Images/Solution/device" + record.code.substr(1) + ".png");
        QVERIFY(record.shopPath.find("?utm_source=app&utm_medium=pc&utm_content=&utm_campaign=solution&utm_term=") !=
                std::string::npos);
        const bool hasVideo = record.code != "A5114" && record.code != "A5116" && record.code != "A6152";
        QCOMPARE(record.videoUrl.rfind("https://", 0) == 0, hasVideo);
        QCOMPARE(record.videoUrl.empty(), !hasVideo);
    }
    // The SKU ending is not the same for each device (032 here, 011 for A5230), so it cannot be
    // derived from the code.
    QCOMPARE(controller.GetCurrentDevices().at("A6150").sku, std::string("A6150032"));
}

void SolutionControllerTest::aSoldOutLevelZeroDeviceLeavesItsCategoryOut()
{
    SolutionController controller;
    // Marked before SetCurrentSolution because that call builds the default bundle. The level 1
    // camera A5240 does not step in: category 0 stays empty while the other two are filled as
    // usual.
    controller.AllDevices()[1].at("A5230").soldOut = true;
    controller.SetCurrentSolution(1);
    QCOMPARE(BundleOf(controller), (Bundle{{1, "A5110"}, {2, "A6150"}}));
}

void SolutionControllerTest::recordsAndBundleOperations()
{
    SolutionController controller;
    // Taken as a number before the unknown id is used. Selecting workspace 7 and reading its
    // solution adds exactly one blank record, and neither call fails.
    const std::size_t before = controller.GetSolutions().size();
    QVERIFY(controller.GetSolutions().count(7) == 0);
    controller.SetCurrentSolution(7);
    QVERIFY(controller.GetCurrentSolution().title.isEmpty());
    QCOMPARE(controller.GetSolutions().size(), before + 1);
    QVERIFY(controller.GetSelectedDevices().empty());
    QVERIFY(controller.GetCurrentDevices().empty());

    controller.SetCurrentSolution(0);
    // Category 1 is already empty in this workspace's default bundle, so unselecting it must
    // change nothing.
    controller.UnselectDevice(SolutionDeviceModle::CategorySpeakerphone);
    QCOMPARE(BundleOf(controller), (Bundle{{0, "A5244"}, {2, "A6150"}}));
    // A category holds one device. Selecting A6152 pushes out A6150, while A5114 fills a category
    // that was empty.
    controller.SelectDevice(SolutionDeviceModle::CategoryHeadset, "A6152");
    controller.SelectDevice(SolutionDeviceModle::CategorySpeakerphone, "A5114");
    QCOMPARE(BundleOf(controller), (Bundle{{0, "A5244"}, {1, "A5114"}, {2, "A6152"}}));
    controller.UnselectDevice(SolutionDeviceModle::CategoryCamera);
    QCOMPARE(BundleOf(controller), (Bundle{{1, "A5114"}, {2, "A6152"}}));

    // Connected devices are keyed by code, so a repeated report counts once and removing an
    // unknown code does nothing. Three adds and two removes leave A5230 alone.
    controller.AddConnectedDevice("A5230");
    controller.AddConnectedDevice("A5230");
    controller.AddConnectedDevice("A6150");
    controller.RemoveConnectedDevice("A5110");
    controller.RemoveConnectedDevice("A6150");
    QCOMPARE(controller.GetConnectedDevices().size(), std::size_t(1));
    QCOMPARE(controller.GetConnectedDevices().at("A5230"), std::string("A5230"));
}

void SolutionControllerTest::retranslatingTwiceChangesNothing()
{
    SolutionController controller;
    // A new controller does not have every text yet: this brief stays empty until RetranslateTexts
    // runs, while the one for A5114 is there from the start. The first call may therefore change
    // texts, and the second must not.
    QVERIFY(controller.AllDevices()[0].at("A5244").brief.isEmpty());
    QCOMPARE(controller.AllDevices()[0].at("A5114").brief, QString("Plug and Paly Meetings"));
    // Set before retranslating to show that only texts are rewritten and shop data survives.
    controller.AllDevices()[2].at("A5104").price = "99.99";
    controller.RetranslateTexts();
    // Plain auto makes a copy. A reference would follow the second call, and the loop below would
    // compare the records with themselves.
    const auto once = controller.AllDevices();
    const auto solutions = controller.GetSolutions().size();
    QCOMPARE(once.at(0).at("A5244").brief, QString("Simple Your Workspace"));
    QVERIFY(once.at(2).at("A6152").detail.startsWith("1. Soundproof meetings"));
    QCOMPARE(once.at(2).at("A5104").price, std::string("99.99"));
    controller.RetranslateTexts();
    QCOMPARE(controller.GetSolutions().size(), solutions);
    for (const auto& workspace : once) {
        QCOMPARE(controller.AllDevices()[workspace.first].size(), workspace.second.size());
        for (const auto& device : workspace.second) {
            const SolutionDeviceModle& again = controller.AllDevices()[workspace.first].at(device.first);
            QCOMPARE(again.brief, device.second.brief);
            QCOMPARE(again.detail, device.second.detail);
            QCOMPARE(again.level, device.second.level);
        }
    }
    // A5116 belongs to workspace 2 alone and A5244 to workspace 0 alone. Writing texts by code
    // must not create them in a workspace that does not offer them.
    QVERIFY(controller.AllDevices()[0].count("A5116") == 0);
    QVERIFY(controller.AllDevices()[1].count("A5244") == 0);
}

void SolutionControllerTest::aFetchAsksForVariantsThenCouponsOfTheNineSkus()
{
    SolutionController controller;
    QCOMPARE(controller.SkuList(), kNineSkus);
    // The spies are connected before the fetch starts so that no signal is missed. wait() runs the
    // event loop and returns at the first signal, or gives false after ten seconds.
    QSignalSpy prices(&controller, &SolutionController::priceChanged);
    QSignalSpy errors(&controller, &SolutionController::networkError);
    controller.FetchPrices();
    QVERIFY(prices.wait(10000));
    QCOMPARE(errors.size(), 0);
    const QList<hxtest::RecordedRequest> sent = m_cloud->Requests("shop");
    // Exactly two requests, in this order: variants first, then coupons, each with the SKUs joined
    // into one parameter.
    QCOMPARE(sent.size(), 2);
    const QString domain = m_cloud->Host("shop");
    // Decoded before comparing, so the check holds whether or not the brackets and commas were
    // percent-encoded on the way.
    QCOMPARE(QUrl::fromPercentEncoding(sent[0].target.toLatin1()),
             "/api/variants?shopify_domain=" + domain + "&skus[]=" + kNineSkus);
    QCOMPARE(QUrl::fromPercentEncoding(sent[1].target.toLatin1()),
             "/api/coupons/by_skus?shopify_domain=" + domain + "&skus[]=" + kNineSkus);
    // Every copy of a device gets the store's data.
    for (int workspace : {0, 1, 2}) {
        const SolutionDeviceModle& camera = controller.AllDevices()[workspace].at("A5230");
        QCOMPARE(camera.price, std::string("129.99"));
        QCOMPARE(camera.variantId, std::string("40123456789004"));
        QCOMPARE(camera.coupon, std::string("19"));
        QVERIFY(!camera.soldOut);
        QCOMPARE(controller.AllDevices()[workspace].at("A6150").coupon, std::string("10"));
        QCOMPARE(controller.AllDevices()[workspace].at("A6152").coupon, std::string());
    }
    QVERIFY(controller.AllDevices()[2].at("A5116").soldOut);
    QCOMPARE(controller.GetCurrencySymbol(), std::string("$"));

    // A new fetch starts from "--.--" and keeps the variant ids.
    controller.FetchPrices();
    // Read without going back to the event loop, so FetchPrices itself must do the reset before it
    // returns. Coupons and sold-out marks are cleared along with the prices.
    QCOMPARE(Price(controller, 1, "A5230"), std::string("--.--"));
    QCOMPARE(controller.AllDevices()[1].at("A5230").coupon, std::string());
    QVERIFY(!controller.AllDevices()[2].at("A5116").soldOut);
    QCOMPARE(controller.AllDevices()[1].at("A5230").variantId, std::string("40123456789004"));
    // Lets the second fetch answer while the controller and the spies still exist.
    QVERIFY(prices.wait(10000));
}

// There are three kinds of result: a whole number with sign and fraction dropped (-10.5 gives 10),
// "0" for text that is no number, and an empty string for a number outside the accepted range.
void SolutionControllerTest::couponDiscounts_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("variantPrice");
    QTest::addColumn<QString>("discount");
    QTest::newRow("fixed -10.5") << "-10.5" << "fixed_amount" << "149.99" << "10";
    QTest::newRow("fixed 10.5") << "10.5" << "fixed_amount" << "149.99" << "10";
    // 15 percent of 129.99 is 19.4985, and the fraction is cut, not rounded up.
    QTest::newRow("percentage -15 of 129.99") << "-15" << "percentage" << "129.99" << "19";
    // The type is matched with its case. "Percentage" is not recognised, so 15 is taken as an
    // amount and the price plays no part.
    QTest::newRow("Percentage is fixed") << "-15" << "Percentage" << "129.99" << "15";
    QTest::newRow("text") << "ten" << "fixed_amount" << "" << "0";
    QTest::newRow("percentage of text") << "-15" << "percentage" << "n/a" << "0";
    // The limit of one million is inclusive: 1000000 passes, while 1000000.5 below gives no
    // coupon.
    QTest::newRow("a million") << "-1000000" << "fixed_amount" << "" << "1000000";
    // 100 is the highest percentage accepted. The whole price of 129.99 is cut to 129, and 150
    // percent below gives nothing.
    QTest::newRow("100 percent") << "-100" << "percentage" << "129.99" << "129";
    // Values that are no amount give no coupon (no badge), never a wrapped integer.
    QTest::newRow("-1e10") << "-1e10" << "fixed_amount" << "" << "";
    QTest::newRow("-3000000000") << "-3000000000" << "fixed_amount" << "" << "";
    QTest::newRow("over a million") << "1000000.5" << "fixed_amount" << "" << "";
    QTest::newRow("nan") << "nan" << "fixed_amount" << "" << "";
    QTest::newRow("inf") << "inf" << "fixed_amount" << "" << "";
    QTest::newRow("-inf") << "-inf" << "fixed_amount" << "" << "";
    QTest::newRow("overflowing digits") << "1e400" << "fixed_amount" << "" << "";
    QTest::newRow("percentage over 100") << "-150" << "percentage" << "129.99" << "";
    // For a percentage the price is checked as well as the value: -15 is fine in this row and the
    // two after it, but nan, 1e30 and a negative price each give an empty result.
    QTest::newRow("percentage of nan") << "-15" << "percentage" << "nan" << "";
    QTest::newRow("percentage of a huge price") << "-15" << "percentage" << "1e30" << "";
    QTest::newRow("percentage of a negative price") << "-15" << "percentage" << "-129.99" << "";
    QTest::newRow("nan percent") << "nan" << "percentage" << "129.99" << "";
}

void SolutionControllerTest::couponDiscounts()
{
    QFETCH(QString, value);
    QFETCH(QString, type);
    QFETCH(QString, variantPrice);
    QFETCH(QString, discount);
    SolutionCouponInfo coupon;
    coupon.value = value;
    coupon.value_type = type;
    coupon.variant_price = variantPrice;
    // CouponDiscount is static and works from the coupon record alone, so these rows need neither
    // a controller nor a fetch.
    QCOMPARE(QString::fromStdString(SolutionController::CouponDiscount(coupon)), discount);
}

void SolutionControllerTest::aSkuMissingFromTheReplyEndsWithAnEmptyPrice()
{
    // The reply lists one SKU out of nine. Its numeric shopify_id of 77 has to arrive as the text
    // "77".
    QVERIFY(m_cloud->Script(QJsonObject{
        {"prefix", "/api/variants"},
        {"json", QJsonArray{QJsonObject{{"sku", "A5230011"}, {"price", "120.00"}, {"shopify_id", 77}, {"shopify_sale_status", 0}}}}}));
    SolutionController controller;
    // Set before the fetch because A5244 is not in the reply: its price must go from "--.--" to
    // empty while this earlier id stays.
    controller.AllDevices()[0].at("A5244").variantId = "55";
    QSignalSpy prices(&controller, &SolutionController::priceChanged);
    controller.FetchPrices();
    QVERIFY(prices.wait(10000));
    QCOMPARE(Price(controller, 0, "A5230"), std::string("120.00"));
    QCOMPARE(controller.AllDevices()[0].at("A5230").variantId, std::string("77"));
    QCOMPARE(Price(controller, 0, "A5244"), std::string());
    QCOMPARE(controller.AllDevices()[0].at("A5244").variantId, std::string("55"));
}

void SolutionControllerTest::storeValuesThatAreNoAmountGiveNoPriceAndNoCoupon()
{
    // The first three prices are refused: nan, 2000 nines (too large for a finite double) and a
    // negative amount. The last two are good, so their devices can show what a bad coupon alone
    // does.
    QVERIFY(m_cloud->Script(QJsonObject{
        {"prefix", "/api/variants"},
        {"json", QJsonArray{
            QJsonObject{{"sku", "A5230011"}, {"price", "nan"}, {"shopify_id", 1}, {"shopify_sale_status", 0}},
            QJsonObject{{"sku", "A5244011"}, {"price", QString(2000, '9')}, {"shopify_id", 2}, {"shopify_sale_status", 0}},
            QJsonObject{{"sku", "A6150032"}, {"price", "-149.99"}, {"shopify_id", 3}, {"shopify_sale_status", 0}},
            QJsonObject{{"sku", "A6152012"}, {"price", "179.99"}, {"shopify_id", 4}, {"shopify_sale_status", 0}},
            QJsonObject{{"sku", "A5240011"}, {"price", "89.99"}, {"shopify_id", 5}, {"shopify_sale_status", 0}}}}}));
    // Builds the list for one SKU. The coupon reply is an object that maps a SKU to such a list,
    // unlike the variants reply, which is a flat array.
    const auto coupon = [](const char* sku, const char* value, const char* type) {
        return QJsonArray{QJsonObject{{"sku", sku}, {"variant_price", "179.99"}, {"value", value}, {"value_type", type}}};
    };
    // The first value is beyond the one million limit and the second is far above 100 percent, so
    // both must end as an empty coupon.
    QVERIFY(m_cloud->Script(QJsonObject{
        {"prefix", "/api/coupons"},
        {"json", QJsonObject{{"A6152012", coupon("A6152012", "-1e10", "fixed_amount")},
                             {"A5240011", coupon("A5240011", "-3000000000", "percentage")}}}}));
    SolutionController controller;
    QSignalSpy prices(&controller, &SolutionController::priceChanged);
    controller.FetchPrices();
    QVERIFY(prices.wait(10000));
    for (int workspace : {0, 1, 2}) {
        for (const char* code : {"A5230", "A5244", "A6150"})
            if (controller.AllDevices()[workspace].count(code))
                QCOMPARE(Price(controller, workspace, code), std::string());
        for (const char* code : {"A6152", "A5240"}) {
            // A5240 is not offered in workspace 0, where at() would throw.
            if (!controller.AllDevices()[workspace].count(code))
                continue;
            // A refused coupon must not cost the device its price.
            QVERIFY(!Price(controller, workspace, code).empty());
            QCOMPARE(controller.AllDevices()[workspace].at(code).coupon, std::string());
        }
    }
}

// Each row holds part of a rule, and the test adds the prefix. The timeout row carries a valid
// empty list, so the delay is what makes it fail.
void SolutionControllerTest::failedVariantsGiveANetworkError_data()
{
    QTest::addColumn<QJsonObject>("rule");
    QTest::newRow("500") << QJsonObject{{"status", 500}};
    QTest::newRow("timeout") << QJsonObject{{"delay_ms", 1500}, {"json", QJsonArray{}}};
    QTest::newRow("dropped") << QJsonObject{{"drop", "no_reply"}};
}

void SolutionControllerTest::failedVariantsGiveANetworkError()
{
    QFETCH(QJsonObject, rule);
    // 400 ms is well under the scripted delay of 1500 ms, so the client gives up first. init()
    // restores the normal limits before the next row.
    WebTimeouts::Set(0, 400, 0);
    rule.insert("prefix", "/api/variants");
    QVERIFY(m_cloud->Script(rule));
    SolutionController controller;
    QSignalSpy prices(&controller, &SolutionController::priceChanged);
    QSignalSpy errors(&controller, &SolutionController::networkError);
    controller.FetchPrices();
    QVERIFY(errors.wait(10000));
    QCOMPARE(prices.size(), 0);
    for (const auto& workspace : controller.AllDevices())
        for (const auto& device : workspace.second) {
            // After a failure the devices keep the placeholder and do not get the empty price,
            // since the store said nothing about them.
            QCOMPARE(device.second.price, std::string("--.--"));
            QVERIFY(device.second.coupon.empty());
        }
    // Coupons are requested after the variants have succeeded, so a failed first step must leave
    // no coupon request at the store.
    QCOMPARE(m_cloud->RequestsUnder("/api/coupons").size(), 0);
}

void SolutionControllerTest::failedCouponsStillGivePrices()
{
    // Coupons are optional: a 503 here raises no networkError, and priceChanged still comes with
    // full prices and empty coupons.
    QVERIFY(m_cloud->Script(QJsonObject{{"prefix", "/api/coupons"}, {"status", 503}}));
    SolutionController controller;
    QSignalSpy prices(&controller, &SolutionController::priceChanged);
    QSignalSpy errors(&controller, &SolutionController::networkError);
    controller.FetchPrices();
    QVERIFY(prices.wait(10000));
    QCOMPARE(errors.size(), 0);
    QCOMPARE(Price(controller, 1, "A5230"), std::string("129.99"));
    QVERIFY(controller.AllDevices()[1].at("A5230").coupon.empty());
}

void SolutionControllerTest::onlyTheNewestFetchCounts()
{
    // The first fetch's variants come late, with other prices.
    QVERIFY(m_cloud->Script(QJsonObject{
        {"prefix", "/api/variants"}, {"times", 1}, {"delay_ms", 800},
        {"json", QJsonArray{QJsonObject{{"sku", "A5230011"}, {"price", "1.00"}, {"shopify_id", 1}, {"shopify_sale_status", 0}}}}}));
    SolutionController controller;
    QSignalSpy prices(&controller, &SolutionController::priceChanged);
    QSignalSpy errors(&controller, &SolutionController::networkError);
    controller.FetchPrices();
    // The second fetch starts once the first one's request is at the store (and held there).
    QTRY_COMPARE_WITH_TIMEOUT(m_cloud->RequestsUnder("/api/variants").size(), 1, 10000);
    controller.FetchPrices();
    QVERIFY(prices.wait(10000));
    // The late reply has to be in before the signals are counted: first the pool finishes, then
    // processEvents delivers what it queued for this thread.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCOMPARE(prices.size(), 1);
    QCOMPARE(errors.size(), 0);
    QCOMPARE(Price(controller, 1, "A5230"), std::string("129.99"));
    QCOMPARE(controller.AllDevices()[1].at("A5230").variantId, std::string("40123456789004"));
    // The late reply does not list A5244, so applying it would have emptied this price.
    QCOMPARE(Price(controller, 0, "A5244"), std::string("599.99"));
}

// The prices are texts as a store might send them: a thousands comma and a leading blank are
// accepted, and the placeholder counts as zero.
void SolutionControllerTest::totals_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QString>("headset");
    QTest::addColumn<float>("total");
    QTest::newRow("two prices") << "29.90" << "0.10" << 30.0f;
    QTest::newRow("thousands") << "1,299.00" << "" << 1299.0f;
    QTest::newRow("unpriced") << "--.--" << "" << 0.0f;
    QTest::newRow("leading blank") << " 5.5" << "--.--" << 5.5f;
    // A price that is no amount adds nothing.
    QTest::newRow("overflowing digits") << std::string(60, '9').c_str() << "5" << 5.0f;
    QTest::newRow("over a million") << "1000001" << "5" << 5.0f;
    QTest::newRow("negative") << "-5" << "5" << 5.0f;
    QTest::newRow("nan") << "nan" << "inf" << 0.0f;
}

void SolutionControllerTest::totals()
{
    QFETCH(QString, camera);
    QFETCH(QString, headset);
    QFETCH(float, total);
    SolutionController controller;
    controller.SetCurrentSolution(0);
    controller.GetCurrentDevices().at("A5244").price = camera.toStdString();
    controller.GetCurrentDevices().at("A6150").price = headset.toStdString();
    // Shows that the sum follows the bundle and not the device list: the first row must give 29.90
    // + 0.10 = 30, not 130.
    controller.GetCurrentDevices().at("A5114").price = "100.00"; // not in the bundle
    // QCOMPARE compares floats approximately, so a sum of decimal prices need not match to the
    // last bit.
    QCOMPARE(controller.GetTotalPrice(), total);
}

void SolutionControllerTest::theCartLinkCarriesTheBundlesVariants()
{
    SolutionController controller;
    controller.SetCurrentSolution(0);
    // The bundle already holds two devices, but neither has a variant id yet, so the list is
    // empty.
    QCOMPARE(controller.CartText(), std::string("[]"));
    controller.GetCurrentDevices().at("A5244").variantId = "111";
    controller.GetCurrentDevices().at("A6150").variantId = "222";
    // %22 is an encoded double quote, so the text decodes to a JSON list of id and quantity pairs.
    // The camera comes before the headset, following the category order.
    const std::string expected =
        "[{%22id%22:%22111%22,%22quantity%22:%221%22},{%22id%22:%22222%22,%22quantity%22:%221%22}]";
    QCOMPARE(controller.CartText(), expected);
    controller.OpenCart();
    // The handler runs inside OpenCart, so the link can be read without waiting.
    QCOMPARE(m_opened.urls.size(), 1);
    QCOMPARE(m_opened.urls[0], QUrl(QString("https://") + m_cloud->Host("shop") + "/pages/redirect-to-cart?variants=" +
                                        QString::fromStdString(expected) +
                                        "&utm_source=app&utm_medium=pc&utm_campaign=solution",
                                    QUrl::TolerantMode));

    // A variant id from the store that is not a number stays out of the link.
    controller.GetCurrentDevices().at("A6150").variantId = "222%26discount=all";
    QCOMPARE(controller.CartText(), std::string("[{%22id%22:%22111%22,%22quantity%22:%221%22}]"));
    controller.UnselectDevice(SolutionDeviceModle::CategoryCamera);
    QCOMPARE(controller.CartText(), std::string("[]"));
}

// Provides main(). The .moc include after it is needed because the Q_OBJECT classes are defined in
// a .cpp file.
HX_QTEST_MAIN(SolutionControllerTest)
#include "SolutionControllerTest.moc"
