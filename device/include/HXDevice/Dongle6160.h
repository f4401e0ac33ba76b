#pragma once
// The USB Bluetooth dongle 6160: its HID transfer and protocol core, the SPP link to one paired
// Bluetooth device, the device object of that device (built by the Bluetooth device factory),
// and the transport of that device's frames. Publishes connection changes and failures,
// microphone availability, the audio channel and forwarded audio data.

#include <HXDevice/DongleTypes.h>
#include <HXDevice/HXDeviceExport.h>
#include <HXDevice/HXFirmwareUpdateErrorCode.h>
#include <HXDevice/IBtDeviceFactory.h>
#include <HXDevice/IDeviceEventSubscriber.h>
#include <HXDevice/IDeviceFirmwareUpdate.h>
#include <HXDevice/IDongle.h>
#include <HXLogger/HXLogger.h>
#include <HXRx/Subject.h>

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class DongleCore;
class DongleFrameAssembler;
class Dongle6160HIDTransfer;
class HXHidApiEx;
class IBtDevice;

class HXDEVICE_EXPORT Dongle6160 : public IDongle,
                                   public IDeviceEventSubscriber<DongleTypes::Event6150Dongle>,
                                   public IDeviceFirmwareUpdate {
public:
    // Pauses the calling thread for the given milliseconds; every fixed wait of the dongle goes
    // through it (tests replace it).
    using Sleeper = std::function<void(unsigned int)>;

    static constexpr int kConnectAttempts = 3;
    static constexpr int kConnectWaitSteps = 21;       // 2.1 s before each attempt
    static constexpr unsigned int kConnectWaitStepMs = 100;
    static constexpr unsigned int kReplyTimeoutMs = 500;
    static constexpr unsigned int kSppUuidTimeoutMs = 2000;
    static constexpr unsigned int kUpdateTimeoutMs = 15000;

    // Builds the HID transfer over the first collection and the dongle; empty when the second
    // collection cannot be opened.
    static std::shared_ptr<Dongle6160> Create(std::shared_ptr<HXHidApiEx> hid, std::shared_ptr<IBtDeviceFactory> factory,
                                              std::shared_ptr<HXLog::HXLogger> logger);
    ~Dongle6160() override;

    // Before Open: replaces the sleeper of the dongle and of its protocol core.
    void SetSleeper(Sleeper sleeper);

    // --- transport of the connected Bluetooth device --------------------------------------------
    bool IsOpen() override;
    // Sends one Bluetooth frame; its length on success, 0 on any failure.
    int Write(const std::vector<uint8_t>& frame) override;

    // --- IDongle ---------------------------------------------------------------------------------
    int ConnectBtDeviceCount() override;
    std::string ConnectBtName() override;
    std::vector<uint8_t> ConnectBtMacAddress() override;
    bool Reboot() override;
    bool IsConnectedSPP() override;
    std::shared_ptr<IBtDevice> ConnectDevice() override;
    bool MicrophoneAvailable() override;
    std::vector<uint8_t> MacAddress() override;
    bool IsCrashed() override;
    std::vector<uint8_t> CurrentConnectSPPUUID() override;

    // --- the dongle's own settings --------------------------------------------------------------
    virtual bool SetPartMacAddress(const std::vector<uint8_t>& address);
    virtual std::vector<uint8_t> GetPartMacAddress();
    virtual bool SetDongleMacAddress(const std::vector<uint8_t>& address);
    virtual bool DisconnectSPP(int timeoutMs);
    virtual bool OnoffTransRec(bool on);
    // The update engine: 0 success, -1 update mode refused, -2 no memory, -3 the load warning
    // lasted too long, -4 the dongle reported failure, 6 the dongle closed, else the SyncErrorCode.
    virtual int UpdateDongle(const std::vector<uint8_t>& image, int mode, unsigned int intervalMs,
                             unsigned int timeoutMs, std::function<void(int)> progress);
    virtual std::vector<std::vector<uint8_t>> BtHistory();
    virtual bool ClearBtHistory();
    virtual bool SwBTChannel(int channel);
    virtual DongleTypes::EVTBTAudioChannelParam GetBTAudioChannel();

    // --- IHXDevice -------------------------------------------------------------------------------
    std::string Name() override;
    std::string ProductCode() override;
    HXDeviceType::DeviceType DeviceType() override;
    std::string FirmwareVersion() override;
    std::string SN() override;
    bool Open() override;
    bool Close() override;
    std::shared_ptr<IHXDevice> ParentDevice() override;
    std::vector<std::shared_ptr<IHXDevice>> ChildrenDevice() override;

    // --- notifications of the protocol core -----------------------------------------------------
    void OnDeviceEvent(const HardwareType::DeviceEvent<DongleTypes::Event6150Dongle>& event) override;

    // --- firmware update -------------------------------------------------------------------------
    using IDeviceFirmwareUpdate::Update;
    HXFirmwareUpdateErrorCode Update(const char* fileName, void* context, std::function<void(int)> progress) override;
    HXDeviceStatus DeviceStatus() override;

    // --- the Bluetooth device -------------------------------------------------------------------
    std::shared_ptr<IBtDevice> CreateBtDevice();
    void StartCreateBtDeviceThread();
    bool ConnectSPP();
    bool SetConnectSPPUUID(const std::vector<uint8_t>& uuid);
    void SetChildrenDevice(std::shared_ptr<IHXDevice> device);

    bool IsUpdating() const { return m_updating.load(); }
    bool IsRecording() const { return m_recording.load(); }
    void SetRecordingState(bool recording) { m_recording.store(recording); }

    hxrx::observable<DongleTypes::EVTAudioDataParam> AudioDataEventObservable() const;
    hxrx::observable<DongleTypes::EVTBTAudioChannelParam> AudioChannelEventObservable() const;

private:
    Dongle6160(std::shared_ptr<HXHidApiEx> hid, std::shared_ptr<Dongle6160HIDTransfer> transfer,
               std::shared_ptr<IBtDeviceFactory> factory, std::shared_ptr<HXLog::HXLogger> logger);

    void OnConnectStateChangedEvent(const DongleTypes::EVTBTConnectStateParam& record);
    void OnAudioChannelEvent(const DongleTypes::EVTBTAudioChannelParam& record);
    void OnBluetoothData(const std::vector<uint8_t>& payload);
    void ChildDeviceTask();
    bool WaitBeforeAttempt();
    bool ApplySppUuid(const std::vector<uint8_t>& uuid);
    bool IsUpdatingAndLogError(const char* operation);
    std::vector<uint8_t> ReadAddress(const char* operation, DongleTypes::Cmd6150Dongle command,
                                     const std::vector<uint8_t>& payload, DongleTypes::Event6150Dongle reply);
    template <typename T>
    bool Ask(const char* operation, DongleTypes::Cmd6150Dongle command, const std::vector<uint8_t>& payload,
             DongleTypes::Event6150Dongle reply, T& out, unsigned int timeoutMs = kReplyTimeoutMs);
    void Pause(unsigned int ms);
    void WaitChildTask();

    std::atomic<bool> m_sppConnected{false};
    std::atomic<bool> m_updating{false};
    std::atomic<bool> m_open{false};
    std::atomic<bool> m_closing{false};
    std::atomic<bool> m_recording{false};
    std::shared_ptr<IBtDeviceFactory> m_factory;
    std::shared_ptr<IBtDevice> m_btDevice;
    std::weak_ptr<Dongle6160> m_self;
    std::shared_ptr<IHXDevice> m_childrenDevice;
    std::unique_ptr<DongleFrameAssembler> m_receiveBuffer;
    std::shared_ptr<DongleCore> m_core;
    std::shared_ptr<HXLog::HXLogger> m_logger;
    std::shared_ptr<Dongle6160HIDTransfer> m_transfer;
    std::atomic<bool> m_stop{true};
    std::future<void> m_childTask;
    bool m_childRunning = false; // under m_mutex
    bool m_childAgain = false;   // under m_mutex: a connection reported while the task ran
    std::vector<uint8_t> m_sppUuid;
    std::string m_firmwareVersion;
    std::string m_deviceName;
    hxrx::subject<DongleTypes::EVTAudioDataParam> m_audioData;
    hxrx::subject<DongleTypes::EVTBTAudioChannelParam> m_audioChannel;

    std::mutex m_mutex;        // the Bluetooth device, the children device, the task, the UUID
    std::mutex m_cacheMutex;   // the two caches
    std::mutex m_receiveMutex; // the receive buffer
};
