// Labelled icons, error labels, copy labels and cards: icon sizes, alignment, word wrap, the
// copy button with and without its toast, the card's header row.

#include "Controls/HXButton.h"
#include "Controls/HXCardControl.h"
#include "Controls/HXCopyLabel.h"
#include "Controls/HXErrorLabel.h"
#include "Controls/HXToastControl.h"
#include "Controls/HXToolTip.h"
#include "Controls/IconLabel.h"

#include "KitTestSupport.h"
#include "hxtest/QtTestMain.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {
const char* const kSvg16 = ":/Images/Images/Dongle6150/icons/error.svg";
}

// The slots share no state of their own, but the copy test writes to the clipboard, which lives
// outside the test object.
class CardTest : public QObject {
    Q_OBJECT
private slots:
    void iconSizes_data();
    void iconSizes();
    void iconAndTextStayTogether_data();
    void iconAndTextStayTogether();
    void namesAndWordWrap();
    void theErrorLabelShowsTheErrorIcon();
    void theCopyButtonPutsTheTextOnTheClipboard_data();
    void theCopyButtonPutsTheTextOnTheClipboard();
    void titleWidgetsLineUpAtTheRightEnd();
    void removingAContentWidgetLeavesItWhereItWas();
    void theIssueButtonAndItsBubble();
};

// The label column is the size on screen, the pixmap column the pixels behind it. Pixels are
// rendered at twice the picture's own size: 16 becomes 32 and 72 becomes 144. A set size changes
// the label alone, so the 24 px label still holds 32 pixels. A missing file collapses both to
// nothing.
void CardTest::iconSizes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("iconSize");
    QTest::addColumn<QSize>("label");
    QTest::addColumn<QSize>("pixmap");
    QTest::newRow("own size") << kSvg16 << QSize(-1, -1) << QSize(16, 16) << QSize(32, 32);
    // With one side at 0 the size does not count as set, so the label follows the picture's own 16
    // px.
    QTest::newRow("half a size is stored only") << kSvg16 << QSize(20, 0) << QSize(16, 16) << QSize(32, 32);
    QTest::newRow("a set size") << kSvg16 << QSize(24, 24) << QSize(24, 24) << QSize(32, 32);
    QTest::newRow("bitmap") << ":/icon/checkLabel@3x.png" << QSize(-1, -1) << QSize(72, 72) << QSize(144, 144);
    QTest::newRow("missing file") << ":/no/such.svg" << QSize(-1, -1) << QSize(0, 0) << QSize(0, 0);
}

void CardTest::iconSizes()
{
    QFETCH(QString, path);
    QFETCH(QSize, iconSize);
    QFETCH(QSize, label);
    QFETCH(QSize, pixmap);
    IconLabel icon;
    icon.SetIconSize(iconSize);
    // A complete size has to take effect at once, before any icon is loaded.
    if (iconSize.width() > 0 && iconSize.height() > 0)
        QCOMPARE(icon.IconPart()->size(), iconSize);
    icon.SetIcon(path);
    // Equal minimum and maximum mean the size is fixed, so a layout can neither stretch nor
    // squeeze the icon.
    QCOMPARE(icon.IconPart()->minimumSize(), label);
    QCOMPARE(icon.IconPart()->maximumSize(), label);
    QCOMPARE(icon.IconPart()->pixmap(Qt::ReturnByValue).size(), pixmap.isEmpty() ? QSize(0, 0) : pixmap);
    // Without scaled contents the label would draw the larger pixmap at full size and cut it off
    // at its edges.
    QVERIFY(icon.IconPart()->hasScaledContents());
}

void CardTest::iconAndTextStayTogether_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("centred");
    QTest::newRow("left") << int(Qt::AlignLeft) << false;
    // Right alignment expects the same geometry as left: the icon at the left end with the text
    // after it. Of these three values only the centred one moves the pair.
    QTest::newRow("right") << int(Qt::AlignRight) << false;
    QTest::newRow("centre") << int(Qt::AlignHCenter) << true;
}

void CardTest::iconAndTextStayTogether()
{
    QFETCH(int, alignment);
    QFETCH(bool, centred);
    IconLabel icon(Qt::Alignment(alignment), 8);
    icon.SetIcon(kSvg16);
    icon.SetText("Serial");
    icon.resize(300, 30);
    icon.show();
    QVERIFY(QTest::qWaitForWindowExposed(&icon));
    const QRect iconRect = icon.IconPart()->geometry();
    const QRect textRect = icon.TextPart()->geometry();
    if (!centred) {
        QCOMPARE(iconRect.x(), 0);
        // The text starts after the 16 px icon and the spacing of 8, at x 24.
        QCOMPARE(textRect.x(), 16 + 8);
        return;
    }
    // QRect::right() is the last pixel inside the icon, so 1 more is taken off to get the true gap
    // of 8.
    QCOMPARE(textRect.x() - iconRect.right() - 1, 8);
    const int before = iconRect.x();
    // The free space on the right is measured from the text's natural width, because the label
    // itself may be wider than its text.
    const int after = 300 - textRect.x() - icon.TextPart()->sizeHint().width();
    // Requiring more than 50 px on the left shows that the pair really moved inward; the tolerance
    // of 2 px allows for rounding when the rest is halved.
    QVERIFY2(before > 50 && qAbs(before - after) <= 2, qPrintable(QString("%1 %2").arg(before).arg(after)));
}

void CardTest::namesAndWordWrap()
{
    IconLabel icon;
    icon.SetObjectName("TitleIconLabel");
    QCOMPARE(icon.objectName(), QString("TitleIconLabel"));
    // The name goes to the outer widget and its text part alike, so a lookup or style rule by name
    // has to expect both.
    QCOMPARE(icon.TextPart()->objectName(), QString("TitleIconLabel"));
    icon.SetWordWrap(true);
    QVERIFY(icon.TextPart()->wordWrap());
    icon.SetText("Two words");
    QCOMPARE(icon.Text(), QString("Two words"));
    icon.SetContentsMargins(1, 2, 3, 4);
    QCOMPARE(icon.layout()->contentsMargins(), QMargins(1, 2, 3, 4));
}

void CardTest::theErrorLabelShowsTheErrorIcon()
{
    HXErrorLabel error;
    QCOMPARE(error.objectName(), QString("HXErrorLabel"));
    QCOMPARE(error.TextPart()->objectName(), QString("HXErrorLabel"));
    QVERIFY(!error.IconPart()->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(error.IconPart()->size(), QSize(16, 16));
}

void CardTest::theCopyButtonPutsTheTextOnTheClipboard_data()
{
    QTest::addColumn<QString>("successText");
    // An empty success text is how a caller asks for copying without a toast.
    QTest::newRow("silent") << QString();
    QTest::newRow("with toast") << QString("Copy Successful");
}

void CardTest::theCopyButtonPutsTheTextOnTheClipboard()
{
    QFETCH(QString, successText);
    // The clipboard outlives a data row, so it is emptied to keep text from an earlier run from
    // satisfying the check.
    QGuiApplication::clipboard()->clear();
    QWidget window;
    auto* label = new HXCopyLabel(&window);
    label->SetText("A1B2C3D4E5F6");
    label->SetCopySuccessText(successText);
    label->SetLabelObjectName("SerialLabel");
    QCOMPARE(label->TextLabel()->objectName(), QString("SerialLabel"));
    QCOMPARE(label->CopyButton()->objectName(), QString("CopyButton"));
    QCOMPARE(label->CopyButton()->size(), QSize(16, 16));
    window.show();
    QSignalSpy clicked(label, &HXCopyLabel::clicked);

    label->CopyButton()->click();
    QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Clipboard), QString("A1B2C3D4E5F6"));
    QCOMPARE(clicked.size(), 1);
    // The toast is created as a child of the label, which is why it can be found, and counted,
    // from there.
    const QList<HXToastControl*> toasts = label->findChildren<HXToastControl*>();
    QCOMPARE(toasts.size(), successText.isEmpty() ? 0 : 1);
    if (!toasts.isEmpty())
        QCOMPARE(toasts.first()->TextLabel()->text(), successText);

    // The second click has to copy the text as it is now, not a value remembered from the first.
    label->SetText("changed");
    label->CopyButton()->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("changed"));
    QCOMPARE(clicked.size(), 2);
}

void CardTest::titleWidgetsLineUpAtTheRightEnd()
{
    HXCardControl card;
    card.SetTitle("Picture");
    QCOMPARE(card.Title(), QString("Picture"));
    QCOMPARE(card.TitleLabel()->objectName(), QString("TitleIconLabel"));
    QVERIFY(!card.TitleLabel()->IconPart()->pixmap(Qt::ReturnByValue).isNull());
    auto* first = new QLabel("Auto");
    auto* second = new QLabel("Reset");
    card.AddTitleWidget(first);
    card.AddTitleWidget(second);
    card.resize(500, card.sizeHint().height());
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    QCOMPARE(card.Header()->geometry(), QRect(0, 0, 500, 40));
    // The labels were made without a parent. Adding them hands them to the header, so they are
    // deleted with the card and the test does not delete them.
    QCOMPARE(first->parentWidget(), card.Header());
    // A distance of more than 100 px shows that the free space lies between the title and the
    // added widgets, which keep the order in which they were added.
    QVERIFY(first->x() > card.TitleLabel()->geometry().right() + 100);
    QVERIFY(first->geometry().right() < second->x());
    // The last widget ends 16 px before the card's edge: 500 - 16 - 1 = 483.
    QCOMPARE(second->geometry().right(), 500 - 16 - 1);
}

void CardTest::removingAContentWidgetLeavesItWhereItWas()
{
    HXCardControl card;
    auto* row = new QLabel("Brightness");
    auto* other = new QLabel("Contrast");
    card.AddWidget(row);
    // Inserting at index 0 puts this label ahead of the row that was added first.
    card.InsertWidget(0, other, Qt::AlignLeft);
    card.resize(400, 200);
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    QCOMPARE(card.ContentLayout()->indexOf(other), 0);
    const QRect where = row->geometry();
    // Removal takes the widget out of the layout and nothing more. It stays visible at its old
    // place, which a widget stripped of its parent would not, so a caller that wants it gone has
    // to hide or delete it.
    card.RemoveWidget(row);
    QCOMPARE(card.ContentLayout()->indexOf(row), -1);
    QVERIFY(row->isVisible());
    QCOMPARE(row->geometry(), where);
    QCOMPARE(card.layout()->contentsMargins(), QMargins(0, 0, 0, 16));
}

void CardTest::theIssueButtonAndItsBubble()
{
    HXCardControl card;
    card.resize(400, 120);
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    HXButton* issue = card.IssueButton();
    QCOMPARE(issue->objectName(), QString("GreyTooltipIssueButton"));
    // isHidden() tells that the button itself is hidden, whereas isVisible() would also depend on
    // the card.
    QVERIFY(issue->isHidden());
    card.SetIssueButtonVisible(true);
    QVERIFY(issue->isVisible());
    QCOMPARE(issue->size(), QSize(16, 16));
    // The card passes text and direction on to its issue button, so the checks read them back from
    // there. The bubble then opens on an enter event like that of any HXButton.
    card.SetIssueToolTip("Changes apply to every camera.", 200, true);
    card.SetIssueToolTipDirection(HXToolTip::Above);
    QCOMPARE(issue->ToolTipText(), QString("Changes apply to every camera."));
    kittest::Enter(issue);
    QVERIFY(issue->ToolTip()->isVisible());
    QCOMPARE(issue->ToolTip()->Direction(), int(HXToolTip::Above));
    kittest::Leave(issue);
}

HX_QTEST_MAIN(CardTest)
#include "CardTest.moc"
