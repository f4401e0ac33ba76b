/*
 * Lays out the focus section and leaves its behaviour to an AutoManualSlider. The constructor
 * builds label, switch and slider, hands the last two to that helper and passes its two signals on
 * under this class's names. Its order matters: the start state is applied before the signals are
 * connected, and camera answers are taken only after the slider has its first range. The two
 * setters go straight to the helper.
 */
#include "UI/CameraHome/FocusSettingWidget.h"

#include "Controls/FontHelper.h"
#include "Controls/ImageSwitch.h"
#include "UI/CameraHome/AutoManualSlider.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QSpacerItem>
#include <QVBoxLayout>

FocusSettingWidget::FocusSettingWidget(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName("FocusSettingWidget");
    resize(362, 100);
    setMinimumHeight(52);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName("verticalLayout");
    layout->setSpacing(16);
    layout->setContentsMargins(23, 16, 19, 16);
    auto* row = new QWidget(this);
    row->setObjectName("widget");
    row->setMinimumHeight(21);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setObjectName("horizontalLayout");
    rowLayout->setContentsMargins(0, 0, 0, 0);
    m_label = new QLabel(row);
    m_label->setObjectName("labelAutoFocus");
    m_label->setStyleSheet("color: rgb(255, 255, 255);");
    auto* holder = new QWidget(row);
    holder->setObjectName("autoFocusSwitch");
    holder->setMaximumSize(41, 21);
    holder->setMinimumSize(37, 21);
    rowLayout->addWidget(m_label);
    rowLayout->addWidget(holder);
    layout->addWidget(row);
    // The stretch holds the switch row at the top, also when the slider below it is hidden.
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName("horizontalSliderFocus");
    m_slider->setMinimumHeight(15);
    m_slider->setStyleSheet(
        "QSlider::groove:horizontal{background:#128FFF;height:6px;border-radius:2px;left:0px;right:0px;"
        "top:-1px;bottom:-1px;}"
        "QSlider::sub-page:horizontal{background:#128FFF;border-radius:2px;}"
        "QSlider::add-page:horizontal{background:white;border-radius:2px;}"
        "QSlider::handle:horizontal{background:#128FFF;border:1px solid white;width:12px;border-radius:7px;"
        "margin-top:-4px;margin-bottom:-4px;}"
        "QSlider::handle:horizontal:hover{background:white;}");
    // The slider still has Qt's default range of 0 to 99 here, so 50 is accepted for the moment.
    m_slider->setValue(50);
    layout->addWidget(m_slider);

    m_switch = new ImageSwitch(":/image/icSwitchOn_3x.png", ":/image/icSwitchOff_3x.png", holder);
    m_switch->setObjectName("autoFocusImageSwitch");
    m_switch->setGeometry(0, 0, 37, 21);
    // Has to precede apply(), which takes the switch's state to decide whether the slider shows.
    m_switch->SetChecked(true);
    // The slider is passed twice: it is the control and also the whole part that shows only in
    // manual mode.
    m_control = new AutoManualSlider({PROPERTY_FOCUS, PROPERTY_AUTO_FOCUS, "s_finishRangeProperty focus: max",
                                      "auto focus:", 60},
                                     this, m_switch, m_slider, m_slider);
    // Auto focus starts on: the slider is hidden before anyone listens.
    m_control->apply();
    connect(m_control, &AutoManualSlider::autoChanged, this, &FocusSettingWidget::autoFocusChanged);
    connect(m_control, &AutoManualSlider::valueSaved, this, &FocusSettingWidget::focusValueChanged);
    // The value 50 set above lies below this range, so QSlider raises it to 300. These bounds hold
    // until a camera answer brings others.
    m_slider->setRange(300, 650);
    // Page Up and Page Down then move by 1 instead of Qt's default 10.
    m_slider->setPageStep(1);
    QFont font;
    font.setFamily(FontHelper::Instance().Family());
    font.setPixelSize(15);
    font.setBold(true);
    m_label->setFont(font);
    // Comes after the range above, which would otherwise overwrite one reported by the camera.
    m_control->listen();
    onRetranslateUi();
}

FocusSettingWidget::~FocusSettingWidget() = default;

void FocusSettingWidget::setAutoFocus(bool on)
{
    m_control->setAuto(on);
}

// QSlider keeps the value inside its current range: with 300 to 650 in force, 200 leaves the
// slider at 300.
void FocusSettingWidget::setFocusValue(int value)
{
    m_control->setValue(value);
}

void FocusSettingWidget::onRetranslateUi()
{
    m_label->setText(tr("Auto Focus"));
}
