// The headsets' equaliser: the band bytes of each preset, which choices are announced, and the
// headset's index shown without an announcement (custom curves check no preset).
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/EqualizerView.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6154EqualizerView.h"

#include "Controls/EqualizerRadioButton.h"
#include "hxtest/QtTestMain.h"

#include <QEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

// Drives the equaliser view from two sides, simulated clicks on the preset buttons and
// SetEQIndex(), and watches EQChanged through a QSignalSpy. A click on a new preset must emit the
// signal with the index and the band bytes, while SetEQIndex() must move the check silently. Each
// test builds its own view, so no state passes between tests. The spy is created after the
// starting index is set, so the set-up is not counted. QList<int> is declared as a metatype for
// use as a test data column.
Q_DECLARE_METATYPE(QList<int>)

namespace {

// Goes through uint8_t because char may be signed: a band of 160 would otherwise come out as -96
// and never match the expected list.
QList<int> Bytes(const QByteArray& bytes)
{
    QList<int> values;
    for (char byte : bytes)
        values << static_cast<uint8_t>(byte);
    return values;
}

// Sends a mouse click to the centre of the button, so the view should be resized and shown first.
// The index must lie within PresetButtons(), as at() does not accept one out of range.
void ClickPreset(EqualizerView& view, int index)
{
    EqualizerRadioButton* button = view.PresetButtons().at(index);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

} // namespace

class EqualizerViewTest : public QObject {
    Q_OBJECT
private slots:
    void eachPresetSendsItsBandBytes_data();
    void eachPresetSendsItsBandBytes();
    void headsetIndexShowsWithoutAnnouncing_data();
    void headsetIndexShowsWithoutAnnouncing();
    void onlyANewChoiceIsAnnounced();
    void languageChangeKeepsTheSelection();
    void headset6154ViewIsTheSharedEqualizer();
};

// The row names are part of the expected data: the test compares each tag with
// EqualizerPresetNames at the same index, so a renamed or reordered row fails.
void EqualizerViewTest::eachPresetSendsItsBandBytes_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<int>>("bytes");
    QTest::newRow("Helmix Signature") << 0 << QList<int>{120, 120, 120, 120, 120, 120, 120, 120};
    QTest::newRow("Acoustic") << 1 << QList<int>{160, 130, 140, 140, 160, 160, 160, 140};
    QTest::newRow("Bass booster") << 2 << QList<int>{160, 150, 130, 120, 120, 120, 120, 120};
    QTest::newRow("Speech") << 3 << QList<int>{90, 100, 130, 140, 140, 130, 120, 90};
    QTest::newRow("R&B") << 4 << QList<int>{180, 140, 100, 100, 140, 150, 150, 160};
    QTest::newRow("Rock") << 5 << QList<int>{150, 140, 110, 110, 130, 150, 160, 170};
    QTest::newRow("Electronic") << 6 << QList<int>{150, 140, 100, 140, 130, 140, 150, 150};
    QTest::newRow("Classical") << 7 << QList<int>{150, 150, 100, 100, 120, 140, 150, 160};
}

void EqualizerViewTest::eachPresetSendsItsBandBytes()
{
    QFETCH(int, index);
    QFETCH(QList<int>, bytes);
    EqualizerView view;
    view.resize(480, 320);
    view.show();
    // Start from a custom curve so that every preset, the first included, is a new choice.
    view.SetEQIndex(EqualizerView::kCustomIndex);
    QSignalSpy changed(&view, &EqualizerView::EQChanged);
    ClickPreset(view, index);
    QCOMPARE(changed.count(), 1);
    // Argument 0 of the signal is the preset index as ushort, argument 1 the band values as a
    // QByteArray.
    QCOMPARE(changed.at(0).at(0).value<ushort>(), ushort(index));
    QCOMPARE(Bytes(changed.at(0).at(1).toByteArray()), bytes);
    QCOMPARE(view.CheckedPreset(), index);
    QCOMPARE(QString::fromLatin1(EqualizerPresetNames[index]), QString::fromLatin1(QTest::currentDataTag()));
}

// Indexes 0 to 7 must check the preset of that number. Whatever lies outside, from 8 just past the
// end up to 0xFEFE, must give -1, meaning no preset is checked.
void EqualizerViewTest::headsetIndexShowsWithoutAnnouncing_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("checked");
    QTest::newRow("Speech") << 3 << 3;
    QTest::newRow("first preset") << 0 << 0;
    QTest::newRow("last preset") << 7 << 7;
    QTest::newRow("custom curve 0xFEFE") << 0xFEFE << -1;
    QTest::newRow("index 8") << 8 << -1;
    QTest::newRow("index 200") << 200 << -1;
}

void EqualizerViewTest::headsetIndexShowsWithoutAnnouncing()
{
    QFETCH(int, index);
    QFETCH(int, checked);
    EqualizerView view;
    view.show();
    // Preset 5 is checked first and no row expects 5, so a view that ignored the new index would
    // be caught, also in the rows that expect no check.
    view.SetEQIndex(5);
    QSignalSpy changed(&view, &EqualizerView::EQChanged);
    view.SetEQIndex(static_cast<ushort>(index));
    QCOMPARE(view.CheckedPreset(), checked);
    QCOMPARE(changed.count(), 0);
    // With checked at -1 the comparison is false for every n, so the loop then demands that no
    // button is checked.
    for (int n = 0; n < kEqualizerPresetCount; ++n)
        QCOMPARE(view.PresetButtons().at(n)->isChecked(), n == checked);
    // No extra tile shows for a custom curve.
    int shown = 0;
    // Searches all descendants rather than PresetButtons(), so a tile missing from that list would
    // be counted too.
    for (EqualizerRadioButton* button : view.findChildren<EqualizerRadioButton*>())
        shown += button->isVisible() ? 1 : 0;
    QCOMPARE(shown, kEqualizerPresetCount);
}

// One spy runs through the whole test and its count adds up: 0 after the repeated click, 1 after
// preset 2, 2 after preset 5. That is why the last check reads entry 1.
void EqualizerViewTest::onlyANewChoiceIsAnnounced()
{
    EqualizerView view;
    view.resize(480, 320);
    view.show();
    view.SetEQIndex(1);
    QSignalSpy changed(&view, &EqualizerView::EQChanged);
    // The checked preset again: nothing.
    ClickPreset(view, 1);
    QCOMPARE(changed.count(), 0);
    // From 1 to 2: one announcement, for 2 (not for the preset that lost its check).
    ClickPreset(view, 2);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<ushort>(), ushort(2));
    // After a custom curve, "Rock" is announced with its bytes.
    view.SetEQIndex(EqualizerView::kCustomIndex);
    ClickPreset(view, 5);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(Bytes(changed.at(1).at(1).toByteArray()), (QList<int>{150, 140, 110, 110, 130, 150, 160, 170}));
}

void EqualizerViewTest::languageChangeKeepsTheSelection()
{
    EqualizerView view;
    view.SetEQIndex(6);
    auto* title = view.findChild<QLabel*>(QStringLiteral("Title4"));
    QVERIFY(title);
    // The texts are blanked first, because without a translator the English texts stay the same
    // and a view that ignored the event would pass.
    title->setText(QString());
    for (EqualizerRadioButton* button : view.PresetButtons())
        button->SetText(QString());
    QSignalSpy changed(&view, &EqualizerView::EQChanged);
    QEvent languageChange(QEvent::LanguageChange);
    // sendEvent() delivers the event before it returns, so the texts can be checked at once.
    QApplication::sendEvent(&view, &languageChange);
    QCOMPARE(title->text(), QStringLiteral("Equalizer"));
    for (int n = 0; n < kEqualizerPresetCount; ++n)
        QCOMPARE(view.PresetButtons().at(n)->Text(), QString::fromLatin1(EqualizerPresetNames[n]));
    QCOMPARE(view.CheckedPreset(), 6);
    QCOMPARE(changed.count(), 0);
}

void EqualizerViewTest::headset6154ViewIsTheSharedEqualizer()
{
    Headphone6154EqualizerView view;
    // The class name comes from the meta object, so it matches only if the subclass has its own
    // Q_OBJECT; without it the base class name would be reported.
    QCOMPARE(view.metaObject()->className(), "Headphone6154EqualizerView");
    view.resize(480, 320);
    view.show();
    view.SetEQIndex(EqualizerView::kCustomIndex);
    QSignalSpy changed(&view, &EqualizerView::EQChanged);
    ClickPreset(view, 4);
    QCOMPARE(changed.count(), 1);
    // Band 1 of "R&B" is 180 as an unsigned byte.
    QCOMPARE(static_cast<uint8_t>(changed.at(0).at(1).toByteArray().at(0)), uint8_t(180));
}

HX_QTEST_MAIN(EqualizerViewTest)
#include "EqualizerViewTest.moc"
