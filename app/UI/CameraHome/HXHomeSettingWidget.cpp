/*
 * Builds the settings panel beside the camera view and relays traffic between its controls and the
 * rest of the program. User actions travel outward: child widgets signal, the panel re-emits their
 * signals or handles them in a slot and then emits its own. Values travel inward through the
 * setters, which pass them to the child that shows them. buildForm creates the widget tree before
 * the constructor makes any connection, and the slots of the plain buttons are bound by object
 * name. Three popups share the panel and are placed in global coordinates. The look that depends
 * on the camera model is applied on show and on a device switch, and cached texts let a language
 * change redo the labels.
 */
#include "UI/CameraHome/HXHomeSettingWidget.h"

#include "Camera/QCameraSettingSyn.h"
#include "Camera/multiDevInf.h"
#include "Common/CUtility.h"
#include "Controls/FontHelper.h"
#include "Controls/HXToastControl.h"
#include "Controls/ImageSwitch.h"
#include "UI/CameraHome/BrighteningMode.h"
#include "UI/CameraHome/FocusSettingWidget.h"
#include "UI/CameraHome/HXHomeSettingBottomWidget.h"
#include "UI/CameraHome/HXHomeSettingButton.h"
#include "UI/CameraHome/HXHomeSettingDeviceWidget.h"
#include "UI/CameraHome/HXHomeSettingImageWidget.h"
#include "UI/CameraHome/HXHomeSettingModeWidget.h"
#include "UI/CameraHome/HXPickSoundWidget.h"
#include "UI/CameraHome/HxGestureCtrlSetting.h"
#include "UI/CameraHome/HxLightCtrlSetting.h"
#include "UI/CameraHome/whiteBalanceSettingWidget.h"
#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/HXEventTrackManager.h"
#include "WebApi/HXEventTrackType.h"
#include "WebApi/HXEventTrack_5230.h"

#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Used by the scroll areas of the device and image pages. The zero heights for add-line and
// sub-line remove the arrow buttons, so the handle has the full length of the 3 px bar.
const char* const kScrollStyle =
    "QScrollArea{border:none;background:transparent;}"
    "QScrollBar:vertical{width:3px;background:#1c1e24;margin:0px;border:none;}"
    "QScrollBar::handle:vertical{background:#3a3d46;border-radius:1px;min-height:20px;}"
    "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}"
    "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:transparent;}";
// %1 takes the resource path of the image. The rule is tied to the object name widget_device, so
// the labels and the button inside the banner do not get the picture too; renaming that widget in
// buildForm would lose the banner.
const char* const kBannerStyle = "#widget_device{\nborder-image: url(%1);\nbackground-color: transparent;\n}";
constexpr int kHighlightOn = 1;
constexpr int kUpdateButtonMinWidth = 110;
// Added on both sides of the text, so a button needs its text width plus 20 px.
constexpr int kUpdateButtonPadding = 10;

// Sizes are in pixels, not points, because the form places its widgets with fixed pixel geometry
// and the text has to keep fitting it.
QFont Font(int pixelSize, bool bold = false)
{
    QFont font;
    font.setFamily(FontHelper::Instance().Family());
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

// Plain pointers that own nothing: each widget belongs to its Qt parent, and only the struct
// itself goes with m_form. buildForm fills every field, so no method may touch the form before
// that has run.
struct HXHomeSettingWidget::Form {
    QWidget* device = nullptr;
    QLabel* cameraName = nullptr;
    QLabel* down = nullptr;
    QPushButton* camera = nullptr;
    QStackedWidget* stack = nullptr;
    QWidget* pageDevice = nullptr;
    QWidget* pageImage = nullptr;
    QWidget* pageSound = nullptr;
    QWidget* pageLight = nullptr;
    QScrollArea* scroll = nullptr;
    HXHomeSettingButton* modeButton = nullptr;
    HXHomeSettingMode* mode = nullptr;
    HXHomeSettingButton* deviceButton = nullptr;
    QWidget* deviceContext = nullptr;
    QLabel* snLabel = nullptr;
    QLabel* snValue = nullptr;
    QLabel* versionLabel = nullptr;
    QLabel* versionValue = nullptr;
    QPushButton* copy = nullptr;
    QPushButton* update = nullptr;
    QLabel* imageSettings = nullptr;
    QPushButton* reset = nullptr;
    HXHomeSettingImageWidget* image = nullptr;
    HxGestureCtrlSetting* gesture = nullptr;
    BrighteningMode* brightening = nullptr;
    whiteBalanceSettingWidget* whiteBalance = nullptr;
    FocusSettingWidget* focus = nullptr;
    QLabel* hflipLabel = nullptr;
    QWidget* hflip = nullptr;
    HXPickSoundWidget* sound = nullptr;
    HxLightCtrlSetting* light = nullptr;
    QPushButton* exit = nullptr;
};

// buildForm has to come first, since everything after it dereferences the form's pointers. The
// model-dependent parts, such as the camera name, are not set here but in onDeviceTypeChg.
HXHomeSettingWidget::HXHomeSettingWidget(QWidget* parent) : QWidget(parent), m_form(std::make_unique<Form>())
{
    buildForm();
    Form& f = *m_form;
    f.stack->setCurrentIndex(0);
    f.modeButton->setContent(tr("Mode"), tr("Custom Mode"), true);
    f.deviceButton->setContent(tr("Device Information"), QString(), false);
    f.down->hide();

    connect(f.modeButton, &HXHomeSettingButton::sigClicked, this, &HXHomeSettingWidget::onModeClicked);
    connect(f.deviceButton, &HXHomeSettingButton::sigClicked, this, &HXHomeSettingWidget::onDeviceClicked);
    connect(f.modeButton, &HXHomeSettingButton::sigHelp, this, &HXHomeSettingWidget::sigModeHelp);
    connect(f.mode, &HXHomeSettingMode::sigModeStatus, this, &HXHomeSettingWidget::onModeStatus);
    connect(f.image, &HXHomeSettingImageWidget::sigBrightnessValueChanged, this,
            &HXHomeSettingWidget::sigBrightnessValueChanged);
    connect(f.image, &HXHomeSettingImageWidget::sigContrastValueChanged, this,
            &HXHomeSettingWidget::sigContrastValueChanged);
    connect(f.image, &HXHomeSettingImageWidget::sigSaturationValueChanged, this,
            &HXHomeSettingWidget::sigSaturationValueChanged);
    connect(f.image, &HXHomeSettingImageWidget::sigSharpnessValueChanged, this,
            &HXHomeSettingWidget::sigSharpnessValueChanged);
    connect(f.whiteBalance, &whiteBalanceSettingWidget::whiteBalanceChanged, this,
            &HXHomeSettingWidget::sigWhiteBalanceValueChanged);
    // With auto white balance off the row needs more room: its minimum height goes from 60 to 109
    // and the layout pushes the rows below it down. The 52 set in buildForm holds until this
    // signal first arrives.
    connect(f.whiteBalance, &whiteBalanceSettingWidget::autoWhiteBalanceChanged, this, [this](bool on) {
        emit sigAutoWhiteBalanceChanged(on);
        m_form->whiteBalance->setMinimumHeight(on ? 60 : 109);
    });
    connect(f.brightening, &BrighteningMode::brighteningModeChanged, this,
            &HXHomeSettingWidget::sigBrighteningModeChanged);
    connect(f.focus, &FocusSettingWidget::focusValueChanged, this, &HXHomeSettingWidget::sigFocusValueChanged);
    // Same scheme as for white balance, with 60 for automatic and 94 for manual focus.
    connect(f.focus, &FocusSettingWidget::autoFocusChanged, this, [this](bool on) {
        emit sigAutoFocusChanged(on);
        m_form->focus->setMinimumHeight(on ? 60 : 94);
    });
    connect(f.light, &HxLightCtrlSetting::sigLightTempValueChanged, this,
            &HXHomeSettingWidget::sigLightTempValueChanged);
    connect(f.sound, &HXPickSoundWidget::sigPickUpGuide, this, &HXHomeSettingWidget::sigPickUpGuide);

    // The popups are children of the panel and are deleted with it, yet they are moved with
    // mapToGlobal positions. Each is hidden at once and opens only on request.
    m_modeWidget = new HXHomeSettingModeWidget(this);
    connect(m_modeWidget, &HXHomeSettingModeWidget::sigCustom, this, &HXHomeSettingWidget::onCustom);
    connect(m_modeWidget, &HXHomeSettingModeWidget::sigConference, this, &HXHomeSettingWidget::onConference);
    connect(m_modeWidget, &HXHomeSettingModeWidget::sigPersonal, this, &HXHomeSettingWidget::onPersonal);
    connect(m_modeWidget, &HXHomeSettingModeWidget::sigLive, this, &HXHomeSettingWidget::onLive);
    m_modeWidget->hide();
    m_deviceWidget = new HXHomeSettingDeviceWidget(this);
    connect(m_deviceWidget, &HXHomeSettingDeviceWidget::sigDevice1, this, &HXHomeSettingWidget::onDevice1);
    connect(m_deviceWidget, &HXHomeSettingDeviceWidget::sigDevice2, this, &HXHomeSettingWidget::onDevice2);
    connect(m_deviceWidget, &HXHomeSettingDeviceWidget::sigDevice3, this, &HXHomeSettingWidget::onDevice3);
    m_deviceWidget->hide();
    m_bottomWidget = new HXHomeSettingBottomWidget(this);
    connect(m_bottomWidget, &HXHomeSettingBottomWidget::sigHelp, this, &HXHomeSettingWidget::onHelpPage);
    connect(m_bottomWidget, &HXHomeSettingBottomWidget::sigSettings, this, &HXHomeSettingWidget::onSettingPage);

    // The lambda drops whatever the signal carries, as onDeviceTypeChg asks multiDevInf for the
    // type itself. Passing this as context ends the connection when the panel is destroyed.
    connect(multiDevInf::GetInstance(), &multiDevInf::s_deviceTypeSwitch, this, [this] { onDeviceTypeChg(); });
    m_bottomWidget->hide();

    f.cameraName->setFont(Font(18, true));
    f.imageSettings->setFont(Font(15, true));
    f.hflipLabel->setFont(Font(15, true));
    f.snLabel->setFont(Font(15));
    f.versionLabel->setFont(Font(15));
    f.snValue->setFont(Font(12));
    f.versionValue->setFont(Font(12));
    f.update->setFont(Font(12));
    // The filter refits the width when the button's font changes later. The setFont above came
    // before the filter was installed, so that change is not seen by it and the width is fitted by
    // hand on the next line.
    f.update->installEventFilter(this);
    fitUpdateButton();

    m_flipSwitch = new ImageSwitch(":/image/icSwitchOn.svg", ":/image/icSwitchOff.svg", f.hflip);
    m_flipSwitch->setObjectName("flipSwitch");
    m_flipSwitch->setGeometry(4, 0, 37, 21);
    // Checked before the connection is made, so setting the initial state cannot reach
    // onHFlipClicked and be reported as a user action.
    m_flipSwitch->SetChecked(true);
    connect(m_flipSwitch, &ImageSwitch::clicked, this, &HXHomeSettingWidget::onHFlipClicked);

    // Lets eventFilter take over painting of this label to add the new-firmware dot.
    f.versionValue->installEventFilter(this);
    f.down->hide();
    f.camera->hide();
    // Binds the slots named on_<object name>_<signal> to the children with those names:
    // pushButton_camera, pushButton_copy, updateBtn, pushButton_reset and pushButton_exit. It must
    // run after buildForm and only once, as a second call would connect each slot twice. Renaming
    // one of these objects or slots still compiles but leaves the button without effect.
    QMetaObject::connectSlotsByName(this);
}

// Defined here rather than in the header because a unique_ptr can only destroy Form where the
// struct is complete.
HXHomeSettingWidget::~HXHomeSettingWidget() = default;

// Creates the widgets from the outside in and adds the four pages in a fixed order, which gives
// them the indices setCurrentPage works with. The object names matter: style sheets and
// connectSlotsByName both refer to them.
void HXHomeSettingWidget::buildForm()
{
    Form& f = *m_form;
    setObjectName("HXHomeSettingWidget");
    resize(362, 633);
    setMinimumWidth(362);
    // At the full 382 px the right edge strip takes its fixed 20, leaving 362 for the centre,
    // which is the width the banner's button and the sound and light pages are laid out for.
    setMaximumWidth(382);
    auto* grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* center = new QWidget(this);
    center->setObjectName("widget_center");
    center->setMinimumHeight(100);
    center->setAttribute(Qt::WA_StyledBackground);
    center->setStyleSheet("#widget_center{background-color: #01030b;}");
    auto* rightEdge = new QWidget(this);
    rightEdge->setObjectName("widget_right_tmp");
    rightEdge->setFixedWidth(20);
    auto* bottom = new QWidget(this);
    bottom->setObjectName("widget_bottom");
    bottom->setFixedHeight(89);
    // The centre and the right strip share the first two rows, while the bottom strip spans both
    // columns beneath them.
    grid->addWidget(center, 0, 0, 2, 1);
    grid->addWidget(rightEdge, 0, 1, 2, 1);
    grid->addWidget(bottom, 2, 0, 1, 2);

    auto* centerGrid = new QGridLayout(center);
    centerGrid->setObjectName("gridLayout_2");
    centerGrid->setSpacing(0);
    centerGrid->setContentsMargins(0, 0, 0, 0);
    f.device = new QWidget(center);
    f.device->setObjectName("widget_device");
    f.device->setFixedHeight(84);
    f.device->setAttribute(Qt::WA_StyledBackground);
    // A default picture that stays until onDeviceTypeChg finds a matching model and replaces it.
    f.device->setStyleSheet(QString(kBannerStyle).arg(":/icon3/imgBanner2x.png"));
    f.cameraName = new QLabel(f.device);
    f.cameraName->setObjectName("label_camera_name");
    f.cameraName->setGeometry(20, 30, 311, 41);
    f.cameraName->setStyleSheet("color: rgb(255, 255, 255); background: transparent;");
    f.down = new QLabel(f.device);
    f.down->setObjectName("label_down");
    f.down->setGeometry(315, 35, 30, 30);
    f.down->setStyleSheet("image: url(:/icon3/icDropdown.svg);");
    // Created after the name label and the arrow, so it lies above both and, when shown, takes
    // clicks over the whole banner below its top 20 px.
    f.camera = new QPushButton(f.device);
    f.camera->setObjectName("pushButton_camera");
    f.camera->setGeometry(0, 20, 362, 64);
    f.camera->setFlat(true);
    auto* topEdge = new QWidget(f.device);
    topEdge->setObjectName("widget_top_tmp");
    topEdge->setGeometry(0, 0, 362, 20);
    f.stack = new QStackedWidget(center);
    f.stack->setObjectName("stackedWidget_setting");
    centerGrid->addWidget(f.device, 0, 0);
    centerGrid->addWidget(f.stack, 1, 0);

    // Page 0: mode and device information.
    f.pageDevice = new QWidget(f.stack);
    f.pageDevice->setObjectName("page_device");
    f.pageDevice->setAttribute(Qt::WA_StyledBackground);
    auto* deviceGrid = new QGridLayout(f.pageDevice);
    deviceGrid->setObjectName("gridLayout_3");
    deviceGrid->setContentsMargins(0, 0, 0, 0);
    f.scroll = new QScrollArea(f.pageDevice);
    f.scroll->setObjectName("scrollArea");
    f.scroll->setFrameShape(QFrame::NoFrame);
    // The contents follow the width of the viewport. With the horizontal bar switched off,
    // anything wider would be cut with no way to reach it.
    f.scroll->setWidgetResizable(true);
    f.scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    f.scroll->setStyleSheet(kScrollStyle);
    // In the scroll area before it is filled: set afterwards, the whole page would be polished
    // again and sized at once.
    auto* deviceContents = new QWidget;
    f.scroll->setWidget(deviceContents);
    deviceContents->setObjectName("scrollAreaWidgetContents");
    auto* contentsGrid = new QGridLayout(deviceContents);
    contentsGrid->setObjectName("gridLayout_7");
    contentsGrid->setSpacing(0);
    contentsGrid->setContentsMargins(0, 0, 0, 10);
    f.modeButton = new HXHomeSettingButton(deviceContents);
    f.modeButton->setObjectName("widget_mode_btn");
    f.modeButton->setFixedHeight(82);
    f.mode = new HXHomeSettingMode(deviceContents);
    f.mode->setObjectName("widget_mode_context");
    f.deviceButton = new HXHomeSettingButton(deviceContents);
    f.deviceButton->setObjectName("widget_device_btn");
    f.deviceButton->setFixedHeight(82);
    f.deviceContext = new QWidget(deviceContents);
    f.deviceContext->setObjectName("widget_device_context");
    // The minimum and maximum heights are equal, so the block is exactly 170 px high when shown
    // and takes no space when onDeviceClicked hides it.
    f.deviceContext->setMinimumSize(300, 170);
    f.deviceContext->setMaximumHeight(170);
    contentsGrid->addWidget(f.modeButton, 0, 0);
    contentsGrid->addWidget(f.mode, 1, 0);
    contentsGrid->addWidget(f.deviceButton, 2, 0);
    contentsGrid->addWidget(f.deviceContext, 3, 0);
    // Takes up the spare height, so the sections stay at the top instead of spreading out when the
    // device block is folded away.
    contentsGrid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 4, 0);
    deviceGrid->addWidget(f.scroll, 0, 0);

    auto* contextLayout = new QGridLayout(f.deviceContext);
    contextLayout->setContentsMargins(0, 0, 0, 0);
    auto* down = new QWidget(f.deviceContext);
    down->setObjectName("widget_down");
    contextLayout->addWidget(down, 0, 0);
    auto* downGrid = new QGridLayout(down);
    downGrid->setObjectName("gridLayout_4");
    downGrid->setContentsMargins(20, 0, 20, 0);
    auto* snGrid = new QGridLayout;
    snGrid->setObjectName("gridLayout_6");
    snGrid->setVerticalSpacing(9);
    snGrid->setContentsMargins(0, 9, 0, 9);
    f.snLabel = new QLabel(down);
    f.snLabel->setObjectName("label_device_sn");
    f.snLabel->setStyleSheet("color: rgb(255, 255, 255);");
    f.copy = new QPushButton(down);
    f.copy->setObjectName("pushButton_copy");
    f.copy->setFixedSize(25, 25);
    f.copy->setFocusPolicy(Qt::NoFocus);
    f.copy->setCursor(Qt::PointingHandCursor);
    f.copy->setStyleSheet("#pushButton_copy{background:transparent;border:none;image:url(:/icon/ic_copy.svg);}"
                          "#pushButton_copy:hover{background:rgba(255, 255, 255, 0.1);}");
    f.snValue = new QLabel(down);
    f.snValue->setObjectName("label_device_sn_val");
    f.snValue->setStyleSheet("color: rgb(163, 163, 168);");
    f.snValue->setTextInteractionFlags(Qt::TextSelectableByMouse);
    snGrid->addWidget(f.snLabel, 0, 0);
    snGrid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    snGrid->addWidget(f.copy, 0, 2);
    snGrid->addWidget(f.snValue, 1, 0, 1, 3);
    auto* line = new QFrame(down);
    line->setObjectName("line");
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    line->setStyleSheet("background: rgba(56,59,67, 50);border:none;");
    auto* versionGrid = new QGridLayout;
    versionGrid->setObjectName("gridLayout_5");
    versionGrid->setVerticalSpacing(9);
    versionGrid->setContentsMargins(0, 9, 0, 9);
    f.versionLabel = new QLabel(down);
    f.versionLabel->setObjectName("label_version");
    f.versionLabel->setStyleSheet("color: rgb(255, 255, 255);");
    f.update = new QPushButton(down);
    f.update->setObjectName("updateBtn");
    // Only the height of 25 is lasting; the width is a starting value that fitUpdateButton
    // replaces.
    f.update->setFixedSize(110, 25);
    f.update->setFocusPolicy(Qt::NoFocus);
    f.update->setCursor(Qt::PointingHandCursor);
    f.update->setStyleSheet("QPushButton{background-color:#2C2F37;color:#FFFFFF;border:1px solid #FFFFFF;"
                            "border-radius:5px;}"
                            "QPushButton:hover{background-color:#434753;}"
                            "QPushButton:pressed{background-color:#04A7E1;}");
    f.versionValue = new QLabel(down);
    f.versionValue->setObjectName("label_version_val");
    f.versionValue->setStyleSheet("color: rgb(163, 163, 168);");
    versionGrid->addWidget(f.versionLabel, 0, 0);
    versionGrid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    versionGrid->addWidget(f.update, 0, 2);
    versionGrid->addWidget(f.versionValue, 1, 0, 1, 3);
    downGrid->addLayout(snGrid, 0, 0);
    downGrid->addWidget(line, 1, 0);
    downGrid->addLayout(versionGrid, 2, 0);
    f.stack->addWidget(f.pageDevice);

    // Page 1: image.
    f.pageImage = new QWidget(f.stack);
    f.pageImage->setObjectName("page_image");
    f.pageImage->setAttribute(Qt::WA_StyledBackground);
    auto* imageGrid = new QGridLayout(f.pageImage);
    imageGrid->setObjectName("gridLayout_8");
    imageGrid->setContentsMargins(0, 0, 0, 0);
    auto* imageScroll = new QScrollArea(f.pageImage);
    imageScroll->setObjectName("scrollAreaImg");
    imageScroll->setFrameShape(QFrame::NoFrame);
    imageScroll->setWidgetResizable(true);
    imageScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    imageScroll->setStyleSheet(kScrollStyle);
    // In the scroll area before it is filled: set afterwards, the whole page would be polished
    // again and sized at once.
    auto* imageContents = new QWidget;
    imageScroll->setWidget(imageContents);
    imageContents->setObjectName("scrollAreaWidgetContentsImg");
    auto* imageLayout = new QVBoxLayout(imageContents);
    imageLayout->setObjectName("verticalLayout");
    imageLayout->setSpacing(0);
    imageLayout->setContentsMargins(0, 0, 0, 0);
    auto* imageHeader = new QWidget(imageContents);
    imageHeader->setObjectName("widget_image_setting");
    imageHeader->setFixedHeight(58);
    f.imageSettings = new QLabel(imageHeader);
    f.imageSettings->setObjectName("label_image_setting");
    f.imageSettings->setGeometry(20, 10, 201, 36);
    f.imageSettings->setStyleSheet("color: rgb(255, 255, 255);");
    f.reset = new QPushButton(imageHeader);
    f.reset->setObjectName("pushButton_reset");
    f.reset->setGeometry(265, 12, 77, 32);
    f.reset->setFocusPolicy(Qt::NoFocus);
    f.reset->setCursor(Qt::PointingHandCursor);
    f.reset->setStyleSheet("QPushButton{background-color:#128FFF;color:#FFFFFF;border:none;border-radius:4px;"
                           "padding:0px 4px;}"
                           "QPushButton:hover{background-color:#4aa9ff;}"
                           "QPushButton:pressed{background-color:#69b8ff;}");
    f.image = new HXHomeSettingImageWidget(imageContents);
    f.image->setObjectName("widget_image_seting_page");
    // The minimum heights of the rows on this page add up to 58 + 305 + 369 + 4 * 52 = 940 px,
    // while a panel 633 high leaves 633 - 84 - 89 = 460 for the page, hence the scroll area. Rows
    // that are hidden drop out of the sum.
    f.image->setMinimumHeight(305);
    f.gesture = new HxGestureCtrlSetting(imageContents);
    f.gesture->setObjectName("widget_gesture_setting");
    f.gesture->setMinimumHeight(369);
    f.brightening = new BrighteningMode(imageContents);
    f.brightening->setObjectName("widget_brightening_mode");
    f.brightening->setMinimumHeight(52);
    f.whiteBalance = new whiteBalanceSettingWidget(imageContents);
    f.whiteBalance->setObjectName("widget_white_balance");
    f.whiteBalance->setMinimumHeight(52);
    // Allows this row to take part of the spare height, along with the spacer at the end of the
    // page.
    f.whiteBalance->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    f.focus = new FocusSettingWidget(imageContents);
    f.focus->setObjectName("widget_focus");
    f.focus->setMinimumHeight(52);
    auto* flipRow = new QWidget(imageContents);
    flipRow->setObjectName("widget_h_flip");
    flipRow->setMinimumHeight(52);
    auto* flipLayout = new QHBoxLayout(flipRow);
    flipLayout->setContentsMargins(23, 0, 19, 0);
    f.hflipLabel = new QLabel(flipRow);
    f.hflipLabel->setObjectName("label_hflip");
    f.hflipLabel->setStyleSheet("color: rgb(255, 255, 255);");
    f.hflip = new QWidget(flipRow);
    f.hflip->setObjectName("widget_hflip");
    f.hflip->setMinimumSize(41, 21);
    f.hflip->setMaximumHeight(21);
    flipLayout->addWidget(f.hflipLabel);
    flipLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    flipLayout->addWidget(f.hflip);
    // The order of the list is the order of the rows from top to bottom. The casts are needed
    // because a braced list in a range-for must have a single element type.
    for (QWidget* w : {imageHeader, static_cast<QWidget*>(f.image), static_cast<QWidget*>(f.gesture),
                       static_cast<QWidget*>(f.brightening), static_cast<QWidget*>(f.whiteBalance),
                       static_cast<QWidget*>(f.focus), flipRow})
        imageLayout->addWidget(w);
    imageLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    imageGrid->addWidget(imageScroll, 0, 0);
    f.stack->addWidget(f.pageImage);

    // Pages 2 and 3: sound and light.
    f.pageSound = new QWidget(f.stack);
    f.pageSound->setObjectName("page_sound");
    f.pageSound->setAttribute(Qt::WA_StyledBackground);
    f.sound = new HXPickSoundWidget(f.pageSound);
    f.sound->setObjectName("widget_sound_setting");
    // The sound and light widgets have no layout around them, so they keep this geometry whatever
    // size the panel takes.
    f.sound->setGeometry(0, 0, 362, 461);
    f.stack->addWidget(f.pageSound);
    f.pageLight = new QWidget(f.stack);
    f.pageLight->setObjectName("page_light");
    f.pageLight->setAttribute(Qt::WA_StyledBackground);
    f.light = new HxLightCtrlSetting(f.pageLight);
    f.light->setObjectName("widget_light_setting");
    f.light->setGeometry(0, 0, 362, 461);
    f.stack->addWidget(f.pageLight);

    f.exit = new QPushButton(bottom);
    f.exit->setObjectName("pushButton_exit");
    f.exit->setGeometry(300, 20, 45, 44);
    f.exit->setFocusPolicy(Qt::NoFocus);
    f.exit->setCursor(Qt::PointingHandCursor);
    f.exit->setStyleSheet("QPushButton{background:transparent;border:none;image:url(:/icon3/ic_shouqi_normal.svg);}"
                          "QPushButton:hover{image:url(:/icon3/ic_shouqi_press.svg);}");
    // Texts come last because retranslateForm writes to labels and buttons that must all exist by
    // then.
    retranslateForm();
}

// Sets just the texts of the form's own labels and buttons; child widgets translate themselves
// through onRetranslateUi. It can be repeated for each language change.
void HXHomeSettingWidget::retranslateForm()
{
    Form& f = *m_form;
    setWindowTitle(tr("Form"));
    f.snLabel->setText(tr("Device SN"));
    f.versionLabel->setText(tr("Firmware Version"));
    f.update->setText(tr("Upgrade"));
    f.imageSettings->setText(tr("Image Settings"));
    f.reset->setText(tr("Reset"));
    // At least 77 px and as wide as its text ("Zurücksetzen"), its right edge where it stands.
    const int resetRight = f.reset->geometry().right();
    // The size hint follows the text and not the fixed width set earlier, so the button can also
    // shrink back to 77 when a shorter language is chosen.
    f.reset->setFixedWidth(std::max(77, f.reset->sizeHint().width()));
    // QRect::right() is x + width - 1, hence the + 1. From the initial geometry it is 265 + 77 - 1
    // = 341; a text needing 100 px moves the button to x = 242, and its right edge is still 341.
    f.reset->move(resetRight + 1 - f.reset->width(), f.reset->y());
    f.hflipLabel->setText(tr("Horizontal Flip"));
}

// The panel keeps ownership; callers may use the pointer while the panel lives but must not delete
// it.
HXHomeSettingMode* HXHomeSettingWidget::modeSection() const
{
    return m_form->mode;
}

void HXHomeSettingWidget::hidePopups()
{
    m_modeWidget->hide();
    m_deviceWidget->hide();
    m_bottomWidget->hide();
}

// A device switch can also come from multiDevInf while the panel is open; doing the work here as
// well gives the first show its camera name and banner, which the constructor leaves unset.
void HXHomeSettingWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    onDeviceTypeChg();
}

// Applies the common look first and then the entry for the current model. A type not in the table
// keeps the name and banner that were last set, and shows the mode button.
void HXHomeSettingWidget::onDeviceTypeChg()
{
    Form& f = *m_form;
    // Undoes the hiding done for an earlier model before the table is consulted.
    f.modeButton->show();
    f.pageDevice->setStyleSheet("background-color: rgb(51, 51, 51);");
    f.pageImage->setStyleSheet("background-color: rgb(51, 51, 51);");
    f.exit->setStyleSheet("QPushButton{\n\tbackground-color: rgba(255, 255, 255, 0);\t\n\timage: "
                          "url(:/icon3/ic_shouqi_normal2.png);\n}\nQPushButton:hover{\n\t\n\timage: "
                          "url(:/icon3/ic_shouqi_press2.png);\n}\nQPushButton:pressed{\n\timage: "
                          "url(:/icon3/ic_shouqi_press2.png);\n} ");
    f.camera->setStyleSheet("QPushButton{\nbackground: transparent;\n}\n");
    // name is the untranslated source text, and page is the extra page that needs the grey
    // background, or null where the model has none.
    struct Model {
        int type;
        const char* name;
        bool modeButton;
        const char* banner;
        QWidget* page;
    };
    // QT_TR_NOOP only marks the names for translation and leaves the text as it is. The table is
    // built on each call because its page pointers belong to this instance.
    const Model models[] = {
        {DEVICE_5230, QT_TR_NOOP("Tolvar Parleo V31"), true, ":/icon3/imgBanner_5230.png", nullptr},
        {DEVICE_5232, QT_TR_NOOP("Tolvar Parleo V33"), true, ":/icon3/imgBanner_5232.png", nullptr},
        {DEVICE_5240, QT_TR_NOOP("Tolvar Parleo V21"), false, ":/icon3/imgBanner_5240.png", f.pageSound},
        {DEVICE_5238, QT_TR_NOOP("Tolvar Parleo V24"), false, ":/icon3/5238_img_bg.png", f.pageSound},
        {DEVICE_5244, QT_TR_NOOP("Helmix L70 Video Bar"), false, ":/icon3/imgBanner_5244.png", f.pageLight},
    };
    const int type = int(multiDevInf::GetInstance()->getDeviceType());
    for (const Model& model : models) {
        if (model.type != type)
            continue;
        // Kept in the source language, so that onRetranslateUi can look it up again after a
        // language change. Storing the translated name would make that lookup fail.
        m_cameraName = model.name;
        f.modeButton->setVisible(model.modeButton);
        f.device->setStyleSheet(QString(kBannerStyle).arg(model.banner));
        if (model.page)
            model.page->setStyleSheet("background-color: rgb(51, 51, 51);");
    }
    // The runtime lookup that goes with QT_TR_NOOP in the table; a name without a translation is
    // shown as it stands.
    f.cameraName->setText(tr(m_cameraName.toUtf8().constData()));
}

// Redoes the texts after a language change. The order matters in places: retranslateForm and
// setContent first write general texts, and later lines replace them with the ones for the current
// state.
void HXHomeSettingWidget::onRetranslateUi()
{
    Form& f = *m_form;
    retranslateForm();
    m_bottomWidget->onRetranslateUi();
    f.modeButton->setContent(tr("Mode"), tr("Custom Mode"), true);
    f.deviceButton->setContent(tr("Device Information"), QString(), false);
    f.mode->onRetranslateUi();
    f.light->retranslate();
    f.gesture->retranslate();
    f.image->onRetranslateUi();
    f.whiteBalance->retranslate();
    f.focus->onRetranslateUi();
    f.brightening->retranslate();
    m_modeWidget->onRetranslateUi();
    m_deviceWidget->onRetranslateUi();
    // Must follow the retranslation of m_modeWidget, from which the name is read, and the
    // setContent call above, which has just put the default "Custom Mode" back.
    f.modeButton->setDescription(m_modeWidget->currentModeName());
    f.snValue->setText(m_deviceSn);
    f.versionValue->setText(m_firmwareVersion);
    f.cameraName->setText(tr(m_cameraName.toUtf8().constData()));
    // Cached so that setNewFirmware, fitUpdateButton and the copy toast can use them without
    // another lookup.
    m_upgradeNowText = tr("Upgrade Now");
    m_checkUpdateText = tr("Inspection Update");
    m_copySuccessText = tr("Copy successful");
    // Replaces the plain "Upgrade" from retranslateForm with the text for the current firmware
    // state.
    f.update->setText(m_hasNewFirmware ? m_upgradeNowText : m_checkUpdateText);
    fitUpdateButton();
}

// The button keeps one width whichever of its texts it shows: the widest with padding.
void HXHomeSettingWidget::fitUpdateButton()
{
    QPushButton* button = m_form->update;
    const QFontMetrics metrics = button->fontMetrics();
    // A text 95 px wide gives 95 + 20 = 115, one of 80 px gives 100 and leaves the minimum of 110.
    // An empty text counts as 20 and so never decides the width.
    int width = kUpdateButtonMinWidth;
    // The button's own text is measured too, since after retranslateForm it can differ from both
    // cached ones.
    for (const QString& text : {button->text(), m_upgradeNowText, m_checkUpdateText})
        width = std::max(width, metrics.horizontalAdvance(text) + 2 * kUpdateButtonPadding);
    button->setFixedWidth(width);
}

// Makes the same call on the mode section as the preset handlers onPersonal, onLive and
// onConference, but changes no description and emits nothing.
void HXHomeSettingWidget::onRestore()
{
    m_form->mode->onExitWheel();
}

// 0 is mode and device information, 1 image, 2 sound and 3 light, in the order buildForm added
// them. QStackedWidget ignores an index outside that range. Open popups are left as they are.
void HXHomeSettingWidget::setCurrentPage(int index)
{
    m_form->stack->setCurrentIndex(index);
}

// The labels show the values and the members keep them for onRetranslateUi, which writes them
// back. Both have to change together, or a language change would bring back the old ones.
void HXHomeSettingWidget::setDeviceInfo(const QString& sn, const QString& version)
{
    m_form->snValue->setText(sn);
    m_form->versionValue->setText(version);
    m_deviceSn = sn;
    m_firmwareVersion = version;
}

void HXHomeSettingWidget::setNewFirmware(bool has)
{
    m_hasNewFirmware = has;
    m_form->update->setText(has ? m_upgradeNowText : m_checkUpdateText);
    fitUpdateButton();
    // The text of the label does not change with the flag, so nothing else would trigger the
    // repaint in which eventFilter adds or drops the dot.
    m_form->versionValue->update();
}

void HXHomeSettingWidget::setUpdateButtonVisible(bool visible)
{
    m_form->update->setVisible(visible);
}

void HXHomeSettingWidget::setUpdateButtonHighlighted(bool on)
{
    QPushButton* button = m_form->update;
    // The plain style is kept once; a second highlight does not keep the border for good.
    if (!m_updateStyleSaved) {
        m_savedUpdateStyle = button->styleSheet();
        m_updateStyleSaved = true;
    }
    // Both cases start from the saved style, so repeated calls do not pile up rules. The added
    // rule comes last and therefore overrides the white border. A style set on the button by other
    // means after the first call is lost at the next one.
    button->setStyleSheet(on ? m_savedUpdateStyle + "\nQPushButton{\nborder: 1px solid #128FFF;\nborder-radius: 5px;\n}"
                             : m_savedUpdateStyle);
    button->setProperty("highlighted", on ? kHighlightOn : 0);
}

// Gives the top left corner in screen coordinates at the time of the call. Scrolling the page or
// moving the window makes the result stale, so ask again after either.
QPoint HXHomeSettingWidget::updateButtonGlobalPos() const
{
    return m_form->update->mapToGlobal(QPoint(0, 0));
}

// Covers the mode and device headers, the mode section and the update button. The copy button and
// the exit button stay usable.
void HXHomeSettingWidget::setModeControlsDisabled(bool disabled)
{
    Form& f = *m_form;
    for (QWidget* w : {static_cast<QWidget*>(f.modeButton), static_cast<QWidget*>(f.mode),
                       static_cast<QWidget*>(f.deviceButton), static_cast<QWidget*>(f.update)})
        w->setDisabled(disabled);
}

// Uses the scroll range as it is now. If the contents have just grown, the range only follows once
// the layout has been processed, and an earlier call stops short of the new end.
void HXHomeSettingWidget::scrollToBottom()
{
    QScrollBar* bar = m_form->scroll->verticalScrollBar();
    bar->setValue(bar->maximum());
}

void HXHomeSettingWidget::toggleBottomPage()
{
    m_modeWidget->hide();
    m_deviceWidget->hide();
    if (m_bottomWidget->isVisible()) {
        m_bottomWidget->hide();
    } else {
        m_bottomWidget->show();
        // Lines up the lower edges of popup and panel: with a panel 633 high and a popup of 200
        // the popup starts at y = 433. It is moved after show(), when its height has been settled.
        m_bottomWidget->move(mapToGlobal(QPoint(0, height() - m_bottomWidget->height())));
    }
    // Sent on closing as well as on opening, so a receiver cannot tell from the signal alone which
    // of the two happened.
    emit sigBottomPage();
}

// The mode is set before its name is read; the other way round the button would show the previous
// mode.
void HXHomeSettingWidget::setSceneMode(int mode)
{
    m_modeWidget->setMode(mode);
    m_form->modeButton->setDescription(m_modeWidget->currentModeName());
}

// Hands the values to the mode section as they come, with no range check on the way.
void HXHomeSettingWidget::setModeValues(int height, int fps, int fovIndex, bool hdr, bool antiFlicker,
                                        bool presetMode, int sixtyHz)
{
    m_form->mode->setModeStatus(height, fps, fovIndex, hdr, antiFlicker, presetMode, sixtyHz);
}

void HXHomeSettingWidget::switchWheelConfirm()
{
    m_form->mode->onSwitchWheelConfirm();
}

// Works in one direction only; nothing in this class turns gestures on again.
void HXHomeSettingWidget::disableGestures()
{
    m_form->gesture->setGestureEnable(false);
}

// Change signals that the image widget emits in response leave the panel through the connections
// made in the constructor, just as if the user had moved a control.
void HXHomeSettingWidget::setBrightness(int value) { m_form->image->setBrightnessValue(value); }
void HXHomeSettingWidget::setContrast(int value) { m_form->image->setContrastValue(value); }
void HXHomeSettingWidget::setSaturation(int value) { m_form->image->setSaturationValue(value); }
void HXHomeSettingWidget::setSharpness(int value) { m_form->image->setSharpnessValue(value); }
// The same source the reset button reads, so callers and the panel agree on the defaults.
int HXHomeSettingWidget::imageResetValue(enum_property property) const { return m_form->image->resetValue(property); }
void HXHomeSettingWidget::setWhiteBalance(int value) { m_form->whiteBalance->setWhiteBalance(value); }
void HXHomeSettingWidget::setAutoWhiteBalance(bool on) { m_form->whiteBalance->setAutoWhiteBalance(on); }
void HXHomeSettingWidget::setFocusValue(int value) { m_form->focus->setFocusValue(value); }
void HXHomeSettingWidget::setAutoFocus(bool on) { m_form->focus->setAutoFocus(on); }
// The meaning is inverted here: 0 becomes true, while 1 or any other number becomes false.
void HXHomeSettingWidget::setBrighteningMode(int value) { m_form->brightening->setBrighteningMode(value == 0); }
void HXHomeSettingWidget::setHorizontalFlip(bool on) { m_flipSwitch->SetChecked(on); }
void HXHomeSettingWidget::setLightLuminance(int step) { m_form->light->setLightLumValue(step); }
void HXHomeSettingWidget::setLightTemperature(int preset) { m_form->light->setLightTmpValue(preset); }
// Hiding a row also removes it from the page layout, so the rows below move up and no gap is left.
void HXHomeSettingWidget::setBrighteningModeVisible(bool visible) { m_form->brightening->setVisible(visible); }
void HXHomeSettingWidget::setFocusVisible(bool visible) { m_form->focus->setVisible(visible); }
void HXHomeSettingWidget::setGestureVisible(bool visible) { m_form->gesture->setVisible(visible); }

// Reaches beyond the panel: the shared QCameraSettingSyn is told too, and its one flag covers
// focus as well as white balance. setFocusVisible does not touch that flag.
void HXHomeSettingWidget::setWhiteBalanceVisible(bool on)
{
    m_form->whiteBalance->setVisible(on);
    QCameraSettingSyn::GetInstance()->setFocusAndWhiteBalanceEnabled(on);
}

// Opens the mode popup, or closes it if it is already open. The other popups are closed first so
// that only one is up at a time.
void HXHomeSettingWidget::onModeClicked()
{
    const int type = int(multiDevInf::GetInstance()->getDeviceType());
    // For these types the device table also hides the mode button, and no popup is opened.
    if (type == DEVICE_5240 || type == DEVICE_5238)
        return;
    m_deviceWidget->hide();
    m_bottomWidget->hide();
    if (m_modeWidget->isVisible()) {
        m_modeWidget->hide();
        return;
    }
    m_modeWidget->show();
    // Places the popup at the lower edge of the mode button. The mode section starts at y = 82
    // inside the scrolled contents, right under the button; another 82 accounts for the banner
    // above. Unscrolled that gives 164, and scrolled down by 40 it gives 124, so the popup follows
    // the button.
    const int y = m_form->mode->y() + 82 - m_form->scroll->verticalScrollBar()->value();
    m_modeWidget->move(mapToGlobal(QPoint(0, y)));
}

// Unlike the preset modes, custom does not call onExitWheel on the mode section.
void HXHomeSettingWidget::onCustom()
{
    m_form->modeButton->setDescription(m_modeWidget->currentModeName());
    emit sigCustom();
}

// Leaves the wheel, updates the description and only then emits, so a receiver finds the panel
// already in its new state. onLive and onConference take the same steps.
void HXHomeSettingWidget::onPersonal()
{
    m_form->mode->onExitWheel();
    m_form->modeButton->setDescription(m_modeWidget->currentModeName());
    emit sigPersonal();
}

void HXHomeSettingWidget::onLive()
{
    m_form->mode->onExitWheel();
    m_form->modeButton->setDescription(m_modeWidget->currentModeName());
    emit sigLive();
}

void HXHomeSettingWidget::onConference()
{
    m_form->mode->onExitWheel();
    m_form->modeButton->setDescription(m_modeWidget->currentModeName());
    emit sigConference();
}

// A change in the mode section closes whichever popup is open before the status is passed on.
void HXHomeSettingWidget::onModeStatus(HXHomeSettingMode::ModeStatus status)
{
    hidePopups();
    emit sigModeStatus(status);
}

void HXHomeSettingWidget::on_pushButton_camera_clicked()
{
    m_modeWidget->hide();
    m_bottomWidget->hide();
    if (m_deviceWidget->isVisible()) {
        m_deviceWidget->hide();
        return;
    }
    m_deviceWidget->show();
    // The banner is 84 px high, so the device list starts 2 px above its lower edge and no gap
    // shows between them.
    m_deviceWidget->move(mapToGlobal(QPoint(0, 82)));
}

void HXHomeSettingWidget::onDeviceClicked()
{
    // Sent on every accepted click, for folding as well as unfolding, and so is the event at the
    // end of the method.
    TrackEvent(HXEventTrackType::CAM_DEVICE_INFO_UNFOLD_CLICK, 0);
    hidePopups();
    QWidget* context = m_form->deviceContext;
    // isHidden() reports only the block's own hidden state, whereas isVisible() is also false
    // while a parent is hidden. The toggle therefore stays correct whatever page is showing.
    context->setVisible(context->isHidden());
    // Read after the toggle: if the block was open, isHidden() is now true and the arrow points
    // up; if it was folded, the arrow points down.
    m_form->deviceButton->setArrowUp(context->isHidden());
    if (!context->isHidden()) {
        QScrollBar* bar = m_form->scroll->verticalScrollBar();
        qDebug() << "ss:" << bar->value() << bar->maximum();
    }
    HXEventTrackManager manager;
    manager.SendEvent(HXEventTrack_5230(26), QString(), 1);
}

void HXHomeSettingWidget::on_pushButton_copy_clicked()
{
    TrackEvent(HXEventTrackType::DEVICE_COPY_SN, 0);
    hidePopups();
    // Taken from the label, which setDeviceInfo and onRetranslateUi keep equal to m_deviceSn, so
    // what is copied is what the user sees.
    const QString sn = m_form->snValue->text();
    qDebug() << "copy sn:" << sn;
    QApplication::clipboard()->setText(sn);
    HXToastControl::ShowToast(this, m_copySuccessText, 3000);
}

// Emits the same signal whether the button offers an upgrade or a check; the receiver has to know
// which applies.
void HXHomeSettingWidget::on_updateBtn_clicked()
{
    emit sigUpdate();
}

void HXHomeSettingWidget::on_pushButton_reset_clicked()
{
    // Tracked before the frequency check, so clicks that are then dropped are counted too.
    TrackEvent(HXEventTrackType::CAM_IMG_RESET_CLICK, 0);
    qDebug() << "on_pushButton_reset_clicked";
    if (CUtility::isTooFrequent(m_form->reset, 500)) {
        qDebug() << "on_pushButton_reset_clicked click too frequent";
        return;
    }
    // Receivers act before the four image controls are put back below. White balance, focus, flip
    // and the rest are not touched here and are left to whoever handles the signal.
    emit sigReset();
    HXHomeSettingImageWidget* image = m_form->image;
    image->setBrightnessValue(image->resetValue(PROPERTY_BRIGHTNESS));
    image->setSaturationValue(image->resetValue(PROPERTY_SATURATION));
    image->setSharpnessValue(image->resetValue(PROPERTY_SHARPNESS));
    image->setContrastValue(image->resetValue(PROPERTY_CONTRAST));
}

void HXHomeSettingWidget::onHFlipClicked(bool on)
{
    TrackEvent(HXEventTrackType::CAM_IMG_OVERTURN_SWITCH, 0, on ? "1" : "0");
    qDebug() << "onHFlipClicked:" << on;
    emit sigHFlip(on);
}

void HXHomeSettingWidget::on_pushButton_exit_clicked()
{
    // Closed before the signal goes out, so no popup remains on screen if the receiver hides the
    // panel.
    hidePopups();
    emit sigExit();
}

void HXHomeSettingWidget::onDevice1() { emit sigDevice1(); }
void HXHomeSettingWidget::onDevice2() { emit sigDevice2(); }
void HXHomeSettingWidget::onDevice3() { emit sigDevice3(); }
void HXHomeSettingWidget::onSettingPage() { emit sigSettingPage(); }
void HXHomeSettingWidget::onHelpPage() { emit sigHelpPage(); }

// Serves two widgets: it adds the dot to the firmware version label and refits the update button
// when its font changes. Other events go on to the base class.
bool HXHomeSettingWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_form->versionValue && event->type() == QEvent::Paint) {
        // The label's event() is called directly, which bypasses event filters and so does not
        // lead back here. The cast to QObject is needed because event() is protected in QLabel but
        // public in QObject; the virtual call still reaches the label's own code.
        QLabel* label = m_form->versionValue;
        // The label paints its text first; the dot goes over it.
        static_cast<QObject*>(label)->event(event);
        if (m_hasNewFirmware) {
            const int width = QFontMetrics(label->font()).horizontalAdvance(label->text());
            // Created only after the label has finished painting, as two painters cannot be active
            // on one widget.
            QPainter painter(label);
            painter.setRenderHint(QPainter::Antialiasing);
            const QColor dot(235, 79, 0);
            painter.setPen(dot);
            painter.setBrush(dot);
            // The centre lies 2 px past the end of the text, near the top. For a text 60 px wide,
            // the dot covers x from 60 to 64 and y from 2 to 6.
            painter.drawEllipse(QPointF(width + 2, 4), 2, 2);
        }
        // Ends the paint event here. Returning false would have the label paint itself a second
        // time after the dot.
        return true;
    }
    // A style sheet's font arrives when the button is polished.
    if (watched == m_form->update && event->type() == QEvent::FontChange)
        fitUpdateButton();
    // The font change is not consumed, so the button still handles it. Refitting sets only the
    // width and leaves the font alone, so it cannot trigger itself.
    return QWidget::eventFilter(watched, event);
}
