/*
 * Writes a recording's channel files between Open and End, with AppendBlock in the middle. The
 * mutex orders these calls, while the atomics give other threads the state, mode and uplink size
 * without waiting for a disk write.
 */
#include "BackService/AsrBackService/RecordingChannels.h"

#include "BackService/AsrBackService/RecordingProcessing.h"

#include <QFile>

RecordingChannels::RecordingChannels() = default;

RecordingChannels::~RecordingChannels()
{
    End();
}

bool RecordingChannels::Open(AsrModels::AsrRecordingMode mode, const QString& upPath, const QString& downPath,
                             QString* error)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_recording) {
        if (error)
            *error = "a recording is running";
        return false;
    }
    // Every mode other than Meeting is treated as a voice memo, which has no downlink file.
    m_mode = mode == AsrModels::Meeting ? AsrModels::Meeting : AsrModels::VoiceMemo;
    m_upFileBytes = 0;
    if (m_mode.load() == AsrModels::Meeting && !m_down.Create(downPath)) {
        if (error)
            *error = downPath + ": " + m_down.errorString();
        m_down.close();
        // A failed Create may have left a file behind, so it is removed as well.
        QFile::remove(downPath);
        return false;
    }
    if (!m_up.Create(upPath)) {
        if (error)
            *error = upPath + ": " + m_up.errorString();
        m_up.close();
        QFile::remove(upPath);
        if (m_down.isOpen()) {
            m_down.close();
            QFile::remove(downPath);
        }
        return false;
    }
    m_upFileBytes = WaveFile::kHeaderBytes;
    // Set last, once the files are ready; a failed Open leaves it false and the uplink size at 0.
    m_recording = true;
    return true;
}

bool RecordingChannels::IsRecording() const
{
    return m_recording.load();
}

RecordingChannels::Append RecordingChannels::AppendBlock(int channel, const QByteArray& pcm, QString* error)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_recording)
        return Append::Ignored;
    // Channel 0 of a voice memo maps to a file that is not open, so its blocks are ignored.
    WaveFile* file = channel == 1 ? &m_up : channel == 0 ? &m_down : nullptr;
    if (!file || !file->isOpen())
        return Append::Ignored;
    if (!file->AppendPcm(pcm)) {
        if (error)
            *error = file->fileName() + ": " + file->errorString();
        return Append::Failed;
    }
    if (file == &m_up)
        m_upFileBytes = WaveFile::kHeaderBytes + m_up.DataBytes();
    return Append::Written;
}

RecordingChannels::Finish RecordingChannels::End()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Finish finish;
    // Makes a second call harmless, such as the destructor's after an explicit End.
    if (!m_recording)
        return finish;
    finish.wasRecording = true;
    m_recording = false;
    // Taken from the open file rather than the mode, and before the loop below closes it.
    const bool meeting = m_down.isOpen();
    // Padding comes before Finalise, so the final headers cover the added silence.
    if (meeting)
        finish.complete = PadChannels(m_up, m_down);
    finish.discarded = m_up.DataBytes() == 0 && (!meeting || m_down.DataBytes() == 0);
    m_upFileBytes = WaveFile::kHeaderBytes + m_up.DataBytes();
    for (WaveFile* file : {&m_down, &m_up}) {
        if (!file->isOpen())
            continue;
        const QString path = file->fileName();
        // Finalise stands first so that it runs even when an earlier step failed; the other order
        // would skip it.
        finish.complete = file->Finalise() && finish.complete;
        if (finish.discarded)
            QFile::remove(path);
    }
    return finish;
}

qint64 RecordingChannels::UpFileBytes() const
{
    return m_upFileBytes.load();
}

AsrModels::AsrRecordingMode RecordingChannels::Mode() const
{
    return AsrModels::AsrRecordingMode(m_mode.load());
}

void RecordingChannels::SetSyncIntervalMs(int intervalMs)
{
    m_up.SetSyncIntervalMs(intervalMs);
    m_down.SetSyncIntervalMs(intervalMs);
}
