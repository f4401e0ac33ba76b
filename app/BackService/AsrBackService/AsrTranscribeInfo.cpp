/*
 * Turns a transcription's state into JSON and back, so that a later job can go on from the steps
 * marked here.
 */
#include "BackService/AsrBackService/AsrTranscribeInfo.h"

namespace AsrModels {

void AsrTranscribeInfo::FromJson(const QJsonObject& object)
{
    // The upload state comes from the base class and lies in the same flat object.
    AsrUploadBaseInfo::FromJson(object);
    Json::Read(object, QStringLiteral("AsrID"), AsrID);
    Json::Read(object, QStringLiteral("Language"), Language);
    // Step4_Async skips its request when this is 1, so losing the key would start the
    // transcription again.
    Json::Read(object, QStringLiteral("StepT1_AsyncStatus"), StepT1_AsyncStatus);
    Json::Read(object, QStringLiteral("StepT2_AsrResultStatus"), StepT2_AsrResultStatus);
    Json::Read(object, QStringLiteral("AsrResultPath"), AsrResultPath);
    Json::Read(object, QStringLiteral("CanRetry"), CanRetry);
}

void AsrTranscribeInfo::ToJson(QJsonObject& object) const
{
    AsrUploadBaseInfo::ToJson(object);
    object.insert(QStringLiteral("AsrID"), AsrID);
    object.insert(QStringLiteral("Language"), Language);
    object.insert(QStringLiteral("StepT1_AsyncStatus"), StepT1_AsyncStatus);
    object.insert(QStringLiteral("StepT2_AsrResultStatus"), StepT2_AsrResultStatus);
    object.insert(QStringLiteral("AsrResultPath"), AsrResultPath);
    object.insert(QStringLiteral("CanRetry"), CanRetry);
}

} // namespace AsrModels
