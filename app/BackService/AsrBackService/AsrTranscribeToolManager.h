#pragma once
// The running transcription jobs, at most one per recording. Starts a job for a recording (its
// preparation on the caller's thread), restores the signed-in user's interrupted jobs, stops
// every job at sign-out, and forwards each job's signals on the GUI thread tagged with the
// recording's Id. Finished jobs are deleted once their thread has ended.
//
// One object, made on first use and living on the GUI thread. The list and the initialised flag
// are read and written under one lock: start tasks append from their threads while the GUI
// thread reads, removes and clears.

#include "BackService/AsrBackService/AsrAudioInfo.h"
#include "BackService/AsrBackService/AsrTranscribeResult.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class AsrTranscribeTool;
class Dispatcher;
class IEventTrack;

class AsrTranscribeToolManager : public QObject {
    Q_OBJECT
public:
    static AsrTranscribeToolManager* GetInstance();
    // At exit, on the GUI thread: stops every job and start task and joins their threads;
    // nothing when the manager was never made. Later starts are refused.
    static void StopInstance();

    // Prepares and starts a job; blocks for the whole preparation, so call it off the GUI
    // thread. 0 while not initialised or while the recording has a job already.
    AsrTranscribeResult StartTranscribe(const AsrModels::AsrAudioInfo& recording, const QString& language);
    // Restores the signed-in user's jobs whose state is resumable and marks the manager
    // initialised; nothing when jobs are listed. GUI thread.
    void InitTranscribeTools();
    // Stops every job, empties the list, clears initialised and emits Uinited(). GUI thread.
    void UninitTranscribeTools();
    // Lists the job and forwards its signals.
    void AddTranscribeTool(AsrTranscribeTool* job, const QString& recordingId);

    bool IsInitialised() const;
    // Whether a listed job transcribes the recording.
    bool IsTranscribing(const QString& recordingId) const;
    // The recording Ids of the listed jobs, in start order.
    QStringList TranscribingIds() const;
    // Jobs that still exist: listed, being prepared, or ending after a stop.
    int LiveJobCount() const;
    // Start tasks that have not yet delivered (or dropped) their result.
    int RunningStartTasks() const;

    // Runs StartTranscribe on a thread of the manager's. A failure other than a stop is reported
    // to the tracker as RECORDING_TRANSLIT_FAIL. The result goes to onResult on the dispatcher's
    // thread while the dispatcher exists, and the task waits for it; a result for a gone
    // dispatcher is dropped.
    using StartResultHandler = std::function<void(AsrTranscribeResult)>;
    void StartTask(AsrModels::AsrAudioInfo recording, QString language,
                   std::shared_ptr<IEventTrack> tracker, QPointer<Dispatcher> dispatcher,
                   StartResultHandler onResult);

    // Stops and joins everything (StopInstance on this object).
    void StopAll();

signals:
    void TranscribeStart(QString recordingId);
    void TranscribeProgress(QString recordingId, int percent);
    void TranscribeFinished(QString recordingId, AsrTranscribeResult result);
    void Uinited();

private:
    struct StartThread;

    AsrTranscribeToolManager();
    ~AsrTranscribeToolManager() override;

    bool IsListed(const AsrTranscribeTool* job) const;
    // Removes and deletes a job whose thread has ended; GUI thread.
    void DeleteJob(AsrTranscribeTool* job);
    void ReapStartThreads();

    mutable std::mutex m_lock;
    bool m_initialised = false;
    bool m_closing = false;
    std::vector<AsrTranscribeTool*> m_jobs;
    // Every job that exists: listed, ending after a sign-out, or being prepared.
    std::vector<std::unique_ptr<AsrTranscribeTool>> m_owned;
    QStringList m_preparing;
    std::vector<std::shared_ptr<StartThread>> m_startThreads;
    std::condition_variable m_taskCondition;
};
