// The record button: while the fan is closed the square lets clicks through to what lies
// beneath, open it takes them; a choice emits its mode once and closes the fan, as does hiding;
// a language change replaces the choices' texts.

#include "HXViews/CoreViews/ASRViews/AsrRecording/AsrRecordingButton.h"

#include "Controls/HXButton.h"
#include "Controls/HXToolButton.h"
#include "hxtest/QtTestMain.h"

#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

// Each test drives the real widget with simulated clicks and reads the outcome from IsOpen, from
// the visibility of the choices and from the widget's mask. The mask ties these together: it is
// set while the fan is closed, so childAt finds only the start button, and empty while the fan is
// open, so the whole square is hit. The children are looked up by object name, so renaming one in
// the widget breaks these tests.
class AsrRecordingButtonTest : public QObject {
    Q_OBJECT
private slots:
    void closedFanLetsClicksThrough();
    void choices_data();
    void choices();
    void hidingClosesTheFan();
    void languageChangeReplacesTheTexts();
};

void AsrRecordingButtonTest::closedFanLetsClicksThrough()
{
    QWidget page;
    page.resize(400, 400);
    auto* beneath = new QWidget(&page);
    beneath->setGeometry(0, 0, 400, 400);
    auto* button = new AsrRecordingButton(&page);
    button->move(0, 0);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The point lies within the button's square but outside its closed mask, which covers 178 to
    // 261 on both axes; (220, 220) below lies inside it.
    QCOMPARE(page.childAt(100, 100), beneath);
    QWidget* start = button->findChild<HXButton*>("AsrRecordingStartButton");
    QCOMPARE(page.childAt(220, 220), start);
    QTest::mouseClick(start, Qt::LeftButton);
    QVERIFY(button->IsOpen());
    QVERIFY(button->findChild<HXToolButton*>("MeetingRecordingButton")->isVisible());
    // With the mask gone the same point hits the button itself, not one of its children.
    QCOMPARE(page.childAt(100, 100), static_cast<QWidget*>(button));
    QTest::mouseClick(start, Qt::LeftButton);
    QVERIFY(!button->IsOpen());
    QCOMPARE(page.childAt(100, 100), beneath);
    QVERIFY(!button->findChild<HXToolButton*>("VoiceMemoButton")->isVisible());
}

void AsrRecordingButtonTest::choices_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("mode");
    QTest::newRow("meeting") << "MeetingRecordingButton" << int(AsrModels::Meeting);
    QTest::newRow("voice memo") << "VoiceMemoButton" << int(AsrModels::VoiceMemo);
}

void AsrRecordingButtonTest::choices()
{
    QFETCH(QString, choice);
    QFETCH(int, mode);
    AsrRecordingButton button;
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy picked(&button, &AsrRecordingButton::RecordingButtonPressed);
    QTest::mouseClick(button.findChild<HXButton*>("AsrRecordingStartButton"), Qt::LeftButton);
    auto* tool = button.findChild<HXToolButton*>(choice);
    QTest::mouseClick(tool->InnerButton(), Qt::LeftButton);
    QCOMPARE(picked.size(), 1);
    QCOMPARE(int(picked.at(0).at(0).value<AsrModels::AsrRecordingMode>()), mode);
    QVERIFY(!button.IsOpen());
    QVERIFY(!tool->isVisible());
    // A mask is back, so the square is closed again; an open fan has an empty one.
    QVERIFY(!button.mask().isEmpty());
}

void AsrRecordingButtonTest::hidingClosesTheFan()
{
    AsrRecordingButton button;
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QTest::mouseClick(button.findChild<HXButton*>("AsrRecordingStartButton"), Qt::LeftButton);
    // Checked first, so that the closed state below is known to come from hiding.
    QVERIFY(button.mask().isEmpty());
    button.hide();
    QVERIFY(!button.IsOpen());
    button.show();
    QVERIFY(!button.IsOpen());
    QCOMPARE(button.mask(), QRegion(178, 178, 84, 84));
}

void AsrRecordingButtonTest::languageChangeReplacesTheTexts()
{
    AsrRecordingButton button;
    auto* meeting = button.findChild<HXToolButton*>("MeetingRecordingButton");
    auto* memo = button.findChild<HXToolButton*>("VoiceMemoButton");
    QCOMPARE(meeting->Text(), QString("Meeting Recording"));
    QTranslator german;
    QVERIFY(german.load(":/Language/Helmix_de_DE.qm"));
    QCoreApplication::installTranslator(&german);
    // The application posts the language change to its top-level windows, so the texts are
    // replaced only once the events have been processed.
    QCoreApplication::processEvents();
    QCOMPARE(meeting->Text(), QString("Besprechung aufnehmen"));
    QCOMPARE(memo->Text(), QString("Sprachnotiz"));
    QCoreApplication::removeTranslator(&german);
}

HX_QTEST_MAIN(AsrRecordingButtonTest)
#include "AsrRecordingButtonTest.moc"
