/*
 * Runs SolutionWebApi against a local fake of the shop service and checks the requests it sends,
 * how it reads replies with variants and coupons, and which links it hands to the browser. A test
 * may script a reply on m_cloud, then makes the call and compares the parsed result or the
 * recorded request; links end up in m_opened. init() resets the fake service, the timeouts, the
 * region and the recorded links before each test and data row. The environment is not among these,
 * so a test that changes it must set it back.
 */
#include "WebApi/ServiceHosts.h"
#include "WebApi/SolutionWebApi.h"
#include "WebApi/WebTimeouts.h"

#include "Common/CUtility.h"
#include "ConfigManager/AppConfig.h"
#include "ConfigManager/DataPath.h"
#include "FakeCloud.h"
#include "WebApiTestSupport.h"
#include "hxtest/QtTestMain.h"

#include <QDesktopServices>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using hxtest::FakeCloud;
using hxtest::RecordedRequest;

Q_DECLARE_METATYPE(QJsonObject)
Q_DECLARE_METATYPE(QJsonArray)

namespace {

const QByteArray kNineSkus =
    "A5104011,A5110011,A5114041,A5116011,A5230011,A5240011,A5244011,A6150032,A6152012";

// The file is closed before Init() so that the complete text is there to be loaded. A failing
// QVERIFY leaves only this helper: the test is marked as failed, but the caller goes on.
void UseEnvironment(const QString& environment)
{
    QFile debug(DataPath::GetConfigsPath() + "/DebugConfig.json");
    QVERIFY(debug.open(QIODevice::WriteOnly | QIODevice::Truncate));
    debug.write(QJsonDocument(QJsonObject{{"AppEnvironment", environment}}).toJson());
    debug.close();
    AppConfig::Init();
}

} // namespace

// Takes the place of the desktop's browser: records every URL the program opens.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this by its name, "open", with the URL as the argument, so it must
    // stay a slot with this name and signature.
    void open(const QUrl& url) { urls.append(url); }
};

class SolutionWebApiTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void pricesAndCouponsOfTheFakeStore();
    void requestsGoOutToTheShopServiceWithTheSignedToken();
    void thePriceCallsWaitTheShortTime();
    void variantReplies_data();
    void variantReplies();
    void couponReplies_data();
    void couponReplies();
    void failedReplies_data();
    void failedReplies();
    void currencySymbols_data();
    void currencySymbols();
    void cartAndPageUrlsAsOpened();
    void onlyHttpsLinksOnTheShopsHostAreOpened_data();
    void onlyHttpsLinksOnTheShopsHostAreOpened();
    void noShopPageWithoutAShopHost();

private:
    std::unique_ptr<FakeCloud> m_cloud;
    // Registered by address as the URL handler, so it has to live until cleanupTestCase() takes
    // the handlers away.
    OpenedUrls m_opened;
};

void SolutionWebApiTest::initTestCase()
{
    m_cloud = std::make_unique<FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    // Plain http is caught too, so a link with the wrong scheme is recorded and fails a test
    // instead of reaching a real browser.
    QDesktopServices::setUrlHandler("https", &m_opened, "open");
    QDesktopServices::setUrlHandler("http", &m_opened, "open");
}

void SolutionWebApiTest::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("http");
}

void SolutionWebApiTest::init()
{
    QVERIFY(m_cloud->Clear());
    WebTimeouts::Reset();
    SetRegion("US");
    m_opened.urls.clear();
}

// Uses the replies the fake store gives without a script: a variant for each of the nine SKUs, but
// coupons for two of them. Prices, ids and discounts are held as text, a discount with its sign,
// as in "-15.0".
void SolutionWebApiTest::pricesAndCouponsOfTheFakeStore()
{
    SolutionWebApi api;
    const SolutionDevResponse variants = api.GetVariants(kNineSkus);
    QCOMPARE(variants.res_code, qint64(0));
    QCOMPARE(variants.devices.size(), 9);
    const SolutionDeviceInfo camera = variants.devices.value("A5230011");
    QCOMPARE(camera.price, QString("129.99"));
    QCOMPARE(camera.shopify_id, QString("40123456789004"));
    QCOMPARE(camera.shopify_sale_status, QString("0"));
    QCOMPARE(camera.handle, QString("helmix-a5230011"));
    QCOMPARE(variants.devices.value("A5116011").shopify_sale_status, QString("1"));

    const SolutionCouponResponse coupons = api.GetCoupons(kNineSkus);
    QCOMPARE(coupons.res_code, qint64(0));
    QCOMPARE(coupons.coupons.keys(), (QList<QByteArray>{"A5230011", "A6150032"}));
    QCOMPARE(coupons.coupons.value("A5230011").value_type, QString("percentage"));
    QCOMPARE(coupons.coupons.value("A5230011").value, QString("-15.0"));
    QCOMPARE(coupons.coupons.value("A6150032").variant_price, QString("149.99"));

    QCOMPARE(api.GetVariants("A5230011").devices.keys(), QList<QByteArray>{"A5230011"});
}

// The target is decoded before the comparison, since brackets and commas may be sent
// percent-encoded. Requests are recorded in the order of the calls, variants first. No user id is
// set here, hence the empty uid.
void SolutionWebApiTest::requestsGoOutToTheShopServiceWithTheSignedToken()
{
    SolutionWebApi api;
    api.GetVariants("A5230011,A6150032");
    api.GetCoupons("A5230011");
    const QList<RecordedRequest> sent = m_cloud->Requests("shop");
    QCOMPARE(sent.size(), 2);
    const QString domain = m_cloud->Host("shop");
    QCOMPARE(sent[0].method, QString("GET"));
    QCOMPARE(QUrl::fromPercentEncoding(sent[0].target.toLatin1()),
             "/api/variants?shopify_domain=" + domain + "&skus[]=A5230011,A6150032");
    QCOMPARE(QUrl::fromPercentEncoding(sent[1].target.toLatin1()),
             "/api/coupons/by_skus?shopify_domain=" + domain + "&skus[]=A5230011");
    for (const RecordedRequest& request : sent) {
        for (const QString& name : webtest::DefaultHeaderNames())
            QVERIFY2(request.HasHeader(name), qPrintable(name));
        QVERIFY(webtest::IsSignedToken(request.Header("token"), request.Header("timestamp")));
        QCOMPARE(request.Header("uid"), QString(""));
    }
}

// The reply is held back for 1500 ms, longer than the limit of 300 but far shorter than 60000. A
// call that went by the long limit would get its reply and res_code 0, so the error code shows
// that both price calls use the short one.
void SolutionWebApiTest::thePriceCallsWaitTheShortTime()
{
    WebTimeouts::Set(60000, 300, 0);
    QVERIFY(m_cloud->Script(QJsonObject{{"host", "shop"}, {"delay_ms", 1500}}));
    SolutionWebApi api;
    QCOMPARE(api.GetVariants("A5230011").res_code, qint64(-16776961));
    QCOMPARE(api.GetCoupons("A5230011").res_code, qint64(-16776961));
}

// skus lists the keys expected in the result, sku the entry whose fields are compared. The numeric
// ids are doubles; 40123456789012 is below 2^53 and so exact, and must come out as plain digits
// without an exponent. QJsonObject sorts its members by key, so the names decide the position:
// shopify_id is last after price, but comes before shopify_sale_status, sku and title.
void SolutionWebApiTest::variantReplies_data()
{
    QTest::addColumn<QJsonArray>("reply");
    QTest::addColumn<QStringList>("skus");
    QTest::addColumn<QString>("sku");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("saleStatus");

    const QJsonObject v1{{"sku", "X"}, {"price", "1.00"}, {"title", "first"}};
    const QJsonObject v2{{"sku", "X"}, {"price", "2.00"}};
    QTest::newRow("two variants of one SKU: the later") << QJsonArray{v1, v2} << QStringList{"X"} << "X"
                                                         << "2.00" << "" << "";
    QTest::newRow("a variant without sku: the empty SKU")
        << QJsonArray{QJsonObject{{"price", "3.00"}}} << QStringList{""} << "" << "3.00" << "" << "";
    QTest::newRow("a 14-digit id as the last member")
        << QJsonArray{QJsonObject{{"price", "4.00"}, {"shopify_id", 40123456789012.0}}}
        << QStringList{""} << "" << "4.00" << "40123456789012" << "";
    QTest::newRow("a 14-digit id among other members")
        << QJsonArray{QJsonObject{{"sku", "Y"}, {"shopify_id", 40123456789012.0},
                                  {"shopify_sale_status", 1}, {"title", "t"}}}
        << QStringList{"Y"} << "Y" << "" << "40123456789012" << "1";
    QTest::newRow("sale status as the last member")
        << QJsonArray{QJsonObject{{"price", "5.00"}, {"shopify_sale_status", 0}}} << QStringList{""} << ""
        << "5.00" << "" << "0";
    QTest::newRow("ids already text stay as they are")
        << QJsonArray{QJsonObject{{"sku", "Z"}, {"shopify_id", "gid-7"}, {"shopify_sale_status", "1"}}}
        << QStringList{"Z"} << "Z" << "" << "gid-7" << "1";
    // Unlike the ids and the sale status, a numeric price is not turned into text.
    QTest::newRow("a price that is a number reads as empty text")
        << QJsonArray{QJsonObject{{"sku", "P"}, {"price", 9.5}}} << QStringList{"P"} << "P" << "" << "" << "";
}

void SolutionWebApiTest::variantReplies()
{
    QFETCH(QJsonArray, reply);
    QFETCH(QStringList, skus);
    QFETCH(QString, sku);
    QFETCH(QString, price);
    QFETCH(QString, id);
    QFETCH(QString, saleStatus);
    QVERIFY(m_cloud->Script(QJsonObject{{"host", "shop"}, {"path", "/api/variants"}, {"json", reply}}));
    SolutionWebApi api;
    // The reply decides which entries exist, not the SKU asked for: "X" is requested in the rows
    // that return "Y" or "Z" as well.
    const SolutionDevResponse variants = api.GetVariants("X");
    QCOMPARE(variants.res_code, qint64(0));
    QStringList keys;
    for (const QByteArray& key : variants.devices.keys())
        keys.append(QString::fromUtf8(key));
    QCOMPARE(keys, skus);
    const SolutionDeviceInfo info = variants.devices.value(sku.toUtf8());
    QCOMPARE(info.price, price);
    QCOMPARE(info.shopify_id, id);
    QCOMPARE(info.shopify_sale_status, saleStatus);

    // One object alone is one variant.
    if (reply.size() == 1) {
        // Drops the rule scripted above, so that the second call gets the bare object and not the
        // array again.
        QVERIFY(m_cloud->Clear());
        QVERIFY(m_cloud->Script(QJsonObject{{"host", "shop"}, {"path", "/api/variants"},
                                            {"json", reply[0].toObject()}}));
        QCOMPARE(api.GetVariants("X").devices.value(sku.toUtf8()).shopify_id, id);
    }
}

// A coupon reply is an object whose members are arrays of coupons, and the sku inside a coupon
// says where it is stored. In the row about key order, A is read before B although B is written
// first: "X" gets "-1" and then "-10", which stays. A later coupon replaces the earlier one whole,
// so one with only sku and value "-5" leaves value_type empty and not "percentage".
void SolutionWebApiTest::couponReplies_data()
{
    QTest::addColumn<QJsonObject>("reply");
    QTest::addColumn<QStringList>("skus");
    QTest::addColumn<QString>("xValue");
    QTest::addColumn<QString>("xType");

    const QJsonObject x{{"sku", "X"}, {"value", "-10"}, {"value_type", "percentage"}, {"variant_price", "50"}};
    QTest::newRow("members that are no arrays: nothing")
        << QJsonObject{{"X", x}, {"Y", "text"}} << QStringList{} << "" << "";
    QTest::newRow("a coupon without sku lands on no other SKU")
        << QJsonObject{{"X", QJsonArray{x, QJsonObject{{"value", "-99"}}}}} << QStringList{"", "X"} << "-10"
        << "percentage";
    QTest::newRow("a coupon missing a key takes nothing from the one before")
        << QJsonObject{{"X", QJsonArray{x, QJsonObject{{"sku", "X"}, {"value", "-5"}}}}} << QStringList{"X"}
        << "-5" << "";
    QTest::newRow("the last coupon of a SKU wins, across members in key order")
        << QJsonObject{{"B", QJsonArray{x}}, {"A", QJsonArray{QJsonObject{{"sku", "X"}, {"value", "-1"}}}}}
        << QStringList{"X"} << "-10" << "percentage";
    QTest::newRow("member keys are not used")
        << QJsonObject{{"anything", QJsonArray{x}}} << QStringList{"X"} << "-10" << "percentage";
}

void SolutionWebApiTest::couponReplies()
{
    QFETCH(QJsonObject, reply);
    QFETCH(QStringList, skus);
    QFETCH(QString, xValue);
    QFETCH(QString, xType);
    QVERIFY(m_cloud->Script(QJsonObject{{"host", "shop"}, {"path", "/api/coupons/by_skus"}, {"json", reply}}));
    SolutionWebApi api;
    const SolutionCouponResponse coupons = api.GetCoupons("X");
    QCOMPARE(coupons.res_code, qint64(0));
    QStringList keys;
    for (const QByteArray& key : coupons.coupons.keys())
        keys.append(QString::fromUtf8(key));
    QCOMPARE(keys, skus);
    QCOMPARE(coupons.coupons.value("X").value, xValue);
    QCOMPARE(coupons.coupons.value("X").value_type, xType);
}

// An HTTP error gives a negative code and no entries. A reply that arrived but is not JSON still
// counts as success, and a res_code inside the reply is not passed on.
void SolutionWebApiTest::failedReplies_data()
{
    QTest::addColumn<QJsonObject>("rule");
    QTest::addColumn<qint64>("code");

    QTest::newRow("server error") << QJsonObject{{"status", 500}} << qint64(-401);
    QTest::newRow("not JSON: success without entries") << QJsonObject{{"text", "<html>"}} << qint64(0);
    QTest::newRow("a res_code is not read")
        << QJsonObject{{"json", QJsonObject{{"res_code", 1}, {"message", "m"}}}} << qint64(0);
}

void SolutionWebApiTest::failedReplies()
{
    QFETCH(QJsonObject, rule);
    QFETCH(qint64, code);
    // The rule names no path, so it answers both the variant and the coupon call.
    rule.insert("host", "shop");
    QVERIFY(m_cloud->Script(rule));
    SolutionWebApi api;
    const SolutionDevResponse variants = api.GetVariants(kNineSkus);
    QCOMPARE(variants.res_code, code);
    QCOMPARE(variants.devices.size(), rule.contains("json") ? 1 : 0); // an object is one variant
    const SolutionCouponResponse coupons = api.GetCoupons(kNineSkus);
    QCOMPARE(coupons.res_code, code);
    // For coupons even the JSON row yields nothing, because the members of that object are not
    // arrays.
    QVERIFY(coupons.coupons.isEmpty());
    if (code == 0)
        QCOMPARE(variants.message, QString());
}

void SolutionWebApiTest::currencySymbols_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("symbol");
    QTest::newRow("US") << "US" << "$";
    // These bytes are UTF-8 for U+FFE1, the fullwidth pound sign, and not for the common U+00A3.
    // The euro sign below is U+20AC.
    QTest::newRow("GB") << "GB" << QString::fromUtf8("\xEF\xBF\xA1");
    QTest::newRow("DE") << "DE" << QString::fromUtf8("\xE2\x82\xAC");
    QTest::newRow("FR") << "FR" << QString::fromUtf8("\xE2\x82\xAC");
    QTest::newRow("AU") << "AU" << "A$";
    QTest::newRow("JP: the US store") << "JP" << "$";
}

void SolutionWebApiTest::currencySymbols()
{
    QFETCH(QString, region);
    QFETCH(QString, symbol);
    SetRegion(region);
    QCOMPARE(SolutionWebApi().GetCurrencySymbol(), symbol);
}

// The items come with their quotes already written as %22, but with raw brackets and braces.
// Encoding the quotes again would give %2522, which decodes to %22 and not to a quote, and the
// comparison of the decoded query would fail. Cart links get the utm parameters, also for an empty
// list; a shop page is opened without them.
void SolutionWebApiTest::cartAndPageUrlsAsOpened()
{
    SolutionWebApi api;
    const QByteArray items = "[{%22id%22:%22111%22,%22quantity%22:%221%22},"
                             "{%22id%22:%22222%22,%22quantity%22:%221%22}]";
    api.OpenCartUrl(items);
    api.OpenCartUrl("[]");
    api.OpenShopPage("/products/helmix-v31");
    const QString shop = "https://" + m_cloud->Host("shop");
    QCOMPARE(m_opened.urls.size(), 3);
    QCOMPARE(m_opened.urls[0],
             QUrl(shop + "/pages/redirect-to-cart?variants=" + QString::fromLatin1(items) +
                      "&utm_source=app&utm_medium=pc&utm_campaign=solution",
                  QUrl::TolerantMode));
    QCOMPARE(QUrl::fromPercentEncoding(m_opened.urls[0].query(QUrl::FullyEncoded).toLatin1()),
             QString(R"(variants=[{"id":"111","quantity":"1"},{"id":"222","quantity":"1"}])"
                     "&utm_source=app&utm_medium=pc&utm_campaign=solution"));
    QCOMPARE(m_opened.urls[0].path(), QString("/pages/redirect-to-cart"));
    QCOMPARE(m_opened.urls[1],
             QUrl(shop + "/pages/redirect-to-cart?variants=[]&utm_source=app&utm_medium=pc&utm_campaign=solution",
                  QUrl::TolerantMode));
    QCOMPARE(m_opened.urls[2].toString(QUrl::FullyEncoded), shop + "/products/helmix-v31");
}

// Each path is appended directly to the shop's host and port, so it can change where the link
// points unless it starts with a slash. A leading @ turns what comes before it into user info, a
// leading dot runs on from the host and port, and "1/x" adds a digit to the port: 5000 would
// become 50001. After a slash the same text is a plain path.
void SolutionWebApiTest::onlyHttpsLinksOnTheShopsHostAreOpened_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<bool>("opened");
    QTest::newRow("a page") << QByteArray("/collections/all?x=1") << true;
    QTest::newRow("user info moves the host") << QByteArray("@evil.example.com/x") << false;
    QTest::newRow("a longer host") << QByteArray(".evil.example.com/x") << false;
    QTest::newRow("another port") << QByteArray("1/x") << false;
    QTest::newRow("a host in the path stays a path") << QByteArray("/@evil.example.com") << true;
}

void SolutionWebApiTest::onlyHttpsLinksOnTheShopsHostAreOpened()
{
    QFETCH(QByteArray, path);
    QFETCH(bool, opened);
    SolutionWebApi api;
    api.OpenShopPage(path);
    // The cart link is already past its host when the items are appended, so text that would move
    // a shop page to another host stays in the query here. That is why the refused rows still open
    // one link.
    api.OpenCartUrl(path.startsWith('/') ? QByteArray("[]") : path);
    QCOMPARE(m_opened.urls.size(), opened ? 2 : 1); // the cart prefix keeps its host
    if (opened)
        QCOMPARE(m_opened.urls[0].host(), QString("127.0.0.1"));
    for (const QUrl& url : m_opened.urls) {
        QCOMPARE(url.scheme(), QString("https"));
        QCOMPARE(url.host(), QString("127.0.0.1"));
        QCOMPARE(url.port(), int(m_cloud->Port("shop")));
    }
}

// BETA has no shop host. With nothing in front of it, the path with two slashes would itself name
// a host, and the cart link has none, so neither may be opened.
void SolutionWebApiTest::noShopPageWithoutAShopHost()
{
    UseEnvironment("BETA");
    SolutionWebApi api;
    api.OpenShopPage("//evil.example.com/x");
    api.OpenCartUrl("[]");
    QVERIFY(m_opened.urls.isEmpty());
    QCOMPARE(api.GetVariants("A5230011").res_code, qint64(-301)); // no host: the protocol is unknown
    // init() does not restore the environment, so it is done here. This also shows that an
    // existing SolutionWebApi follows the environment at each call: the one made under BETA now
    // opens a page.
    UseEnvironment("MP");
    api.OpenShopPage("/x");
    QCOMPARE(m_opened.urls.size(), 1);
}

HX_QTEST_MAIN(SolutionWebApiTest)
#include "SolutionWebApiTest.moc"
