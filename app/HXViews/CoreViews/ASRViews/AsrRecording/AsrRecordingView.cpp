/*
 * Runs a recording from the device's start to the closed files and draws the bar that controls it.
 * BeginRecoder starts the device on a pool thread, opens the files in m_channels and stores
 * m_record; AudioRev then hands audio blocks to m_worker, and EndRecording hands it the stop and
 * the closing. Results come back to the GUI thread through the dispatcher, guarded by a QPointer
 * because the view may be gone by then. A device has to be set with SetAudioDevice before
 * BeginRecoder can succeed. ApplyGeometry places the widgets for the compact and the expanded bar.
 */
#include "HXViews/CoreViews/ASRViews/AsrRecording/AsrRecordingView.h"

#include "Common/HandOff.h"

#include "BackService/AsrBackService/AsrRecordingInfoConfig.h"
#include "BackService/AsrBackService/RecordingFiles.h"
#include "ConfigManager/AppConfig.h"
#include "ConfigManager/ConfigManager.h"
#include "ConfigManager/DataPath.h"
#include "Controls/BaseMessageBox.h"
#include "Controls/HXButton.h"
#include "Controls/HXLineEditEx.h"
#include "Controls/RecordingStateBox.h"
#include "HXViews/GuideViews/BaseFunctionGuideView.h"
#include "WebApi/HXEventTrackType.h"
#include "WebApi/IEventTrack.h"

#include <HXLogger/HXLogger.h>
#include <HXMultimedia/IHXAudioDevice.h>

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QRegion>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrentRun>
#include <QtEndian>

namespace {

constexpr int kBarHeight = 140;
constexpr int kStateBoxWidth = 420;
constexpr int kStateBoxHeight = 72;
constexpr int kAnimationMs = 800;
// EditFileNameFinished refuses a name with one of these; a slash, for instance, would turn part of
// the name into a folder.
const QString kForbiddenNameCharacters = QStringLiteral("/\\:*?\"<>|");

// Mean absolute value of 16-bit little-endian samples: 100 and -300 give 200. A trailing odd byte
// is ignored, and fewer than two bytes give 0.
float MeanLevel(const QByteArray& pcm)
{
    const int samples = pcm.size() / 2;
    if (samples == 0)
        return 0.0f;
    // A 64-bit sum cannot overflow for a block of this kind. Samples are widened to int before
    // qAbs because 32768, the magnitude of the lowest sample, does not fit in 16 bits.
    qint64 sum = 0;
    const char* data = pcm.constData();
    for (int i = 0; i < samples; ++i)
        sum += qAbs(int(qFromLittleEndian<qint16>(data + 2 * i)));
    return float(sum) / float(samples);
}

QString MacText(const QByteArray& mac)
{
    // Two upper-case hex digits per byte, so the bytes 10 and 255 give "0A:FF". The cast to quint8
    // keeps bytes above 127 from being formatted as negative numbers.
    QStringList bytes;
    for (char byte : mac)
        bytes << QString("%1").arg(quint8(byte), 2, 16, QChar('0')).toUpper();
    return bytes.join(':');
}

// Serves events until the task has ended: it may wait for this thread.
void WaitForFuture(QFuture<void> future)
{
    if (future.isFinished())
        return;
    QEventLoop loop;
    QFutureWatcher<void> watcher;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    // Set after the connection so that the finished signal cannot be missed. The second isFinished
    // check avoids entering the loop for a task that ended in the meantime; one that ends later is
    // reported by an event the loop delivers.
    watcher.setFuture(future);
    if (!future.isFinished())
        loop.exec();
}

} // namespace

AsrRecordingView::AsrRecordingView(std::shared_ptr<HXLog::HXLogger> logger, std::shared_ptr<IEventTrack> tracker,
                                   QWidget* parent)
    : HXWidgetBase(parent),
      m_logger(logger ? std::move(logger) : HXLog::CreateLogger("AsrView")),
      m_tracker(std::move(tracker)),
      m_worker(std::make_unique<RecordingWorker>())
{
    // Lets the state travel through queued connections under this name.
    qRegisterMetaType<RecordingState>("RecordingState");
    setObjectName("AsrRecordingView");
    BuildWidgets();
    // SetRecodState returns early when the state is unchanged, so the label's first text and style
    // are set here.
    m_stateLabel->setText(RecordingStateText(m_state));
    m_stateLabel->setStyleSheet("color:#ffffff;font-size:80px");
    RetranslateUi();
}

AsrRecordingView::~AsrRecordingView()
{
    // A start still asking the device is waited for while events are served: the device may
    // answer on this thread.
    WaitForFuture(QFuture<void>(m_startTask));
    if (m_channels.IsRecording()) {
        // The task holds its own reference, so the device outlives the wait in the queue.
        std::shared_ptr<IHXAudioDevice> device = m_device;
        m_worker->Post([this, device] {
            if (device)
                device->Stop();
            m_channels.End();
        });
    }
    // No audio block or state change of the device may reach a view that is being taken apart.
    if (m_device)
        disconnect(m_device.get(), nullptr, this, nullptr);
    // The name field loses its focus while the widgets go: no rename from a view half gone.
    disconnect(m_nameEdit, nullptr, this, nullptr);
    // Posted tasks capture this and use m_channels, so the worker has to go while the members
    // still exist.
    m_worker.reset();
    // Outside the layout the spacer has no owner and is deleted here; inside it, the layout
    // deletes it.
    if (m_nameLayout->indexOf(m_leadingSpacer) < 0)
        delete m_leadingSpacer;
}

void AsrRecordingView::BuildWidgets()
{
    // Created first, so it lies beneath the sibling widgets made after it.
    m_background = new QWidget(this);
    m_background->setObjectName("AsrRecordingViewBackgroundWidget");
    m_background->setAttribute(Qt::WA_StyledBackground);
    m_background->setMinimumHeight(kBarHeight);

    m_stateLabel = new QLabel(this);
    m_stateLabel->setObjectName("AsrRecordingStateLabel");
    m_stateLabel->setAlignment(Qt::AlignCenter);
    m_stateLabel->setMinimumHeight(100);
    m_stateLabel->hide();

    m_nameRow = new QWidget(this);
    m_nameRow->setObjectName("AsrRecordingNameRow");
    m_nameRow->setMinimumHeight(80);
    m_nameLayout = new QHBoxLayout(m_nameRow);
    m_nameLayout->setContentsMargins(0, 0, 0, 0);
    m_nameEdit = new HXLineEditEx(m_nameRow, true);
    m_nameEdit->setObjectName("AsrFileNameEditMax");
    m_nameEdit->setMaxLength(50);
    m_nameEdit->setMaximumWidth(320);
    m_nameEdit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_editButton = new HXButton(m_nameRow);
    m_editButton->setObjectName("EditButton");
    m_editButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Not added to the layout here. ApplyGeometry inserts it for the expanded bar, where it
    // centres the name together with the trailing spacer, and takes it out again for the compact
    // one.
    m_leadingSpacer = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_nameLayout->addWidget(m_nameEdit);
    m_nameLayout->addWidget(m_editButton);
    m_nameLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_nameRow->hide();

    m_stateBox = new RecordingStateBox(this);
    m_stateBox->setObjectName("AsrRecordingStateBox");
    m_stateBox->setMinimumWidth(kStateBoxWidth);
    m_stateBox->resize(kStateBoxWidth, kStateBoxHeight);
    m_stateBox->SetRecordState(Ready);

    m_buttonRow = new QWidget(this);
    m_buttonRow->setObjectName("AsrRecordingButtonRow");
    auto* buttons = new QHBoxLayout(m_buttonRow);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(20);
    m_pauseButton = new HXButton(m_buttonRow);
    m_pauseButton->setObjectName("AsrRecordingStopButton");
    m_pauseButton->setCheckable(true);
    m_pauseButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_endButton = new HXButton(m_buttonRow);
    m_endButton->setObjectName("AsrRecordingEndButton");
    m_endButton->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    buttons->addWidget(m_pauseButton);
    buttons->addWidget(m_endButton);
    // No layout manages this row within the view, so it needs its size set explicitly.
    m_buttonRow->resize(m_buttonRow->sizeHint());

    m_expandButton = new HXButton(this);
    m_expandButton->setObjectName("BtnExpand");
    m_expandButton->setCheckable(true);

    m_backgroundAnimation = new QPropertyAnimation(m_background, "geometry", this);
    m_stateBoxAnimation = new QPropertyAnimation(m_stateBox, "pos", this);
    m_buttonRowAnimation = new QPropertyAnimation(m_buttonRow, "pos", this);
    for (QPropertyAnimation* animation : {m_backgroundAnimation, m_stateBoxAnimation, m_buttonRowAnimation}) {
        animation->setDuration(kAnimationMs);
        animation->setEasingCurve(QEasingCurve::OutQuart);
    }
    // stop() does not emit finished, so this runs only for an animation that reached its end. It
    // then places what was not animated: the labels, the name row, the expand button and the mask.
    connect(m_backgroundAnimation, &QPropertyAnimation::finished, this, [this] {
        ApplyGeometry(m_expandButton->isChecked(), false);
    });

    // Reached by clicks and by OnDeviceState alike. Resuming gives Ready, not Recording; the next
    // audio block makes it Recording in AudioRev.
    connect(m_pauseButton, &QAbstractButton::toggled, this, [this](bool paused) {
        SetRecodState(paused ? Pause : Ready);
    });
    // released comes from the user's press, unlike toggled, so a pause set by the device is not
    // tracked as a click.
    connect(m_pauseButton, &QAbstractButton::released, this, [this] { Track(HXEventTrackType::RECORDING_STOP_CLICK); });
    connect(m_endButton, &QAbstractButton::clicked, this, [this] {
        // Read before EndRecording, which hands the files to the worker for closing. The division
        // drops the fraction: 5900 ms is tracked as 5.
        const qint64 seconds = RecordingDuration() / 1000;
        EndRecording();
        Track(HXEventTrackType::RECORDING_FINISH_CLICK, QString::number(seconds));
    });
    connect(m_editButton, &QAbstractButton::clicked, this, [this] {
        Track(HXEventTrackType::RECORDING_ALTER_CLICK);
        m_nameEdit->setFocus();
    });
    // Emitted on Return and also when the field loses the focus.
    connect(m_nameEdit, &QLineEdit::editingFinished, this, &AsrRecordingView::EditFileNameFinished);
    connect(m_stateBox, &RecordingStateBox::IssueButtonPressed, this, [this] {
        Track(HXEventTrackType::RECORDING_QUESTION_CLICK);
        ShowRecordingTip();
    });
    connect(m_expandButton, &QAbstractButton::toggled, this, &AsrRecordingView::OnExpandToggled);
}

QString AsrRecordingView::GetRecordingInfoConfigPath()
{
    return DataPath::GetConfigsPath() + "/AsrRecordingInfoConfig.json";
}

void AsrRecordingView::RetranslateUi()
{
    m_stateLabel->setText(RecordingStateText(m_state));
}

void AsrRecordingView::Track(int eventId, const QVariant& value)
{
    // The tracker is optional; without one, events are dropped.
    if (m_tracker)
        m_tracker->Track(eventId, 0, value);
}

void AsrRecordingView::ShowNotice(const QString& title, const QString& text)
{
    ShowMessageBox(this, text, title);
}

qint64 AsrRecordingView::RecordingDuration() const
{
    // Without a record, or with a mode other than these two, there is nothing to measure.
    if (!m_record || (m_record->RecordingMode != AsrModels::Meeting && m_record->RecordingMode != AsrModels::VoiceMemo))
        return 0;
    // Derived from the bytes of the up file, not from a clock, so pauses do not count. At 16000
    // samples per second, 16 bits and one channel, a second takes 32000 bytes: 320000 bytes are
    // 10000 ms.
    return GetWaveDuration(m_channels.UpFileBytes(), 16000, 16, 1);
}

bool AsrRecordingView::IsRecording()
{
    return m_channels.IsRecording();
}

bool AsrRecordingView::IsFinishing() const
{
    // AudioRev's block writes go through the same worker, so a busy worker does not by itself mean
    // that a recording is ending.
    return m_worker->IsBusy();
}

void AsrRecordingView::SetSyncIntervalMs(int intervalMs)
{
    m_channels.SetSyncIntervalMs(intervalMs);
}

// Returns the new record, or null when nothing was started. The call lasts until the device has
// answered but serves events meanwhile, so other slots of this view, this method included, can run
// before it returns.
std::shared_ptr<AsrModels::AsrRecordingInfo> AsrRecordingView::BeginRecoder(AsrModels::AsrRecordingMode mode)
{
    // Any mode other than Meeting is treated as a voice memo.
    if (mode != AsrModels::Meeting)
        mode = AsrModels::VoiceMemo;
    HXLOG_INFO(m_logger, "AsrRecordingView::BeginRecoder: mode {}", int(mode));
    // Covers the three phases in which a second start would collide: files open, the device still
    // being asked, and the worker still closing the previous files.
    if (m_channels.IsRecording() || m_startTask.isRunning() || m_worker->IsBusy()) {
        HXLOG_WARN(m_logger, "AsrRecordingView::BeginRecoder: a recording is running, starting or finishing");
        return nullptr;
    }
    m_pauseButton->setChecked(false);
    m_stateBox->SetElapsed(0);
    m_stateBox->ClearSpectrum();
    // Unchecking the pause button sets Ready only if it was checked; this covers a last state of
    // Recording.
    SetRecodState(Ready);

    // A copy, because SetAudioDevice may replace m_device while events are served below. The pool
    // task shares it and keeps the device alive.
    const std::shared_ptr<IHXAudioDevice> device = m_device;
    if (!device || !device->Connected()) {
        HXLOG_WARN(m_logger, "{}", device ? "headphone is not connected " : "dongle is not connected ");
        ShowNotice(tr("Inavailable Access"), tr("Sorry, recording is unavailable. Please connect a device."));
        return nullptr;
    }
    QThreadPool* pool = QThreadPool::globalInstance();
    HXLOG_INFO(m_logger, "AsrRecordingView::BeginRecoder: thread pool {} of {} active", pool->activeThreadCount(),
               pool->maxThreadCount());
    // On a full pool the task would queue behind unrelated work, and this method would wait for
    // that as well.
    if (pool->activeThreadCount() >= pool->maxThreadCount()) {
        HXLOG_ERROR(m_logger, "AsrRecordingView::BeginRecoder: the thread pool is full");
        ShowNotice(tr("Inavailable Access"), tr("Unknown error, please try again"));
        return nullptr;
    }

    // The device is asked on the pool; this thread keeps serving events meanwhile.
    QPointer<Dispatcher> dispatcher = GetDispatcher();
    // Widgets belong to the GUI thread, so the pool task touches the box only through a posted
    // call, which may run after the box is gone.
    QPointer<RecordingStateBox> stateBox = m_stateBox;
    m_startTask = QtConcurrent::run(pool, HandOff::Post([device, dispatcher, stateBox, mode]() -> HandOff::Carried<StartResult> {
        StartResult result;
        const bool microphone = device->MicrophoneAvailable();
        Dispatcher::post(dispatcher.data(), [stateBox, microphone] {
            if (stateBox)
                stateBox->SetMicIconVisible(microphone);
        });
        result.sn = device->SN();
        result.name = device->Name();
        result.mac = device->MacAddress();
        // Without a serial number and a six-byte address the task returns before Start, so there
        // is no running device to stop again.
        if (result.mac.size() != 6 || result.sn.isEmpty())
            return result;
        // A meeting is recorded through the dongle, a memo from the system input.
        const AudioDeviceRecordingMode deviceMode = mode == AsrModels::Meeting
                                                        ? AudioDeviceRecordingMode::DongleRecording
                                                        : AudioDeviceRecordingMode::SystemInputRecording;
        switch (device->Start(deviceMode)) {
        case StartRecordingErrorCode::StartFailed:
            result.outcome = StartOutcome::Refused;
            break;
        case StartRecordingErrorCode::DongleUpdating:
            result.outcome = StartOutcome::Updating;
            break;
        // Any code other than the two above counts as a successful start.
        default:
            result.outcome = StartOutcome::Started;
            break;
        }
        return result;
    }));
    {
        QEventLoop loop;
        QFutureWatcher<HandOff::Carried<StartResult>> watcher;
        connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
        // If the view is destroyed while the loop runs, the loop must end as well, or this call
        // would go on waiting.
        connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
        // An event served by the loop may delete the view. After the loop self is tested before
        // any member is used.
        QPointer<AsrRecordingView> self = this;
        watcher.setFuture(m_startTask);
        if (!m_startTask.isFinished())
            loop.exec();
        if (!self)
            return nullptr;
    }
    // The task has finished by now, so result() does not block.
    const StartResult started = *m_startTask.result();
    switch (started.outcome) {
    case StartOutcome::NoIdentity:
        HXLOG_ERROR(m_logger, "Get Headphone info failed");
        ShowNotice(tr("Inavailable Access"), tr("Unknown error, please try again"));
        return nullptr;
    case StartOutcome::Refused:
        HXLOG_ERROR(m_logger, "Unable to turn on the recording function ");
        ShowNotice(tr("Warning"), tr("Sorry, recording function is not available for hardware reason, please unplug "
                                     "and replug the bluetooth dongle and try it again."));
        return nullptr;
    case StartOutcome::Updating:
        HXLOG_ERROR(m_logger, "AsrRecordingView::BeginRecoder: a firmware update runs, recording is impossible");
        ShowNotice(tr("Warning"), tr("Firmware update in progress. The recording function is unavailable at this time."));
        return nullptr;
    case StartOutcome::Started:
        break;
    }

    auto record = std::make_shared<AsrModels::AsrRecordingInfo>();
    record->RecordingMode = mode;
    record->Id = CreateUpperUuid();
    // Stored in UTC, while the date in the name below is the local one.
    record->CreateTime = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    record->DeviceProduct = started.name;
    record->DeviceSNCode = started.sn;
    record->DeviceMacAdress = MacText(started.mac);
    const QString folder = AppConfig::GetRecordingPath();
    const QString name = (mode == AsrModels::Meeting ? tr("Meeting") : tr("Voice memo")) + " " +
                         QDate::currentDate().toString("yyyy-MM-dd");
    // Looks for a name not yet taken in the recordings folder and falls back to the plain one when
    // no path comes back. baseName cuts at the first dot, so a dot in the translated title or the
    // date format would shorten the name.
    const QString unique = MakeUniqueFilePath(folder + "/" + name + ".wav");
    record->Name = unique.isEmpty() ? name : QFileInfo(unique).baseName();
    const QString cache = folder + "/Cache";
    QDir().mkpath(cache);
    // The audio goes to cache files with generated names, so a rename during the recording changes
    // record->Name and leaves the open files alone.
    record->UpPath = cache + "/" + CreateUpperUuid();
    // A voice memo has no second channel, and its DownPath stays empty.
    if (mode == AsrModels::Meeting)
        record->DownPath = cache + "/" + CreateUpperUuid();
    m_nameEdit->setText(record->Name);
    m_nameEdit->setReadOnly(false);

    if (!record->DownPath.isEmpty())
        HXLOG_INFO(m_logger, "create {}", record->DownPath.toStdString());
    HXLOG_INFO(m_logger, "create {}", record->UpPath.toStdString());
    QString error;
    if (!m_channels.Open(mode, record->UpPath, record->DownPath, &error)) {
        HXLOG_ERROR(m_logger, "AsrRecordingView::BeginRecoder: {}", error.toStdString());
        // The device is already running at this point and would go on recording with no file to
        // write to.
        StopDeviceLater(device);
        ShowNotice(tr("Inavailable Access"),
                   tr("Sorry, recording is unavailable. Please give \"Helmix\" access to your computer storage."));
        return nullptr;
    }
    m_writeFailureShown = false;
    // Assigned only after the files are open, so a failed start leaves the previous record in
    // place. SaveRecordingInfo reads m_record and needs it set. A failed save is logged there and
    // does not stop the recording.
    m_record = record;
    SaveRecordingInfo();
    HXLOG_INFO(m_logger, "AsrRecordingView::BeginRecoder: recording {} started", record->Id.toStdString());
    return record;
}

void AsrRecordingView::StopDeviceLater(std::shared_ptr<IHXAudioDevice> device)
{
    // Posted so that the GUI thread does not wait for the device. The pointer must not be null,
    // because the task does not check it.
    m_worker->Post([device] { device->Stop(); });
}

void AsrRecordingView::AudioRev(int channel, QByteArray data)
{
    // Drops blocks that arrive between the device's start and the opening of the files, and those
    // that arrive during a pause. Paused time is therefore missing from the file and from the
    // duration.
    if (!m_channels.IsRecording() || m_pauseButton->isChecked())
        return;
    // The first block after a start or a pause is what turns Ready into Recording.
    if (m_state != Recording)
        SetRecodState(Recording);
    QPointer<Dispatcher> dispatcher = GetDispatcher();
    QPointer<AsrRecordingView> self = this;
    // The byte array is captured by value, so the block stays valid until the worker writes it.
    // The error travels back as a posted call because OnWriteFailed touches widgets.
    m_worker->Post([this, dispatcher, self, channel, data] {
        QString error;
        if (m_channels.AppendBlock(channel, data, &error) != RecordingChannels::Append::Failed)
            return;
        Dispatcher::post(dispatcher.data(), [self, error] {
            if (self)
                self->OnWriteFailed(error);
        });
    });
    m_stateBox->AddLevel(MeanLevel(data));
    // The block just posted may not be written yet: the time catches up with the next one.
    m_stateBox->SetElapsed(RecordingDuration());
}

void AsrRecordingView::OnWriteFailed(const QString& error)
{
    HXLOG_ERROR(m_logger, "AsrRecordingView: writing the recording failed: {}", error.toStdString());
    // Several queued blocks can fail before the recording has ended; the user is told about the
    // first failure alone. BeginRecoder resets the flag.
    if (m_writeFailureShown)
        return;
    m_writeFailureShown = true;
    // Comes before the notice, so the recording is already being ended while the user reads the
    // message.
    EndRecording();
    ShowNotice(tr("Warning"), tr("Sorry, the recording could not be saved completely. It was ended, and what was "
                                 "recorded until then is kept."));
}

void AsrRecordingView::EndRecording()
{
    // A missing device is no reason to stop here: the files still have to be closed.
    if (!m_device)
        HXLOG_WARN(m_logger, "dongle is not connected ");
    // Copied because SetAudioDevice replaces m_device right after calling this, and the task must
    // stop the old device.
    std::shared_ptr<IHXAudioDevice> device = m_device;
    std::shared_ptr<HXLog::HXLogger> logger = m_logger;
    QPointer<Dispatcher> dispatcher = GetDispatcher();
    QPointer<AsrRecordingView> self = this;
    // The method returns at once; RecordingFinished tells when the files are closed. The device is
    // stopped before End so that it is no longer recording when the channels close.
    m_worker->Post([this, device, logger, dispatcher, self] {
        if (device)
            device->Stop();
        HXLOG_INFO(logger, "AsrRecordingView::FinishRecording");
        const RecordingChannels::Finish finish = m_channels.End();
        // A second call for the same recording ends here, so RecordingFinished is not emitted
        // twice.
        if (!finish.wasRecording) {
            HXLOG_INFO(logger, "Recording is not turned on ");
            return;
        }
        HXLOG_INFO(logger, "AsrRecordingView::FinishRecording: {} ms of uplink{}{}",
                   GetWaveDuration(m_channels.UpFileBytes(), 16000, 16, 1), finish.discarded ? ", no audio: removed" : "",
                   finish.complete ? "" : ", a final write failed");
        // Told on the GUI thread, where its receivers live.
        Dispatcher::post(dispatcher.data(), [self] {
            if (self)
                emit self->RecordingFinished();
        });
    });
}

void AsrRecordingView::SetRecodState(RecordingState state)
{
    if (state == m_state)
        return;
    // Stored before the signal, so a receiver that asks this view finds the new state.
    m_state = state;
    m_stateLabel->setText(RecordingStateText(state));
    emit RecordingStatusChanged(state);
    m_stateBox->SetRecordState(state);
    m_stateLabel->setStyleSheet(state == Recording ? "color:#eb4f00;font-size:80px" : "color:#ffffff;font-size:80px");
}

void AsrRecordingView::OnDeviceState(int state)
{
    // The device's state is passed on through the pause button, whose toggled signal then changes
    // the recording state. States other than these two are ignored.
    if (state == int(AudioDeviceState::Active))
        m_pauseButton->setChecked(false);
    else if (state == int(AudioDeviceState::Suspended))
        m_pauseButton->setChecked(true);
}

void AsrRecordingView::EditFileNameFinished()
{
    // A message box takes the focus from the field, which ends its editing once more.
    if (!m_record || m_renaming)
        return;
    // Trims the ends and joins inner runs of white space: "  a   b " becomes "a b".
    const QString candidate = m_nameEdit->text().simplified();
    // The field goes back to the current name first, so each early return and each refusal below
    // leaves a valid name showing.
    m_nameEdit->setText(m_record->Name);
    // Once the recording has ended its name belongs to the list.
    if (candidate.isEmpty() || candidate == m_record->Name || !m_channels.IsRecording())
        return;
    // Set before ShowNotice, whose box makes the field emit editingFinished again; the check at
    // the top then returns at once.
    m_renaming = true;
    QString refusal;
    for (QChar c : candidate) {
        if (kForbiddenNameCharacters.contains(c)) {
            refusal = tr("Sorry, the name cannot contain any symbols such as") + "(" + kForbiddenNameCharacters + ")";
            break;
        }
    }
    // Tested only for a name without forbidden characters, since the candidate becomes part of a
    // path here.
    if (refusal.isEmpty() && QFileInfo::exists(AppConfig::GetRecordingPath() + "/" + candidate + ".wav"))
        refusal = tr("Sorry, the file name has already existed, please change the file name.");
    if (!refusal.isEmpty()) {
        ShowNotice(tr("Warning"), refusal);
        // The focus returns to the field while m_renaming is still set, so the focus changes
        // around the message box do not start another check.
        m_nameEdit->setFocus();
        m_renaming = false;
        return;
    }
    m_renaming = false;
    m_record->Name = candidate;
    m_nameEdit->setText(candidate);
    // The new name is saved before receivers of NameChanged hear of it.
    SaveRecordingInfo();
    emit NameChanged(candidate);
}

bool AsrRecordingView::SaveRecordingInfo()
{
    if (!m_record)
        return false;
    // The file holds the recording in progress alone.
    ConfigManager<AsrRecordingInfoConfig> config(GetRecordingInfoConfigPath());
    // Overwrites the stored entry with the whole record, so the start of a recording and a rename
    // share this path.
    const bool saved = config.UpdateConfig([this](AsrRecordingInfoConfig& record) {
        record.AsrRecordingInfo = *m_record;
    });
    if (!saved)
        HXLOG_ERROR(m_logger, "AsrRecordingView: the recording in progress cannot be kept in {}",
                    GetRecordingInfoConfigPath().toStdString());
    return saved;
}

void AsrRecordingView::SetAudioDevice(std::shared_ptr<IHXAudioDevice> device)
{
    // The old device is cut off first, so none of its blocks reach AudioRev after the switch.
    if (m_device)
        disconnect(m_device.get(), nullptr, this, nullptr);
    // Must precede the assignment below: EndRecording takes the device to stop from m_device.
    if (m_channels.IsRecording())
        EndRecording();
    m_device = std::move(device);
    // A null device is allowed and means there is nothing to record from.
    if (!m_device)
        return;
    IHXAudioDevice* source = m_device.get();
    connect(source, &IHXAudioDevice::AudioDataReceived, this,
            [this](AudioDataParam block) { AudioRev(block.channel, block.data); });
    connect(source, &IHXAudioDevice::StateChanged, this, [this](AudioDeviceState state) { OnDeviceState(int(state)); });
    connect(source, &IHXAudioDevice::MicrophoneStateChanged, m_stateBox, &RecordingStateBox::SetMicState);
    connect(source, &IHXAudioDevice::MicrophoneAvailableChanged, m_stateBox, &RecordingStateBox::SetMicIconVisible);
}

void AsrRecordingView::ShowRecordingTip()
{
    auto* tip = new BaseFunctionGuideView(this);
    tip->setObjectName("RecordingTip");
    if (auto* title = tip->findChild<QLabel*>("TitleLabel"))
        title->setText(QCoreApplication::translate("QObject", "Why this happened?"));
    tip->setFixedWidth(600);
    tip->SetGuideText(QCoreApplication::translate("QObject", "recording_tootip"), Qt::AlignLeft);
    ExecDialogWithMask(tip);
    // The dialog has the view as its parent and would otherwise stay alive until the view goes,
    // one more for each opening.
    delete tip;
}

void AsrRecordingView::OnExpandToggled(bool expanded)
{
    // The name row is not animated. It stays hidden during the move, and ApplyGeometry shows it at
    // the end.
    m_nameRow->hide();
    // Expanding lifts the mask first, or the growing bar would be clipped to its compact area.
    // When collapsing, the mask of the expanded bar still covers the whole view and shrinks once
    // the animation has ended.
    if (!expanded)
        m_stateLabel->hide();
    else
        clearMask();
    ApplyGeometry(expanded, true);
}

// Computes the target places and either animates three widgets towards them or sets the whole
// layout at once. In a view of 1200 by 800 the compact background is 140 high at y = 660, and a
// box 72 high sits at x = 600 - 210 = 390 and y = 800 - 22 - 72 = 706; expanded, the box moves up
// to y = 556.
void AsrRecordingView::ApplyGeometry(bool expanded, bool animate)
{
    const int w = width();
    const int h = height();
    const QRect background = expanded ? QRect(0, 0, w, h) : QRect(0, h - kBarHeight, w, kBarHeight);
    const QSize rowSize = m_buttonRow->sizeHint();
    const QPoint boxAt(background.width() / 2 - kStateBoxWidth / 2,
                       h - (expanded ? 172 : 22) - m_stateBox->height());
    const QPoint rowAt(expanded ? (w - rowSize.width()) / 2 : w - 55 - rowSize.width(), h - 21 - rowSize.height());
    m_buttonRow->resize(rowSize);
    if (animate) {
        // A toggle in mid-movement starts again from where the widgets are now, so the bar turns
        // round without a jump.
        m_backgroundAnimation->stop();
        m_stateBoxAnimation->stop();
        m_buttonRowAnimation->stop();
        m_backgroundAnimation->setStartValue(m_background->geometry());
        m_backgroundAnimation->setEndValue(background);
        m_stateBoxAnimation->setStartValue(m_stateBox->pos());
        m_stateBoxAnimation->setEndValue(boxAt);
        m_buttonRowAnimation->setStartValue(m_buttonRow->pos());
        m_buttonRowAnimation->setEndValue(rowAt);
        m_backgroundAnimation->start();
        m_stateBoxAnimation->start();
        m_buttonRowAnimation->start();
        return;
    }
    m_background->setGeometry(background);
    m_stateBox->move(boxAt);
    m_buttonRow->move(rowAt);
    m_stateLabel->setVisible(expanded);
    // The label's lower edge lies at half the height: for h = 800 and a minimum height of 100 it
    // covers y from 300 to 400.
    m_stateLabel->setGeometry(0, h / 2 - m_stateLabel->minimumHeight(), w, m_stateLabel->minimumHeight());
    // A negative index means the spacer is outside the layout. Testing it keeps repeated calls,
    // such as those on each resize, from inserting the spacer twice. takeAt hands it back without
    // deleting it.
    const int spacerAt = m_nameLayout->indexOf(m_leadingSpacer);
    if (expanded && spacerAt < 0)
        m_nameLayout->insertItem(0, m_leadingSpacer);
    else if (!expanded && spacerAt >= 0)
        m_nameLayout->takeAt(spacerAt);
    // Expanded, the row takes the full width and the two spacers centre the name; compact, it sits
    // at the lower left.
    if (expanded)
        m_nameRow->setGeometry(0, 100, w, 80);
    else
        m_nameRow->setGeometry(56, h - 22 - 80, 500, 80);
    m_nameRow->show();
    const QSize expandSize = m_expandButton->sizeHint();
    // Centred 8 pixels below the upper edge of the background, so it follows the bar in both
    // forms.
    m_expandButton->setGeometry(background.width() / 2 - expandSize.width() / 2, background.y() + 8,
                                expandSize.width(), expandSize.height());
    m_expandButton->raise();
    // Last, because the mask is read from the background geometry set above.
    UpdateMask();
}

void AsrRecordingView::UpdateMask()
{
    // The transparent part above the compact bar lets clicks through to the page.
    setMask(QRegion(m_background->geometry()));
}

void AsrRecordingView::resizeEvent(QResizeEvent* event)
{
    HXWidgetBase::resizeEvent(event);
    // A running animation is not stopped here. When it ends, its finished handler applies the
    // geometry once more for the size the view has then.
    ApplyGeometry(m_expandButton->isChecked(), false);
}
