// The 5120's sub-unit strip over a speakerphone whose sub-unit readings the test scripts (and can
// hold inside the device call): collapsing, padding to four cards, texts updated in place, a
// rebuild on a swap, the query mode by firmware, the updating marks, stopping, and destruction
// while a refresh is inside the device.
#include "HXViews/CoreViews/DeviceViews/SpeakerphoneViews/Speakerphone5120Views/SubDevicesFirmwareInfoView.h"

#include "Controls/SubDeviceFirmwareInfoControl.h"
#include "ScriptedSpeaker5120.h"
#include "hxtest/QtTestMain.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using firmwaretest::ScriptedSpeaker;
using Units = ScriptedSpeaker::Units;

const QString kPicture = ":/Images/Images/Common/DeviceImage/Speakerphone5120/DeviceSelectImage@3x.png";

QStringList CardVersions(const SubDevicesFirmwareInfoView& strip)
{
    QStringList versions;
    for (SubDeviceFirmwareInfoControl* card : strip.Cards().mid(0, strip.SubDeviceCount()))
        versions << card->VersionText();
    return versions;
}

// Asks isHidden() rather than isVisible(): the strip is not shown in the test that uses this, so
// isVisible() would be false for an indicator that has been switched on as well.
QList<bool> Loading(const SubDevicesFirmwareInfoView& strip)
{
    QList<bool> loading;
    for (SubDeviceFirmwareInfoControl* card : strip.Cards().mid(0, strip.SubDeviceCount()))
        loading << !card->LoadingIndicator()->isHidden();
    return loading;
}

} // namespace

// A refresh takes its reading on a thread of the global pool and reports it through subDevsNotify,
// and the cards follow once the GUI thread has handled that. The tests therefore script the
// speaker, ask for a refresh, and look at the strip only after the reading is delivered or the
// pool is idle. Tests that count device calls or readings first set the interval to 0, which stops
// the timer.
class SubDevicesFirmwareInfoViewTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void theStripCollapsesOrPadsToFourCards_data();
    void theStripCollapsesOrPadsToFourCards();
    void everyCardHoldsItsTextsOnThePage_data();
    void everyCardHoldsItsTextsOnThePage();
    void newVersionsOfTheSameUnitsChangeOnlyTheTexts();
    void aSwappedUnitRebuildsTheCards();
    void theFirmwareChoosesTheQuery_data();
    void theFirmwareChoosesTheQuery();
    void unitsBelowTheVersionAreMarkedUpdating();
    void theTimerRefreshesAndStopping();
    void aRunningRefreshIsNotStartedTwice();
    void stoppingWaitsForTheRefreshInsideTheDevice();
    void theStripCanGoWhileARefreshIsInsideTheDevice();
    void withoutADeviceTheReadingIsEmpty();

private:
    // One refresh, its reading delivered to the cards.
    void Refresh(SubDevicesFirmwareInfoView& strip);

    // Made anew by init() for each test, so the scripted units, the recorded query modes and the
    // call counts start fresh.
    std::shared_ptr<ScriptedSpeaker> m_speaker;
};

void SubDevicesFirmwareInfoViewTest::init()
{
    m_speaker = std::make_shared<ScriptedSpeaker>();
}

void SubDevicesFirmwareInfoViewTest::cleanup()
{
    // Let go before the wait below: a test that ended early while holding would leave a pool
    // thread blocked in the device call, and waitForDone() without a timeout would never return.
    m_speaker->Hold(false);
    // Lets a refresh still running finish here, so that it does not run on into the next test.
    QThreadPool::globalInstance()->waitForDone();
    m_speaker.reset();
}

void SubDevicesFirmwareInfoViewTest::Refresh(SubDevicesFirmwareInfoView& strip)
{
    // Counted on the GUI thread, after the strip's own queued delivery: a spy's wait() misses a
    // reading the pool thread emits before the wait starts.
    int delivered = 0;
    // Connected before the refresh starts, so a reading that arrives at once is counted too. With
    // this as the context object the lambda runs on the GUI thread, which is why a plain int is
    // enough for the count.
    const QMetaObject::Connection counting = connect(
        &strip, &SubDevicesFirmwareInfoView::subDevsNotify, this, [&delivered] { ++delivered; },
        Qt::QueuedConnection);
    strip.RefreshNow();
    // The macro runs the event loop while it polls; without that neither the strip's queued
    // delivery nor the counting lambda would run.
    QTRY_VERIFY_WITH_TIMEOUT(delivered > 0, 5000);
    disconnect(counting);
}

// With at least one unit the fillers bring the cards up to four, so one unit gets 4 - 1 = 3. No
// units means no fillers and a height of 0, and a fifth unit is kept rather than cut off.
void SubDevicesFirmwareInfoViewTest::theStripCollapsesOrPadsToFourCards_data()
{
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("fillers");
    QTest::addColumn<int>("height");
    QTest::newRow("none") << 0 << 0 << 0;
    QTest::newRow("one") << 1 << 3 << 160;
    QTest::newRow("four") << 4 << 0 << 160;
    QTest::newRow("five") << 5 << 0 << 160;
}

void SubDevicesFirmwareInfoViewTest::theStripCollapsesOrPadsToFourCards()
{
    QFETCH(int, units);
    QFETCH(int, fillers);
    QFETCH(int, height);
    Units reading;
    for (int i = 0; i < units; ++i)
        reading["SUB000" + std::to_string(i)] = "1.0." + std::to_string(i);
    m_speaker->SetUnits(reading);
    SubDevicesFirmwareInfoView strip(kPicture, m_speaker);
    // Only the readings the test asks for: on a slow machine the 3 s timer could add one.
    strip.SetRefreshInterval(0);
    QSignalSpy readings(&strip, &SubDevicesFirmwareInfoView::subDevsNotify);
    Refresh(strip);
    QCOMPARE(readings.count(), 1);
    using Reading = QMap<QString, QString>;
    // The signal carries the units that were read, not the padding: one unit gives a reading of
    // size 1 although three fillers stand beside it.
    QCOMPARE(readings.at(0).at(0).value<Reading>().size(), units);
    QCOMPARE(strip.SubDeviceCount(), units);
    QCOMPARE(strip.Fillers().size(), fillers);
    QCOMPARE(strip.height(), height);
    for (SubDeviceFirmwareInfoControl* filler : strip.Fillers()) {
        QVERIFY(filler->SerialNumberLabel()->isHidden());
        QVERIFY(filler->VersionLabel()->isHidden());
    }
    for (SubDeviceFirmwareInfoControl* card : strip.Cards())
        QCOMPARE(card->height(), 160);
}

void SubDevicesFirmwareInfoViewTest::everyCardHoldsItsTextsOnThePage_data()
{
    QTest::addColumn<int>("units");
    QTest::newRow("one") << 1;
    QTest::newRow("two") << 2;
    QTest::newRow("three") << 3;
}

// At the firmware page's width the fillers give way: each card shows its titles and values
// whole, the version apart from its title, and no card runs into the next.
void SubDevicesFirmwareInfoViewTest::everyCardHoldsItsTextsOnThePage()
{
    QFETCH(int, units);
    Units reading;
    // Gives versions such as 1.2.10 and 1.2.11, a character longer than a plain three-digit
    // version, so the width check below has a wider text to hold.
    for (int i = 0; i < units; ++i)
        reading["SUB000" + std::to_string(i)] = "1.2.1" + std::to_string(i);
    m_speaker->SetUnits(reading);
    QWidget page;
    page.setFixedWidth(565);
    auto* layout = new QVBoxLayout(&page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* strip = new SubDevicesFirmwareInfoView(kPicture, m_speaker, &page);
    strip->SetRefreshInterval(0);
    layout->addWidget(strip);
    Refresh(*strip);
    page.show();
    // The layout's final geometry is needed from here on; before the page is shown the widths and
    // positions read below would not be settled.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // One less than the leftmost position, so a first card at x = 0 passes the same "starts after
    // the previous one" check as the others.
    int previousRight = -1;
    for (SubDeviceFirmwareInfoControl* card : strip->Cards().mid(0, strip->SubDeviceCount())) {
        for (QLabel* label : card->findChildren<QLabel*>()) {
            if (label->isVisible() && !label->text().isEmpty())
                QVERIFY2(label->width() >= label->sizeHint().width(),
                         qPrintable(QString("\"%1\" %2 < %3").arg(label->text()).arg(label->width()).arg(label->sizeHint().width())));
        }
        QLabel* title = card->findChild<QLabel*>("SubDeviceVerTitle");
        QLabel* version = card->findChild<QLabel*>("SubDeviceVersion");
        // QRect::right() is x + width - 1, the last pixel inside, so a strict comparison already
        // means that the two labels share no column.
        QVERIFY(title->geometry().right() < version->x());
        QVERIFY(version->geometry().right() < card->width());
        QVERIFY(card->x() > previousRight);
        previousRight = card->geometry().right();
    }
    QVERIFY(previousRight < page.width());
}

void SubDevicesFirmwareInfoViewTest::newVersionsOfTheSameUnitsChangeOnlyTheTexts()
{
    m_speaker->SetUnits({{"A", "1.0.0"}, {"B", "1.0.1"}});
    SubDevicesFirmwareInfoView strip(kPicture, m_speaker);
    Refresh(strip);
    // The list holds pointers, so comparing it later asks whether the same widgets are still in
    // place, not whether they look alike.
    const QList<SubDeviceFirmwareInfoControl*> before = strip.Cards();
    m_speaker->SetUnits({{"A", "1.1.0"}, {"B", "1.1.1"}});
    Refresh(strip);
    QCOMPARE(strip.Cards(), before);
    QCOMPARE(CardVersions(strip), (QStringList{"1.1.0", "1.1.1"}));
}

void SubDevicesFirmwareInfoViewTest::aSwappedUnitRebuildsTheCards()
{
    m_speaker->SetUnits({{"A", "1.0.0"}, {"B", "1.0.1"}});
    SubDevicesFirmwareInfoView strip(kPicture, m_speaker);
    Refresh(strip);
    // A QPointer turns null when its object is destroyed. The first card belongs to unit A, which
    // stays attached, so a null here shows that one changed serial number replaces the cards of
    // unchanged units too.
    QPointer<SubDeviceFirmwareInfoControl> old = strip.Cards().first();
    m_speaker->SetUnits({{"A", "1.0.0"}, {"C", "2.0.0"}});
    Refresh(strip);
    QVERIFY(!old);
    QCOMPARE(strip.SubDeviceCount(), 2);
    QCOMPARE(strip.Cards().at(1)->SerialNumberLabel()->text(), QString("C"));
    QCOMPARE(strip.Fillers().size(), 2);
    // Detaching every unit collapses the strip again.
    m_speaker->SetUnits({});
    Refresh(strip);
    QCOMPARE(strip.Cards().size(), 0);
    QCOMPARE(strip.height(), 0);
}

// The border lies between 2.0.6 and 2.0.7. A version needs three parts to count: "2.1" would be
// later than 2.0.7 by number, yet it falls back to mode 0 just as an empty string does.
void SubDevicesFirmwareInfoViewTest::theFirmwareChoosesTheQuery_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<int>("mode");
    QTest::newRow("2.0.6 asks the older way") << "2.0.6" << 0;
    QTest::newRow("2.0.7 asks once") << "2.0.7" << 1;
    QTest::newRow("2.1.0") << "2.1.0" << 1;
    QTest::newRow("two parts") << "2.1" << 0;
    QTest::newRow("empty") << "" << 0;
}

void SubDevicesFirmwareInfoViewTest::theFirmwareChoosesTheQuery()
{
    QFETCH(QString, firmware);
    QFETCH(int, mode);
    m_speaker->SetVersion(firmware.toStdString());
    SubDevicesFirmwareInfoView strip(kPicture, m_speaker);
    strip.SetRefreshInterval(0);
    Refresh(strip);
    // Compares the whole list of recorded modes, so a second device call would fail the test as
    // much as a wrong mode. That is why the timer is stopped before the refresh.
    QCOMPARE(m_speaker->Modes(), std::vector<int>{mode});
}

void SubDevicesFirmwareInfoViewTest::unitsBelowTheVersionAreMarkedUpdating()
{
    m_speaker->SetUnits({{"A", "2.0.9"}, {"B", "2.1.0"}});
    SubDevicesFirmwareInfoView strip(kPicture, m_speaker);
    Refresh(strip);
    QCOMPARE(Loading(strip), (QList<bool>{false, false}));
    // Strictly below the version: A at 2.0.9 is marked, B at exactly 2.1.0 is not.
    strip.MarkUpdatingByVersion("2.1.0", true);
    QCOMPARE(Loading(strip), (QList<bool>{true, false}));
    // A version of two parts marks nothing and clears the mark A had, although both units are
    // numerically below 2.2.
    strip.MarkUpdatingByVersion("2.2", true);
    QCOMPARE(Loading(strip), (QList<bool>{false, false}));
    strip.MarkUpdatingByVersion("3.0.0", true);
    QCOMPARE(Loading(strip), (QList<bool>{true, true}));
    // With false the marks are taken off even though both units are still below 3.0.0.
    strip.MarkUpdatingByVersion("3.0.0", false);
    QCOMPARE(Loading(strip), (QList<bool>{false, false}));
    for (SubDeviceFirmwareInfoControl* card : strip.Cards())
        QVERIFY(!card->isHidden());
}

void SubDevicesFirmwareInfoViewTest::theTimerRefreshesAndStopping()
{
    SubDevicesFirmwareInfoView strip(kPicture, m_speaker);
    QVERIFY(strip.IsRefreshing());
    QCOMPARE(strip.RefreshTimer()->interval(), 3000);
    QSignalSpy readings(&strip, &SubDevicesFirmwareInfoView::subDevsNotify);
    strip.SetRefreshInterval(10);
    QTRY_VERIFY(readings.count() >= 2);
    strip.SetRefreshInterval(0);
    QVERIFY(!strip.IsRefreshing());
    // A refresh started just before the stop may still be under way. The pool is drained and its
    // delivery handled first, so that the count taken next is final.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    const int started = m_speaker->Started();
    // Five periods of the former 10 ms interval, long enough for a timer that was still running to
    // show up in the count.
    QTest::qWait(50);
    QCOMPARE(m_speaker->Started(), started);
}

void SubDevicesFirmwareInfoViewTest::aRunningRefreshIsNotStartedTwice()
{
    m_speaker->Hold(true);
    SubDevicesFirmwareInfoView strip(kPicture, m_speaker);
    strip.SetRefreshInterval(0);
    strip.RefreshNow();
    // The first refresh must really be inside the device before the next two are asked for;
    // otherwise they would not test the case of a running one.
    m_speaker->WaitUntilStarted(1);
    strip.RefreshNow();
    strip.RefreshNow();
    m_speaker->Hold(false);
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(m_speaker->Started(), 1);
    // No events are processed between the end of the pool job and this call, so the strip has to
    // accept a new refresh once the job is over, without waiting for its reading to be handled.
    strip.RefreshNow();
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(m_speaker->Started(), 2);
}

void SubDevicesFirmwareInfoViewTest::stoppingWaitsForTheRefreshInsideTheDevice()
{
    m_speaker->Hold(true);
    SubDevicesFirmwareInfoView strip(kPicture, m_speaker);
    strip.RefreshNow();
    m_speaker->WaitUntilStarted(1);
    // The next line blocks the GUI thread until the device call returns, so the hold has to be
    // lifted from another thread; lifting it afterwards on this one would never be reached.
    std::thread releaser([this] { m_speaker->Hold(false); });
    strip.SetRefreshInterval(0);
    // Back only once the device call had returned.
    QCOMPARE(m_speaker->Returned(), 1);
    releaser.join();
}

void SubDevicesFirmwareInfoViewTest::theStripCanGoWhileARefreshIsInsideTheDevice()
{
    m_speaker->SetUnits({{"A", "1.0.0"}});
    m_speaker->Hold(true);
    auto* holder = new QWidget;
    QPointer<SubDevicesFirmwareInfoView> strip = new SubDevicesFirmwareInfoView(kPicture, m_speaker, holder);
    strip->RefreshNow();
    m_speaker->WaitUntilStarted(1);
    // Deletes the strip as a child of the holder while the device call is still held. The hold is
    // lifted only further down, so a destructor that waited for the call would hang here.
    delete holder;
    QVERIFY(!strip);
    m_speaker->Hold(false);
    QThreadPool::globalInstance()->waitForDone();
    // Handles whatever the finished job may have posted, now that the strip it was meant for is
    // gone.
    QCoreApplication::processEvents();
    QCOMPARE(m_speaker->Returned(), 1);
}

void SubDevicesFirmwareInfoViewTest::withoutADeviceTheReadingIsEmpty()
{
    // A strip without a speaker still reports a refresh, with an empty map, so a listener is not
    // left waiting.
    SubDevicesFirmwareInfoView strip(kPicture, nullptr);
    QSignalSpy readings(&strip, &SubDevicesFirmwareInfoView::subDevsNotify);
    Refresh(strip);
    QCOMPARE(readings.count(), 1);
    using Reading = QMap<QString, QString>;
    QVERIFY(readings.at(0).at(0).value<Reading>().isEmpty());
    QCOMPARE(strip.height(), 0);
}

HX_QTEST_MAIN(SubDevicesFirmwareInfoViewTest)
#include "SubDevicesFirmwareInfoViewTest.moc"
