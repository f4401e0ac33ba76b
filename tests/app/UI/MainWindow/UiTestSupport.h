#pragma once
// What the main-window tests share: device objects and pages of the device library (small
// IHXDeviceView subclasses the control centre hosts), a firmware page whose update can be set
// running, a scripted camera for the camera-settings worker, and a rig that builds the real main
// window, installs it as the core's main window and resets the process-wide catalogue and device
// selection between tests.

#include "Camera/ICaptureKit.h"
#include "Camera/multiDevInf.h"
#include "HXViews/CoreViews/IHXDeviceView.h"
#include "HXViews/CoreViews/IUpgradeView.h"

#include "FakeCloud.h"

#include <HXDevice/IHXDevice.h>

#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class HXHomeWindow;

namespace uitest {

class TestDevice : public IHXDevice {
public:
    TestDevice(std::string name, std::string productCode, std::string sn, std::string firmware)
        : m_name(std::move(name)), m_productCode(std::move(productCode)), m_sn(std::move(sn)),
          m_firmware(std::move(firmware))
    {
    }
    std::string Name() override { return m_name; }
    std::string ProductCode() override { return m_productCode; }
    HXDeviceType::TransferType TransferType() override { return HXDeviceType::UsbVideo; }
    HXDeviceType::DeviceType DeviceType() override { return HXDeviceType::DeviceType(0); }
    std::string FirmwareVersion() override { return m_firmware; }
    std::string SN() override { return m_sn; }
    bool Open() override { return true; }
    bool Close() override { return true; }
    std::shared_ptr<IHXDevice> ParentDevice() override { return nullptr; }
    std::vector<std::shared_ptr<IHXDevice>> ChildrenDevice() override { return {}; }

private:
    std::string m_name;
    std::string m_productCode;
    std::string m_sn;
    std::string m_firmware;
};

// A firmware page whose update runs while `upgrading` is set.
class TestUpgradeView : public IUpgradeView {
    Q_OBJECT
public:
    bool upgrading = false;
    bool IsUpgrading() const override { return upgrading; }
    bool HasNewVersion() const override { return false; }
    QString GetLatestVersion() const override { return {}; }
    QString GetVersionDescription() const override { return {}; }
    bool CanUpgrade() const override { return true; }
    bool IsForceUpdate() const override { return false; }
};

// A device page that records the hooks the main window calls.
class TestPage : public IHXDeviceView {
    Q_OBJECT
public:
    TestPage(std::shared_ptr<IHXDevice> device, int viewKind, QString imagePath)
        : IHXDeviceView(std::move(device), viewKind), m_imagePath(std::move(imagePath))
    {
    }
    QPixmap GetDeviceMiniImage() override { return {}; }
    QPixmap GetDeviceImage() override { return {}; }
    QString GetDeviceImagePath() override { return m_imagePath; }
    void SetRefreshEnabled(bool enabled) override { refreshStates.append(enabled); }
    void UpdateMiniDeviceList(QList<std::shared_ptr<IHXDevice>> devices, bool switchToMini) override
    {
        miniModeCalls.append({devices.size(), switchToMini});
        miniModeDevices = devices;
    }

    QList<bool> refreshStates;
    QList<QVariantList> miniModeCalls; // device count, switch flag
    QList<std::shared_ptr<IHXDevice>> miniModeDevices;

private:
    QString m_imagePath;
};

// A page over a test device with these identity values.
std::shared_ptr<TestPage> MakePage(const QString& productCode, const QString& name, const QString& sn = "SN0001",
                                   const QString& usbParent = QString(), int viewKind = IHXDeviceView::OrdinaryView,
                                   const QString& firmware = "1.0.0");

// One camera that sets up at once and answers every extension-unit command; no pictures.
class ScriptedKit : public ICaptureKit {
public:
    static constexpr const char* kDeviceName = "/dev/video90#vid_4b5d&pid_5230&mi_00#scripted";

    QList<CameraListEntry> listDevices() override;
    int deviceIndex(const QString& name) override { return name == kDeviceName ? 0 : -1; }
    void stopDevice(int) override {}
    bool setupDevice(int, int, int) override { return true; }
    void setIdealFramerate(int, int) override {}
    bool isDeviceSetup(int) override { return true; }
    bool isFrameNew(int) override { return false; }
    QImage takeFrame(int, const QSize&) override { return {}; }
    void setFrameNotifier(std::function<void()>) override {}
    bool getProperty(int, enum_property, CapturePropertyRange&) override { return false; }
    bool setProperty(int, enum_property, long, int) override { return true; }
    bool extensionGet(int, int, uint8_t* data, int length) override;
    bool extensionSet(int, int, const uint8_t*, int) override { return extensionAnswer.load(); }
    bool rebindControl(int) override { return true; }

    // What every extension-unit write answers (a factory restore's answer among them).
    static std::atomic<bool> extensionAnswer;
};

// Every catalogue entry offline and no type selected.
void ResetCatalogue();

// The real window, shown or not, installed as the core's main window. Without a "popLogin" of
// the test's own, the first start's sign-in prompt counts as shown. The guided tours are due
// while the window starts and dismissed once it is up, unless the program keeps its own settings.
class WindowRig {
public:
    // beforeInit runs after the reset, before the window's start-up.
    explicit WindowRig(bool show = true, std::function<void()> beforeInit = {});
    // The rigs made afterwards leave the three tour settings as the test set them.
    static void keepTourSettings(bool keep);
    ~WindowRig();
    HXHomeWindow& window() { return *m_window; }
    // Puts the pages into the control centre (each announces a device-count change).
    void addPages(const QList<std::shared_ptr<TestPage>>& pages);
    // Stores a connected-device record of productCode (name "Helmix <code>", serial
    // "SN-<code>") and has the control centre announce a device-count change.
    void countConnectedDevice(const QString& productCode);
    int globalPage() const;

private:
    HXHomeWindow* m_window = nullptr;
};

// The names of the usage events the fake cloud's event host received (both record forms).
QStringList ReceivedEventNames(hxtest::FakeCloud& cloud);

} // namespace uitest
