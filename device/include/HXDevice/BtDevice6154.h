/*
 * Maps headset settings, partner management and equaliser selection onto typed requests, each
 * naming the reply id it expects, over one shared core. The private helpers differ by value type:
 * number, flag, single byte or byte vector. Device reports enter through OnDeviceEvent, while
 * serial number, firmware version and battery level are kept in the object between calls.
 */
#pragma once
// The 6154 headset over Bluetooth through the dongle: its Bluetooth part.

#include <HXDevice/BatteryEventSubject.h>
#include <HXDevice/HXDeviceExport.h>
#include <HXDevice/Headphone6154EventSubject.h>
#include <HXDevice/Headphone6154Types.h>
#include <HXDevice/IBtDevice.h>
#include <HXDevice/IDeviceCore.h>
#include <HXDevice/IDeviceEventSubscriber.h>
#include <HXLogger/HXLogger.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class HXDEVICE_EXPORT BtDevice6154 : public IBtDevice,
                                     public IDeviceEventSubscriber<BtDevice6154Types::ResponseCmd>,
                                     public BatteryEventSubject,
                                     public Headphone6154EventSubject {
public:
    using Core = IDeviceCore<BtDevice6154Types::RequestCmd, BtDevice6154Types::ResponseCmd>;

    static constexpr unsigned int kRequestTimeoutMs = 500;
    static constexpr unsigned int kInfoTimeoutMs = 1000;
    static constexpr unsigned int kEqTimeoutMs = 1500;

    // name is the product code the factory gives ("A6154").
    BtDevice6154(std::weak_ptr<IDongle> dongle, std::string name, std::shared_ptr<HXLog::HXLogger> logger);
    ~BtDevice6154() override;

    std::string ProductCode() override;
    HXDeviceType::TransferType TransferType() override;
    HXDeviceType::DeviceType DeviceType() override;
    std::string FirmwareVersion() override;
    std::string SN() override;
    bool Open() override;
    bool Close() override;
    bool MicrophoneState() override;

    bool GetDeviceInfo(Headphone6154Types::DeviceInfo& info);
    // From the cache once a level is known.
    int GetBatteryLevel();
    bool GetChargeStatus();
    bool SetMuteVoicePrompt(bool on);
    bool SetPowerOnLight(bool on);
    bool SetMuteLight(bool on);
    bool SetBusyLight(bool on);
    // Refused without a request when the value does not fit the one byte the headset takes.
    bool SetAutoPowerOff(int value);
    // These getters return a plain bool, so the result has no separate sign of a failed request.
    bool GetMuteVoicePrompt();
    bool GetPowerOnLight();
    bool GetMuteLight();
    bool GetBusyLight();
    // True for a non-zero setting.
    bool GetAutoPowerOff();
    // index is 16 bits wide and comes with band bytes, so the one-byte SetValue cannot carry this
    // request.
    bool SwitchEQ(uint16_t index, const std::vector<uint8_t>& bands);
    // A reply with two whole entries and a truncated third yields two partners; nothing in the
    // result shows that the list was cut short.
    std::vector<Headphone6154Types::PartnerInfo> GetPartnerInfos();
    bool DisconnectPartner(const std::vector<uint8_t>& mac);
    bool ConnectPartner(const std::vector<uint8_t>& mac);
    bool DeletePartner(const std::vector<uint8_t>& mac);
    bool SetMultiDeviceConnection(bool on);
    // True when the first reply byte is non-zero.
    bool GetMultiDeviceConnection();
    // The dongle's own address; empty when the dongle is gone.
    std::vector<uint8_t> DongleMacAddress();

    // Events share the ResponseCmd ids with replies, so an id alone does not say which of the two
    // a message is.
    void OnDeviceEvent(const HardwareType::DeviceEvent<BtDevice6154Types::ResponseCmd>& event) override;

private:
    // Use it with reply ids that the codec decodes to int; a flag reply holds a bool and does not
    // match.
    int GetIntValue(BtDevice6154Types::RequestCmd request, BtDevice6154Types::ResponseCmd reply, const char* name);
    bool GetBoolValue(BtDevice6154Types::RequestCmd request, BtDevice6154Types::ResponseCmd reply, const char* name);
    bool SetValue(BtDevice6154Types::RequestCmd request, BtDevice6154Types::ResponseCmd reply, uint8_t value,
                  const char* name);
    bool SetValueEx(BtDevice6154Types::RequestCmd request, BtDevice6154Types::ResponseCmd reply,
                    const std::vector<uint8_t>& payload, const char* name);
    // Overload choice depends on the argument: {1} selects this single-byte form, {1, 2} the
    // vector form.
    bool SetValueEx(BtDevice6154Types::RequestCmd request, BtDevice6154Types::ResponseCmd reply, uint8_t value,
                    const char* name);

    std::mutex m_cacheMutex;
    std::string m_serialNumber;
    std::string m_firmwareVersion;
    // -1 means no level is known yet, so it must not be taken for a percentage. Being atomic, it
    // can be read without m_cacheMutex.
    std::atomic<int> m_batteryLevel{-1};
    std::shared_ptr<Core> m_core;
    std::shared_ptr<HXLog::HXLogger> m_logger;
};
