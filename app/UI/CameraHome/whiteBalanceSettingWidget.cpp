/*
 * Builds the row's widgets and leaves their behaviour to an AutoManualSlider, which is given the
 * switch, the slider and the block around the slider. The control's two signals are passed on as
 * this widget's own, and the two setters go straight to the control. Order matters in the
 * constructor: the widgets exist before the control that uses them, the slider gets its range with
 * its signals blocked, and listen comes after that.
 */
#include "UI/CameraHome/whiteBalanceSettingWidget.h"

#include "Controls/FontHelper.h"
#include "Controls/ImageSwitch.h"
#include "UI/CameraHome/AutoManualSlider.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QSpacerItem>
#include <QVBoxLayout>

whiteBalanceSettingWidget::whiteBalanceSettingWidget(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName("whiteBalanceSettingWidget");
    resize(400, 123);
    setMinimumHeight(60);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName("verticalLayout_2");
    layout->setSpacing(16);
    layout->setContentsMargins(23, 20, 19, 0);
    auto* autoRow = new QWidget(this);
    autoRow->setObjectName("widgetAuto");
    autoRow->setFixedHeight(21);
    auto* autoLayout = new QHBoxLayout(autoRow);
    autoLayout->setObjectName("horizontalLayout");
    autoLayout->setContentsMargins(0, 0, 0, 0);
    m_label = new QLabel(autoRow);
    m_label->setObjectName("labelAuto");
    m_label->setStyleSheet("color: rgb(255, 255, 255);");
    // Reserves the switch's place in the row. The switch is created later as a child of this
    // holder, with a fixed geometry instead of a layout.
    auto* holder = new QWidget(autoRow);
    holder->setObjectName("autoSwitch");
    holder->setMaximumSize(41, 21);
    holder->setMinimumSize(37, 21);
    autoLayout->addWidget(m_label);
    autoLayout->addWidget(holder);
    layout->addWidget(autoRow);
    // Takes up the spare height, which keeps the switch row at the top and the slider block at the
    // bottom.
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* manual = new QWidget(this);
    manual->setObjectName("widgetManual");
    manual->setMinimumHeight(50);
    auto* manualLayout = new QVBoxLayout(manual);
    manualLayout->setObjectName("verticalLayout");
    manualLayout->setSpacing(8);
    manualLayout->setContentsMargins(0, 0, 0, 0);
    m_slider = new QSlider(Qt::Horizontal, manual);
    m_slider->setObjectName("horizontalSliderWhiteBalance");
    // The handle is round by arithmetic: the 6px groove plus 4px of negative margin above and
    // below gives 14px of height, 12px plus two 1px borders gives 14px of width, and the radius of
    // 7px is half of that. Change these numbers together.
    m_slider->setStyleSheet(
        "QSlider::groove:horizontal{border:0px solid rgb(44,47,55);background:qlineargradient(spread:pad, x1:0, "
        "y1:0, x2:1, y2:0, stop:0 rgba(19, 17, 216, 255), stop:0.5 rgba(126, 126, 126, 255), stop:1 rgba(220, 221, "
        "22, 255));height:6px;border-radius:2px;padding-left:0px;padding-right:0px;padding-top:-1px;"
        "padding-bottom:-1px;}"
        "QSlider::handle:horizontal{background:#128FFF;border:1px solid #fff;width:12px;margin-top:-4px;"
        "margin-bottom:-4px;border-radius:7px;}"
        "QSlider::handle:horizontal:hover{background:white;width:12px;margin-top:-4px;margin-bottom:-4px;"
        "border-radius:7px;}");
    auto* ends = new QWidget(manual);
    ends->setObjectName("widget_4");
    auto* endsLayout = new QHBoxLayout(ends);
    endsLayout->setObjectName("horizontalLayout_2");
    endsLayout->setContentsMargins(0, 0, 0, 0);
    m_min = new QLabel(ends);
    m_min->setObjectName("labelMin");
    m_max = new QLabel(ends);
    m_max->setObjectName("labelMax");
    for (QLabel* end : {m_min, m_max})
        end->setStyleSheet("color: #bababa;");
    endsLayout->addWidget(m_min);
    // Pushes the two end labels apart, so each sits under its own end of the slider.
    endsLayout->addItem(new QSpacerItem(259, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    endsLayout->addWidget(m_max);
    manualLayout->addWidget(m_slider);
    manualLayout->addWidget(ends);
    layout->addWidget(manual);

    m_switch = new ImageSwitch(":/image/icSwitchOn_3x.png", ":/image/icSwitchOff_3x.png", holder);
    m_switch->setObjectName("autoWhiteBalanceImageSwitch");
    // Fills the holder's minimum size of 37 x 21 exactly; a larger switch could be cut off at the
    // holder's edge.
    m_switch->setGeometry(0, 0, 37, 21);
    // The last argument is the whole manual block, so the control gets the end labels along with
    // the slider.
    m_control = new AutoManualSlider({PROPERTY_WHITE_BALANCE, PROPERTY_AUTO_WHITE_BALANCE,
                                      "s_finishRangeProperty: max", "auto white balance:", 55},
                                     this, m_switch, m_slider, manual);
    manual->show();
    // Signals connected to signals: what the control announces leaves this widget unchanged, with
    // no slot in between.
    connect(m_control, &AutoManualSlider::autoChanged, this, &whiteBalanceSettingWidget::autoWhiteBalanceChanged);
    connect(m_control, &AutoManualSlider::valueSaved, this, &whiteBalanceSettingWidget::whiteBalanceChanged);
    {
        // The construction range is no change to write.
        const QSignalBlocker block(m_slider);
        // A new QSlider holds 0 in a range of 0 to 99, so this call moves the value up to 2300 and
        // would otherwise emit valueChanged. The blocker ends with this scope.
        m_slider->setRange(2300, 6500);
    }
    // Page Up and Page Down move by a single unit instead of QSlider's default of 10.
    m_slider->setPageStep(1);
    QFont bold;
    bold.setFamily(FontHelper::Instance().Family());
    bold.setPixelSize(15);
    bold.setBold(true);
    m_label->setFont(bold);
    QFont small;
    small.setFamily(FontHelper::Instance().Family());
    small.setPixelSize(12);
    m_min->setFont(small);
    m_max->setFont(small);
    m_control->listen();
    retranslate();
}

// The labels, the slider and the switch are deleted through their Qt parents, so nothing is
// released by hand.
whiteBalanceSettingWidget::~whiteBalanceSettingWidget() = default;

void whiteBalanceSettingWidget::setWhiteBalance(int value)
{
    m_control->setValue(value);
}

void whiteBalanceSettingWidget::setAutoWhiteBalance(bool on)
{
    m_control->setAuto(on);
}

// Can be called again after a language change, since it only sets texts. The end labels are plain
// texts, independent of the slider's setRange, so a new range needs both places changed.
void whiteBalanceSettingWidget::retranslate()
{
    m_label->setText(tr("Auto White Balance"));
    m_min->setText(tr("2300K"));
    m_max->setText(tr("6500K"));
}
