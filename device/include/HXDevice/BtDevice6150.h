#pragma once
// The dongle headset (6150, its B variant and 6152) over Bluetooth through the dongle. Every
// operation is one request that blocks its caller until the reply or the time-out.

#include <HXDevice/BatteryEventSubject.h>
#include <HXDevice/HXDeviceExport.h>
#include <HXDevice/Headphone6150Types.h>
#include <HXDevice/IBtDevice.h>
#include <HXDevice/IDeviceEventSubscriber.h>
#include <HXLogger/HXLogger.h>
#include <HXRx/Subject.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class BtDevice6150Core;

class HXDEVICE_EXPORT BtDevice6150 : public IBtDevice,
                                     public IDeviceEventSubscriber<Event6150Headphone>,
                                     public BatteryEventSubject {
public:
    static constexpr unsigned int kInfoTimeoutMs = 1500;
    static constexpr unsigned int kGetTimeoutMs = 500;
    static constexpr unsigned int kSetTimeoutMs = 1000;

    BtDevice6150(std::weak_ptr<IDongle> dongle, std::string productCode, std::shared_ptr<HXLog::HXLogger> logger);
    ~BtDevice6150() override;

    // "A6150" or "A6150B" by the variant the headset reported (empty for an unknown variant);
    // any other product code as given.
    std::string ProductCode() override;
    HXDeviceType::TransferType TransferType() override;
    HXDeviceType::DeviceType DeviceType() override;
    std::string FirmwareVersion() override;
    std::string SN() override;
    bool Open() override;
    bool Close() override;
    // On unless the headset reports itself muted (a failed query counts as on).
    bool MicrophoneState() override;

    bool GetHeadphoneInfo(BtDevice6150Info& info);
    uint8_t GetBattatyLevel();
    int GetChargeStatus();
    std::vector<uint8_t> GetHeadphoneEventInfo();
    bool GetAutophonecallpickup();
    bool GetSmartMute();
    bool GetAutoaudiopause();
    uint8_t GetPromptTone();
    bool GetMuteindicator();
    bool GetBusylight();
    uint8_t GetMicMuteStatus();
    uint8_t GetNoiseleveladjustment();
    bool GetSidetone();
    bool GetAutoaudioplay();
    uint8_t GetWearingSensitivity();

    bool SetAutophonecallpickup(uint8_t value);
    bool SetSmartMute(uint8_t value);
    bool SetAutoaudiopause(uint8_t value);
    bool SetPromptTone(uint8_t value);
    bool SetMuteindicator(uint8_t value);
    bool SetBusylight(uint8_t value);
    bool SetNoiseleveladjustment(uint8_t value);
    bool SetSidetone(uint8_t value);
    bool SetAutoaudioplay(uint8_t value);
    bool SetWearingSensitivity(uint8_t value);
    // Selects equaliser index with its band bytes; true when the headset echoes the index.
    bool SwitchEqualizer(uint16_t index, const std::vector<uint8_t>& bands);

    // The noise-cancelling mode code, each time the headset reports it.
    hxrx::observable<int> ANCModeChangledObservable() const;

    void OnDeviceEvent(const HardwareType::DeviceEvent<Event6150Headphone>& event) override;

private:
    uint8_t getValue(Cmd6150Headphone command, Event6150Headphone reply, const char* setting);
    bool setValue(Cmd6150Headphone command, Event6150Headphone reply, uint8_t value, int timeoutMs,
                  const char* setting);

    std::mutex m_cacheMutex; // the two caches and the variant
    std::string m_serialNumber;
    std::string m_firmwareVersion;
    uint8_t m_variant = 0;
    std::weak_ptr<IDongle> m_dongle;
    std::shared_ptr<BtDevice6150Core> m_core;
    std::shared_ptr<HXLog::HXLogger> m_logger;
    hxrx::subject<int> m_ancMode;
};
