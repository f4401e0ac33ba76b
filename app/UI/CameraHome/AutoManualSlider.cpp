/*
 * Couples an automatic/manual switch with a slider for one camera property. In manual mode a
 * slider step is written to the camera at once and valueSaved follows after a pause; in automatic
 * mode the manual part is hidden and slider moves write nothing. Values come from the user, from
 * setAuto and setValue, or, once listen has been called, from the camera through onRange.
 */
#include "UI/CameraHome/AutoManualSlider.h"

#include "Camera/QCameraSettingSyn.h"
#include "Controls/HXToolTip.h"
#include "Controls/ImageSwitch.h"
#include "Controls/SliderRange.h"

#include <QDebug>
#include <QEvent>
#include <QSlider>

#include <algorithm>
#include <cmath>

AutoManualSlider::AutoManualSlider(const Setup& setup, QWidget* owner, ImageSwitch* autoSwitch, QSlider* slider,
                                   QWidget* manualPart)
    : QObject(owner), m_setup(setup), m_owner(owner), m_switch(autoSwitch), m_slider(slider),
      m_manualPart(manualPart), m_tip(new HXToolTip(owner))
{
    m_tip->SetBackgroundImages(QImage(":/Images/Images/Common/ToolTip/leftBlue.9.png"),
                               QImage(":/Images/Images/Common/ToolTip/topBlue.9.png"),
                               QImage(":/Images/Images/Common/ToolTip/rightBlue.9.png"),
                               QImage(":/Images/Images/Common/ToolTip/bottomBlue.9.png"));
    m_tip->hide();
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(kSaveDelayMs);
    // Reads the slider when the timer fires, so a drag over many steps reports only the value it
    // ended on.
    connect(&m_saveTimer, &QTimer::timeout, this, [this] {
        m_saveTimer.stop();
        emit valueSaved(m_slider->value());
    });
    connect(m_switch, &ImageSwitch::clicked, this, [this] { apply(); });
    connect(m_slider, &QSlider::valueChanged, this, &AutoManualSlider::onSliderValue);
    m_slider->installEventFilter(this);
}

void AutoManualSlider::listen()
{
    // Call it once: Qt keeps duplicate connections, and a second call would handle each range
    // twice.
    connect(QCameraSettingSyn::GetInstance(), &QCameraSettingSyn::s_finishRangeProperty, this,
            &AutoManualSlider::onRange);
}

void AutoManualSlider::apply()
{
    const bool on = m_switch->IsChecked();
    // Listeners learn of the new mode before the manual value is written.
    emit autoChanged(on);
    if (!on)
        write(m_slider->value());
    m_manualPart->setVisible(!on);
}

void AutoManualSlider::setAuto(bool on)
{
    m_switch->SetChecked(on);
    apply();
}

void AutoManualSlider::setValue(int value)
{
    m_slider->setValue(value);
    // An unchanged slider value emits no valueChanged, so this write is what sends it to the
    // camera.
    if (!m_switch->IsChecked())
        write(value);
}

void AutoManualSlider::write(int value)
{
    QCameraSettingSyn::GetInstance()->setProperty(m_setup.valueProperty, value, kPropertyFlagManual);
}

void AutoManualSlider::onSliderValue(int value)
{
    // The slider moves on to a step of the camera's range; that change is the one written.
    const auto onStep = static_cast<int>(
        SliderRange{m_slider->minimum(), m_slider->maximum(), std::max(1, m_slider->singleStep())}.Snap(value));
    // Off a step, setValue emits valueChanged again and that nested call does the writing, so this
    // one stops here. The step is raised to at least 1 above, so Snap never gets 0.
    if (onStep != value) {
        m_slider->setValue(onStep);
        return;
    }
    if (m_switch->IsChecked())
        return;
    // Each change restarts the delay, while the write to the camera does not wait.
    m_saveTimer.start();
    write(value);
    m_tip->UpdateText(QString::number(m_slider->value()));
    showTip();
}

int AutoManualSlider::tipOffsetX() const
{
    const int span = m_slider->maximum() - m_slider->minimum();
    const float share = span > 0 ? float(m_slider->value() - m_slider->minimum()) / float(span) : 0.0f;
    // For a width of 315 the offset runs from -150 at the minimum over 0 in the middle to 150 at
    // the maximum. An empty range counts as the minimum, which avoids a division by zero.
    return int(std::trunc(share * float(m_slider->width() - 15) - 150.0f));
}

void AutoManualSlider::showTip()
{
    m_tip->ShowAt(m_owner, HXToolTip::Above, tipOffsetX(), m_setup.tipOffsetY);
}

void AutoManualSlider::onRange(RangeInf range)
{
    if (!range.success)
        return;
    if (range.property == m_setup.valueProperty) {
        qDebug() << m_setup.rangeLog << range.maximum << " min:" << range.minimum << " cur:" << range.value;
        // The limits go first, because QSlider clamps a value to them: 80 set under an old maximum
        // of 50 would become 50.
        m_slider->setRange(range.minimum, range.maximum);
        m_slider->setSingleStep(range.step);
        m_slider->setValue(range.value);
    } else if (range.property == m_setup.autoProperty) {
        qDebug() << m_setup.autoLog << range.value;
        m_switch->SetChecked(range.value == 1);
        apply();
    }
}

bool AutoManualSlider::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_slider) {
        if (event->type() == QEvent::Enter && !m_switch->IsChecked()) {
            m_tip->SetText(QString::number(m_slider->value()), 0, true);
            showTip();
        } else if (event->type() == QEvent::Leave) {
            m_tip->hide();
        }
    }
    return QObject::eventFilter(watched, event);
}
