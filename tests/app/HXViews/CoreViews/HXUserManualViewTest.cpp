// The user-manual overlays in a content page, over the fake storage: the newer view's states
// (loading, manual, not available, network error with Retry), one download per Retry, the reload
// on a language change, the pages dropped on close, the older view's file shown at once, and the
// usage event of a shown manual.
#include "BackService/DownloadUserManualService.h"
#include "BackService/DownloadUserManualServiceNew.h"
#include "Common/CUtility.h"
#include "ConfigManager/AppConfig.h"
#include "Controls/HXAnimationControl.h"
#include "Controls/HXButton.h"
#include "Controls/HXPDFControl.h"
#include "Controls/HXWidgetBase.h"
#include "HXViews/CoreViews/BaseDeviceContentView.h"
#include "HXViews/CoreViews/HXUserManualView.h"
#include "HXViews/CoreViews/HXUserManualViewNew.h"
#include "hxtest/QtTestMain.h"

#include "FakeCloud.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using hxtest::FakeCloud;

namespace {

// Goes into the remote path and into the local file name, so tests set it on the view before
// asking the service for its path.
const QString kProduct = QStringLiteral("A5236");

// Builds a real two-page PDF. The page count of 2 is what the tests wait for as proof that a
// manual was loaded.
QByteArray MakePdf(const QString& text)
{
    // Deleted with its contents on return, so the bytes are read into memory before that.
    QTemporaryDir folder;
    const QString path = folder.filePath("manual.pdf");
    {
        // The inner block ends the painter first and then the writer, which completes the file.
        // Read any earlier, the PDF would lack its end.
        QPdfWriter writer(path);
        // A4 in points.
        writer.setPageSize(QPageSize(QSizeF(595, 842), QPageSize::Point));
        QPainter painter(&writer);
        painter.drawText(QRect(0, 0, writer.width(), writer.height()), Qt::AlignCenter, text);
        writer.newPage();
        painter.drawText(QRect(0, 0, writer.width(), writer.height()), Qt::AlignCenter, text + " 2");
    }
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QString RemotePath(const QString& language)
{
    // For en-US this gives /mp/help/um/UM_A5236_en_US.pdf. The language is copied first because
    // replace() changes the string in place.
    return "/mp/help/um/UM_" + kProduct + "_" + QString(language).replace('-', '_') + ".pdf";
}

// A content page that hosts the overlay as the camera and microphone pages do.
class ManualHost : public BaseDeviceContentView {
public:
    // The overlay becomes a child of the host and is deleted with it, which is why the tests
    // create views with new and do not delete them.
    explicit ManualHost(QWidget* overlay)
    {
        resize(900, 600);
        overlay->setParent(this);
        m_userManualView = overlay;
        overlay->hide();
    }
};

} // namespace

// The usual order in a test is to script the storage, create the view in a host, set the product,
// prepare the local file, show the overlay and call Reload(). Files on disk outlive a test, so
// those that depend on the local copy clear it themselves.
class HXUserManualViewTest : public QObject {
    Q_OBJECT

private:
    // One server for the whole run. Clear() drops its rules, stored files and recorded requests,
    // so a manual has to be put again after each call.
    std::unique_ptr<FakeCloud> cloud;
    // Filled in initTestCase(), which Qt Test runs before the _data functions, so rows may cut
    // pieces out of it.
    QByteArray pdf;

    void PutManual(const QString& language = "en-US")
    {
        // Sent as base64 because the control message is JSON. A failure here marks the test as
        // failed but returns from this helper only.
        QVERIFY(cloud->Control({{"op", "storage.put"}, {"path", RemotePath(language)},
                                {"body_b64", QString::fromLatin1(pdf.toBase64())}})
                    .value("ok")
                    .toBool());
    }
    int Gets(const QString& language = "en-US")
    {
        int count = 0;
        // Counts the downloads alone; the HEAD requests the service makes for the same path are
        // left out.
        for (const auto& request : cloud->RequestsUnder(RemotePath(language)))
            count += request.method == "GET";
        return count;
    }
    static void RemoveLocalManuals(DownloadUserManualService& service)
    {
        // Removes the whole folder around the file, so manuals of other languages kept there go
        // too.
        QDir(QFileInfo(service.GetLocalFilePath()).path()).removeRecursively();
    }
    static bool WriteLocalManual(DownloadUserManualService& service, const QByteArray& bytes)
    {
        const QString path = service.GetLocalFilePath();
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // False on a failed open and on a short write, so a test does not go on with half a file.
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    }
    // The manual-shown events that reached the event service.
    int SuccessEvents()
    {
        int count = 0;
        // Occurrences are counted rather than requests, since one request body may carry several
        // events.
        for (const auto& request : cloud->RequestsUnder("/push_log_hdfs"))
            count += request.body.count("APP_USER_MANUAL_SUCCESS_CLICK");
        return count;
    }

private slots:
    void initTestCase()
    {
        AppConfig::Init();
        cloud = std::make_unique<FakeCloud>();
        // A failure here ends the run before the first test, with the server's own error as the
        // message.
        QVERIFY2(cloud->IsReady(), qPrintable(cloud->Error()));
        CUtility::setRegionAbbr("DE");
        pdf = MakePdf("Helmix user manual");
    }

    void init()
    {
        QVERIFY(cloud->Clear());
        // The language-change test leaves German behind, so the language is put back each time.
        AppConfig::SetLanguage("en-US");
    }

    // An empty rule lets the storage serve the uploaded manual. A 403 alone means not available;
    // the other failures, broken content included, count as network errors.
    void theNewerViewShowsEachState_data()
    {
        QTest::addColumn<QJsonObject>("rule");
        QTest::addColumn<QString>("state");
        QTest::newRow("manual") << QJsonObject() << "manual";
        QTest::newRow("not published") << QJsonObject{{"host", "storage"}, {"method", "GET"}, {"status", 403},
                                                      {"text", "<Error><Code>AccessDenied</Code></Error>"}}
                                       << "not available";
        QTest::newRow("dropped") << QJsonObject{{"host", "storage"}, {"method", "GET"}, {"drop", "no_reply"}}
                                 << "network error";
        // The headers come at once and the body 3000 ms later, well past the 800 ms of silence the
        // test allows, so the download is given up.
        QTest::newRow("stalled") << QJsonObject{{"host", "storage"}, {"method", "GET"},
                                                {"body_b64", "JVBERi0="}, {"delay_after_headers_ms", 3000}}
                                 << "network error";
        // Answered 200, but no whole PDF.
        QTest::newRow("an HTML page") << QJsonObject{{"host", "storage"}, {"method", "GET"},
                                                     {"text", "<html><body>Gateway</body></html>"}}
                                      << "network error";
        QTest::newRow("an empty body") << QJsonObject{{"host", "storage"}, {"method", "GET"}, {"status", 200}}
                                       << "network error";
        // Keeps the header but loses the end of the file, as a connection cut halfway would.
        QTest::newRow("a truncated PDF") << QJsonObject{{"host", "storage"}, {"method", "GET"},
                                                        {"body_b64", QString::fromLatin1(pdf.left(pdf.size() / 2).toBase64())}}
                                         << "network error";
        // Header and trailer, but nothing Qt PDF can read.
        QTest::newRow("a PDF shell") << QJsonObject{{"host", "storage"}, {"method", "GET"},
                                                    {"text", "%PDF-1.7\nnothing here\n%%EOF\n"}}
                                     << "network error";
    }

    void theNewerViewShowsEachState()
    {
        QFETCH(QJsonObject, rule);
        QFETCH(QString, state);
        // The manual is stored for the failing rows too. Their rules touch GET alone, so what
        // fails is the download and not the lookup.
        PutManual();
        if (!rule.isEmpty())
            QVERIFY(cloud->Script(rule));
        auto* view = new HXUserManualViewNew;
        ManualHost host(view);
        view->Service()->SetInactivityLimitMs(800);
        view->SetProductCode(kProduct);
        // Without this a copy left by an earlier row would be on disk, and the view could show it
        // in place of the expected state.
        RemoveLocalManuals(*view->Service());
        host.show();
        host.ShowUserManualView();
        view->Reload();
        // Checked without a wait: Reload() must switch to the loading state before it returns.
        QVERIFY(view->LoadingAnimation()->isVisible());
        QVERIFY(view->LoadingLabel()->isVisible());
        QVERIFY(!view->NetworkErrorPanel()->isVisible() && !view->NotAvailablePanel()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!view->LoadingAnimation()->isVisible(), 15000);
        QVERIFY(!view->LoadingLabel()->isVisible());
        if (state == "manual") {
            // The pages arrive after the animation has gone, since the PDF is opened
            // asynchronously, so they need a wait of their own.
            QTRY_COMPARE_WITH_TIMEOUT(view->PdfControl()->PageSizes().size(), 2, 15000);
            QVERIFY(!view->NetworkErrorPanel()->isVisible() && !view->NotAvailablePanel()->isVisible());
        } else if (state == "not available") {
            QVERIFY(view->NotAvailablePanel()->isVisible());
            QVERIFY(!view->NetworkErrorPanel()->isVisible());
            QVERIFY(!view->RetryButton()->isVisible());
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(view->NetworkErrorPanel()->isVisible(), 15000);
            QVERIFY(view->RetryButton()->isVisible());
            QVERIFY(!view->NotAvailablePanel()->isVisible());
            QVERIFY(view->PdfControl()->PageSizes().isEmpty());
            // Retry starts from the loading state again; the manual comes this time.
            QVERIFY(cloud->Clear());
            PutManual();
            // The error panel can appear before the service has finished. Clicking earlier could
            // meet a download that still counts as running.
            QTRY_VERIFY_WITH_TIMEOUT(view->Service()->IsStopped(), 15000);
            view->RetryButton()->click();
            QVERIFY(view->LoadingAnimation()->isVisible());
            QVERIFY(!view->NetworkErrorPanel()->isVisible());
            QTRY_COMPARE_WITH_TIMEOUT(view->PdfControl()->PageSizes().size(), 2, 15000);
            // Only the manual shown now was reported.
            QTRY_VERIFY_WITH_TIMEOUT(SuccessEvents() >= 1, 15000);
            QCOMPARE(SuccessEvents(), 1);
        }
        // The panels sit in the middle of the view.
        for (QWidget* panel : {static_cast<QWidget*>(view->NotAvailablePanel()),
                               static_cast<QWidget*>(view->NetworkErrorPanel())}) {
            if (!panel->isVisible())
                continue;
            QCOMPARE(panel->x(), (view->width() - panel->width()) / 2);
            // Both halves are rounded down separately: a height of 600 and a panel of 201 give 300
            // - 100 = 200, where (600 - 201) / 2 would give 199.
            QCOMPARE(panel->y(), view->height() / 2 - panel->height() / 2);
        }
    }

    void anOlderManualIsShownWithRetryWhenTheNewerFails_data()
    {
        QTest::addColumn<QJsonObject>("rule");
        QTest::newRow("dropped") << QJsonObject{{"host", "storage"}, {"method", "GET"}, {"drop", "no_reply"}};
        QTest::newRow("an HTML page")
            << QJsonObject{{"host", "storage"}, {"method", "GET"}, {"text", "<html><body>Gateway</body></html>"}};
    }

    // With an older copy on disk a failed download must not end in the error panel: the old manual
    // shows, with a retry bar over it.
    void anOlderManualIsShownWithRetryWhenTheNewerFails()
    {
        QFETCH(QJsonObject, rule);
        PutManual();
        QVERIFY(cloud->Script(rule));
        auto* view = new HXUserManualViewNew;
        ManualHost host(view);
        view->SetProductCode(kProduct);
        RemoveLocalManuals(*view->Service());
        const QByteArray older = MakePdf("Helmix user manual, older");
        // The file comparisons below tell the two manuals apart by their bytes, so they must
        // differ.
        QVERIFY(older != pdf);
        // Comes after the removal, which would take this file with it; the helper creates the
        // folder again.
        QVERIFY(WriteLocalManual(*view->Service(), older));
        host.show();
        host.ShowUserManualView();
        view->Reload();
        QTRY_VERIFY_WITH_TIMEOUT(view->RetryBar()->isVisible(), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(view->PdfControl()->PageSizes().size(), 2, 15000);
        QVERIFY(!view->NetworkErrorPanel()->isVisible() && !view->LoadingAnimation()->isVisible());
        QVERIFY(view->RetryBarButton()->isVisible());
        // The bar lies inside the view, over the manual.
        QVERIFY(view->rect().contains(view->RetryBar()->geometry()));
        // The older copy on disk stays as it was.
        QFile file(view->Service()->GetLocalFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), older);
        // Closed so that the same object can be opened again after the retry.
        file.close();

        // Retry beside it fetches the newer manual.
        QVERIFY(cloud->Clear());
        PutManual();
        // Also waits for the older manual to finish rendering, so that what is seen after the
        // click belongs to the new download.
        QTRY_VERIFY_WITH_TIMEOUT(view->Service()->IsStopped() && !view->PdfControl()->IsRendering(), 15000);
        view->RetryBarButton()->click();
        QVERIFY(!view->RetryBar()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!view->LoadingAnimation()->isVisible(), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(view->PdfControl()->PageSizes().size(), 2, 15000);
        QVERIFY(!view->RetryBar()->isVisible() && !view->NetworkErrorPanel()->isVisible());
        // Both manuals have two pages, so the page count cannot show which one is up. The bytes on
        // disk can.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), pdf);
        QTRY_VERIFY_WITH_TIMEOUT(SuccessEvents() >= 1, 15000);
        QCOMPARE(SuccessEvents(), 1);
    }

    // One row looks like a PDF from the outside and the other does not; neither can be opened.
    void aManualThatCannotBeShownIsANetworkError_data()
    {
        QTest::addColumn<QByteArray>("local");
        QTest::newRow("a damaged manual on disk") << QByteArray("%PDF-1.4 damaged\n%%EOF\n");
        QTest::newRow("an HTML page on disk") << QByteArray("<html><body>Gateway</body></html>");
    }

    // The storage holds a good manual, but the failing HEAD keeps the service from fetching it, so
    // the error comes from the local file alone.
    void aManualThatCannotBeShownIsANetworkError()
    {
        QFETCH(QByteArray, local);
        // The storage cannot be asked: the service leaves what is on disk to the view.
        QVERIFY(cloud->Script(QJsonObject{{"host", "storage"}, {"method", "HEAD"}, {"status", 500}}));
        PutManual();
        auto* view = new HXUserManualViewNew;
        ManualHost host(view);
        view->SetProductCode(kProduct);
        RemoveLocalManuals(*view->Service());
        QVERIFY(WriteLocalManual(*view->Service(), local));
        host.show();
        host.ShowUserManualView();
        view->Reload();
        QTRY_VERIFY_WITH_TIMEOUT(view->NetworkErrorPanel()->isVisible(), 15000);
        QVERIFY(view->RetryButton()->isVisible());
        QVERIFY(!view->LoadingAnimation()->isVisible() && !view->RetryBar()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(view->Service()->IsStopped() && !view->PdfControl()->IsRendering(), 15000);
        QVERIFY(view->PdfControl()->PageSizes().isEmpty());
        // An event that must not come cannot be waited for, so it is given some time to show up
        // before the count.
        QTest::qWait(200);
        QCOMPARE(SuccessEvents(), 0);
    }

    // The view can be asked to load again while a download is under way, and that must not start a
    // second one.
    void retryPressedTwiceStartsOneDownload()
    {
        // Applies once, so the first load fails and the retry is free to get another answer.
        QVERIFY(cloud->Script(QJsonObject{{"host", "storage"}, {"method", "GET"}, {"status", 500}, {"times", 1}}));
        PutManual();
        auto* view = new HXUserManualViewNew;
        ManualHost host(view);
        view->SetProductCode(kProduct);
        RemoveLocalManuals(*view->Service());
        host.show();
        host.ShowUserManualView();
        view->Reload();
        QTRY_VERIFY_WITH_TIMEOUT(view->NetworkErrorPanel()->isVisible(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(view->Service()->IsStopped(), 15000);
        // The 500 ms delay keeps the first retry running while the second request is made.
        QVERIFY(cloud->Script(QJsonObject{{"host", "storage"}, {"method", "GET"}, {"delay_ms", 500},
                                          {"body_b64", QString::fromLatin1(pdf.toBase64())}, {"times", 1}}));
        view->RetryButton()->click();
        view->Reload();
        QTRY_COMPARE_WITH_TIMEOUT(view->PdfControl()->PageSizes().size(), 2, 15000);
        // One failed GET plus one for the retry makes 2; a third would mean that the second press
        // had started its own download.
        QCOMPARE(Gets(), 2);
    }

    void aLanguageChangeReloadsUnderTheNewName()
    {
        // Stored under the German name alone, so pages can come from the storage only if the view
        // asks for the new path.
        PutManual("de-DE");
        auto* view = new HXUserManualViewNew;
        ManualHost host(view);
        view->SetProductCode(kProduct);
        host.show();
        host.ShowUserManualView();
        // Set before the event, because the view takes the name of the manual from the configured
        // language while handling it.
        AppConfig::SetLanguage("de-DE");
        QEvent change(QEvent::LanguageChange);
        // sendEvent() delivers at once and leaves ownership with the caller, so the event can live
        // on the stack and the loading state can be checked on the next line.
        QCoreApplication::sendEvent(view, &change);
        QVERIFY(view->LoadingAnimation()->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(view->PdfControl()->PageSizes().size(), 2, 15000);
        QVERIFY2(view->Service()->GetLocalFilePath().endsWith("UM_A5236_de_DE.pdf"),
                 qPrintable(view->Service()->GetLocalFilePath()));
        QCOMPARE(Gets("de-DE"), 1);
    }

    void closingDropsThePagesAndAShownManualIsReported()
    {
        PutManual();
        auto* view = new HXUserManualViewNew;
        ManualHost host(view);
        view->SetProductCode(kProduct);
        host.show();
        host.ShowUserManualView();
        view->Reload();
        QTRY_COMPARE_WITH_TIMEOUT(view->PdfControl()->PageSizes().size(), 2, 15000);
        // Lets rendering finish first, so the empty page list after the click is the work of
        // closing.
        QTRY_VERIFY_WITH_TIMEOUT(!view->PdfControl()->IsRendering(), 15000);
        view->CloseButton()->click();
        QVERIFY(!view->isVisible());
        QVERIFY(view->PdfControl()->PageSizes().isEmpty());
        // Event 2851 reached the event service.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                // The macro evaluates the lambda again on each poll, so the request list is
                // fetched afresh until the event is in it.
                for (const auto& request : cloud->RequestsUnder("/push_log_hdfs"))
                    if (request.body.contains("APP_USER_MANUAL_SUCCESS_CLICK"))
                        return true;
                return false;
            }(),
            15000);
    }

    // Nothing is put into the storage and Reload() is not called: showing the overlay has to be
    // enough to bring up the file on disk.
    void theOlderViewShowsAnExistingManualAtOnce()
    {
        auto* view = new HXUserManualView;
        ManualHost host(view);
        view->SetProductCode(kProduct);
        const QString path = view->Service()->GetLocalFilePath();
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(pdf);
        // Closing flushes the bytes, so the view does not open a partly written file.
        file.close();
        host.show();
        host.ShowUserManualView();
        QVERIFY(!view->LoadingAnimation()->isVisible());
        // Rendering may be under way or already done at this point; either shows that the file was
        // picked up without a wait.
        QVERIFY(view->PdfControl()->IsRendering() || !view->PdfControl()->PageSizes().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(view->PdfControl()->PageSizes().size(), 2, 15000);
        // Hidden, it drops its pages; without a file it shows the animation until one arrives.
        QTRY_VERIFY_WITH_TIMEOUT(!view->PdfControl()->IsRendering(), 15000);
        view->hide();
        QVERIFY(view->PdfControl()->PageSizes().isEmpty());
        // With the file gone, showing the view again has nothing to display and must fall back to
        // the animation.
        QFile::remove(path);
        view->show();
        QVERIFY(view->LoadingAnimation()->isVisible());
    }
};

HX_QTEST_MAIN(HXUserManualViewTest)
#include "HXUserManualViewTest.moc"
