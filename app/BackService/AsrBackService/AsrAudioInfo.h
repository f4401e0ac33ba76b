#pragma once
// One finished recording, an entry of the recordings list: the record it was started with plus
// its playable WAV, its archive of the raw channels and its length. A Qt meta-type under the
// names "AsrAudioInfo", "AsrAudioInfo&" and "AsrModels::AsrAudioInfo", so that it travels in
// queued signals.

#include "BackService/AsrBackService/AsrRecordingInfo.h"

#include <QMetaType>
#include <QString>

namespace AsrModels {

struct AsrAudioInfo : public AsrRecordingInfo {
    // The WAV the list shows and the player plays; the transcript text sits beside it.
    QString MixPath;
    // The archive of the raw channels; what the transcription uploads.
    QString ZipPath;
    // Kept with the record; nothing fills them.
    QString MixMD5;
    QString UpMd5;
    QString DownMd5;
    // Milliseconds, a whole number of seconds.
    qint64 AudioDuration = 0;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

// Registers the recording meta-types under their names; safe to call more than once.
void RegisterAsrMetaTypes();

} // namespace AsrModels

Q_DECLARE_METATYPE(AsrModels::AsrAudioInfo)
