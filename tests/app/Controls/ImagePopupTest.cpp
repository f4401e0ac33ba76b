// The image pop-up against the fake cloud: the picture and its request, failures that clear the
// old picture, the load limit, links opened only for http and https, the choice reported with
// the pop-up id; and the file downloader checking what arrived against its MD5.

#include "Controls/FileDownloadControl.h"
#include "Controls/ImgNotificationWindow.h"

#include "Common/CUtility.h"

#include "FakeCloud.h"
#include "KitTestSupport.h"
#include "hxtest/QtTestMain.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QJsonArray>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using hxtest::FakeCloud;

namespace {

constexpr int kPopupId = 4711;
const char* const kPicturePath = "/popup/picture.png";

// Encodes a picture of one colour in memory, so tests can choose the exact size and compare a
// pixel afterwards without needing picture files.
QByteArray PngOf(const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_ARGB32);
    // A QImage made from a size holds undefined pixels until it is filled.
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Builds a rule that answers the path with the picture. The body goes as base64 since JSON strings
// can't carry raw bytes, and the headers are a list of name and value pairs.
QJsonObject PictureRule(const QString& path, const QByteArray& png)
{
    return QJsonObject{{"path", path},
                       {"headers", QJsonArray{QJsonArray{"content-type", "image/png"}}},
                       {"body_b64", QString::fromLatin1(png.toBase64())}};
}

// Finds the picture label by its fixed 400 x 560 size, whatever the size of the picture in it. A
// null pixmap means either an empty label or no such label, so tests that expect none first show a
// picture or check the load's result too.
QPixmap Shown(ImgNotificationWindow& popup)
{
    QLabel* picture = nullptr;
    for (QLabel* label : popup.findChildren<QLabel*>())
        if (label->size() == QSize(400, 560))
            picture = label;
    return picture ? picture->pixmap(Qt::ReturnByValue) : QPixmap();
}

// Receives the links the desktop would open, whatever their scheme.
class LinkRecorder : public QObject {
    Q_OBJECT
public:
    // The handlers belong to the whole process and call the slot by its name, so "open" has to
    // stay a slot with a QUrl argument.
    LinkRecorder()
    {
        for (const char* scheme : kSchemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    // Has to undo each registration, or QDesktopServices would go on calling an object that no
    // longer exists.
    ~LinkRecorder() override
    {
        for (const char* scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }

private:
    // Includes schemes the pop-up should refuse, so a link opened by mistake is recorded and fails
    // the test instead of starting a program on the machine.
    static constexpr const char* kSchemes[] = {"http", "https", "file", "ftp", "mailto"};
};

// A white window the pop-up dims.
struct Window {
    // White, so that dimming shows as a changed pixel. The tests read (450, 350), the middle of
    // the 900 x 700 window.
    Window()
    {
        window.setStyleSheet("background: #FFFFFF;");
        window.setGeometry(100, 100, 900, 700);
        window.show();
    }
    QWidget window;
};

} // namespace

class ImagePopupTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void aPictureLoadsAndItsRequestNamesTheProgram();
    void aFailedLoadLeavesNoPicture_data();
    void aFailedLoadLeavesNoPicture();
    void theLoadGivesUpAtItsLimit();
    void redirectsAreFollowedOnlyToHttps_data();
    void redirectsAreFollowedOnlyToHttps();
    void aClickOnThePictureOpensTheLinkAndReportsIt_data();
    void aClickOnThePictureOpensTheLinkAndReportsIt();
    void theCloseButtonReportsTheCloseAndOpensNothing();

    void aDownloadReplacesTheFileOnlyWhenItsMd5Matches_data();
    void aDownloadReplacesTheFileOnlyWhenItsMd5Matches();

private:
    // One server for all tests, made once in initTestCase and emptied by init before each test and
    // each data row.
    std::unique_ptr<FakeCloud> m_cloud;
    QTemporaryDir m_dir;
};

void ImagePopupTest::initTestCase()
{
    // Must happen in initTestCase and not later, because the _data functions already ask the
    // server for its URLs while they build their rows.
    m_cloud = std::make_unique<FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    QVERIFY(m_dir.isValid());
}

void ImagePopupTest::init()
{
    // The request counts depend on this: several rows of the failure test use the same path, and
    // some of them expect no request at all.
    QVERIFY(m_cloud->Clear());
}

void ImagePopupTest::cleanupTestCase()
{
    m_cloud.reset();
}

void ImagePopupTest::aPictureLoadsAndItsRequestNamesTheProgram()
{
    // The picture has exactly the size of the label, so no scaling can blur the pixel compared
    // below.
    QVERIFY(m_cloud->Script(PictureRule(kPicturePath, PngOf(QSize(400, 560), Qt::darkCyan))));
    ImgNotificationWindow popup;
    // LoadImage returns once the load has ended, so the label can be read directly afterwards.
    QVERIFY(popup.LoadImage(m_cloud->Url("app", kPicturePath)));
    const QPixmap shown = Shown(popup);
    QCOMPARE(shown.size(), QSize(400, 560));
    QCOMPARE(shown.toImage().pixelColor(200, 280), QColor(Qt::darkCyan));
    const auto requests = m_cloud->RequestsUnder(kPicturePath);
    // One load is one request, and that request carries the program's own user agent rather than
    // Qt's default.
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].method, QString("GET"));
    QCOMPARE(requests[0].Header("user-agent"), CUtility::getUserAgent());
}

// The "requested" column tells whether the server should see the request: true for answers that
// are rejected after they arrive, false for URLs refused earlier.
void ImagePopupTest::aFailedLoadLeavesNoPicture_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QJsonObject>("rule");
    QTest::addColumn<bool>("requested");
    const QString bad = "/popup/bad.png";
    QTest::newRow("not found") << m_cloud->Url("app", bad) << QJsonObject{{"path", bad}, {"status", 404}} << true;
    QTest::newRow("not a picture") << m_cloud->Url("app", bad) << QJsonObject{{"path", bad}, {"text", "<html>offer</html>"}}
                                   << true;
    // Pictures are read only as the message centre reads them: a known kind, within its limits.
    auto served = [&bad](const QByteArray& body) {
        return QJsonObject{{"path", bad}, {"body_b64", QString::fromLatin1(body.toBase64())}};
    };
    QByteArray icon;
    {
        QBuffer buffer(&icon);
        buffer.open(QIODevice::WriteOnly);
        QImage image(QSize(32, 32), QImage::Format_ARGB32);
        image.fill(Qt::blue);
        // QVERIFY returns from the function when it fails, so if the ICO writer is not available
        // the rows below are not added and the test is reported as failed.
        QVERIFY(image.save(&buffer, "ICO"));
    }
    // Qt can read this file, so a failure here comes from the kind of picture being refused and
    // not from broken data.
    QTest::newRow("an icon file") << m_cloud->Url("app", bad) << served(icon) << true;
    // 4097 x 2 is just 8194 pixels, so the side length alone must cause the refusal; a limit on
    // the area would let it through. The next row does the same for the height.
    QTest::newRow("wider than the picture limit") << m_cloud->Url("app", bad) << served(PngOf(QSize(4097, 2), Qt::red))
                                                  << true;
    QTest::newRow("taller than the picture limit") << m_cloud->Url("app", bad) << served(PngOf(QSize(2, 4097), Qt::red))
                                                   << true;
    // A 2x2 frame on a 55551x216 logical screen, which Qt's reader makes the picture's size.
    QTest::newRow("a GIF wider than the picture limit")
        << m_cloud->Url("app", bad)
        << served(QByteArray::fromBase64("R0lGODlh/9jYAIAAAAAAAP///yHHBAAAAAAALAAAAAACAAIAAAICRNgAOw==")) << true;
    QTest::newRow("connection dropped") << m_cloud->Url("app", bad) << QJsonObject{{"path", bad}, {"drop", "no_reply"}}
                                        << true;
    // The TLS handshake fails before any HTTP request is sent, hence no rule to script and no
    // request to find.
    QTest::newRow("certificate of another CA") << m_cloud->Url("untrusted", bad) << QJsonObject{} << false;
    // The same host, port and path as the working address, so the scheme is the one difference.
    QString http = m_cloud->Url("app", bad);
    http.replace("https://", "http://");
    QTest::newRow("http") << http << QJsonObject{} << false;
    QTest::newRow("file") << "file:///etc/hostname" << QJsonObject{} << false;
    QTest::newRow("resource") << "qrc:/icon/review@3x.png" << QJsonObject{} << false;
    QTest::newRow("empty") << "" << QJsonObject{} << false;
}

void ImagePopupTest::aFailedLoadLeavesNoPicture()
{
    QFETCH(QString, url);
    QFETCH(QJsonObject, rule);
    QFETCH(bool, requested);
    // A good picture is loaded first, in another size than the label. Without it an empty label
    // after the failure would prove nothing.
    QVERIFY(m_cloud->Script(PictureRule(kPicturePath, PngOf(QSize(200, 280), Qt::red))));
    // Rows that should not reach the server carry an empty rule, which has nothing to script.
    if (!rule.isEmpty())
        QVERIFY(m_cloud->Script(rule));
    ImgNotificationWindow popup;
    QVERIFY(popup.LoadImage(m_cloud->Url("app", kPicturePath)));
    QVERIFY(!Shown(popup).isNull());
    QVERIFY(!popup.LoadImage(url));
    // The old picture never stands beside the new link.
    QVERIFY(Shown(popup).isNull());
    // Qt asks again when a connection drops before the reply.
    const int requests = m_cloud->RequestsUnder("/popup/bad.png").size();
    // A dropped connection may leave more than one request, so at least one is enough where one is
    // expected; where none is expected the count must be exactly 0. The message shows the count
    // found.
    QVERIFY2(requested ? requests >= 1 : requests == 0, qPrintable(QString::number(requests)));
}

void ImagePopupTest::theLoadGivesUpAtItsLimit()
{
    // The server holds its answer for 60 seconds against a limit of 200 ms, so a false result that
    // comes quickly is due to the limit and not to the server.
    QVERIFY(m_cloud->Script(QJsonObject{{"path", "/popup/slow.png"}, {"delay_ms", 60000}}));
    ImgNotificationWindow popup;
    popup.setLoadLimitMs(200);
    QVERIFY(!popup.LoadImage(m_cloud->Url("app", "/popup/slow.png")));
    QVERIFY(Shown(popup).isNull());
}

void ImagePopupTest::redirectsAreFollowedOnlyToHttps_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<bool>("loaded");
    QTest::newRow("https") << m_cloud->Url("app", kPicturePath) << true;
    // The target differs from the row above in its scheme alone, and the picture is scripted at
    // that path in both rows.
    QString http = m_cloud->Url("app", kPicturePath);
    http.replace("https://", "http://");
    QTest::newRow("http") << http << false;
}

void ImagePopupTest::redirectsAreFollowedOnlyToHttps()
{
    QFETCH(QString, location);
    QFETCH(bool, loaded);
    QVERIFY(m_cloud->Script(PictureRule(kPicturePath, PngOf(QSize(40, 56), Qt::blue))));
    QVERIFY(m_cloud->Script(QJsonObject{{"path", "/popup/moved.png"},
                                        {"status", 302},
                                        {"headers", QJsonArray{QJsonArray{"location", location}}}}));
    ImgNotificationWindow popup;
    QCOMPARE(popup.LoadImage(m_cloud->Url("app", "/popup/moved.png")), loaded);
    // The label must agree with the returned value: a picture after true, none after false.
    QCOMPARE(Shown(popup).isNull(), !loaded);
}

void ImagePopupTest::aClickOnThePictureOpensTheLinkAndReportsIt_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << "https://shop.example.com/offer?id=7" << true;
    QTest::newRow("http") << "http://shop.example.com/offer" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("mail") << "mailto:someone@example.com" << false;
    QTest::newRow("none") << "" << false;
}

void ImagePopupTest::aClickOnThePictureOpensTheLinkAndReportsIt()
{
    QFETCH(QString, link);
    QFETCH(bool, opened);
    // Created before the pop-up, so its handlers are in place before a click can open a link.
    LinkRecorder recorder;
    Window window;
    ImgNotificationWindow popup;
    QSignalSpy reported(&popup, &ImgNotificationWindow::popStateReported);
    popup.SetLinkUrl(QUrl(link));
    popup.setPopupId(kPopupId);
    // Set on purpose before showing: the pop-up has to clear the mark itself by the time it is on
    // screen.
    popup.setPending(true);
    popup.SetMaskParent(&window.window, true);
    QVERIFY(popup.isModal());
    // Both flags start with the values that fail the test, so a callback that didn't run can't
    // pass unnoticed.
    bool pendingWhileShown = true;
    bool dimmedWhileShown = false;
    // Arranged before exec(), which blocks until the pop-up closes. The callback runs inside that
    // nested loop, and its click on the picture is what lets exec() return.
    kittest::WhenModal([&](QWidget* modal) {
        pendingWhileShown = popup.isPending();
        dimmedWhileShown = kittest::PixelAt(&window.window, QPoint(450, 350)) != QColor(Qt::white);
        QTest::mouseClick(modal, Qt::LeftButton, Qt::NoModifier, QPoint(200, 240));
    });
    popup.exec();
    QVERIFY(!pendingWhileShown);
    QVERIFY(dimmedWhileShown);
    QVERIFY(!popup.isVisible());
    // White again: the dimming has to go away together with the pop-up.
    QCOMPARE(kittest::PixelAt(&window.window, QPoint(450, 350)), QColor(Qt::white));
    QCOMPARE(recorder.opened, opened ? QList<QUrl>{QUrl(link)} : QList<QUrl>{});
    // The report doesn't depend on the link. Rows with a file, mail or empty link open nothing,
    // yet still report the click once with the same event name.
    QCOMPARE(reported.count(), 1);
    QCOMPARE(reported.at(0).at(0).toInt(), kPopupId);
    QCOMPARE(reported.at(0).at(1).toString(), QString("common_popup_image_event"));
}

void ImagePopupTest::theCloseButtonReportsTheCloseAndOpensNothing()
{
    LinkRecorder recorder;
    Window window;
    ImgNotificationWindow popup;
    QSignalSpy reported(&popup, &ImgNotificationWindow::popStateReported);
    popup.SetLinkUrl(QUrl("https://shop.example.com/offer"));
    popup.setPopupId(kPopupId);
    popup.SetMaskParent(&window.window, true);
    QPushButton* close = popup.findChild<QPushButton*>();
    // The button is centred under a width of 400: 180 + 40 / 2 = 200.
    QCOMPARE(close->geometry(), QRect(180, 504, 40, 40));
    kittest::WhenModal([close](QWidget*) { QTest::mouseClick(close, Qt::LeftButton); });
    popup.exec();
    QVERIFY(!popup.isVisible());
    // A link is set and could be opened, so an empty list shows that closing doesn't count as a
    // click on the picture.
    QVERIFY(recorder.opened.isEmpty());
    QCOMPARE(reported.count(), 1);
    QCOMPARE(reported.at(0).at(0).toInt(), kPopupId);
    QCOMPARE(reported.at(0).at(1).toString(), QString("common_popup_image_close"));
}

void ImagePopupTest::aDownloadReplacesTheFileOnlyWhenItsMd5Matches_data()
{
    QTest::addColumn<QJsonObject>("rule");
    QTest::addColumn<bool>("rightMd5");
    QTest::addColumn<int>("result");
    // The test body builds the same 20000 bytes again to compute the MD5 and compare the file.
    // Change both places together.
    const QByteArray package(20000, 'p');
    const QJsonObject served{{"path", "/firmware/package.bin"}, {"body_b64", QString::fromLatin1(package.toBase64())}};
    QTest::newRow("whole, right MD5") << served << true << int(FileDownloadControl::Finished);
    QTest::newRow("whole, wrong MD5") << served << false << int(FileDownloadControl::Failed);
    // A copy of the good rule that breaks off within the body. The MD5 given is the right one, so
    // the failure comes from the missing bytes.
    QJsonObject cut = served;
    cut["drop"] = "mid_body";
    QTest::newRow("cut short") << cut << true << int(FileDownloadControl::Failed);
    QTest::newRow("not found") << QJsonObject{{"path", "/firmware/package.bin"}, {"status", 404}} << true
                               << int(FileDownloadControl::Failed);
}

void ImagePopupTest::aDownloadReplacesTheFileOnlyWhenItsMd5Matches()
{
    QFETCH(QJsonObject, rule);
    QFETCH(bool, rightMd5);
    QFETCH(int, result);
    const QByteArray package(20000, 'p');
    QVERIFY(m_cloud->Script(rule));
    const QString target = m_dir.filePath("package.bin");
    // The directory is shared by all rows, so the file an earlier row left there is removed first.
    QFile::remove(target);
    {
        // An older file stands at the target, to show that a failed download leaves it alone. The
        // block closes it before the download starts.
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the package before");
    }
    QNetworkAccessManager manager;
    FileDownloadControl download;
    QList<int> statuses;
    // Connected before Start, so that no status can be missed.
    connect(&download, &FileDownloadControl::downstatus, this,
            [&statuses](FileDownloadControl::DownloadStatus status, qlonglong, qlonglong) { statuses << status; });
    // The wrong value still has the 32 hex digits of an MD5, so it fails by comparison and not by
    // its form.
    const QString md5 = rightMd5 ? QString(QCryptographicHash::hash(package, QCryptographicHash::Md5).toHex())
                                 : QString(32, 'a');
    // toHex gives lower case and the test passes upper case, so the row that should finish also
    // needs a comparison that ignores case.
    QVERIFY(download.Start(&manager, QUrl(m_cloud->Url("app", "/firmware/package.bin")), target, md5.toUpper()));
    QTRY_VERIFY(statuses.contains(FileDownloadControl::Failed) || statuses.contains(FileDownloadControl::Finished));
    // Nothing is left aside once the reply has ended.
    QTRY_COMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"package.bin"});
    QCOMPARE(statuses.last(), result);
    // Exactly one final status: a download must not report both a failure and a success, nor the
    // same end twice.
    QCOMPARE(statuses.count(FileDownloadControl::Failed) + statuses.count(FileDownloadControl::Finished), 1);
    QFile written(target);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // After success the file holds the new bytes, after any failure the old ones, with no mixture
    // of the two.
    QCOMPARE(written.readAll(), result == FileDownloadControl::Finished ? package : QByteArray("the package before"));
}

HX_QTEST_MAIN(ImagePopupTest)
#include "ImagePopupTest.moc"
