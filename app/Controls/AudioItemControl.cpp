/*
 * Shows one recording as a fixed-size row whose look follows a dynamic property. The texts live in
 * members; the labels are made by Build, at construction or, for a deferred row, when a label
 * getter first needs them. Mouse events move the row between Normal, Hover and Pressed, and a
 * press lasts until SetPressed(false).
 */
#include "Controls/AudioItemControl.h"

#include "Controls/IconPixmap.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace {

const char* const kDurationIcon = ":/Images/Images/WirelessMic5126/icons/audioDuration.svg";

// The icon at three times its size, made once for every row (GUI thread).
const QPixmap& DurationPicture()
{
    // Made on the first call, not at program start, because a QPixmap needs the application object
    // to exist.
    static const QPixmap picture = [] {
        // An icon with a natural size of 12 by 12 is requested at 36 by 36, and the label scales
        // it down to its own square.
        const QSize natural = QSvgRenderer(QString(kDurationIcon)).defaultSize();
        return LoadIconPixmap(kDurationIcon, natural.width() * 3, natural.height() * 3);
    }();
    return picture;
}

} // namespace

AudioItemControl::AudioItemControl(const QString& title, const QString& dateTime, const QString& duration,
                                   QWidget* parent, bool deferred)
    : QWidget(parent), m_titleText(title), m_dateTimeText(dateTime), m_durationText(duration)
{
    setFixedSize(436, 85);
    setObjectName("AudioItemControl");
    // Without this attribute a QWidget subclass does not paint a style sheet background.
    setAttribute(Qt::WA_StyledBackground);
    setProperty("AudioItemState", "Normal");
    if (!deferred)
        Build();
}

void AudioItemControl::Build() const
{
    // m_title doubles as the "already built" mark, so repeated calls create no second set of
    // labels.
    if (m_title)
        return;
    // The const getters may have to build, and child widgets need a non-const parent.
    auto* self = const_cast<AudioItemControl*>(this);
    // The sample texts in the three labels are replaced before the method ends.
    m_title = new QLabel("Tx1_Rec_XXXXXXXXXX", self);
    m_title->setObjectName("AudioTitle");
    auto* infoRow = new QWidget(self);
    m_dateTime = new QLabel("2000-01-01 00:00", infoRow);
    m_dateTime->setObjectName("AudioDateTime");
    auto* durationIcon = new QLabel(infoRow);
    durationIcon->setFixedSize(12, 12);
    durationIcon->setScaledContents(true);
    durationIcon->setPixmap(DurationPicture());
    m_duration = new QLabel("00:00:00", infoRow);
    m_duration->setObjectName("AudioDuration");

    auto* infoLayout = new QHBoxLayout(infoRow);
    infoLayout->setContentsMargins(0, 0, 0, 0);
    infoLayout->setSpacing(0);
    infoLayout->setAlignment(Qt::AlignVCenter);
    infoLayout->addWidget(m_dateTime);
    // The expanding spacer takes the free width and pushes the icon and duration to the right
    // edge.
    infoLayout->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    infoLayout->addWidget(durationIcon);
    infoLayout->addItem(new QSpacerItem(4, 1, QSizePolicy::Fixed, QSizePolicy::Minimum));
    infoLayout->addWidget(m_duration);

    auto* layout = new QVBoxLayout(self);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(10);
    layout->addWidget(m_title);
    layout->addWidget(infoRow);

    m_title->setText(m_titleText);
    m_dateTime->setText(m_dateTimeText);
    m_duration->setText(m_durationText);
    // Made after the row was shown, the parts are shown with it.
    if (isVisible()) {
        // Qt leaves children added to a visible parent hidden. Showing these two direct children
        // is enough, as the labels in infoRow appear with it.
        m_title->show();
        infoRow->show();
    }
}

QString AudioItemControl::Title() const
{
    // Answers from the stored text, so asking a deferred row for its title does not build it.
    return m_titleText;
}

QLabel* AudioItemControl::TitleLabel() const
{
    Build();
    return m_title;
}

QLabel* AudioItemControl::DateTimeLabel() const
{
    Build();
    return m_dateTime;
}

QLabel* AudioItemControl::DurationLabel() const
{
    Build();
    return m_duration;
}

QString AudioItemControl::State() const
{
    return property("AudioItemState").toString();
}

void AudioItemControl::SetState(const char* state)
{
    setProperty("AudioItemState", state);
    // Qt does not re-evaluate property selectors when a dynamic property changes; unpolish and
    // polish make the style sheet apply again.
    style()->unpolish(this);
    style()->polish(this);
}

void AudioItemControl::SetPressed(bool pressed)
{
    // Flag and look are both compared: a hovered row has m_pressed false but state "Hover", so
    // SetPressed(false) must still return it to "Normal".
    const char* state = pressed ? "Pressed" : "Normal";
    // A row already in that state is not polished again (a selection releases every row).
    if (m_pressed == pressed && State() == QLatin1String(state))
        return;
    m_pressed = pressed;
    SetState(state);
}

void AudioItemControl::enterEvent(QEvent* event)
{
    setCursor(Qt::PointingHandCursor);
    // A pressed row keeps its look while the pointer enters and leaves; only the cursor changes.
    if (!m_pressed)
        SetState("Hover");
    QWidget::enterEvent(event);
}

void AudioItemControl::leaveEvent(QEvent* event)
{
    setCursor(Qt::ArrowCursor);
    if (!m_pressed)
        SetState("Normal");
    QWidget::leaveEvent(event);
}

void AudioItemControl::mousePressEvent(QMouseEvent* event)
{
    m_pressed = true;
    SetState("Pressed");
    QWidget::mousePressEvent(event);
    // Sent on the press, not the release, for any mouse button, and last, so slots find the row
    // already in the Pressed state.
    emit clicked(m_titleText);
}
