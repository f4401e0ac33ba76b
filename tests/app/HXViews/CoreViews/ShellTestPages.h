#pragma once
// Test doubles of the page bases: a device page whose hooks are counted and answered by the
// test, and a firmware page whose state the test sets.

#include "HXViews/CoreViews/IContentView.h"
#include "HXViews/CoreViews/IHXDeviceView.h"
#include "HXViews/CoreViews/IUpgradeView.h"

#include <QThread>

namespace shelltest {

class FakeUpgradeView : public IUpgradeView {
    Q_OBJECT
public:
    explicit FakeUpgradeView(QWidget* parent = nullptr) : IUpgradeView(parent) {}
    bool IsUpgrading() const override { return upgrading; }
    bool HasNewVersion() const override { return newVersion || (!latest.isEmpty() && latest != current); }
    QString GetLatestVersion() const override { return latest; }
    QString GetVersionDescription() const override { return description; }
    bool CanUpgrade() const override { return canUpgrade; }
    bool IsForceUpdate() const override { return forced; }

    bool upgrading = false;
    // Reports a new version whatever the versions say.
    bool newVersion = false;
    QString current = "1.0.0";
    QString latest;
    QString description;
    bool canUpgrade = true;
    bool forced = false;
};

class FakeContentView : public IContentView {
    Q_OBJECT
public:
    explicit FakeContentView(QWidget* parent = nullptr) : IContentView(parent) {}
    bool HasUserManualView() override { return hasManual; }
    void ShowUserManualView() override { ++manualShown; }
    bool hasManual = false;
    int manualShown = 0;
};

class TestDeviceView : public IHXDeviceView {
    Q_OBJECT
public:
    TestDeviceView(std::shared_ptr<IHXDevice> device, int viewKind) : IHXDeviceView(std::move(device), viewKind) {}
    QPixmap GetDeviceMiniImage() override { return QPixmap(); }
    QPixmap GetDeviceImage() override { return QPixmap(); }
    QString GetDeviceImagePath() override { return QString(); }
    bool HasUserManualView() override { return content && content->HasUserManualView(); }
    void ShowUserManualView() override
    {
        if (content)
            content->ShowUserManualView();
    }
    void OnShowView() override { ++shown; }
    void OnHideView() override { ++hidden; }
    bool CanLeave() override { return canLeave; }
    void OnUpdateCustomFirmVer() override { customFirmwareThread = QThread::currentThread(); }

    // A content page and a firmware page of its own, set through the base.
    void GiveContent()
    {
        content = new FakeContentView;
        SetContentView(content.data());
    }
    void GiveFirmwarePage()
    {
        firmware = new FakeUpgradeView;
        SetUpgradeView(firmware.data());
    }

    QPointer<FakeContentView> content;
    QPointer<FakeUpgradeView> firmware;
    int shown = 0;
    int hidden = 0;
    bool canLeave = true;
    QThread* customFirmwareThread = nullptr;
};

} // namespace shelltest
