/*
 * Builds the camera mode section: resolution, frame rate, viewing angle and framing, HDR and
 * anti-flicker. Option clicks update a remembered index, restyle the row and leave as
 * sigModeStatus, while the wheel, the zoom and the reset talk to the QCameraSettingSyn worker
 * directly. setModeStatus goes the other way and shows a given state without emitting
 * sigModeStatus itself. onSwitchWheel shows either the presets or the wheel according to
 * m_wheelMode and then calls onDeviceTypeChg, which fits rows and labels to the model. That also
 * sets m_panelHeight, which takes effect when layOutAntiFlicker next runs.
 */
#include "UI/CameraHome/HXHomeSettingMode.h"

#include "Camera/QCameraSettingSyn.h"
#include "Camera/multiDevInf.h"
#include "Common/CUtility.h"
#include "Common/CoreLinks.h"
#include "Controls/FontHelper.h"
#include "Controls/ImageSwitch.h"
#include "Controls/hxCheckBoxBtn.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/wheelTool.h"
#include "UI/MainWindowServices/IMainWindowServices.h"
#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/HXEventTrackType.h"

#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The look of an option before styleRow has marked its row; the Reset button keeps it for good.
const char* const kOptionStyle = "QPushButton{padding:0px;border:none;border-radius:5px;color:#FFFFFF;"
                                 "background-color:rgb(48,51,65);}"
                                 "QPushButton:hover{background-color:#434753;}";
// The hover colour equals the normal one, so the chosen option does not react to the pointer.
const char* const kSelectedStyle = "QPushButton{padding:0px;border:none;border-radius:5px;color:#FFFFFF;"
                                   "background-color:#128FFF;}"
                                   "QPushButton:hover{background-color:#128FFF;}";
const char* const kUnselectedStyle = "QPushButton{padding:0px;border:none;border-radius:5px;color:#FFFFFF;"
                                     "background-color:#747474;}"
                                     "QPushButton:hover{background-color:#BABABA;}";
const char* const kHelpStyle = "QPushButton{background:transparent;border:none;image:url(\":/icon/helpNormal@3x.png\");}"
                               "QPushButton:hover{image:url(\":/icon/helpHover@3x.png\");}"
                               "QPushButton:pressed{image:url(\":/icon/helpPress@3x.png\");}";
const char* const kPresetStyle = "hxCheckBoxBtn{background-color:#444444;border:none;}"
                                 "hxCheckBoxBtn:hover{background-color:#666666;}"
                                 "hxCheckBoxBtn[checked=\"true\"]{background-color:#777777;}";

// Selecting by object name keeps the background and border to the area itself; a rule without a
// selector would also reach the child widgets.
QString AngleAreaStyle(const char* background)
{
    return QString("#widget_angle,#widget_flexible{background-color:%1;border:none;border-radius:8px;color:#FFFFFF;}")
        .arg(background);
}

QFont Font(int pixelSize, int weight = QFont::Normal)
{
    QFont font;
    font.setFamily(FontHelper::Instance().Family());
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

// Asked anew on each call instead of being kept, so the answer follows a change of device.
int DeviceType()
{
    return int(multiDevInf::GetInstance()->getDeviceType());
}

} // namespace

// Pointers into the widget tree, which Qt's parents own. The HDR and anti-flicker switches, the
// wheel and the wheel switch button are members of the class itself, as they are made after the
// by-name connection.
struct HXHomeSettingMode::Form {
    QFrame* frame = nullptr;
    QLabel* resolution = nullptr;
    QPushButton* r360 = nullptr;
    QPushButton* r720 = nullptr;
    QPushButton* r1080 = nullptr;
    QPushButton* r1440 = nullptr;
    QLabel* fps = nullptr;
    QPushButton* f30 = nullptr;
    QPushButton* f60 = nullptr;
    QWidget* angleAndFrame = nullptr;
    QLabel* angleFrameLabel = nullptr;
    QWidget* angle = nullptr;
    QLabel* fixedAngle = nullptr;
    QSlider* zoom = nullptr;
    QPushButton* reset = nullptr;
    QLabel* zoomLabel = nullptr;
    QLabel* minX = nullptr;
    QLabel* maxX = nullptr;
    // The first three are angles whose text depends on the model, then come Auto-Frame and
    // Self-Frame. The field-of-view numbers do not follow this order; setFovChecked and ButtonOf
    // translate between them.
    hxCheckBoxBtn* presets[5] = {};
    QWidget* hdrRow = nullptr;
    QLabel* hdr = nullptr;
    QWidget* antiRow = nullptr;
    QLabel* fss = nullptr;
    QPushButton* hz50 = nullptr;
    QPushButton* hz60 = nullptr;
    QFrame* line = nullptr;
    QWidget* hover = nullptr;

    // The positions in these lists are what styleRow and chooseOption take as the selected button:
    // resolution and rate indexes are the position plus one, the frequency index is the position
    // itself.
    QList<QPushButton*> resolutions() const { return {r360, r720, r1080, r1440}; }
    QList<QPushButton*> rates() const { return {f30, f60}; }
    QList<QPushButton*> frequencies() const { return {hz50, hz60}; }
};

HXHomeSettingMode::HXHomeSettingMode(QWidget* parent) : QWidget(parent), m_form(std::make_unique<Form>())
{
    // Lets the enum travel as an argument through queued connections.
    qRegisterMetaType<HXHomeSettingMode::ModeStatus>("HXHomeSettingMode::ModeStatus");
    // Restarted by each slider move, the timer fires once the slider has rested for 100 ms. Moves
    // at 0, 60 and 120 ms lead to a single write at 220 ms.
    m_zoomTimer.setSingleShot(true);
    m_zoomTimer.setInterval(100);
    setObjectName("HXHomeSettingMode");
    setWindowTitle("Form");
    resize(362, 645);
    Form& f = *m_form;
    f.frame = new QFrame(this);
    f.frame->setObjectName("frame_line");
    f.frame->setFrameShape(QFrame::StyledPanel);
    f.frame->setFrameShadow(QFrame::Sunken);
    f.frame->setGeometry(20, 2, 325, 625);
    f.frame->setStyleSheet("#frame_line{border:2px dotted rgb(77,77,77);border-radius:10px;}");
    // Labels given an empty rectangle are added to a grid, which sets their geometry.
    auto label = [](const char* name, QWidget* parent, const QRect& geometry) {
        auto* l = new QLabel(parent);
        l->setObjectName(name);
        l->setGeometry(geometry);
        l->setStyleSheet("color: rgb(255, 255, 255);");
        return l;
    };
    auto option = [](const char* name, QWidget* parent, int x, int y) {
        auto* b = new QPushButton(parent);
        b->setObjectName(name);
        b->setGeometry(x, y, 86, 30);
        b->setFocusPolicy(Qt::NoFocus);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(kOptionStyle);
        b->setFont(Font(12));
        return b;
    };
    auto help = [](const char* name, QWidget* parent) {
        auto* b = new QPushButton(parent);
        b->setObjectName(name);
        b->setFixedSize(21, 21);
        b->setFocusPolicy(Qt::NoFocus);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(kHelpStyle);
        return b;
    };
    f.resolution = label("label_resolution", f.frame, QRect(20, 10, 111, 21));
    f.r360 = option("pushButton_360", f.frame, 20, 40);
    f.r720 = option("pushButton_720", f.frame, 120, 40);
    f.r1080 = option("pushButton_1080", f.frame, 220, 40);
    f.r1440 = option("pushButton_1440", f.frame, 20, 78);
    f.fps = label("label_fps", f.frame, QRect(20, 115, 111, 21));
    f.f30 = option("pushButton_30", f.frame, 20, 145);
    f.f60 = option("pushButton_60", f.frame, 120, 145);

    f.angleAndFrame = new QWidget(f.frame);
    f.angleAndFrame->setObjectName("widget_angle_and_frame");
    f.angleAndFrame->setGeometry(23, 180, 281, 31);
    auto* angleGrid = new QGridLayout(f.angleAndFrame);
    angleGrid->setObjectName("gridLayout_3");
    angleGrid->setContentsMargins(0, 0, 0, 0);
    f.angleFrameLabel = label("label_angle_frame", f.angleAndFrame, QRect());
    angleGrid->addWidget(f.angleFrameLabel, 0, 0);
    angleGrid->addWidget(help("pushButton_help_fixed", f.angleAndFrame), 0, 1);
    angleGrid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);

    f.angle = new QWidget(f.frame);
    f.angle->setObjectName("widget_angle");
    f.angle->setAttribute(Qt::WA_StyledBackground);
    f.angle->setGeometry(20, 215, 281, 301);
    f.fixedAngle = label("label_fixed_angle", f.angle, QRect(10, 10, 231, 21));
    f.zoom = new QSlider(Qt::Horizontal, f.angle);
    f.zoom->setObjectName("zoomSlider");
    f.zoom->setGeometry(10, 280, 185, 16);
    // A provisional range: onRangeAnswer replaces it with the camera's, counted in steps.
    f.zoom->setRange(1, 5);
    f.zoom->setSingleStep(1);
    f.zoom->setPageStep(2);
    f.reset = new QPushButton(f.angle);
    f.reset->setObjectName("resetBtn");
    f.reset->setGeometry(190, 270, 86, 30);
    f.reset->setFocusPolicy(Qt::NoFocus);
    f.reset->setStyleSheet(kOptionStyle);
    f.zoomLabel = label("label_Zoom", f.angle, QRect(39, 261, 211, 16));
    f.zoomLabel->setFont(Font(12));
    f.zoomLabel->setAlignment(Qt::AlignCenter);
    f.minX = label("label_minx", f.angle, QRect(210, 270, 20, 20));
    f.minX->setAlignment(Qt::AlignCenter);
    f.maxX = label("label_maxx", f.angle, QRect(190, 270, 20, 20));
    f.maxX->setAlignment(Qt::AlignCenter);
    const char* presetNames[5] = {"checkBtn_78", "checkBtn_90", "checkBtn_115", "checkBtn_Auto", "checkBtn_Self"};
    for (int i = 0; i < 5; ++i) {
        f.presets[i] = new hxCheckBoxBtn(f.angle);
        f.presets[i]->setObjectName(presetNames[i]);
        f.presets[i]->setFixedHeight(52);
    }

    f.hdrRow = new QWidget(f.frame);
    f.hdrRow->setObjectName("widget_hdr_tmp");
    f.hdrRow->setGeometry(20, 510, 281, 31);
    auto* hdrGrid = new QGridLayout(f.hdrRow);
    hdrGrid->setObjectName("gridLayout");
    hdrGrid->setSpacing(10);
    hdrGrid->setContentsMargins(0, 0, 0, 0);
    f.hdr = label("label_hdr", f.hdrRow, QRect());
    auto* hdrHolder = new QWidget(f.hdrRow);
    hdrHolder->setObjectName("widget_hdr");
    hdrHolder->setFixedSize(41, 21);
    hdrGrid->addWidget(f.hdr, 0, 0);
    hdrGrid->addWidget(help("pushButton_help_hdr", f.hdrRow), 0, 1);
    hdrGrid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    hdrGrid->addWidget(hdrHolder, 0, 3);

    f.antiRow = new QWidget(f.frame);
    f.antiRow->setObjectName("widget_anti");
    f.antiRow->setGeometry(20, 545, 281, 31);
    auto* antiGrid = new QGridLayout(f.antiRow);
    antiGrid->setObjectName("gridLayout_2");
    antiGrid->setSpacing(10);
    antiGrid->setContentsMargins(0, 0, 0, 0);
    f.fss = label("label_fss", f.antiRow, QRect());
    auto* fssHolder = new QWidget(f.antiRow);
    fssHolder->setObjectName("widget_fss");
    fssHolder->setFixedSize(41, 21);
    antiGrid->addWidget(f.fss, 0, 0);
    antiGrid->addWidget(help("pushButton_help_anti", f.antiRow), 0, 1);
    antiGrid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    antiGrid->addWidget(fssHolder, 0, 3);
    f.hz50 = option("pushButton_fss_50", f.frame, 20, 580);
    f.hz60 = option("pushButton_fss_60", f.frame, 120, 580);

    f.line = new QFrame(this);
    f.line->setObjectName("line");
    f.line->setFrameShape(QFrame::HLine);
    f.line->setGeometry(0, 644, 362, 1);
    f.line->setStyleSheet("background: rgba(56,59,67, 50);");
    // A child of the section and created after the frame, so when shown it lies over all the
    // controls in the frame.
    f.hover = new QWidget(this);
    f.hover->setObjectName("widget_hover");
    f.hover->setAttribute(Qt::WA_StyledBackground);
    f.hover->setGeometry(0, 2, 361, 631);
    f.hover->setStyleSheet("background-color: rgba(0, 0, 0, 100);");
    f.hover->hide();
    onRetranslateUi();
    // Joins the option and help buttons to their on_..._clicked slots. It finds only children that
    // exist by now, so the widgets created below are connected by hand.
    QMetaObject::connectSlotsByName(this);

    m_hdrSwitch = new ImageSwitch(":/image/icSwitchOn_3x.png", ":/image/icSwitchOff_3x.png", hdrHolder);
    m_hdrSwitch->setObjectName("hdrSwitch");
    m_hdrSwitch->setGeometry(4, 0, 37, 21);
    m_antiFlickerSwitch = new ImageSwitch(":/image/icSwitchOn_3x.png", ":/image/icSwitchOff_3x.png", fssHolder);
    m_antiFlickerSwitch->setObjectName("antiFlickerSwitch");
    m_antiFlickerSwitch->setGeometry(4, 0, 37, 21);
    // Set before the connections below, so the initial state cannot reach the click handlers.
    m_hdrSwitch->SetChecked(true);
    m_antiFlickerSwitch->SetChecked(true);
    connect(m_hdrSwitch, &ImageSwitch::clicked, this, &HXHomeSettingMode::onHDRClicked);
    connect(m_antiFlickerSwitch, &ImageSwitch::clicked, this, &HXHomeSettingMode::onFSSClicked);

    for (QLabel* title : {f.resolution, f.fps, f.angleFrameLabel, f.hdr, f.fss})
        title->setFont(Font(15));
    f.fixedAngle->setFont(Font(14));

    m_wheelSwitchButton = new QPushButton(f.frame);
    m_wheelSwitchButton->setObjectName("wheelSwitchButton");
    m_wheelSwitchButton->setFixedSize(21, 21);
    m_wheelSwitchButton->setFocusPolicy(Qt::NoFocus);
    m_wheelSwitchButton->setCursor(Qt::PointingHandCursor);
    m_wheelSwitchButton->setStyleSheet("QPushButton{background:transparent;border:none;"
                                       "image:url(\":/icon/wheelSwNormal@3x.png\");}"
                                       "QPushButton:hover{image:url(\":/icon/wheelSwHover@3x.png\");}"
                                       "QPushButton:pressed{image:url(\":/icon/wheelSwPress@3x.png\");}");

    f.angle->setStyleSheet(AngleAreaStyle("rgb(49,51,65)"));
    f.presets[0]->setText("78°");
    f.presets[1]->setText("90°");
    f.presets[2]->setText("115°");
    m_wheel = new wheelTool(f.angle);

    // The buttons are named checkBtn_... while the slots say checkBox, so the by-name connection
    // does not join them.
    connect(f.presets[0], &hxCheckBoxBtn::s_click, this, &HXHomeSettingMode::on_checkBox_78_clicked);
    connect(f.presets[1], &hxCheckBoxBtn::s_click, this, &HXHomeSettingMode::on_checkBox_90_clicked);
    connect(f.presets[2], &hxCheckBoxBtn::s_click, this, &HXHomeSettingMode::on_checkBox_115_clicked);
    connect(f.presets[3], &hxCheckBoxBtn::s_click, this, &HXHomeSettingMode::on_checkBox_auto_clicked);
    connect(f.presets[4], &hxCheckBoxBtn::s_click, this, &HXHomeSettingMode::on_checkBox_self_clicked);
    QCameraSettingSyn* worker = QCameraSettingSyn::GetInstance();
    connect(worker, &QCameraSettingSyn::s_startResult, this, &HXHomeSettingMode::onStartResult);
    // No confirmation before the switch: the click toggles.
    connect(m_wheelSwitchButton, &QPushButton::clicked, this, &HXHomeSettingMode::onSwitchWheelConfirm);
    // Gestures are turned off before the mode is toggled, and both are finished by the time
    // sigRight returns. Without a main window only the toggle happens.
    connect(&m_tipWidget, &HXTipWidget::sigRight, this,
            [this] {
                if (IMainWindowServices* window = CoreLinks::MainWindow())
                    window->disableGestures();
                onSwitchWheelConfirm();
            },
            Qt::DirectConnection);
    connect(m_wheel, &wheelTool::s_wheelClick, this, &HXHomeSettingMode::onWheelClick);
    // Queued, so the answer is handled from the event loop and not inside the worker call that
    // emitted it.
    connect(worker, &QCameraSettingSyn::s_finishRangeProperty, this, &HXHomeSettingMode::onRangeAnswer,
            Qt::QueuedConnection);
    // Any change of the slider restarts the delay; onRangeAnswer blocks the slider's signals to
    // stay out of this path.
    connect(f.zoom, &QSlider::valueChanged, this, [this] { m_zoomTimer.start(); });
    connect(&m_zoomTimer, &QTimer::timeout, this, &HXHomeSettingMode::onZoomTimeout, Qt::DirectConnection);
    connect(f.reset, &QPushButton::clicked, this, &HXHomeSettingMode::onReset);
    connect(multiDevInf::GetInstance(), &multiDevInf::s_deviceTypeSwitch, this, [this] { onDeviceTypeChg(); });
    // Needs every widget above, as it positions the wheel controls, fills the preset layout and
    // applies the model's layout.
    onSwitchWheel();
}

HXHomeSettingMode::~HXHomeSettingMode() = default;

// First called by the constructor before the switches and the wheel exist, so it may touch only
// the Form and the tip. The three angle presets are left out because their texts depend on the
// model and are set in onDeviceTypeChg.
void HXHomeSettingMode::onRetranslateUi()
{
    Form& f = *m_form;
    setWindowTitle(tr("Form"));
    f.resolution->setText(tr("Resolution"));
    f.r360->setText(tr("360P"));
    f.r720->setText(tr("720P"));
    f.r1080->setText(tr("1080P"));
    f.r1440->setText(tr("2K"));
    f.fps->setText(tr("FPS"));
    f.f30->setText(tr("30"));
    f.f60->setText(tr("60"));
    f.angleFrameLabel->setText(tr("Angle and Frame"));
    f.fixedAngle->setText(tr("frame offset"));
    f.reset->setText(tr("Reset"));
    f.zoomLabel->setText(tr("Zoom in/out"));
    f.minX->setText(tr("1x"));
    const int type = DeviceType();
    // The right end of the zoom scale reads 2x on two models and 4x on the others. showEvent and
    // onSwitchWheel make the same choice and have to agree with it.
    f.maxX->setText(type == DEVICE_5240 || type == DEVICE_5238 ? tr("2x") : tr("4x"));
    f.hdr->setText(tr("HDR"));
    f.fss->setText(tr("Anti-Flicker"));
    f.hz50->setText(tr("50Hz"));
    f.hz60->setText(tr("60Hz"));
    f.presets[3]->setText(tr("Auto-Frame"));
    f.presets[4]->setText(tr("Self-Frame"));
    m_tipWidget.setContent(tr("Switching to fixed angle mode will turn off gesture recognition, are you sure you want "
                              "to do that?"),
                           tr("Cancel"), tr("Confirm"));
}

// Fits the section to the current model: which rows show, the angle texts, the positions and the
// base height. An unlisted type gets only the style sheets and keeps the layout it had.
void HXHomeSettingMode::onDeviceTypeChg()
{
    Form& f = *m_form;
    f.angle->setStyleSheet(AngleAreaStyle("#444444"));
    for (hxCheckBoxBtn* preset : f.presets)
        preset->setStyleSheet(kPresetStyle);
    const int type = DeviceType();
    switch (type) {
    // This model offers frame rates but no 2K option, so the FPS row moves up into the place of
    // the second resolution line.
    case DEVICE_5230:
        f.r1440->hide();
        for (QWidget* w : {static_cast<QWidget*>(f.fps), static_cast<QWidget*>(f.f30), static_cast<QWidget*>(f.f60)})
            w->show();
        f.hdrRow->show();
        // choosePreset and onSwitchWheelConfirm compare these texts to tell the models' angles
        // apart, so a change here must be made there too.
        f.presets[0]->setText("78°");
        f.presets[1]->setText("90°");
        f.presets[2]->setText("115°");
        // The section's height without the 50/60 Hz buttons. The value is only stored here;
        // layOutAntiFlicker applies it.
        m_panelHeight = 605;
        f.fps->move(20, 75);
        f.f30->move(20, 105);
        f.f60->move(120, 105);
        f.angleAndFrame->move(20, 145);
        f.angle->move(20, 180);
        f.hdrRow->move(20, 485);
        f.antiRow->move(20, 525);
        f.hz50->move(20, 570);
        f.hz60->move(120, 570);
        break;
    // The 2K button takes the second resolution line and the frame rates are hidden, so the angle
    // area follows directly below.
    case DEVICE_5232:
        f.r1440->show();
        for (QWidget* w : {static_cast<QWidget*>(f.fps), static_cast<QWidget*>(f.f30), static_cast<QWidget*>(f.f60)})
            w->hide();
        f.hdrRow->show();
        f.presets[0]->setText("78°");
        f.presets[1]->setText("90°");
        f.presets[2]->setText("115°");
        m_panelHeight = 605;
        f.angleAndFrame->move(20, 120);
        f.angle->move(20, 160);
        f.hdrRow->move(20, 470);
        f.antiRow->move(20, 520);
        f.hz50->move(20, 570);
        f.hz60->move(120, 570);
        break;
    case DEVICE_5240:
    case DEVICE_5238:
    case DEVICE_5244:
        f.r1440->show();
        for (QWidget* w : {static_cast<QWidget*>(f.fps), static_cast<QWidget*>(f.f30), static_cast<QWidget*>(f.f60)})
            w->hide();
        f.hdrRow->hide();
        // These presets are shown again by onSwitchWheel, so they have to be hidden on each pass;
        // DEVICE_5244 keeps Self-Frame.
        f.presets[3]->hide();
        if (type != DEVICE_5244)
            f.presets[4]->hide();
        f.presets[0]->setText("65°");
        f.presets[1]->setText("78°");
        f.presets[2]->setText("95°");
        m_panelHeight = 555;
        f.angleAndFrame->move(20, 120);
        f.angle->move(20, 160);
        f.antiRow->move(20, 470);
        f.hz50->move(20, 520);
        f.hz60->move(120, 520);
        // Runs each time the layout is applied to this model, so also on every show and every
        // change of wheel mode.
        if (type == DEVICE_5244)
            QCameraSettingSyn::GetInstance()->getGestureUserData();
        break;
    default:
        return;
    }
    f.hdr->setText("HDR");
}

void HXHomeSettingMode::showEvent(QShowEvent* event)
{
    Form& f = *m_form;
    // The button and the row share the frame as parent, so the row's coordinates apply directly.
    // The row is 281 wide and starts at x 20, so the button at x 281 covers its empty right end; a
    // row at y 120 puts it at 125.
    m_wheelSwitchButton->move(f.angleAndFrame->width(), f.angleAndFrame->y() + 5);
    // The device may have changed while the section was hidden, so the layout is applied again
    // before it appears.
    onDeviceTypeChg();
    const int type = DeviceType();
    f.maxX->setText(type == DEVICE_5240 || type == DEVICE_5238 ? "2x" : "4x");
    QWidget::showEvent(event);
}

// selected is a position in the list, not an option number. A position outside the list marks
// every button as unselected.
void HXHomeSettingMode::styleRow(const QList<QPushButton*>& row, int selected)
{
    for (int i = 0; i < row.size(); ++i)
        row[i]->setStyleSheet(i == selected ? kSelectedStyle : kUnselectedStyle);
}

// Makes room for the frequency buttons or takes it back. With m_panelHeight 605, on gives a
// minimum height of 645, a frame of 625 and the line at 644; off gives 605, 585 and 604. Only the
// minimum is set, and lowering it does not by itself shrink the widget.
void HXHomeSettingMode::layOutAntiFlicker(bool on)
{
    Form& f = *m_form;
    if (on) {
        setMinimumHeight(m_panelHeight + 40);
        f.frame->resize(f.frame->width(), m_panelHeight + 20);
        f.line->move(f.line->x(), m_panelHeight + 39);
    } else {
        setMinimumHeight(m_panelHeight);
        f.frame->resize(f.frame->width(), m_panelHeight - 20);
        f.line->move(f.line->x(), m_panelHeight - 1);
    }
    f.hz50->setVisible(on);
    f.hz60->setVisible(on);
}

void HXHomeSettingMode::setFovChecked(int n)
{
    // Button i stands for number i + 1, but the fourth button is Auto-Frame (5), the fifth Self-Frame (4).
    const int numbers[5] = {1, 2, 3, 5, 4};
    // Exactly one button matches a number from 1 to 5; any other number clears all the check
    // marks.
    for (int i = 0; i < 5; ++i)
        m_form->presets[i]->setChecked(numbers[i] == n);
}

// Shows a reported state. A height, rate, angle index or frequency that is not recognised leaves
// the earlier choice in place, while the switches and the cover always follow their arguments.
void HXHomeSettingMode::setModeStatus(int height, int fps, int fovIndex, int hdr, int antiFlicker, int presetScene,
                                      int sixtyHz)
{
    Form& f = *m_form;
    const int heights[] = {360, 720, 1080, 1440};
    for (int i = 0; i < 4; ++i)
        if (height == heights[i]) {
            // The remembered indexes start at 1 and the list positions at 0: a height of 720
            // stores 2 and marks button 1.
            m_resolutionIndex = i + 1;
            styleRow(f.resolutions(), i);
        }
    if (fps == 30 || fps == 60) {
        m_fpsIndex = fps == 30 ? 1 : 2;
        styleRow(f.rates(), m_fpsIndex - 1);
    }
    // fovIndex counts from 0 and m_fovIndex from 1. An index of 3 becomes number 4, which checks
    // Self-Frame, the fifth button.
    if (fovIndex >= 0 && fovIndex <= 4) {
        setFovChecked(fovIndex + 1);
        m_fovIndex = fovIndex + 1;
    }
    m_hdrSwitch->SetChecked(hdr != 0);
    m_antiFlickerSwitch->SetChecked(antiFlicker != 0);
    layOutAntiFlicker(antiFlicker != 0);
    // The frequency index is not shifted: 0 is 50 Hz and 1 is 60 Hz, the same as the list
    // positions.
    if (sixtyHz == 0 || sixtyHz == 1) {
        m_antiFlickerHz = sixtyHz;
        styleRow(f.frequencies(), sixtyHz);
    }
    // While a preset scene is active the cover dims the section and takes the mouse presses meant
    // for the options.
    f.hover->setVisible(presetScene != 0);
}

// index is a reference to the caller's member, so the choice is remembered there. chosen is the
// list position, value the member's own numbering. With m_resolutionIndex at 3, a click on 720P
// stores 2, marks position 1 and emits res_720P; a second click finds 2 and does nothing.
void HXHomeSettingMode::chooseOption(QList<QPushButton*> row, int chosen, int& index, int value, ModeStatus status)
{
    if (index == value)
        return;
    index = value;
    styleRow(row, chosen);
    emit sigModeStatus(status);
}

void HXHomeSettingMode::on_pushButton_360_clicked()
{
    // The usage event is sent before the check for a repeated choice, so every click counts, even
    // one that changes nothing.
    TrackEvent(HXEventTrackType::CAM_DEVICE_RESOLUTION_CONFIG, 0, QStringLiteral("360P"));
    chooseOption(m_form->resolutions(), 0, m_resolutionIndex, 1, res_360P);
}

void HXHomeSettingMode::on_pushButton_720_clicked()
{
    TrackEvent(HXEventTrackType::CAM_DEVICE_RESOLUTION_CONFIG, 0, QStringLiteral("720P"));
    chooseOption(m_form->resolutions(), 1, m_resolutionIndex, 2, res_720P);
}

void HXHomeSettingMode::on_pushButton_1080_clicked()
{
    TrackEvent(HXEventTrackType::CAM_DEVICE_RESOLUTION_CONFIG, 0, QStringLiteral("1080P"));
    chooseOption(m_form->resolutions(), 2, m_resolutionIndex, 3, res_1080P);
}

void HXHomeSettingMode::on_pushButton_1440_clicked()
{
    TrackEvent(HXEventTrackType::CAM_DEVICE_RESOLUTION_CONFIG, 0, QStringLiteral("2K"));
    chooseOption(m_form->resolutions(), 3, m_resolutionIndex, 4, res_2K);
}

void HXHomeSettingMode::on_pushButton_30_clicked()
{
    chooseOption(m_form->rates(), 0, m_fpsIndex, 1, fps_30);
}

void HXHomeSettingMode::on_pushButton_60_clicked()
{
    chooseOption(m_form->rates(), 1, m_fpsIndex, 2, fps_60);
}

void HXHomeSettingMode::on_pushButton_fss_50_clicked()
{
    TrackEvent(HXEventTrackType::CAM_DEVICE_ANTI_CONFIG, 0, QStringLiteral("50HZ"));
    // chooseOption makes the same test; returning here also keeps a repeated click out of the log.
    if (m_antiFlickerHz == 0)
        return;
    qDebug() << "on_pushButton_fss_50_clicked";
    chooseOption(m_form->frequencies(), 0, m_antiFlickerHz, 0, anti_50Hz);
}

void HXHomeSettingMode::on_pushButton_fss_60_clicked()
{
    TrackEvent(HXEventTrackType::CAM_DEVICE_ANTI_CONFIG, 0, QStringLiteral("60HZ"));
    if (m_antiFlickerHz == 1)
        return;
    qDebug() << "on_pushButton_fss_60_clicked";
    chooseOption(m_form->frequencies(), 1, m_antiFlickerHz, 1, anti_60Hz);
}

void HXHomeSettingMode::onHDRClicked(bool on)
{
    emit sigModeStatus(on ? hdr_on : hdr_off);
}

void HXHomeSettingMode::onFSSClicked(bool on)
{
    TrackEvent(HXEventTrackType::CAM_DEVICE_ANTI_SWITCH, 0, on ? "1" : "0");
    // The layout follows the switch at once, without waiting for the state to come back through
    // setModeStatus.
    layOutAntiFlicker(on);
    emit sigModeStatus(on ? anti_on : anti_off);
}

void HXHomeSettingMode::on_pushButton_help_fixed_clicked() { emit sigModeStatus(help_fixed); }
void HXHomeSettingMode::on_pushButton_help_flex_clicked() { emit sigModeStatus(help_flex); }
void HXHomeSettingMode::on_pushButton_help_hdr_clicked() { emit sigModeStatus(help_hdr); }
void HXHomeSettingMode::on_pushButton_help_anti_clicked() { emit sigModeStatus(help_anti); }

namespace {

// The button of a field-of-view number: 1-3 the presets, 4 Self-Frame, 5 Auto-Frame (the
// buttons stand Auto-Frame before Self-Frame).
int ButtonOf(int n)
{
    return n == 4 ? 4 : n == 5 ? 3 : n - 1;
}

} // namespace

// Handles a click on any of the five presets. The number alone does not name the angle, so the
// status comes from the button's text: number 1 emits fov_65 when it reads "65°" and fov_78 when
// it reads "78°".
void HXHomeSettingMode::choosePreset(int n)
{
    hxCheckBoxBtn* button = m_form->presets[ButtonOf(n)];
    const QString text = button->text();
    // Reports the angle without the degree sign, so "78°" is sent as 78. The framing presets use
    // fixed English names because their button texts are translated.
    QString usage = text;
    usage.remove(QChar(0x00B0));
    if (n == 4)
        usage = "Solo-Frame";
    else if (n == 5)
        usage = "Auto-Frame";
    TrackEvent(HXEventTrackType::CAM_DEVICE_ANGLE_CONFIG, 0, usage);
    // Done before the test for a repeated choice, so the check marks are right even when the
    // current preset is clicked again.
    setFovChecked(n);
    if (m_fovIndex == n)
        return;
    m_fovIndex = n;
    ModeStatus status = fov_78;
    switch (n) {
    case 1:
        status = text == "65°" ? fov_65 : fov_78;
        qDebug() << (status == fov_65 ? "click 65" : "click 78");
        break;
    case 2:
        status = text == "78°" ? fov_78 : fov_90;
        break;
    case 3:
        status = text == "95°" ? fov_95 : fov_115;
        qDebug() << (status == fov_95 ? "click 95" : "click 115");
        break;
    case 4:
        status = frame_self;
        break;
    default:
        status = frame_auto;
        break;
    }
    emit sigModeStatus(status);
}

void HXHomeSettingMode::on_checkBox_78_clicked() { choosePreset(1); }
void HXHomeSettingMode::on_checkBox_90_clicked() { choosePreset(2); }
void HXHomeSettingMode::on_checkBox_115_clicked() { choosePreset(3); }
void HXHomeSettingMode::on_checkBox_self_clicked() { choosePreset(4); }
void HXHomeSettingMode::on_checkBox_auto_clicked() { choosePreset(5); }

// The lowest firmware number that allows the wheel on each model. With 0.0 the check in
// onSwitchWheelConfirm passes for any version that is not negative.
double HXHomeSettingMode::wheelFirmwareThreshold(int deviceType)
{
    switch (deviceType) {
    case DEVICE_5232:
        return 3.9;
    case DEVICE_5240:
    case DEVICE_5238:
    case DEVICE_5244:
        return 0.0;
    default:
        return 1.55;
    }
}

// Text that is no number, or is empty, gives 0.0, which is below the thresholds 3.9 and 1.55 but
// passes where the threshold is 0.0.
double HXHomeSettingMode::firmwareNumber(const QString& version)
{
    // "6.7.1" reads as 6.7: a number of its first two parts.
    const QStringList parts = version.trimmed().split('.');
    const QString number = parts.size() > 2 ? parts[0] + "." + parts[1] : version.trimmed();
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? value : 0.0;
}

QString HXHomeSettingMode::deviceSn() const
{
    return CUtility::getCurrentDeviceSn();
}

// Toggles between presets and wheel. The firmware check comes first, so a refusal leaves the mode,
// the camera and the saved flag untouched. After that the new state goes to the camera as a
// record, then to the widgets, then to the user's settings.
void HXHomeSettingMode::onSwitchWheelConfirm()
{
    const int type = DeviceType();
    const double threshold = wheelFirmwareThreshold(type);
    const double version = firmwareNumber(CUtility::GetInstance()->deviceVersion());
    const double difference = std::fabs(version - threshold);
    qDebug() << "fDevVer:" << version << " fFrirmVer" << threshold << " dif" << difference;
    // The tolerance lets a version equal to the threshold pass despite rounding. Against 3.9,
    // version 3.8 is refused with the tip and "3.9.2", read as 3.9, goes through.
    if (threshold > version && difference > 0.001) {
        if (IMainWindowServices* window = CoreLinks::MainWindow())
            window->showUpgradeTip(tr("The angle fine-tuning function will be fixed in the next firmware release, "
                                      "please wait patient."));
        return;
    }
    // From here on m_wheelMode is the mode being entered, and every test below relies on that.
    m_wheelMode = !m_wheelMode;
    TrackEvent(HXEventTrackType::CAM_DEVICE_ANGLE_MODE, 0, m_wheelMode ? "1" : "0");

    wheelModeInf record;
    const int flag = m_wheelMode ? 1 : 0;
    record.entering = flag;
    record.wheelFlag = flag;
    record.reserved = 0;
    // With nothing selected: the second preset, no framing.
    const int fov = m_fovIndex >= 1 && m_fovIndex <= 5 ? m_fovIndex : 2;
    const int angles[5] = {78, 90, 105, 105, 105};
    record.fovDegrees = angles[fov - 1];
    // Framing is off in wheel mode. On the way back to the presets, Self-Frame (4) is sent as 2,
    // Auto-Frame (5) as 1 and a plain angle as 0.
    record.framingMode = m_wheelMode ? 0 : (fov == 4 ? 2 : fov == 5 ? 1 : 0);
    const Form& f = *m_form;
    // The table above holds the angles of the wider models. Where the button shows a narrower one,
    // that wins: number 2 reading "78°" turns 90 into 78.
    if (fov == 1 && f.presets[0]->text() == "65°")
        record.fovDegrees = 65;
    else if (fov == 2 && f.presets[1]->text() == "78°")
        record.fovDegrees = 78;
    else if (fov == 3 && f.presets[2]->text() == "95°")
        record.fovDegrees = 95;
    QCameraSettingSyn* worker = QCameraSettingSyn::GetInstance();
    // Entering the wheel asks for the zoom range, and the answer reaches the slider through
    // onRangeAnswer. Leaving it sets tilt and pan to 0 before the record is sent.
    if (m_wheelMode) {
        qDebug() << "从设备获取轮盘参数 2";
        worker->getRangeProperty(PROPERTY_ZOOM, 2);
    } else {
        worker->setTil(0);
        worker->setPan(0);
    }
    if (type == DEVICE_5244) {
        if (record.wheelFlag == 1)
            record.framingMode = 0;
        else if (record.framingMode == 2)
            record.fovDegrees = 95;
    }
    worker->wheelMode(record);
    onSwitchWheel();
    CUtility::writeUserValue("user.ini", "sWheelCtrl", m_wheelMode ? "1" : "0");
}

// Changes the display only: unlike onSwitchWheelConfirm it sends no record to the camera and
// leaves the saved flag alone.
void HXHomeSettingMode::onExitWheel()
{
    m_wheelMode = false;
    onSwitchWheel();
}

void HXHomeSettingMode::onSwitchWheelMode()
{
    onExitWheel();
}

// Shows either the wheel with its zoom controls or the five presets, according to m_wheelMode. It
// may be called repeatedly, since positions are computed afresh and the layout is rebuilt each
// time.
void HXHomeSettingMode::onSwitchWheel()
{
    Form& f = *m_form;
    f.angle->setFixedHeight(300);
    m_wheel->move((f.angle->width() - m_wheel->width()) / 2, f.fixedAngle->y() + 25);
    for (QWidget* w : {static_cast<QWidget*>(m_wheel), static_cast<QWidget*>(f.zoom), static_cast<QWidget*>(f.reset),
                       static_cast<QWidget*>(f.fixedAngle), static_cast<QWidget*>(f.zoomLabel),
                       static_cast<QWidget*>(f.minX), static_cast<QWidget*>(f.maxX)})
        w->setVisible(m_wheelMode);
    for (hxCheckBoxBtn* preset : f.presets)
        preset->setVisible(!m_wheelMode);
    // Everything below hangs from the wheel's lower edge B: the zoom label at B+10, the slider at
    // B+36, the scale ends at B+58 and Reset at B+81, given the slider's height of 16. In an area
    // 281 wide, the 185 wide slider starts at x 48.
    const int wheelBottom = m_wheel->y() + m_wheel->height();
    const int sliderX = (f.angle->width() - f.zoom->width()) / 2;
    f.zoomLabel->move((f.angle->width() - f.zoomLabel->width()) / 2, wheelBottom + 10);
    f.zoom->move(sliderX, wheelBottom + 10 + 26);
    const int sliderBottom = f.zoom->y() + f.zoom->height();
    f.minX->move(sliderX, sliderBottom + 6);
    f.maxX->move(sliderX + f.zoom->width() - 20, sliderBottom + 6);
    f.reset->move((f.angle->width() - f.reset->width()) / 2, f.zoom->y() + 45);
    const int type = DeviceType();
    f.maxX->setText(type == DEVICE_5240 || type == DEVICE_5238 ? "2x" : "4x");
    // A widget accepts a new layout only when it has none, so the old one goes first. Deleting a
    // layout keeps its widgets, and on the first call there is nothing to delete. The wheel
    // controls are not in the layout and keep the positions set above.
    delete f.angle->layout();
    auto* layout = new QVBoxLayout(f.angle);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (hxCheckBoxBtn* preset : f.presets)
        layout->addWidget(preset);
    // Has to come last: the loop above may have shown all five presets, and this hides the ones
    // the model does not offer.
    onDeviceTypeChg();
}

void HXHomeSettingMode::onStartResult(int result)
{
    // Other results leave the section as it is.
    if (result != 2002)
        return;
    qDebug() << "从设备获取轮盘参数 1";
    // The camera worker's state replaces the local flag, so the section opens in the mode the
    // device is in.
    m_wheelMode = QCameraSettingSyn::GetInstance()->IsWheelMode();
    onSwitchWheel();
    QCameraSettingSyn::GetInstance()->getRangeProperty(PROPERTY_ZOOM, 2);
}

// Moves the view one step, reads the resulting position back and stores it under the device's
// serial number, so each device keeps its own.
void HXHomeSettingMode::onWheelClick(btnType type)
{
    if (type == btn_all)
        return;
    // The read-back waits in a nested event loop: a click meanwhile would wait inside it.
    if (m_stepPending)
        return;
    // Every path from here must reach the reset at the end, or later clicks on the wheel would be
    // dropped.
    m_stepPending = true;
    QCameraSettingSyn* worker = QCameraSettingSyn::GetInstance();
    if (type == btn_up || type == btn_down) {
        worker->changeTiltInf(type == btn_up);
        const int tilt = worker->getTilInf();
        CUtility::writeDeviceValue(deviceSn(), "wheelTil", QString::number(tilt));
    } else {
        qDebug() << (type == btn_left ? "btn_left" : "btn_rignt");
        // The flag is true for a step to the right; whatever is not up, down or btn_all takes this
        // branch.
        worker->changePanInf(type == btn_rignt);
        const int pan = worker->getPanInf();
        CUtility::writeDeviceValue(deviceSn(), "wheelPan", QString::number(pan));
    }
    m_stepPending = false;
}

// The signal carries the answers for all range properties, so anything but a successful zoom
// answer is dropped.
void HXHomeSettingMode::onRangeAnswer(RangeInf range)
{
    if (!range.success || range.property != PROPERTY_ZOOM)
        return;
    qDebug() << "轮盘模式zoom" << "set property_propBrightness min:" << range.minimum << " max:" << range.maximum
             << " value:" << range.value << " stepdata" << range.step;
    // The step is a divisor below, so 0 or less must not get through; a reversed range is refused
    // as well.
    if (range.step <= 0 || range.minimum > range.maximum)
        return;
    QSlider* slider = m_form->zoom;
    // The camera already has this value. Without the block, setting it would start the timer and
    // write it back.
    const QSignalBlocker block(slider);
    m_zoomStep = range.step;
    // The slider counts steps, not camera units: a range of 100 to 400 with step 10 and value 250
    // gives positions 10 to 40 and position 25. onZoomTimeout multiplies back by the same step.
    slider->setRange(range.minimum / range.step, range.maximum / range.step);
    slider->setValue(range.value / range.step);
}

void HXHomeSettingMode::onZoomTimeout()
{
    m_zoomTimer.stop();
    // Until the camera's zoom range is read the slider's position stands for no zoom value.
    if (m_zoomStep <= 0) {
        qDebug() << "zoom range not read: the zoom is not written";
        return;
    }
    // Turns the position back into the camera's unit: 25 with a step of 10 writes 250. The stored
    // setting holds this value too, not the position.
    const int value = m_form->zoom->value() * m_zoomStep;
    QCameraSettingSyn::GetInstance()->setProperty(PROPERTY_ZOOM, value, kPropertyFlagManual);
    CUtility::writeDeviceValue(deviceSn(), "zoomSlider", QString::number(value));
}

// Returns the angle, zoom, tilt and pan to their defaults. The choice of preset is changed without
// emitting sigModeStatus, because the worker is told directly.
void HXHomeSettingMode::onReset()
{
    qDebug() << "click reset";
    const int type = DeviceType();
    const bool narrowModels = type == DEVICE_5240 || type == DEVICE_5238;
    // Number 3 is the 95° button on the two narrow models. Number 2 elsewhere is 78° on
    // DEVICE_5244 and 90° on the wider ones, which matches the angle put in the record below.
    m_fovIndex = narrowModels ? 3 : 2;
    setFovChecked(m_fovIndex);
    QCameraSettingSyn* worker = QCameraSettingSyn::GetInstance();
    if (narrowModels) {
        worker->resetWheelAngle();
    } else {
        wheelModeInf record;
        // Entering and wheelFlag are both 1, as in the record onSwitchWheelConfirm sends for wheel
        // mode, so the reset keeps the camera in that mode.
        record.entering = 1;
        record.framingMode = 0;
        record.reserved = 0;
        record.fovDegrees = type == DEVICE_5244 ? 78 : 90;
        record.wheelFlag = 1;
        worker->wheelMode(record);
    }
    qDebug() << "从设备获取轮盘参数 3";
    // Asked after the reset so that the slider takes its range and position from the camera's
    // answer, through onRangeAnswer.
    worker->getRangeProperty(PROPERTY_ZOOM, 2);
    worker->setTil(0);
    worker->setPan(0);
}
