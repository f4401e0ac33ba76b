/*
 * Shows a switch for gesture recognition and four combo boxes that give gestures their actions,
 * and exchanges both with the camera. User input ends in the worker's setGesture(), through the
 * switch handlers or through the combo slots, which turn translated text back into a code with
 * actionCode(). Camera reports go the opposite way in onsetGestureFromDevice(), from code to text,
 * through the same m_actionNames map, which retranslate() fills. The switch, the enabled state of
 * the boxes and the main window's gesture flag are kept at the same on/off value.
 */
#include "UI/CameraHome/HxGestureCtrlSetting.h"

#include "Camera/QCameraSettingSyn.h"
#include "Common/CUtility.h"
#include "Common/CoreLinks.h"
#include "Controls/FontHelper.h"
#include "Controls/GestureComboBox.h"
#include "Controls/ImageSwitch.h"
#include "UI/MainWindowServices/IMainWindowServices.h"
#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/HXEventTrackType.h"

#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

// These numbers fill two roles in setGesture(): 1000 to 1004 go out as the first argument, what to
// set, and the rest as the second, the value. kNone has two uses: off for the recognition switch,
// and no action for a single gesture.
constexpr int kGestureSwitch = 1000;
constexpr int kPaper = 1001;
constexpr int kScissors = 1002;
constexpr int kRock = 1003;
constexpr int kPhotoFrame = 1004;
constexpr int kOn = 1005;
constexpr int kNone = 1006;
constexpr int kSpeaker = 1100;
constexpr int kMicrophone = 1200;
constexpr int kZoom = 1201;
constexpr int kLight = 1300;

void SetGestureFlag(bool on)
{
    if (IMainWindowServices* window = CoreLinks::MainWindow())
        window->setGestureEnabled(on);
}

} // namespace

struct HxGestureCtrlSetting::Form {
    QLabel* title = nullptr;
    GestureComboBox* paper = nullptr;
    GestureComboBox* scissors = nullptr;
    GestureComboBox* rock = nullptr;
    GestureComboBox* photoFrame = nullptr;
    QList<GestureComboBox*> combos() const { return {paper, scissors, rock, photoFrame}; }
};

HxGestureCtrlSetting::HxGestureCtrlSetting(QWidget* parent) : QWidget(parent), m_form(std::make_unique<Form>())
{
    if (objectName().isEmpty())
        setObjectName("HxGestureCtrlSetting");
    resize(358, 369);
    setMinimumSize(358, 369);
    setStyleSheet("background-color: transparent;");
    setWindowTitle("Form");
    Form& f = *m_form;
    auto* frame = new QFrame(this);
    frame->setObjectName("frame_line");
    frame->setGeometry(20, 10, 321, 351);
    frame->setStyleSheet("#frame_line{border:2px dotted rgb(77,77,77);border-radius:10px;}");
    auto* holder = new QWidget(this);
    holder->setObjectName("verticalLayoutWidget");
    holder->setGeometry(20, 10, 321, 351);
    auto* layout = new QVBoxLayout(holder);
    layout->setObjectName("gestureLayout");
    layout->setContentsMargins(10, 10, 10, 10);
    auto* topRow = new QHBoxLayout;
    topRow->setObjectName("horizontalLayout_5");
    topRow->setSpacing(7);
    topRow->setContentsMargins(10, 10, 10, 10);
    auto* top = new QWidget(holder);
    top->setObjectName("widget");
    top->setMinimumHeight(30);
    QSizePolicy topPolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    topPolicy.setVerticalStretch(30);
    top->setSizePolicy(topPolicy);
    f.title = new QLabel(top);
    f.title->setObjectName("labGestureSwitch");
    f.title->setGeometry(0, 0, 137, 30);
    f.title->setStyleSheet("color: rgb(255, 255, 255);");
    auto* switchHolder = new QWidget(top);
    switchHolder->setObjectName("gestureSwitch");
    switchHolder->setGeometry(240, 5, 41, 21);
    topRow->addWidget(top);
    layout->addLayout(topRow);
    QFont font;
    font.setFamily(FontHelper::Instance().Family());
    font.setPixelSize(14);
    f.title->setFont(font);
    struct Row {
        const char* layout;
        const char* label;
        const char* combo;
        const char* picture;
        GestureComboBox** target;
    };
    // Each row holds the address of a Form member, so the loop can store its combo box there. The
    // combo names are part of the slot wiring: comboBoxRock has to match
    // on_comboBoxRock_currentTextChanged.
    const Row rows[] = {{"horizontalLayout_4", "labPaper", "comboBoxPaper", ":/icon/paper@3x.png", &f.paper},
                        {"horizontalLayout_3", "labScissors", "comboBoxScissors", ":/icon/scissors@3x.png", &f.scissors},
                        {"horizontalLayout_2", "labRock", "comboBoxRock", ":/icon/rock@3x.png", &f.rock},
                        {"horizontalLayout", "labelPhotoFrame", "comboBoxPhotoFrame", ":/icon/photoFrame@3x.png",
                         &f.photoFrame}};
    for (const Row& row : rows) {
        auto* line = new QHBoxLayout;
        line->setObjectName(row.layout);
        line->setContentsMargins(0, 0, 10, 0);
        auto* label = new QLabel(holder);
        label->setObjectName(row.label);
        label->setStyleSheet("color: rgb(255, 255, 255);");
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        label->setPixmap(QPixmap(row.picture).scaled(30, 30, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        auto* combo = new GestureComboBox(holder);
        combo->setObjectName(row.combo);
        combo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        combo->setMinimumSize(190, 32);
        combo->setFont(font);
        line->addWidget(label);
        line->addWidget(combo);
        layout->addLayout(line);
        *row.target = combo;
    }

    QCameraSettingSyn* worker = QCameraSettingSyn::GetInstance();
    connect(worker, &QCameraSettingSyn::s_FingetGesture, this, &HxGestureCtrlSetting::onsetGestureFromDevice);
    connect(worker, &QCameraSettingSyn::s_FingetGestureUserData, this, &HxGestureCtrlSetting::onGetGestureUserData);
    m_gestureOnSwitch = new ImageSwitch(":/image/icSwitchOn_3x.png", ":/image/icSwitchOff_3x.png", switchHolder);
    m_gestureOnSwitch->setObjectName("gestureOnSwitch");
    m_gestureOnSwitch->setGeometry(4, 0, 37, 21);
    setCombosEnabled(false);
    SetGestureFlag(false);
    connect(m_gestureOnSwitch, &ImageSwitch::clicked, this, &HxGestureCtrlSetting::onGestureSwitchToggled);
    m_conflictTip.setObjectName("GestureConflictTip");
    // Left is Cancel and right is Confirm, as set in retranslate(). These two connections last as
    // long as the widget and carry out the answer; onGestureSwitchToggled() only notes whether
    // there was one.
    connect(&m_conflictTip, &HXTipWidget::sigLeft, this, [this] { m_gestureOnSwitch->SetChecked(false); });
    // The window is asked to change mode before the gesture request goes out.
    // onGestureSwitchClicked() then takes the state from the switch, which the user's click left
    // on.
    connect(&m_conflictTip, &HXTipWidget::sigRight, this, [this] {
        if (IMainWindowServices* window = CoreLinks::MainWindow())
            window->switchWheelConfirm();
        onGestureSwitchClicked();
    });
    QMetaObject::connectSlotsByName(this);
    // An explicit hide() keeps this child out of sight when its parent is shown, so it has to be
    // shown by a call of its own.
    hide();
}

HxGestureCtrlSetting::~HxGestureCtrlSetting() = default;

bool HxGestureCtrlSetting::isGestureOn() const
{
    return m_gestureOnSwitch->IsChecked();
}

void HxGestureCtrlSetting::setCombosEnabled(bool enabled)
{
    for (GestureComboBox* combo : m_form->combos())
        combo->setEnabled(enabled);
}

void HxGestureCtrlSetting::retranslate()
{
    Form& f = *m_form;
    setWindowTitle(tr("Form"));
    f.title->setText(tr("Gesture"));
    // The first call sets the title and the prompt texts but leaves the map and the boxes empty;
    // the second and later calls fill them. Until then actionCode() returns 0 for a name, and the
    // camera's codes look up as empty text.
    if (m_firstRetranslate) {
        m_firstRetranslate = false;
    } else {
        // The map is replaced before the boxes are refilled, since their items take their text
        // from it and actionCode() has to find that same text again.
        m_actionNames = {{kNone, tr("None!")},
                         {kSpeaker, tr("Speaker on/off")},
                         {kMicrophone, tr("Microphone on/off")},
                         {kZoom, tr("Frame zoom in/out")},
                         {kLight, tr("Light on/off")}};
        for (GestureComboBox* combo : {f.paper, f.scissors, f.rock}) {
            combo->clear();
            for (int code : {kLight, kSpeaker, kMicrophone, kNone})
                combo->addItem(m_actionNames.value(code));
        }
        f.photoFrame->clear();
        f.photoFrame->addItem(m_actionNames.value(kZoom));
        f.photoFrame->addItem(m_actionNames.value(kNone));
    }
    m_conflictTip.setContent(tr("As gesture recognition conflicts with fixed angle mode, it will automatically adjust "
                                "to angle fine-tuning mode for you, are you sure you want to turn on the gesture "
                                "recognition feature?"),
                             tr("Cancel"), tr("Confirm"));
}

// Handles a click on the switch. Turning off, or turning on while sWheelCtrl is "1", goes straight
// to the request; turning on with another value shows the prompt first.
void HxGestureCtrlSetting::onGestureSwitchToggled(bool on)
{
    QString wheelMode;
    CUtility::readUserValue("user.ini", "sWheelCtrl", wheelMode);
    if (on && wheelMode != "1") {
        CUtility::moveToScreenCenter(&m_conflictTip);
        // Tells an answer from a plain close once exec() has returned. The lambdas hold a
        // reference to this local variable, so both have to be disconnected before the method
        // ends.
        bool answered = false;
        const auto left = connect(&m_conflictTip, &HXTipWidget::sigLeft, this, [&answered] { answered = true; });
        const auto right = connect(&m_conflictTip, &HXTipWidget::sigRight, this, [&answered] { answered = true; });
        m_conflictTip.exec();
        disconnect(left);
        disconnect(right);
        // Closed without an answer (Escape, a click outside): as Cancel.
        if (!answered)
            m_gestureOnSwitch->SetChecked(false);
        // After Confirm the sigRight handler has already sent the request, and after Cancel
        // nothing is to be sent, so going on to the call below would send one too many.
        return;
    }
    onGestureSwitchClicked();
}

// Takes the state from the switch and not from a parameter, because the prompt's Confirm calls it
// as well. The usage event goes first and so records the choice even when the request fails.
void HxGestureCtrlSetting::onGestureSwitchClicked()
{
    const bool on = m_gestureOnSwitch->IsChecked();
    TrackEvent(HXEventTrackType::CAM_IMG_GESTURE_SWITCH, 0, on ? "1" : "0");
    if (QCameraSettingSyn::GetInstance()->setGesture(kGestureSwitch, on ? kOn : kNone)) {
        setCombosEnabled(on);
    } else {
        // A failed request ends as off whichever way the switch was moved, so the window flag
        // below is read from the switch again and not from the earlier value.
        m_gestureOnSwitch->SetChecked(false);
        setCombosEnabled(false);
    }
    SetGestureFlag(m_gestureOnSwitch->IsChecked());
}

// Searches the map by value in ascending order of code, so of two actions with the same
// translation the smaller code would win. With the English texts, "Light on/off" gives 1300 and
// "None!" gives 1006.
int HxGestureCtrlSetting::actionCode(const QString& name) const
{
    for (auto it = m_actionNames.cbegin(); it != m_actionNames.cend(); ++it)
        if (it.value() == name)
            return it.key();
    return 0;
}

// Picking "Speaker on/off" for paper sends 1001 with 1100. A failure is only logged, and the box
// keeps the text the user picked.
void HxGestureCtrlSetting::sendGesture(int gesture, const QString& text, const char* failLog)
{
    if (!QCameraSettingSyn::GetInstance()->setGesture(gesture, actionCode(text)))
        qDebug() << failLog;
}

void HxGestureCtrlSetting::on_comboBoxPaper_currentTextChanged(const QString& text)
{
    sendGesture(kPaper, text, "set gesture paper fail!");
}

void HxGestureCtrlSetting::on_comboBoxScissors_currentTextChanged(const QString& text)
{
    sendGesture(kScissors, text, "set gesture scissors fail!");
}

void HxGestureCtrlSetting::on_comboBoxRock_currentTextChanged(const QString& text)
{
    sendGesture(kRock, text, "set gesture rock fail!");
}

void HxGestureCtrlSetting::on_comboBoxPhotoFrame_currentTextChanged(const QString& text)
{
    sendGesture(kPhotoFrame, text, "set gesture photo frame fail!");
}

// A nonzero sw means on. The four codes are looked up as text, so paper = 1200 stands for
// "Microphone on/off" in English; a code with no entry gives an empty string.
void HxGestureCtrlSetting::onsetGestureFromDevice(int sw, int paper, int scissors, int rock, int photoFrame)
{
    const bool on = sw != 0;
    m_gestureOnSwitch->SetChecked(on);
    setCombosEnabled(on);
    SetGestureFlag(on);
    Form& f = *m_form;
    f.paper->setCurrentText(m_actionNames.value(paper));
    f.scissors->setCurrentText(m_actionNames.value(scissors));
    f.rock->setCurrentText(m_actionNames.value(rock));
    f.photoFrame->setCurrentText(m_actionNames.value(photoFrame));
}

// Forwards the block to usage tracking and keeps no copy. The text is twice as long as the data:
// the bytes 0A FF go out as "0aff".
void HxGestureCtrlSetting::onGetGestureUserData(QByteArray data)
{
    // As hex text: raw bytes would break the event's JSON.
    TrackEvent(HXEventTrackType::DEVICE_USE_DATA, 0, QString::fromLatin1(data.toHex()));
}

// Moves the switch, the boxes and the window flag together, as a camera report does, but leaves
// the four actions alone.
void HxGestureCtrlSetting::setGestureEnable(bool on)
{
    m_gestureOnSwitch->SetChecked(on);
    setCombosEnabled(on);
    SetGestureFlag(on);
}
