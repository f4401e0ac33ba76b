#pragma once
// Asks the cloud every 20 s whether a newer firmware exists for one device. A newer package is
// announced once through NewVersion and ends the service; while the firmware is current every
// answer emits checkInvReviewAndNotif, which reaches the main window's slot of that name on the
// GUI thread when a main window is installed in the core. Missing device data ends the service
// at its first step.

#include "BackService/BackServiceBase.h"

#include <QMetaType>
#include <QString>

#include <mutex>

class FirmwareUpdateService : public BackServiceBase {
    Q_OBJECT
public:
    // The package of a newer firmware, as the reply gave it.
    struct VersionInfo {
        bool needUpdate = false;
        qint64 size = 0;
        QString changeLog;
        QString version;
        QString url;
        QString md5;
        bool isForced = false;
    };

    explicit FirmwareUpdateService(QObject* parent = nullptr);
    ~FirmwareUpdateService() override;

    // Stores the device's identity for the next step; called before Start.
    void SetDeviceInfo(QString version, QString serialNumber, QString productCode);
    // The newer package last found (default values until one is).
    VersionInfo LastVersionInfo() const;

signals:
    void NewVersion(FirmwareUpdateService::VersionInfo info);
    void checkInvReviewAndNotif();

protected:
    bool DoService() override;

private:
    mutable std::mutex m_mutex;
    QString m_version;
    QString m_serialNumber;
    QString m_productCode;
    VersionInfo m_versionInfo;
};

Q_DECLARE_METATYPE(FirmwareUpdateService::VersionInfo)
