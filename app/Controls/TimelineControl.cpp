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
    // The labels' pixels, to be drawn at `offset` from the picture's place.
    struct Picture {
        QImage image;
        QPoint offset;
    };

    // A copy (the image is shared, not copied): a later call may drop the cached one.
    static Picture Get(const TickKey& key)
    {
        static QCache<TickKey, Picture> cache(kCacheBytes);
        if (const Picture* found = cache.object(key))
            return *found;
        const Picture made = Trimmed(Make(key));
        cache.insert(key, new Picture(made), std::max(1, int(made.image.sizeInBytes())));
        return made;
    }

private:
    static constexpr int kCacheBytes = 8 << 20;
    // Room right of the texts for antialiased edges and glyphs that overhang their advance.
    static constexpr int kPad = 2;

    // The labels' fonts, made again only when the application's family changes (a font made
    // anew looks its engine up again for each text), and the last duration's text and width.
    struct Labels {
        QString family;
        QFont time;
        QFont duration;
        qint64 durationMs = -1;
        QString durationText;
        int durationWidth = 0;
    };

    static QFont Font(const QString& family, int pixelSize, int weight)
    {
        QFont font(family);
        font.setPixelSize(pixelSize);
        font.setWeight(weight);
        return font;
    }

    static const Labels& LabelsFor(qint64 durationMs)
    {
        static Labels labels;
        const QString family = FontHelper::Instance().Family();
        if (labels.family != family || labels.durationMs < 0) {
            labels.family = family;
            labels.time = Font(family, 10, 63);
            labels.duration = Font(family, 8, QFont::Normal);
            labels.durationMs = -1;
        }
        if (labels.durationMs != durationMs) {
            labels.durationMs = durationMs;
            labels.durationText = TimelineControl::FormatTime(durationMs);
            labels.durationWidth = QFontMetrics(labels.duration).horizontalAdvance(labels.durationText);
        }
        return labels;
    }

    static QImage Make(const TickKey& key)
    {
        const Labels& labels = LabelsFor(key.durationMs);
        const QString time = TimelineControl::FormatTime(key.timeMs);
        const QString& duration = labels.durationText;
        const QFont& timeFont = labels.time;
        const QFont& durationFont = labels.duration;
        const int width = kLabelIndentX + kPad - kPictureOffset.x() +
                          std::max(QFontMetrics(timeFont).horizontalAdvance(time), labels.durationWidth);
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

    // The picture without its rows and columns of bare ground (the ruler is filled with it
    // before): fewer pixels to copy for every tick drawn. Kept whole at a fractional pixel ratio,
    // where a cut would not fall on a whole logical pixel.
    static Picture Trimmed(const QImage& picture)
    {
        const qreal ratio = picture.devicePixelRatio();
        const int step = int(ratio);
        if (step < 1 || qreal(step) != ratio)
            return {picture, QPoint()};
        const QRgb ground = kGroundColour.rgb();
        int left = picture.width(), right = -1, top = picture.height(), bottom = -1;
        for (int y = 0; y < picture.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            for (int x = 0; x < picture.width(); ++x) {
                if (line[x] == ground)
                    continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        if (right < 0)
            return {QImage(), QPoint()};
        // Whole logical pixels.
        left -= left % step;
        top -= top % step;
        right += step - 1 - right % step;
        bottom += step - 1 - bottom % step;
        const QRect kept = QRect(QPoint(left, top), QPoint(right, bottom)) & picture.rect();
        QImage image = picture.copy(kept);
        image.setDevicePixelRatio(ratio);
        return {image, QPoint(left / step, top / step)};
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
        const TickPictures::Picture picture = TickPictures::Get(key);
        if (!picture.image.isNull())
            painter.drawImage(QPoint(x, 0) + kPictureOffset + picture.offset, picture.image);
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
