// The update checker end to end against a local https server: which version it offers, what a
// package must pass before the desktop gets it, and which callback ends each check.

#include "UpdaterRig.h"

#include <HXAppUpdate/AppUpdater.h>
#include <HXAppUpdate/VersionRule.h>

#include "hxtest/QtTestMain.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QWidget>

#include <memory>

using hxtest::AppcastEntry;
using hxtest::ClickButton;
using hxtest::TestHttpsServer;
using hxtest::UpdaterRig;
using hxtest::VisibleWindow;
using namespace std::chrono_literals;

namespace {

// Upper limit of each wait in milliseconds, longer than the 10 s stall time-out a rig gets by
// default.
constexpr int kWaitMs = 15000;
const QString kOffer = QStringLiteral("AppUpdateOfferDialog");
const QString kProgress = QStringLiteral("AppUpdateProgressDialog");
const QString kNotice = QStringLiteral("AppUpdateNoticeDialog");

// Builds a body that is the same on each run. Byte 1 is 7919 >> 3 = 989, cut to its low 8 bits,
// 221; byte 2 is 15838 >> 3 = 1979, cut to 187. The product is taken in 64 bits because at 300 KiB
// it passes 2.4 billion, more than an int holds.
QByteArray Package(int sizeBytes)
{
    QByteArray body(sizeBytes, Qt::Uninitialized);
    for (int i = 0; i < sizeBytes; ++i)
        body[i] = static_cast<char>((static_cast<qint64>(i) * 7919) >> 3);
    return body;
}

// Returns an empty string when the window is not visible or has no such label, so a wait can poll
// it before the window appears.
QString LabelText(const QString& window, const QString& label)
{
    QWidget* widget = VisibleWindow(window);
    auto* found = widget ? widget->findChild<QLabel*>(label) : nullptr;
    return found ? found->text() : QString();
}

// One value for each way a package can fail. badPackageIsNeverOpened turns the value into a change
// to the served bytes, the server's reply, the feed entry or the desktop's answer.
enum class BadPackage {
    ChangedByte, OtherKey, MissingSignature, MalformedSignature, NotADsaSignature, ShortDownload,
    LengthMismatch, LongerThanAnnounced, StalledDownload, HttpAddress, RedirectToHttp, NotFound, DesktopRefuses
};

} // namespace
// Lets the enum travel through QVariant as a test data column. It has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(BadPackage)

class AppUpdaterTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Made once for all tests here, while each test that needs a server builds its own rig
        // from it.
        QVERIFY2(m_pki.Make(), qPrintable(m_pki.Error()));
        m_pki.TrustAuthority();
    }

    void cleanup()
    {
        // The rig goes first. Any window left by a failed test is then closed, because windows are
        // looked up by name and a stale one could satisfy the next test's wait.
        m_rig.reset();
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
    }

    void versionRule_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<bool>("newer");
        QTest::newRow("higher third part") << "2.5.9" << "2.5.10" << true;
        QTest::newRow("extra zero part") << "2.5.9" << "2.5.9.0" << false;
        QTest::newRow("shorter candidate") << "2.5.9" << "2.5" << false;
        QTest::newRow("extra non-zero part") << "1.2" << "1.2.0.1" << true;
        QTest::newRow("numbers, not text") << "1.10" << "1.9" << false;
        QTest::newRow("empty part dropped") << "2..5" << "2.6" << true;
        QTest::newRow("empty part dropped, equal") << "2.5" << "2..5" << false;
        // With x read as 0 the candidate is 2.0.1, equal to the current version and therefore not
        // newer.
        QTest::newRow("text part counts as 0") << "2.0.1" << "2.x.1" << false;
        QTest::newRow("same") << "2.5.9" << "2.5.9" << false;
        QTest::newRow("older") << "2.5.9" << "2.4.99" << false;
        QTest::newRow("major") << "2.5.9" << "3" << true;
    }

    void versionRule()
    {
        QFETCH(QString, current);
        QFETCH(QString, candidate);
        QFETCH(bool, newer);
        QCOMPARE(AppUpdate::IsVersionNewer(current, candidate), newer);
    }

    // Feed versions "a,b,c" (a "win:" or "linux:" prefix sets the enclosure's system); the one
    // offered, empty when the checker finds none.
    void offersTheNewestNewerItem_data()
    {
        QTest::addColumn<QString>("versions");
        QTest::addColumn<QString>("offered");
        // The running version is 2.5.9. The highest item stands second here, so neither the first
        // nor the last place in the feed decides.
        QTest::newRow("newest of several") << "2.5.8,2.6.1,2.6.0,2.5.10" << "2.6.1";
        QTest::newRow("numeric order") << "2.5.10,2.5.9" << "2.5.10";
        // The two versions are equal under the rule, and a later item replaces an earlier one only
        // when it is strictly newer.
        QTest::newRow("first of equal versions") << "2.6.0,2.6.0.0" << "2.6.0";
        // The higher version belongs to another system, so the lower one must win.
        QTest::newRow("another system's item left out") << "win:3.0.0,2.6.0" << "2.6.0";
        QTest::newRow("linux item kept") << "linux:2.7.0,2.6.0" << "2.7.0";
        QTest::newRow("only the same and older") << "2.5.9,2.5.9.0,2.5,2.4.12" << "";
        QTest::newRow("empty channel") << "" << "";
    }

    void offersTheNewestNewerItem()
    {
        QFETCH(QString, versions);
        QFETCH(QString, offered);
        MakeRig();
        QVector<AppcastEntry> entries;
        for (const QString& text : versions.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            AppcastEntry entry;
            // The prefix is taken only when there is a colon, since without one field 0 would be
            // the whole text. Field -1 is the last one and works in both cases: "win:3.0.0" gives
            // "win" and "3.0.0", while "2.6.0" gives no system and "2.6.0".
            entry.os = text.contains(QLatin1Char(':')) ? text.section(QLatin1Char(':'), 0, 0) : QString();
            entry.version = text.section(QLatin1Char(':'), -1);
            entry.url = m_rig->server.Url(QStringLiteral("/pkg/helmix-%1.deb").arg(entry.version)).toString();
            // No package is fetched in this test, so no body is ever checked against this
            // signature.
            entry.signature = "c2lnbmF0dXJl";
            entry.notesHtml = QStringLiteral("<p>Notes of %1</p>").arg(entry.version);
            entries.append(entry);
        }
        m_rig->ServeFeed(entries);
        m_rig->updater->CheckUpdateWithUi();

        if (offered.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(m_rig->events, QStringList{"didNotFind"}, kWaitMs);
            QVERIFY(VisibleWindow(kNotice));
            QVERIFY(LabelText(kNotice, "label_heading").contains("up to date"));
            QVERIFY(LabelText(kNotice, "label_message").contains("2.5.9"));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(VisibleWindow(kOffer), kWaitMs);
            // Showing an offer triggers no callback; the check ends only with the user's answer.
            QVERIFY(m_rig->events.isEmpty());
            QVERIFY2(LabelText(kOffer, "label_version").contains(offered + " is now available"),
                     qPrintable(LabelText(kOffer, "label_version")));
            auto* notes = VisibleWindow(kOffer)->findChild<QTextBrowser*>("textBrowser_notes");
            QVERIFY(notes);
            // The notes arrive as HTML, and the plain text shows that the markup was rendered and
            // that they belong to the offered item.
            QCOMPARE(notes->toPlainText(), "Notes of " + offered);
            QVERIFY(ClickButton(kOffer, "pushButton_later"));
            QTRY_COMPARE_WITH_TIMEOUT(m_rig->events, QStringList{"cancelled"}, kWaitMs);
        }
        // The feed was read once, as the program's language, and no package was fetched.
        QCOMPARE(m_rig->server.Requests().size(), 1);
        const TestHttpsServer::Request& request = m_rig->server.Requests().first();
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.path, QByteArray(UpdaterRig::kFeedPath));
        QCOMPARE(request.Header("Accept-Language"), QByteArray("en-US"));
        QCOMPARE(request.Header("User-Agent"), QByteArray("Helmix/2.5.9"));
        QVERIFY(m_rig->Leftovers().isEmpty());
    }

    void validPackageIsHandedOverThenShutdown()
    {
        MakeRig();
        const QByteArray body = Package(300 * 1024);
        const QUrl url = m_rig->ServePackage("/pkg/helmix_2.6.0_amd64.deb", body);
        m_rig->ServeFeed({m_rig->SignedEntry("2.6.0", url, body)});
        m_rig->updater->CheckUpdateWithUi();
        QTRY_VERIFY_WITH_TIMEOUT(VisibleWindow(kOffer), kWaitMs);
        QVERIFY(ClickButton(kOffer, "pushButton_install"));
        // The order matters: the package is handed to the desktop before the program is asked to
        // shut down, and neither happens twice.
        QTRY_COMPARE_WITH_TIMEOUT(m_rig->events, (QStringList{"open", "shutdown"}), kWaitMs);

        QCOMPARE(m_rig->opened.size(), 1);
        const QFileInfo package(m_rig->opened.first().toLocalFile());
        QCOMPARE(package.fileName(), "helmix_2.6.0_amd64.deb");
        // Compares the bytes recorded when the package was opened with the bytes the server sent.
        QCOMPARE(m_rig->openedContent, body);
        // A private folder, and the package stays for the installer.
        const QFile::Permissions folder = QFileInfo(package.absolutePath()).permissions();
        const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                          | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        // The owner has all three rights and everyone else none, which is mode 0700.
        QCOMPARE(folder & owner, owner);
        QCOMPARE(folder & others, QFile::Permissions());
        QVERIFY(package.absolutePath().startsWith(m_rig->DownloadFolder()));
        QVERIFY(package.exists());
        QCOMPARE(m_rig->server.RequestCount("/pkg/helmix_2.6.0_amd64.deb"), 1);
        // A successful hand-over leaves no window behind, unlike a failure, which ends with a
        // notice.
        QVERIFY(!VisibleWindow(kOffer) && !VisibleWindow(kProgress) && !VisibleWindow(kNotice));
    }

    void badPackageIsNeverOpened_data()
    {
        QTest::addColumn<BadPackage>("fault");
        QTest::newRow("changed byte") << BadPackage::ChangedByte;
        QTest::newRow("signed with another key") << BadPackage::OtherKey;
        QTest::newRow("no signature") << BadPackage::MissingSignature;
        QTest::newRow("signature not base64") << BadPackage::MalformedSignature;
        QTest::newRow("signature not DSA") << BadPackage::NotADsaSignature;
        QTest::newRow("connection cut short") << BadPackage::ShortDownload;
        QTest::newRow("length not the feed's") << BadPackage::LengthMismatch;
        QTest::newRow("longer than the feed's length") << BadPackage::LongerThanAnnounced;
        QTest::newRow("no data within the time-out") << BadPackage::StalledDownload;
        QTest::newRow("http address") << BadPackage::HttpAddress;
        QTest::newRow("redirected to http") << BadPackage::RedirectToHttp;
        QTest::newRow("not found") << BadPackage::NotFound;
        QTest::newRow("desktop cannot open it") << BadPackage::DesktopRefuses;
    }

    void badPackageIsNeverOpened()
    {
        QFETCH(BadPackage, fault);
        // Only the stalled row gets the short time-out, so that it fails quickly. The others keep
        // 10 s, so that a slow machine does not run into the time-out and fail for the wrong
        // reason.
        MakeRig(fault == BadPackage::StalledDownload ? 300ms : 10s);
        const QByteArray body = Package(200 * 1024);
        const QByteArray path = "/pkg/helmix_2.6.0_amd64.deb";
        TestHttpsServer::Reply reply;
        // The feed entry is signed over body, while served is what the server sends. The two
        // differ only for ChangedByte.
        QByteArray served = body;
        // Flips the lowest bit of the middle byte. The size stays the same, so a length check
        // cannot notice the change and the signature has to.
        if (fault == BadPackage::ChangedByte)
            served[served.size() / 2] = static_cast<char>(served[served.size() / 2] ^ 0x01);
        // Both rows deliver 102400 of 204800 bytes. The stalled one then holds the connection
        // open, so only the time-out can end it.
        if (fault == BadPackage::ShortDownload || fault == BadPackage::StalledDownload)
            reply.sendBytes = body.size() / 2;
        if (fault == BadPackage::StalledDownload)
            reply.end = TestHttpsServer::End::Hold;
        if (fault == BadPackage::NotFound)
            reply.status = 404;
        if (fault == BadPackage::RedirectToHttp) {
            reply.status = 302;
            // Same host, port and path as the package, with only the scheme changed, so the
            // refusal can only be about http.
            reply.headers.append(qMakePair(QByteArray("Location"), "http://127.0.0.1:" + QByteArray::number(m_rig->server.serverPort()) + path));
        }
        QUrl url = m_rig->ServePackage(path, served, reply);
        // The last argument picks the signing key. With 1 the signature is well formed and covers
        // the right bytes, but it does not match the key the checker was given.
        AppcastEntry entry = m_rig->SignedEntry("2.6.0", url, body, fault == BadPackage::OtherKey ? 1 : 0);
        if (fault == BadPackage::MissingSignature)
            entry.signature.clear();
        // Contains characters outside the base64 alphabet, so it can be refused before any
        // download.
        if (fault == BadPackage::MalformedSignature)
            entry.signature = "MEUCIQ*not+base64!";
        // Decodes as base64 but is no DSA signature. It passes the early check, so the package is
        // fetched and the failure comes at verification.
        if (fault == BadPackage::NotADsaSignature)
            entry.signature = QByteArray("no signature here").toBase64();
        // Announces 204801 bytes for a body of 204800, so the complete download is one byte short.
        if (fault == BadPackage::LengthMismatch)
            entry.lengthBytes = body.size() + 1;
        // Announces 204799 bytes, so the body runs one byte past the announced length.
        if (fault == BadPackage::LongerThanAnnounced)
            entry.lengthBytes = body.size() - 1;
        if (fault == BadPackage::HttpAddress) {
            // The scheme is changed after the route was set up and the entry signed, so the
            // address is the only thing wrong with this item.
            url.setScheme("http");
            entry.url = url.toString();
        }
        m_rig->openSucceeds = fault != BadPackage::DesktopRefuses;
        m_rig->ServeFeed({entry});

        m_rig->updater->CheckUpdateWithUi();
        QTRY_VERIFY_WITH_TIMEOUT(VisibleWindow(kOffer), kWaitMs);
        QVERIFY(ClickButton(kOffer, "pushButton_install"));
        // When the desktop refuses, the package has passed every check and the open is attempted,
        // so "open" comes before "error". In the other rows the package never gets that far, and
        // no row reaches "shutdown".
        const QStringList expected = fault == BadPackage::DesktopRefuses ? QStringList{"open", "error"}
                                                                         : QStringList{"error"};
        QTRY_COMPARE_WITH_TIMEOUT(m_rig->events, expected, kWaitMs);
        QCOMPARE(m_rig->opened.size(), fault == BadPackage::DesktopRefuses ? 1 : 0);
        // The downloaded file has to go after each failure, even after an open that was tried and
        // refused.
        QCOMPARE(m_rig->Leftovers(), QStringList());
        QVERIFY(VisibleWindow(kNotice));
        QVERIFY(!LabelText(kNotice, "label_message").isEmpty());
        // Nothing unsigned or unsafe is even fetched.
        const bool fetched = fault != BadPackage::MissingSignature && fault != BadPackage::MalformedSignature
                             && fault != BadPackage::HttpAddress;
        // Three faults are visible in the feed itself and cause no request. In the other ten rows
        // the package is requested exactly once, so a failed download is not retried.
        QCOMPARE(m_rig->server.RequestCount(path), fetched ? 1 : 0);
    }

    void feedErrors_data()
    {
        QTest::addColumn<QString>("feedAddress"); // empty: the server's
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("stall");
        QTest::addColumn<int>("requests");
        // The address is refused for its scheme before any connection is made, hence no request at
        // the server.
        QTest::newRow("http feed") << "http://127.0.0.1:1/appcast.xml" << 200 << QByteArray() << false << 0;
        QTest::newRow("not XML") << "" << 200 << QByteArray("{\"xml_url\": 1}") << false << 1;
        QTest::newRow("XML, not RSS") << "" << 200 << QByteArray("<feed><entry/></feed>") << false << 1;
        // The body is a readable feed with no items, which with status 200 would end as
        // "didNotFind". The status alone must make it an error.
        QTest::newRow("server error") << "" << 500 << QByteArray("<rss><channel/></rss>") << false << 1;
        QTest::newRow("no data within the time-out") << "" << 200 << QByteArray("<rss>") << true << 1;
    }

    void feedErrors()
    {
        QFETCH(QString, feedAddress);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, stall);
        QFETCH(int, requests);
        MakeRig(stall ? 300ms : 10s);
        TestHttpsServer::Reply reply;
        reply.status = status;
        reply.body = body;
        if (stall) {
            // The request is accepted but not one byte of the body follows, so the check can end
            // only through the stall time-out.
            reply.sendBytes = 0;
            reply.end = TestHttpsServer::End::Hold;
        }
        m_rig->server.Route(UpdaterRig::kFeedPath, reply);
        // Refusing the address must also drop the one the rig had set. The check then fails
        // without a request instead of quietly reading the earlier feed.
        if (!feedAddress.isEmpty())
            QVERIFY(!m_rig->updater->SetAppcastUrl(feedAddress));
        m_rig->updater->CheckUpdateWithUi();
        QTRY_COMPARE_WITH_TIMEOUT(m_rig->events, QStringList{"error"}, kWaitMs);
        QVERIFY(VisibleWindow(kNotice));
        QCOMPARE(m_rig->server.Requests().size(), requests);
        // The check counts as over although its error notice is still on the screen.
        QVERIFY(!m_rig->updater->IsChecking());
    }

    // A check the updater cannot run still ends with the error callback, but never from inside
    // CheckUpdateWithUi: the caller marks itself busy after that call returns.
    void checkWithoutSetUpFailsAfterReturning_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::newRow("init") << "init";
        QTest::newRow("key") << "key";
        QTest::newRow("key not DSA") << "dsa";
        QTest::newRow("feed address") << "feed";
        QTest::newRow("application version") << "version";
    }

    void checkWithoutSetUpFailsAfterReturning()
    {
        QFETCH(QString, missing);
        MakeRig();
        // An empty feed would end a complete check with "didNotFind", so an "error" can come only
        // from the piece taken away below.
        m_rig->ServeFeed({});
        if (missing == "init")
            m_rig->updater->Cleanup();
        if (missing == "key")
            QVERIFY(!m_rig->updater->SetDsaPubPem(QByteArray()));
        // A key of the wrong kind is refused, and the good key set earlier must not stay in use.
        if (missing == "dsa")
            QVERIFY(!m_rig->updater->SetDsaPubPem(m_pki.OtherPublicPem()));
        if (missing == "feed")
            QVERIFY(!m_rig->updater->SetAppcastUrl(QString()));
        if (missing == "version")
            m_rig->updater->SetAppDetails("Helmix Ltd", "Helmix", QString());
        m_rig->updater->CheckUpdateWithUi();
        // No event loop has run since the call, so a callback made from inside it would already be
        // in the list. The wait below runs the loop and lets the callback arrive.
        QVERIFY(m_rig->events.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(m_rig->events, QStringList{"error"}, kWaitMs);
        QCOMPARE(m_rig->server.Requests().size(), 0);
    }

    void skippedVersionIsNotOfferedAgain()
    {
        MakeRig();
        const QByteArray body = Package(1024);
        const QUrl url = m_rig->ServePackage("/pkg/a.deb", body);
        m_rig->ServeFeed({m_rig->SignedEntry("2.6.0", url, body)});
        m_rig->updater->CheckUpdateWithUi();
        QTRY_VERIFY_WITH_TIMEOUT(VisibleWindow(kOffer), kWaitMs);
        QVERIFY(ClickButton(kOffer, "pushButton_skip"));
        QTRY_COMPARE_WITH_TIMEOUT(m_rig->events, QStringList{"skipped"}, kWaitMs);
        QCOMPARE(m_rig->updater->SkippedVersion(), "2.6.0");
        QFile settings(m_rig->SettingsFile());
        QVERIFY(settings.open(QIODevice::ReadOnly));
        // Pins the stored form exactly. A changed group or key name would make the checker forget
        // a version the user has already skipped.
        QCOMPARE(settings.readAll(), QByteArray("[AppUpdate]\nSkippedVersion=2.6.0\n"));

        // The same feed again: nothing to offer. Then a newer one is offered.
        m_rig->updater->CheckUpdateWithUi();
        // The list keeps growing over the checks in this test, so the earlier "skipped" stays in
        // front.
        QTRY_COMPARE_WITH_TIMEOUT(m_rig->events, (QStringList{"skipped", "didNotFind"}), kWaitMs);
        // Both items share one package, which does not matter because nothing is installed. Only
        // 2.6.1 is above the skipped version, and it must be offered in spite of the skip.
        m_rig->ServeFeed({m_rig->SignedEntry("2.6.0", url, body), m_rig->SignedEntry("2.6.1", url, body)});
        m_rig->updater->CheckUpdateWithUi();
        QTRY_VERIFY_WITH_TIMEOUT(VisibleWindow(kOffer), kWaitMs);
        QVERIFY(LabelText(kOffer, "label_version").contains("2.6.1 is now available"));
        QCOMPARE(m_rig->server.RequestCount("/pkg/a.deb"), 0);
    }

    // How the user ends an offer or a transfer, and the callback that follows.
    void userEndsTheCheck_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("callback");
        QTest::newRow("later") << "later" << "cancelled";
        QTest::newRow("offer window closed") << "closeOffer" << "cancelled";
        QTest::newRow("cancel while checking") << "cancelChecking" << "cancelled";
        QTest::newRow("cancel while downloading") << "cancelDownload" << "cancelled";
        QTest::newRow("progress window closed") << "closeDownload" << "cancelled";
    }

    void userEndsTheCheck()
    {
        QFETCH(QString, how);
        QFETCH(QString, callback);
        MakeRig();
        const QByteArray body = Package(256 * 1024);
        TestHttpsServer::Reply held;
        // Sends 65536 of 262144 bytes and then holds the connection, so the download stays open
        // until the user ends it.
        held.sendBytes = body.size() / 4;
        held.end = TestHttpsServer::End::Hold;
        const QUrl url = m_rig->ServePackage("/pkg/a.deb", body, held);
        m_rig->ServeFeed({m_rig->SignedEntry("2.6.0", url, body)});
        // Replaces the feed just served on the same path with a reply that never sends its body,
        // so this has to come after ServeFeed.
        if (how == "cancelChecking") {
            TestHttpsServer::Reply silent;
            silent.sendBytes = 0;
            silent.end = TestHttpsServer::End::Hold;
            silent.body = "<rss/>";
            m_rig->server.Route(UpdaterRig::kFeedPath, silent);
        }
        m_rig->updater->CheckUpdateWithUi();
        if (how == "cancelChecking") {
            // Waits for the request as well as the window, so that the cancel hits a check that is
            // really waiting for the server.
            QTRY_VERIFY_WITH_TIMEOUT(m_rig->server.Requests().size() == 1 && VisibleWindow(kProgress), kWaitMs);
            QVERIFY(ClickButton(kProgress, "pushButton_cancel"));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(VisibleWindow(kOffer), kWaitMs);
            if (how == "later")
                QVERIFY(ClickButton(kOffer, "pushButton_later"));
            else if (how == "closeOffer")
                VisibleWindow(kOffer)->close();
            else {
                QVERIFY(ClickButton(kOffer, "pushButton_install"));
                // The byte count appears once data is arriving, so the step that follows
                // interrupts a running transfer and not one about to start.
                QTRY_VERIFY_WITH_TIMEOUT(LabelText(kProgress, "label_bytes").contains(" of "), kWaitMs);
                if (how == "cancelDownload")
                    QVERIFY(ClickButton(kProgress, "pushButton_cancel"));
                else
                    VisibleWindow(kProgress)->close();
            }
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_rig->events, QStringList{callback}, kWaitMs);
        QVERIFY(m_rig->opened.isEmpty());
        QCOMPARE(m_rig->Leftovers(), QStringList());
        // A check ended by the user closes silently, while a failed one leaves a notice.
        QVERIFY(!VisibleWindow(kOffer) && !VisibleWindow(kProgress) && !VisibleWindow(kNotice));
    }

    // Links in the feed's notes leave through the desktop only when they are https.
    void notesLinksOpenOnlyHttps_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://example.com/helmix/2.6.0.html" << true;
        QTest::newRow("http") << "http://example.com/helmix/2.6.0.html" << false;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("relative") << "notes.html" << false;
    }

    void notesLinksOpenOnlyHttps()
    {
        QFETCH(QString, link);
        QFETCH(bool, opened);
        MakeRig();
        // No package is served at this address. The offer needs only the feed entry, and the test
        // never presses install.
        AppcastEntry entry = m_rig->SignedEntry("2.6.0", m_rig->server.Url("/pkg/a.deb"), "x");
        entry.notesHtml = QStringLiteral("<a href=\"%1\">more</a>").arg(link);
        m_rig->ServeFeed({entry});
        m_rig->updater->CheckUpdateWithUi();
        QTRY_VERIFY_WITH_TIMEOUT(VisibleWindow(kOffer), kWaitMs);
        auto* notes = VisibleWindow(kOffer)->findChild<QTextBrowser*>("textBrowser_notes");
        QVERIFY(notes);
        // Emits the signal directly instead of clicking on rendered text, so the test does not
        // depend on where the link is drawn. The result is compared with no event loop in between,
        // so the link must be handled during the emit.
        emit notes->anchorClicked(QUrl(link));
        QCOMPARE(m_rig->opened, opened ? QList<QUrl>{QUrl(link)} : QList<QUrl>{});
        // The offer stays until the user answers it.
        QVERIFY(VisibleWindow(kOffer));
        // Links and packages go through the same recorded hook, so an https link adds "open" here.
        // Nothing that ends the check may appear.
        QVERIFY(m_rig->events.isEmpty() || m_rig->events == QStringList{"open"});
    }

    void secondCheckWhileOneRunsStartsNothing()
    {
        MakeRig();
        m_rig->ServeFeed({m_rig->SignedEntry("2.6.0", m_rig->server.Url("/pkg/a.deb"), "x")});
        m_rig->updater->CheckUpdateWithUi();
        QTRY_VERIFY_WITH_TIMEOUT(VisibleWindow(kOffer), kWaitMs);
        // The offer is still waiting for an answer, so this call must be ignored. A second check
        // would show as a second feed request or a second callback.
        m_rig->updater->CheckUpdateWithUi();
        QVERIFY(m_rig->updater->IsChecking());
        QVERIFY(ClickButton(kOffer, "pushButton_later"));
        QTRY_COMPARE_WITH_TIMEOUT(m_rig->events, QStringList{"cancelled"}, kWaitMs);
        QCOMPARE(m_rig->server.Requests().size(), 1);
    }

    void cleanupEndsADownloadSilently()
    {
        MakeRig();
        const QByteArray body = Package(128 * 1024);
        TestHttpsServer::Reply held;
        held.sendBytes = body.size() / 2;
        held.end = TestHttpsServer::End::Hold;
        const QUrl url = m_rig->ServePackage("/pkg/a.deb", body, held);
        m_rig->ServeFeed({m_rig->SignedEntry("2.6.0", url, body)});
        m_rig->updater->CheckUpdateWithUi();
        QTRY_VERIFY_WITH_TIMEOUT(VisibleWindow(kOffer), kWaitMs);
        QVERIFY(ClickButton(kOffer, "pushButton_install"));
        QTRY_VERIFY_WITH_TIMEOUT(LabelText(kProgress, "label_bytes").contains(" of "), kWaitMs);
        // The file, the window and the running state are checked straight afterwards without
        // waiting, so Cleanup must have finished its work when it returns.
        m_rig->updater->Cleanup();
        QCOMPARE(m_rig->Leftovers(), QStringList());
        QVERIFY(!VisibleWindow(kProgress));
        QVERIFY(!m_rig->updater->IsChecking());
        // A callback that was only queued would arrive here, which is why the event list is
        // compared afterwards.
        RunPendingEvents();
        QVERIFY(m_rig->events.isEmpty());
    }

    // The program deletes the checker on its way out: from inside a callback that must be safe.
    void callbackMayDeleteTheUpdater()
    {
        MakeRig();
        m_rig->server.Route(UpdaterRig::kFeedPath, TestHttpsServer::Reply{500, "down", {}, -1, TestHttpsServer::End::Close});
        bool called = false;
        // Replaces the rig's own error callback, so the result is read from called and not from
        // the event list. The updater is destroyed while it is still inside the call that runs
        // this lambda.
        m_rig->updater->SetErrorCallback([this, &called] {
            called = true;
            m_rig->updater.reset();
        });
        // A QPointer turns null when its object is destroyed, which proves below that the deletion
        // really took place.
        QPointer<QObject> watch = m_rig->updater.get();
        m_rig->updater->CheckUpdateWithUi();
        QTRY_VERIFY_WITH_TIMEOUT(called, kWaitMs);
        QVERIFY(!watch);
        // Gives anything still queued by the deleted updater a chance to run, so that a late
        // access to it would show up inside this test.
        RunPendingEvents();
    }

private:
    // Several rounds, because handling one event can post another.
    static void RunPendingEvents()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    // Gives a test its own rig, so events and request counts start from nothing. The argument is
    // how long a transfer may go without data before the checker gives up.
    void MakeRig(std::chrono::milliseconds stallTimeout = 10s)
    {
        m_rig = std::make_unique<UpdaterRig>(m_pki, stallTimeout);
        QVERIFY(m_rig->Ready());
        m_rig->SetUp();
    }

    // Declared before the rig that is built from it, so it is destroyed later.
    hxtest::TestPki m_pki;
    std::unique_ptr<UpdaterRig> m_rig;
};

HX_QTEST_MAIN(AppUpdaterTest)
#include "AppUpdaterTest.moc"
