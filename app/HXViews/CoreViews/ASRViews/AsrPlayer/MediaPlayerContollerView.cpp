/*
 * Plays a local audio file and keeps the slider, the time labels and the play button in step with
 * the player. The player's signals move the controls, while the user's actions go to the player,
 * so the display follows what the player reports. SetMedia opens a file and starts it, and Reset
 * stops and closes it; both detach the player from the open file before closing it. A drag of the
 * slider is held back by a timer, and during it the player's position is ignored.
 */
#include "HXViews/CoreViews/ASRViews/AsrPlayer/MediaPlayerContollerView.h"

#include "Controls/HXButton.h"
#include "Controls/HXMessageBoxEx.h"
#include "Controls/IconPixmap.h"
#include "Controls/RecordingStateBox.h"
#include "Controls/ShowInExplorer.h"

#include <HXEventBus/EventBus.h>

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSlider>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const char* kTimeStyle = "font-size: 14px;\ncolor: #BABABA;";
const char* kZeroTime = "0:00:00";
// Milliseconds, the unit of the player's positions: a jump is 15 seconds.
constexpr qint64 kJumpMs = 15000;

// The buttons take no keyboard focus, so a click on one does not move the focus away from where it
// was.
HXButton* SquareButton(const char* name, QWidget* parent)
{
    auto* button = new HXButton(parent);
    button->setObjectName(name);
    button->setFixedSize(48, 48);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

MediaPlayerContollerView::MediaPlayerContollerView(QWidget* parent) : QWidget(parent)
{
    setObjectName("MediaPlayerContollerView");
    setWindowTitle("MediaPlayerContollerView");
    setAttribute(Qt::WA_StyledBackground);

    auto* root = new QVBoxLayout(this);
    root->setObjectName("verticalLayout_2");
    root->setContentsMargins(105, 15, 105, 15);
    auto* lines = new QVBoxLayout;
    lines->setObjectName("verticalLayout");
    lines->setSpacing(0);
    root->addLayout(lines);

    auto* sliderLine = new QHBoxLayout;
    sliderLine->setObjectName("horizontalLayout_10");
    sliderLine->setSpacing(6);
    sliderLine->setContentsMargins(0, 0, 50, 0);
    // The fixed-size holder keeps its place in the line when the icon inside it is hidden, so the
    // slider does not shift. The transcribe button below has such a holder for the same reason.
    m_micPlaceholder = new QWidget(this);
    m_micPlaceholder->setObjectName("widget_mic_placeholder");
    m_micPlaceholder->setFixedSize(32, 32);
    m_mic = new QLabel(m_micPlaceholder);
    m_mic->setObjectName("label_mic");
    m_mic->setFixedSize(32, 32);
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName("sliderProgress");
    m_slider->setMinimumHeight(16);
    m_slider->setMaximumHeight(34);
    sliderLine->addWidget(m_micPlaceholder);
    sliderLine->addWidget(m_slider);
    lines->addLayout(sliderLine);

    auto* buttonLine = new QHBoxLayout;
    buttonLine->setObjectName("horizontalLayout_8");
    buttonLine->setSpacing(6);
    buttonLine->setContentsMargins(40, 0, 50, 0);
    auto* holder = new QWidget(this);
    holder->setObjectName("widget");
    holder->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto* buttons = new QHBoxLayout(holder);
    buttons->setObjectName("horizontalLayout_3");
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(36);
    m_current = new QLabel(kZeroTime, holder);
    m_current->setObjectName("labelCurTime");
    m_current->setMinimumWidth(85);
    m_current->setStyleSheet(kTimeStyle);
    m_rate = SquareButton("btnRate", holder);
    m_backward = SquareButton("btnFastBackward", holder);
    m_play = SquareButton("btnPauseAndResume", holder);
    m_play->setCheckable(true);
    m_forward = SquareButton("btnFastForward", holder);
    auto* transcribeHolder = new QWidget(holder);
    transcribeHolder->setObjectName("widget_AsrTranscribePlaceholder");
    transcribeHolder->setFixedSize(48, 48);
    m_transcribe = SquareButton("btnAsrTranscribe", transcribeHolder);
    m_total = new QLabel(kZeroTime, holder);
    m_total->setObjectName("labelTotalTime");
    m_total->setMinimumWidth(85);
    m_total->setStyleSheet(kTimeStyle);
    m_total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    buttons->addWidget(m_current);
    buttons->addStretch();
    buttons->addWidget(m_rate);
    buttons->addWidget(m_backward);
    buttons->addWidget(m_play);
    buttons->addWidget(m_forward);
    buttons->addWidget(transcribeHolder);
    buttons->addStretch();
    buttons->addWidget(m_total);
    buttonLine->addWidget(holder);
    lines->addLayout(buttonLine);

    // These names replace the ones given when the buttons were made, so style sheets and findChild
    // have to use them.
    m_rate->setObjectName("MediaRate");
    m_backward->setObjectName("FastBackward");
    m_forward->setObjectName("FastForward");
    m_transcribe->setObjectName("AsrTrans");
    m_mic->hide();
    // Checked means not playing, here and in the rest of the class; the button starts in that
    // state.
    m_play->setChecked(true);

    // Each slider move restarts this single-shot timer, so the player gets one seek after the
    // slider has rested for the delay, and not one for every step of a drag.
    m_seekTimer = new QTimer(this);
    m_seekTimer->setSingleShot(true);

    m_rateMenu = new QMenu(this);
    m_rateMenu->setObjectName("RateMenu");
    m_rateMenu->setWindowFlags(m_rateMenu->windowFlags() | Qt::Popup | Qt::FramelessWindowHint);
    m_rateMenu->setAttribute(Qt::WA_TranslucentBackground);
    // The order must match the texts in RetranslateUi, which are assigned by index.
    for (const float rate : {0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 2.0f}) {
        QAction* action = m_rateMenu->addAction(QString());
        action->setData(rate);
        connect(action, &QAction::triggered, this, [this, rate] { SetRate(rate); });
    }
    RetranslateUi();

    // clicked comes from the user and not from setChecked, so the state updates from the player do
    // not call the handler again.
    connect(m_play, &QPushButton::clicked, this, &MediaPlayerContollerView::OnPlayClicked);
    connect(m_backward, &QPushButton::released, this, [this] { Jump(-kJumpMs); });
    connect(m_forward, &QPushButton::released, this, [this] { Jump(kJumpMs); });
    connect(m_transcribe, &QPushButton::released, this, &MediaPlayerContollerView::AsrTranscribe);
    connect(m_rate, &QPushButton::released, this, [this] {
        // Opens the menu above the button with a gap of 4 pixels: a menu 200 high starts at y -204
        // relative to the button's top.
        const QPoint local(0, -m_rateMenu->sizeHint().height() - 4);
        m_rateMenu->exec(m_rate->mapToGlobal(local));
    });
    // sliderMoved is emitted for a drag and not for setValue, so playback does not trigger seeks.
    // The flag keeps the player from pulling the handle back until the timer has sought.
    connect(m_slider, &QSlider::sliderMoved, this, [this] {
        m_seekTimer->start(m_seekDelay);
        m_dragging = true;
    });
    connect(m_seekTimer, &QTimer::timeout, this, [this] {
        player()->setPosition(m_slider->value());
        m_dragging = false;
    });
    // Fires for playback and for dragging alike, so listeners follow the handle even before the
    // player has sought.
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) { emit positionChanged(value); });

    EventBus::Global().AddHandler<EventModels::TranscribeEnableEvent>(*this);
    connect(this, &QObject::destroyed, this, [this] { RemoveRegistrations(); });
}

// Tests m_player directly, since player() would create a player just to stop it. The player and
// the file are both children and are deleted after this body; dropping the media here means the
// player no longer holds the file, whichever goes first.
MediaPlayerContollerView::~MediaPlayerContollerView()
{
    RemoveRegistrations();
    if (m_player) {
        m_player->stop();
        m_player->setMedia(QMediaContent());
    }
}

// A const getter that creates the player on the first call; the cast gives the new player a parent
// and lets its signals be connected. StreamPlayback is asked for because SetMedia hands the player
// an open file.
QMediaPlayer* MediaPlayerContollerView::player() const
{
    if (m_player)
        return m_player;
    // The media back end loads with the first player: made when a recording is first played.
    auto* self = const_cast<MediaPlayerContollerView*>(this);
    m_player = new QMediaPlayer(self, QMediaPlayer::StreamPlayback);
    self->connectPlayer();
    return m_player;
}

void MediaPlayerContollerView::connectPlayer()
{
    // Pausing, stopping and reaching the end all leave the playing state, so the button returns to
    // checked without a click.
    connect(m_player, &QMediaPlayer::stateChanged, this,
            [this](QMediaPlayer::State state) { m_play->setChecked(state != QMediaPlayer::PlayingState); });
    // Setting the slider emits valueChanged, which passes the position on to listeners. While
    // dragging, both the handle and the time label are left alone.
    connect(m_player, &QMediaPlayer::positionChanged, this, [this](qint64 position) {
        if (m_dragging)
            return;
        m_slider->setValue(int(position));
        m_current->setText(RecordingStateBox::FormatDuration(position));
    });
    // The length may become known only after loading has begun. The range has to be set then,
    // because a slider limits its value to its range and would stay at 0.
    connect(m_player, &QMediaPlayer::durationChanged, this, [this](qint64 duration) {
        m_slider->setRange(0, int(duration));
        m_total->setText(RecordingStateBox::FormatDuration(duration));
    });
}

// Applies from the next slider move; a timer that is already running keeps its old delay.
void MediaPlayerContollerView::SetSeekDelay(int milliseconds)
{
    m_seekDelay = milliseconds;
}

// QT_TR_NOOP marks the texts for translation and tr looks them up on each call, so a language
// change takes effect. The texts stand in the order in which the constructor adds the rates.
void MediaPlayerContollerView::RetranslateUi()
{
    static const char* const kTexts[] = {QT_TR_NOOP("0.5x"), QT_TR_NOOP("0.75x"), QT_TR_NOOP("1.0x"),
                                         QT_TR_NOOP("1.25x"), QT_TR_NOOP("1.5x"), QT_TR_NOOP("2.0x")};
    const QList<QAction*> actions = m_rateMenu->actions();
    for (int i = 0; i < actions.size() && i < 6; ++i)
        actions.at(i)->setText(tr(kTexts[i]));
}

void MediaPlayerContollerView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}

// Shrinking the range to 0 also pulls the value to 0. When it was not 0 before, listeners get a
// position of 0 and can go back to the start.
void MediaPlayerContollerView::ResetControls()
{
    m_current->setText(kZeroTime);
    m_total->setText(kZeroTime);
    m_slider->setMinimum(0);
    m_slider->setMaximum(0);
    m_slider->setValue(0);
}

// Stops and releases the previous file, then opens and plays the new one. When the file cannot be
// opened or the player reports an error, it returns early with the times at zero and the button
// showing not playing. The path is kept in either case for OnPlayClicked and the folder link.
void MediaPlayerContollerView::SetMedia(QString path)
{
    m_mediaPath = path;
    player()->stop();
    ResetControls();
    if (m_mediaFile) {
        // The player must let go of the old stream before the file under it is closed.
        player()->setMedia(QMediaContent());
        m_mediaFile->close();
        m_mediaFile->deleteLater();
        m_mediaFile = nullptr;
    }
    m_play->setChecked(true);
    m_mediaFile = new QFile(path, this);
    if (!m_mediaFile->open(QIODevice::ReadOnly))
        return;
    // The data is read from the open file; the URL tells the player what kind of media it is. The
    // file must stay open as long as the player uses it, hence the member.
    player()->setMedia(QMediaContent(QUrl::fromLocalFile(path)), m_mediaFile);
    if (player()->error() != QMediaPlayer::NoError)
        return;
    // The duration can still be 0 here while the media loads; durationChanged then corrects the
    // range and the label.
    m_slider->setRange(0, int(player()->duration()));
    m_total->setText(RecordingStateBox::FormatDuration(player()->duration()));
    player()->setVolume(100);
    // The player is reused, so a rate chosen for the previous recording would otherwise carry
    // over. The label is set along with it.
    player()->setPlaybackRate(1.0);
    m_rate->setText("1.0x");
    player()->play();
}

// Releases the file so that it is no longer held open after the page is left. Without a player
// there is nothing to stop, and the test avoids creating one. A second call does no harm.
void MediaPlayerContollerView::Reset()
{
    if (m_player)
        player()->stop();
    ResetControls();
    if (m_mediaFile) {
        player()->setMedia(QMediaContent());
        m_mediaFile->close();
        m_mediaFile->deleteLater();
        m_mediaFile = nullptr;
    }
    m_play->setChecked(true);
}

// Gets the state after the click has toggled the button, so checked asks for a pause. The file is
// looked up on each resume, because it may have been deleted or moved since it was opened; then
// the button, which the click has unchecked, is set back.
void MediaPlayerContollerView::OnPlayClicked(bool checked)
{
    if (checked) {
        player()->pause();
        return;
    }
    if (QFileInfo(m_mediaPath).isFile()) {
        player()->play();
        return;
    }
    ShowFileNotFound();
    m_play->setChecked(true);
}

void MediaPlayerContollerView::ShowFileNotFound()
{
    auto* link = new HXButton(tr("Open the folder") + " >");
    link->setObjectName("LinkButton");
    // The width comes from the size hint, so the text must be set first, and it fits the
    // translated text.
    link->setFixedWidth(link->sizeHint().width());
    link->setCursor(Qt::PointingHandCursor);
    // The link works on its own copy of the path, which a later SetMedia does not change.
    const QString path = m_mediaPath;
    connect(link, &QPushButton::released, link, [path] { ShowInExplorer(path); });
    HXMessageBoxEx::Exec(this, tr("File Not Found"),
                         tr("We couldn't find the file you want to open in the Recording folder."), link, 0x4);
}

// Keeps a jump inside the recording. With a delta of -15000, position 10000 gives 0 and 40000
// gives 25000. With +15000 and a duration of 60000, position 50000 has 10000 left and gives 60000,
// while 20000 gives 35000. With nothing loaded, position and duration are 0 and so is the target.
qint64 MediaPlayerContollerView::JumpTarget(qint64 position, qint64 duration, qint64 delta)
{
    if (delta < 0)
        return position <= -delta ? 0 : position + delta;
    return duration - position <= delta ? duration : position + delta;
}

void MediaPlayerContollerView::Jump(qint64 delta)
{
    player()->setPosition(JumpTarget(player()->position(), player()->duration(), delta));
}

// Formats with two decimals and drops one trailing zero, which matches the untranslated menu
// texts: 0.5 becomes 0.50 and then 0.5x, 1.0 becomes 1.0x, and 1.25 stays 1.25x.
void MediaPlayerContollerView::SetRate(float rate)
{
    QString text = QString::number(double(rate), 'f', 2);
    if (text.endsWith('0'))
        text.chop(1);
    m_rate->setText(text + "x");
    player()->setPlaybackRate(double(rate));
}

// Shows or hides the transcribe button, while SetEnableAsrTrans greys it out; the two are
// independent, so a button shown again keeps its enabled state.
void MediaPlayerContollerView::onEvent(EventModels::TranscribeEnableEvent& event)
{
    m_transcribe->setVisible(event.Enabled);
}

void MediaPlayerContollerView::SetEnableAsrTrans(bool enabled)
{
    m_transcribe->setEnabled(enabled);
}

// Zero shows the open microphone, another value the closed one. The label is half the pixmap's
// size and scales it to fit, so a pixmap 64 pixels wide is drawn 32 wide and has detail to spare
// on dense screens. The icon stays hidden until SetMicVisible shows it.
void MediaPlayerContollerView::SetMicStatus(int status)
{
    const QPixmap pixmap = LoadIconPixmapScaled(status != 0 ? ":/Images/Images/Dongle6150/icons/micclose.svg"
                                                            : ":/Images/Images/Dongle6150/icons/micopen.svg",
                                                2.0f);
    m_mic->setPixmap(pixmap);
    m_mic->setScaledContents(true);
    m_mic->setFixedSize(pixmap.width() / 2, pixmap.height() / 2);
}

void MediaPlayerContollerView::SetMicVisible(bool visible)
{
    m_mic->setVisible(visible);
}
