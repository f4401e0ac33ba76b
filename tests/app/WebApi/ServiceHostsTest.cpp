/*
 * Checks how the region and the deployment environment together select the hosts and URLs of the
 * web services. A temporary ini file is filled from kSettings and handed to DeploymentSettings
 * before the first test, so a result can be traced back to the key it came from. The larger tests
 * are pairs: the _data slot lists rows, and the slot of the same name sets a region, asks
 * ServiceHosts and compares. The region is process-wide and outlives a test, so the check of the
 * state before SetRegion() has to run first. The last test reads the shipped settings instead.
 */
#include "WebApi/NetworkConfigWebApi.h"
#include "WebApi/ServiceHosts.h"

#include "Common/DeploymentSettings.h"
#include "ConfigManager/AppConfig.h"
#include "ConfigManager/DataPath.h"
#include "hxtest/QtTestMain.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

namespace {

// One distinct value per setting, so that every row shows which setting was chosen.
const QMap<QString, QString> kSettings{
    {"WebHosts/AppApiChinaCi", "app-cn-ci.example.com"},
    {"WebHosts/AppApiChinaMp", "app-cn.example.com"},
    {"WebHosts/AppApiCi", "app-ci.example.com"},
    {"WebHosts/AppApiBeta", "app-beta.example.com:8443"},
    {"WebHosts/AppApiMp", "app.example.com"},
    {"WebHosts/EventLogChinaCi", "log-cn-ci.example.com"},
    {"WebHosts/EventLogChinaMp", "log-cn.example.com"},
    {"WebHosts/EventLogCi", "log-ci.example.com"},
    {"WebHosts/EventLogMp", "log.example.com"},
    {"WebBusiness/ConsoleChinaCi", "https://console-cn-ci.example.com/"},
    {"WebBusiness/ConsoleChinaBeta", "https://console-cn-beta.example.com/"},
    {"WebBusiness/ConsoleChinaMp", "https://console-cn.example.com"},
    {"WebBusiness/ConsoleCi", "https://console-ci.example.com/"},
    {"WebBusiness/ConsoleBeta", "https://console-beta.example.com/"},
    {"WebBusiness/ConsoleMp", "https://console.example.com"},
    {"WebBusiness/ApiChinaCi", "https://b2b-cn-ci.example.com"},
    {"WebBusiness/ApiChinaBeta", "https://b2b-cn-beta.example.com"},
    {"WebBusiness/ApiChinaMp", "https://b2b-cn.example.com"},
    {"WebBusiness/ApiCi", "https://b2b-ci.example.com"},
    {"WebBusiness/ApiBeta", "https://b2b-beta.example.com"},
    {"WebBusiness/ApiMp", "https://b2b.example.com"},
    {"WebBusiness/SignConstant", "abcdefghijklm"},
    {"WebShop/ServiceCi", "https://shop-staging.example.com"},
    {"WebShop/ServiceMp", "https://shop-service.example.com"},
    {"WebShop/StoreDomainCi", "helmix-%1-staging.example.com"},
    {"WebShop/StoreDomainMp", "helmix-%1.example.com"},
    {"WebShop/StoreDomainMpAu", "%1-helmix.example.com"},
    {"WebShop/PageHostMp", "www.example.com/%1"},
};

QString Value(const QString& key)
{
    return kSettings.value(key);
}

} // namespace

class ServiceHostsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void beforeSetRegionTheOtherRegionsHostsAndNoShopRegion();
    void hosts_data();
    void hosts();
    void shopRegions_data();
    void shopRegions();
    void shopUrls_data();
    void shopUrls();
    void networkConfigurationUrls_data();
    void networkConfigurationUrls();
    void signConstantComesFromTheSettings();
    void readersSeeOneWholeRegionWhileItChanges();
    void theFreeFunctionsFollowTheAppEnvironment_data();
    void theFreeFunctionsFollowTheAppEnvironment();
    void theShippedSettingsHoldEveryValueAsAPlaceholder();

private:
    QTemporaryDir m_folder;
};

// QMap iterates in key order, so the keys of one group are neighbours and a section header is
// needed only when the group changes. For example "WebHosts/AppApiCi" belongs to the section
// [WebHosts] and gives the line AppApiCi=app-ci.example.com.
void ServiceHostsTest::initTestCase()
{
    const QString path = m_folder.filePath("deployment.ini");
    QByteArray text;
    QString group;
    for (auto it = kSettings.begin(); it != kSettings.end(); ++it) {
        if (it.key().section('/', 0, 0) != group) {
            group = it.key().section('/', 0, 0);
            text += "[" + group.toUtf8() + "]\n";
        }
        text += it.key().section('/', 1).toUtf8() + "=" + it.value().toUtf8() + "\n";
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), qint64(text.size()));
    file.close();
    DeploymentSettings::SetFilePath(path);
}

// Holds only while no slot has called SetRegion(); Qt Test runs the slots in the order of their
// declaration. The unset region selects the settings outside China and leaves the shop region
// empty, so %1 in the store domain is replaced by nothing and two hyphens meet. An empty region
// that was set is another case: shopRegions_data() expects "usa" for it.
void ServiceHostsTest::beforeSetRegionTheOtherRegionsHostsAndNoShopRegion()
{
    QCOMPARE(ServiceHosts::Region(), QString());
    QCOMPARE(ServiceHosts::Host(0, "MP"), Value("WebHosts/AppApiMp"));
    QCOMPARE(ServiceHosts::Host(1, "CI"), Value("WebHosts/EventLogCi"));
    QCOMPARE(GetShopCurrencySymbol(), QString());
    QCOMPARE(ServiceHosts::ShopDomain("CI"), QString("helmix--staging.example.com"));
}

// Kind 0 takes the AppApi settings and kind 1 the EventLog settings. BETA has a setting of its own
// only for AppApi outside China; the other BETA rows expect the CI host. China is recognised as
// "CN" or "cn", but the environment must be in upper case: "mp" gives no host, and neither does an
// unknown environment or kind.
void ServiceHostsTest::hosts_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("host");

    struct Row {
        const char* region;
        const char* environment;
        int kind;
        const char* key; // empty: no host
    };
    const Row rows[] = {
        {"CN", "CI", 0, "WebHosts/AppApiChinaCi"},
        {"CN", "BETA", 0, "WebHosts/AppApiChinaCi"},
        {"CN", "MP", 0, "WebHosts/AppApiChinaMp"},
        {"cn", "MP", 0, "WebHosts/AppApiChinaMp"},
        {"DE", "CI", 0, "WebHosts/AppApiCi"},
        {"DE", "BETA", 0, "WebHosts/AppApiBeta"},
        {"DE", "MP", 0, "WebHosts/AppApiMp"},
        {"CN", "CI", 1, "WebHosts/EventLogChinaCi"},
        {"CN", "BETA", 1, "WebHosts/EventLogChinaCi"},
        {"CN", "MP", 1, "WebHosts/EventLogChinaMp"},
        {"US", "CI", 1, "WebHosts/EventLogCi"},
        {"US", "BETA", 1, "WebHosts/EventLogCi"},
        {"US", "MP", 1, "WebHosts/EventLogMp"},
        {"US", "MP", 2, ""},
        {"CN", "CI", -1, ""},
        {"US", "DEV", 0, ""},
        {"CN", "mp", 0, ""},
    };
    for (const Row& row : rows) {
        // Value() gives an empty string for a key that is not in the map, which makes the empty
        // host of the last four rows.
        QTest::addRow("%s %s kind %d", row.region, row.environment, row.kind)
            << row.region << row.environment << row.kind << Value(row.key);
    }
}

void ServiceHostsTest::hosts()
{
    QFETCH(QString, region);
    QFETCH(QString, environment);
    QFETCH(int, kind);
    QFETCH(QString, host);
    SetRegion(region);
    QCOMPARE(ServiceHosts::Host(kind, environment), host);
    // GetHost() and GetBaseUrl() take no environment and use that of the application, which may
    // differ from the row's. So the two are compared with each other and not with the row's host.
    QCOMPARE(GetBaseUrl(kind), "https://" + GetHost(kind));
    // A kind without a host still gets the scheme, so the result is not an empty string.
    if (kind == 2)
        QCOMPARE(GetBaseUrl(kind), QString("https://"));
}

// DE, FR, AT, NL and ES share the shop region "de"; GB and AU have their own, and the other rows,
// the empty one included, fall back to "usa". The match is case-sensitive, unlike the China check
// for hosts: "fr" lands on "usa" although "FR" gives "de".
void ServiceHostsTest::shopRegions_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("shopRegion");
    QTest::addColumn<QString>("symbol");
    const QString euro = QString::fromUtf8("\u20ac");
    QTest::newRow("DE") << "DE" << "de" << euro;
    QTest::newRow("FR") << "FR" << "de" << euro;
    QTest::newRow("AT") << "AT" << "de" << euro;
    QTest::newRow("NL") << "NL" << "de" << euro;
    QTest::newRow("ES") << "ES" << "de" << euro;
    QTest::newRow("fr in lower case") << "fr" << "usa" << "$";
    // U+FFE1 is the fullwidth pound sign, a different character from the common U+00A3, and the
    // comparison is exact.
    QTest::newRow("GB") << "GB" << "uk" << QString::fromUtf8("\uffe1");
    QTest::newRow("AU") << "AU" << "au" << "A$";
    QTest::newRow("cn") << "cn" << "usa" << "$";
    QTest::newRow("US") << "US" << "usa" << "$";
    QTest::newRow("IT") << "IT" << "usa" << "$";
    QTest::newRow("empty") << "" << "usa" << "$";
}

void ServiceHostsTest::shopRegions()
{
    QFETCH(QString, region);
    QFETCH(QString, shopRegion);
    QFETCH(QString, symbol);
    SetRegion(region);
    QCOMPARE(ServiceHosts::Region(), region);
    QCOMPARE(ServiceHosts::ShopRegion(), shopRegion);
    QCOMPARE(GetShopCurrencySymbol(), symbol);
}

// The store domain and the page URL name the region differently: for US the domain has "usa" and
// the page "us". Under CI the page follows the same pattern as the domain, helmix-%1-staging;
// under MP it comes from PageHostMp. AU under MP has a domain pattern with the region in front,
// while AU under CI uses the common one.
void ServiceHostsTest::shopUrls_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("domain");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("service");

    QTest::newRow("US CI") << "US" << "CI" << "helmix-usa-staging.example.com"
                           << "https://helmix-us-staging.example.com"
                           << "https://shop-staging.example.com";
    QTest::newRow("US MP") << "US" << "MP" << "helmix-usa.example.com"
                           << "https://www.example.com/us" << "https://shop-service.example.com";
    QTest::newRow("GB MP") << "GB" << "MP" << "helmix-uk.example.com"
                           << "https://www.example.com/uk" << "https://shop-service.example.com";
    QTest::newRow("AU MP") << "AU" << "MP" << "au-helmix.example.com"
                           << "https://www.example.com/au" << "https://shop-service.example.com";
    QTest::newRow("AU CI") << "AU" << "CI" << "helmix-au-staging.example.com"
                           << "https://helmix-au-staging.example.com"
                           << "https://shop-staging.example.com";
    QTest::newRow("DE BETA") << "DE" << "BETA" << "" << "" << "";
}

void ServiceHostsTest::shopUrls()
{
    QFETCH(QString, region);
    QFETCH(QString, environment);
    QFETCH(QString, domain);
    QFETCH(QString, page);
    QFETCH(QString, service);
    SetRegion(region);
    QCOMPARE(ServiceHosts::ShopDomain(environment), domain);
    QCOMPARE(ServiceHosts::ShopPageUrl(environment), page);
    QCOMPARE(ServiceHosts::ShopServiceUrl(environment), service);
    // The URLs below are joined from their parts even if those are empty. In the BETA row this one
    // has three slashes after the scheme and no host, so an empty shop does not give an empty URL.
    QCOMPARE(ServiceHosts::CartUrl(environment),
             "https://" + domain + "/pages/redirect-to-cart?variants=");
    QCOMPARE(ServiceHosts::CouponsUrl(environment),
             service + "/api/coupons/by_skus?shopify_domain=" + domain + "&skus[]=");
    QCOMPARE(ServiceHosts::VariantsUrl(environment),
             service + "/api/variants?shopify_domain=" + domain + "&skus[]=");
}

// The console URL depends on the stored business region alone. The API URL uses the argument if
// there is one and the stored region otherwise. The two compare differently: a stored "cn" counts
// as China, an argument "cn" does not. So stored CN with argument cn under CI gives ConsoleChinaCi
// but ApiCi.
void ServiceHostsTest::networkConfigurationUrls_data()
{
    QTest::addColumn<QString>("businessRegion");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("console");
    QTest::addColumn<QString>("api"); // empty: none

    const QString path = "/app/api/v1/public/device/net_configuration";
    QTest::newRow("cn chosen, CI") << "cn" << "" << "CI" << Value("WebBusiness/ConsoleChinaCi")
                                   << Value("WebBusiness/ApiChinaCi") + path;
    QTest::newRow("CN chosen, BETA") << "CN" << "" << "BETA"
                                     << Value("WebBusiness/ConsoleChinaBeta")
                                     << Value("WebBusiness/ApiChinaBeta") + path;
    QTest::newRow("CN chosen, MP") << "CN" << "" << "MP" << Value("WebBusiness/ConsoleChinaMp")
                                   << Value("WebBusiness/ApiChinaMp") + path;
    QTest::newRow("US chosen, MP") << "US" << "" << "MP" << Value("WebBusiness/ConsoleMp")
                                   << Value("WebBusiness/ApiMp") + path;
    QTest::newRow("argument cn is not China") << "CN" << "cn" << "CI"
                                              << Value("WebBusiness/ConsoleChinaCi")
                                              << Value("WebBusiness/ApiCi") + path;
    QTest::newRow("argument CN") << "DE" << "CN" << "BETA" << Value("WebBusiness/ConsoleBeta")
                                 << Value("WebBusiness/ApiChinaBeta") + path;
    QTest::newRow("other environment") << "CN" << "" << "DEV" << "" << "";
}

void ServiceHostsTest::networkConfigurationUrls()
{
    QFETCH(QString, businessRegion);
    QFETCH(QString, argument);
    QFETCH(QString, environment);
    QFETCH(QString, console);
    QFETCH(QString, api);
    SetRegionToB(businessRegion);
    QCOMPARE(ServiceHosts::BusinessRegion(), businessRegion);
    QCOMPARE(ServiceHosts::NetworkConfigConsoleUrl(environment), console);
    QCOMPARE(ServiceHosts::NetworkConfigApiUrl(argument, environment), api);
}

void ServiceHostsTest::signConstantComesFromTheSettings()
{
    QCOMPARE(GetNetworkConfigSignConstant(), QString("abcdefghijklm"));
    QCOMPARE(GetNetworkConfigSignConstant().size(), 13);
}

// One thread switches the region between CN and GB while this one reads. Each single call must
// answer for one of the two, such as the shop region "usa" for CN or "uk" for GB. Two calls in a
// row may see different regions, so region and shop are not checked against each other.
void ServiceHostsTest::readersSeeOneWholeRegionWhileItChanges()
{
    SetRegion("GB");
    std::atomic<bool> stop{false};
    std::thread writer([&stop] {
        for (int i = 0; !stop; ++i)
            SetRegion(i % 2 ? "CN" : "GB");
    });
    const QStringList hosts{Value("WebHosts/AppApiChinaMp"), Value("WebHosts/AppApiMp")};
    // Results are gathered here and verified after the join. A failing QVERIFY returns at once,
    // and leaving the function with a joinable thread would end the process through
    // std::terminate.
    bool allKnown = true;
    for (int i = 0; i < 2000; ++i) {
        allKnown = allKnown && hosts.contains(ServiceHosts::Host(0, "MP"));
        const QString region = ServiceHosts::Region();
        const QString shop = ServiceHosts::ShopRegion();
        allKnown = allKnown && (region == "CN" || region == "GB");
        allKnown = allKnown && (shop == "usa" || shop == "uk");
    }
    // Has to come before join(), because the writer loops until it sees the flag.
    stop = true;
    writer.join();
    QVERIFY(allKnown);
}

void ServiceHostsTest::theFreeFunctionsFollowTheAppEnvironment_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("environment");
    QTest::newRow("CI") << "CI" << "CI";
    QTest::newRow("BETA") << "BETA" << "BETA";
    QTest::newRow("MP") << "MP" << "MP";
    QTest::newRow("anything else counts as MP") << "QA" << "MP";
}

// The free functions take the environment from the application's configuration, ServiceHosts takes
// it as an argument, and both must agree. The file is written and closed before Init() so that the
// stored value is complete when it is loaded.
void ServiceHostsTest::theFreeFunctionsFollowTheAppEnvironment()
{
    QFETCH(QString, stored);
    QFETCH(QString, environment);
    QFile debug(DataPath::GetConfigsPath() + "/DebugConfig.json");
    QVERIFY(debug.open(QIODevice::WriteOnly | QIODevice::Truncate));
    debug.write(QJsonDocument(QJsonObject{{"AppEnvironment", stored}}).toJson());
    debug.close();
    AppConfig::Init();
    // AU has its own store domain pattern under MP, and CN has its own console and API settings
    // for each environment, so a mix-up shows in the values.
    SetRegion("AU");
    SetRegionToB("CN");
    QCOMPARE(GetHost(0), ServiceHosts::Host(0, environment));
    QCOMPARE(GetHost(1), ServiceHosts::Host(1, environment));
    QCOMPARE(GetBaseUrl(0), "https://" + ServiceHosts::Host(0, environment));
    QCOMPARE(NetworkConfigWebApi::GetBaseUrl(), ServiceHosts::NetworkConfigConsoleUrl(environment));
    QCOMPARE(GetNetworkConfigApiUrl(""), ServiceHosts::NetworkConfigApiUrl("", environment));
    QCOMPARE(GetShopServiceUrl(), ServiceHosts::ShopServiceUrl(environment));
    QCOMPARE(GetShopDomain(), ServiceHosts::ShopDomain(environment));
    QCOMPARE(GetShopPageUrl(), ServiceHosts::ShopPageUrl(environment));
    QCOMPARE(GetCartUrl(), ServiceHosts::CartUrl(environment));
    QCOMPARE(GetCouponsUrl(), ServiceHosts::CouponsUrl(environment));
    QCOMPARE(GetVariantsUrl(), ServiceHosts::VariantsUrl(environment));
    // Two empty strings would compare equal above; this makes sure that a host was really found.
    QVERIFY(!GetHost(0).isEmpty());
}

// Only the key names of kSettings matter here: each must have a value in the shipped file, and
// those that hold a host or URL must lie under example.com. SignConstant is the one key without a
// host.
void ServiceHostsTest::theShippedSettingsHoldEveryValueAsAPlaceholder()
{
    const QString testFile = DeploymentSettings::FilePath();
    DeploymentSettings::SetFilePath(qEnvironmentVariable("HX_SOURCE_DIR") +
                                    "/resources/deployment/deployment.ini");
    for (auto it = kSettings.begin(); it != kSettings.end(); ++it) {
        // A region stands in for %1 so that a pattern can be parsed as a URL: helmix-%1 becomes
        // helmix-us.
        const QString value = DeploymentSettings::Value(it.key()).replace("%1", "us");
        QVERIFY2(!value.isEmpty(), qPrintable(it.key()));
        if (it.key().startsWith("WebHosts/") || it.key().startsWith("WebShop/") ||
            it.key().contains("/Console") || it.key().contains("/Api")) {
            // QUrl takes a plain host name without a scheme as a path and reports an empty host,
            // so the scheme is added where it is missing.
            const QString host = QUrl(value.startsWith("https://") ? value : "https://" + value).host();
            // The dot in the suffix matters: a host that merely ends in the same letters, such as
            // notexample.com, must not pass.
            QVERIFY2(host == "example.com" || host.endsWith(".example.com"), qPrintable(it.key()));
        }
    }
    QCOMPARE(DeploymentSettings::Value("WebBusiness/SignConstant").size(), 13);
    QVERIFY(QRegularExpression("^[0-9a-f]{40}$")
                .match(DeploymentSettings::Value("WebSecurity/CertificateKeyId"))
                .hasMatch());
    QCOMPARE(DeploymentSettings::Value("WebSecurity/ExtraCaFile", "unset"), QString());
    // Puts the temporary file back in force, so a slot added after this one would again read the
    // kSettings values.
    DeploymentSettings::SetFilePath(testFile);
}

HX_QTEST_MAIN(ServiceHostsTest)
#include "ServiceHostsTest.moc"
