// The beginner guide of the 6150 headset and the feature explanation dialog: the arrows, Skip
// and Confirm through the four pages, the pictures and texts of the pages, the guide text format,
// the page's detail line and picture size, and where the explanation dialog places itself.

#include "HXViews/GuideViews/BaseFunctionGuideView.h"
#include "HXViews/GuideViews/BaseGuideView.h"
#include "HXViews/GuideViews/BeginnerGuidview.h"
#include "HXViews/GuideViews/GuideText.h"

#include "Controls/RollStackWidget.h"

#include "hxtest/QtTestMain.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTranslator>

namespace {

QPushButton* Button(QWidget* dialog, const char* name)
{
    // Searches all descendants by object name and gives null when none matches. The callers use
    // the result unchecked, so the names must match those set in the dialog.
    return dialog->findChild<QPushButton*>(name);
}

// Which of the four controls a page shows: left arrow, right arrow, Skip, Confirm.
QString Controls(BeginnerGuidview& guide)
{
    QString shown;
    // One digit per control in this order, so "0110" means right arrow and Skip. isVisible also
    // needs the dialog itself to be shown; before show() the result would be "0000".
    for (const char* name : {"LeftButton", "RightButton", "SkipButton", "ConfirmButton"})
        shown += Button(&guide, name)->isVisible() ? "1" : "0";
    return shown;
}

void Release(QPushButton* button)
{
    // Sends both press and release to the middle of the button, so its clicked signal fires before
    // this returns.
    QTest::mouseClick(button, Qt::LeftButton);
}

// Source texts used as lookup keys by textsInEveryLanguage. A translator finds an entry only by
// the exact source text, so wording and trailing blanks, as after "mic boom. " and "charging
// stand. ", must stay the same as in the guide.
const char* const kBeginnerTexts[] = {
    "Skip",
    "Confirm",
    "Wearing Instructions",
    "Audio/Call Control Instructions",
    "Mute Instructions",
    "Charging Stand Assemble Instructions",
    "Adjust the headband to your preference. Please lower the mic boom all the way down when making a call. The "
    "headset can be worn with the mic boom on either side. When switching from one side to the other, the mic boom "
    "must be lowered all the way down and directed toward your mouth so that the volume direction and sound "
    "channels can be adjusted accordingly.",
    "Note: The button can not be rotated continuously. You rotate the button once, the volume will be up or down "
    "once. If you want to continuously turn up or down the volume, please rotate the hold the button.",
    "There are three ways to mute your headset: by pressing the mute button, by moving the earpiece with the mic "
    "boom outward for 2 seconds, or by lifting the mic boom. ",
    "Slide the upper piece into position to securely assemble the charging stand. ",
};

} // namespace

// Qt Test runs the private slots in the order declared, and a slot ending in _data supplies the
// rows for the slot of the same name without that ending. Each test builds its own widgets, so
// none depends on the page another one left open.
class BeginnerGuideTest : public QObject {
    Q_OBJECT
private slots:
    void arrowsSkipAndConfirmThroughThePages();
    void skipAndConfirmClose_data();
    void skipAndConfirmClose();
    void pagesShowTheirPicturesAndTexts();
    void skipAndConfirmPlacement();
    void guideTextFormat();
    void detailLineAndPictureSize();
    void explanationCentresOverItsWindow();
    void explanationWithoutParentCentresOnTheScreen();
    void textsInEveryLanguage_data();
    void textsInEveryLanguage();
};

void BeginnerGuideTest::arrowsSkipAndConfirmThroughThePages()
{
    BeginnerGuidview guide;
    guide.show();
    QVERIFY(QTest::qWaitForWindowExposed(&guide));
    RollStackWidget* pages = guide.Pages();
    QCOMPARE(pages->count(), 4);
    QCOMPARE(pages->currentIndex(), 0);
    // First page: no left arrow, and Skip in place of Confirm.
    QCOMPARE(Controls(guide), QString("0110"));
    // Nothing before the first page.
    guide.onLeftClicked();
    QCOMPARE(pages->currentIndex(), 0);

    // One click and the state expected right after it.
    struct Step {
        const char* arrow;
        int index;
        const char* controls;
    };
    // Walks 0, 1, 2, 3, 2, 3, 2, 1, 0. The last page is entered twice and left twice, which shows
    // that Confirm gives way to Skip and the right arrow again each time, and the walk ends on
    // page 0 with the left arrow hidden.
    const Step steps[] = {
        {"RightButton", 1, "1110"}, {"RightButton", 2, "1110"}, {"RightButton", 3, "1001"},
        {"LeftButton", 2, "1110"},  {"RightButton", 3, "1001"}, {"LeftButton", 2, "1110"},
        {"LeftButton", 1, "1110"},  {"LeftButton", 0, "0110"},
    };
    for (const Step& step : steps) {
        Release(Button(&guide, step.arrow));
        QCOMPARE(pages->currentIndex(), step.index);
        QCOMPARE(Controls(guide), QString(step.controls));
    }
    // Nothing past the last page (its arrow is hidden, so call the slot).
    for (int i = 0; i < 3; ++i)
        guide.onRightClicked();
    // The walk above ended on page 0, so three calls reach index 3 exactly; the fourth call below
    // is the one that must change nothing.
    QCOMPARE(pages->currentIndex(), 3);
    guide.onRightClicked();
    QCOMPARE(pages->currentIndex(), 3);
    QCOMPARE(Controls(guide), QString("1001"));
    // Running into the end must not close the guide; only the buttons do that.
    QVERIFY(guide.isVisible());
}

void BeginnerGuideTest::skipAndConfirmClose_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Skip on page 1") << "SkipButton";
    QTest::newRow("Confirm on page 4") << "ConfirmButton";
}

void BeginnerGuideTest::skipAndConfirmClose()
{
    QFETCH(QString, button);
    QWidget window;
    window.resize(1000, 800);
    window.show();
    // Allocated with new because WA_DeleteOnClose makes Qt delete the dialog; an object on the
    // stack would be destroyed twice.
    auto* guide = new BeginnerGuidview(&window);
    guide->setAttribute(Qt::WA_DeleteOnClose);
    // Turns null when the dialog is deleted, which lets the test notice the deletion without
    // touching freed memory.
    QPointer<BeginnerGuidview> watched(guide);
    QSignalSpy finished(guide, &QDialog::finished);
    guide->open();
    QVERIFY(QTest::qWaitForWindowExposed(guide));
    // Confirm is shown on the last page only, so three steps take the guide from index 0 to 3
    // first. Skip is already there on page 0.
    if (button == "ConfirmButton") {
        for (int i = 0; i < 3; ++i)
            Release(Button(guide, "RightButton"));
    }
    Release(Button(guide, qPrintable(button)));
    // The signal comes during the click, so it can be checked at once. The deletion is deferred to
    // the event loop, hence the retrying check after it.
    QCOMPARE(finished.count(), 1);
    QTRY_VERIFY(!watched);
}

void BeginnerGuideTest::pagesShowTheirPicturesAndTexts()
{
    BeginnerGuidview guide;
    QStringList titles;
    for (int i = 0; i < guide.Pages()->count(); ++i) {
        QWidget* page = guide.Pages()->widget(i);
        // The stack must hold the guide pages themselves, since the label lookups below search
        // inside each one.
        QVERIFY(qobject_cast<BaseGuideView*>(page));
        titles.append(page->findChild<QLabel*>("TitleLabel")->text());
        auto* picture = page->findChild<QLabel*>("ContentLabel");
        QVERIFY2(!picture->pixmap(Qt::ReturnByValue).isNull(), "picture missing");
        // Drawn at three times the size it is shown at.
        QCOMPARE(picture->pixmap(Qt::ReturnByValue).size(), QSize(1350, 747));
        // 3 x 450 = 1350 and 3 x 249 = 747. The label keeps the small size and scales its
        // contents, so the picture has pixels to spare on dense screens.
        QCOMPARE(picture->size(), QSize(450, 249));
        QVERIFY(picture->hasScaledContents());
        auto* detail = page->findChild<QLabel*>("DetailLabel");
        // isHidden asks only whether the label itself was hidden. The guide is never shown in this
        // test, so isVisible would be false for each label.
        QVERIFY(!detail->isHidden());
        QVERIFY(detail->text().startsWith("<div style=\"line-height:24px\">"));
    }
    QCOMPARE(titles, (QStringList{"Wearing Instructions", "Audio/Call Control Instructions", "Mute Instructions",
                                  "Charging Stand Assemble Instructions"}));
    // The trailing blank belongs to the text.
    QVERIFY(guide.Pages()->widget(3)->findChild<QLabel*>("DetailLabel")->text().endsWith("stand. </div>"));
    QVERIFY(guide.minimumSize() == QSize(600, 600));
    QVERIFY(!guide.IsCloseButtonVisible());
}

void BeginnerGuideTest::skipAndConfirmPlacement()
{
    BeginnerGuidview guide;
    guide.resize(640, 620);
    guide.show();
    QVERIFY(QTest::qWaitForWindowExposed(&guide));
    QPushButton* skip = Button(&guide, "SkipButton");
    QPushButton* confirm = Button(&guide, "ConfirmButton");
    // QRect's right edge is left + width - 1, which explains the extra 1: at width 640 a margin of
    // 24 puts the corner at x = 615.
    QCOMPARE(skip->geometry().topRight(), QPoint(guide.width() - 24 - 1, 24));
    QVERIFY(skip->width() >= 70);
    QCOMPARE(confirm->size(), QSize(260, 56));
    // Half of the button's 260 is 130, so at width 640 it starts at x = 190.
    QCOMPARE(confirm->x(), guide.width() / 2 - 130);
    // bottom() is the last row inside the rectangle, so adding 1 gives the edge: 620 - 32 = 588 at
    // this height.
    QCOMPARE(confirm->geometry().bottom() + 1, guide.height() - 32);
    guide.resize(700, 650);
    // The new placement may arrive with a later resize event, so this one retries. Once the bottom
    // edge is at 618, x is checked directly: 350 - 130 = 220.
    QTRY_COMPARE(confirm->geometry().bottom() + 1, 650 - 32);
    QCOMPARE(confirm->x(), 350 - 130);
}

void BeginnerGuideTest::guideTextFormat()
{
    // Each line becomes a block of its own. The empty one gets a non-breaking space, because a
    // block without content would not hold its 24 px line reliably.
    QCOMPARE(GuideTextHtml("one\n\ntwo"), QString("<div style=\"line-height:24px\">one</div>"
                                                  "<div style=\"line-height:24px\">&nbsp;</div>"
                                                  "<div style=\"line-height:24px\">two</div>"));
    QCOMPARE(GuideTextHtml("a"), QString("<div style=\"line-height:24px\">a</div>"));

    // As a label shows it: three lines 24 px apart, the middle one empty.
    QTextDocument document;
    // The default margin would shift each block's top away from a multiple of 24.
    document.setDocumentMargin(0);
    document.setHtml(GuideTextHtml("one\n\ntwo"));
    QCOMPARE(document.blockCount(), 3);
    QStringList texts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        texts.append(block.text());
        QCOMPARE(block.blockFormat().lineHeight(), 24.0);
        // The text was appended just above, so size - 1 is the block's index and the tops are 0,
        // 24 and 48.
        QCOMPARE(document.documentLayout()->blockBoundingRect(block).top(), 24.0 * (texts.size() - 1));
    }
    // The &nbsp; comes back as the character U+00A0, not as an ordinary blank.
    QCOMPARE(texts, (QStringList{"one", QString(QChar(0xA0)), "two"}));
}

void BeginnerGuideTest::detailLineAndPictureSize()
{
    BaseGuideView page;
    auto* detail = page.findChild<QLabel*>("DetailLabel");
    // An empty text hides the line, and the next non-empty one has to bring it back.
    page.SetDetailText("", Qt::AlignLeft);
    QVERIFY(detail->isHidden());
    page.SetDetailText("Back again", Qt::AlignRight);
    QVERIFY(!detail->isHidden());
    QCOMPARE(detail->alignment(), Qt::AlignRight);
    QCOMPARE(detail->text(), GuideTextHtml("Back again"));

    auto* content = page.findChild<QLabel*>("ContentLabel");
    QPixmap picture(90, 60);
    picture.fill(Qt::red);
    // The given size counts only when both numbers are usable. With -1 for either the width or the
    // height, the label takes the picture's own 90 x 60 and ignores the other number; 45 x 30
    // below is taken as given.
    page.SetContentPixmap(picture, -1, 200, Qt::AlignCenter);
    QCOMPARE(content->size(), QSize(90, 60));
    page.SetContentPixmap(picture, 45, -1, Qt::AlignCenter);
    QCOMPARE(content->size(), QSize(90, 60));
    page.SetContentPixmap(picture, 45, 30, Qt::AlignLeft);
    QCOMPARE(content->size(), QSize(45, 30));
    QCOMPARE(content->alignment(), Qt::AlignLeft);
    QVERIFY(content->hasScaledContents());
    page.SetTitle("Title");
    QCOMPARE(page.findChild<QLabel*>("TitleLabel")->text(), QString("Title"));
    QCOMPARE(page.minimumSize(), QSize(340, 100));
}

void BeginnerGuideTest::explanationCentresOverItsWindow()
{
    QWidget window;
    window.setGeometry(120, 90, 1000, 700);
    QWidget* inner = new QWidget(&window);
    // Its centre lies at (700, 500) inside the window while the window's own is (500, 350), so
    // centring over the wrong widget would show.
    inner->setGeometry(600, 400, 200, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Opened from a widget deep in the window: centred over the window, not the widget.
    BaseFunctionGuideView view(inner);
    view.findChild<QLabel*>("TitleLabel")->setText("Why this happened?");
    view.SetGuideText("First line\n\nThird line", Qt::AlignLeft);
    view.setFixedWidth(600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Read back after showing, since the window system may not honour the position asked for. If
    // it does, a width of 600 gives x = 120 + (1000 - 600) / 2 = 320.
    const QRect area = window.geometry();
    QTRY_COMPARE(view.geometry().topLeft(), area.topLeft() + QPoint((area.width() - view.width()) / 2,
                                                                    (area.height() - view.height()) / 2));
    QVERIFY(!view.isWindow() || view.windowFlags().testFlag(Qt::FramelessWindowHint));
    // With a parent the dialog does not ask to stay above other windows; without one it does, as
    // the next test checks.
    QVERIFY(!view.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    // A longer text grows it; it stays centred.
    view.SetGuideText("One\nTwo\nThree\nFour\nFive\nSix\nSeven", Qt::AlignLeft);
    view.adjustSize();
    // The width is fixed at 600, so only the vertical centre can move when the text grows. The
    // move may follow the resize, hence the retry.
    QTRY_COMPARE(view.geometry().center().y(), area.center().y());
    // The background has to grow with the dialog, or the added lines would stand outside it.
    QCOMPARE(view.findChild<QLabel*>("BackgroundLabel")->size(), view.size());

    // The close button closes it.
    QTest::mouseClick(view.findChild<QPushButton*>("CloseButton"), Qt::LeftButton);
    QVERIFY(!view.isVisible());
}

void BeginnerGuideTest::explanationWithoutParentCentresOnTheScreen()
{
    BaseFunctionGuideView view;
    QVERIFY(view.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    view.SetGuideText("Alone", Qt::AlignCenter);
    QCOMPARE(view.findChild<QLabel*>("ContentLabel")->alignment(), Qt::AlignCenter);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The full screen rectangle, not the part left free by panels, is what the dialog centres in.
    const QRect screen = view.screen()->geometry();
    QTRY_COMPARE(view.geometry().topLeft(), screen.topLeft() + QPoint((screen.width() - view.width()) / 2,
                                                                      (screen.height() - view.height()) / 2));
    // No width is fixed here, so the dialog picks its own between these limits.
    QVERIFY(view.width() >= 340 && view.width() <= 600);
}

void BeginnerGuideTest::textsInEveryLanguage_data()
{
    QTest::addColumn<QString>("code");
    for (const char* code : {"en_US", "de_DE", "ja_JP", "ko_KR", "zh_CN", "zh_TW"})
        QTest::newRow(code) << QString(code);
}

void BeginnerGuideTest::textsInEveryLanguage()
{
    QFETCH(QString, code);
    QTranslator translator;
    QVERIFY(translator.load(":/Language/Helmix_" + code + ".qm"));
    QStringList missing;
    for (const char* text : kBeginnerTexts) {
        const QString translated = translator.translate("BeginnerGuidview", text);
        // translate gives an empty result when there is no entry. Outside en_US, a translation
        // equal to the English source counts as missing too; in en_US the two may well be the
        // same.
        if (translated.isEmpty() || (code != "en_US" && translated == QString::fromUtf8(text)))
            missing.append(text);
    }
    // The texts are gathered first, so one run lists the whole set missing from a language instead
    // of stopping at the first.
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(" | ")));

    // The guide built under the translation shows it.
    QCoreApplication::installTranslator(&translator);
    {
        // The inner scope destroys the guide before the translator is removed. Should the
        // comparison fail and return early, the translator's destructor still takes it out of the
        // application, so the next row starts without it.
        BeginnerGuidview guide;
        QCOMPARE(Button(&guide, "SkipButton")->text(), translator.translate("BeginnerGuidview", "Skip"));
    }
    QCoreApplication::removeTranslator(&translator);
}

HX_QTEST_MAIN(BeginnerGuideTest)
#include "BeginnerGuideTest.moc"
