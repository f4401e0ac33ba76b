/*
 * Turns a finished recording into JSON and back, and registers the recording types with Qt's
 * meta-type system during static initialisation.
 */
#include "BackService/AsrBackService/AsrAudioInfo.h"

namespace AsrModels {

void AsrAudioInfo::FromJson(const QJsonObject& object)
{
    // The base record and these fields share one flat object, so a new key here must not repeat
    // one of the base's.
    AsrRecordingInfo::FromJson(object);
    Json::Read(object, QStringLiteral("MixPath"), MixPath);
    Json::Read(object, QStringLiteral("ZipPath"), ZipPath);
    Json::Read(object, QStringLiteral("MixMD5"), MixMD5);
    Json::Read(object, QStringLiteral("UpMd5"), UpMd5);
    Json::Read(object, QStringLiteral("DownMd5"), DownMd5);
    Json::Read(object, QStringLiteral("AudioDuration"), AudioDuration);
}

void AsrAudioInfo::ToJson(QJsonObject& object) const
{
    AsrRecordingInfo::ToJson(object);
    object.insert(QStringLiteral("MixPath"), MixPath);
    object.insert(QStringLiteral("ZipPath"), ZipPath);
    object.insert(QStringLiteral("MixMD5"), MixMD5);
    object.insert(QStringLiteral("UpMd5"), UpMd5);
    object.insert(QStringLiteral("DownMd5"), DownMd5);
    object.insert(QStringLiteral("AudioDuration"), AudioDuration);
}

void RegisterAsrMetaTypes()
{
    // Qt finds a queued argument's type by the name spelled in the signal's signature, so each
    // spelling in use needs its own registration.
    qRegisterMetaType<AsrAudioInfo>("AsrAudioInfo");
    qRegisterMetaType<AsrAudioInfo>("AsrAudioInfo&");
    qRegisterMetaType<AsrAudioInfo>("AsrModels::AsrAudioInfo");
    qRegisterMetaType<AsrRecordingMode>("AsrModels::AsrRecordingMode");
}

namespace {
// Before any signal that carries them is connected.
const bool kRegistered = (RegisterAsrMetaTypes(), true);
} // namespace

} // namespace AsrModels
