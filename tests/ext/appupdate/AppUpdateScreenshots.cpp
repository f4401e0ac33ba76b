// Screenshots of the update checker's windows on a real X server (Xvfb), saved as PNG under
// the build folder's screenshots/ for a person to look at: the offer, the download in progress,
// "up to date" and an error, in English, German (the longest texts) and Japanese. Each window is
// also checked for texts cut by its layout.

#include "UpdaterRig.h"

#include "hxtest/QtTestMain.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QTranslator>
#include <QWidget>

#include <memory>

using hxtest::ClickButton;
using hxtest::TestHttpsServer;
using hxtest::UpdaterRig;
using hxtest::VisibleWindow;

namespace {

// Upper limit of each wait in milliseconds. The waiting macros poll and go on as soon as their
// condition holds.
constexpr int kWaitMs = 15000;

QString ScreenshotFolder()
{
    // Falls back to the current directory when the variable is not set.
    const QString folder = qEnvironmentVariable("HX_BINARY_DIR", QDir::currentPath()) + "/screenshots";
    QDir().mkpath(folder);
    return folder;
}

// Labels on one line and buttons must get at least the width their text asks for.
QStringList CutTexts(QWidget* window)
{
    QStringList cut;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // A label with word wrap may be narrower than its size hint because it breaks its text
        // over lines, and an empty label has nothing to cut.
        if (!label->wordWrap() && !label->text().isEmpty() && label->width() < label->sizeHint().width())
            cut.append(label->objectName());
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->width() < button->sizeHint().width())
            cut.append(button->objectName());
    }
    return cut;
}

} // namespace

class AppUpdateScreenshots : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(m_pki.Make(), qPrintable(m_pki.Error()));
        m_pki.TrustAuthority();
        m_rig = std::make_unique<UpdaterRig>(m_pki);
        QVERIFY(m_rig->Ready());
        m_rig->SetUp();
    }

    void windows_data()
    {
        QTest::addColumn<QString>("language");
        // The value is used twice: to find the translation file and as part of each picture's
        // name.
        QTest::newRow("English") << "en_US";
        QTest::newRow("German") << "de_DE";
        QTest::newRow("Japanese") << "ja_JP";
    }

    void windows()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(":/Language/Helmix_" + language + ".qm"));
        // The translator has to be in place before the windows are opened, and it is a local
        // object, so it is removed before this function ends. A failed check in a helper returns
        // from that helper only, so the removal still runs.
        QCoreApplication::installTranslator(&translator);
        // One rig serves all three languages, and the helpers compare the whole event list, so
        // each language must start with an empty one.
        m_rig->events.clear();
        OfferAndDownload(language);
        Notices(language);
        QCoreApplication::removeTranslator(&translator);
    }

    void cleanupTestCase() { m_rig.reset(); }

private:
    void OfferAndDownload(const QString& language)
    {
        QByteArray body(3 * 1024 * 1024, 'p');
        TestHttpsServer::Reply held;
        // Two fifths of the 3 MiB body, 1258291 of 3145728 bytes, are sent and then the connection
        // is held open. The transfer neither finishes nor fails, which keeps the progress window
        // still for the picture.
        held.sendBytes = body.size() * 2 / 5;
        held.end = TestHttpsServer::End::Hold;
        const QUrl url = m_rig->ServePackage("/pkg/helmix_2.6.0_amd64.deb", body, held);
        hxtest::AppcastEntry entry = m_rig->SignedEntry("2.6.0", url, body);
        entry.notesHtml = "<h3>Helmix 2.6.0</h3><ul><li>Firmware updates for the video bar run in the "
                          "background.</li><li>Speakerphone pages show the battery of each sub-unit.</li>"
                          "<li>Fixes for recordings longer than two hours.</li></ul>";
        m_rig->ServeFeed({entry});
        m_rig->updater->CheckUpdateWithUi();
        QTRY_VERIFY_WITH_TIMEOUT(VisibleWindow("AppUpdateOfferDialog"), kWaitMs);
        Shoot("AppUpdateOfferDialog", "appupdate-offer-" + language + ".png");

        QVERIFY(ClickButton("AppUpdateOfferDialog", "pushButton_install"));
        // The window is tested first because findChild must not be called on a null pointer.
        // Waiting for 350 makes sure the bar is visibly part filled.
        QTRY_VERIFY_WITH_TIMEOUT(VisibleWindow("AppUpdateProgressDialog")
                                     && VisibleWindow("AppUpdateProgressDialog")
                                            ->findChild<QProgressBar*>("progressBar_download")->value() >= 350,
                                 kWaitMs);
        Shoot("AppUpdateProgressDialog", "appupdate-download-" + language + ".png");
        // Ends the held transfer. The next check starts only after its callback has arrived.
        QVERIFY(ClickButton("AppUpdateProgressDialog", "pushButton_cancel"));
        QTRY_COMPARE_WITH_TIMEOUT(m_rig->events, QStringList{"cancelled"}, kWaitMs);
    }

    // Continues the event list left by OfferAndDownload: an empty feed adds "didNotFind" and a 503
    // answer adds "error". It therefore has to run second.
    void Notices(const QString& language)
    {
        m_rig->ServeFeed({});
        m_rig->updater->CheckUpdateWithUi();
        QTRY_COMPARE_WITH_TIMEOUT(m_rig->events, (QStringList{"cancelled", "didNotFind"}), kWaitMs);
        Shoot("AppUpdateNoticeDialog", "appupdate-uptodate-" + language + ".png");

        m_rig->server.Route(UpdaterRig::kFeedPath, TestHttpsServer::Reply{503, "busy", {}, -1, TestHttpsServer::End::Close});
        m_rig->updater->CheckUpdateWithUi();
        QTRY_COMPARE_WITH_TIMEOUT(m_rig->events, (QStringList{"cancelled", "didNotFind", "error"}), kWaitMs);
        Shoot("AppUpdateNoticeDialog", "appupdate-error-" + language + ".png");
        // The next language must not find this notice still open.
        VisibleWindow("AppUpdateNoticeDialog")->close();
    }

    void Shoot(const QString& windowName, const QString& fileName)
    {
        QWidget* window = VisibleWindow(windowName);
        QVERIFY(window);
        // An exposed window and one more round of events let layout and painting finish before the
        // picture is taken.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCoreApplication::processEvents();
        const QString path = ScreenshotFolder() + "/" + fileName;
        QVERIFY(window->grab().save(path));
        qInfo("saved %s", qPrintable(path));
        // Comes after saving, so that a window with cut texts still leaves its picture to look at.
        QCOMPARE(CutTexts(window), QStringList());
    }

    // Declared before the rig that is built from it, and so destroyed after it.
    hxtest::TestPki m_pki;
    std::unique_ptr<UpdaterRig> m_rig;
};

HX_QTEST_MAIN(AppUpdateScreenshots)
#include "AppUpdateScreenshots.moc"
