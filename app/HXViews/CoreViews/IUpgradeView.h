#pragma once
// What the device shell sees of a device's firmware page: whether an update runs, the newest
// firmware the page knows of, and the signals of the update's course. The firmware pages
// implement it.

#include "Controls/BlockWidget.h"

#include <QString>

class IUpgradeView : public BlockWidget {
    Q_OBJECT
public:
    explicit IUpgradeView(QWidget* parent = nullptr);

    // True while an update runs (accepted, downloading or installing).
    virtual bool IsUpgrading() const = 0;
    // True when a latest version is known and differs from the current one.
    virtual bool HasNewVersion() const = 0;
    virtual QString GetLatestVersion() const = 0;
    // The release notes of the latest version.
    virtual QString GetVersionDescription() const = 0;
    // True when the page can start an update now.
    virtual bool CanUpgrade() const = 0;
    // The latest version must be installed.
    virtual bool IsForceUpdate() const = 0;

signals:
    // 0 when a requested update has passed the page's checks and starts; 1 whenever a started
    // update ends (success, failure or stopped during the download).
    void UpdateStstusChanged(int status);
    // The page has accepted a newer firmware.
    void NewFirmwareVersionFound(QString version, QString description, bool isForced);
    // The installation step begins (after the package download succeeded).
    void BeginUpgrade();
};
