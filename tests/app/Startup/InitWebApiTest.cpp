// The web API singletons take the base address of the region last set.

#include "Startup/InitWebApi.h"

#include "Common/DeploymentSettings.h"
#include "WebApi/AppWebApi.h"
#include "WebApi/AsrWebApi.h"
#include "WebApi/DeviceWebApi.h"
#include "WebApi/FirmwareWebApi.h"
#include "WebApi/ServiceHosts.h"
#include "WebApi/UserWebApi.h"
#include "hxtest/QtTestMain.h"

#include <QtTest>

// Sets a region, calls InitWebApi() and checks that five web API singletons report the base
// address expected for it. The rows share one process and so the same singletons, which makes
// their order matter: Germany after China shows that an address already set is replaced.
class InitWebApiTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyApiFollowsTheRegion_data();
    void everyApiFollowsTheRegion();
};

void InitWebApiTest::initTestCase()
{
    // Has to come before the first InitWebApi(), so that the expected addresses are looked up in
    // the deployment file of the source tree.
    DeploymentSettings::SetFilePath(qEnvironmentVariable("HX_SOURCE_DIR") +
                                    "/resources/deployment/deployment.ini");
}

void InitWebApiTest::everyApiFollowsTheRegion_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("base");
    QTest::newRow("United States") << "US" << "https://api.example.com/v1";
    QTest::newRow("China") << "CN" << "https://api.cn.example.com/v1";
    QTest::newRow("back to Germany") << "DE" << "https://api.example.com/v1";
}

void InitWebApiTest::everyApiFollowsTheRegion()
{
    QFETCH(QString, region);
    QFETCH(QString, base);
    // Only stores the choice; the singletons are compared after InitWebApi() has run.
    SetRegion(region);
    InitWebApi();
    QCOMPARE(UserWebApi::GetInstance()->BaseUrl(), base);
    QCOMPARE(AsrWebApi::GetInstance()->BaseUrl(), base);
    QCOMPARE(DeviceWebApi::GetInstance()->BaseUrl(), base);
    QCOMPARE(AppWebApi::GetInstance()->BaseUrl(), base);
    QCOMPARE(FirmwareWebApi::GetInstance()->BaseUrl(), base);
}

HX_QTEST_MAIN(InitWebApiTest)
#include "InitWebApiTest.moc"
