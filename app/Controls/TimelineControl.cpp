#include "Controls/TimelineControl.h"

#include "Controls/FontHelper.h"

#include <QCache>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QList>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QVarLengthArray>

#include <algorithm>
#include <cstdlib>


namespace {

const QColor kRulerColour(68, 68, 68);
const QColor kLabelColour(186, 186, 186);
constexpr int kTickBottomY = 16;
constexpr int kLabelBaselineY = 16;
constexpr int kDurationBaselineY = 28;
constexpr int kLabelIndentX = 4;

const QColor kGroundColour(0x1c, 0x1c, 0x1c);

// A tick's two labels (its time, and the recording's duration below it) on the ruler's ground,
// clear of the ruler line's rows and of the tick's line, so that the picture serves either side
// of the ruler and a tick costs one copy and its line.
struct TickKey {
    qint64 timeMs;
    qint64 durationMs;
    int height;
    qreal ratio;
    bool operator==(const TickKey& other) const
    {
        return timeMs == other.timeMs && durationMs == other.durationMs && height == other.height &&
               ratio == other.ratio;
    }
};

uint qHash(const TickKey& key, uint seed = 0)
{
    uint hash = seed;
    for (const uint part : {::qHash(key.timeMs), ::qHash(key.durationMs), uint(key.height), ::qHash(key.ratio)})
        hash ^= part + 0x9e3779b9u + (hash << 6) + (hash >> 2);
    return hash;
}

// Where a tick's picture lies from the tick's x at the top of the ruler: from the labels' left
// edge and the row above the time's digits, down to the row above the bottom edge.
const QPoint kPictureOffset(kLabelIndentX - 1, 5);

// The pictures of the ticks drawn lately, shared by every ruler (GUI thread, as painting), so
// that a label's text is laid out and drawn once and then copied. Bounded in bytes: the ticks of
// a long recording fit, the least recently drawn go first.
class TickPictures {
public:
    // A copy (the image is shared, not copied): a later call may drop the cached one.
    static QImage Get(const TickKey& key)
    {
        static QCache<TickKey, QImage> cache(kCacheBytes);
        if (const QImage* found = cache.object(key))
            return *found;
        const QImage made = Make(key);
        cache.insert(key, new QImage(made), std::max(1, int(made.sizeInBytes())));
        return made;
    }

private:
    static constexpr int kCacheBytes = 8 << 20;
    // Room right of the texts for antialiased edges and glyphs that overhang their advance.
    static constexpr int kPad = 2;

    static QFont Font(int pixelSize, int weight)
    {
        QFont font(FontHelper::Instance().Family());
        font.setPixelSize(pixelSize);
        font.setWeight(weight);
        return font;
    }

    static QImage Make(const TickKey& key)
    {
        const QString time = TimelineControl::FormatTime(key.timeMs);
        const QString duration = TimelineControl::FormatTime(key.durationMs);
        const QFont timeFont = Font(10, 63);
        const QFont durationFont = Font(8, QFont::Normal);
        const int width = kLabelIndentX + kPad - kPictureOffset.x() +
                          std::max(QFontMetrics(timeFont).horizontalAdvance(time),
                                   QFontMetrics(durationFont).horizontalAdvance(duration));
        const int height = std::max(1, key.height - 1 - kPictureOffset.y());
        QImage picture(QSize(width, height) * key.ratio, QImage::Format_RGB32);
        picture.setDevicePixelRatio(key.ratio);
        picture.fill(kGroundColour);
        QPainter painter(&picture);
        painter.translate(-kPictureOffset);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setPen(kLabelColour);
        painter.setFont(timeFont);
        painter.drawText(kLabelIndentX, kLabelBaselineY, time);
        painter.setFont(durationFont);
        painter.drawText(kLabelIndentX, kDurationBaselineY, duration);
        return picture;
    }
};

QString TwoDigits(qint64 value)
{
    return QString("%1").arg(value, 2, 10, QChar('0'));
}

} // namespace

TimelineControl::TimelineControl(int mode, QWidget* parent) : QWidget(parent), m_mode(mode)
{
    static const int positionsType = qRegisterMetaType<QMap<qint64, float>>("QMap<qint64,float>");
    Q_UNUSED(positionsType);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QString TimelineControl::FormatTime(qint64 milliseconds)
{
    const qint64 seconds = milliseconds / 1000;
    const qint64 hours = seconds / 3600;
    const qint64 rest = seconds - hours * 3600;
    const qint64 minutes = rest / 60;
    const qint64 secs = rest % 60;
    if (hours > 0)
        return QString("%1:%2:%3").arg(TwoDigits(hours), TwoDigits(minutes), TwoDigits(secs));
    return QString("%1:%2").arg(TwoDigits(minutes), TwoDigits(secs));
}

void TimelineControl::SetTotalDuration(qint64 durationMs)
{
    m_durationMs = durationMs;
    Rebuild();
}

void TimelineControl::SetCurrentPosition(qint64 positionMs)
{
    m_positionMs = positionMs;
    Rebuild();
}

void TimelineControl::resizeEvent(QResizeEvent* event)
{
    m_tickCount = width() / m_pixelsPerTick + 4;
    Rebuild();
    QWidget::resizeEvent(event);
}

void TimelineControl::Rebuild()
{
    m_scale.clear();
    m_tickTimes.clear();
    m_tickX.clear();
    const qint64 interval = m_tickIntervalMs;
    const qint64 rem = m_positionMs % interval;
    const qint64 base = m_positionMs - rem;
    const int frac = static_cast<int>(static_cast<float>(rem) / static_cast<float>(interval) *
                                      static_cast<float>(m_pixelsPerTick));
    const int ticksEachWay = m_tickCount / 2;

    // Ticks at and before the position, latest first, down to 0.
    QList<qint64> ticks;
    for (int k = 0; k < ticksEachWay; ++k) {
        const qint64 time = base - k * interval;
        if (time < 0)
            break;
        ticks.prepend(time);
    }
    m_firstTickOffset = width() / 2 - (ticks.size() - 1) * m_pixelsPerTick - frac;
    // Ticks after the position, up to and including the total duration.
    for (int k = 0; k < ticksEachWay; ++k) {
        const qint64 time = base + interval + k * interval;
        if (time > m_durationMs)
            break;
        ticks.append(time);
    }

    QMap<qint64, float> positions;
    for (int i = 0; i < ticks.size(); ++i) {
        const float x = static_cast<float>(m_pixelsPerTick * i + m_firstTickOffset);
        positions.insert(ticks[i], x);
        m_scale.insert(x, FormatTime(ticks[i]));
        m_tickTimes.push_back(ticks[i]);
        m_tickX.push_back(static_cast<int>(x));
    }
    emit scalePointChanged(positions);
    repaint();
}

void TimelineControl::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect exposed = event->rect();
    // The widget paints all of itself (opaque): the ground, the labels, then the lines.
    painter.fillRect(exposed, kGroundColour);
    // A tick's labels stay short of the next tick.
    TickKey key{0, m_durationMs, height(), devicePixelRatioF()};
    for (int i = 0; i < m_tickTimes.size(); ++i) {
        const int x = m_tickX[i];
        if (x > exposed.right() || x + m_pixelsPerTick < exposed.left())
            continue;
        key.timeMs = m_tickTimes[i];
        painter.drawImage(QPoint(x, 0) + kPictureOffset, TickPictures::Get(key));
    }

    const int rulerY = m_mode == 1 ? height() : 0;
    painter.setPen(QPen(kRulerColour, 2));
    painter.drawLine(0, rulerY, width(), rulerY);
    // Each tick's line, from the ruler line to kTickBottomY, both rows included, in one call.
    const int lineTop = std::min(rulerY, kTickBottomY);
    const int lineHeight = std::abs(rulerY - kTickBottomY) + 1;
    QVarLengthArray<QRect, 32> lines;
    for (const int x : m_tickX) {
        if (x >= exposed.left() && x <= exposed.right())
            lines.append(QRect(x, lineTop, 1, lineHeight));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(kRulerColour);
    painter.drawRects(lines.constData(), lines.size());
}
