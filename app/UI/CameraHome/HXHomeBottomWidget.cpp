/*
 * Builds the camera frame's bottom bar and translates its clicks into Bottom_Status values. Four
 * flags record which pictures the toggle buttons show, and so what the next click on each means; a
 * click flips the flag, swaps the pictures and emits last. Clicks reach their slots through object
 * names, not through explicit connections. The grid lays the areas out, then place() moves the
 * middle and right ones, and it has to run again after each layout pass.
 */
#include "UI/CameraHome/HXHomeBottomWidget.h"

#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/HXEventTrackType.h"

#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>
#include <QSpacerItem>

namespace {

// A flat 48 x 48 button drawn from its three pictures under ":/icon3/".
QString ButtonStyle(const char* normal, const char* hover, const char* pressed)
{
    return QString("QPushButton{background:transparent;border-style:inset;border-image:url(:/icon3/%1);}"
                   "QPushButton:hover{border-image:url(:/icon3/%2);}"
                   "QPushButton:pressed{border-image:url(:/icon3/%3);}")
        .arg(normal, hover, pressed);
}

const QString& PauseStyle()
{
    // Built on the first call and kept, so a toggle only hands over a finished string. The other
    // style functions work the same way.
    static const QString s = ButtonStyle("icStartUnpressed.svg", "icStartHover.svg", "icStartPress.svg");
    return s;
}
const QString& PlayStyle()
{
    static const QString s = ButtonStyle("icPlayNomarl.svg", "icPlayHover.svg", "icPlayPress.svg");
    return s;
}
const QString& StopStyle()
{
    static const QString s = ButtonStyle("icStopUnpress.svg", "icStopHover_2.svg", "icStopPress.svg");
    return s;
}
const QString& RecordStyle()
{
    static const QString s = ButtonStyle("icStopNormal.svg", "icStopHover_3.svg", "icStopPressed.svg");
    return s;
}
const QString& VoiceStyle()
{
    static const QString s = ButtonStyle("ic_voice.svg", "ic_voice_press.svg", "ic_voice.svg");
    return s;
}
const QString& MuteStyle()
{
    static const QString s = ButtonStyle("ic_mute.svg", "ic_mute_press.svg", "ic_mute.svg");
    return s;
}
const QString& FullScreenStyle()
{
    static const QString s = ButtonStyle("icFullscreen.svg", "icFullscreenPress.svg", "icFullscreen.svg");
    return s;
}
const QString& CollapseStyle()
{
    static const QString s =
        ButtonStyle("icFullscreenShouqi.svg", "icFullscreenShouqiPress.svg", "icFullscreenShouqi.svg");
    return s;
}

// Minimum and maximum height are both 70, so only the width can vary, from 200 up to maxWidth. The
// "#name" selector keeps the transparent background to the area itself instead of passing it on to
// the buttons inside.
QWidget* Area(const char* name, QWidget* parent, int maxWidth)
{
    auto* area = new QWidget(parent);
    area->setObjectName(name);
    area->setMinimumSize(200, 70);
    area->setMaximumSize(maxWidth, 70);
    area->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    area->setStyleSheet(QString("#%1{background:transparent;}").arg(name));
    return area;
}

// The name is more than a label: connectSlotsByName() finds the click slot by it.
QPushButton* Button(const char* name, QWidget* parent, const QString& style)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFixedSize(48, 48);
    button->setFlat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(style);
    return button;
}

} // namespace

// Plain pointers to widgets that belong to their Qt parents; destroying the Form frees none of
// them.
struct HXHomeBottomWidget::Form {
    QWidget* center = nullptr;
    QWidget* left = nullptr;
    QWidget* middle = nullptr;
    QWidget* right = nullptr;
    QComboBox* microphones = nullptr;
    QPushButton* pause = nullptr;
    QPushButton* stop = nullptr;
    QPushButton* capture = nullptr;
    QPushButton* voice = nullptr;
    QPushButton* open = nullptr;
    QPushButton* fullScreen = nullptr;
};

HXHomeBottomWidget::HXHomeBottomWidget(QWidget* parent) : QWidget(parent), m_form(std::make_unique<Form>())
{
    // Registers the enum under its unscoped name, for queued connections that spell the type that
    // way.
    qRegisterMetaType<HXHomeBottomWidget::Bottom_Status>("Bottom_Status");
    if (objectName().isEmpty())
        setObjectName("HXHomeBottomWidget");
    resize(976, 90);
    setMinimumHeight(90);
    setMaximumHeight(90);
    // A QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("background-color: rgba(0, 0, 0);");

    auto* outer = new QGridLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    Form& f = *m_form;
    f.center = new QWidget(this);
    f.center->setObjectName("widget_center");
    f.center->setAttribute(Qt::WA_StyledBackground);
    f.center->setStyleSheet("#widget_center{border-image:url(:/icon3/imgGaosimohu1.svg);}");
    outer->addWidget(f.center, 0, 0);

    auto* grid = new QGridLayout(f.center);
    grid->setObjectName("gridLayout_2");
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    f.left = Area("widget_left", f.center, 285);
    f.middle = Area("widget_middle", f.center, 286);
    f.right = Area("widget_right", f.center, 285);
    f.microphones = new QComboBox(f.center);
    f.microphones->setObjectName("MicComboBox");
    grid->addWidget(f.left, 0, 0);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    grid->addWidget(f.middle, 0, 2);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);
    grid->addWidget(f.microphones, 0, 4);
    grid->addWidget(f.right, 0, 5);
    auto* rightEdge = new QWidget(f.center);
    rightEdge->setObjectName("widget_right_tmp");
    rightEdge->setFixedWidth(20);
    rightEdge->setAttribute(Qt::WA_StyledBackground);
    rightEdge->setStyleSheet("background-color: rgb(0, 0, 0);");
    // Spans rows 0 to 2, while the bottom strip below spans columns 0 to 5 of row 2, so the corner
    // belongs to this one and the two never overlap.
    grid->addWidget(rightEdge, 0, 6, 3, 1);
    auto* bottomEdge = new QWidget(f.center);
    bottomEdge->setObjectName("widget_bottom_tmp");
    bottomEdge->setFixedHeight(20);
    bottomEdge->setAttribute(Qt::WA_StyledBackground);
    bottomEdge->setStyleSheet("background-color: rgb(0, 0, 0);");
    grid->addWidget(bottomEdge, 2, 0, 1, 6);

    auto* middle = new QGridLayout(f.middle);
    middle->setObjectName("gridLayout_4");
    f.pause = Button("pushButton_pause", f.middle, PauseStyle());
    f.stop = Button("pushButton_stop", f.middle, StopStyle());
    f.capture = Button("pushButton_capture", f.middle,
                       ButtonStyle("icTakephotoUnpress.svg", "icStopHover.svg", "icTakephotoPress.svg"));
    middle->addWidget(f.pause, 0, 0);
    middle->addWidget(f.stop, 0, 1);
    middle->addWidget(f.capture, 0, 2);

    f.voice = Button("pushButton_voice", f.right, VoiceStyle());
    // The right group has no layout. A hidden button leaves its gap, and full screen stays at x =
    // 140, ending at 188 inside the area's minimum width of 200.
    f.voice->move(15, 11);
    f.open = Button("pushButton_open", f.right, ButtonStyle("ic_folder.svg", "ic_folder_press.svg", "ic_folder.svg"));
    f.open->move(75, 11);
    f.fullScreen = Button("pushButton_fullscreen", f.right, FullScreenStyle());
    f.fullScreen->move(140, 20);

    // While hidden, the box takes no width in its grid column.
    f.microphones->hide();
    // The centre's grid lays its cells out first; the two groups are then put in place.
    f.center->installEventFilter(this);
    // Needs the buttons to exist with their names set, so it follows their creation. It links
    // pushButton_pause to on_pushButton_pause_clicked() and so on; renaming one side breaks the
    // link without a compile error, and an extra connect() would run the slot twice per click.
    QMetaObject::connectSlotsByName(this);
}

HXHomeBottomWidget::~HXHomeBottomWidget() = default;

// Sets flags and pictures without emitting, so the bar can be brought in line with the real state
// without triggering an action. With pauseFirst false, for example, the play pictures show and the
// next pause click sends Bottom_Continue.
void HXHomeBottomWidget::setButtonStates(bool pauseFirst, bool stopSet, bool microphoneOn, bool fullScreen)
{
    Form& f = *m_form;
    m_pauseSet = pauseFirst;
    f.pause->setStyleSheet(m_pauseSet ? PauseStyle() : PlayStyle());
    m_stopSet = stopSet;
    f.stop->setStyleSheet(m_stopSet ? StopStyle() : RecordStyle());
    m_microphoneOn = microphoneOn;
    f.voice->setStyleSheet(m_microphoneOn ? VoiceStyle() : MuteStyle());
    setFullScreenIcon(fullScreen);
    for (QPushButton* button : {f.pause, f.capture, f.voice, f.open, f.stop})
        button->hide();
}

// Flag and pictures change together here, for both the click slot and setButtonStates(), so the
// picture shown always matches what the next click does.
void HXHomeBottomWidget::setFullScreenIcon(bool collapse)
{
    m_collapseSet = collapse;
    m_form->fullScreen->setStyleSheet(collapse ? CollapseStyle() : FullScreenStyle());
}

void HXHomeBottomWidget::on_pushButton_pause_clicked()
{
    // The old flag is the action the user saw and clicked. With true, the click sends Bottom_Pause
    // and leaves the play pictures for the next one. Emitting comes last, so a directly connected
    // handler that calls setButtonStates() has the final word.
    const bool pause = m_pauseSet;
    m_pauseSet = !pause;
    m_form->pause->setStyleSheet(m_pauseSet ? PauseStyle() : PlayStyle());
    emit sigBottomStatus(pause ? Bottom_Pause : Bottom_Continue);
}

void HXHomeBottomWidget::on_pushButton_stop_clicked()
{
    // The flag starts true, so without a setButtonStates() call the first click sends Bottom_Stop
    // and the second Bottom_Record.
    const bool stop = m_stopSet;
    m_stopSet = !stop;
    m_form->stop->setStyleSheet(m_stopSet ? StopStyle() : RecordStyle());
    emit sigBottomStatus(stop ? Bottom_Stop : Bottom_Record);
}

void HXHomeBottomWidget::on_pushButton_capture_clicked()
{
    emit sigBottomStatus(Bottom_Capture);
}

void HXHomeBottomWidget::on_pushButton_voice_clicked()
{
    // This flag describes the microphone, not the action: a click while it is on sends
    // Bottom_Mute.
    const bool on = m_microphoneOn;
    m_microphoneOn = !on;
    m_form->voice->setStyleSheet(m_microphoneOn ? VoiceStyle() : MuteStyle());
    emit sigBottomStatus(on ? Bottom_Mute : Bottom_Voice);
}

void HXHomeBottomWidget::on_pushButton_open_clicked()
{
    emit sigBottomStatus(Bottom_OpenFolder);
}

void HXHomeBottomWidget::on_pushButton_fullscreen_clicked()
{
    // The flag is tested before setFullScreenIcon() changes it; the click is tracked first and the
    // status sent last.
    if (!m_collapseSet) {
        TrackEvent(HXEventTrackType::CAM_DEVICE_FULLSCREEN_CLICK, 0);
        setFullScreenIcon(true);
        emit sigBottomStatus(Bottom_FullScreen);
    } else {
        TrackEvent(HXEventTrackType::CAM_DEVICE_QUIT_FULLSCREEN_CLICK, 0);
        setFullScreenIcon(false);
        emit sigBottomStatus(Bottom_ExitFullScreen);
    }
}

// Only moves the areas and keeps the widths the grid gave them. In a centre 976 px wide, a right
// area of 285 goes to x = 691, over the 20 px edge strip, and a middle one of 286 to 488 - 143 =
// 345. Left to the grid, the middle would be off centre, because the columns beside it are not
// equal.
void HXHomeBottomWidget::place()
{
    const Form& f = *m_form;
    const int width = f.center->width();
    f.right->move(width - f.right->width(), 0);
    f.middle->move(width / 2 - f.middle->width() / 2, 0);
}

bool HXHomeBottomWidget::eventFilter(QObject* watched, QEvent* event)
{
    // A layout request also arrives when a child is shown or hidden, with the bar's width
    // unchanged, and the grid then puts the areas back in their cells. Qt lets the layout handle
    // the event before object filters see it, so place() corrects finished positions.
    if (watched == m_form->center && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        place();
    // The event is passed on, not consumed, so the centre still handles it itself.
    return QWidget::eventFilter(watched, event);
}

void HXHomeBottomWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

void HXHomeBottomWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    place();
}
