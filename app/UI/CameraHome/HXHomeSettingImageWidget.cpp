/*
 * Lays out four identical slider groups from one table and routes every value change through a
 * single handler. Dragging, the step buttons, the setters and the camera's range answers all end
 * in QSlider::setValue, whose valueChanged handler snaps the value, updates the number and emits
 * the signal of that row. Because of this shared path, values set by code are emitted just like
 * the user's. The Row number ties the table, the widget arrays and the grid position together.
 */
#include "UI/CameraHome/HXHomeSettingImageWidget.h"

#include "Camera/QCameraSettingSyn.h"
#include "Controls/FontHelper.h"
#include "Controls/HXSliderNoWheel.h"
#include "Controls/SliderRange.h"
#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/HXEventTrackType.h"

#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

// Used as an index into kRows and the Form arrays and as the grid row, so the order here is also
// the order on screen. RowCount must stay last.
enum Row { Brightness, Sharpness, Saturation, Contrast, RowCount };

// What differs between the four groups; the constructor builds everything else alike.
struct RowFacts {
    const char* name;       // object names' suffix
    const char* rowWidget;  // the slider row's holder
    const char* title;
    enum_property property;
    int usageEvent;
};

// The entries must follow the order of Row. QT_TRANSLATE_NOOP only marks a title for translation;
// onRetranslateUi looks it up with tr, so the context given here has to be the class name.
const RowFacts kRows[RowCount] = {
    {"brightness", "widget1", QT_TRANSLATE_NOOP("HXHomeSettingImageWidget", "Brightness"), PROPERTY_BRIGHTNESS,
     HXEventTrackType::CAM_IMG_LIGHT_CONFIG},
    {"sharpness", "widget2", QT_TRANSLATE_NOOP("HXHomeSettingImageWidget", "Sharpness"), PROPERTY_SHARPNESS,
     HXEventTrackType::CAM_IMG_SHARP_CONFIG},
    {"saturation", "widget3", QT_TRANSLATE_NOOP("HXHomeSettingImageWidget", "Saturation"), PROPERTY_SATURATION,
     HXEventTrackType::CAM_IMG_SATURATION_CONFIG},
    {"contrast", "widget4", QT_TRANSLATE_NOOP("HXHomeSettingImageWidget", "Contrast"), PROPERTY_CONTRAST,
     HXEventTrackType::CAM_IMG_CONTRAST_CONFIG},
};

const char* const kSliderStyle =
    "QSlider::groove:horizontal{height:6px;border-radius:2px;left:0px;right:0px;}"
    "QSlider::sub-page:horizontal{background:#128FFF;border:2px solid transparent;border-radius:2px;}"
    "QSlider::add-page:horizontal{background:#222222;border:2px solid transparent;border-radius:2px;}"
    "QSlider::handle:horizontal{background:#128FFF;border:1px solid #d8d8d8;width:12px;border-radius:7px;"
    "margin-top:-4px;margin-bottom:-4px;}"
    "QSlider::handle:horizontal:hover{background:white;}"
    "QSlider::sub-page:horizontal:disabled{background:#00009C;}"
    "QSlider::add-page:horizontal:disabled{background:#eee;}"
    "QSlider::handle:horizontal:disabled{background:#eee;border:1px solid #aaa;border-radius:4px;}";

} // namespace

// Indexed by Row. The widgets belong to their Qt parents; the Form only points at them.
struct HXHomeSettingImageWidget::Form {
    QSlider* sliders[RowCount] = {};
    QLabel* values[RowCount] = {};
    QLabel* titles[RowCount] = {};
};

HXHomeSettingImageWidget::HXHomeSettingImageWidget(QWidget* parent)
    : QWidget(parent), m_form(std::make_unique<Form>())
{
    if (objectName().isEmpty())
        setObjectName("HXHomeSettingImageWidget");
    resize(362, 305);
    setMinimumSize(362, 305);
    auto* frame = new QFrame(this);
    frame->setObjectName("frame_line");
    frame->setGeometry(20, 0, 321, 301);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setStyleSheet("#frame_line{border:2px dotted rgb(77,77,77);border-radius:10px;}");
    auto* center = new QWidget(this);
    center->setObjectName("widget_center");
    center->setGeometry(20, 10, 331, 311);
    auto* grid = new QGridLayout(center);
    grid->setObjectName("gridLayout_9");
    grid->setSpacing(0);
    grid->setContentsMargins(20, 0, 25, 20);

    QFont font;
    font.setFamily(FontHelper::Instance().Family());
    font.setPixelSize(12);
    Form& f = *m_form;
    // The object names are composed from the table's suffix: "brightness" gives
    // pushButton_left_brightness, which the by-name connection at the end matches to its slot.
    // Changing a suffix means renaming the two slots as well.
    for (int row = 0; row < RowCount; ++row) {
        const RowFacts& facts = kRows[row];
        const QString name = facts.name;
        auto* group = new QWidget(center);
        group->setObjectName("widget_" + name);
        auto* groupGrid = new QGridLayout(group);
        groupGrid->setSpacing(0);
        groupGrid->setContentsMargins(0, 0, 0, 20);
        auto* title = new QLabel(group);
        title->setObjectName("label_" + name);
        title->setFont(font);
        title->setStyleSheet("color: rgb(175,175,175);");
        // Starts at "0" to agree with the slider's initial value. That value is set before the
        // handler is connected, so no signal would fill in the number.
        auto* value = new QLabel("0", group);
        value->setObjectName("label_" + name + "_v");
        value->setFont(font);
        value->setAlignment(Qt::AlignCenter);
        value->setStyleSheet("color: rgb(255, 255, 255);");
        auto* sliderRow = new QWidget(group);
        sliderRow->setObjectName(facts.rowWidget);
        sliderRow->setMinimumHeight(15);
        auto* rowGrid = new QGridLayout(sliderRow);
        rowGrid->setHorizontalSpacing(20);
        rowGrid->setVerticalSpacing(0);
        rowGrid->setContentsMargins(0, 0, 0, 0);
        auto* decrease = new QPushButton(sliderRow);
        decrease->setObjectName("pushButton_left_" + name);
        decrease->setFixedSize(15, 15);
        decrease->setFocusPolicy(Qt::NoFocus);
        decrease->setStyleSheet("QPushButton{background:transparent;border:none;"
                                "image:url(:/icon/slider/ic_decrease.svg);}");
        auto* slider = new HXSliderNoWheel(sliderRow);
        slider->setObjectName("horizontalSlider_" + name);
        slider->setOrientation(Qt::Horizontal);
        slider->setRange(0, 100);
        slider->setValue(0);
        slider->setSingleStep(1);
        slider->setPageStep(1);
        slider->setMinimumWidth(150);
        slider->setFixedHeight(15);
        slider->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        slider->setStyleSheet(kSliderStyle);
        auto* increase = new QPushButton(sliderRow);
        increase->setObjectName("pushButton_right_" + name);
        increase->setFixedSize(15, 15);
        increase->setFocusPolicy(Qt::NoFocus);
        increase->setStyleSheet("QPushButton{background:transparent;border:none;"
                                "image:url(:/icon/slider/ic_increase.svg);}");
        rowGrid->addWidget(decrease, 0, 0);
        rowGrid->addWidget(slider, 0, 1);
        rowGrid->addWidget(increase, 0, 2);
        groupGrid->addWidget(title, 0, 0);
        groupGrid->addWidget(value, 1, 0);
        groupGrid->addWidget(sliderRow, 2, 0);
        grid->addWidget(group, row, 0);
        f.sliders[row] = slider;
        f.values[row] = value;
        f.titles[row] = title;

        // Capturing row by value gives each slider its own copy; the loop variable is gone by the
        // time the handler runs.
        connect(slider, &QSlider::valueChanged, this, [this, row](int v) {
            QSlider* moved = m_form->sliders[row];
            // If Snap turns 52 into 50, setValue(50) calls this handler again, and only that inner
            // call shows and emits 50. This relies on Snap leaving a value that is already on a
            // step unchanged, or the calls would not come to rest.
            const int onStep =
                static_cast<int>(SliderRange{moved->minimum(), moved->maximum(), moved->singleStep()}.Snap(v));
            if (onStep != v) {
                // The slider moves on to the camera's step; that change announces the value.
                moved->setValue(onStep);
                return;
            }
            qDebug().noquote() << QString("horizontalSlider_%1:").arg(kRows[row].name) << v;
            m_form->values[row]->setText(QString::number(v));
            switch (row) {
            case Brightness:
                emit sigBrightnessValueChanged(v);
                break;
            case Sharpness:
                emit sigSharpnessValueChanged(v);
                break;
            case Saturation:
                emit sigSaturationValueChanged(v);
                break;
            // Contrast is the one row left for the default case; a new Row needs its own case
            // above.
            default:
                emit sigContrastValueChanged(v);
                break;
            }
        });
        // sliderReleased comes at the end of a drag, so one drag gives one usage event with the
        // final value. The step buttons and the setters give none.
        connect(slider, &QSlider::sliderReleased, this, [this, row] {
            TrackEvent(kRows[row].usageEvent, 0, QString::number(m_form->sliders[row]->value()));
        });
    }
    // The dotted frame covers nearly the same area as the controls, so it goes to the bottom where
    // it cannot take their mouse presses.
    frame->lower();
    onRetranslateUi();
    connect(QCameraSettingSyn::GetInstance(), &QCameraSettingSyn::s_finishRangeProperty, this,
            &HXHomeSettingImageWidget::onRangeAnswer);
    // Joins the eight step buttons to their on_pushButton_..._clicked slots, which works only for
    // children that already exist.
    QMetaObject::connectSlotsByName(this);
}

HXHomeSettingImageWidget::~HXHomeSettingImageWidget() = default;

void HXHomeSettingImageWidget::onRetranslateUi()
{
    for (int row = 0; row < RowCount; ++row)
        m_form->titles[row]->setText(tr(kRows[row].title));
}

// Takes the answers for every property the worker reads; one that matches no row changes nothing.
// A failed answer leaves the slider's range, step and value as they were.
void HXHomeSettingImageWidget::onRangeAnswer(RangeInf range)
{
    qDebug() << "s_finishRangeProperty: max" << range.maximum << " min:" << range.minimum << " cur:" << range.value;
    if (!range.success)
        return;
    for (int row = 0; row < RowCount; ++row) {
        if (kRows[row].property != range.property)
            continue;
        QSlider* slider = m_form->sliders[row];
        // The range comes first because setValue clamps to it: with the old 0-100 range, a value
        // of 128 would end at 100. Signals are not blocked, so a value that changes here is shown
        // and emitted like any other.
        slider->setRange(range.minimum, range.maximum);
        slider->setSingleStep(range.step);
        slider->setValue(range.value);
    }
}

namespace {

// One step of the camera's range down (-1) or up (1).
void Nudge(QSlider* slider, int by)
{
    // At least 1, so that a step of 0 cannot leave the buttons without effect.
    const int step = std::max(1, slider->singleStep());
    // The target is held within the range: with 0-100 and a step of 5, going up from 98 asks for
    // 103 and gets 100. At an end of the range the value stays the same and nothing is emitted.
    slider->setValue(qBound(slider->minimum(), slider->value() + by * step, slider->maximum()));
}

} // namespace

// Only computes the value; the slider does not move until the caller passes the result to a
// setter.
int HXHomeSettingImageWidget::resetValue(enum_property property) const
{
    for (int row = 0; row < RowCount; ++row)
        if (kRows[row].property == property) {
            const QSlider* slider = m_form->sliders[row];
            // Uses the range the slider has now, so the result follows the camera's latest range
            // answer.
            return static_cast<int>(
                SliderRange{slider->minimum(), slider->maximum(), slider->singleStep()}.AtPercent(50));
        }
    // Reached for a property that has no slider here.
    return 50;
}

// These setters clamp to the slider's current range and emit the value signal if the value
// changes. Setting the value it already has does nothing.
void HXHomeSettingImageWidget::setBrightnessValue(int value) { m_form->sliders[Brightness]->setValue(value); }
void HXHomeSettingImageWidget::setContrastValue(int value) { m_form->sliders[Contrast]->setValue(value); }
void HXHomeSettingImageWidget::setSaturationValue(int value) { m_form->sliders[Saturation]->setValue(value); }
void HXHomeSettingImageWidget::setSharpnessValue(int value) { m_form->sliders[Sharpness]->setValue(value); }

// The slots from here on are called by name only, through connectSlotsByName; each moves its
// slider one step.
void HXHomeSettingImageWidget::on_pushButton_left_brightness_clicked() { Nudge(m_form->sliders[Brightness], -1); }
void HXHomeSettingImageWidget::on_pushButton_right_brightness_clicked() { Nudge(m_form->sliders[Brightness], 1); }
void HXHomeSettingImageWidget::on_pushButton_left_sharpness_clicked() { Nudge(m_form->sliders[Sharpness], -1); }
void HXHomeSettingImageWidget::on_pushButton_right_sharpness_clicked() { Nudge(m_form->sliders[Sharpness], 1); }
void HXHomeSettingImageWidget::on_pushButton_left_saturation_clicked() { Nudge(m_form->sliders[Saturation], -1); }
void HXHomeSettingImageWidget::on_pushButton_right_saturation_clicked() { Nudge(m_form->sliders[Saturation], 1); }
void HXHomeSettingImageWidget::on_pushButton_left_contrast_clicked() { Nudge(m_form->sliders[Contrast], -1); }
void HXHomeSettingImageWidget::on_pushButton_right_contrast_clicked() { Nudge(m_form->sliders[Contrast], 1); }
