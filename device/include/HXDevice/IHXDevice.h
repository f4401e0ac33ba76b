#pragma once
#include <HXDevice/HXDeviceExport.h>
#include <HXDevice/HXDeviceType.h>
#include <HXRx/Subject.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class HXDeviceInterface;

// Base of every device object of the device library. The order of the virtual operations and
// their default results are relied on by the device classes.
class HXDEVICE_EXPORT IHXDevice {
public:
    enum DeviceState : int {
        Normal = 0,
        Upgrading = 1, // firmware update in progress
    };

    IHXDevice();
    IHXDevice(const IHXDevice&) = delete;
    IHXDevice& operator=(const IHXDevice&) = delete;
    virtual ~IHXDevice();

    virtual std::string Name() = 0;
    virtual std::string ProductCode() = 0;
    virtual HXDeviceType::TransferType TransferType() = 0;
    virtual std::string DeviceId();
    virtual void SetDeviceId(std::string id);
    virtual HXDeviceType::DeviceType DeviceType() = 0;
    virtual std::string FirmwareVersion() = 0;
    virtual std::string SN() = 0;
    virtual bool Open() = 0;
    virtual bool Close() = 0;
    virtual bool Connect();
    virtual std::shared_ptr<IHXDevice> ParentDevice() = 0;
    virtual std::vector<std::shared_ptr<IHXDevice>> ChildrenDevice() = 0;
    // A snapshot of the peer map taken under the peer mutex, in ascending key order.
    virtual std::map<std::string, std::shared_ptr<IHXDevice>> PeerDevice();
    virtual int PeerDeviceNum();
    virtual void AddPeerDevice(std::string key, std::shared_ptr<IHXDevice> device);
    virtual void RemovePeerDevice(std::string key);
    virtual bool configServer(std::string address, short port, std::string user, std::string password);
    virtual bool configCertification(unsigned char* data, short length);
    virtual bool getNetworkConfigInfo(unsigned int& out);
    virtual bool synchTime(unsigned long time);
    virtual void setDebugInfoEnable(bool on);

    // Subscribers get each change of the device state, not the current state.
    hxrx::observable<DeviceState> DeviceStateChangedObservable() const;
    DeviceState GetDeviceState() const;
    // Stores and emits (on the calling thread) only when the state changes.
    void SetDeviceState(DeviceState state);
    std::string GetUsbParentInfo() const;
    void SetUsbParentInfo(std::string info);

protected:
    HXDeviceInterface* m_deviceInterface = nullptr; // not owned

private:
    std::atomic<int> m_deviceState{Normal};
    hxrx::subject<DeviceState> m_stateSubject;
    std::string m_usbParentInfo;
    std::string m_deviceId;
    std::map<std::string, std::shared_ptr<IHXDevice>> m_peerDevices;
    mutable std::mutex m_peerMutex;
};
