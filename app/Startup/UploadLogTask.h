#pragma once
// One upload of the application log to the device-log service, with the identity of a device.
// The log is copied into a folder of its own inside the program's private temporary folder
// (whole up to kWholeLimitBytes, else its last kWholeLimitBytes), the copy is sent and then
// removed, whatever the outcome. Blocks its caller for the web request: run it off the GUI thread.

#include <QString>

class UploadLogTask {
public:
    static constexpr qint64 kWholeLimitBytes = 5 * 1024 * 1024;

    UploadLogTask() = default;
    UploadLogTask(int logCategory, QString description, QString productCode, QString deviceSn,
                  QString deviceMac, QString firmwareVersion, QString email);

    // True when the service accepted the log. False without a log, when the log or the copy
    // can't be read or written, or when the service refused it or could not be reached.
    bool Upload(const QString& logPath);
    // Posts the copy with this task's identity; true when the reply's res_code is 1.
    bool Send(const QString& copyPath);

    // "Helmix-" + the local time as yyyy-MM-dd-hh-mm-ss + ".log".
    static QString CopyFileName();
    // The start-up upload's task, category 0: the last device of "user.ini" ("productId",
    // "deviceSn", "deviceVer"), read together. Read it before the main window opens, which
    // resets the device type and with it "productId".
    static UploadLogTask ForLastDevice();

    int logCategory = 0;
    QString description;
    QString productCode;
    QString deviceSn;
    QString deviceMac;
    QString firmwareVersion;
    QString email;
};

// The start-up upload of the log with that task's identity (UploadLogTask::ForLastDevice). The
// outcome is only logged. Runs on a thread of the global pool.
void UploadLog(const UploadLogTask& task);
