// Small controls: the expandable text box, the titled menu, the flat radio row, the delegate
// without a focus frame, the kit's icon style and the wrapping text label.

#include "Controls/FlatRadioButton.h"
#include "Controls/HXIconStyle.h"
#include "Controls/HXTextEditA.h"
#include "Controls/HXTitleMenu.h"
#include "Controls/NoFocusFrameDelegate.h"
#include "Controls/WrappedTextLabel.h"

#include "ControlsTestSupport.h"
#include "hxtest/QtTestMain.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTextEdit>
#include <QtTest>

namespace {

// Numbers run from 1 and the last line has no newline after it, so Lines(3) is three paragraphs
// and Lines(1) has no line break at all. A count of 0 gives an empty string.
QString Lines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QString("Line %1 of the release notes").arg(i);
    return lines.join('\n');
}

// Records whether the style was asked to draw a focus frame.
class FocusFrameSpy : public QProxyStyle {
public:
    // The call is counted and then passed on to the base style, so everything is still painted as
    // it would be without the spy.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_FrameFocusRect)
            ++focusFrames;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    // Mutable because drawPrimitive is const in QStyle, and the count has to change inside it.
    mutable int focusFrames = 0;
};

} // namespace

// Every test builds its own controls, so no state passes from one to the next. A slot whose name
// ends in _data fills the table for the slot of the same name, which Qt Test then runs once for
// each row.
class SmallControlsTest : public QObject {
    Q_OBJECT
private slots:
    void theExpandButtonAppearsForOverflowingText_data();
    void theExpandButtonAppearsForOverflowingText();
    void expandingGrowsTheBoxAndCollapsingShrinksIt();
    void theTopFadeFollowsTheScrollPosition();
    void fadesLieOverTheTextEdges();
    void aTitledMenuIsAsWideAsItsTitle();
    void theFlatRadioButtonShowsItsTextInALabel();
    void theDelegateNeverDrawsAFocusFrame();
    void theIconStyleGivesTheSmallIconSize();
    void aWrappedTextLabelIsSizedAndDrawnAsAQLabel_data();
    void aWrappedTextLabelIsSizedAndDrawnAsAQLabel();
};

void SmallControlsTest::theExpandButtonAppearsForOverflowingText_data()
{
    // QFETCH looks a column up by this string and checks its type while the test runs, so the
    // column and the fetched variable have to be renamed or retyped together.
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("button");
    // The text area stays 100 px high for both rows: three lines are expected to fit into it,
    // twenty are not.
    QTest::newRow("three lines") << 3 << false;
    QTest::newRow("twenty lines") << 20 << true;
}

void SmallControlsTest::theExpandButtonAppearsForOverflowingText()
{
    QFETCH(int, lines);
    QFETCH(bool, button);
    HXTextEditA box;
    box.resize(400, 140);
    box.show();
    // The box has to be on screen first, because isVisible() is false for a child of a window that
    // is not shown, whatever the control decided about its button.
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.m_textEdit->setText(Lines(lines));
    QCOMPARE(box.ExpandButton()->isVisible(), button);
    QCOMPARE(box.m_textEdit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Overflowing text alone does not make the box grow. It stays at its collapsed 100 px until
    // the button is clicked.
    QCOMPARE(box.m_textEdit->height(), 100);
    // Shorter text hides the button again.
    box.m_textEdit->setText(Lines(1));
    QVERIFY(!box.ExpandButton()->isVisible());
}

void SmallControlsTest::expandingGrowsTheBoxAndCollapsingShrinksIt()
{
    HXTextEditA box;
    box.SetExpandButtonText("For more information");
    box.resize(400, 240);
    // The text is set before the box is shown, the other order from the test above, and the button
    // must still have appeared once the window is up.
    box.m_textEdit->setText(Lines(30));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QVERIFY(box.ExpandButton()->isVisible());
    QCOMPARE(box.ExpandButton()->text(), QString("For more information"));
    // The same button works as a toggle: the first click takes the text from 100 to 185 px and
    // allows a scroll bar, the second takes both back.
    box.ExpandButton()->click();
    QCOMPARE(box.m_textEdit->height(), 185);
    QCOMPARE(box.m_textEdit->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    box.ExpandButton()->click();
    QCOMPARE(box.m_textEdit->height(), 100);
    QCOMPARE(box.m_textEdit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void SmallControlsTest::theTopFadeFollowsTheScrollPosition()
{
    HXTextEditA box;
    box.resize(400, 240);
    box.m_textEdit->setText(Lines(30));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.ExpandButton()->click();
    QScrollBar* bar = box.m_textEdit->verticalScrollBar();
    // A scroll bar clamps setValue() to its range. With a maximum of 20 or less the value 21 below
    // would never be reached, and the fade would stay hidden for a reason that has nothing to do
    // with the control.
    QVERIFY(bar->maximum() > 40);
    QVERIFY(box.TopFade()->isHidden());
    // The limit lies between 20 and 21: 21 is the first position that shows the fade, 20 the last
    // that hides it.
    bar->setValue(21);
    QVERIFY(box.TopFade()->isVisible());
    bar->setValue(20);
    QVERIFY(box.TopFade()->isHidden());
}

void SmallControlsTest::fadesLieOverTheTextEdges()
{
    HXTextEditA box;
    box.m_textEdit->setText(Lines(30));
    box.resize(400, 140);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const int h = box.height();
    const int hint = box.ExpandButton()->sizeHint().height();
    QCOMPARE(box.TopFade()->geometry(), QRect(0, 0, 400, 20));
    // The bottom fade ends where the button's height begins. With a box of 140 px and a button
    // hint of 30 px, for example, it would start at 140 - 30 - 20 = 90.
    QCOMPARE(box.BottomFade()->geometry(), QRect(0, h - hint - 20, 400, 20));
    // The fade lies on top of the text, so without this attribute it would take the mouse events
    // meant for the text beneath it.
    QVERIFY(box.TopFade()->testAttribute(Qt::WA_TransparentForMouseEvents));

    box.m_textEdit->setText(Lines(1));
    // One line hides the button, so the fade moves down by the button's height to the bottom edge.
    // In a box of 140 px it starts at 120.
    QCOMPARE(box.BottomFade()->geometry(), QRect(0, h - 20, 400, 20));

    HXTextEditA low;
    // Two fades of 20 px need 40 px, more than this 30 px text area has. Both are expected to
    // shrink to nothing here.
    low.m_textEdit->setFixedHeight(30);
    low.setFixedHeight(40);
    low.show();
    QVERIFY(QTest::qWaitForWindowExposed(&low));
    QCOMPARE(low.TopFade()->height(), 0);
    QCOMPARE(low.BottomFade()->height(), 0);
}

void SmallControlsTest::aTitledMenuIsAsWideAsItsTitle()
{
    HXTitleMenu menu;
    // The entries are kept much shorter than the title, so that the title alone decides the width
    // compared below.
    menu.addAction("Mic");
    menu.addAction("USB");
    menu.SetTitle("Select Microphone for the meeting room");
    QCOMPARE(menu.title(), QString("Select Microphone for the meeting room"));
    const QSize label = menu.TitleLabel()->sizeHint();
    QCOMPARE(menu.TitleLabel()->objectName(), QString("TitleLabel"));
    // The room for the title is the menu's top margin, which pushes the items down by exactly the
    // label's height.
    QCOMPARE(menu.contentsMargins(), QMargins(0, label.height(), 0, 0));
    QCOMPARE(menu.sizeHint().width(), label.width());
    // popup() returns at once, so the test can go on measuring. exec() would block here until the
    // menu was closed.
    menu.popup(QPoint(100, 100));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QCOMPARE(menu.width(), label.width());
    // The first item starts below the title.
    QVERIFY(menu.actionGeometry(menu.actions().first()).top() >= label.height());
    menu.close();
}

void SmallControlsTest::theFlatRadioButtonShowsItsTextInALabel()
{
    FlatRadioButton button;
    button.SetText("Private deployment on the company's own servers");
    // The button's own text stays empty, so the base class has nothing to draw beside the label.
    // Text() is the accessor that gives the words back.
    QVERIFY(button.text().isEmpty());
    QCOMPARE(button.Text(), QString("Private deployment on the company's own servers"));
    QVERIFY(button.TextLabel()->wordWrap());
    QCOMPARE(button.layout()->contentsMargins(), QMargins(16, 10, 48, 10));
    QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
}

void SmallControlsTest::theDelegateNeverDrawsAFocusFrame()
{
    // The first pass keeps the list's own delegate and must count a focus frame. It proves that
    // the option and the spy work, since otherwise a count of zero in the second pass would mean
    // nothing.
    for (bool noFrame : {false, true}) {
        // Declared before the list so that it outlives it: setStyle() does not take ownership of
        // the style.
        FocusFrameSpy style;
        QListWidget list;
        list.setStyle(&style);
        list.addItems({"Auto", "Manual"});
        // A view does not own the delegate it is given, so the list is passed as the parent to
        // have it deleted.
        if (noFrame)
            list.setItemDelegate(new NoFocusFrameDelegate(&list));
        QStyleOptionViewItem option;
        // initFrom() overwrites the state and the rectangle with those of the list, so both are
        // set after it.
        option.initFrom(&list);
        option.rect = QRect(0, 0, 200, 30);
        option.state |= QStyle::State_HasFocus | QStyle::State_Selected;
        // The delegate takes its style from this widget. Without it the application's style would
        // draw, and the spy would count nothing.
        option.widget = &list;
        QImage image(200, 30, QImage::Format_ARGB32);
        QPainter painter(&image);
        list.itemDelegate()->paint(&painter, option, list.model()->index(0, 0));
        painter.end();
        QCOMPARE(style.focusFrames > 0, !noFrame);
        // Takes the spy off the list before either of them is destroyed at the end of the pass.
        list.setStyle(nullptr);
    }
}

void SmallControlsTest::theIconStyleGivesTheSmallIconSize()
{
    HXIconStyle style(22);
    QCOMPARE(style.pixelMetric(QStyle::PM_SmallIconSize), 22);
    // A metric other than the small icon size has to come through unchanged, so it is compared
    // with a plain proxy style.
    QCOMPARE(style.pixelMetric(QStyle::PM_ButtonMargin), QProxyStyle().pixelMetric(QStyle::PM_ButtonMargin));
}

void SmallControlsTest::aWrappedTextLabelIsSizedAndDrawnAsAQLabel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("styleSheet");
    QTest::addColumn<int>("margin");
    // About 5000 characters, with a word long enough to force early line breaks in a narrow label.
    const QString answer = QString("An answer with words, some of them rather long: Konferenzlautsprecher. ").repeated(70);
    QTest::newRow("short") << QString("A short answer.") << QString() << 0;
    QTest::newRow("long") << answer << QString() << 0;
    // Here the lines come from newlines instead of wrapping. The text also ends in a newline,
    // which leaves an empty paragraph at the end.
    QTest::newRow("long, paragraphs") << QString("A paragraph of the answer.\n").repeated(200) << QString() << 0;
    // The help page's answers: a padded, coloured style and contents margins.
    QTest::newRow("long, padded")
        << answer << QString("background-color: rgba(40, 42, 50, 150); color: rgb(255, 255, 255); "
                             "padding-left: 40px; padding-right: 40px;")
        << 0;
    // This margin goes through setMargin() and adds to the contents margins of 8 px above and
    // below that every row gets.
    QTest::newRow("long, with a margin") << answer << QString() << 5;
}

void SmallControlsTest::aWrappedTextLabelIsSizedAndDrawnAsAQLabel()
{
    QFETCH(QString, text);
    QFETCH(QString, styleSheet);
    QFETCH(int, margin);
    QWidget window;
    window.setStyleSheet("QWidget { background: #202020; }");
    QLabel plain(&window);
    WrappedTextLabel wrapped(&window);
    // Both labels get the same settings in the same order, so a difference in size or pixels can
    // only come from the WrappedTextLabel class.
    for (QLabel* label : {&plain, static_cast<QLabel*>(&wrapped)}) {
        QFont font = label->font();
        font.setPixelSize(15);
        label->setFont(font);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setStyleSheet(styleSheet);
        label->setContentsMargins(0, 8, 0, 8);
        label->setMargin(margin);
        label->setText(text);
        // The window is not shown yet, so the style sheet has to be applied now. Otherwise the
        // heights below could be worked out without its padding.
        label->ensurePolished();
    }
    // Wide, the help page's width, and narrow. In the padded row a width of 200 leaves 200 - 40 -
    // 40 = 120 px for the words.
    for (int width : {850, 613, 200}) {
        QCOMPARE(wrapped.heightForWidth(width), plain.heightForWidth(width));
    }
    QCOMPARE(wrapped.sizeHint().height(), plain.sizeHint().height());
    // The same pixels, in the label's whole height at the help page's width.
    const QSize size(613, plain.heightForWidth(613));
    plain.setGeometry(QRect(QPoint(0, 0), size));
    // The labels lie one below the other with 10 px between them, which gives the window height of
    // 2 * h + 10.
    wrapped.setGeometry(QRect(QPoint(0, size.height() + 10), size));
    window.resize(613, 2 * size.height() + 10);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage expected = plain.grab().toImage();
    const QImage drawn = wrapped.grab().toImage();
    QCOMPARE(drawn.size(), expected.size());
    QVERIFY(drawn == expected);
    // And the text is there: not all of it has the background's colour.
    const QRgb background = expected.pixel(expected.width() - 1, expected.height() / 2);
    // Two blank pictures would be equal as well. The search therefore looks for one pixel unlike
    // the sample at the right edge, halfway down, and stops at the first it finds.
    bool ink = false;
    for (int y = 0; y < expected.height() && !ink; ++y)
        for (int x = 0; x < expected.width() && !ink; ++x)
            ink = expected.pixel(x, y) != background;
    QVERIFY(ink);
}

HX_QTEST_MAIN(SmallControlsTest)
#include "SmallControlsTest.moc"
