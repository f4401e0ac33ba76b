/*
 * Runs each transcription as a thread of its own and tracks it in overlapping lists under m_lock:
 * m_owned holds a job from creation to deletion, m_jobs holds the listed jobs whose signals are
 * forwarded, and m_preparing holds the Ids whose preparation is under way. A start goes from
 * StartTask through StartTranscribe to AddTranscribeTool; the job's signals then come back through
 * the manager's thread, and the end of its thread leads to DeleteJob. Unlisting a job silences it
 * at once, while its object stays until the thread is over. Signals, joins and waits happen with
 * the lock released, because std::mutex is not recursive and the other side may need it.
 */
#include "BackService/AsrBackService/AsrTranscribeToolManager.h"

#include "Common/HandOff.h"

#include "BackService/AsrBackService/AsrAudioInfoConfig.h"
#include "BackService/AsrBackService/AsrTranscribeTool.h"
#include "BackService/UserConfig.h"
#include "Common/Dispatcher.h"
#include "ConfigManager/ConfigManager.h"
#include "ConfigManager/DataPath.h"
#include "WebApi/HXEventTrackType.h"
#include "WebApi/IEventTrack.h"

#include <QCoreApplication>

#include <HXLogger/HXLogger.h>

#include <algorithm>
#include <atomic>

using namespace AsrModels;

namespace {

// Set once the manager exists, so that StopInstance can look for it without creating it.
std::atomic<AsrTranscribeToolManager*> g_instance{nullptr};

std::shared_ptr<HXLog::HXLogger> Logger()
{
    static const auto logger = HXLog::CreateLogger("AsrTranscribe");
    return logger;
}

} // namespace

// One start task. The vector entry owns it until its thread is joined, since destroying a joinable
// std::thread ends the program. done is the task's last write, so a join after it is short.
struct AsrTranscribeToolManager::StartThread {
    std::thread thread;
    std::atomic<bool> done{false};
};

AsrTranscribeToolManager* AsrTranscribeToolManager::GetInstance()
{
    // The static's initialisation is thread-safe, so concurrent first calls get the same manager.
    // It is never deleted through this pointer; StopInstance is what ends its threads at exit.
    static AsrTranscribeToolManager* const instance = [] {
        auto* manager = new AsrTranscribeToolManager;
        // The first call may come from a worker thread without an event loop. Queued calls to the
        // manager need the application's thread, so it is moved there before anyone else can see
        // it.
        if (QCoreApplication* app = QCoreApplication::instance())
            manager->moveToThread(app->thread());
        g_instance = manager;
        return manager;
    }();
    return instance;
}

void AsrTranscribeToolManager::StopInstance()
{
    if (AsrTranscribeToolManager* manager = g_instance.load())
        manager->StopAll();
}

AsrTranscribeToolManager::AsrTranscribeToolManager()
{
    RegisterAsrTranscribeResult();
}

AsrTranscribeToolManager::~AsrTranscribeToolManager()
{
    StopAll();
}

bool AsrTranscribeToolManager::IsInitialised() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_initialised;
}

// Compares addresses only and never reads through the pointer, so a late queued call may ask about
// a job that is already deleted.
bool AsrTranscribeToolManager::IsListed(const AsrTranscribeTool* job) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return std::find(m_jobs.begin(), m_jobs.end(), job) != m_jobs.end();
}

// Looks at listed jobs only: a recording still in preparation gives false here, although
// StartTranscribe would refuse it.
bool AsrTranscribeToolManager::IsTranscribing(const QString& recordingId) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return std::any_of(m_jobs.begin(), m_jobs.end(),
                       [&recordingId](const AsrTranscribeTool* job) { return job->RecordingId() == recordingId; });
}

QStringList AsrTranscribeToolManager::TranscribingIds() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    QStringList ids;
    for (const AsrTranscribeTool* job : m_jobs)
        ids.append(job->RecordingId());
    return ids;
}

int AsrTranscribeToolManager::LiveJobCount() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return int(m_owned.size());
}

// Ended tasks stay in the vector until the next reap, so its size would be too high: with three
// entries of which one is done, the answer is 2.
int AsrTranscribeToolManager::RunningStartTasks() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return int(std::count_if(m_startThreads.begin(), m_startThreads.end(),
                             [](const auto& task) { return !task->done.load(); }));
}

AsrTranscribeResult AsrTranscribeToolManager::StartTranscribe(const AsrAudioInfo& recording,
                                                              const QString& language)
{
    AsrTranscribeTool* job = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!m_initialised || m_closing)
            return Failed;
        // The check and the entry in m_preparing share one lock. Of two tasks starting the same
        // recording, the second finds the Id either there or in m_jobs and gets Failed, even while
        // the first is still preparing.
        const bool running = m_preparing.contains(recording.Id) ||
                             std::any_of(m_jobs.begin(), m_jobs.end(), [&recording](const AsrTranscribeTool* listed) {
                                 return listed->RecordingId() == recording.Id;
                             });
        if (running) {
            HXLOG_WARN(Logger(), "{} is being transcribed already", recording.Id.toStdString());
            return Failed;
        }
        auto created = std::make_unique<AsrTranscribeTool>(recording, language);
        job = created.get();
        // The forwarding and the deletion run on the manager's thread.
        job->moveToThread(thread());
        m_owned.push_back(std::move(created));
        m_preparing.append(recording.Id);
    }
    // Runs unlocked because it blocks; the GUI thread can go on querying and stopping jobs. The
    // job is already in m_owned, so a sign-out during the preparation reaches it through Stop.
    const AsrTranscribeResult result = job->InitTranscribe();
    std::unique_ptr<AsrTranscribeTool> discarded;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_preparing.removeOne(recording.Id);
        // IsStopped covers a sign-out followed by a new sign-in during the preparation:
        // m_initialised is true again by then, but this job belongs to the earlier session.
        const bool keep = result == Success && m_initialised && !m_closing && !job->IsStopped();
        if (keep) {
            m_jobs.push_back(job);
        } else {
            auto owned = std::find_if(m_owned.begin(), m_owned.end(),
                                      [job](const auto& entry) { return entry.get() == job; });
            // Moved out under the lock and destroyed after it. Its thread was never started, so
            // there is nothing to wait for.
            discarded = std::move(*owned);
            m_owned.erase(owned);
        }
    }
    if (discarded) {
        discarded.reset();
        // Prepared, but signed out or closing meanwhile.
        return result == Success ? Stopped : result;
    }
    // The signals are connected before the thread starts, so not even the first one is missed.
    AddTranscribeTool(job, recording.Id);
    job->ClearStop();
    job->start(QThread::InheritPriority);
    return result;
}

void AsrTranscribeToolManager::AddTranscribeTool(AsrTranscribeTool* job, const QString& recordingId)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // StartTranscribe has listed its job already, InitTranscribeTools has not; the search
        // keeps either path from listing it twice.
        if (std::find(m_jobs.begin(), m_jobs.end(), job) == m_jobs.end())
            m_jobs.push_back(job);
    }
    // With the manager as context, the lambda runs on the manager's thread. The list is checked on
    // delivery, not on emission, so a signal queued before a sign-out is dropped after it.
    connect(job, &AsrTranscribeTool::TranscribeStart, this, [this, job, recordingId] {
        if (IsListed(job))
            emit TranscribeStart(recordingId);
    });
    connect(job, &AsrTranscribeTool::TranscribeProgress, this, [this, job, recordingId](int percent) {
        if (IsListed(job))
            emit TranscribeProgress(recordingId, percent);
    });
    // The job's thread posts its result here itself, so that ThreadSanitizer sees the hand-off (Qt
    // copies a queued argument unseen); the manager stops its jobs before it goes.
    connect(
        job, &AsrTranscribeTool::TranscribeFinished, job,
        [this, job, recordingId](AsrTranscribeResult result) {
            QMetaObject::invokeMethod(
                this,
                HandOff::Post([this, job, recordingId, result] {
                    bool listed = false;
                    {
                        std::lock_guard<std::mutex> lock(m_lock);
                        const auto found = std::find(m_jobs.begin(), m_jobs.end(), job);
                        if (found != m_jobs.end()) {
                            // Finding and unlisting under one lock lets a result through once at
                            // most. The job leaves the list before the signal goes out, so a slot
                            // may start the same recording again.
                            m_jobs.erase(found);
                            listed = true;
                        }
                    }
                    if (listed)
                        emit TranscribeFinished(recordingId, result);
                }),
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    // Deleted only once its thread has ended.
    connect(job, &QThread::finished, this, [this, job] { DeleteJob(job); }, Qt::QueuedConnection);
}

void AsrTranscribeToolManager::DeleteJob(AsrTranscribeTool* job)
{
    std::unique_ptr<AsrTranscribeTool> owned;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        const auto found = std::find_if(m_owned.begin(), m_owned.end(),
                                        [job](const auto& entry) { return entry.get() == job; });
        // StopAll may have taken the job while this call was still queued.
        if (found == m_owned.end())
            return;
        owned = std::move(*found);
        m_owned.erase(found);
        // Usually unlisted by its result already; this covers a job whose thread ended without
        // one.
        m_jobs.erase(std::remove(m_jobs.begin(), m_jobs.end(), job), m_jobs.end());
    }
    // QThread emits finished shortly before the thread is really over, and destroying a running
    // QThread is fatal. The wait comes before owned goes out of scope.
    owned->wait();
}

void AsrTranscribeToolManager::InitTranscribeTools()
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!m_jobs.empty() || m_closing)
            return;
    }
    ConfigManager<AsrAudioInfoConfig> recordings(DataPath::GetConfigsPath() +
                                                 QStringLiteral("/AsrAudioInfoConfig.json"));
    recordings.LoadConfig();
    const auto states = UserConfig::GetAsrTranscribeInfos();
    for (const AsrAudioInfo& recording : recordings.GetConfig()->AsrAudioInfos) {
        for (const AsrTranscribeInfo& state : states) {
            // Both fields must be 1: a state with Status 1 but Step1_PresignStatus 0 is left
            // alone.
            if (state.AsrAudioInfoId != recording.Id || state.Status != 1 || state.Step1_PresignStatus != 1)
                continue;
            HXLOG_INFO(Logger(), "resuming the transcription of {}", recording.Id.toStdString());
            auto created = std::make_unique<AsrTranscribeTool>(recording, state);
            AsrTranscribeTool* job = created.get();
            {
                std::lock_guard<std::mutex> lock(m_lock);
                m_owned.push_back(std::move(created));
            }
            AddTranscribeTool(job, recording.Id);
            job->ClearStop();
            job->start(QThread::InheritPriority);
        }
    }
    std::lock_guard<std::mutex> lock(m_lock);
    // Set last: until then StartTranscribe refuses, so a new start cannot overtake the restoring
    // of the same recording.
    m_initialised = true;
}

void AsrTranscribeToolManager::UninitTranscribeTools()
{
    HXLOG_INFO(Logger(), "the user signed out: every running transcription is stopped");
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_initialised = false;
        for (auto& job : m_owned)
            job->Stop();
        // Only the list is emptied. The stopped jobs stay in m_owned until their threads end and
        // DeleteJob removes them.
        m_jobs.clear();
    }
    emit Uinited();
}

void AsrTranscribeToolManager::ReapStartThreads()
{
    std::vector<std::shared_ptr<StartThread>> ended;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // Gathers the ended tasks at the back in one pass: running, done, running becomes running,
        // running, done, and the tail is moved out. The joins follow outside the lock.
        auto done = std::stable_partition(m_startThreads.begin(), m_startThreads.end(),
                                          [](const auto& task) { return !task->done.load(); });
        ended.assign(std::make_move_iterator(done), std::make_move_iterator(m_startThreads.end()));
        m_startThreads.erase(done, m_startThreads.end());
    }
    for (auto& task : ended)
        task->thread.join();
}

void AsrTranscribeToolManager::StartTask(AsrAudioInfo recording, QString language,
                                         std::shared_ptr<IEventTrack> tracker,
                                         QPointer<Dispatcher> dispatcher, StartResultHandler onResult)
{
    // Called before the lock is taken, as it locks m_lock itself.
    ReapStartThreads();
    auto task = std::make_shared<StartThread>();
    // Held until the task is in the vector. The new thread blocks on its first lock in
    // StartTranscribe meanwhile, and StopAll sees either the complete entry or none.
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_closing)
        return;
    // A raw pointer, because a shared one inside the thread could make the thread release its own
    // std::thread object. The vector, or whoever swapped the entry out, keeps it alive until the
    // join.
    StartThread* self = task.get();
    task->thread = std::thread([this, self, recording = std::move(recording), language = std::move(language),
                                tracker = std::move(tracker), dispatcher = std::move(dispatcher),
                                onResult = std::move(onResult)]() mutable {
        const AsrTranscribeResult result = StartTranscribe(recording, language);
        // A refused start also returns Failed and is therefore tracked like any other failure.
        if (result != Success && result != Stopped && tracker)
            tracker->Track(HXEventTrackType::RECORDING_TRANSLIT_FAIL, 1, QString::number(int(result)));
        // The guard is read on its own thread only.
        auto handled = std::make_shared<bool>(false);
        QMetaObject::invokeMethod(
            this,
            HandOff::Post([this, dispatcher, onResult, result, handled] {
                if (dispatcher && onResult)
                    Dispatcher::invoke(dispatcher.data(), [&onResult, result] { onResult(result); });
                {
                    // Changed under the lock, so the waiting task cannot miss the wake-up between
                    // testing the flag and going to sleep.
                    std::lock_guard<std::mutex> done(m_lock);
                    *handled = true;
                }
                m_taskCondition.notify_all();
            }),
            Qt::QueuedConnection);
        {
            std::unique_lock<std::mutex> wait(m_lock);
            // Closing ends the wait too: StopAll may be joining this task on the very thread that
            // would have to run the posted call, and both would wait for ever.
            m_taskCondition.wait(wait, [this, &handled] { return *handled || m_closing; });
        }
        dispatcher.clear();
        self->done = true;
    });
    m_startThreads.push_back(std::move(task));
}

void AsrTranscribeToolManager::StopAll()
{
    std::vector<std::shared_ptr<StartThread>> tasks;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // Never reset, so every later start is refused. A second call finds the vectors empty and
        // returns quickly.
        m_closing = true;
        m_initialised = false;
        m_jobs.clear();
        for (auto& job : m_owned)
            job->Stop();
        tasks.swap(m_startThreads);
    }
    m_taskCondition.notify_all();
    // Start tasks are joined before m_owned is taken: a task inside StartTranscribe still uses its
    // job and looks it up there. The lock is free because those tasks need it to finish.
    for (auto& task : tasks)
        task->thread.join();
    std::vector<std::unique_ptr<AsrTranscribeTool>> jobs;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        jobs.swap(m_owned);
    }
    for (auto& job : jobs)
        job->wait();
    jobs.clear();
}
