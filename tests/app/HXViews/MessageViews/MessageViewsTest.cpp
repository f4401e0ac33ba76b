// The message centre's views offscreen: the empty state, the end marker, the rows' layouts,
// times, cursors and links, the pictures' corners, and the dialog's red dots.

#include "MessageTestSupport.h"

#include "HXViews/MessageViews/HXMessageItemView.h"
#include "HXViews/MessageViews/HXMessageView.h"
#include "HXViews/MessageViews/MessageClock.h"

#include "BackService/MessageService.h"

#include "Controls/HXButton.h"
#include "Controls/HXListPanel.h"
#include "Controls/HXTextNotifyButton.h"
#include "Controls/HXTextTabControl.h"
#include "Controls/IconLabel.h"

#include "hxtest/QtTestMain.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLocale>
#include <QThreadPool>
#include <QtTest>

using namespace messagetest;

namespace {

// The fixed "now" that init() gives to MessageClock. Tests write times as offsets from it, so ages
// stay exact however long a run takes.
constexpr qint64 kNow = 1750000000;

// Puts the id in both places that hold it, the entry and the message inside. end_time keeps its
// default, and the tests rely on such an entry not counting as expired.
UserMessageItemEx Entry(qint64 id, qint64 createdAt, const QString& msgType = "1", const QString& text = "text")
{
    UserMessageItemEx entry;
    entry.MessageId = id;
    entry.MessageItem.id = id;
    entry.MessageItem.created_at = createdAt;
    entry.MessageItem.content.msg_type = msgType;
    entry.MessageItem.content.content = text;
    return entry;
}

// Replaces the category's whole list instead of adding to it, and leaves the other category alone.
// A page that already exists is then told with RefreshList().
void Fill(UserMessageStore& store, MessageCategory category, const std::vector<UserMessageItemEx>& entries)
{
    store.UpdateConfig([&](UserMessageConfig& config) { config.Items(category) = entries; });
}

// Reduces the list to names in display order, so one comparison checks content and order. Message
// rows become "row", and the spacer before the end marker has no object name and shows up as "".
QStringList ItemNames(HXListPanel* list)
{
    QStringList names;
    for (QWidget* item : list->Items())
        names << (qobject_cast<HXMessageItemView*>(item) ? QString("row") : item->objectName());
    return names;
}

} // namespace

// Records the links handed to the desktop.
class LinkRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Has to be a slot with this name and one QUrl argument, because setUrlHandler() finds it by
    // the name "open".
    void open(const QUrl& url) { opened << url; }
};

// initTestCase() starts the fake cloud and takes over the link schemes once. init() and cleanup()
// then run around each test and each data row, so that every one starts with an empty store
// folder, the clock at kNow and no recorded links. Tests mostly build a store with NewStore(), put
// entries in with Fill(), and look at a page or a single row. The dialog tests use HXMessageView
// instead.
class MessageViewsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void anEmptyCategoryShowsTheEmptyState();
    void anAllExpiredListShowsOnlyTheEndMarker();
    void japaneseHasNoEndMarker();
    void timesAreRelativeUntilADayHasPassed_data();
    void timesAreRelativeUntilADayHasPassed();
    void eachMessageTypeHasItsLayout_data();
    void eachMessageTypeHasItsLayout();
    void shortLinksShowTheArrow_data();
    void shortLinksShowTheArrow();
    void aRowClickHandsOnlyHttpsLinksToTheDesktop_data();
    void aRowClickHandsOnlyHttpsLinksToTheDesktop();
    void picturesFillTheRowWithRoundedCorners();
    void aThumbnailArrivesAfterTheRowShows();
    void aRowShowsTheTextCutToItsLines_data();
    void aRowShowsTheTextCutToItsLines();
    void aLongTextsLinesAreFullUpToTheLast_data();
    void aLongTextsLinesAreFullUpToTheLast();
    void aRefreshRebuildsTheRowsOnlyForAChangedStore();
    void anExpiredRowHidesItselfOnItsTimer();
    void redDotsFollowTheServiceFlags_data();
    void redDotsFollowTheServiceFlags();
    void aTabChangeHidesOnlyItsOwnDot();
    void theDialogRetranslates();

private:
    Fixture m_fixture;
    LinkRecorder m_links;
};

void MessageViewsTest::initTestCase()
{
    QVERIFY(m_fixture.Start());
    // Both schemes go to the recorder. With http taken over as well, a row that wrongly passed
    // such a link on would be noticed instead of starting a browser. The recorder is a member, so
    // it lives as long as the handlers are needed.
    QDesktopServices::setUrlHandler("https", &m_links, "open");
    QDesktopServices::setUrlHandler("http", &m_links, "open");
}

void MessageViewsTest::init()
{
    // Comes before any NewStore(), which loads what lies in the folder and would otherwise find
    // the messages of the test before.
    QVERIFY(m_fixture.Reset());
    MessageClock::Set([] { return kNow; });
    m_links.opened.clear();
}

void MessageViewsTest::cleanup()
{
    // Drops the test's clock function. This matters most after
    // anExpiredRowHidesItselfOnItsTimer(), whose clock refers to a local variable that is gone by
    // now.
    MessageClock::Set({});
    // Rows decode pictures on the global pool. Waiting here keeps such work from running on into
    // the next test, whose init() removes the folder.
    QThreadPool::globalInstance()->waitForDone();
}

void MessageViewsTest::anEmptyCategoryShowsTheEmptyState()
{
    // No load is started, so the empty state has to come from the empty store alone.
    HXMessageContentView page(MessageCategory::Top, NewStore(), Logger());
    page.resize(600, 500);
    page.show();
    QVERIFY(page.EmptyState()->isVisible());
    QCOMPARE(page.EmptyText()->text(), QString("No message yet"));
    // The empty state covers the whole page and not just the list's area.
    QCOMPARE(page.EmptyState()->geometry(), page.rect());
    // Only direct children are searched, so a label deeper in the empty state cannot be taken for
    // the picture.
    auto* picture = page.EmptyState()->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(picture);
    QCOMPARE(picture->size(), QSize(210, 210));
    QVERIFY(!picture->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(page.List()->Items().isEmpty());
    QVERIFY(!page.LoadingRow()->isVisible());
}

void MessageViewsTest::anAllExpiredListShowsOnlyTheEndMarker()
{
    auto store = NewStore();
    UserMessageItemEx gone = Entry(1, kNow - 600);
    // One second past its end is the closest case that counts as expired. With end_time equal to
    // kNow, tested further down, the message is still shown.
    gone.MessageItem.end_time = kNow - 1;
    UserMessageItemEx alsoGone = Entry(2, kNow - 900);
    alsoGone.MessageItem.end_time = kNow - 300;
    Fill(*store, MessageCategory::System, {gone, alsoGone});
    HXMessageContentView page(MessageCategory::System, store, Logger());
    QVERIFY(WaitBuilt(page));
    // The expired messages get no rows, but the store is not empty. The page therefore shows the
    // nameless spacer, 31 high, and the end marker instead of the empty state.
    QCOMPARE(ItemNames(page.List()), (QStringList{"", "NoMoreContentLabel"}));
    QCOMPARE(page.List()->Items().first()->height(), 31);
    auto* end = qobject_cast<QLabel*>(page.List()->Items().last());
    QCOMPARE(end->text(), QString("It's already in the bottom"));
    // The page was never shown, so isVisible() would be false in any case. isVisibleTo() tells
    // whether it would appear along with the page.
    QVERIFY(!page.EmptyState()->isVisibleTo(&page));

    // A message that expires exactly now is still shown.
    UserMessageItemEx lasting = Entry(3, kNow - 60);
    lasting.MessageItem.end_time = kNow;
    Fill(*store, MessageCategory::System, {gone, lasting});
    page.RefreshList();
    QVERIFY(WaitBuilt(page));
    QCOMPARE(ItemNames(page.List()), (QStringList{"row", "", "NoMoreContentLabel"}));
}

void MessageViewsTest::japaneseHasNoEndMarker()
{
    auto store = NewStore();
    Fill(*store, MessageCategory::Top, {Entry(1, kNow - 60), Entry(2, kNow - 120)});
    // The language is switched back right after the constructor, before the rows are waited for.
    // The page must therefore keep the choice it made at construction, which is why the same store
    // gives two items here and four in the English page.
    AppConfig::SetLanguage("ja-JP");
    HXMessageContentView japanese(MessageCategory::Top, store, Logger());
    AppConfig::SetLanguage("en-US");
    // Sets the default locale explicitly, so that later tests do not depend on what the language
    // switches left behind.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(WaitBuilt(japanese));
    QCOMPARE(ItemNames(japanese.List()), (QStringList{"row", "row"}));
    HXMessageContentView english(MessageCategory::Top, store, Logger());
    QVERIFY(WaitBuilt(english));
    QCOMPARE(ItemNames(english.List()), (QStringList{"row", "row", "", "NoMoreContentLabel"}));
}

void MessageViewsTest::timesAreRelativeUntilADayHasPassed_data()
{
    QTest::addColumn<qint64>("age");
    QTest::addColumn<QString>("text");
    // Ages are in seconds, and the rows sit on both sides of each limit. 299 is still "Just Now"
    // while 300 gives 5 minutes; 3599 / 60 is 59 minutes while 3600 is 1 hour; 7199 / 3600 rounds
    // down to 1 hour. A message from the future, with a negative age, also reads "Just Now".
    QTest::newRow("in the future") << qint64(-7200) << "Just Now";
    QTest::newRow("now") << qint64(0) << "Just Now";
    QTest::newRow("4:59") << qint64(4 * 60 + 59) << "Just Now";
    QTest::newRow("5:00") << qint64(5 * 60) << "5 mins Ago";
    QTest::newRow("59:59") << qint64(59 * 60 + 59) << "59 mins Ago";
    QTest::newRow("60:00") << qint64(60 * 60) << "1 hour ago";
    QTest::newRow("1:59:59") << qint64(2 * 3600 - 1) << "1 hour ago";
    QTest::newRow("2:00:00") << qint64(2 * 3600) << "2 hours ago";
    QTest::newRow("23:59") << qint64(23 * 3600 + 59 * 60) << "23 hours ago";
    const qint64 day = 24 * 3600;
    // From a full day on, the text is a date. The expected one is worked out with the system's
    // locale and time zone, so the row holds on any machine.
    const QString date = QLocale::system().toString(QDateTime::fromSecsSinceEpoch(kNow - day).toLocalTime().date(),
                                                    QLocale::ShortFormat);
    QTest::newRow("24:00") << day << date;
}

void MessageViewsTest::timesAreRelativeUntilADayHasPassed()
{
    QFETCH(qint64, age);
    QFETCH(QString, text);
    // Checked twice: in the static function, and in the label of a row, which has to use the same
    // text from the start.
    QCOMPARE(HXMessageItemView::TimeText(kNow - age), text);
    HXMessageItemView row(Entry(1, kNow - age));
    QCOMPARE(row.TimeLabel()->text(), text);
}

void MessageViewsTest::eachMessageTypeHasItsLayout_data()
{
    QTest::addColumn<QString>("msgType");
    // The number behind the row's layout kind. It is not the message type: type "1" is kind 2 and
    // type "2" is kind 1. Types outside "1" to "4" give 0.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<bool>("text");
    QTest::addColumn<bool>("title");
    QTest::newRow("1 text") << "1" << 2 << false << true << false;
    QTest::newRow("2 picture") << "2" << 1 << true << false << false;
    QTest::newRow("3 picture and text") << "3" << 3 << true << true << false;
    QTest::newRow("4 thumbnail") << "4" << 4 << false << true << true;
    QTest::newRow("5 nothing") << "5" << 0 << false << false << false;
    QTest::newRow("empty") << "" << 0 << false << false << false;
}

void MessageViewsTest::eachMessageTypeHasItsLayout()
{
    QFETCH(QString, msgType);
    QFETCH(int, kind);
    QFETCH(bool, picture);
    QFETCH(bool, text);
    QFETCH(bool, title);
    // Text and title carry markup and an entity on purpose. The labels must be plain text, or a
    // message from the service could format itself.
    UserMessageItemEx entry = Entry(3, kNow - 30, msgType, "<b>not bold</b> &amp; plain");
    entry.MessageItem.content.title = "<i>Title</i>";
    HXMessageItemView row(entry);
    QCOMPARE(int(row.LayoutKind()), kind);
    QCOMPARE(row.width(), HXMessageItemView::kRowWidth);
    QCOMPARE(row.TimeLabel()->text(), QString("Just Now"));
    // The row is never shown in this test, so visibility is asked relative to the row.
    QCOMPARE(row.PictureLabel()->isVisibleTo(&row), picture);
    QCOMPARE(row.TextLabel()->isVisibleTo(&row), text);
    QCOMPARE(row.TitleLabel()->isVisibleTo(&row), title);
    QCOMPARE(row.TextLabel()->textFormat(), Qt::PlainText);
    QCOMPARE(row.TitleLabel()->TextPart()->textFormat(), Qt::PlainText);
    QCOMPARE(row.TitleLabel()->Text(), QString("<i>Title</i>"));
    if (kind == 0) {
        // An unknown type leaves the content button empty. All descendants are counted, not just
        // the three labels above, while the row keeps its width and its time.
        int shown = 0;
        for (QWidget* child : row.ContentButton()->findChildren<QWidget*>())
            shown += child->isVisibleTo(&row) ? 1 : 0;
        QCOMPARE(shown, 0);
    }
}

void MessageViewsTest::shortLinksShowTheArrow_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("cursor");
    // The limit is the length alone: up to two characters keep the arrow, three get the hand, even
    // when they are no address.
    QTest::newRow("none") << QString() << int(Qt::ArrowCursor);
    QTest::newRow("two characters") << "ab" << int(Qt::ArrowCursor);
    QTest::newRow("three characters") << "abc" << int(Qt::PointingHandCursor);
    QTest::newRow("https") << "https://example.com/a" << int(Qt::PointingHandCursor);
}

void MessageViewsTest::shortLinksShowTheArrow()
{
    QFETCH(QString, link);
    QFETCH(int, cursor);
    UserMessageItemEx entry = Entry(1, kNow);
    entry.MessageItem.content.link.url.web = link;
    HXMessageItemView row(entry);
    QCOMPARE(int(row.ContentButton()->cursor().shape()), cursor);
}

void MessageViewsTest::aRowClickHandsOnlyHttpsLinksToTheDesktop_data()
{
    // An empty second column means that nothing may reach the desktop. The click is stricter than
    // the cursor, which goes by length: it also wants the https scheme. The blank arrives as %20
    // because the link is compared in its fully encoded form.
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("opened");
    QTest::newRow("https") << "https://example.com/offer?utm=app" << "https://example.com/offer?utm=app";
    QTest::newRow("https with a blank") << "https://example.com/a b" << "https://example.com/a%20b";
    QTest::newRow("http") << "http://example.com/offer" << QString();
    QTest::newRow("file") << "file:///etc/passwd" << QString();
    QTest::newRow("two characters") << "ab" << QString();
    QTest::newRow("none") << QString() << QString();
}

void MessageViewsTest::aRowClickHandsOnlyHttpsLinksToTheDesktop()
{
    QFETCH(QString, link);
    QFETCH(QString, opened);
    auto store = NewStore();
    UserMessageItemEx entry = Entry(1, kNow);
    entry.MessageItem.content.link.url.web = link;
    Fill(*store, MessageCategory::Top, {entry});
    HXMessageContentView page(MessageCategory::Top, store, Logger());
    page.resize(600, 500);
    page.show();
    // The click is a real mouse event sent to the row's button, so the page must be on screen and
    // its rows built first.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(WaitBuilt(page));
    auto* row = qobject_cast<HXMessageItemView*>(page.List()->Items().first());
    QTest::mouseClick(row->ContentButton(), Qt::LeftButton);
    if (opened.isEmpty()) {
        QVERIFY(m_links.opened.isEmpty());
    } else {
        QCOMPARE(m_links.opened.size(), 1);
        QCOMPARE(m_links.opened.first().toString(QUrl::FullyEncoded), opened);
    }
}

void MessageViewsTest::picturesFillTheRowWithRoundedCorners()
{
    const QString folder = UserMessageImagesPath();
    QDir().mkpath(folder);
    const QString path = folder + "8.png";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Half of 552 x 200 in both directions, so the row has to scale the picture up by two. The
    // file is closed before a row is made, so that all bytes are on disk when the pool reads them.
    file.write(PictureBytes(276, 100, Qt::red));
    file.close();

    for (const QString& msgType : {QString("2"), QString("3")}) {
        UserMessageItemEx entry = Entry(8, kNow, msgType);
        entry.MessageItem.content.img.url = path;
        HXMessageItemView row(entry);
        // The spy exists before show(), and the null pixmap is checked before the event loop runs.
        // The finished picture can therefore arrive only inside wait().
        QSignalSpy shownSpy(&row, &HXMessageItemView::PicturesShown);
        row.show();
        QLabel* picture = row.PictureLabel();
        // The row has its final size at once; the picture is decoded and scaled on the pool.
        QCOMPARE(picture->size(), QSize(552, 200));
        QVERIFY(picture->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(shownSpy.wait());
        QCOMPARE(picture->size(), QSize(552, 200));
        const QImage shown = picture->pixmap(Qt::ReturnByValue).toImage();
        QCOMPARE(qAlpha(shown.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(shown.pixel(551, 0)), 0);
        QCOMPARE(qAlpha(shown.pixel(276, 100)), 255);
        // The picture alone is rounded below too; above a text it is not.
        QCOMPARE(qAlpha(shown.pixel(0, 199)), msgType == "2" ? 0 : 255);
    }

    // A missing file: no picture, the rest of the row stays.
    UserMessageItemEx missing = Entry(9, kNow, "3", "still here");
    missing.MessageItem.content.img.url = folder + "9.png";
    HXMessageItemView row(missing);
    row.show();
    QCoreApplication::processEvents();
    // Without a file the picture takes no space at all, so the text moves up instead of leaving a
    // gap.
    QCOMPARE(row.PictureLabel()->size(), QSize(0, 0));
    QVERIFY(row.TextLabel()->isVisible());
    QVERIFY(row.TextLabel()->height() > 0);

    // The mask is opaque where the picture is to be cut. The radii run top left, top right, bottom
    // left, bottom right: here 8, 0, 0 and 4, so only the first and the last corner are opaque,
    // and the middle stays clear.
    const QImage mask = HXMessageItemView::BuildCornerMask(QSize(40, 20), 8, 0, 0, 4);
    QCOMPARE(qAlpha(mask.pixel(0, 0)), 255);
    QCOMPARE(qAlpha(mask.pixel(39, 0)), 0);
    QCOMPARE(qAlpha(mask.pixel(39, 19)), 255);
    QCOMPARE(qAlpha(mask.pixel(0, 19)), 0);
    QCOMPARE(qAlpha(mask.pixel(20, 10)), 0);
}

void MessageViewsTest::aThumbnailArrivesAfterTheRowShows()
{
    const QString folder = UserMessageThumbnailPath();
    QDir().mkpath(folder);
    const QString path = folder + "12.png";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(PictureBytes(300, 300, Qt::blue));
    file.close();
    UserMessageItemEx entry = Entry(12, kNow, "4", "text");
    entry.MessageItem.content.thumbnail.url = path;
    entry.MessageItem.content.title = "title";
    HXMessageItemView row(entry);
    QSignalSpy shownSpy(&row, &HXMessageItemView::PicturesShown);
    row.show();
    // The row is shown first with an empty icon; the 300 x 300 file arrives later, scaled down to
    // 80 x 80.
    QVERIFY(row.TitleLabel()->IconPart()->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(shownSpy.wait());
    QCOMPARE(row.TitleLabel()->IconPart()->pixmap(Qt::ReturnByValue).size(), QSize(80, 80));
}

void MessageViewsTest::aRowShowsTheTextCutToItsLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("whole");
    // whole tells whether the full text must appear. The cut cases cover too many paragraphs, 5 x
    // 400000 characters of words, and the same amount without a space, where a line can end only
    // inside the word.
    QTest::newRow("short") << QString("A short message.") << true;
    QTest::newRow("paragraphs that fit") << QString("one\ntwo\n\nfour") << true;
    QTest::newRow("wrapped, fits") << QString("Helmix 2.4 is here: noise reduction for the speakerphones, and the "
                                              "message centre you are reading now.") << true;
    QTest::newRow("many paragraphs") << QString("line\n").repeated(40) << false;
    QTest::newRow("2 MB of words") << QString("word ").repeated(400000) << false;
    QTest::newRow("2 MB without a space") << QString(2000000, QLatin1Char('x')) << false;
}

void MessageViewsTest::aRowShowsTheTextCutToItsLines()
{
    QFETCH(QString, text);
    QFETCH(bool, whole);
    HXMessageItemView row(Entry(13, kNow, "1", text));
    row.resize(HXMessageItemView::kRowWidth, 100);
    row.show();
    QCoreApplication::processEvents();
    const QString shown = row.TextLabel()->text();
    const QFontMetrics metrics(row.TextLabel()->font());
    // Every line fits the label: nothing is cut on the right.
    for (const QString& line : shown.split('\n'))
        QVERIFY2(metrics.horizontalAdvance(line) <= row.TextLabel()->width(), qPrintable(line));
    // Counting the breaks gives one less than the number of lines, so this is a lower bound that
    // also holds for a single line.
    QVERIFY(row.TextLabel()->height() >= metrics.height() * shown.count('\n'));
    if (whole) {
        // Wrapping puts line breaks where the text had spaces. Both sides therefore turn breaks
        // into spaces and fold repeated ones before they are compared.
        QCOMPARE(QString(shown).replace('\n', ' ').simplified(), QString(text).replace('\n', ' ').simplified());
        QVERIFY(!shown.endsWith(QChar(0x2026)));
        return;
    }
    // The label must hold only a small piece of the text, even when the message has two million
    // characters.
    QVERIFY(shown.size() < 10000);
    QVERIFY(shown.endsWith(QChar(0x2026)));
    // Without the ellipsis at its end, the first shown line must be the exact beginning of the
    // message.
    QVERIFY(text.startsWith(shown.left(shown.size() - 1).split('\n').first()));
    // No more lines than a row shows, and each fits the text's width.
    QVERIFY(shown.split('\n').size() <= HXMessageItemView::kTextMaxLines);
    QVERIFY(row.TextLabel()->height() <= metrics.lineSpacing() * (HXMessageItemView::kTextMaxLines + 1));
}

void MessageViewsTest::aLongTextsLinesAreFullUpToTheLast_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    // Each text here is at least 60000 characters long, far more than the lines can hold at these
    // widths, so the last line has to end in an ellipsis.
    QTest::newRow("short words") << QString("a row of words ").repeated(4000) << 500;
    QTest::newRow("long words") << QString("Konferenzlautsprecher Mikrofonanordnung ").repeated(1500) << 500;
    // Ten lines that end just past the first thousand characters.
    QTest::newRow("lines near a thousand characters") << QString("w ").repeated(30000) << 1500;
    // Word lengths run from 1 to 23 and start over, with the letter moving on each time: "a",
    // "bb", "ccc". This makes the space left at the end of a line differ from line to line.
    QTest::newRow("words of every length") << [] {
        QString text;
        for (int i = 0; text.size() < 60000; ++i)
            text += QString(1 + i % 23, QChar('a' + i % 26)) + ' ';
        return text;
    }() << 400;
}

void MessageViewsTest::aLongTextsLinesAreFullUpToTheLast()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    const QFont font;
    const QFontMetrics metrics(font);
    // Calls the function behind the row's text directly, with a width of its own choice, so no
    // widget is needed.
    const QStringList lines = HXMessageItemView::ShownText(text, font, width, HXMessageItemView::kTextMaxLines)
                                  .split('\n');
    QCOMPARE(lines.size(), HXMessageItemView::kTextMaxLines);
    QVERIFY(lines.last().endsWith(QChar(0x2026)));
    // The position in the original text up to which the lines have been matched.
    int at = 0;
    for (int i = 0; i < lines.size(); ++i) {
        // The last line loses its ellipsis for the comparison with the text, since the text does
        // not have it. The width check below still uses the line with it.
        const QString line = i + 1 < lines.size() ? lines[i] : lines[i].chopped(1);
        QVERIFY2(metrics.horizontalAdvance(lines[i]) <= width, qPrintable(lines[i]));
        // The text, line after line.
        QCOMPARE(text.mid(at, line.size()), line);
        at += line.size();
        // The space at which a line was wrapped belongs to neither line, so it is stepped over
        // before the next one is compared.
        while (at < text.size() && text[at] == ' ')
            ++at;
        // The last line is let off the check for early ends, as its ellipsis takes room that a
        // further word might have had.
        if (i + 1 == lines.size())
            break;
        // The next word did not fit on this line: no line ends early.
        const QString next = text.mid(at, text.indexOf(' ', at) - at);
        // Measures the line with the next word added. If that still fitted, the wrapping would
        // have ended the line too soon.
        QVERIFY2(metrics.horizontalAdvance(line + ' ' + next) > width, qPrintable(line));
    }
}

void MessageViewsTest::aRefreshRebuildsTheRowsOnlyForAChangedStore()
{
    auto store = NewStore();
    Fill(*store, MessageCategory::Top, {Entry(1, kNow - 60, "1", "first"), Entry(2, kNow - 120, "1", "second")});
    HXMessageContentView page(MessageCategory::Top, store, Logger());
    page.resize(600, 500);
    page.show();
    QVERIFY(WaitBuilt(page));
    // Whether or not the first build's signature has come back from the thread pool yet.
    for (bool signedYet : {false, true}) {
        // In the first pass the signature may still be on its way, so a rebuild is allowed and the
        // items are not compared. In the second it has arrived, and the refresh must leave the
        // rows alone.
        if (signedYet) {
            // The pool's answer comes through the event loop.
            QThreadPool::globalInstance()->waitForDone();
            // Waiting for the pool only ends the work. The answer is a posted event and reaches
            // the page here.
            QCoreApplication::sendPostedEvents();
        }
        // Widgets are compared by address, so rows rebuilt with equal content would still count as
        // different.
        const QList<QWidget*> rows = page.List()->Items();
        page.RefreshList();
        QVERIFY(WaitBuilt(page));
        if (signedYet)
            QCOMPARE(page.List()->Items(), rows);
    }
    // The same ids, one text changed: rebuilt, with the new text.
    const QList<QWidget*> rows = page.List()->Items();
    // Ids, times and number of messages stay the same, so a page that compared only those would
    // miss the change.
    Fill(*store, MessageCategory::Top, {Entry(1, kNow - 60, "1", "first, changed"), Entry(2, kNow - 120, "1", "second")});
    page.RefreshList();
    QVERIFY(WaitBuilt(page));
    // The old rows may be deleted by now. Their addresses are only compared, never followed.
    QVERIFY(page.List()->Items() != rows);
    auto* first = qobject_cast<HXMessageItemView*>(page.List()->Items().at(0));
    QVERIFY(first);
    QCOMPARE(first->TextLabel()->text(), QString("first, changed"));
    // And not again for the same store.
    const QList<QWidget*> rebuilt = page.List()->Items();
    page.RefreshList();
    QCOMPARE(page.List()->Items(), rebuilt);
}

void MessageViewsTest::anExpiredRowHidesItselfOnItsTimer()
{
    qint64 now = kNow;
    // The clock reads now by reference, so the test moves time on by changing the variable. It
    // must not be used after this function ends; cleanup() drops it.
    MessageClock::Set([&now] { return now; });
    UserMessageItemEx entry = Entry(1, kNow - 4 * 60);
    // The message is 240 seconds old and ends in 30. After the step of 60 it is 300 seconds old,
    // which reads "5 mins Ago", and 30 seconds past its end.
    entry.MessageItem.end_time = kNow + 30;
    HXMessageItemView row(entry);
    row.show();
    QCOMPARE(row.TimeTimer()->interval(), 60000);
    QVERIFY(row.TimeTimer()->isActive());
    now += 60;
    // Called directly, as the timer itself would fire only after a minute. One call both updates
    // the text and hides the row.
    row.RefreshTime();
    QCOMPARE(row.TimeLabel()->text(), QString("5 mins Ago"));
    QVERIFY(row.isHidden());
}

void MessageViewsTest::redDotsFollowTheServiceFlags_data()
{
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("redDot");
    QTest::addColumn<bool>("sysRedDot");
    QTest::addColumn<bool>("topRedDot");
    QTest::addColumn<bool>("emitted");
    QTest::addColumn<bool>("topDot");
    QTest::addColumn<bool>("systemDot");
    // tab is 0 for Top and 1 for System. The badge signal follows redDot alone, whether the dialog
    // is open or not. A hidden dialog puts a dot on each tab whose flag is set, while an open one
    // leaves out the tab in view. The flags come System first, the expected dots Top first.
    QTest::newRow("hidden, all") << false << 0 << true << true << true << true << true << true;
    QTest::newRow("hidden, tabs only") << false << 0 << false << true << true << false << true << true;
    QTest::newRow("hidden, none") << false << 1 << false << false << false << false << false << false;
    QTest::newRow("open, badge only") << true << 0 << true << false << false << false << false << false;
    QTest::newRow("open on Top, both tabs") << true << 0 << true << true << true << false << false << true;
    QTest::newRow("open on System, both tabs") << true << 1 << false << true << true << false << true << false;
    QTest::newRow("open on System, System only") << true << 1 << false << true << false << false << false << false;
}

void MessageViewsTest::redDotsFollowTheServiceFlags()
{
    QFETCH(bool, open);
    QFETCH(int, tab);
    QFETCH(bool, redDot);
    QFETCH(bool, sysRedDot);
    QFETCH(bool, topRedDot);
    QFETCH(bool, emitted);
    QFETCH(bool, topDot);
    QFETCH(bool, systemDot);
    HXMessageView dialog;
    // The tab is chosen while the dialog is still hidden and without dots, so this click cannot
    // clear anything the test looks at later.
    dialog.Tabs()->Buttons().at(tab)->click();
    QCOMPARE(dialog.Tabs()->CurrentIndex(), tab);
    if (open)
        dialog.show();
    QSignalSpy badge(&dialog, &HXMessageView::ShowMessageRedDot);
    dialog.MessageTimeout(redDot, sysRedDot, topRedDot);
    QCOMPARE(badge.size(), emitted ? 1 : 0);
    QCOMPARE(dialog.Tabs()->Buttons().at(0)->IsNotifyDotShown(), topDot);
    QCOMPARE(dialog.Tabs()->Buttons().at(1)->IsNotifyDotShown(), systemDot);

    // The service's own signal takes the same way, queued from its thread.
    dialog.hide();
    QVERIFY(m_fixture.Cloud().Control(QJsonObject{{"op", "user.menu"},
                                                  {"msg", QJsonObject{{"red_dot", true}, {"sys_red_dot", true}, {"top_red_dot", false}}}})
                .value("ok")
                .toBool());
    dialog.Service()->SetInterval(0);
    dialog.Service()->Trigger();
    // The direct call above already counted once if it emitted, so one more is expected on top.
    // Polling runs the event loop, which the queued signal needs to arrive.
    QTRY_VERIFY_WITH_TIMEOUT(badge.size() >= (emitted ? 2 : 1), 10000);
    QVERIFY(dialog.Tabs()->Buttons().at(1)->IsNotifyDotShown());
}

void MessageViewsTest::aTabChangeHidesOnlyItsOwnDot()
{
    HXMessageView dialog;
    // The dialog is hidden, so even Top, the current tab, gets its dot.
    dialog.MessageTimeout(false, true, true);
    QVERIFY(dialog.Tabs()->Buttons().at(0)->IsNotifyDotShown());
    QVERIFY(dialog.Tabs()->Buttons().at(1)->IsNotifyDotShown());
    dialog.Tabs()->Buttons().at(1)->click();
    QVERIFY(dialog.Tabs()->Buttons().at(0)->IsNotifyDotShown());
    QVERIFY(!dialog.Tabs()->Buttons().at(1)->IsNotifyDotShown());
    // Opening hides the dot of the tab in view; the other stays.
    dialog.MessageTimeout(false, true, false);
    dialog.Tabs()->Buttons().at(0)->click();
    QVERIFY(!dialog.Tabs()->Buttons().at(0)->IsNotifyDotShown());
    QVERIFY(dialog.Tabs()->Buttons().at(1)->IsNotifyDotShown());
    // The System flag is false here, yet its dot must still be there at the end: a false flag does
    // not take a dot away, only looking at the tab does.
    dialog.MessageTimeout(false, false, true);
    dialog.show();
    QVERIFY(!dialog.Tabs()->Buttons().at(0)->IsNotifyDotShown());
    QVERIFY(dialog.Tabs()->Buttons().at(1)->IsNotifyDotShown());
}

void MessageViewsTest::theDialogRetranslates()
{
    HXMessageView dialog;
    QCOMPARE(dialog.size(), QSize(600, 620));
    QCOMPARE(dialog.windowTitle(), QString("Messages"));
    QCOMPARE(dialog.Tabs()->Buttons().at(0)->text(), QString("Top"));
    QCOMPARE(dialog.Tabs()->Buttons().at(1)->text(), QString("System"));
    dialog.show();
    // The strip's place is checked after show(), once the layout has run: 48 high at the bottom of
    // 620, so it starts at 572.
    QCOMPARE(dialog.BottomStrip()->geometry(), QRect(0, 620 - 48, 600, 48));
    QTranslator translator;
    QVERIFY(translator.load(":/Language/Helmix_de_DE.qm"));
    QCoreApplication::installTranslator(&translator);
    // The widgets learn of a new translator through language change events, so the texts are
    // polled instead of read at once. The page inside the dialog has to follow too, not just the
    // window title.
    QTRY_COMPARE(dialog.windowTitle(), QString("Nachrichten"));
    QTRY_COMPARE(dialog.TopPage()->EmptyText()->text(), QString("Noch keine Nachrichten"));
    // The German word is the same, so this only shows that the tab did not lose its text.
    QCOMPARE(dialog.Tabs()->Buttons().at(1)->text(), QString("System"));
    // Taking the translator out brings the source texts back, and leaves the application in
    // English.
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE(dialog.windowTitle(), QString("Messages"));
}

HX_QTEST_MAIN(MessageViewsTest)
#include "MessageViewsTest.moc"
