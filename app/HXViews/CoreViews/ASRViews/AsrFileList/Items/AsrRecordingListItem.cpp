/*
 * Takes a recording from its raw channel files to the processed result while the row shows
 * progress. BeginRecording supplies the record, and EndRecording checks the channels and settles
 * the output paths, reusing a plan that an interrupted run left in the marker file.
 * ProcessingAudio stores the plan, StartAttempt runs the file work on the global thread pool, and
 * OnAttemptFinished takes the result back on the GUI thread, offers a retry or emits
 * ProcessAudioFinished. m_processing spans all of this and keeps a second EndRecording out.
 */
#include "HXViews/CoreViews/ASRViews/AsrFileList/Items/AsrRecordingListItem.h"

#include "Common/HandOff.h"

#include "BackService/AsrBackService/AsrRecordingInfoConfig.h"
#include "BackService/AsrBackService/RecordingFiles.h"
#include "BackService/AsrBackService/RecordingProcessing.h"
#include "ConfigManager/AppConfig.h"
#include "ConfigManager/ConfigManager.h"
#include "Controls/BaseMessageBox.h"
#include "Controls/HXCircleProgress.h"
#include "Controls/HXLineEditEx.h"
#include "HXViews/CoreViews/ASRViews/AsrRecording/AsrRecordingView.h"

#include <HXLogger/HXLogger.h>

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrentRun>

namespace {

// The usual size of a PCM WAV header. A file of 44 bytes has no samples, one of 45 counts as
// holding data.
constexpr qint64 kHeaderBytes = 44;
constexpr qint64 kBytesPerEstimatedSecond = 5242880;
// The ticker's interval is the estimated time divided by this, so the ring nears its limit about
// when the estimate runs out.
constexpr int kTickerSteps = 95;
const char* kWhiteDot = "QLabel{background-color:#FFFFFF;border-radius: 7px;}";
const char* kOrangeDot = "QLabel{background-color:#eb4f00;border-radius: 7px;}";

// Only existence and size are checked, the header's content is not read.
bool IsWaveFileValid(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.size() > kHeaderBytes;
}

// A channel file that holds no more than its header has nothing to lose.
void RemoveIfEmpty(const QString& path)
{
    const QFileInfo info(path);
    if (!path.isEmpty() && info.isFile() && info.size() <= kHeaderBytes)
        QFile::remove(path);
}

} // namespace

AsrRecordingListItem::AsrRecordingListItem(QWidget* parent)
    : HXWidgetBase(parent), m_logger(HXLog::CreateLogger("AsrView")), m_idSource(&CreateUpperUuid)
{
    qRegisterMetaType<AsrModels::AsrAudioInfo>("AsrModels::AsrAudioInfo");
    setObjectName("AsrRecordingListItem");
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(24, 15, 24, 20);
    m_image = new QLabel(this);
    m_image->setObjectName("LabelAudioImage");
    m_image->setFixedSize(45, 56);
    m_nameEdit = new HXLineEditEx(this, true);
    m_nameEdit->setObjectName("AsrFileNameEdit");
    m_nameEdit->setReadOnly(true);
    m_progressCircle = new HXCircleProgress(this);
    m_progressCircle->setObjectName("AsrRecordingProgress");
    m_progressCircle->setFixedSize(17, 17);
    m_progressCircle->hide();
    m_stateDot = new QLabel(this);
    m_stateDot->setObjectName("AsrRecordingStateDot");
    m_stateDot->setFixedSize(14, 14);
    m_stateDot->setStyleSheet(kWhiteDot);
    m_stateLabel = new QLabel(this);
    m_stateLabel->setObjectName("AsrRecordingStateText");
    layout->addWidget(m_image);
    layout->addWidget(m_nameEdit);
    layout->addStretch();
    layout->addWidget(m_progressCircle);
    layout->addWidget(m_stateDot);
    layout->addWidget(m_stateLabel);
    resize(300, 100);
    m_watcher = new QFutureWatcher<HandOff::Carried<Attempt>>(this);
    // Connected once, before the first setFuture. The same watcher then follows each later
    // attempt, including retries.
    connect(m_watcher, &QFutureWatcherBase::finished, this, &AsrRecordingListItem::OnAttemptFinished);
    m_ticker = new QTimer(this);
    connect(m_ticker, &QTimer::timeout, this, [this] {
        // Adds one per tick. A failed exchange reloads now with the current value, so a 100 stored
        // in between ends the loop and is not overwritten by a smaller number.
        int now = m_progress.load();
        // The task sets 100 when it ends; the ticker never passes 94.
        while (now < kTickerSteps - 1 && !m_progress.compare_exchange_weak(now, now + 1)) {
        }
        ShowProgress(m_progress.load());
    });
    RetranslateUi();
}

// The watcher is cut off before the wait, so no finished signal can reach a row that is being
// destroyed.
AsrRecordingListItem::~AsrRecordingListItem()
{
    m_closing = true;
    // The attempt touches files only: it ends without the GUI thread.
    m_watcher->disconnect(this);
    // Returns at once if no attempt was ever started, because a default-made future counts as
    // finished.
    m_task.waitForFinished();
}

// Waits for the running attempt and hands its result to the caller instead of emitting a signal.
// The disconnect is final: OnAttemptFinished will not be called for later results. On false, info
// is untouched, and a stored plan stays in the marker, where a later EndRecording for the same
// recording can find it.
bool AsrRecordingListItem::FinishAtExit(AsrModels::AsrAudioInfo& info)
{
    m_closing = true;
    m_watcher->disconnect(this);
    if (!m_processing || !m_info || m_task.isCanceled())
        return false;
    m_task.waitForFinished();
    m_processing = false;
    // A task that ended without a result has a count of 0, and reading its result would be
    // invalid.
    if (!m_task.resultCount() || !m_task.result()->ok)
        return false;
    info = *m_info;
    return true;
}

void AsrRecordingListItem::SetIdSource(std::function<QString()> source)
{
    // An empty function restores the default, so EndRecording can call m_idSource without a check.
    m_idSource = source ? std::move(source) : std::function<QString()>(&CreateUpperUuid);
}

void AsrRecordingListItem::RetranslateUi()
{
    // Processing takes precedence over the recording state, whose text comes back once
    // m_processing is false.
    if (m_processing)
        m_stateLabel->setText(tr("Processing") + "...");
    else
        m_stateLabel->setText(RecordingStateText(m_state));
}

void AsrRecordingListItem::BeginRecording(std::shared_ptr<AsrModels::AsrRecordingInfo> record)
{
    // The record is shared with the caller, so SetName changes the name for both. A null record
    // empties the field and makes EndRecording report a failure.
    m_record = std::move(record);
    m_nameEdit->setText(m_record ? m_record->Name : QString());
}

void AsrRecordingListItem::SetRecodState(RecordingState state)
{
    // Kept even during processing, when the label must not change, so that RetranslateUi can show
    // the latest state afterwards.
    m_state = state;
    if (!m_processing)
        m_stateLabel->setText(RecordingStateText(state));
    m_stateDot->setStyleSheet(state == Recording ? kOrangeDot : kWhiteDot);
}

void AsrRecordingListItem::SetName(QString name)
{
    if (m_record)
        m_record->Name = name;
    m_nameEdit->setText(name);
}

void AsrRecordingListItem::ShowProgress(int percent)
{
    m_progressCircle->SetPercentage(percent);
}

// A voice memo needs only the uplink file, a meeting needs both, and an unknown mode fails. Both
// files of a meeting are checked even if the first is bad, so that the log names each empty one.
// m_record must be set.
bool AsrRecordingListItem::ValidateChannels()
{
    const bool upValid = IsWaveFileValid(m_record->UpPath);
    if (!upValid)
        HXLOG_WARN(m_logger, "AsrRecordingListItem: uplink data empty");
    if (m_record->RecordingMode == AsrModels::VoiceMemo)
        return upValid;
    if (m_record->RecordingMode != AsrModels::Meeting) {
        HXLOG_ERROR(m_logger, "AsrRecordingListItem: unknown recording mode {}", m_record->RecordingMode);
        return false;
    }
    const bool downValid = IsWaveFileValid(m_record->DownPath);
    if (!downValid)
        HXLOG_WARN(m_logger, "AsrRecordingListItem: downlink data empty");
    return upValid && downValid;
}

// The row is back in its resting state before the signal goes out, so a receiver may begin and end
// another recording from its slot.
void AsrRecordingListItem::Fail(const AsrModels::AsrAudioInfo& info)
{
    m_ticker->stop();
    m_processing = false;
    m_progressCircle->hide();
    m_stateDot->show();
    RetranslateUi();
    emit ProcessAudioFinished(false, info);
}

void AsrRecordingListItem::EndRecording()
{
    // No signal is sent here, because the processing already under way will report its own end.
    if (m_processing || !m_task.isFinished()) {
        HXLOG_WARN(m_logger, "AsrRecordingListItem::EndRecording: the recording is being processed");
        return;
    }
    if (!m_record) {
        HXLOG_WARN(m_logger, "AsrRecordingListItem::EndRecording: no recording");
        // Without a record there is no later report, so the failure is signalled now with empty
        // info.
        emit ProcessAudioFinished(false, AsrModels::AsrAudioInfo());
        return;
    }
    m_processing = true;
    HXLOG_INFO(m_logger, "AsrRecordingListItem::EndRecording: processing {}", m_record->Id.toStdString());
    m_stateDot->hide();
    m_progressCircle->show();
    m_progress = 0;
    ShowProgress(0);
    RetranslateUi();

    auto info = std::make_shared<AsrModels::AsrAudioInfo>();
    // Copies the recording's fields into the larger record, so later changes to m_record do not
    // reach the processing.
    static_cast<AsrModels::AsrRecordingInfo&>(*info) = *m_record;
    AsrModels::AsrAudioInfo plan;
    if (LoadPlan(plan)) {
        // An earlier run began this processing: its paths are reused, so that nothing it wrote
        // stays behind under another name.
        RemoveProcessingLeftovers(plan);
        if (ProcessedFilesComplete(plan)) {
            HXLOG_INFO(m_logger, "AsrRecordingListItem::EndRecording: {} was processed before", plan.Id.toStdString());
            // The channel files are the source of the processed ones, so they go only after those
            // were found complete.
            QFile::remove(plan.UpPath);
            QFile::remove(plan.DownPath);
            m_info = std::make_shared<AsrModels::AsrAudioInfo>(plan);
            m_processing = false;
            m_progressCircle->hide();
            m_stateDot->show();
            ShowProgress(100);
            emit ProcessAudioFinished(true, plan);
            return;
        }
        info->Name = plan.Name;
        info->MixPath = plan.MixPath;
        info->ZipPath = plan.ZipPath;
    }
    if (!ValidateChannels()) {
        // Only files without samples are deleted. If a meeting's uplink has 44 bytes and its
        // downlink holds audio, the uplink goes and the downlink stays.
        RemoveIfEmpty(m_record->UpPath);
        RemoveIfEmpty(m_record->DownPath);
        Fail(*info);
        return;
    }
    if (info->MixPath.isEmpty() || info->ZipPath.isEmpty()) {
        const QString folder = AppConfig::GetRecordingPath();
        // The default name carries the date and is taken from a free file path, so a second
        // recording on one day gets its own name. If no path comes back, the plain name is used. A
        // name already set is kept, and only MixPath is made unique.
        if (info->Name.isEmpty()) {
            const QString name = tr("Recording") + " " + QDate::currentDate().toString("yyyy-MM-dd");
            const QString unique = MakeUniqueFilePath(folder + "/" + name + ".wav");
            info->Name = unique.isEmpty() ? name : QFileInfo(unique).baseName();
        }
        info->MixPath = MakeUniqueFilePath(folder + "/" + info->Name + ".wav");
        info->ZipPath = folder + "/Cache/" + m_idSource();
    }
    ProcessingAudio(info);
}

// A plan counts only if the marker and the plan both carry this recording's id and both output
// paths are set. Otherwise plan is left untouched and new paths are chosen.
bool AsrRecordingListItem::LoadPlan(AsrModels::AsrAudioInfo& plan) const
{
    ConfigManager<AsrRecordingInfoConfig> marker(AsrRecordingView::GetRecordingInfoConfigPath());
    if (!m_record || !QFileInfo::exists(marker.FilePath()) || !marker.LoadConfig())
        return false;
    const auto config = marker.GetConfig();
    if (config->Processing.Id.isEmpty() || config->Processing.Id != m_record->Id ||
        config->AsrRecordingInfo.Id != m_record->Id || config->Processing.MixPath.isEmpty() ||
        config->Processing.ZipPath.isEmpty())
        return false;
    plan = config->Processing;
    return true;
}

// Updates an existing marker of this recording and creates none. An empty plan erases the stored
// one, since LoadPlan rejects an empty id. A failed write is logged and processing goes on.
void AsrRecordingListItem::SavePlan(const AsrModels::AsrAudioInfo& plan) const
{
    ConfigManager<AsrRecordingInfoConfig> marker(AsrRecordingView::GetRecordingInfoConfigPath());
    if (!m_record || !QFileInfo::exists(marker.FilePath()) || !marker.LoadConfig() ||
        marker.GetConfig()->AsrRecordingInfo.Id != m_record->Id)
        return;
    if (!marker.UpdateConfig([&plan](AsrRecordingInfoConfig& config) { config.Processing = plan; }))
        HXLOG_ERROR(m_logger, "AsrRecordingListItem: the processing of {} cannot be noted", plan.Id.toStdString());
}

void AsrRecordingListItem::ProcessingAudio(std::shared_ptr<AsrModels::AsrAudioInfo> info)
{
    const qint64 upBytes = QFileInfo(info->UpPath).size();
    info->AudioDuration = GetWaveDuration(upBytes, 16000, 16, 1);
    // The integer division comes first, so the estimate moves in whole seconds: 12000000 bytes
    // give 2 * 1000 = 2000 ms and a tick each 2000 / 95 = 21 ms. Below 5242880 bytes it is 0, and
    // qMax makes the interval 1 ms.
    const int estimateMs = int(upBytes / kBytesPerEstimatedSecond * 1000);
    QThreadPool* pool = QThreadPool::globalInstance();
    HXLOG_INFO(m_logger, "AsrRecordingListItem::ProcessingAudio: {}, {} ms; thread pool {} of {} active",
               info->Name.toStdString(), info->AudioDuration, pool->activeThreadCount(), pool->maxThreadCount());
    // With no thread free the attempt would only wait in the queue while the ring climbed, so it
    // is refused before a plan is stored.
    if (pool->activeThreadCount() >= pool->maxThreadCount()) {
        HXLOG_ERROR(m_logger, "AsrRecordingListItem::ProcessingAudio: the thread pool is full");
        Fail(*info);
        BaseMessageBox box(this, tr("Unknown error, please try again"), tr("Inavailable Access"), BaseMessageBox::Ok);
        ExecDialogWithMask(&box);
        return;
    }
    m_ticker->setInterval(qMax(1, estimateMs / kTickerSteps));
    m_info = std::move(info);
    // Must be on disk before the attempt writes its first file, or a run cut short would leave
    // files whose paths nobody knows.
    SavePlan(*m_info);
    StartAttempt();
}

void AsrRecordingListItem::StartAttempt()
{
    m_progress = 0;
    ShowProgress(0);
    m_ticker->start();
    // The task holds its own reference to the record and does not capture the row, so it needs
    // nothing from the GUI thread.
    const std::shared_ptr<const AsrModels::AsrAudioInfo> info = m_info;
    m_task = QtConcurrent::run(QThreadPool::globalInstance(), HandOff::Post([info]() -> HandOff::Carried<Attempt> {
        Attempt attempt;
        const QString folder = PackingFolder(*info);
        attempt.ok = ProcessRecordingFiles(*info, folder, &attempt.error);
        // The packing folder is removed after success and failure alike, so a retry starts without
        // remains.
        QDir(folder).removeRecursively();
        return attempt;
    }));
    m_watcher->setFuture(m_task);
}

void AsrRecordingListItem::OnAttemptFinished()
{
    // Copied out, because the retry dialog below runs an event loop in which the row may be
    // deleted and StartAttempt replaces m_task.
    const Attempt attempt = *m_task.result();
    if (!attempt.ok) {
        HXLOG_ERROR(m_logger, "AsrRecordingListItem: processing {} failed: {}", m_info->Id.toStdString(),
                    attempt.error.toStdString());
        m_ticker->stop();
        // If the row was deleted while the dialog was open, self is null and no member may be
        // touched.
        QPointer<AsrRecordingListItem> self = this;
        const bool retry = !m_closing && ShowRetryMessageBox();
        if (!self)
            return;
        // m_closing is read again, since FinishAtExit may have been called while the dialog was
        // open. A retry uses the same m_info and so the same paths.
        if (retry && !m_closing) {
            StartAttempt();
            return;
        }
    }
    m_progress = 100;
    m_ticker->stop();
    ShowProgress(100);
    if (!attempt.ok) {
        // A failed attempt leaves nothing behind: the next start chooses its paths anew.
        SavePlan(AsrModels::AsrAudioInfo());
        Fail(*m_info);
        return;
    }
    HXLOG_INFO(m_logger, "AsrRecordingListItem: {} processed", m_info->Id.toStdString());
    // Cleared before the signal, so that its receivers may end the next recording.
    m_processing = false;
    emit ProcessAudioFinished(true, *m_info);
}

bool AsrRecordingListItem::ShowRetryMessageBox()
{
    BaseMessageBox box(this, tr("Sorry, recording processing failed. Please try again."), tr("Processing failed"),
                       BaseMessageBox::Ok | BaseMessageBox::Cancel);
    // Only Ok means another attempt, and any other way of leaving the dialog gives up.
    return ExecDialogWithMask(&box) == BaseMessageBox::ResultOk;
}
