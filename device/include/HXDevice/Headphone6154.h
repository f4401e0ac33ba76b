#pragma once
// The 6154 headset as one device whatever way it is attached: its HID part (the cable), its
// Bluetooth part (through the dongle) or both. Operations go to the part that serves them,
// the cable first; the parts' events are published again on the composite's subjects.

#include <HXDevice/BatteryEventSubject.h>
#include <HXDevice/HXDeviceExport.h>
#include <HXDevice/Headphone6154EventSubject.h>
#include <HXDevice/Headphone6154Types.h>
#include <HXDevice/IDeviceFirmwareUpdate.h>
#include <HXDevice/IHXMutilTransferDevice.h>
#include <HXDevice/MicrophoneEventSubject.h>
#include <HXRx/Subject.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class BtDevice6154;
class HidDevice6154;

class HXDEVICE_EXPORT Headphone6154 : public IHXMutilTransferDevice,
                                      public IDeviceFirmwareUpdate,
                                      public BatteryEventSubject,
                                      public MicrophoneEventSubject,
                                      public Headphone6154EventSubject {
public:
    Headphone6154();
    ~Headphone6154() override;

    std::string Name() override;
    std::string ProductCode() override;
    HXDeviceType::TransferType TransferType() override;
    std::string DeviceId() override;
    HXDeviceType::DeviceType DeviceType() override;
    std::string FirmwareVersion() override;
    std::string SN() override;
    bool Open() override;
    bool Close() override;
    std::shared_ptr<IHXDevice> ParentDevice() override;
    std::vector<std::shared_ptr<IHXDevice>> ChildrenDevice() override;

    std::vector<HXDeviceType::TransferType> TransferTypes() override;
    std::vector<std::string> DeviceIds() override;
    // Takes a part of the 6154 (a HidDevice6154 or a BtDevice6154), replacing one of its transport.
    void SetDevice(std::shared_ptr<IHXDevice> part) override;
    void RemoveDevice(HXDeviceType::TransferType type) override;
    virtual std::string MacAddressString();

    int GetBatteryLevel();
    bool GetChargeStatus();
    bool MicrophoneState();
    bool GetDeviceInfo(Headphone6154Types::DeviceInfo& info);
    bool GetMuteVoicePrompt();
    bool GetPowerOnLight();
    bool GetMuteLight();
    bool GetBusyLight();
    bool GetAutoPowerOff();
    bool SetMuteVoicePrompt(bool on);
    bool SetPowerOnLight(bool on);
    bool SetMuteLight(bool on);
    bool SetBusyLight(bool on);
    bool SetAutoPowerOff(int value);
    bool SwitchEQ(uint16_t index, const std::vector<uint8_t>& bands);
    std::vector<Headphone6154Types::PartnerInfo> GetPartnerInfos();
    bool ConnectPartner(const std::vector<uint8_t>& mac);
    bool DisconnectPartner(const std::vector<uint8_t>& mac);
    bool DeletePartner(const std::vector<uint8_t>& mac);
    bool GetMultiDeviceConnection();
    bool SetMultiDeviceConnection(bool on);
    std::vector<uint8_t> DongleMacAddress();
    int GetConnectedCount();
    bool IsConnectByHID();
    bool IsConnectByBluetooth();

    using IDeviceFirmwareUpdate::Update;
    // Over the cable only: 1000 at once without the HID part. Runs without the composite's lock.
    HXFirmwareUpdateErrorCode Update(const char* fileName, void* context, std::function<void(int)> progress) override;
    HXDeviceStatus DeviceStatus() override;

private:
    void ClearDeviceComposites(HXDeviceType::TransferType type);
    std::vector<hxrx::subscription> Forward(const std::shared_ptr<IHXDevice>& part);
    // Runs on the HID part, else on the Bluetooth part, under the lock; fallback without either.
    template <typename R, typename HidCall, typename BtCall>
    R Route(HidCall hid, BtCall bt, R fallback);

    std::shared_ptr<HidDevice6154> m_hid;
    std::shared_ptr<BtDevice6154> m_bt;
    std::shared_ptr<IHXDevice> m_current;
    std::mutex m_mutex;
    std::map<HXDeviceType::TransferType, std::vector<hxrx::subscription>> m_subscriptions;
};
