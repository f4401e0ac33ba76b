// Settings rows: the detail line, the title icon and its gaps, the help button and its bubble,
// the switch's signals, the button row's forwarding, the combo row's layout, copying a value.

#include "Controls/CheckBoxSettingItem.h"
#include "Controls/ComboBoxSettingItem.h"
#include "Controls/HXButton.h"
#include "Controls/HXIconComboBox.h"
#include "Controls/HXToolTip.h"
#include "Controls/ShowSettingItem.h"
#include "Controls/ToggleButtonGroupSettingItem.h"

#include "ControlsTestSupport.h"
#include "KitTestSupport.h"
#include "hxtest/QtTestMain.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The three buttons take ids 0, 1 and 2 in the order they are added, so the tests can use -1 and 3
// as the nearest ids outside the range.
struct GroupRow {
    GroupRow()
    {
        for (const char* text : {"30 fps", "60 fps", "Auto"})
            row.AddButton(QString::fromLatin1(text));
    }
    ToggleButtonGroupSettingItem row;
};

} // namespace

// Each test builds its own row on the stack, so no checked state or signal count carries over from
// one test to the next. Only the temporary folder is shared.
class SettingItemTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void theDetailLineShowsOnlyWithText();
    void titleIcons_data();
    void titleIcons();
    void theHelpButtonAndItsBubble();
    void refreshStyleAppliesAPropertyRule();
    void theSwitchTellsClicksFromChanges();
    void buttonRowsForwardOneClickPerChoice();
    void buttonRowsIgnoreIndicesOutOfRange();
    void givenButtonsAndWidgets();
    void theComboRowStandsRightOfItsTexts();
    void theShowRowCopiesWhatItShows();

private:
    // Filled once by initTestCase and only read after that. QTemporaryDir removes the folder when
    // the test object is destroyed.
    QTemporaryDir m_dir;
};

void SettingItemTest::initTestCase()
{
    // The file name ends in @3x, so these 72 by 48 pixels stand for 72/3 by 48/3, the 24 by 16
    // that titleIcons_data expects.
    QImage icon(72, 48, QImage::Format_ARGB32);
    icon.fill(Qt::white);
    QVERIFY(icon.save(m_dir.filePath("light@3x.png")));
}

void SettingItemTest::theDetailLineShowsOnlyWithText()
{
    CheckBoxSettingItem row;
    row.show();
    // The row itself is already shown here, so a hidden label means the row keeps it hidden for
    // lack of text.
    QVERIFY(row.DetailLabel()->isHidden());
    row.SetDetail("Keeps the picture steady when the camera moves.");
    QVERIFY(row.DetailLabel()->isVisible());
    QCOMPARE(row.Detail(), QString("Keeps the picture steady when the camera moves."));
    // The limits 0 and 999 leave the label free to take whatever height its text needs; equal
    // limits would pin it to one height.
    QCOMPARE(row.DetailLabel()->minimumHeight(), 0);
    QCOMPARE(row.DetailLabel()->maximumHeight(), 999);
    // A null string counts as no text and must hide the label again, not leave an empty line under
    // the title.
    row.SetDetail(QString());
    QVERIFY(row.DetailLabel()->isHidden());
}

void SettingItemTest::titleIcons_data()
{
    QTest::addColumn<QStringList>("icons");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QSize>("size");
    // Counts the spacer items SetIcon adds to the title line, not the icons. A file that can't be
    // loaded must add none, or the title would be indented beside nothing.
    QTest::addColumn<int>("gaps");
    QTest::newRow("one") << QStringList{"light@3x.png"} << true << QSize(24, 16) << 1;
    QTest::newRow("missing") << QStringList{"missing.png"} << false << QSize(0, 0) << 0;
    // Setting an icon a second time adds a second spacer while the icon keeps its size, so the
    // distance to the title becomes 2 * 6 = 12.
    QTest::newRow("twice") << QStringList{"light@3x.png", "light@3x.png"} << true << QSize(24, 16) << 2;
}

void SettingItemTest::titleIcons()
{
    QFETCH(QStringList, icons);
    QFETCH(bool, shown);
    QFETCH(QSize, size);
    QFETCH(int, gaps);
    CheckBoxSettingItem row;
    // Taken before any SetIcon call. The icon label is already in the line at this point, since
    // the count later grows by the gaps alone.
    const int itemsBefore = row.TitleLine()->count();
    for (const QString& icon : icons)
        row.SetIcon(m_dir.filePath(icon), 6);
    row.show();
    QCOMPARE(row.TitleIcon()->isVisible(), shown);
    // A row without an icon has no meaningful icon size, so the 0 by 0 in the "missing" row is
    // never compared.
    if (shown)
        QCOMPARE(row.TitleIcon()->size(), size);
    QCOMPARE(row.TitleLine()->count(), itemsBefore + gaps);
    if (gaps > 0) {
        // The first gap sits at index 1. spacerItem() gives null for a widget item, so the check
        // below also proves what kind of item stands there.
        QSpacerItem* gap = row.TitleLine()->itemAt(1)->spacerItem();
        QVERIFY(gap);
        QCOMPARE(gap->sizeHint().width(), 6);
        // QRect::right() is x + width - 1, the last pixel inside the icon, hence the extra 1 taken
        // off to get the free pixels between icon and title: 6 for one gap, 12 for two.
        QCOMPARE(row.TitleLabel()->x() - row.TitleIcon()->geometry().right() - 1, 6 * gaps);
    }
}

void SettingItemTest::theHelpButtonAndItsBubble()
{
    ShowSettingItem row;
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QCOMPARE(row.IssueButton()->objectName(), QString("TooltipIssueButton"));
    QVERIFY(row.IssueButton()->isHidden());
    row.SetIssueButtonVisible(true);
    QVERIFY(row.IssueButton()->isVisible());
    row.SetIssueToolTip("The name other devices see.", 240, true);
    row.SetIssueToolTipDirection(HXToolTip::Above);
    // Created before the pointer enters, because a spy records only what is emitted after its
    // construction.
    QSignalSpy shown(&row, &SettingItemBase::toolTipShow);
    kittest::Enter(row.IssueButton());
    QCOMPARE(shown.size(), 1);
    QCOMPARE(row.IssueButton()->ToolTip()->Direction(), int(HXToolTip::Above));
    // The cast gives null if the bubble holds something other than a label; the check then ends
    // the test before the pointer is used.
    auto* text = qobject_cast<QLabel*>(row.IssueButton()->ToolTip()->Content());
    QVERIFY(text);
    QCOMPARE(text->text(), QString("The name other devices see."));
    // The width passed to SetIssueToolTip arrives as an upper limit on the label, so a short text
    // can stay narrower than 240.
    QCOMPARE(text->maximumWidth(), 240);
    kittest::Leave(row.IssueButton());

    QPixmap picture(90, 60);
    picture.fill(Qt::red);
    // A picture takes the place of the text as the bubble's content. The content gets the
    // requested 30 by 20, not the picture's own 90 by 60.
    row.SetToolTipPixmap(picture, 30, 20);
    QCOMPARE(row.IssueButton()->ToolTip()->Content()->size(), QSize(30, 20));
}

void SettingItemTest::refreshStyleAppliesAPropertyRule()
{
    QWidget page;
    // The rule depends on a property of an ancestor, not of the label itself, so the row has to
    // restyle its children when the page changes.
    page.setStyleSheet("QWidget[LightState=\"On\"] #SettingItemTitleLabel { color: #123456; }");
    auto* row = new CheckBoxSettingItem(&page);
    row->SetTitle("Light");
    page.show();
    // The colour must differ at first, otherwise the last comparison would pass even if
    // RefreshStyle did nothing.
    QVERIFY(row->TitleLabel()->palette().color(QPalette::WindowText) != QColor(0x12, 0x34, 0x56));
    // Qt does not evaluate style sheet rules again when a dynamic property changes. The new value
    // has no effect on the label until RefreshStyle is called.
    page.setProperty("LightState", "On");
    row->RefreshStyle();
    QCOMPARE(row->TitleLabel()->palette().color(QPalette::WindowText), QColor(0x12, 0x34, 0x56));
}

void SettingItemTest::theSwitchTellsClicksFromChanges()
{
    CheckBoxSettingItem row;
    row.show();
    QSignalSpy clicked(&row, &CheckBoxSettingItem::Clicked);
    QSignalSpy toggled(&row, &CheckBoxSettingItem::Toggled);
    QSignalSpy tip(&row, &CheckBoxSettingItem::TipBtnClicked);
    row.SetChecked(true);
    // Repeating the same state is no change, so Toggled stays at one. Clicked stays empty because
    // both calls come from code, not from the user.
    row.SetChecked(true);
    QVERIFY(row.IsChecked());
    QCOMPARE(toggled.size(), 1);
    QVERIFY(clicked.isEmpty());

    // The click goes 10 pixels in from the left edge at half height; without a position mouseClick
    // would aim at the centre of the widget.
    QTest::mouseClick(row.Switch(), Qt::LeftButton, Qt::NoModifier, QPoint(10, row.Switch()->height() / 2));
    QVERIFY(!row.IsChecked());
    QCOMPARE(clicked.size(), 1);
    // Clicked carries the state after the click: the switch was on, so the argument is false.
    // Toggled has now fired twice, on by code and off by the mouse.
    QCOMPARE(clicked[0].at(0).toBool(), false);
    QCOMPARE(toggled.size(), 2);

    row.SetIssueButtonVisible(true);
    row.IssueButton()->click();
    QCOMPARE(tip.size(), 1);
    QVERIFY(row.LineLabel()->isVisible());
    row.SetLineVisible(false);
    QVERIFY(row.LineLabel()->isHidden());
    QCOMPARE(row.Switch()->objectName(), QString("ToggleButton"));
}

void SettingItemTest::buttonRowsForwardOneClickPerChoice()
{
    GroupRow group;
    QSignalSpy clicked(&group.row, &ToggleButtonGroupSettingItem::ButtonClicked);
    QSignalSpy pressed(&group.row, &ToggleButtonGroupSettingItem::ButtonPressed);
    QSignalSpy toggled(&group.row, &ToggleButtonGroupSettingItem::ButtonToggled);
    // -1 means that no button is checked; a new row starts without a choice.
    QCOMPARE(group.row.CheckedId(), -1);

    group.row.Button(1)->click();
    // Clicking the checked button again reports a press but no new ButtonClicked: two presses, one
    // click. The button also stays checked.
    group.row.Button(1)->click();
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked[0], QList<QVariant>({1, true}));
    QCOMPARE(pressed.size(), 2);
    QCOMPARE(pressed[1], QList<QVariant>({1, true}));
    QCOMPARE(group.row.CheckedId(), 1);

    group.row.Button(2)->click();
    QCOMPARE(clicked.size(), 2);
    // Moving the choice from 1 to 2 gives two more toggles, first 1 going off and then 2 going on.
    // With the earlier (1, true) at index 0 that makes three.
    QCOMPARE(toggled.size(), 3);
    QCOMPARE(toggled[1], QList<QVariant>({1, false}));
    QCOMPARE(toggled[2], QList<QVariant>({2, true}));

    // A choice made in code counts as the last one: clicking it again says nothing.
    group.row.SetChecked(0, true);
    group.row.Button(0)->click();
    QCOMPARE(clicked.size(), 2);
    QCOMPARE(group.row.CheckedId(), 0);
}

void SettingItemTest::buttonRowsIgnoreIndicesOutOfRange()
{
    GroupRow group;
    // With three buttons the valid indices are 0 to 2. Both neighbours, 3 and -1, must leave the
    // choice and the texts alone.
    group.row.SetChecked(3, true);
    group.row.SetChecked(-1, true);
    group.row.SetButtonText(-1, "Off");
    group.row.SetButtonText(3, "Off");
    QCOMPARE(group.row.CheckedId(), -1);
    for (int i = 0; i < 3; ++i)
        QVERIFY(group.row.Button(i)->text() != "Off");
    // An index out of range yields null, so callers have to check the pointer before using it.
    QCOMPARE(group.row.Button(3), nullptr);
    QCOMPARE(group.row.Button(-1), nullptr);
    QCOMPARE(group.row.ButtonCount(), 3);
    // The same call with a valid index does change the text, which shows that the calls above were
    // ignored because of their index.
    group.row.SetButtonText(2, "Off");
    QCOMPARE(group.row.Button(2)->text(), QString("Off"));
    QCOMPARE(group.row.Button(2)->objectName(), QString("CheckableButton"));
    QCOMPARE(group.row.Button(2)->height(), 40);
}

void SettingItemTest::givenButtonsAndWidgets()
{
    ToggleButtonGroupSettingItem row;
    // A null button is skipped and uses up no id: Mono becomes 0 and Stereo becomes 1.
    row.AddButton(nullptr, "Ignored");
    // An empty object name falls back to "CheckableButton", the name style rules can match; a
    // given name is kept.
    row.AddButton(new HXButton("Mono"), QString());
    row.AddButton(new HXButton("Stereo"), "StereoButton");
    row.AddWidget(nullptr);
    auto* note = new QLabel("Applies after the next recording.");
    row.AddWidget(note);
    QCOMPARE(row.ButtonCount(), 2);
    QCOMPARE(row.Button(0)->objectName(), QString("CheckableButton"));
    QCOMPARE(row.Button(1)->objectName(), QString("StereoButton"));
    // The test never calls setCheckable, so this state comes from AddButton.
    QVERIFY(row.Button(1)->isCheckable());
    // Adding the label makes the row its parent. The row then deletes it, which is why it is
    // created with new and not deleted here.
    QCOMPARE(note->parentWidget(), &row);
    QSignalSpy clicked(&row, &ToggleButtonGroupSettingItem::ButtonClicked);
    row.Button(1)->click();
    QCOMPARE(clicked[0], QList<QVariant>({1, true}));
}

void SettingItemTest::theComboRowStandsRightOfItsTexts()
{
    ComboBoxSettingItem row;
    row.SetTitle("Sidetone");
    row.SetDetail("How loud you hear yourself.");
    row.AddItem("Off", 0);
    row.AddItem("Low", 1);
    row.AddItem("High", 2);
    // At its preferred size the row has no spare width to hand out, which keeps the gap measured
    // below predictable.
    row.resize(row.sizeHint());
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QCOMPARE(row.Count(), 3);
    QCOMPARE(row.ItemData(2).toInt(), 2);
    row.SetItemText(2, "Loud");
    QCOMPARE(row.ComboBox()->itemText(2), QString("Loud"));
    row.SetCurrentIndex(1);
    QCOMPARE(row.CurrentIndex(), 1);
    QHBoxLayout* layout = qobject_cast<QHBoxLayout*>(row.layout());
    QVERIFY(layout);
    // Title and detail differ in length, so the gap is measured from whichever label reaches
    // further right.
    const int textsRight = std::max(row.TitleLabel()->geometry().right(), row.DetailLabel()->geometry().right());
    QCOMPARE(row.ComboBox()->x() - textsRight - 1, 10);
    QCOMPARE(row.ComboBox()->height(), 40);
    QVERIFY(row.ComboBox()->width() >= 150 && row.ComboBox()->width() <= 220);
    QVERIFY(row.TitleLabel()->x() < row.ComboBox()->x());

    QSignalSpy picked(&row, &ComboBoxSettingItem::CurrentItemChanged);
    // Emits the inner box's signal directly instead of opening its list. The spy is created after
    // SetCurrentIndex, so only this emission is counted.
    emit row.ComboBox()->currentItemChanged(2);
    QCOMPARE(picked.size(), 1);
}

void SettingItemTest::theShowRowCopiesWhatItShows()
{
    ShowSettingItem row;
    row.SetTitle("MAC address");
    row.SetValue("00:1A:2B:3C:4D:5E");
    QVERIFY(row.CopyButton()->isHidden());
    row.CopyButton()->show();
    row.CopyButton()->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("00:1A:2B:3C:4D:5E"));
    // The second click must copy the new value, so the button has to read the value when clicked
    // and not keep the text of the first copy.
    row.SetValue("00:1A:2B:3C:4D:5F");
    row.CopyButton()->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("00:1A:2B:3C:4D:5F"));
    QCOMPARE(row.Value(), QString("00:1A:2B:3C:4D:5F"));
}

HX_QTEST_MAIN(SettingItemTest)
#include "SettingItemTest.moc"
