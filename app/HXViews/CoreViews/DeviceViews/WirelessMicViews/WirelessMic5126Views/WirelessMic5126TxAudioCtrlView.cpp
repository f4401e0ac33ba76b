/*
 * Plays one recording through QMediaPlayer and shows its waveform from per-second peaks that a
 * background task computes. Play hands the waveform a pointer to the recording's peak vector
 * straight away, and the task then fills that vector through atomics. The maps that find vectors
 * and resume points are guarded by a mutex in a shared store, which also carries the stop flags.
 * Signals from the player drive the labels, slider, waveform and button, while drags on the
 * waveform travel the other way as seeks. A WaveData is borrowed as a raw pointer and must stay
 * alive while a computation uses it.
 */
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/WirelessMic5126TxAudioCtrlView.h"

#include "Common/HandOff.h"

#include "Controls/HXButton.h"
#include "Controls/HXSliderNoMouseEvent.h"
#include "Controls/IconPixmap.h"
#include "Controls/RecordingStateBox.h"
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/TimelineWaveformPage.h"

#include <HXLogger/HXLogger.h>
#include <HXUtils/WaveData.h>

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMediaContent>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <vector>

namespace {

// Seconds of peaks per pass over the file.
constexpr int kSecondsPerRead = 8;

} // namespace

// Shared with the computing tasks, which may outlive the view's widgets by a step.
struct WirelessMic5126TxAudioCtrlView::PeakStore {
    using Peaks = std::vector<std::atomic<int>>;
    // Guards both maps. Compute holds it for its whole run, so whoever else takes it waits until
    // that run ends or is stopped.
    mutable std::mutex cacheMutex;
    // Entries are made once with the recording's length and never reallocated.
    std::map<WaveData*, std::unique_ptr<Peaks>> peakCache;
    // The last second stored, not the next one to do: after seconds 0 to 7 it holds 7, and the
    // next run starts by computing 7 again.
    std::map<WaveData*, int> resumeIndex;
    // Progress of the latest computation, whichever recording it works on. The waveform is given a
    // pointer to it along with the peaks.
    std::atomic<int> readIndex{0};
    std::atomic<bool> destroying{false};
    std::atomic<bool> stopComputing{false};
    // Raised by every abort: a task asked for before an abort never starts computing after it.
    std::atomic<int> generation{0};
    std::atomic<WaveData*> current{nullptr};
    std::atomic<int> running{0};

    // The caller must hold cacheMutex. Atomics cannot be moved, so the vector is made at full
    // length, with -1 for each second not yet computed. It is replaced only when more seconds are
    // asked for than it holds; as long as the length stays the same, the pointer given to the
    // waveform stays valid.
    Peaks* Entry(WaveData* wave, int seconds)
    {
        auto& entry = peakCache[wave];
        if (!entry || int(entry->size()) < seconds) {
            auto peaks = std::make_unique<Peaks>(size_t(seconds));
            for (auto& value : *peaks)
                value.store(-1);
            entry = std::move(peaks);
        }
        return entry.get();
    }

    // Fills in the peaks from where the last run for this recording ended. It runs on a pool
    // thread when started by Play and on the caller's own thread when started by ComputePeaks.
    void Compute(WaveData* wave, int generationAsked)
    {
        if (!wave)
            return;
        std::lock_guard<std::mutex> lock(cacheMutex);
        // Tested after the lock is taken, so a task that was waiting for the lock while AbortPeaks
        // raised the generation leaves here without touching the recording.
        if (generation.load() != generationAsked || destroying)
            return;
        // Clears the flag left by an earlier abort, which would otherwise end the loop below
        // before its first pass.
        stopComputing = false;
        const int n = int(wave->getDurationSec());
        Peaks* peaks = Entry(wave, n);
        const auto resume = resumeIndex.find(wave);
        int second = resume != resumeIndex.end() ? resume->second : 0;
        // A recording that is neither current nor already begun gets only its first
        // kPrecomputeSeconds. A second call for it finds a resume point and goes on to the end.
        // The limit is fixed here, so becoming current during a run does not extend that run.
        const int limit = (wave == current.load() || resume != resumeIndex.end()) ? n : kPrecomputeSeconds;
        // The peak is stored before readIndex moves on. The readIndex assignment is sequentially
        // consistent, so a reader that loads the new index in the default way also sees the
        // relaxed peak store before it.
        auto computed = [&](int at, int value) {
            (*peaks)[size_t(at)].store(value, std::memory_order_relaxed);
            resumeIndex[wave] = at;
            readIndex = at;
        };
        // A new current recording of 20 seconds is read in batches of 8, 8 and 4. The test against
        // n is needed as well, since kPrecomputeSeconds may be more than a short recording has.
        while (second < limit && second < n && !destroying && !stopComputing) {
            // A few seconds per pass over the file, so that a stop waits for no more than those.
            const int batch = std::min({kSecondsPerRead, limit - second, n - second});
            // The return value is how many seconds were delivered: if a batch of 8 starting at 8
            // gives 5, the loop below retries 13, 14 and 15.
            const int given = wave->readSecondsMaxRange(second, batch, 10000, computed);
            // The seconds a failed read left out, one by one (0 where they fail too).
            for (int at = second + given; at < second + batch; ++at)
                computed(at, wave->readSampleMaxRange(at, 1, 10000));
            // Advances by the whole batch even when reads failed, so a damaged stretch cannot hold
            // the loop in place.
            second += batch;
        }
        // Leaves the index one past the last second: after 20 seconds the callback left 19, and
        // this makes it 20.
        readIndex = second;
        static const std::shared_ptr<HXLog::HXLogger> logger = HXLog::CreateLogger("WirelessMic5126TxAudio");
        HXLOG_INFO(logger, "[audio] {}", wave->getFilePath());
    }
};

// Builds the widgets in their idle state, with the playback controls hidden until Play succeeds.
WirelessMic5126TxAudioCtrlView::WirelessMic5126TxAudioCtrlView(QWidget* parent)
    : HXWidgetBase(parent), m_store(std::make_shared<PeakStore>())
{
    setObjectName(QStringLiteral("WirelessMic5126TxAudioCtrlView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* waveHolder = new QWidget(this);
    auto* waveLayout = new QVBoxLayout(waveHolder);
    waveLayout->setContentsMargins(0, 8, 0, 0);
    m_waveform = new TimelineWaveformPage(waveHolder);
    waveLayout->addWidget(m_waveform);
    layout->addWidget(waveHolder, 1);
    layout->addSpacing(24);

    auto* sliderRow = new QHBoxLayout;
    sliderRow->addStretch(1);
    m_progressSlider = new HXSliderNoMouseEvent(Qt::Horizontal, this);
    m_progressSlider->setObjectName(QStringLiteral("ProgressSlider"));
    m_progressSlider->setFixedSize(160, 20);
    m_progressSlider->setRange(0, 100);
    m_progressSlider->setPageStep(1);
    m_progressSlider->setValue(25);
    // The slider only displays progress; seeking is done by dragging the waveform.
    m_progressSlider->SetMouseEnabled(false);
    sliderRow->addWidget(m_progressSlider);
    sliderRow->addStretch(1);
    layout->addLayout(sliderRow);
    layout->addSpacing(16);

    m_currentTimeLabel = new QLabel(QStringLiteral("00:00:00"), this);
    m_currentTimeLabel->setObjectName(QStringLiteral("CurrentTimeLab"));
    m_currentTimeLabel->setFixedHeight(34);
    m_currentTimeLabel->setMinimumWidth(100);
    m_currentTimeLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_currentTimeLabel, 0, Qt::AlignHCenter);
    layout->addSpacing(3);

    auto* durationRow = new QHBoxLayout;
    durationRow->setSpacing(4);
    durationRow->addStretch(1);
    m_durationIcon = new QLabel(this);
    m_durationIcon->setPixmap(
        LoadIconPixmapScaled(QStringLiteral(":/Images/Images/WirelessMic5126/icons/audioDuration.svg"), 3.0f));
    m_durationIcon->setFixedSize(12, 12);
    m_durationIcon->setScaledContents(true);
    m_durationLabel = new QLabel(QStringLiteral("00:00:00"), this);
    m_durationLabel->setObjectName(QStringLiteral("DurationLab"));
    m_durationLabel->setFixedHeight(22);
    durationRow->addWidget(m_durationIcon);
    durationRow->addWidget(m_durationLabel);
    durationRow->addStretch(1);
    layout->addLayout(durationRow);

    auto* buttonHolder = new QWidget(this);
    buttonHolder->setFixedHeight(80);
    auto* buttons = new QHBoxLayout(buttonHolder);
    buttons->setContentsMargins(0, 28, 0, 12);
    buttons->setSpacing(8);
    buttons->addStretch(1);
    m_playButton = new HXButton(buttonHolder);
    m_playButton->setObjectName(QStringLiteral("AudioPlayBtn"));
    m_playButton->setFixedSize(40, 40);
    m_playButton->setCursor(Qt::PointingHandCursor);
    // This property is more than a style key: Pause and OnPlayClicked read it to learn whether the
    // player is running.
    m_playButton->setProperty("playState", QStringLiteral("Pause"));
    m_markButton = new HXButton(buttonHolder);
    m_markButton->setObjectName(QStringLiteral("AudioMarkBtn"));
    m_markButton->setFixedSize(40, 40);
    buttons->addWidget(m_playButton);
    buttons->addWidget(m_markButton);
    buttons->addStretch(1);
    layout->addWidget(buttonHolder);

    // The panel is in no layout, so that it can cover the whole view; resizeEvent gives it its
    // size.
    m_errorPanel = new HXWidgetBase(this);
    m_errorPanel->setObjectName(QStringLiteral("ErrorContainerWidget"));
    m_errorPanel->setStyleSheet(QStringLiteral("#ErrorContainerWidget{background: #1C1C1C;}"));
    auto* errorLayout = new QVBoxLayout(m_errorPanel);
    errorLayout->setContentsMargins(80, 238, 80, 0);
    errorLayout->setSpacing(0);
    auto* warning = new QLabel(m_errorPanel);
    warning->setPixmap(
        LoadIconPixmapScaled(QStringLiteral(":/Images/Images/Common/Icons/MessageBoxIcon/warning.svg"), 3.0f));
    warning->setFixedSize(64, 64);
    warning->setScaledContents(true);
    errorLayout->addWidget(warning, 0, Qt::AlignHCenter);
    errorLayout->addSpacing(32);
    m_errorLabel = new QLabel(m_errorPanel);
    m_errorLabel->setStyleSheet(QStringLiteral("font-size: 14px;color:#ffffff"));
    m_errorLabel->setWordWrap(true);
    m_errorLabel->setAlignment(Qt::AlignCenter);
    errorLayout->addWidget(m_errorLabel);
    errorLayout->addStretch(1);
    m_errorPanel->hide();

    MakePlayer();
    connect(m_playButton, &HXButton::clicked, this, &WirelessMic5126TxAudioCtrlView::OnPlayClicked);
    connect(m_waveform, &TimelineWaveformPage::dragStart, this, &WirelessMic5126TxAudioCtrlView::OnDragStart);
    connect(m_waveform, &TimelineWaveformPage::dragStop, this, &WirelessMic5126TxAudioCtrlView::OnDragStop);
    connect(m_waveform, &TimelineWaveformPage::dragPositionChanged, this,
            &WirelessMic5126TxAudioCtrlView::OnDragStep);
    SetControlsVisible(false);
    m_markButton->hide();
    m_waveform->SetCurrentPosition(0);
    m_waveform->SetTotalDuration(kIdleDurationMs);
    RetranslateUi();
}

WirelessMic5126TxAudioCtrlView::~WirelessMic5126TxAudioCtrlView()
{
    // The flag must be set before the lock is awaited, or the wait would last until the running
    // computation had finished all its seconds.
    m_store->destroying = true;
    // A running computation stops at its next second; later ones find the flag.
    std::lock_guard<std::mutex> lock(m_store->cacheMutex);
}

// Prefers a player made for streams and falls back to the default kind if that service is
// unavailable. Each new player needs its own three connections, which is why Stop comes through
// here too.
void WirelessMic5126TxAudioCtrlView::MakePlayer()
{
    m_player = new QMediaPlayer(this, QMediaPlayer::StreamPlayback);
    if (!m_player->isAvailable()) {
        delete m_player;
        m_player = new QMediaPlayer(this);
    }
    connect(m_player, &QMediaPlayer::positionChanged, this, &WirelessMic5126TxAudioCtrlView::OnPositionChanged);
    connect(m_player, &QMediaPlayer::durationChanged, this, &WirelessMic5126TxAudioCtrlView::OnDurationChanged);
    connect(m_player, &QMediaPlayer::stateChanged, this, &WirelessMic5126TxAudioCtrlView::OnStateChanged);
}

void WirelessMic5126TxAudioCtrlView::SetControlsVisible(bool visible)
{
    m_progressSlider->setVisible(visible);
    m_currentTimeLabel->setVisible(visible);
    m_durationIcon->setVisible(visible);
    m_durationLabel->setVisible(visible);
    m_playButton->setVisible(visible);
}

void WirelessMic5126TxAudioCtrlView::Play(QString path, WaveData* wave)
{
    m_player->stop();
    // On failure the error panel covers the view, and the method returns before the current
    // recording or the waveform is changed.
    if (!QFileInfo::exists(path) || !wave || wave->existError()) {
        m_errorPanel->raise();
        m_errorPanel->show();
        return;
    }
    m_errorPanel->hide();
    m_player->setMedia(QUrl::fromLocalFile(path));
    m_current = wave;
    // Must be set before the task starts, because Compute compares against it to decide whether to
    // do the whole recording.
    m_store->current = wave;
    // The recording's own length, until (and unless) the media back end reports one.
    m_durationMs = 0;
    OnDurationChanged(qint64(wave->getDurationMsec()));
    m_player->play();
    const PeakStore::Peaks* peaks = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_store->cacheMutex);
        // Makes the vector now, full of -1, so the waveform has something to read before the task
        // runs. Compute asks for the same length and so gets the same vector.
        peaks = m_store->Entry(wave, int(wave->getDurationSec()));
    }
    m_waveform->SetPeaks(peaks, &m_store->readIndex);
    // Bytes in one second of a single channel: 2 bytes per sample at 48000 Hz give 96000.
    const int divisor = wave->getBytePerSample() * wave->getSampleRate();
    m_waveform->SetMarks(wave->getMarkList(), divisor);
    m_player->setNotifyInterval(kPositionNotifyMs);
    SetControlsVisible(true);
    m_markButton->hide();
    // The rest of the recording's peaks, on a task of its own.
    std::shared_ptr<PeakStore> store = m_store;
    // Read here and not inside the task, so that an abort made while the task is still queued
    // leaves it with an outdated number.
    const int generation = store->generation.load();
    // Raised before the task is queued, so IsComputing is already true when Play returns, unless
    // the task has finished by then.
    ++store->running;
    // Captures the store by shared pointer and not the view, so the task can still reach its flags
    // and counter after the view is gone.
    QtConcurrent::run(HandOff::Post([store, wave, generation] {
        store->Compute(wave, generation);
        --store->running;
    }));
}

// Computes on the calling thread and returns when done. It is not counted in running, so
// IsComputing does not report it.
void WirelessMic5126TxAudioCtrlView::ComputePeaks(WaveData* wave)
{
    m_store->Compute(wave, m_store->generation.load());
}

// Turns away tasks already asked for, then asks the running one to stop; taking the lock waits for
// that one to let go. Peaks and resume points are kept, so a later run continues from them.
void WirelessMic5126TxAudioCtrlView::AbortPeaks()
{
    ++m_store->generation;
    m_store->stopComputing = true;
    std::lock_guard<std::mutex> lock(m_store->cacheMutex);
}

// Returns the view to idle but leaves the peak computation alone, so its results still go into the
// cache.
void WirelessMic5126TxAudioCtrlView::Stop()
{
    m_player->stop();
    SetControlsVisible(false);
    m_markButton->hide();
    m_waveform->SetCurrentPosition(0);
    m_waveform->SetTotalDuration(kIdleDurationMs);
    m_waveform->SetPeaks(nullptr, &m_store->readIndex);
    m_waveform->SetMarks({}, 1);
    m_current = nullptr;
    m_store->current = nullptr;
    m_durationMs = 0;
    // Signals still to come from the old player must not write to the reset labels, so it is cut
    // off before MakePlayer overwrites the pointer.
    m_player->disconnect(this);
    m_player->deleteLater();
    MakePlayer();
}

void WirelessMic5126TxAudioCtrlView::Pause()
{
    if (m_playButton->property("playState").toString() == QLatin1String("Playing"))
        m_player->pause();
}

// Does not touch the button itself; its look changes only when the player reports the new state to
// OnStateChanged.
void WirelessMic5126TxAudioCtrlView::OnPlayClicked()
{
    if (m_playButton->property("playState").toString() == QLatin1String("Playing"))
        m_player->pause();
    else
        m_player->play();
}

void WirelessMic5126TxAudioCtrlView::OnStateChanged(QMediaPlayer::State state)
{
    // A stopped player also counts as "Pause", so the next click starts it.
    m_playButton->setProperty("playState",
                              state == QMediaPlayer::PlayingState ? QStringLiteral("Playing") : QStringLiteral("Pause"));
    // Qt does not re-evaluate style sheet rules when a dynamic property changes, so the style has
    // to be applied again.
    m_playButton->style()->unpolish(m_playButton);
    m_playButton->style()->polish(m_playButton);
}

void WirelessMic5126TxAudioCtrlView::OnPositionChanged(qint64 position)
{
    m_currentTimeLabel->setText(RecordingStateBox::FormatDuration(position));
    m_progressSlider->setValue(int(position));
    m_waveform->SetCurrentPosition(position);
}

void WirelessMic5126TxAudioCtrlView::OnDurationChanged(qint64 duration)
{
    // Keeps the length Play took from the recording when the back end reports zero or less.
    if (duration <= 0)
        return;
    m_durationMs = duration;
    m_durationLabel->setText(RecordingStateBox::FormatDuration(duration));
    m_progressSlider->setRange(0, int(duration));
    m_waveform->SetTotalDuration(duration);
}

// Clamps a seek to the recording. With a duration of 60000, position 59500 and step 1000 give
// 60000, while position 300 and step -1000 give 0. An unknown duration of 0 makes every target 0.
qint64 WirelessMic5126TxAudioCtrlView::SeekTarget(qint64 position, int step) const
{
    const qint64 duration = m_durationMs;
    const qint64 target = position + step;
    if (target >= duration)
        return duration;
    return qMax<qint64>(0, target);
}

// Pauses for the length of the drag, so that playback does not move the position between steps.
// The saved state lets OnDragStop resume only what was playing before.
void WirelessMic5126TxAudioCtrlView::OnDragStart()
{
    m_savedState = m_player->state();
    if (m_savedState == QMediaPlayer::PlayingState)
        m_player->pause();
}

void WirelessMic5126TxAudioCtrlView::OnDragStop()
{
    if (m_savedState == QMediaPlayer::PlayingState)
        m_player->play();
}

void WirelessMic5126TxAudioCtrlView::OnDragStep(int step)
{
    // Each step is relative to the player's position at that moment, not to where the drag began.
    m_player->setPosition(SeekTarget(m_player->position(), step));
}

// Gives the index of the last stored second, or -1 if none was computed: 7 means that eight
// seconds are done. It waits for a running computation to release the lock.
int WirelessMic5126TxAudioCtrlView::ComputedUpTo(WaveData* wave) const
{
    std::lock_guard<std::mutex> lock(m_store->cacheMutex);
    const auto it = m_store->resumeIndex.find(wave);
    return it == m_store->resumeIndex.end() ? -1 : it->second;
}

// Returns a snapshot in which seconds not yet computed are -1; a recording without an entry gives
// an empty vector.
std::vector<int> WirelessMic5126TxAudioCtrlView::PeaksOf(WaveData* wave) const
{
    std::lock_guard<std::mutex> lock(m_store->cacheMutex);
    std::vector<int> copy;
    const auto it = m_store->peakCache.find(wave);
    if (it != m_store->peakCache.end())
        for (const auto& value : *it->second)
            copy.push_back(value.load());
    return copy;
}

bool WirelessMic5126TxAudioCtrlView::IsComputing() const
{
    // Counts tasks that are still queued as well as those at work.
    return m_store->running.load() > 0;
}

WaveData* WirelessMic5126TxAudioCtrlView::Current() const
{
    return m_current;
}

void WirelessMic5126TxAudioCtrlView::resizeEvent(QResizeEvent* event)
{
    HXWidgetBase::resizeEvent(event);
    m_errorPanel->setGeometry(rect());
}

void WirelessMic5126TxAudioCtrlView::RetranslateUi()
{
    m_errorLabel->setText(tr("There is a problem with this audio file, and it can not be played."));
}
