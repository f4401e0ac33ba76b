#pragma once
// The upload state of one recording plus the state of its transcription. The transcription job
// keeps it per user, found by AsrAudioInfoId for updates and by AsrID for removals.

#include "BackService/AsrBackService/AsrUploadBaseInfo.h"

#include <QString>

namespace AsrModels {

struct AsrTranscribeInfo : public AsrUploadBaseInfo {
    // The transcription order id that came with the upload addresses.
    QString AsrID;
    // The language chosen for this job.
    QString Language;
    // 1 once the service accepted the start of the transcription.
    int StepT1_AsyncStatus = 0;
    // The transcription status last reported; 2 means transcribed.
    int StepT2_AsrResultStatus = 0;
    // The stored transcript, once there is one.
    QString AsrResultPath;
    // Kept with the record; nothing changes it.
    bool CanRetry = true;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

} // namespace AsrModels
