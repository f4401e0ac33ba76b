/*
 * Stands in for the real device classes and their factory. A test sets the factory's make
 * functions, the manager calls the Create methods, and these return the objects built by the test,
 * which can keep the pointers and read the counters later. Since the manager also works on a
 * thread of its own, counters are atomic and the recorded lists have a mutex. Plain fields such as
 * openResults and syncedTime have no such protection: set them before the device is handed out and
 * read them once the manager is done.
 */
#pragma once
// Device objects and a factory whose behaviour a test scripts, for the device manager's tests.
#include <HXDevice/DeviceObjectFactory.h>
#include <HXDevice/IHXDevice.h>
#include <HXDevice/IHXMutilTransferDevice.h>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace hxtest {

class FakeDevice : public IHXDevice {
public:
    FakeDevice(HXDeviceType::DeviceType type, std::string id, std::string sn, std::string name, std::string code)
        : m_type(type), m_sn(std::move(sn)), m_name(std::move(name)), m_code(std::move(code))
    {
        // The id is not a field of this class; it goes through the base class's setter, which the
        // manager can call again later.
        SetDeviceId(std::move(id));
    }
    std::string Name() override { return m_name; }
    std::string ProductCode() override { return m_code; }
    HXDeviceType::TransferType TransferType() override { return m_transfer; }
    HXDeviceType::DeviceType DeviceType() override { return m_type; }
    std::string FirmwareVersion() override { return m_firmware; }
    std::string SN() override { return m_sn; }
    bool Open() override;
    // Counts repeated calls too, so a test can prove that a device was closed exactly once.
    bool Close() override { ++closes; return true; }
    std::shared_ptr<IHXDevice> ParentDevice() override { return nullptr; }
    std::vector<std::shared_ptr<IHXDevice>> ChildrenDevice() override { return {}; }
    bool synchTime(unsigned long time) override { syncedTime = time; return true; }

    // Results of the next Open calls; true once they run out.
    std::deque<bool> openResults;
    std::function<void()> onOpen; // runs inside Open, before its result
    std::atomic<int> opens{0};
    std::atomic<int> closes{0};
    // Stays 0 until synchTime is called, then holds the latest value passed.
    unsigned long syncedTime = 0;
    // Read again on each FirmwareVersion call, so a test can overwrite it before handing the
    // device out, such as with "0.0.0" for one that is not ready yet.
    std::string m_firmware = "1.0.0";
    // The same default for every fake, so two parts of a composite share a transfer type unless
    // the test changes one.
    HXDeviceType::TransferType m_transfer = HXDeviceType::UsbHid;

private:
    HXDeviceType::DeviceType m_type;
    std::string m_sn;
    std::string m_name;
    std::string m_code;
};

// A device made of several parts, which are added and removed while it is in use. With no parts
// its transfer type is NoTransfer.
class FakeComposite : public IHXMutilTransferDevice {
public:
    explicit FakeComposite(HXDeviceType::DeviceType type) : m_type(type) {}
    std::string Name() override { return "composite"; }
    std::string ProductCode() override;
    HXDeviceType::TransferType TransferType() override;
    HXDeviceType::DeviceType DeviceType() override { return m_type; }
    std::string FirmwareVersion() override { return ""; }
    std::string SN() override;
    bool Open() override { return true; }
    // Counts the call on the composite alone; the parts' own counters do not change.
    bool Close() override { ++closes; return true; }
    std::shared_ptr<IHXDevice> ParentDevice() override { return nullptr; }
    std::vector<std::shared_ptr<IHXDevice>> ChildrenDevice() override;
    std::vector<HXDeviceType::TransferType> TransferTypes() override;
    std::vector<std::string> DeviceIds() override;
    void SetDevice(std::shared_ptr<IHXDevice> part) override;
    void RemoveDevice(HXDeviceType::TransferType type) override;
    std::atomic<int> closes{0};

private:
    HXDeviceType::DeviceType m_type;
    // Guards m_parts. m_type is set once in the constructor and is read without it.
    std::mutex m_mutex;
    std::vector<std::shared_ptr<IHXDevice>> m_parts;
};

// Hands out the devices a test queued, per kind, and records what it was asked for.
class FakeFactory : public DeviceObjectFactory {
public:
    std::shared_ptr<IHXDevice> CreateHidDevice(const DeviceTables::HidModelInfo& model, const UsbInfo& info,
                                               std::shared_ptr<IBtDeviceFactory>, std::shared_ptr<HXLog::HXLogger>) override;
    std::shared_ptr<IHXDevice> CreateCamera(const DeviceTables::CameraModelInfo& model, const UsbInfo& info,
                                            const std::string& name, std::shared_ptr<HXLog::HXLogger>) override;
    std::shared_ptr<IHXDevice> CreateSpeaker(const DeviceTables::SpeakerModelInfo&, const UsbInfo& info,
                                             std::shared_ptr<HXLog::HXLogger>) override;
    std::shared_ptr<IHXDevice> CreateWirelessMic(const std::string& path, int reportId, int deviceType,
                                                 const std::string& name, std::shared_ptr<HXLog::HXLogger>,
                                                 const std::string&) override;
    std::shared_ptr<IHXDevice> CreateComposite(int deviceType) override;
    // A fixed clock, so the time given to a device can be compared exactly.
    unsigned long Now() override { return 1234567; }
    void Sleep(std::chrono::milliseconds duration) override;

    // Made per call: the info's path becomes the device id (upper case for HID, as the classes do).
    std::function<std::shared_ptr<FakeDevice>(const UsbInfo&, const std::string& name)> makeCamera;
    std::function<std::shared_ptr<FakeDevice>(const UsbInfo&)> makeHid;
    // Does not receive the report id, which is stored in micReportIds before this function runs.
    std::function<std::shared_ptr<FakeDevice>(const std::string& path, int type, const std::string& name)> makeMic;
    std::function<std::shared_ptr<FakeDevice>(const UsbInfo&)> makeSpeaker;
    // When false, CreateComposite returns null for every type.
    bool composites = true;

    // Guards cameraNames and micReportIds, and is public so that a test can hold it while reading
    // them. The two sleep counters are atomic and do without it.
    std::mutex mutex;
    std::vector<std::string> cameraNames;
    std::vector<int> micReportIds;
    std::atomic<int> sleeps{0};
    std::atomic<long long> sleptMs{0};
};

} // namespace hxtest
