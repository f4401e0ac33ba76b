// The privacy-consent window and its policy check against the fake cloud: the request, what a
// reply does to "user.ini" and to the window's addresses, failures that change nothing, the
// background check, Accept and Decline, the form and the links.

#include "Startup/AppQuit.h"
#include "Startup/HelmixConnect.h"

#include "Common/CUtility.h"
#include "Common/CoreLinks.h"
#include "Common/DeploymentSettings.h"
#include "Common/UserSettings.h"
#include "ConfigManager/AppConfig.h"
#include "Controls/FontHelper.h"
#include "Controls/SafeLinkOpener.h"
#include "WebApi/WebTimeouts.h"
#include "FakeCloud.h"
#include "hxtest/QtTestMain.h"

#include <QCryptographicHash>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

using hxtest::FakeCloud;

namespace {

// Runs the consent window against a scripted service and checks the outcome in three places: the
// keys of "user.ini", the window's address getters, and counters fed by replaced hooks for
// quitting, opening links and refreshing the agreement text. The hooks are installed once for the
// whole run, while init() gives each case and each data row no "user.ini", zeroed counters and a
// new window. A typical case writes stored values, tells the fake cloud what to answer, calls
// requestPolicy() and then compares. That order matters, because the reply is judged against what
// the file holds when it arrives.
const char* const kPolicyPath = "/v1/tolvar/new_policy";
const char* const kPrivacy = "https://docs.example.com/privacy-2.html";
const char* const kUserTerm = "https://docs.example.com/terms-2.html";

// "none" leaves a key out of "user.ini".
struct Stored {
    // The versions are text, as in the file, so a row can also store something that is no date,
    // such as "first".
    QString privacyVer = QStringLiteral("none");
    QString privacyUrl = QStringLiteral("none");
    QString userTermVer = QStringLiteral("none");
    QString userTermUrl = QStringLiteral("none");
};

QString UserValue(const QString& key)
{
    QString value;
    CUtility::readUserValue(QStringLiteral("user.ini"), key, value);
    return value;
}

// Since "none" and not the empty string marks a key to leave out, a row can still store an empty
// value.
void SetUserValue(const QString& key, const QString& value)
{
    if (value != QLatin1String("none"))
        CUtility::writeUserValue(QStringLiteral("user.ini"), key, value);
}

// The raw bytes let a case show that no key at all was touched, not just the ones it knows about.
// A file that cannot be opened gives an empty array and so compares equal to an empty file.
QByteArray UserFile()
{
    QFile file(UserSettings::FilePath(QStringLiteral("user.ini")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The version goes into the JSON as a number. Cases that need a missing version or one given as
// text build the object by hand.
QJsonObject Entry(const QString& type, qint64 version, const QString& url)
{
    return QJsonObject{{"type", type}, {"version", version}, {"url", url}};
}

// Both documents as the service names them in the tests, unless a case says otherwise.
QJsonArray BothDocuments()
{
    return QJsonArray{Entry("claim", 20240301, kPrivacy), Entry("agreement", 20240215, kUserTerm)};
}

// Recomputes the token from the timestamp the request itself carried, so no clock has to match.
// With timestamp "100" and salt "abc" the hashed text is "100abc". toHex() gives lower-case
// digits, so a token in upper case would not match.
bool IsSignedToken(const QString& token, const QString& timestamp)
{
    const QString salt = DeploymentSettings::Value(QStringLiteral("Security/TokenSalt"));
    const QByteArray text = (timestamp + salt).toLatin1();
    return token == QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex();
}

// Lists the items from first to last by object name. An item that holds no widget counts as
// "spacer", so the stretches at both ends of the row are compared too.
QStringList RowOrder(QHBoxLayout* layout)
{
    QStringList order;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        order.append(item->widget() ? item->widget()->objectName() : QStringLiteral("spacer"));
    }
    return order;
}

} // namespace

// Lets Stored travel through QVariant, which addColumn<Stored>() and QFETCH rely on. The macro has
// to stand at global scope, after the type and before its first use as a column.
Q_DECLARE_METATYPE(Stored)

class HelmixConnectTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_cloud = std::make_unique<FakeCloud>();
        QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
        AppConfig::Init();
        // A real quit would end the test run, so the request to quit is only counted.
        AppQuit::SetQuitFunction([this] { ++m_quits; });
        // Reports success for whatever it is given, so a false from openPrivacyUrl() or
        // openUserTermUrl() cannot come from this hook.
        SafeLinkOpener::SetUrlOpener([this](const QUrl& url) {
            m_opened.append(url.toString());
            return true;
        });
        CoreLinks::Links links;
        links.updateAgreementText = [this] {
            ++m_refreshes;
            // The result accumulates: one call from another thread turns the flag false, and later
            // correct calls cannot turn it back before init() does. thread() is the thread this
            // test object lives in, the GUI thread.
            m_refreshedOnGuiThread = m_refreshedOnGuiThread && QThread::currentThread() == thread();
        };
        CoreLinks::Install(links);
    }

    void init()
    {
        QVERIFY(m_cloud->Clear());
        // backgroundCheckEndsAtTheWebTimeout() shortens a timeout, which would otherwise stay in
        // force for the cases after it.
        WebTimeouts::Reset();
        QFile::remove(UserSettings::FilePath(QStringLiteral("user.ini")));
        m_quits = 0;
        m_refreshes = 0;
        m_refreshedOnGuiThread = true;
        m_opened.clear();
        // Made last, so that the window starts with no "user.ini" and with counters already at
        // zero.
        m_window = std::make_unique<HelmixConnect>();
    }

    // Runs after a failed case as well, where a failed QCOMPARE has returned early. Restoring the
    // language here keeps a Japanese or German row from leaking into the next one.
    void cleanup()
    {
        m_window.reset();
        AppConfig::SetLanguage(QStringLiteral("en-US"));
    }

    void cleanupTestCase()
    {
        // The hooks capture this object, so they must be gone before it is destroyed.
        AppQuit::SetQuitFunction({});
        SafeLinkOpener::SetUrlOpener({});
        CoreLinks::Install({});
    }

    void requestCarriesTheHeaders()
    {
        // With a wait above zero the reply has been dealt with when the call returns, so the
        // checks follow without waitForPolicy().
        m_window->requestPolicy(5000);
        const auto sent = m_cloud->RequestsUnder(kPolicyPath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].method, QStringLiteral("GET"));
        QCOMPARE(sent[0].host, QStringLiteral("app"));
        QVERIFY2(IsSignedToken(sent[0].Header("token"), sent[0].Header("timestamp")), qPrintable(sent[0].Header("token")));
        QCOMPARE(sent[0].Header("uid"), AppConfig::GetTerminalId());
        // Keeps the comparison above from passing with two empty strings.
        QVERIFY(!AppConfig::GetTerminalId().isEmpty());
        QCOMPARE(sent[0].Header("user-agent"), CUtility::getUserAgent());
        QCOMPARE(sent[0].Header("language"), AppConfig::GetLanguage());
        // Presence is checked on its own, so an empty country still has to be sent as a header.
        QVERIFY(sent[0].HasHeader("country"));
        QCOMPARE(sent[0].Header("country"), AppConfig::GetCountry());
        // The service's answer (no documents) was evaluated.
        QCOMPARE(UserValue("needShowPrivacy"), QStringLiteral("0"));
    }

    void replyAgainstStoredValues_data()
    {
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<QJsonArray>("infos");
        QTest::addColumn<QString>("needShow");
        QTest::addColumn<QStringList>("storedAfter"); // privacyVer, privacyURL, userTermVer, userTermURL
        QTest::addColumn<bool>("addressesFromReply");

        // The same four values in two forms: what "user.ini" holds before the request, and what it
        // should hold afterwards when nothing changes.
        const Stored same{"20240301", kPrivacy, "20240215", kUserTerm};
        const QStringList both{"20240301", kPrivacy, "20240215", kUserTerm};
        QTest::newRow("first start") << Stored() << BothDocuments() << "1" << both << true;
        QTest::newRow("same versions and addresses") << same << BothDocuments() << "0" << both << true;
        Stored otherUrl = same;
        otherUrl.privacyUrl = "https://docs.example.com/privacy-1.html";
        QTest::newRow("same version, other address") << otherUrl << BothDocuments() << "1" << both << true;
        Stored olderTerms = same;
        // 20230101 is earlier than the 20240215 of the reply, so consent is needed again although
        // the address is the same.
        olderTerms.userTermVer = "20230101";
        QTest::newRow("newer terms, same address") << olderTerms << BothDocuments() << "1" << both << true;
        // An empty list still sets needShowPrivacy to "0", but leaves the four stored values as
        // they were. The window keeps its default addresses, because the stored ones are not taken
        // over by a request.
        QTest::newRow("no documents") << same << QJsonArray() << "0" << both << false;

        QJsonArray noVersion = BothDocuments();
        // The address differs from the stored one, so if the entry were used in spite of its
        // missing version, both the file and the flag would show it.
        noVersion[0] = QJsonObject{{"type", "claim"}, {"url", "https://docs.example.com/privacy-3.html"}};
        QTest::newRow("entry without version skipped") << same << noVersion << "0" << both << false;
        QJsonArray versionText = BothDocuments();
        // As a number 20250101 would be newer than the stored 20240301 and ask for consent. As
        // text it makes the entry count for nothing.
        versionText[0] = QJsonObject{{"type", "claim"}, {"version", "20250101"}, {"url", kPrivacy}};
        QTest::newRow("version not a number skipped") << same << versionText << "0" << both << false;
        QJsonArray otherType = BothDocuments();
        otherType.append(Entry("cookie", 20250101, "https://docs.example.com/cookies.html"));
        QTest::newRow("other type ignored") << same << otherType << "0" << both << true;

        const Stored notDates{"first", kPrivacy, "second", kUserTerm};
        // Month 99 and month 13 do not exist, so neither these numbers nor the stored words can be
        // read as dates. Versions that cannot be ordered do not ask for consent, yet the new
        // numbers are still stored.
        const QJsonArray noDates{Entry("claim", 99999999, kPrivacy), Entry("agreement", 20241399, kUserTerm)};
        QTest::newRow("versions that are no dates are equal")
            << notDates << noDates << "0" << QStringList{"99999999", kPrivacy, "20241399", kUserTerm} << true;

        // The empty address differs from the stored one, which is enough for "1" although the
        // version is the same. It is written to the file, but does not replace the address the
        // window would open.
        const QJsonArray emptyUrl{Entry("claim", 20240301, ""), Entry("agreement", 20240215, kUserTerm)};
        QTest::newRow("empty address stored, window keeps its own")
            << same << emptyUrl << "1" << QStringList{"20240301", "", "20240215", kUserTerm} << false;

        // The version is newer than the stored 20240301, so the expected "0" and the unchanged
        // version show that the whole entry is dropped, not only its address. The agreement beside
        // it is sound.
        const QJsonArray httpUrl{Entry("claim", 20250101, "http://docs.example.com/privacy.html"),
                                 Entry("agreement", 20240215, kUserTerm)};
        QTest::newRow("http address ignored") << same << httpUrl << "0" << both << false;
        const QJsonArray fileUrl{Entry("claim", 20250101, "file:///etc/passwd"), Entry("agreement", 20240215, kUserTerm)};
        QTest::newRow("file address ignored") << same << fileUrl << "0" << both << false;
    }

    void replyAgainstStoredValues()
    {
        QFETCH(Stored, stored);
        QFETCH(QJsonArray, infos);
        QFETCH(QString, needShow);
        QFETCH(QStringList, storedAfter);
        QFETCH(bool, addressesFromReply);

        SetUserValue("privacyVer", stored.privacyVer);
        SetUserValue("privacyURL", stored.privacyUrl);
        SetUserValue("userTermVer", stored.userTermVer);
        SetUserValue("userTermURL", stored.userTermUrl);
        // Starts from the opposite of the expected value, so a request that never writes the key
        // fails: a row expecting "1" begins with "0".
        SetUserValue("needShowPrivacy", needShow == "1" ? "0" : "1");
        QVERIFY(m_cloud->Control(QJsonObject{{"op", "policy.set"}, {"policy_infos", infos}}).value("ok").toBool());
        // Read before the request, since the reply may replace it.
        const QString defaultPrivacy = m_window->getPrivacyUrl();

        m_window->requestPolicy(5000);

        QCOMPARE(UserValue("needShowPrivacy"), needShow);
        const QStringList after{UserValue("privacyVer"), UserValue("privacyURL"), UserValue("userTermVer"),
                                UserValue("userTermURL")};
        QCOMPARE(after, storedAfter);
        QCOMPARE(m_window->getPrivacyUrl(), addressesFromReply ? QString(kPrivacy) : defaultPrivacy);
        // The terms address is compared only here, because most rows with false still carry a
        // sound agreement entry that may set it.
        if (addressesFromReply)
            QCOMPARE(m_window->getUserTermUrl(), QString(kUserTerm));
    }

    void failuresLeaveUserIniAlone_data()
    {
        QTest::addColumn<QJsonObject>("rule");
        // The answer is held back for 3000 ms while the case waits 500, so it comes too late to
        // count.
        QTest::newRow("no answer in time") << QJsonObject{{"json", QJsonObject{{"res_code", 1}}}, {"delay_ms", 3000}};
        // The body alone would pass as a success, so the status has to decide.
        QTest::newRow("server error") << QJsonObject{{"status", 500}, {"text", "{\"res_code\":1}"}};
        QTest::newRow("connection dropped") << QJsonObject{{"drop", "no_reply"}};
        QTest::newRow("not JSON") << QJsonObject{{"text", "<html>maintenance</html>"}};
        QTest::newRow("JSON array") << QJsonObject{{"json", QJsonArray{1}}};
        // This row and the next carry documents that would be stored if the reply were accepted.
        // Only the number 1 counts as success, not 0 and not the text "1".
        QTest::newRow("res_code 0") << QJsonObject{{"json", QJsonObject{{"res_code", 0}, {"policy_infos", BothDocuments()}}}};
        QTest::newRow("res_code as text")
            << QJsonObject{{"json", QJsonObject{{"res_code", "1"}, {"policy_infos", BothDocuments()}}}};
    }

    void failuresLeaveUserIniAlone()
    {
        QFETCH(QJsonObject, rule);
        SetUserValue("needShowPrivacy", "1");
        SetUserValue("privacyVer", "20200101");
        // Taken after the two writes, so they belong to the baseline. A reply wrongly accepted
        // would show up in it: the stored 20200101 is older than the documents the res_code rows
        // offer.
        const QByteArray before = UserFile();
        rule.insert("path", kPolicyPath);
        QVERIFY(m_cloud->Script(rule));

        m_window->requestPolicy(500);

        // The network layer sends a GET again after a dropped connection.
        QVERIFY(!m_cloud->RequestsUnder(kPolicyPath).isEmpty());
        QCOMPARE(UserFile(), before);
        QCOMPARE(m_refreshes.load(), 0);
    }

    void backgroundCheckStoresAndRefreshesOnTheGuiThread()
    {
        QVERIFY(m_cloud->Control(QJsonObject{{"op", "policy.set"}, {"policy_infos", BothDocuments()}}).value("ok").toBool());
        // Zero starts the check without waiting for the reply. waitForPolicy() then blocks until
        // the result is stored, so the file and the addresses can be read directly, while the
        // refreshes still need the event loop to run.
        m_window->requestPolicy(0);
        m_window->waitForPolicy();
        QCOMPARE(UserValue("needShowPrivacy"), QStringLiteral("1"));
        QCOMPARE(m_window->getPrivacyUrl(), QString(kPrivacy));
        QCOMPARE(m_window->getUserTermUrl(), QString(kUserTerm));
        // One refresh per document with an address, posted to the GUI thread.
        QTRY_COMPARE(m_refreshes.load(), 2);
        // Has to come after the wait for both refreshes, as the flag starts out true and says
        // nothing until they have run.
        QVERIFY(m_refreshedOnGuiThread);
    }

    void backgroundCheckEndsAtTheWebTimeout()
    {
        // Far below the 5000 ms delay of the scripted answer, so the check can only end by this
        // timeout.
        WebTimeouts::Set(300, 0, 0);
        SetUserValue("needShowPrivacy", "1");
        const QByteArray before = UserFile();
        QVERIFY(m_cloud->Script(QJsonObject{{"path", kPolicyPath}, {"delay_ms", 5000},
                                            {"json", QJsonObject{{"res_code", 1}}}}));
        m_window->requestPolicy(0);
        m_window->waitForPolicy();
        // A GET that ran into the timeout is not sent a second time, unlike one whose connection
        // was dropped.
        QCOMPARE(m_cloud->RequestsUnder(kPolicyPath).size(), 1);
        QCOMPARE(UserFile(), before);
    }

    void acceptEmitsSigOkWritesZeroAndClosesWithoutQuitting()
    {
        // Starts at "1" so that the "0" expected at the end must have been written by Accept.
        SetUserValue("needShowPrivacy", "1");
        QSignalSpy accepted(m_window.get(), &HelmixConnect::sigOK);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QTest::mouseClick(m_window->findChild<QPushButton*>("pushButtonAcc"), Qt::LeftButton);
        QCOMPARE(accepted.count(), 1);
        QVERIFY(m_window->isAccepted());
        QVERIFY(!m_window->isVisible());
        // Accept closes the window too, and a close without acceptance quits. The acceptance must
        // therefore be known before the window closes.
        QCOMPARE(m_quits, 0);
        QCOMPARE(UserValue("needShowPrivacy"), QStringLiteral("0"));
    }

    void declineOrCloseQuitsAndKeepsOne_data()
    {
        QTest::addColumn<bool>("byTitleBar");
        QTest::newRow("Decline") << false;
        QTest::newRow("title-bar close") << true;
    }

    void declineOrCloseQuitsAndKeepsOne()
    {
        QFETCH(bool, byTitleBar);
        SetUserValue("needShowPrivacy", "1");
        QSignalSpy accepted(m_window.get(), &HelmixConnect::sigOK);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        if (byTitleBar)
            m_window->close();
        else
            QTest::mouseClick(m_window->findChild<QPushButton*>("pushButtonDec"), Qt::LeftButton);
        QVERIFY(!m_window->isVisible());
        // Exactly one: Decline also closes the window, and the click and the close must not each
        // ask to quit.
        QCOMPARE(m_quits, 1);
        QCOMPARE(accepted.count(), 0);
        QCOMPARE(UserValue("needShowPrivacy"), QStringLiteral("1"));
    }

    void middleRowOrderFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("order");
        const QStringList usual{"spacer", "label_2", "pushButton", "label_3", "pushButton_2", "spacer"};
        // Japanese puts the request after the things it refers to, so label_2 moves behind the two
        // links while the links keep their own order.
        const QStringList japanese{"spacer", "pushButton", "label_3", "pushButton_2", "label_2", "spacer"};
        QTest::newRow("English") << "en-US" << usual;
        QTest::newRow("German") << "de-DE" << usual;
        QTest::newRow("Japanese") << "ja-JP" << japanese;
    }

    void middleRowOrderFollowsTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, order);
        // This pointer is used again after the language change, so the window has to refill the
        // same layout object. Replacing the layout would leave the pointer dangling.
        auto* row = qobject_cast<QHBoxLayout*>(m_window->findChild<QWidget*>("midWidget")->layout());
        QVERIFY(row);
        QCOMPARE(row->objectName(), QStringLiteral("horizontalLayout"));

        AppConfig::SetLanguage(language);
        // Built after the language was set, so this covers the order chosen by the constructor,
        // and the event below covers the order chosen for an existing window.
        HelmixConnect window;
        auto* newRow = qobject_cast<QHBoxLayout*>(window.findChild<QWidget*>("midWidget")->layout());
        QCOMPARE(RowOrder(newRow), order);
        // A language switch rebuilds the row of a window that exists.
        QEvent change(QEvent::LanguageChange);
        // sendEvent() delivers at once, so the new order can be read on the next line without
        // running the event loop.
        QCoreApplication::sendEvent(m_window.get(), &change);
        QCOMPARE(RowOrder(row), order);
    }

    void formHasTheObjectNamesSizesAndFonts()
    {
        HelmixConnect& window = *m_window;
        QCOMPARE(window.objectName(), QStringLiteral("HelmixConnect"));
        QCOMPARE(window.size(), QSize(658, 354));
        QCOMPARE(window.windowTitle(), QStringLiteral("User Agreement"));
        QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // The selector matches by object name, so the background depends on the name checked
        // above.
        QVERIFY(window.styleSheet().contains("QWidget#HelmixConnect{background-color: #2d2f36;}"));
        QCOMPARE(window.layout()->objectName(), QStringLiteral("verticalLayout"));

        const QString family = FontHelper::Instance().Family();
        struct Text {
            const char* name;
            const char* text;
            int pixelSize;
            bool bold;
        };
        const Text texts[] = {
            {"label", "Welcome to Helmix", 26, true},      {"label_2", "Please click to read the", 15, false},
            {"pushButton", "Terms of Use", 15, false},     {"label_3", "and", 15, false},
            {"pushButton_2", "Privacy Policy", 15, false}, {"pushButtonAcc", "Accept", 18, false},
            {"pushButtonDec", "Decline", 18, false},
        };
        for (const Text& expected : texts) {
            auto* widget = window.findChild<QWidget*>(expected.name);
            QVERIFY2(widget, expected.name);
            // QLabel and QPushButton share no text accessor in QWidget, but both have a "text"
            // property, so one loop can read either.
            const QString text = widget->property("text").toString();
            QCOMPARE(text, QString(expected.text));
            QCOMPARE(widget->font().pixelSize(), expected.pixelSize);
            QCOMPARE(widget->font().bold(), expected.bold);
            QCOMPARE(widget->font().family(), family);
        }
        QCOMPARE(window.findChild<QLabel*>("label")->alignment(), Qt::AlignCenter);
        auto* accept = window.findChild<QPushButton*>("pushButtonAcc");
        // Equal minimum and maximum fix the size. For Decline only the height is checked this way,
        // not the width.
        QCOMPARE(accept->minimumSize(), QSize(208, 39));
        QCOMPARE(accept->maximumSize(), QSize(208, 39));
        auto* decline = window.findChild<QPushButton*>("pushButtonDec");
        QCOMPARE(decline->minimumHeight(), 39);
        QCOMPARE(decline->maximumHeight(), 39);
        auto* buttons = window.findChild<QWidget*>("widget_2");
        QCOMPARE(buttons->minimumHeight(), 100);
        auto* grid = qobject_cast<QGridLayout*>(buttons->layout());
        QCOMPARE(grid->objectName(), QStringLiteral("gridLayout"));
        QCOMPARE(grid->contentsMargins(), QMargins(2, 2, 2, 2));
        // The -1 cannot be mistaken for a real cell: if Accept were not in the grid, row would
        // stay -1 and fail against 0. For Decline the leftover 0 would fail against 1 in the same
        // way.
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(accept), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(row, 0);
        grid->getItemPosition(grid->indexOf(decline), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(row, 1);
    }

    void linkButtonsOpenOnlyHttpsAddresses_data()
    {
        QTest::addColumn<QString>("storedPrivacy");
        QTest::addColumn<QString>("storedUserTerm");
        QTest::addColumn<bool>("taken");
        QTest::newRow("https from user.ini") << "https://docs.example.com/p.html" << "https://docs.example.com/t.html" << true;
        QTest::newRow("http from user.ini") << "http://docs.example.com/p.html" << "http://docs.example.com/t.html" << false;
        QTest::newRow("script from user.ini") << "javascript:alert(1)" << "file:///etc/passwd" << false;
        QTest::newRow("nothing stored") << "none" << "none" << false;
    }

    void linkButtonsOpenOnlyHttpsAddresses()
    {
        QFETCH(QString, storedPrivacy);
        QFETCH(QString, storedUserTerm);
        QFETCH(bool, taken);
        // The window exists already and still has its default addresses, as the check below
        // confirms. The stored ones are taken up when it is shown.
        SetUserValue("privacyURL", storedPrivacy);
        SetUserValue("userTermURL", storedUserTerm);
        const QString host = DeploymentSettings::Value("WebLegal/DocumentHost");
        const QString defaultPrivacy = "https://" + host + "/legal/PC/PrivacyPolicy/HelmixPolicy_EN.html";
        const QString defaultUserTerm = "https://" + host + "/legal/PC/TermOfUse/HelmixTermOfUse_EN.html";
        QCOMPARE(m_window->getPrivacyUrl(), defaultPrivacy);

        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // Showing the window refreshes the text once in each row, also when nothing usable is
        // stored.
        QCOMPARE(m_refreshes.load(), 1);
        QTest::mouseClick(m_window->findChild<QPushButton*>("pushButton"), Qt::LeftButton);
        QTest::mouseClick(m_window->findChild<QPushButton*>("pushButton_2"), Qt::LeftButton);
        const QString userTerm = taken ? storedUserTerm : defaultUserTerm;
        const QString privacy = taken ? storedPrivacy : defaultPrivacy;
        // pushButton opens the terms and pushButton_2 the privacy policy, hence this order. In the
        // rows with false the defaults are opened instead of the stored addresses.
        QCOMPARE(m_opened, (QStringList{userTerm, privacy}));
        QVERIFY(m_window->openPrivacyUrl());
        QVERIFY(m_window->openUserTermUrl());
        // mid(2) leaves out the two addresses opened by the clicks. The direct calls came in the
        // opposite order, privacy first.
        QCOMPARE(m_opened.mid(2), (QStringList{privacy, userTerm}));
        // Accepted so that closing does not quit.
        QTest::mouseClick(m_window->findChild<QPushButton*>("pushButtonAcc"), Qt::LeftButton);
    }

    void addressNotHttpsIsNeverOpened()
    {
        // A deployment whose document host is missing gives no address to open.
        const QString host = DeploymentSettings::Value("WebLegal/DocumentHost");
        m_cloud->SetSetting("WebLegal/DocumentHost", "");
        HelmixConnect window;
        // The addresses are put together in the constructor, so the host needs to be empty only
        // that long. Restoring it before the checks matters, because a failed check returns at
        // once and would leave later cases without a host.
        m_cloud->SetSetting("WebLegal/DocumentHost", host);
        QVERIFY(!window.openPrivacyUrl());
        QVERIFY(!window.openUserTermUrl());
        QVERIFY(m_opened.isEmpty());
    }

private:
    std::unique_ptr<FakeCloud> m_cloud;
    // Declared after m_cloud and so destroyed before it, which keeps the fake service alive for as
    // long as a window may use it.
    std::unique_ptr<HelmixConnect> m_window;
    int m_quits = 0;
    // Atomic, like the flag below, because a refresh called from the background check's own thread
    // is just what the test has to be able to notice.
    std::atomic<int> m_refreshes{0};
    std::atomic<bool> m_refreshedOnGuiThread{true};
    QStringList m_opened;
};

HX_QTEST_MAIN(HelmixConnectTest)
#include "HelmixConnectTest.moc"
