// The first window of a start against the fake cloud's policy service: the consent window when
// "needShowPrivacy" says so (without asking), or when the service reports changed documents; the
// main window otherwise, also when the request fails on a first start; Accept opens it later.

#include "ConsentGate.h"
#include "HelmixConnect.h"

#include "Common/CUtility.h"
#include "Common/UserSettings.h"
#include "ConfigManager/AppConfig.h"
#include "FakeCloud.h"
#include "hxtest/QtTestMain.h"

#include <QFile>
#include <QJsonArray>
#include <QPushButton>
#include <QtTest>

#include <memory>

using hxtest::FakeCloud;

namespace {

const char* const kPolicyPath = "/v1/tolvar/new_policy";
const char* const kPrivacy = "https://docs.example.com/privacy-3.html";
const char* const kUserTerm = "https://docs.example.com/terms-3.html";

// A missing key reads as an empty string here, which is what the last row of firstWindow expects
// after a failed request.
QString UserValue(const QString& key)
{
    QString value;
    CUtility::readUserValue(QStringLiteral("user.ini"), key, value);
    return value;
}

} // namespace

class ConsentGateTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void firstWindow_data();
    void firstWindow();
    void acceptOpensTheMainWindow();

private:
    // One cloud serves the whole run. initTestCase makes it, and init clears it before each test
    // and each data row.
    std::unique_ptr<FakeCloud> m_cloud;
};

void ConsentGateTest::initTestCase()
{
    m_cloud = std::make_unique<FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    AppConfig::Init();
}

void ConsentGateTest::init()
{
    // Clearing drops the requests of the previous row, so the request count in firstWindow starts
    // at zero. Removing user.ini does the same for the stored keys.
    QVERIFY(m_cloud->Clear());
    QFile::remove(UserSettings::FilePath("user.ini"));
    // These versions and addresses must stay equal to the ones firstWindow writes for
    // "sameDocuments"; otherwise the "unchanged" row would see changed documents.
    const QJsonArray documents{QJsonObject{{"type", "claim"}, {"version", 20240301}, {"url", kPrivacy}},
                               QJsonObject{{"type", "agreement"}, {"version", 20240215}, {"url", kUserTerm}}};
    QVERIFY(m_cloud->Control({{"op", "policy.set"}, {"policy_infos", documents}}).value("ok").toBool());
}

void ConsentGateTest::firstWindow_data()
{
    QTest::addColumn<QString>("stored");   // needShowPrivacy before; "none": no key
    QTest::addColumn<bool>("sameDocuments"); // user.ini already holds the service's documents
    QTest::addColumn<int>("status");       // the policy reply's HTTP status
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("consent");
    QTest::addColumn<QString>("storedAfter");

    // Stored documents match the service's here, so the consent window can come from the stored
    // "1" alone, and no policy request may be made.
    QTest::newRow("1: shown without asking") << "1" << true << 200 << false << true << "1";
    QTest::newRow("0, documents unchanged") << "0" << true << 200 << true << false << "0";
    QTest::newRow("0, documents changed") << "0" << false << 200 << true << true << "1";
    QTest::newRow("first start, documents new") << "none" << false << 200 << true << true << "1";
    // The failed reply must leave no needShowPrivacy key behind: "" rather than "0" or "1".
    QTest::newRow("first start, request fails") << "none" << false << 500 << true << false << "";
}

void ConsentGateTest::firstWindow()
{
    QFETCH(QString, stored);
    QFETCH(bool, sameDocuments);
    QFETCH(int, status);
    QFETCH(bool, asked);
    QFETCH(bool, consent);
    QFETCH(QString, storedAfter);
    // "none" skips the write, so the key is absent, a different start from a stored "0".
    if (stored != "none")
        QVERIFY(CUtility::writeUserValue("user.ini", "needShowPrivacy", stored));
    if (sameDocuments) {
        QVERIFY(CUtility::writeUserValue("user.ini", "privacyVer", "20240301"));
        QVERIFY(CUtility::writeUserValue("user.ini", "privacyURL", kPrivacy));
        QVERIFY(CUtility::writeUserValue("user.ini", "userTermVer", "20240215"));
        QVERIFY(CUtility::writeUserValue("user.ini", "userTermURL", kUserTerm));
    }
    if (status != 200)
        QVERIFY(m_cloud->Script(QJsonObject{{"path", kPolicyPath}, {"status", status}}));

    HelmixConnect window;
    int mainShown = 0;
    // The checks below run straight after Open with no event loop in between, so Open has to
    // settle the first window, and call the callback if it is the main one, before it returns.
    const auto first = ConsentGate::Open(&window, 3000, [&mainShown] { ++mainShown; });

    QCOMPARE(m_cloud->RequestsUnder(kPolicyPath).size(), asked ? 1 : 0);
    QCOMPARE(first == ConsentGate::FirstWindow::Consent, consent);
    QCOMPARE(window.isVisible(), consent);
    // Exactly one of the two windows comes first: the callback runs once without consent and not
    // at all while consent is pending.
    QCOMPARE(mainShown, consent ? 0 : 1);
    QCOMPARE(UserValue("needShowPrivacy"), storedAfter);
}

void ConsentGateTest::acceptOpensTheMainWindow()
{
    QVERIFY(CUtility::writeUserValue("user.ini", "needShowPrivacy", "1"));
    HelmixConnect window;
    int mainShown = 0;
    QCOMPARE(ConsentGate::Open(&window, 3000, [&mainShown] { ++mainShown; }), ConsentGate::FirstWindow::Consent);
    QCOMPARE(mainShown, 0);
    // The button is found by its object name, so renaming it in the window's form breaks this
    // test.
    auto* accept = window.findChild<QPushButton*>("pushButtonAcc");
    QVERIFY(accept);
    // mouseClick delivers the press and release before it returns, so the counter can be checked
    // at once.
    QTest::mouseClick(accept, Qt::LeftButton);
    QCOMPARE(mainShown, 1);
    QVERIFY(!window.isVisible());
    // With "0" stored, the next start asks the service again instead of showing the consent window
    // outright.
    QCOMPARE(UserValue("needShowPrivacy"), QStringLiteral("0"));
}

HX_QTEST_MAIN(ConsentGateTest)
#include "ConsentGateTest.moc"
