#pragma once
// The user's preferences and the flags that keep dismissed guides and hints away
// ("NormalConfig.json").

#include "ConfigManager/IConfig.h"
#include "ConfigManager/IJsonObject.h"

#include <QMap>
#include <QString>

struct NormalConfig : IConfig, Json::IJsonObject {
    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;

    bool DontShowAsrLicense = false;
    QString RecordingPath;
    bool DontShowA6150BeginnerGuidview = false;
    bool DontShowA6154ConnectMessage = false;
    bool DontShowNoDevConGuidview = false;
    bool DontShowDevConGuidview = false;
    bool DontShowMiniModeGuidview = false;
    int AppUsegeTime = 0;
    // Per device identifier, the firmware version whose update prompt was shown last.
    QMap<QString, QString> ShowFirmwareUpdateMessageBoxHistory;
    // UI language with "-" ("en-US").
    QString Language;

    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};
