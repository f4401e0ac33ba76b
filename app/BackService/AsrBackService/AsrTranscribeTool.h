#pragma once
// One transcription job: uploads a recording's archive to presigned object-storage addresses,
// completes the upload, starts the transcription, polls for the result and stores it as JSON and
// as a text transcript. The preparation (InitTranscribe) runs on the starter's thread; the
// processing runs on the job's own thread. Every finished step is saved into the owner's
// transcription states, so that an interrupted job resumes after its last finished step.
//
// A stop (Stop, sign-out, destruction) takes effect at the next test of the flag: before and
// after every service call, in every wait slice and in the upload progress callback.

#include "BackService/AsrBackService/AsrAudioInfo.h"
#include "BackService/AsrBackService/AsrTranscribeInfo.h"
#include "BackService/AsrBackService/AsrTranscribeResult.h"
#include "ConfigManager/LoginUserInfo.h"
#include "WebApi/HttpTypes.h"
#include "WebApi/Models/AsrModels.h"

#include <QThread>

#include <HXLogger/HXLogger.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class AsrTranscribeTool : public QThread {
    Q_OBJECT
public:
    // The waits of a job; tests shorten them.
    struct Waits {
        int pollMs = 10000;
        int retryMs = 10000;
        int prepareRetryMs = 1000;
        int sliceMs = 100;
    };
    static void SetWaits(const Waits& waits);
    static Waits CurrentWaits();

    // A new job for a start request; owner is the user signed in now.
    AsrTranscribeTool(const AsrModels::AsrAudioInfo& recording, const QString& language,
                      QObject* parent = nullptr);
    // A restored job: the stored state, its language.
    AsrTranscribeTool(const AsrModels::AsrAudioInfo& recording,
                      const AsrModels::AsrTranscribeInfo& state, QObject* parent = nullptr);
    // Stops the job and waits for its thread.
    ~AsrTranscribeTool() override;

    AsrTranscribeResult InitTranscribe();
    AsrTranscribeResult Transcribe();

    void Stop();
    void ClearStop();
    bool IsStopped() const { return m_stop.load(); }

    const AsrModels::AsrAudioInfo& Recording() const { return m_recording; }
    QString RecordingId() const { return m_recording.Id; }
    // The state; read it only while the job's thread is not running.
    const AsrModels::AsrTranscribeInfo& State() const { return m_state; }
    QString Language() const { return m_language; }

    // The transcript text of a result: per utterance with text, "<speaker> <start>\n<text>\n".
    static QString TranscriptText(const std::vector<AsrModels::AsrUtterance>& utterances);
    // The text transcript's path: MixPath's folder, its file name up to the first ".", ".txt".
    static QString TranscriptPath(const QString& mixPath);
    // The address up to its first "?"; unchanged without one or when it starts with "?".
    static QString WithoutQuery(const QString& url);
    // Whole minutes of a duration in milliseconds, the seconds truncated first, rounded up.
    static qint64 DurationMinutes(qint64 milliseconds);

signals:
    void TranscribeStart();
    void TranscribeProgress(int percent);
    void TranscribeFinished(AsrTranscribeResult result);

protected:
    void run() override;

private:
    AsrTranscribeResult Step0_GetUploadConfig();
    AsrTranscribeResult InitFileConfig();
    AsrTranscribeResult Step1_GetPresignUrl();
    AsrTranscribeResult Step2_Upload();
    AsrTranscribeResult Step3_CompleteUpload();
    AsrTranscribeResult Step4_Async();
    AsrTranscribeResult Step5_GetAsrResult(int& status);
    AsrTranscribeResult CancelAsrOrder();
    AsrTranscribeResult StoreResult(const AsrModels::AsrGetAsrResultResponse& reply);
    // The recording's MixPath in the recordings list now; the one the job was given when the
    // list does not hold it.
    QString CurrentMixPath() const;

    AsrTranscribeResult netErrorRetryFunc(const std::function<AsrTranscribeResult()>& step,
                                          int retries, int waitMs);
    AsrTranscribeResult LogErrorResponse(const BaseHttpResponse& response);
    // Maps the outcome of a PUT; 1 only for 200.
    AsrTranscribeResult UploadOutcome(const HttpResult& result, const QString& what);
    AsrTranscribeResult InitTranscribeConfig();
    void SaveTranscribeInfo();
    void LogAsrInfo();
    bool SaveTranscriptText(const std::vector<AsrModels::AsrUtterance>& utterances,
                            const QString& path);
    // Waits in slices; false when stopped meanwhile.
    bool Wait(int milliseconds);
    HttpProgressCallback UploadProgress(int part, int parts);
    void EmitProgress(int percent);
    AsrTranscribeResult Upload(const QString& url, const QByteArray& bytes,
                               const HttpProgressCallback& progress, const QString& what);
    // Ends the polling: Status -1, saved.
    AsrTranscribeResult EndPolling(AsrTranscribeResult result);

    AsrModels::AsrAudioInfo m_recording;
    QString m_language;
    AsrModels::AsrTranscribeInfo m_state;
    LoginUserInfo m_owner;
    std::atomic<bool> m_stop{true};
    std::mutex m_waitLock;
    std::condition_variable m_waitCondition;
    int m_lastProgress = -1;
    std::shared_ptr<HXLog::HXLogger> m_logger;
};
