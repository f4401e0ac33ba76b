/*
 * Draws a record button that unfolds into a fan with two choices. The checked state of m_start is
 * the single record of whether the fan is open: toggling it runs OnToggled, which sets the mask
 * and shows or hides the choices, and paintEvent reads it to draw the fan. Pick and hideEvent
 * close the fan by unchecking it.
 */
#include "HXViews/CoreViews/ASRViews/AsrRecording/AsrRecordingButton.h"

#include "Controls/HXButton.h"
#include "Controls/HXToolButton.h"

#include <QPainter>
#include <QRegion>

namespace {

constexpr int kSide = 316;
// Leaves 2 pixels around the 80 by 80 button placed at (180, 180).
const QRect kClosedMask(178, 178, 84, 84);

} // namespace

AsrRecordingButton::AsrRecordingButton(QWidget* parent) : HXWidgetBase(parent)
{
    setObjectName("AsrRecordingButton");
    setFixedSize(kSide, kSide);
    m_start = new HXButton(this);
    m_start->setObjectName("AsrRecordingStartButton");
    m_start->setCheckable(true);
    m_start->setGeometry(180, 180, 80, 80);
    m_meeting = new HXToolButton(this);
    m_meeting->setObjectName("MeetingRecordingButton");
    m_meeting->setGeometry(130, 67, 180, 85);
    m_voiceMemo = new HXToolButton(this);
    m_voiceMemo->setObjectName("VoiceMemoButton");
    m_voiceMemo->setGeometry(40, 193, 150, 85);
    connect(m_start, &QAbstractButton::toggled, this, &AsrRecordingButton::OnToggled);
    connect(m_meeting->InnerButton(), &QAbstractButton::clicked, this, [this] { Pick(AsrModels::Meeting); });
    connect(m_voiceMemo->InnerButton(), &QAbstractButton::clicked, this, [this] { Pick(AsrModels::VoiceMemo); });
    // The button starts unchecked and emits no toggled signal for that, so the closed look is
    // applied by hand.
    OnToggled(false);
    RetranslateUi();
}

bool AsrRecordingButton::IsOpen() const
{
    return m_start->isChecked();
}

void AsrRecordingButton::RetranslateUi()
{
    m_meeting->SetText(tr("Meeting Recording"));
    m_voiceMemo->SetText(tr("Voice Memo"));
}

void AsrRecordingButton::OnToggled(bool open)
{
    if (open)
        clearMask();
    else
        setMask(QRegion(kClosedMask));
    m_meeting->setVisible(open);
    m_voiceMemo->setVisible(open);
    update();
}

void AsrRecordingButton::Pick(AsrModels::AsrRecordingMode mode)
{
    // The fan closes before the signal goes out, so receivers already find IsOpen() false.
    m_start->setChecked(false);
    emit RecordingButtonPressed(mode);
}

void AsrRecordingButton::paintEvent(QPaintEvent* event)
{
    HXWidgetBase::paintEvent(event);
    if (!m_start->isChecked())
        return;
    // For a side of 316 the ellipse below spans 632 pixels from (5, 5), which puts its centre at
    // (321, 321), just outside the corner. Qt counts angles in sixteenths of a degree, hence the
    // factor 16.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(34, 34, 34, 0), 0));
    painter.setBrush(QColor(34, 34, 34, 230));
    // The upper-left quarter of a circle centred near the bottom-right corner, behind the button.
    painter.drawPie(QRect(5, 5, width() * 2, height() * 2), 90 * 16, 90 * 16);
}

void AsrRecordingButton::hideEvent(QHideEvent* event)
{
    // A button hidden with its fan open comes back closed.
    m_start->setChecked(false);
    HXWidgetBase::hideEvent(event);
}
