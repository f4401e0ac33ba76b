// The first window of a start against the fake cloud's policy service: the consent window when
// "needShowPrivacy" says so (without asking), or when the service reports changed documents; the
// main window otherwise, also when the request fails on a first start; Accept opens it later.
// The main window is made while the request runs, or, with the consent pending, once the consent
// window has painted (at Accept, if that comes first), and shown only after it was made.

#include "Startup/ConsentGate.h"
#include "Startup/HelmixConnect.h"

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
    void acceptOpensTheMainWindow_data();
    void acceptOpensTheMainWindow();

private:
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
    QVERIFY(m_cloud->Clear());
    QFile::remove(UserSettings::FilePath("user.ini"));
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
    QTest::addColumn<QStringList>("steps"); // of the main window, when Open returns

    const QStringList none;
    const QStringList made{"made"};
    const QStringList shown{"made", "shown"};
    QTest::newRow("1: shown without asking") << "1" << true << 200 << false << true << "1" << none;
    QTest::newRow("0, documents unchanged") << "0" << true << 200 << true << false << "0" << shown;
    QTest::newRow("0, documents changed") << "0" << false << 200 << true << true << "1" << made;
    QTest::newRow("first start, documents new") << "none" << false << 200 << true << true << "1" << made;
    QTest::newRow("first start, request fails") << "none" << false << 500 << true << false << "" << shown;
}

void ConsentGateTest::firstWindow()
{
    QFETCH(QString, stored);
    QFETCH(bool, sameDocuments);
    QFETCH(int, status);
    QFETCH(bool, asked);
    QFETCH(bool, consent);
    QFETCH(QString, storedAfter);
    QFETCH(QStringList, steps);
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
    QStringList mainWindow;
    // Asked, the service has the request while the main window is being made.
    bool askedDuringMaking = false;
    const auto make = [&] {
        if (asked)
            askedDuringMaking = QTest::qWaitFor([this] { return m_cloud->RequestsUnder(kPolicyPath).size() == 1; }, 5000);
        mainWindow << "made";
    };
    const auto first = ConsentGate::Open(&window, 3000, make, [&mainWindow] { mainWindow << "shown"; });

    QCOMPARE(askedDuringMaking, asked);
    QCOMPARE(m_cloud->RequestsUnder(kPolicyPath).size(), asked ? 1 : 0);
    QCOMPARE(first == ConsentGate::FirstWindow::Consent, consent);
    QCOMPARE(window.isVisible(), consent);
    QCOMPARE(mainWindow, steps);
    QCOMPARE(UserValue("needShowPrivacy"), storedAfter);
    // Once the consent window is up, the main window is made behind it, once, and stays hidden.
    const QStringList settled = consent ? QStringList{"made"} : QStringList{"made", "shown"};
    if (consent)
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(mainWindow, settled);
    QTest::qWait(50);
    QCOMPARE(mainWindow, settled);
}

void ConsentGateTest::acceptOpensTheMainWindow_data()
{
    QTest::addColumn<bool>("waited"); // for the main window to be made behind the consent window
    QTest::newRow("accepted once the main window was made") << true;
    QTest::newRow("accepted before the main window was made") << false;
}

void ConsentGateTest::acceptOpensTheMainWindow()
{
    QFETCH(bool, waited);
    QVERIFY(CUtility::writeUserValue("user.ini", "needShowPrivacy", "1"));
    HelmixConnect window;
    QStringList mainWindow; // what happened to the main window, with the consent window's visibility
    const auto note = [&mainWindow, &window](const char* step) {
        mainWindow << QString::fromLatin1(step) + (window.isVisible() ? " over consent" : " alone");
    };
    QCOMPARE(ConsentGate::Open(&window, 3000, [&note] { note("made"); }, [&note] { note("shown"); }),
             ConsentGate::FirstWindow::Consent);
    QCOMPARE(mainWindow, QStringList());
    if (waited) {
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(mainWindow, QStringList{"made over consent"});
    }
    auto* accept = window.findChild<QPushButton*>("pushButtonAcc");
    QVERIFY(accept);
    QTest::mouseClick(accept, Qt::LeftButton);
    QCOMPARE(mainWindow, (QStringList{"made over consent", "shown over consent"}));
    QVERIFY(!window.isVisible());
    QCOMPARE(UserValue("needShowPrivacy"), QStringLiteral("0"));
    // Nothing is made again once the event loop turns.
    QTest::qWait(50);
    QCOMPARE(mainWindow, (QStringList{"made over consent", "shown over consent"}));
}

HX_QTEST_MAIN(ConsentGateTest)
#include "ConsentGateTest.moc"
