// The level meter and the recording box: how many levels the meter keeps, the bars' fades,
// duration texts, ticks with and without levels, levels added from another thread.

#include "Controls/HXButton.h"
#include "Controls/HXPcmSpectrum.h"
#include "Controls/RecordingStateBox.h"

#include "KitTestSupport.h"
#include "hxtest/QtTestMain.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <thread>

namespace {

// The expected bar colour. It is compared through rgb(), which leaves out the alpha, because the
// fades change only the alpha.
const QColor kBlue(0x12, 0x8f, 0xff);

// The alpha of bar i (0 = oldest) of n at the meter's middle row.
int BarAlpha(const QImage& image, int width, int count, int index)
{
    // Bars stand 6 px apart, counted back from the right edge, and the extra 1 lands inside the
    // bar. For bar 1 of 51 in a 300 px meter, x is 300 - 306 + 6 + 1 = 1.
    const int x = width - count * 6 + index * 6 + 1;
    return image.pixelColor(x, image.height() / 2).alpha();
}

QImage Render(HXPcmSpectrum& meter)
{
    // The image starts fully transparent, and DrawChildren without DrawWindowBackground leaves the
    // widget's background out. A pixel with no bar on it therefore keeps alpha 0, which the gap
    // and fade checks depend on.
    QImage image(meter.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    meter.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

// QtTest runs each private slot as a test. A slot ending in _data fills a table first, and its
// namesake then runs once per row. Each test builds its own meter or box, so no levels carry over
// from one to the next.
class LevelMeterTest : public QObject {
    Q_OBJECT
private slots:
    void aMeterKeepsWhatFitsPlusOne_data();
    void aMeterKeepsWhatFitsPlusOne();
    void levelsAreHeldBetweenZeroAndOne_data();
    void levelsAreHeldBetweenZeroAndOne();
    void theEndsFade();
    void aNarrowMeterDrawsNothing();
    void durations_data();
    void durations();
    void aTickTurnsCollectedLevelsIntoOneBar_data();
    void aTickTurnsCollectedLevelsIntoOneBar();
    void theDotTheIconAndTheHelpButton();
    void levelsFromAnotherThreadDuringTicks();
    void hiddenBoxPausesItsTicksUntilSomethingNewArrives();
};

void LevelMeterTest::aMeterKeepsWhatFitsPlusOne_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("adds");
    QTest::addColumn<int>("kept");
    // The number kept is width / 6 + 1: 300 px gives 51, 600 px gives 101 and 120 px gives 21.
    QTest::newRow("300 px, one level") << 300 << 1 << 51;
    QTest::newRow("300 px, many levels") << 300 << 200 << 51;
    QTest::newRow("600 px, one level") << 600 << 1 << 101;
    QTest::newRow("120 px") << 120 << 3 << 21;
}

void LevelMeterTest::aMeterKeepsWhatFitsPlusOne()
{
    QFETCH(int, width);
    QFETCH(int, adds);
    QFETCH(int, kept);
    HXPcmSpectrum meter;
    meter.resize(width, 28);
    // A new meter already holds 100 zero levels, whatever its width. The cut to the width comes
    // with AddLevel, so a single add at 300 px takes the list from 100 to 51.
    QCOMPARE(meter.Levels().size(), 100);
    QCOMPARE(meter.minimumHeight(), 28);
    for (int i = 0; i < adds; ++i)
        meter.AddLevel(0.5f);
    QCOMPARE(meter.Levels().size(), kept);
    QCOMPARE(meter.Levels().last(), 0.5f);
    meter.Clear();
    // Clear returns to the 100 zeros of a new meter, not to an empty list.
    QCOMPARE(meter.Levels(), QList<float>(QVector<float>(100, 0.0f).toList()));
}

void LevelMeterTest::levelsAreHeldBetweenZeroAndOne_data()
{
    QTest::addColumn<float>("level");
    QTest::addColumn<float>("stored");
    // Negative input is stored by its magnitude and then limited to 1, so -0.25 becomes 0.25 and
    // -7 becomes 1.
    QTest::newRow("negative") << -0.25f << 0.25f;
    QTest::newRow("above one") << 3.0f << 1.0f;
    QTest::newRow("below minus one") << -7.0f << 1.0f;
    // NaN compares false with every number, so it needs a result of its own: a silent bar.
    QTest::newRow("not a number") << float(std::nan("")) << 0.0f;
}

void LevelMeterTest::levelsAreHeldBetweenZeroAndOne()
{
    QFETCH(float, level);
    QFETCH(float, stored);
    HXPcmSpectrum meter;
    meter.resize(300, 28);
    meter.AddLevel(level);
    QCOMPARE(meter.Levels().last(), stored);
}

void LevelMeterTest::theEndsFade()
{
    HXPcmSpectrum meter;
    meter.resize(300, 40);
    // 60 adds are more than the 51 kept, so no initial zero is left. All bars have full height,
    // and alpha differences come from the fade alone.
    for (int i = 0; i < 60; ++i)
        meter.AddLevel(1.0f);
    const int n = meter.Levels().size();
    QCOMPARE(n, 51);
    const QImage image = Render(meter);
    // The oldest bar runs off the left edge; the next ones fade in.
    QCOMPARE(300 - n * 6, -6);
    // Alpha grows by a tenth of 255 per bar, cut to a whole number: 25, 51 and so on to 229 at bar
    // 9, then 255 from bar 10. The newest end mirrors this, counted from n: bar n - 1 has 25 and
    // bar n - 10 has 255.
    QCOMPARE(BarAlpha(image, 300, n, 1), 25);
    QCOMPARE(BarAlpha(image, 300, n, 2), 51);
    QCOMPARE(BarAlpha(image, 300, n, 9), 229);
    QCOMPARE(BarAlpha(image, 300, n, 10), 255);
    QCOMPARE(BarAlpha(image, 300, n, 25), 255);
    QCOMPARE(BarAlpha(image, 300, n, n - 10), 255);
    QCOMPARE(BarAlpha(image, 300, n, n - 1), 25);
    QColor middle = image.pixelColor(300 - n * 6 + 25 * 6 + 1, 20);
    QCOMPARE(middle.rgb(), kBlue.rgb());
    // Full bars are 28 px high, centred: rows 6 to 33 of 40.
    const int x = 300 - n * 6 + 25 * 6 + 1;
    // The bar starts at (40 - 28) / 2 = 6. Rows 5 and 34 lie just outside it, while 7 and 32 lie
    // one row inside its edges.
    QCOMPARE(image.pixelColor(x, 5).alpha(), 0);
    QVERIFY(image.pixelColor(x, 7).alpha() > 200);
    QVERIFY(image.pixelColor(x, 32).alpha() > 200);
    QCOMPARE(image.pixelColor(x, 34).alpha(), 0);
    // The gap after the newest bar.
    QCOMPARE(image.pixelColor(298, 20).alpha(), 0);
}

void LevelMeterTest::aNarrowMeterDrawsNothing()
{
    HXPcmSpectrum meter;
    meter.resize(100, 28);
    meter.AddLevel(1.0f);
    // Levels are still kept at this width, 100 / 6 + 1 = 17 of them. Only the drawing is left out.
    QCOMPARE(meter.Levels().size(), 17);
    const QImage image = Render(meter);
    // Row 14 is the middle of the 28 px height, which a centred bar would cross, so scanning this
    // one row across the full width is enough.
    for (int x = 0; x < 100; ++x)
        QCOMPARE(image.pixelColor(x, 14).alpha(), 0);
}

void LevelMeterTest::durations_data()
{
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << qint64(0) << "00:00:00";
    // Part seconds are cut off, not rounded: 59999 ms stays at 59 seconds.
    QTest::newRow("59999") << qint64(59999) << "00:00:59";
    QTest::newRow("3723000") << qint64(3723000) << "01:02:03";
    QTest::newRow("99 hours") << qint64(99) * 3600000 << "99:00:00";
    // Hours are not wrapped or capped at two digits, and a negative time in the next row shows as
    // zero.
    QTest::newRow("360000000") << qint64(360000000) << "100:00:00";
    QTest::newRow("negative") << qint64(-5000) << "00:00:00";
}

void LevelMeterTest::durations()
{
    QFETCH(qint64, milliseconds);
    QFETCH(QString, text);
    QCOMPARE(RecordingStateBox::FormatDuration(milliseconds), text);
}

void LevelMeterTest::aTickTurnsCollectedLevelsIntoOneBar_data()
{
    QTest::addColumn<QList<float>>("levels");
    QTest::addColumn<bool>("bar");
    QTest::addColumn<float>("height");
    QTest::newRow("nothing collected") << QList<float>{} << false << 0.0f;
    // The expected heights fit sqrt(sqrt(mean)) / 10, limited to 1. A mean of 10000 gives 10 / 10
    // = 1, and a mean of 100 gives about 0.316.
    QTest::newRow("mean 10000 fills the bar") << QList<float>{5000.0f, 15000.0f} << true << 1.0f;
    // The exact mean is 99.95. The 0.001 tolerance of the check covers the difference from 100.
    QTest::newRow("mean 100") << QList<float>{100.9f, 99.0f} << true << float(std::sqrt(10.0) / 10.0);
    QTest::newRow("beyond 16 bits") << QList<float>{70000.0f} << true << 1.0f;
}

void LevelMeterTest::aTickTurnsCollectedLevelsIntoOneBar()
{
    QFETCH(QList<float>, levels);
    QFETCH(bool, bar);
    QFETCH(float, height);
    RecordingStateBox box;
    // With the timer stopped, only the direct Tick() calls below take the collected levels.
    box.TickTimer()->stop();
    QCOMPARE(box.TickTimer()->interval(), 100);
    box.Meter()->resize(300, 28);
    box.SetElapsed(3723000);
    for (float level : levels)
        box.AddLevel(level);
    // For the row without levels, Tick must leave this list as it is, though it still writes the
    // elapsed time to the label.
    const QList<float> before = box.Meter()->Levels();
    box.Tick();
    QCOMPARE(box.TimeLabel()->text(), QString("01:02:03"));
    if (!bar) {
        QCOMPARE(box.Meter()->Levels(), before);
        return;
    }
    // The new bar also cuts the initial 100 levels to the 51 that fit in 300 px.
    QCOMPARE(box.Meter()->Levels().size(), 51);
    QVERIFY(qAbs(box.Meter()->Levels().last() - height) < 0.001f);
    // What was collected went into that bar.
    const QList<float> after = box.Meter()->Levels();
    box.Tick();
    QCOMPARE(box.Meter()->Levels(), after);
}

void LevelMeterTest::theDotTheIconAndTheHelpButton()
{
    RecordingStateBox box;
    box.resize(400, 80);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.minimumHeight(), 70);
    const QPoint dot = box.StateDot()->geometry().center();
    QCOMPARE(kittest::PixelAt(&box, dot), QColor(Qt::white));
    // State 2 comes first, so the step to 0 proves that the dot goes back to white. 2 is the only
    // one of these states with the orange dot.
    for (int state : {2, 0, 1, 3}) {
        box.SetRecordState(state);
        QCOMPARE(kittest::PixelAt(&box, dot), state == 2 ? QColor(0xeb, 0x4f, 0x00) : QColor(Qt::white));
    }

    QCOMPARE(box.IconHolder()->size(), QSize(20, 20));
    QCOMPARE(box.MicIcon()->pixmap(Qt::ReturnByValue).size(), QSize(40, 40));
    // Taken before the state changes, as the reference for the next check. That check asks only
    // that the two icons differ.
    const QImage open = box.MicIcon()->pixmap(Qt::ReturnByValue).toImage();
    box.SetMicState(false);
    QVERIFY(box.MicIcon()->pixmap(Qt::ReturnByValue).toImage() != open);
    box.SetMicIconVisible(false);
    // isVisible() also depends on the parents, so the box must be shown for these two checks to
    // mean anything.
    QVERIFY(!box.IconHolder()->isVisible());
    box.SetMicIconVisible(true);
    QVERIFY(box.IconHolder()->isVisible());

    QSignalSpy issue(&box, &RecordingStateBox::IssueButtonPressed);
    QCOMPARE(box.IssueButton()->objectName(), QString("IssueButtonMax"));
    QTest::mousePress(box.IssueButton(), Qt::LeftButton);
    // Despite its name, the signal comes with the release of the button, not with the press.
    QVERIFY(issue.isEmpty());
    QTest::mouseRelease(box.IssueButton(), Qt::LeftButton);
    QCOMPARE(issue.size(), 1);

    box.ClearSpectrum();
    QCOMPARE(box.Meter()->Levels().size(), 100);
}

void LevelMeterTest::levelsFromAnotherThreadDuringTicks()
{
    RecordingStateBox box;
    box.TickTimer()->stop();
    box.Meter()->resize(600, 28);
    std::atomic<bool> ticking{false};
    std::atomic<bool> done{false};
    // The feeder starts once the ticks run, so both sides overlap however the threads are scheduled.
    std::thread feeder([&box, &ticking, &done] {
        while (!ticking)
            std::this_thread::yield();
        // Every level is 10000, so the mean of a batch is 10000 however the ticks divide the
        // levels, and the last bar's height can be predicted.
        for (int i = 0; i < 20000; ++i)
            box.AddLevel(10000.0f);
        done = true;
    });
    int ticks = 0;
    // The first tick runs before the feeder is let go, and ticking then goes on until the feeder
    // reports its last level.
    do {
        box.Tick();
        ++ticks;
        ticking = true;
    } while (!done);
    feeder.join();
    // Levels may have arrived between the loop's last Tick and its look at done. After join() no
    // more can come, so this tick collects the remainder.
    box.Tick();
    QVERIFY(ticks > 0);
    // Everything collected was consumed: one more tick adds no bar.
    const QList<float> levels = box.Meter()->Levels();
    box.Tick();
    QCOMPARE(box.Meter()->Levels(), levels);
    QVERIFY(qAbs(levels.last() - 1.0f) < 0.001f);
}

void LevelMeterTest::hiddenBoxPausesItsTicksUntilSomethingNewArrives()
{
    RecordingStateBox box;
    box.Meter()->resize(300, 28);
    // Hidden with nothing new: the first tick pauses the ticks.
    QTRY_VERIFY(box.TicksPaused());
    QVERIFY(!box.TickTimer()->isActive());

    // A level from another thread resumes them and becomes a bar; then they pause again.
    std::thread([&box] { box.AddLevel(10000.0f); }).join();
    QTRY_VERIFY(qAbs(box.Meter()->Levels().last() - 1.0f) < 0.001f);
    QTRY_VERIFY(box.TicksPaused());

    // A new time resumes them and is shown.
    box.SetElapsed(5000);
    // Called on the timer's own thread, SetElapsed has to restart it before returning, so no
    // waiting is needed here.
    QVERIFY(box.TickTimer()->isActive());
    QTRY_COMPARE(box.TimeLabel()->text(), QString("00:00:05"));
    QTRY_VERIFY(box.TicksPaused());

    // A shown box ticks with nothing new; hidden again, it pauses.
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QVERIFY(box.TickTimer()->isActive());
    // Three tick times with nothing new give a wrongly pausing box time to stop its timer.
    QTest::qWait(3 * RecordingStateBox::kTickMs);
    QVERIFY(box.TickTimer()->isActive());
    QVERIFY(!box.TicksPaused());
    box.hide();
    QTRY_VERIFY(box.TicksPaused());
}

// The class with Q_OBJECT is defined in this source file, so its moc output is included here too.
HX_QTEST_MAIN(LevelMeterTest)
#include "LevelMeterTest.moc"
