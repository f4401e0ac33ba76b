/*
 * Maps the preferences to and from a flat JSON object, with one nested object for the
 * update-prompt history. Reading takes the keys present and leaves the other fields as they were;
 * writing puts down every field.
 */
#include "ConfigManager/NormalConfig.h"

void NormalConfig::FromJson(const QJsonObject& object)
{
    // The key spellings, "Guidview" and "AppUsegeTime" included, are the stored format: a changed
    // one would make values saved under the old key read as absent.
    Json::Read(object, QStringLiteral("DontShowAsrLicense"), DontShowAsrLicense);
    Json::Read(object, QStringLiteral("RecordingPath"), RecordingPath);
    Json::Read(object, QStringLiteral("DontShowA6150BeginnerGuidview"), DontShowA6150BeginnerGuidview);
    Json::Read(object, QStringLiteral("DontShowA6154ConnectMessage"), DontShowA6154ConnectMessage);
    Json::Read(object, QStringLiteral("DontShowNoDevConGuidview"), DontShowNoDevConGuidview);
    Json::Read(object, QStringLiteral("DontShowDevConGuidview"), DontShowDevConGuidview);
    Json::Read(object, QStringLiteral("DontShowMiniModeGuidview"), DontShowMiniModeGuidview);
    // A number that is not whole, such as 12.5, reads as 0.
    Json::Read(object, QStringLiteral("AppUsegeTime"), AppUsegeTime);
    const QJsonValue history = object.value(QStringLiteral("ShowFirmwareUpdateMessageBoxHistory"));
    // A missing key gives an undefined value, which fails this test too and leaves the map alone.
    if (history.isObject()) {
        const QJsonObject entries = history.toObject();
        for (auto entry = entries.constBegin(); entry != entries.constEnd(); ++entry)
            if (entry.value().isString())
                ShowFirmwareUpdateMessageBoxHistory.insert(entry.key(), entry.value().toString());
    }
    Json::Read(object, QStringLiteral("Language"), Language);
}

void NormalConfig::ToJson(QJsonObject& object) const
{
    object.insert(QStringLiteral("DontShowAsrLicense"), DontShowAsrLicense);
    object.insert(QStringLiteral("RecordingPath"), RecordingPath);
    object.insert(QStringLiteral("DontShowA6150BeginnerGuidview"), DontShowA6150BeginnerGuidview);
    object.insert(QStringLiteral("DontShowA6154ConnectMessage"), DontShowA6154ConnectMessage);
    object.insert(QStringLiteral("DontShowNoDevConGuidview"), DontShowNoDevConGuidview);
    object.insert(QStringLiteral("DontShowDevConGuidview"), DontShowDevConGuidview);
    object.insert(QStringLiteral("DontShowMiniModeGuidview"), DontShowMiniModeGuidview);
    object.insert(QStringLiteral("AppUsegeTime"), AppUsegeTime);
    QJsonObject history;
    for (auto entry = ShowFirmwareUpdateMessageBoxHistory.constBegin();
         entry != ShowFirmwareUpdateMessageBoxHistory.constEnd(); ++entry)
        history.insert(entry.key(), entry.value());
    // Inserted after the loop because insert stores a copy; entries added to history later would
    // not reach the object. An empty map is written as an empty object.
    object.insert(QStringLiteral("ShowFirmwareUpdateMessageBoxHistory"), history);
    object.insert(QStringLiteral("Language"), Language);
}
