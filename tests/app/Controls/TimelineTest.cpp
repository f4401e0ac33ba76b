// The timeline ruler: where the ticks land around the centred position, their labels, the tick
// map it announces, and the side its ruler line is drawn on.

#include "Controls/TimelineControl.h"

#include "Controls/FontHelper.h"
#include "KitTestSupport.h"
#include "hxtest/QtTestMain.h"

#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <cstdlib>

using TickMap = QMap<qint64, float>;
// Lets the map travel in a QVariant, which addColumn(), QFETCH and the signal spy rely on. The
// alias is needed because the comma in QMap<qint64, float> would split the macro's argument in
// two.
Q_DECLARE_METATYPE(TickMap)

namespace {

// Each pair is a time in milliseconds and the x position of its tick. If a time is given twice,
// the later position wins.
TickMap Ticks(std::initializer_list<std::pair<qint64, float>> ticks)
{
    TickMap map;
    for (const auto& tick : ticks)
        map.insert(tick.first, tick.second);
    return map;
}

// One hour in milliseconds, far enough past the positions used with it that the end of the
// recording cuts off no tick.
constexpr qint64 kLong = 3600000;

} // namespace

class TimelineTest : public QObject {
    Q_OBJECT
private slots:
    void ticksAroundThePosition_data();
    void ticksAroundThePosition();
    void timeTexts_data();
    void timeTexts();
    void theTickCountFollowsTheWidth_data();
    void theTickCountFollowsTheWidth();
    void theRulerLineSide_data();
    void theRulerLineSide();
    void labelsAndLinesAsDrawnInPlace_data();
    void labelsAndLinesAsDrawnInPlace();
};

// The expected values follow x = width / 2 + (time - position) * 80 / 10000: one tick every ten
// seconds, 80 px apart, with the position in the centre. For width 400 and position 25000, the
// tick at 60000 lies at 200 + 280 = 480. It is announced although it is past the right edge.
void TimelineTest::ticksAroundThePosition_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<TickMap>("expected");
    QTest::newRow("position 0, width 400: tick 0 at the centre")
        << 400 << qint64(0) << qint64(60000)
        << Ticks({{0, 200}, {10000, 280}, {20000, 360}, {30000, 440}, {40000, 520}});
    QTest::newRow("position 25000, width 400: the position at the centre")
        << 400 << qint64(25000) << kLong
        << Ticks({{0, 0}, {10000, 80}, {20000, 160}, {30000, 240}, {40000, 320}, {50000, 400}, {60000, 480}});
    // One second is a tenth of the tick spacing, 80 / 10 = 8 px. The tick at 0 is kept although it
    // has left the ruler at -8.
    QTest::newRow("one second later the ruler is 8 px further left")
        << 400 << qint64(26000) << kLong
        << Ticks({{0, -8}, {10000, 72}, {20000, 152}, {30000, 232}, {40000, 312}, {50000, 392}, {60000, 472}});
    // A tick exactly at the position counts as one behind it: 40000 to 100000 are seven ticks, and
    // 110000 to 170000 are the seven ahead.
    QTest::newRow("width 800: seven ticks each way at most")
        << 800 << qint64(100000) << kLong
        << Ticks({{40000, -80}, {50000, 0}, {60000, 80}, {70000, 160}, {80000, 240}, {90000, 320}, {100000, 400},
                  {110000, 480}, {120000, 560}, {130000, 640}, {140000, 720}, {150000, 800}, {160000, 880},
                  {170000, 960}});
    // The duration limits only the ticks ahead of the position. Those at 10000 and 20000 stay
    // although they are later than the duration of 0.
    QTest::newRow("duration 0: only the ticks behind") << 400 << qint64(25000) << qint64(0)
                                                        << Ticks({{0, 0}, {10000, 80}, {20000, 160}});
    QTest::newRow("a tick at the total duration is drawn")
        << 400 << qint64(0) << qint64(30000) << Ticks({{0, 200}, {10000, 280}, {20000, 360}, {30000, 440}});
    // 401 / 2 is taken as 200, so the tick at 0 lies at 200 - 40 = 160 and not at 160.5.
    QTest::newRow("odd width: the centre is truncated") << 401 << qint64(5000) << qint64(10000)
                                                         << Ticks({{0, 160}, {10000, 240}});
}

void TimelineTest::ticksAroundThePosition()
{
    QFETCH(int, width);
    QFETCH(qint64, position);
    QFETCH(qint64, duration);
    QFETCH(TickMap, expected);
    TimelineControl timeline(1);
    timeline.resize(width, 32);
    timeline.show();
    QVERIFY(QTest::qWaitForWindowExposed(&timeline));
    // The spy is connected once the window is up, so that announcements made while it was resized
    // and shown are not counted below.
    QSignalSpy announced(&timeline, &TimelineControl::scalePointChanged);
    timeline.SetTotalDuration(duration);
    timeline.SetCurrentPosition(position);
    // Each setter announces once. The first map still belongs to the old position, so only the
    // last one has both values.
    QCOMPARE(announced.count(), 2);
    QCOMPARE(announced.last().first().value<TickMap>(), expected);
    // The drawn scale holds the same ticks with their labels.
    QCOMPARE(timeline.Scale().size(), expected.size());
    // The announced map goes from time to x, the drawn scale from x to label. The value of one is
    // therefore looked up as the key of the other.
    for (auto tick = expected.cbegin(); tick != expected.cend(); ++tick) {
        QVERIFY2(timeline.Scale().contains(tick.value()), qPrintable(QString::number(tick.value())));
        QCOMPARE(timeline.Scale().value(tick.value()), TimelineControl::FormatTime(tick.key()));
    }
}

void TimelineTest::timeTexts_data()
{
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "00:00";
    QTest::newRow("five seconds") << qint64(5000) << "00:05";
    // Parts of a second are cut off, not rounded: 999 ms is still 00:00.
    QTest::newRow("below a second") << qint64(999) << "00:00";
    QTest::newRow("forty seconds") << qint64(40000) << "00:40";
    // 59 * 60000 + 59000, the last whole second without an hours field. One second more switches
    // to three fields.
    QTest::newRow("just below an hour") << qint64(3599000) << "59:59";
    QTest::newRow("one hour") << qint64(3600000) << "01:00:00";
    // Hours neither wrap into days nor stop at two digits.
    QTest::newRow("hours unbounded") << qint64(123) * 3600000 << "123:00:00";
    QTest::newRow("hours, minutes, seconds") << qint64(2 * 3600000 + 5 * 60000 + 9000) << "02:05:09";
}

void TimelineTest::timeTexts()
{
    QFETCH(qint64, milliseconds);
    QFETCH(QString, text);
    QCOMPARE(TimelineControl::FormatTime(milliseconds), text);
}

void TimelineTest::theTickCountFollowsTheWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("tickCount");
    // The counts match width / 80 in whole numbers plus 4: 400 gives 5 + 4, 800 gives 10 + 4, and
    // 79 gives 0 + 4.
    QTest::newRow("400") << 400 << 9;
    QTest::newRow("800") << 800 << 14;
    QTest::newRow("79") << 79 << 4;
}

void TimelineTest::theTickCountFollowsTheWidth()
{
    QFETCH(int, width);
    QFETCH(int, tickCount);
    TimelineControl timeline(0);
    // The count before any resize is a fixed starting value. The width takes effect only with the
    // resize that follows.
    QCOMPARE(timeline.TickCount(), 10);
    timeline.resize(width, 32);
    timeline.show();
    QVERIFY(QTest::qWaitForWindowExposed(&timeline));
    QCOMPARE(timeline.TickCount(), tickCount);
}

void TimelineTest::theRulerLineSide_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("lineRow");
    QTest::addColumn<int>("clearRow");
    QTest::addColumn<int>("tickRow");
    // The ruler is 32 px high, so row 31 is its last and row 0 its first. The tick rows lie
    // halfway between the ruler line and y = 16, where the tick lines end: 24 in mode 1, 8 in mode
    // 0.
    QTest::newRow("mode 1 along the bottom") << 1 << 31 << 0 << 24;
    QTest::newRow("mode 0 along the top") << 0 << 0 << 31 << 8;
}

void TimelineTest::theRulerLineSide()
{
    QFETCH(int, mode);
    QFETCH(int, lineRow);
    QFETCH(int, clearRow);
    QFETCH(int, tickRow);
    TimelineControl timeline(mode);
    timeline.resize(400, 32);
    timeline.show();
    QVERIFY(QTest::qWaitForWindowExposed(&timeline));
    timeline.SetTotalDuration(kLong);
    timeline.SetCurrentPosition(25000);
    // x = 100 lies between ticks, clear of their lines and labels.
    QCOMPARE(kittest::PixelAt(&timeline, QPoint(100, lineRow)), QColor(68, 68, 68));
    QCOMPARE(kittest::PixelAt(&timeline, QPoint(100, clearRow)), QColor(0x1c, 0x1c, 0x1c));
    // The tick line of 20000 ms (x = 160) runs from the ruler line to y = 16.
    QCOMPARE(kittest::PixelAt(&timeline, QPoint(160, tickRow)), QColor(68, 68, 68));
}

// The ruler as its lines and labels drawn in place: the ground, the ruler line (2 pixels on the
// edge), each tick's line down to y = 16, its time at (x + 4, 16) in 10 px and the duration at
// (x + 4, 28) in 8 px.
QImage RulerDrawnInPlace(const TimelineControl& timeline, int mode, qint64 duration)
{
    QImage image(timeline.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0x1c, 0x1c, 0x1c));
    QPainter painter(&image);
    // In mode 1 this is one past the last row. The 2 px pen straddles that edge, and the half
    // inside the image paints row 31.
    const int rulerY = mode == 1 ? timeline.height() : 0;
    painter.setPen(QPen(QColor(68, 68, 68), 2));
    painter.drawLine(0, rulerY, timeline.width(), rulerY);
    QFont font(FontHelper::Instance().Family());
    for (auto tick = timeline.Scale().cbegin(); tick != timeline.Scale().cend(); ++tick) {
        // The keys are floats and the fraction is dropped, so a tick at 277.6 is drawn in column
        // 277.
        const int x = int(tick.key());
        painter.setPen(QPen(QColor(68, 68, 68), 1));
        // Runs from either edge to y = 16, upward in mode 1 and downward in mode 0.
        painter.drawLine(x, rulerY, x, 16);
        painter.setPen(QColor(186, 186, 186));
        // The font object is shared by both texts, so size and weight are set again before each of
        // them.
        font.setPixelSize(10);
        font.setWeight(63);
        painter.setFont(font);
        painter.drawText(x + 4, 16, tick.value());
        font.setPixelSize(8);
        font.setWeight(QFont::Normal);
        painter.setFont(font);
        // The second text is the total duration, so it is the same under every tick.
        painter.drawText(x + 4, 28, TimelineControl::FormatTime(duration));
    }
    return image;
}

void TimelineTest::labelsAndLinesAsDrawnInPlace_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<QRect>("exposed");
    const QRect whole(0, 0, 640, 32);
    QTest::newRow("mode 1, minutes") << 1 << qint64(25000) << qint64(3599000) << whole;
    // A position off the ten-second grid gives ticks between pixels: the one at 7200000 is 5300 *
    // 0.008 = 42.4 px left of the centre at 320, so at 277.6. The times also need their hours
    // field here.
    QTest::newRow("mode 0, hours") << 0 << qint64(7205300) << qint64(7200000 * 2) << whole;
    QTest::newRow("mode 0, the first tick at the centre") << 0 << qint64(0) << qint64(60000) << whole;
    // The part covers columns 333 to 503. The labels of the ticks at 320 and 480 start at 324 and
    // 484, so the left edge cuts into the first and the right edge falls just after the start of
    // the other.
    QTest::newRow("mode 1, a part cutting labels") << 1 << qint64(3600000) << qint64(7200000) << QRect(333, 0, 171, 32);
    QTest::newRow("mode 0, a part left of every label") << 0 << qint64(3600000) << qint64(7200000) << QRect(0, 0, 30, 32);
}

void TimelineTest::labelsAndLinesAsDrawnInPlace()
{
    QFETCH(int, mode);
    QFETCH(qint64, position);
    QFETCH(qint64, duration);
    QFETCH(QRect, exposed);
    TimelineControl timeline(mode);
    timeline.resize(640, 32);
    // The ruler is never shown here. render() paints a widget into an image without a window on
    // screen.
    timeline.SetTotalDuration(duration);
    timeline.SetCurrentPosition(position);
    // Twice: the second time from the labels' pictures made the first time.
    for (int pass = 0; pass < 2; ++pass) {
        QImage drawn(timeline.size(), QImage::Format_ARGB32_Premultiplied);
        // A colour the ruler does not use, so a pixel painted outside the exposed part is noticed.
        drawn.fill(Qt::magenta);
        // The part rendered where it lies in the ruler.
        timeline.render(&drawn, exposed.topLeft(), QRegion(exposed));
        // The expected picture takes its ticks from the control's own Scale(). It therefore checks
        // how they are drawn, while their positions are checked by ticksAroundThePosition.
        const QImage expected = RulerDrawnInPlace(timeline, mode, duration);
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor want = exposed.contains(x, y) ? expected.pixelColor(x, y) : QColor(Qt::magenta);
                const QColor got = drawn.pixelColor(x, y);
                // The largest difference among red, green and blue decides, and a difference of 1
                // is allowed, since blending a label from a stored picture may round differently
                // from drawing it directly.
                const int worst = std::max({std::abs(want.red() - got.red()), std::abs(want.green() - got.green()),
                                            std::abs(want.blue() - got.blue())});
                QVERIFY2(worst <= 1, qPrintable(QString("pass %1 at %2,%3").arg(pass).arg(x).arg(y)));
            }
        }
    }
}

HX_QTEST_MAIN(TimelineTest)
#include "TimelineTest.moc"
