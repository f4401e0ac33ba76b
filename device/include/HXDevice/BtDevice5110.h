/*
 * Exposes the speakerphone through the general Bluetooth device interface and turns each query or
 * setting into a request on one shared core. The two private helpers take a command id with the id
 * of its reply, and messages from the device come in through OnDeviceEvent.
 */
#pragma once
// The speakerphone 5110 over Bluetooth through the dongle.

#include <HXDevice/HXDeviceExport.h>
#include <HXDevice/IBtDevice.h>
#include <HXDevice/IDeviceEventSubscriber.h>
#include <HXDevice/Speakerphone5110Types.h>
#include <HXLogger/HXLogger.h>

#include <memory>
#include <string>

class BtDevice5110Core;

class HXDEVICE_EXPORT BtDevice5110 : public IBtDevice, public IDeviceEventSubscriber<Event5110Speakerphone> {
public:
    static constexpr unsigned int RequestTimeoutMs = 500;

    BtDevice5110(std::weak_ptr<IDongle> dongle, std::string productCode, std::shared_ptr<HXLog::HXLogger> logger);
    ~BtDevice5110() override;

    HXDeviceType::TransferType TransferType() override;
    HXDeviceType::DeviceType DeviceType() override;
    std::string FirmwareVersion() override;
    std::string SN() override;
    bool Open() override;
    bool Close() override;
    bool Connect() override;
    std::vector<std::shared_ptr<IHXDevice>> ChildrenDevice() override;
    // A failed query is logged and reads false; GetMicrophoneState tells failure from muted.
    bool MicrophoneState() override;
    virtual bool GetSpeakerphoneInfo(BtDevice5110Info& info);

    // The return value tells whether the query succeeded and on carries the state, so check the
    // result before using on.
    bool GetMicrophoneState(bool& on);

    void OnDeviceEvent(const HardwareType::DeviceEvent<Event5110Speakerphone>& event) override;

private:
    // Command and reply ids are separate enumerations; a mismatched pair still compiles, so keep
    // both ids of one setting together.
    uint8_t getBoolValue(Cmd5110Speakerphone cmd, Event5110Speakerphone event);
    bool setBoolValue(Cmd5110Speakerphone cmd, Event5110Speakerphone event, uint8_t value);

    std::string m_serialNumber;
    std::string m_firmwareVersion;
    std::shared_ptr<BtDevice5110Core> m_core;
    std::shared_ptr<HXLog::HXLogger> m_logger;
};
