// Screenshots of the message centre on a real X server (Xvfb): the Top tab with a picture
// row, a picture-and-text row, a text row and a thumbnail row loaded from the fake cloud, the
// System tab empty, a load in progress and the tab dots, in English, German and Japanese; saved
// as PNG under the build folder's screenshots/messages/ for a person to look at. Each shot is
// also checked for texts cut by the layout.

#include "MessageTestSupport.h"

#include "HXViews/MessageViews/HXMessageItemView.h"
#include "HXViews/MessageViews/HXMessageView.h"

#include "Controls/HXListPanel.h"
#include "Controls/HXScrollArea.h"
#include "Controls/HXTextNotifyButton.h"
#include "Controls/HXTextTabControl.h"

#include "hxtest/QtTestMain.h"

#include <QAbstractButton>
#include <QScrollBar>
#include <QDateTime>
#include <QLabel>
#include <QThreadPool>
#include <QTranslator>
#include <QtTest>

using namespace messagetest;

namespace {

// Uses the current directory when HX_BINARY_DIR is not set. mkpath creates missing parents and
// also succeeds when the folder is already there. The name has to carry the language, as each
// language saves under the same folder and an equal name would overwrite the earlier shot.
QString ShotPath(const QString& name)
{
    const QString folder = qEnvironmentVariable("HX_BINARY_DIR", QDir::currentPath()) + "/screenshots/messages";
    QDir().mkpath(folder);
    return folder + "/" + name + ".png";
}

// Labels that do not get the width they ask for.
QStringList CutTexts(QWidget* root)
{
    QStringList cut;
    for (QLabel* label : root->findChildren<QLabel*>()) {
        // isVisibleTo(root) leaves out labels on the tab page out of view. Wrapping labels are
        // skipped because they answer a narrow width with more lines, not with a cut. A width
        // equal to the hint passes.
        if (label->isVisibleTo(root) && !label->wordWrap() && !label->text().isEmpty() &&
            label->width() < label->sizeHint().width())
            cut << label->objectName() + ":" + label->text();
    }
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(root) && !button->text().isEmpty() && button->width() < button->sizeHint().width())
            cut << button->objectName() + ":" + button->text();
    }
    return cut;
}

// A banner: a gradient with a few bars, as a promotion picture would look.
QByteArray Banner()
{
    // Twice the 552 x 200 that Message::Json() declares for a picture, so the row has to scale it
    // down by half.
    QImage image(1104, 400, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 1104, 400);
    gradient.setColorAt(0, QColor(0x12, 0x8F, 0xFF));
    gradient.setColorAt(1, QColor(0x6A, 0x2C, 0xC8));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.drawRoundedRect(QRectF(80, 120, 520, 56), 12, 12);
    painter.setBrush(QColor(255, 255, 255, 120));
    painter.drawRoundedRect(QRectF(80, 210, 380, 40), 10, 10);
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawEllipse(QPointF(880, 200), 120, 120);
    painter.end();
    QByteArray bytes;
    // The buffer writes straight into bytes. It has no file suffix to take a format from, so
    // save() must be told "PNG".
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// Runs dialog() once for each language row, with one fake cloud shared by them all. Because the
// fixture outlives a row, each run starts with a reset and ends by putting the language and the
// translator back.
class MessageViewScreenshots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void dialog_data();
    void dialog();

private:
    Fixture m_fixture;
};

void MessageViewScreenshots::initTestCase()
{
    QVERIFY(m_fixture.Start());
}

void MessageViewScreenshots::dialog_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en_US") << "en_US";
    QTest::newRow("de_DE") << "de_DE";
    QTest::newRow("ja_JP") << "ja_JP";
}

void MessageViewScreenshots::dialog()
{
    QFETCH(QString, language);
    QVERIFY(m_fixture.Reset());
    QTranslator translator;
    // English needs no translator, since the source texts are English. The translator must stay
    // alive while the dialogs use it.
    if (language != "en_US") {
        QVERIFY(translator.load(":/Language/Helmix_" + language + ".qm"));
        QCoreApplication::installTranslator(&translator);
    }
    // Turns "de_DE" into "de-DE" on a copy, because replace() works in place and language is still
    // needed for the file names. It comes before the views are built, as a page picks its end
    // marker by the language at construction.
    AppConfig::SetLanguage(QString(language).replace('_', '-'));

    // The real clock is used here. The offsets give each row another kind of time: 90 seconds is
    // "Just Now", 40 minutes and 5 hours are relative, 3 days is a date.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    Message picture;
    picture.id = 1;
    picture.popUpId = 101;
    picture.createdAt = now - 90;
    picture.msgType = "2";
    picture.img = m_fixture.PutPicture("/msg/banner.png", Banner());
    picture.link = "https://example.com/offer";
    // Copied from picture to keep its image address and link; only the ids, the time, the type and
    // the text differ.
    Message both = picture;
    both.id = 2;
    both.popUpId = 102;
    both.createdAt = now - 40 * 60;
    both.msgType = "3";
    both.text = "The new firmware for your camera brings sharper pictures in low light and a faster auto focus.";
    Message text;
    text.id = 3;
    text.popUpId = 103;
    text.createdAt = now - 5 * 3600;
    text.msgType = "1";
    text.text = "Helmix 2.4 is here: noise reduction for the speakerphones, and the message centre you are "
                "reading now.";
    Message thumbnail;
    thumbnail.id = 4;
    thumbnail.popUpId = 104;
    thumbnail.createdAt = now - 3 * 86400;
    thumbnail.msgType = "4";
    thumbnail.title = "Helmix E33 headset";
    thumbnail.text = "Pair it once with the dongle and it finds the dongle again whenever you switch it on.";
    thumbnail.thumbnail = m_fixture.PutPicture("/msg/thumb.png", PictureBytes(80, 80, QColor(0x12, 0x8F, 0xFF)));
    QVERIFY(m_fixture.SetMessages(1, Items({picture, both, text, thumbnail})));

    hxtest::FakeCloud& cloud = m_fixture.Cloud();
    // Two slow answers, enough for one request from each of the two pages. The 1500 ms leave room
    // for the shot taken after 300 ms.
    QVERIFY(cloud.Script(QJsonObject{{"path", "/v1/message/get_message"}, {"times", 2}, {"delay_ms", 1500},
                                     {"json", QJsonObject{{"res_code", 0}}}}));
    {
        HXMessageView loading;
        loading.show();
        QVERIFY(QTest::qWaitForWindowExposed(&loading));
        QTest::qWait(300);
        QVERIFY(loading.TopPage()->LoadingRow()->isVisible());
        QVERIFY(loading.grab().save(ShotPath("Messages_loading_" + language)));
        // Attached only after the shot, which works because the delayed answer is still on its
        // way. The load must end before this dialog goes, so the next one starts clear of it.
        QSignalSpy done(loading.TopPage(), &HXMessageContentView::LoadFinished);
        QVERIFY(done.wait(10000));
    }

    HXMessageView dialog;
    // Both spies are in place before show(), which starts the loads, so neither signal can be
    // missed.
    QSignalSpy topDone(dialog.TopPage(), &HXMessageContentView::LoadFinished);
    QSignalSpy systemDone(dialog.SystemPage(), &HXMessageContentView::LoadFinished);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTRY_COMPARE_WITH_TIMEOUT(topDone.size(), 1, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(systemDone.size(), 1, 20000);
    QVERIFY(WaitBuilt(*dialog.TopPage()));
    // Four message rows, plus a spacer and the end marker except in Japanese, which has neither.
    QCOMPARE(dialog.TopPage()->List()->Items().size(), language == "ja_JP" ? 4 : 6);
    QTest::qWait(100);
    QVERIFY(dialog.grab().save(ShotPath("Messages_top_" + language)));
    QStringList cut = CutTexts(&dialog);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));

    // Scrolled to the end: the thumbnail row and the end marker.
    QScrollBar* bar = dialog.TopPage()->List()->ScrollArea()->verticalScrollBar();
    // Without anything to scroll, the next shot would only repeat the one before.
    QVERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());
    QTest::qWait(50);
    QVERIFY(dialog.grab().save(ShotPath("Messages_top_end_" + language)));

    dialog.Tabs()->Buttons().at(1)->click();
    QTest::qWait(400);
    dialog.MessageTimeout(true, true, true); // the tab out of view gets its dot
    QVERIFY(dialog.Tabs()->Buttons().at(0)->IsNotifyDotShown());
    QVERIFY(dialog.grab().save(ShotPath("Messages_system_empty_" + language)));
    cut = CutTexts(&dialog);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));

    dialog.close();
    // Picture work left on the pool must end before the next language's Reset() removes the
    // store's folder.
    QThreadPool::globalInstance()->waitForDone();
    AppConfig::SetLanguage("en-US");
    QCoreApplication::removeTranslator(&translator);
}

HX_QTEST_MAIN(MessageViewScreenshots)
#include "MessageViewScreenshots.moc"
