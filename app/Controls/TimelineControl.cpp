#include "Controls/TimelineControl.h"

#include "Controls/FontHelper.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPainter>
#include <QPen>


namespace {

const QColor kRulerColour(68, 68, 68);
const QColor kLabelColour(186, 186, 186);
constexpr int kTickBottomY = 16;
constexpr int kLabelBaselineY = 16;
constexpr int kDurationBaselineY = 28;
constexpr int kLabelIndentX = 4;

QString TwoDigits(qint64 value)
{
    return QString("%1").arg(value, 2, 10, QChar('0'));
}

} // namespace

TimelineControl::TimelineControl(int mode, QWidget* parent) : QWidget(parent), m_mode(mode)
{
    static const int positionsType = qRegisterMetaType<QMap<qint64, float>>("QMap<qint64,float>");
    Q_UNUSED(positionsType);
    setStyleSheet("background: #1c1c1c");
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
    }
    emit scalePointChanged(positions);
    repaint();
}

void TimelineControl::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(FontHelper::Instance().Family());

    const int rulerY = m_mode == 1 ? height() : 0;
    painter.setPen(QPen(kRulerColour, 2));
    painter.drawLine(0, rulerY, width(), rulerY);

    const QString duration = FormatTime(m_durationMs);
    for (auto entry = m_scale.cbegin(); entry != m_scale.cend(); ++entry) {
        const int x = static_cast<int>(entry.key());
        painter.setPen(QPen(kRulerColour, 1));
        painter.drawLine(x, rulerY, x, kTickBottomY);

        painter.setPen(kLabelColour);
        font.setPixelSize(10);
        font.setWeight(63);
        painter.setFont(font);
        painter.drawText(x + kLabelIndentX, kLabelBaselineY, entry.value());

        font.setPixelSize(8);
        font.setWeight(QFont::Normal);
        painter.setFont(font);
        painter.drawText(x + kLabelIndentX, kDurationBaselineY, duration);
    }
}
