/*
 * Gathers sound levels from other threads and turns them into meter bars on the widget's own
 * thread. AddLevel only appends to m_levels under m_levelsMutex; Tick averages the list and
 * empties it. SetElapsed likewise only stores a number, which Tick formats into the label.
 * m_paused links the two sides: Tick sets it when it stops the timer of a hidden, quiet box, and
 * AddLevel, SetElapsed or showEvent get the timer going again through ResumeTicks. The other
 * setters touch widgets directly and belong on the widget's thread.
 */
#include "Controls/RecordingStateBox.h"

#include "Common/DurationText.h"
#include "Controls/HXButton.h"
#include "Controls/HXPcmSpectrum.h"
#include "Controls/IconPixmap.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
const char* const kWhiteDot = "QLabel{background-color:#FFFFFF;border-radius: 7px;}";
const char* const kOrangeDot = "QLabel{background-color:#eb4f00;border-radius: 7px;}";
} // namespace

RecordingStateBox::RecordingStateBox(QWidget* parent) : QWidget(parent)
{
    setMinimumHeight(70);
    m_timeLabel = new QLabel(this);
    m_timeLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_timeLabel->setStyleSheet("font-size:25px");
    m_timeLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_stateDot = new QLabel(this);
    m_stateDot->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    m_stateDot->setFixedSize(14, 14);
    m_stateDot->setStyleSheet(kWhiteDot);
    m_issueButton = new HXButton(this);
    m_issueButton->setObjectName("IssueButtonMax");
    connect(m_issueButton, &HXButton::released, this, &RecordingStateBox::IssueButtonPressed);

    m_meter = new HXPcmSpectrum(this);
    m_meter->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* meterStack = new QStackedLayout;
    meterStack->setContentsMargins(0, 0, 0, 0);
    meterStack->setStackingMode(QStackedLayout::StackAll);
    auto* cover = new QWidget(this);
    cover->setAttribute(Qt::WA_TranslucentBackground);
    // The first widget added becomes the current one, and StackAll keeps the current one on top,
    // so the translucent cover lies over the meter, which shows through it.
    meterStack->addWidget(cover);
    meterStack->addWidget(m_meter);

    m_iconHolder = new QWidget(this);
    auto* iconLayout = new QGridLayout(m_iconHolder);
    iconLayout->setContentsMargins(0, 0, 0, 0);
    m_micIcon = new QLabel(m_iconHolder);
    iconLayout->addWidget(m_micIcon);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(8);
    top->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    top->addWidget(m_timeLabel);
    top->addWidget(m_issueButton);
    top->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->setSpacing(10);
    bottom->addWidget(m_stateDot);
    bottom->addLayout(meterStack);
    bottom->addWidget(m_iconHolder);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addLayout(top);
    layout->addLayout(bottom);

    m_timer = new QTimer(this);
    m_timer->setInterval(kTickMs);
    connect(m_timer, &QTimer::timeout, this, &RecordingStateBox::Tick);
    // Ticks start before the box is shown; if it is still hidden at a tick with no level and no
    // new time, that tick pauses them.
    m_timer->start();
    SetMicState(true);
    m_timeLabel->setText(FormatDuration(0));
}

void RecordingStateBox::AddLevel(float value)
{
    // Out-of-range values are held at the ends of the 16-bit range.
    const float held = std::clamp(value, -32768.0f, 32767.0f);
    {
        std::lock_guard<std::mutex> lock(m_levelsMutex);
        // Clamped before the cast, since converting a float outside the qint16 range is undefined.
        // The fraction is dropped: 812.9 is stored as 812.
        m_levels.append(qint16(std::trunc(held)));
    }
    // exchange lets only the first level after a pause post a resume. The call is queued because a
    // QTimer may only be started from its own thread.
    if (m_paused.exchange(false))
        QMetaObject::invokeMethod(this, [this] { ResumeTicks(); }, Qt::QueuedConnection);
}

void RecordingStateBox::ResumeTicks()
{
    m_paused = false;
    // start() on a running timer would begin its interval anew and put off the next tick.
    if (!m_timer->isActive())
        m_timer->start();
}

void RecordingStateBox::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ResumeTicks();
}

void RecordingStateBox::ClearSpectrum()
{
    // Levels still waiting in m_levels are not dropped; they go into the next tick's bar.
    m_meter->Clear();
}

void RecordingStateBox::SetElapsed(qint64 milliseconds)
{
    m_elapsedMs = milliseconds;
    if (m_paused)
        ResumeTicks();
}

void RecordingStateBox::SetMicState(bool open)
{
    const QPixmap pixmap = LoadIconPixmapScaled(open ? ":/Images/Images/Dongle6150/icons/micopen.svg"
                                                     : ":/Images/Images/Dongle6150/icons/micclose.svg",
                                                2.0f);
    // The icon is loaded at twice its size and shown at half its pixels, so a 48 pixel wide pixmap
    // gets a 24 wide holder and stays sharp on dense screens.
    m_iconHolder->setFixedSize(pixmap.width() / 2, pixmap.height() / 2);
    m_micIcon->setScaledContents(true);
    m_micIcon->setPixmap(pixmap);
}

void RecordingStateBox::SetMicIconVisible(bool visible)
{
    m_iconHolder->setVisible(visible);
}

void RecordingStateBox::SetRecordState(int state)
{
    m_stateDot->setStyleSheet(state == 2 ? kOrangeDot : kWhiteDot);
}

QString RecordingStateBox::FormatDuration(qint64 milliseconds)
{
    return DurationText::HoursMinutesSeconds(milliseconds);
}

void RecordingStateBox::Tick()
{
    const QString time = FormatDuration(m_elapsedMs);
    // Compared before setText, which would make the two texts equal.
    const bool timeChanged = time != m_timeLabel->text();
    m_timeLabel->setText(time);
    // Held to the end of Tick, so the meter must not call back into this box's AddLevel: the mutex
    // is not recursive.
    std::lock_guard<std::mutex> lock(m_levelsMutex);
    if (m_levels.isEmpty()) {
        // Checked under the lock: a level added from now on sees the pause and resumes the ticks.
        if (!timeChanged && !isVisible()) {
            m_timer->stop();
            m_paused = true;
        }
        return;
    }
    double sum = 0.0;
    for (qint16 level : qAsConst(m_levels))
        sum += level;
    // AddLevel accepts negative values too; fabs keeps the square roots below from getting a
    // negative mean.
    const double mean = std::fabs(sum / m_levels.size());
    m_levels.clear();
    // The fourth root lifts quiet levels: a mean of 16 gives 0.2, 10000 gives 1.0 and 32767 about
    // 1.35.
    m_meter->AddLevel(float(std::sqrt(std::sqrt(mean)) / 10.0));
}
