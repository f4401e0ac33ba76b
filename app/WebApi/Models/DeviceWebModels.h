#pragma once
// The serial-number lookup of the device service, and the record of a log upload.

#include "ConfigManager/IJsonObject.h"
#include "ConfigManager/UploadLogRequestOther.h"

#include <QString>

namespace DeviceWebModels {

struct SerialNumberCheckRequest : public Json::IJsonObject {
    QString product_code;
    QString device_sn;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

// Carries its own result fields: res_code is a whole JSON number (text reads as 0); negative
// when the call did not end with status 200.
struct SerialNumberCheckRespone : public Json::IJsonObject {
    bool is_existed = false;
    QString device_mac;
    QString message;
    qint64 res_code = 0;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

// A log upload (a plain record, not a JSON model): the form fields of "/device/log/report".
struct UploadLogRequest {
    QString guid;
    int channel = 0;
    int log_ctg = 0;
    // The log file's path; its bytes go out as the "file" part.
    QString file;
    QString software_version;
    QString description;
    QString platform;
    UploadLogRequestOther ext;
    QString product_code;
    QString device_sn;
    QString device_mac;
    QString firmware_version;
};

} // namespace DeviceWebModels
