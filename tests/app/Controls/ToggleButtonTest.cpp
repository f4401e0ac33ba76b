// The two-way switch and the captioned tool button: indices clamped to the pair, which signals
// a click sends, a press beside the inner button.

#include "Controls/HXButton.h"
#include "Controls/HXIconButton.h"
#include "Controls/HXToggleButton.h"
#include "Controls/HXToolButton.h"

#include "hxtest/QtTestMain.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

// Checks HXToggleButton and HXToolButton through their public calls and through signal spies. A
// data-driven test sets a text and a check with indices inside and outside the pair and looks at
// the inner button they reach; the next compares what a first and a repeated click send. The last
// presses the outer widget of one tool button and the inner button of another. Spies are made
// after the starting state is set, so they count just the steps that follow.
class ToggleButtonTest : public QObject {
    Q_OBJECT
private slots:
    void indicesBeyondThePairMeanTheNearestButton_data();
    void indicesBeyondThePairMeanTheNearestButton();
    void clicksAndChecks();
    void aPressOnTheCaptionChoosesTheToolButton();
};

void ToggleButtonTest::indicesBeyondThePairMeanTheNearestButton_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("button");
    QTest::newRow("-3") << -3 << "FirstButton";
    QTest::newRow("0") << 0 << "FirstButton";
    QTest::newRow("1") << 1 << "LastButton";
    QTest::newRow("7") << 7 << "LastButton";
}

void ToggleButtonTest::indicesBeyondThePairMeanTheNearestButton()
{
    QFETCH(int, index);
    QFETCH(QString, button);
    HXToggleButton toggle;
    // A new toggle has neither button checked and reports that as -1.
    QCOMPARE(toggle.CheckedId(), -1);
    toggle.SetText(index, "Grid");
    toggle.SetChecked(index, true);
    HXIconButton* target = toggle.findChild<HXIconButton*>(button);
    QVERIFY(target);
    QCOMPARE(target->Text(), QString("Grid"));
    QVERIFY(target->isChecked());
    // The id is the button's place in the pair, not the index passed in: -3 gives 0 and 7 gives 1.
    QCOMPARE(toggle.CheckedId(), button == "FirstButton" ? 0 : 1);
}

void ToggleButtonTest::clicksAndChecks()
{
    HXToggleButton toggle;
    toggle.SetChecked(0, true);
    QSignalSpy checked(&toggle, &HXToggleButton::buttonChecked);
    QSignalSpy clicked(&toggle, &HXToggleButton::buttonClicked);
    toggle.Button(1)->click();
    QCOMPARE(checked.size(), 1);
    QCOMPARE(checked[0].at(0).toInt(), 1);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked[0], QList<QVariant>({1, true}));
    QVERIFY(!toggle.Button(0)->isChecked());

    // The button is checked already, so buttonChecked stays at one. buttonClicked comes again,
    // still with true, because a click does not uncheck the button.
    toggle.Button(1)->click();
    QCOMPARE(checked.size(), 1);
    QCOMPARE(clicked.size(), 2);
    QCOMPARE(clicked[1], QList<QVariant>({1, true}));
}

void ToggleButtonTest::aPressOnTheCaptionChoosesTheToolButton()
{
    QWidget group;
    auto* first = new HXToolButton(&group);
    auto* second = new HXToolButton(Qt::AlignLeft, &group);
    first->setGeometry(0, 0, 80, 100);
    second->setGeometry(100, 0, 80, 100);
    first->InnerButton()->setFixedSize(56, 56);
    second->InnerButton()->setFixedSize(56, 56);
    first->SetText("Meeting");
    second->SetText("Memo");
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    first->SetChecked(true);
    QSignalSpy pressed(second, &HXToolButton::pressed);
    QSignalSpy toggled(second, &HXToolButton::toggled);

    // The event goes to the outer widget itself, not to its inner button, so the tool button has
    // to act on the press on its own.
    QTest::mouseClick(second, Qt::LeftButton, Qt::NoModifier, second->Caption()->geometry().center());
    QVERIFY(second->IsChecked());
    QCOMPARE(pressed.size(), 1);
    QCOMPARE(toggled.size(), 1);
    QCOMPARE(second->Text(), QString("Memo"));

    // The inner button's own signals come through as well.
    QSignalSpy firstPressed(first, &HXToolButton::pressed);
    QSignalSpy firstToggled(first, &HXToolButton::toggled);
    first->SetChecked(false);
    QTest::mouseClick(first->InnerButton(), Qt::LeftButton);
    QVERIFY(first->IsChecked());
    QCOMPARE(firstPressed.size(), 1);
    // One toggle comes from SetChecked(false) and one from the click; only the click counts as a
    // press.
    QCOMPARE(firstToggled.size(), 2);
}

HX_QTEST_MAIN(ToggleButtonTest)
#include "ToggleButtonTest.moc"
