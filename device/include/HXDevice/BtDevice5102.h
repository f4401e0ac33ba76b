#pragma once
// The Bluetooth speakerphone 5102 (and 5104) behind the dongle.

#include <HXDevice/HXDeviceExport.h>
#include <HXDevice/IBtDevice.h>
#include <HXDevice/IDeviceCore.h>
#include <HXDevice/IDeviceEventSubscriber.h>
#include <HXDevice/Speakerphone5102Types.h>
#include <HXLogger/HXLogger.h>

#include <memory>
#include <string>

class HXDEVICE_EXPORT BtDevice5102 : public IBtDevice, public IDeviceEventSubscriber<Event5102Speakerphone> {
public:
    static constexpr unsigned int RequestTimeoutMs = 500;

    BtDevice5102(std::weak_ptr<IDongle> dongle, std::string productCode, std::shared_ptr<HXLog::HXLogger> logger);
    ~BtDevice5102() override;

    HXDeviceType::TransferType TransferType() override;
    HXDeviceType::DeviceType DeviceType() override;
    // Cached after the first successful read; empty (and asked again next time) on failure.
    std::string FirmwareVersion() override;
    std::string SN() override;
    bool Open() override;
    bool Close() override;
    // True: not muted. A failed query is logged and reads false.
    bool MicrophoneState() override;
    virtual bool GetSpeakerphoneInfo(BtDevice5102Info& info);

    // The microphone state with the outcome of the query: false when it failed.
    bool GetMicrophoneState(bool& on);

    void OnDeviceEvent(const HardwareType::DeviceEvent<Event5102Speakerphone>& event) override;

private:
    // One byte value; the result of the request.
    int getBoolValue(Cmd5102Speakerphone cmd, Event5102Speakerphone event, uint8_t& value);

    std::string m_serialNumber;
    std::string m_firmwareVersion;
    std::shared_ptr<IDeviceCore<Cmd5102Speakerphone, Event5102Speakerphone>> m_core;
    std::shared_ptr<HXLog::HXLogger> m_logger;
};
