/*
 * Controls the camera's light: on/off, nine brightness steps, four colour presets, an always-on
 * mode and an automatic mode. Handlers of user input first update the switches and the stored
 * m_lightLum and m_lightTmp, then call sendLightParam(), which sends all five values in one
 * request. Camera reports come in through onFinLightParams(), which updates the same controls and
 * makes no request itself. Two transparent frames over the controls keep the mouse off them while
 * the light is off or automatic mode is on. Dimming the controls leaves the stored step and preset
 * untouched, so they can be shown again later.
 */
#include "UI/CameraHome/HxLightCtrlSetting.h"

#include "Camera/QCameraSettingSyn.h"
#include "Common/CoreLinks.h"
#include "Controls/FontHelper.h"
#include "Controls/HXTipTextWidget.h"
#include "Controls/ImageSwitch.h"
#include "Controls/StyleSheetFiles.h"
#include "UI/CameraHome/LightTmpBtnFrame.h"
#include "UI/MainWindowServices/IMainWindowServices.h"
#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/HXEventTrackType.h"

#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>

struct HxLightCtrlSetting::Form {
    QWidget* lightSwitch = nullptr;
    QWidget* alwaysSwitch = nullptr;
    QWidget* autoLightSwitch = nullptr;
    // Covers the whole of frame_line, its switches and reset button included, while the light is
    // off.
    QFrame* mask = nullptr;
    QFrame* autoFrame = nullptr;
    QLabel* light = nullptr;
    QLabel* brightness = nullptr;
    QLabel* dark = nullptr;
    QLabel* bright = nullptr;
    QLabel* colorTemp = nullptr;
    QLabel* cool = nullptr;
    QLabel* warm = nullptr;
    QLabel* always = nullptr;
    QLabel* autoLight = nullptr;
    QPushButton* reset = nullptr;
    QPushButton* alwaysHelp = nullptr;
    QPushButton* autoHelp = nullptr;
    QPushButton* steps[9] = {};
    LightTmpBtnFrame* presetFrames[4] = {};
    QPushButton* presetBars[4] = {};
};

namespace {

QLabel* Label(const char* name, QWidget* parent, int pixelSize, int weight = QFont::Normal)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    QFont font;
    font.setFamily(FontHelper::Instance().Family());
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    label->setFont(font);
    return label;
}

QPushButton* Flat(const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// Equal minimum and maximum sizes keep a layout from stretching the holder. The switch
// MakeSwitch() puts in it ends at the right edge: 4 + 37 = 41.
QWidget* SwitchHolder(const char* name, QWidget* parent)
{
    auto* holder = new QWidget(parent);
    holder->setObjectName(name);
    holder->setMinimumSize(41, 21);
    holder->setMaximumSize(41, 21);
    return holder;
}

ImageSwitch* MakeSwitch(QWidget* holder, const char* name)
{
    auto* s = new ImageSwitch(":/image/icSwitchOn_3x.png", ":/image/icSwitchOff_3x.png", holder);
    s->setObjectName(name);
    s->setGeometry(4, 0, 37, 21);
    return s;
}

} // namespace

HxLightCtrlSetting::HxLightCtrlSetting(QWidget* parent) : QWidget(parent), m_form(std::make_unique<Form>())
{
    if (objectName().isEmpty())
        setObjectName("HxLightCtrlSetting");
    resize(362, 460);
    Form& f = *m_form;
    auto* background = new QWidget(this);
    background->setObjectName("widget_bkg");
    background->setGeometry(0, 0, 362, 460);

    auto* top = new QWidget(this);
    top->setObjectName("widget_light");
    top->setGeometry(20, 0, 324, 59);
    f.light = Label("lightLabel", top, 16, 75);
    f.light->setGeometry(0, 0, 102, 62);
    f.lightSwitch = SwitchHolder("lightSwitch", top);
    f.lightSwitch->setGeometry(285, 20, 41, 21);
    f.lightSwitch->setLayoutDirection(Qt::RightToLeft);

    auto* frame = new QFrame(this);
    frame->setObjectName("frame_line");
    frame->setGeometry(20, 60, 324, 321);
    auto* brightnessBox = new QWidget(frame);
    brightnessBox->setObjectName("brightnessLayoutWidget");
    brightnessBox->setGeometry(20, 15, 290, 70);
    auto* brightnessGrid = new QGridLayout(brightnessBox);
    brightnessGrid->setObjectName("brightnessLayout");
    brightnessGrid->setContentsMargins(0, 0, 0, 0);
    brightnessGrid->setVerticalSpacing(10);
    f.brightness = Label("brightnessLabel", brightnessBox, 14);
    auto* stepRow = new QWidget(brightnessBox);
    stepRow->setFixedHeight(15);
    auto* stepLayout = new QHBoxLayout(stepRow);
    stepLayout->setContentsMargins(0, 0, 0, 0);
    stepLayout->setSpacing(2);
    for (int i = 0; i < 9; ++i) {
        f.steps[i] = Flat(QString("btnLight%1").arg(i + 1), stepRow);
        f.steps[i]->setFixedHeight(15);
        stepLayout->addWidget(f.steps[i]);
    }
    f.dark = Label("labelDark", brightnessBox, 12);
    f.bright = Label("labelBright", brightnessBox, 12);
    f.bright->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    brightnessGrid->addWidget(f.brightness, 0, 0, 1, 2);
    brightnessGrid->addWidget(stepRow, 1, 0, 1, 2);
    brightnessGrid->addWidget(f.dark, 2, 0);
    brightnessGrid->addWidget(f.bright, 2, 1);

    auto* tempBox = new QWidget(frame);
    tempBox->setObjectName("colorTempLayoutWidget");
    tempBox->setGeometry(20, 105, 291, 70);
    auto* tempGrid = new QGridLayout(tempBox);
    tempGrid->setObjectName("colorTempLayout");
    tempGrid->setContentsMargins(0, 0, 0, 0);
    tempGrid->setVerticalSpacing(10);
    f.colorTemp = Label("colorTempLabel", tempBox, 14);
    auto* presetRow = new QWidget(tempBox);
    presetRow->setFixedHeight(15);
    auto* presetLayout = new QHBoxLayout(presetRow);
    presetLayout->setContentsMargins(0, 0, 0, 0);
    presetLayout->setSpacing(4);
    for (int i = 0; i < 4; ++i) {
        auto* presetFrame = new LightTmpBtnFrame(presetRow);
        presetFrame->setObjectName(QString("frameTmpBtn%1").arg(i));
        presetFrame->setMaximumHeight(12);
        presetFrame->setCursor(Qt::PointingHandCursor);
        // The bar is 6 pixels high with a margin of 3 above and below, which fills the frame's
        // maximum height of 12 and leaves a rim for the outline that setLightTmp() draws.
        auto* inner = new QHBoxLayout(presetFrame);
        inner->setContentsMargins(3, 3, 3, 3);
        auto* bar = Flat(QString("btnLightTmp%1").arg(i), presetFrame);
        bar->setMaximumSize(66, 6);
        inner->addWidget(bar);
        presetLayout->addWidget(presetFrame);
        f.presetFrames[i] = presetFrame;
        f.presetBars[i] = bar;
    }
    f.cool = Label("labelCool", tempBox, 12);
    f.warm = Label("labelWarm", tempBox, 12);
    f.warm->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tempGrid->addWidget(f.colorTemp, 0, 0, 1, 2);
    tempGrid->addWidget(presetRow, 1, 0, 1, 2);
    tempGrid->addWidget(f.cool, 2, 0);
    tempGrid->addWidget(f.warm, 2, 1);

    // Builds one line with a label, a help button and a switch holder. label and help are
    // references to the Form's pointers and are filled in here; the returned holder later becomes
    // the parent of the ImageSwitch.
    auto row = [&](const char* holderName, const char* labelName, const char* helpName, const char* switchName,
                   int y, QLabel*& label, QPushButton*& help) {
        auto* holder = new QWidget(frame);
        holder->setObjectName(holderName);
        holder->setGeometry(10, y, 301, 31);
        auto* layout = new QHBoxLayout(holder);
        layout->setContentsMargins(10, 0, 0, 0);
        label = Label(labelName, holder, 14);
        help = Flat(helpName, holder);
        help->setMaximumSize(21, 21);
        help->setMinimumSize(21, 21);
        layout->addWidget(label);
        layout->addWidget(help);
        layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        QWidget* s = SwitchHolder(switchName, holder);
        layout->addWidget(s);
        return s;
    };
    f.alwaysSwitch = row("horizontalLayoutWidget", "alwayLabel", "btnAlwaysOnHelp", "alwaysSwitch", 190, f.always,
                         f.alwaysHelp);
    f.autoLightSwitch = row("horizontalLayoutWidget_2", "autoLightLabel", "btnAutoAdjHelp", "autoLightSwitch", 230,
                            f.autoLight, f.autoHelp);
    f.reset = Flat("lightResetBtn", frame);
    f.reset->setGeometry(120, 270, 77, 32);
    f.reset->setMinimumSize(77, 32);
    QFont resetFont;
    resetFont.setFamily(FontHelper::Instance().Family());
    resetFont.setPixelSize(14);
    resetFont.setWeight(50);
    f.reset->setFont(resetFont);

    f.mask = new QFrame(this);
    f.mask->setObjectName("frame_mask");
    f.mask->setGeometry(20, 60, 324, 321);
    f.mask->setStyleSheet("#frame_mask{background:transparent;}");
    // In the widget's coordinates this cover ends at y = 70 + 171 = 241. The colour box ends at 60
    // + 105 + 70 = 235 and the always-on row starts at 60 + 190 = 250, so automatic mode blocks
    // brightness and colour but leaves the two mode switches within reach.
    f.autoFrame = new QFrame(this);
    f.autoFrame->setObjectName("frame_auto");
    f.autoFrame->setGeometry(30, 70, 305, 171);
    f.autoFrame->setStyleSheet("#frame_auto{background:transparent;}");

    // Both sheets have to be loaded before applyOffStyle() runs below, because it puts the off
    // sheet on the labels and the preset bars.
    m_onStyleSheet = ReadStyleSheet(":/qss/lightOn.css");
    m_offStyleSheet = ReadStyleSheet(":/qss/lightOff.css");

    m_lightOnSwitch = MakeSwitch(f.lightSwitch, "lightOnSwitch");
    m_autoModeSwitch = MakeSwitch(f.autoLightSwitch, "autoModeSwitch");
    m_alwaysOnSwitch = MakeSwitch(f.alwaysSwitch, "alwaysOnSwitch");
    f.mask->show();
    applyOffStyle();
    setStyleSheet(m_offStyleSheet);
    f.autoFrame->hide();
    connect(m_lightOnSwitch, &ImageSwitch::clicked, this, &HxLightCtrlSetting::onLightSwitchClicked);
    connect(m_autoModeSwitch, &ImageSwitch::clicked, this, &HxLightCtrlSetting::onAutoModeClicked);
    connect(m_alwaysOnSwitch, &ImageSwitch::clicked, this, &HxLightCtrlSetting::onAlwaysOnClicked);

    // The tips have no parent, so they are windows of their own, owned by these pointers. They
    // have to exist before the retranslate() call at the end, which writes their texts.
    m_alwaysOnTip = std::make_unique<HXTipTextWidget>();
    m_alwaysOnTip->setObjectName("AlwaysOnTip");
    m_alwaysOnTip->hide();
    m_autoAdjTip = std::make_unique<HXTipTextWidget>();
    m_autoAdjTip->setObjectName("AutoAdjustTip");
    m_autoAdjTip->hide();
    connect(f.alwaysHelp, &QPushButton::clicked, this,
            [this] { showTip(m_alwaysOnTip.get(), HXEventTrackType::CAM_LIGHT_ALWAYS_ON_HELP_CLICK); });
    connect(f.autoHelp, &QPushButton::clicked, this,
            [this] { showTip(m_autoAdjTip.get(), HXEventTrackType::CAM_LIGHT_AUTOLIGHT_HELP_CLICK); });

    // k is captured by value, since the loop variable is gone when a click comes. Choosing step 4
    // stores 4, lights buttons 1 to 4 and sends the full set of light values.
    for (int k = 1; k <= 9; ++k)
        connect(f.steps[k - 1], &QPushButton::clicked, this, [this, k] {
            setLightLum(k);
            sendLightParam();
            TrackEvent(HXEventTrackType::CAM_LIGHT_LIGHT_CONFIG, 0, QString::number(k));
        });
    for (int n = 0; n < 4; ++n) {
        auto choose = [this, n] {
            setLightTmp(n);
            sendLightParam();
            TrackEvent(HXEventTrackType::CAM_LIGHT_WARM_CONFIG, 0, QString::number(n));
        };
        // The bar takes the clicks on itself and the frame those on the rim around it, so both are
        // connected to the same choice.
        connect(f.presetFrames[n], &LightTmpBtnFrame::mouseClicked, this, choose);
        connect(f.presetBars[n], &QPushButton::clicked, this, choose);
    }
    connect(QCameraSettingSyn::GetInstance(), &QCameraSettingSyn::s_FingetLightParams, this,
            &HxLightCtrlSetting::onFinLightParams);
    connect(f.reset, &QPushButton::clicked, this, &HxLightCtrlSetting::onLightResetBtnClicked);
    // The covers have to lie above frame_line, or the controls beneath would still get the clicks.
    f.mask->raise();
    f.autoFrame->raise();
    // With the widget as context object, the call is dropped if the widget is destroyed within the
    // 100 ms.
    QTimer::singleShot(100, this, [this] { setStyleSheet(m_onStyleSheet); });
    retranslate();
}

HxLightCtrlSetting::~HxLightCtrlSetting() = default;

void HxLightCtrlSetting::retranslate()
{
    Form& f = *m_form;
    setWindowTitle(tr("Form"));
    f.light->setText(tr("Light"));
    f.brightness->setText(tr("Brightness"));
    f.dark->setText(tr("dark"));
    f.bright->setText(tr("bright"));
    f.colorTemp->setText(tr("Color Temperature"));
    f.cool->setText(tr("Cool"));
    f.warm->setText(tr("Warm"));
    f.always->setText(tr("Always on"));
    f.autoLight->setText(tr("Automatic light adjustment"));
    f.reset->setText(tr("Reset"));
    m_alwaysOnTip->setTipText(tr("Always On"), tr("After switching on, the light will not be switched off when the "
                                                  "angle of the light panel is adjusted. You can always keep the "
                                                  "light on."));
    m_alwaysOnTip->setPicture(QStringLiteral("://icon3/alwaysOn@3x.png"), 3);
    m_autoAdjTip->setTipText(tr("Automatic light adjustment"),
                             tr("By recognizing the brightness of a person's face, the light brightness is "
                                "automatically adjusted so that the video picture has a better performance."));
    m_autoAdjTip->setPicture(QStringLiteral("://icon3/autoAdj@3x.png"), 3);
}

// Paints buttons 1 to step white and the rest grey: step 3 gives three white and six grey. Step 0
// paints them all grey but does not replace m_lightLum, so applyOffStyle() can dim the row and
// applyOnStyle() can restore it.
void HxLightCtrlSetting::setLightLum(int step)
{
    for (int i = 1; i <= 9; ++i) {
        QString style = i <= step ? QString("QPushButton{background-color: #fff;}")
                                  : QString("QPushButton{background-color: #747474;}"
                                            "QPushButton::hover{background-color: #969696;} "
                                            "QPushButton::pressed{background-color: #a8a8a8;}");
        // A button's sheet is replaced as a whole, so the rounded outer corners of the first and
        // last buttons have to be added again on each repaint.
        if (i == 1)
            style += "QPushButton{border-top-left-radius: 4px;border-bottom-left-radius: 4px;}";
        else if (i == 9)
            style += "QPushButton{border-top-right-radius: 4px;border-bottom-right-radius: 4px;}";
        else
            style += "QPushButton{border-radius: 0px;}";
        m_form->steps[i - 1]->setStyleSheet(style);
    }
    if (step > 0)
        m_lightLum = step;
}

// Clears the outlines, then draws one around the chosen preset and stores it. A negative preset
// draws none, puts the off sheet on the bars and leaves m_lightTmp as it was. 0 is a real preset
// here, so the test is for below zero, unlike the brightness step.
void HxLightCtrlSetting::setLightTmp(int preset)
{
    for (LightTmpBtnFrame* frame : m_form->presetFrames)
        frame->setBaseStyleSheet(QString());
    if (preset >= 0 && preset <= 3)
        m_form->presetFrames[preset]->setBaseStyleSheet("border-radius:6px; border:1px solid #fff;");
    if (preset >= 0)
        m_lightTmp = preset;
    for (QPushButton* bar : m_form->presetBars)
        bar->setStyleSheet(preset < 0 ? m_offStyleSheet : m_onStyleSheet);
}

void HxLightCtrlSetting::applyOnStyle()
{
    setLightLum(m_lightLum);
    setLightTmp(m_lightTmp);
    Form& f = *m_form;
    for (QLabel* label : {f.brightness, f.colorTemp, f.bright, f.cool, f.dark, f.warm})
        label->setStyleSheet(m_onStyleSheet);
}

// Changes the look only, since 0 and -1 are values the setters do not store. With step 6 and
// preset 2 chosen before, a later applyOnStyle() shows 6 and 2 again.
void HxLightCtrlSetting::applyOffStyle()
{
    setLightLum(0);
    setLightTmp(-1);
    Form& f = *m_form;
    for (QLabel* label : {f.brightness, f.colorTemp, f.bright, f.cool, f.dark, f.warm})
        label->setStyleSheet(m_offStyleSheet);
}

// Shows the state without sending it, so the click handler and the camera report can share it.
// Turning on repaints from the stored step and preset, so new values have to be stored before the
// call.
void HxLightCtrlSetting::setLightOn(bool on)
{
    m_lightOnSwitch->SetChecked(on);
    m_form->mask->setVisible(!on);
    if (m_lightOnSwitch->IsChecked()) {
        applyOnStyle();
        setStyleSheet(m_onStyleSheet);
    } else {
        applyOffStyle();
        setStyleSheet(m_offStyleSheet);
    }
}

// Reads the switches and stored values as they are now, so callers update them first. The request
// carries the full state, not just the value that changed.
void HxLightCtrlSetting::sendLightParam()
{
    const bool lightOn = m_lightOnSwitch->IsChecked();
    const bool autoMode = m_autoModeSwitch->IsChecked();
    // The last flag of the request is the opposite of the always-on switch: a checked switch gives
    // hoare = false. onFinLightParams() turns it round again.
    const bool hoare = !m_alwaysOnSwitch->IsChecked();
    qDebug().noquote() << "[light]" << "lightOn:" << int(lightOn) << "autoMode:" << int(autoMode)
                       << "lightTmp:" << m_lightTmp << "lightLum:" << m_lightLum << "hoare:" << int(hoare);
    QCameraSettingSyn::GetInstance()->setLightParam(lightOn, autoMode, uint(m_lightTmp), uint(m_lightLum), hoare);
}

void HxLightCtrlSetting::onLightSwitchClicked()
{
    const bool on = m_lightOnSwitch->IsChecked();
    TrackEvent(HXEventTrackType::CAM_LIGHT_SWITCH, 0, on ? "1" : "0");
    setLightOn(on);
    if (on) {
        // With a stored step of 0 the light would be turned on at brightness 0, so step 1 is taken
        // instead. A step chosen earlier stays.
        if (m_lightLum == 0)
            setLightLum(1);
        if (m_lightTmp == 0)
            setLightTmp(0);
    } else {
        // Turning the light off ends both modes as well, while the stored step and preset are kept
        // and still go out with the request.
        m_alwaysOnSwitch->SetChecked(false);
        m_autoModeSwitch->SetChecked(false);
        m_form->autoFrame->hide();
    }
    sendLightParam();
}

// Automatic mode and always-on exclude each other: turning this one on unchecks the other, and
// turning it off does not bring the other back. While it is on, the step and preset look dimmed,
// but their stored values are still sent.
void HxLightCtrlSetting::onAutoModeClicked()
{
    const bool on = m_autoModeSwitch->IsChecked();
    TrackEvent(HXEventTrackType::CAM_LIGHT_AUTOLIGHT_SWITCH, 0, on ? "1" : "0");
    m_form->autoFrame->setVisible(on);
    if (on) {
        applyOffStyle();
        m_alwaysOnSwitch->SetChecked(false);
    } else {
        applyOnStyle();
    }
    sendLightParam();
}

// Turning always-on on ends automatic mode, so its cover is removed and the stored step and preset
// are painted again. Turning it off changes only the flag in the request.
void HxLightCtrlSetting::onAlwaysOnClicked()
{
    const bool on = m_alwaysOnSwitch->IsChecked();
    TrackEvent(HXEventTrackType::CAM_LIGHT_ALWAYS_ON_SWITCH, 0, on ? "1" : "0");
    if (on) {
        m_autoModeSwitch->SetChecked(false);
        m_form->autoFrame->hide();
        applyOnStyle();
    }
    sendLightParam();
}

// Goes back to step 1 and preset 0 with both modes off, and leaves the light switch as it is. The
// request goes out once, after the last change, and carries hoare = true.
void HxLightCtrlSetting::onLightResetBtnClicked()
{
    TrackEvent(HXEventTrackType::CAM_LIGHT_RESET_CLICK, 0);
    setLightLum(1);
    setLightTmp(0);
    m_autoModeSwitch->SetChecked(false);
    m_form->autoFrame->hide();
    m_alwaysOnSwitch->SetChecked(false);
    sendLightParam();
}

// Centres the tip over the main window in screen coordinates. For a window at (100, 50) sized 1000
// x 600 the centre is (600, 350), so a tip of 300 x 200 moves to (450, 250). With no main window
// the tip is shown without being moved.
void HxLightCtrlSetting::showTip(HXTipTextWidget* tip, int usageEvent)
{
    TrackEvent(usageEvent, 0);
    if (IMainWindowServices* window = CoreLinks::MainWindow()) {
        QWidget* main = window->mainWidget();
        const QPoint centre = main->mapToGlobal(QPoint(0, 0)) + QPoint(main->width() / 2, main->height() / 2);
        tip->move(centre - QPoint(tip->width() / 2, tip->height() / 2));
    }
    tip->show();
}

// The order matters: the step and preset are stored before setLightOn(), which repaints from them,
// and the dimmed look of automatic mode comes last, since setLightOn(true) would paint over it.
void HxLightCtrlSetting::onFinLightParams(bool lightOn, bool autoMode, uint lightTmp, uint lightLum, bool hoare)
{
    m_autoModeSwitch->SetChecked(autoMode);
    m_form->autoFrame->setVisible(autoMode);
    m_alwaysOnSwitch->SetChecked(!hoare);
    // A report of step 5 and preset 2 with the light off is stored by these two calls and then
    // dimmed by setLightOn(false), so both values show once the light is turned on.
    setLightLum(int(lightLum));
    setLightTmp(int(lightTmp));
    setLightOn(lightOn);
    if (m_autoModeSwitch->IsChecked())
        applyOffStyle();
}
