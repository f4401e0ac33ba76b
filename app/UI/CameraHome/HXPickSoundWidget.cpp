/*
 * Offers two microphone pick-up modes as check boxes and sends the chosen one to the camera. The
 * constructor builds the form in code, and Qt joins its buttons to the on_..._clicked slots by
 * object name. The mode slots all go through choose(), which sets the marks, emits the signal,
 * calls the worker and records a usage event. In the other direction, the worker's signal reaches
 * onsetSoundPickUpModeFromDevice(), which changes the marks and makes no request itself.
 */
#include "UI/CameraHome/HXPickSoundWidget.h"

#include "Camera/QCameraSettingSyn.h"
#include "Controls/FontHelper.h"
#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/HXEventTrackType.h"

#include <QCheckBox>
#include <QDebug>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

struct HXPickSoundWidget::Form {
    QLabel* title = nullptr;
    QLabel* omni = nullptr;
    QLabel* directional = nullptr;
    QCheckBox* omniBox = nullptr;
    QCheckBox* directionalBox = nullptr;
};

namespace {

const char* const kBoxStyle = "QCheckBox{background-color: transparent;}"
                              "QCheckBox::indicator:unchecked{image: url(:/icon3/icUnchoose.svg);}"
                              "QCheckBox::indicator:checked{image: url(:/icon3/icChoose.svg);}";

QFont Font(int pixelSize)
{
    QFont font;
    font.setFamily(FontHelper::Instance().Family());
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

HXPickSoundWidget::HXPickSoundWidget(QWidget* parent) : HXWidgetBase(parent), m_form(std::make_unique<Form>())
{
    // Registered by name so that Qt can carry the enum as a signal argument through a queued
    // connection, where the value has to be copied into an event.
    qRegisterMetaType<GlobalDefine::PickUpAngleStatus>("GlobalDefine::PickUpAngleStatus");
    if (objectName().isEmpty())
        setObjectName("HXPickSoundWidget");
    resize(362, 400);
    Form& f = *m_form;
    auto* frame = new QFrame(this);
    frame->setObjectName("frame");
    frame->setGeometry(20, 30, 320, 152);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setStyleSheet("#frame{border-style:inset;border-width:0px;border-radius:10px;"
                         "border:2px dotted rgb(77,77,77);}");
    f.title = new QLabel(frame);
    f.title->setObjectName("label_pick_up");
    f.title->setGeometry(20, 20, 200, 21);
    f.title->setStyleSheet("color: rgb(255, 255, 255); background-color: transparent;");
    f.title->setFont(Font(15));
    auto* guide = new QPushButton(frame);
    guide->setObjectName("button_pick_up_guide");
    guide->setGeometry(265, 20, 21, 21);
    guide->setFocusPolicy(Qt::NoFocus);
    guide->setCursor(Qt::PointingHandCursor);
    guide->setStyleSheet("QPushButton{background-color: transparent;image: url(\":/icon/helpNormal@3x.png\");}"
                         "QPushButton::hover{image: url(\":/icon/helpHover@3x.png\");}"
                         "QPushButton::pressed{image: url(\":/icon/helpPress@3x.png\");}");
    auto* mask = new QFrame(frame);
    mask->setObjectName("frame_mask");
    mask->setGeometry(20, 50, 281, 80);
    mask->setStyleSheet("#frame_mask{border-radius:4px;background-color: #444444;}");
    f.omni = new QLabel(mask);
    f.omni->setObjectName("label_close");
    f.omni->setGeometry(14, 10, 221, 20);
    f.omniBox = new QCheckBox(mask);
    f.omniBox->setObjectName("checkBox_close");
    f.omniBox->setGeometry(245, 10, 22, 22);
    auto* line = new QFrame(mask);
    line->setObjectName("line");
    line->setGeometry(14, 39, 253, 1);
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet("background-color: rgba(255, 255, 255,0.2);border:none;");
    f.directional = new QLabel(mask);
    f.directional->setObjectName("label_90");
    f.directional->setGeometry(14, 50, 221, 16);
    f.directionalBox = new QCheckBox(mask);
    f.directionalBox->setObjectName("checkBox_90");
    f.directionalBox->setGeometry(245, 50, 22, 22);
    for (QLabel* label : {f.omni, f.directional}) {
        label->setStyleSheet("color: rgb(255, 255, 255); background-color: transparent;");
        label->setFont(Font(13));
    }
    for (QCheckBox* box : {f.omniBox, f.directionalBox})
        box->setStyleSheet(kBoxStyle);
    // The labels are created without text, so this call has to come after the last of them. Being
    // made in a constructor, it runs this class's version even if a derived class overrides it.
    RetranslateUi();
    // Matches slots to children by object name, such as checkBox_90 to on_checkBox_90_clicked. It
    // therefore has to follow their creation, and renaming a child cuts its slot off without a
    // build error.
    QMetaObject::connectSlotsByName(this);
    connect(QCameraSettingSyn::GetInstance(), &QCameraSettingSyn::s_FingetSoundPickUpMode, this,
            &HXPickSoundWidget::onsetSoundPickUpModeFromDevice);
}

HXPickSoundWidget::~HXPickSoundWidget() = default;

void HXPickSoundWidget::RetranslateUi()
{
    setWindowTitle(tr("Form"));
    m_form->title->setText(tr("Pick-Up Mode"));
    m_form->omni->setText(tr("Omni-Directional"));
    m_form->directional->setText(tr("Directional Pick-Up"));
}

void HXPickSoundWidget::on_button_pick_up_guide_clicked()
{
    qDebug() << "guide click";
    emit sigPickUpGuide();
}

// A click has already toggled the box by the time this runs, so both marks are set outright:
// clicking the chosen box again leaves it checked, not empty. setChecked() does not emit clicked,
// so the slots are not entered again. The usage value differs from the enum: directional goes out
// as mode 2 and is recorded as "90".
void HXPickSoundWidget::choose(GlobalDefine::PickUpAngleStatus mode, bool omni, bool wide, const char* usageValue)
{
    m_form->omniBox->setChecked(omni);
    m_form->directionalBox->setChecked(wide);
    emit sigPickUpAngleStatus(mode);
    QCameraSettingSyn::GetInstance()->setSoundPickUpMode(mode);
    TrackEvent(HXEventTrackType::CAM_SOUND_DIRE_CONFIG, 0, QString::fromLatin1(usageValue));
}

void HXPickSoundWidget::on_checkBox_close_clicked()
{
    choose(GlobalDefine::PickUpOmni, true, false, "0");
}

void HXPickSoundWidget::on_checkBox_60_clicked()
{
    choose(GlobalDefine::PickUp60, false, false, "60");
}

void HXPickSoundWidget::on_checkBox_90_clicked()
{
    choose(GlobalDefine::PickUp90, false, true, "90");
}

// The range check comes first, so a value such as -1 or 3 leaves the marks as they are. Mode 0
// checks the omni box, 2 the directional one, and 1 passes the check but clears both.
void HXPickSoundWidget::onsetSoundPickUpModeFromDevice(int mode)
{
    if (mode < GlobalDefine::PickUpOmni || mode > GlobalDefine::PickUp90)
        return;
    m_form->omniBox->setChecked(mode == GlobalDefine::PickUpOmni);
    m_form->directionalBox->setChecked(mode == GlobalDefine::PickUp90);
}
