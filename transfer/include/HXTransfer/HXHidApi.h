#pragma once
// One enumerated HID top-level collection with its identity and an open handle.
// Collections of one hidraw node share one open handle of the node; input reports are routed to
// the collection that declares their report id, each open collection buffering the last 64.

#include <HXTransfer/HXTransferExport.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace HXHid {
struct hid_device_info;
class HidNode;
}

class HXTRANSFER_EXPORT HXHidApi {
public:
    // First collection whose vid, pid and usage page equal the arguments (0 matches only 0).
    static std::shared_ptr<HXHidApi> Create(uint16_t vid, uint16_t pid, uint16_t usagePage);
    // First collection whose interface path, upper-cased, contains path upper-cased. A path that
    // equals an interface path or a node path exactly wins over fragments ("/dev/hidraw1" is
    // not taken for "/dev/hidraw10"). Null argument: empty pointer.
    static std::shared_ptr<HXHidApi> Create(const char* path);
    static std::vector<std::shared_ptr<HXHidApi>> Enum(uint16_t vid, uint16_t pid, uint16_t usagePage);

    ~HXHidApi();
    HXHidApi(const HXHidApi&) = delete;
    HXHidApi& operator=(const HXHidApi&) = delete;

    bool Open();
    void Close();
    bool IsOpen() const;

    // One input report of this collection. timeoutMs < 0 waits until a report arrives or the
    // collection is closed. Bytes placed, 0 on timeout, -1 on error (device gone, closed while
    // waiting), -2 when not open.
    int Read(uint8_t* buffer, unsigned length, int timeoutMs);
    // The same, and 0 when cancel is found true: set it, then call WakeReads, from any thread
    // (a read starting after that returns at once).
    int Read(uint8_t* buffer, unsigned length, int timeoutMs, const std::atomic<bool>& cancel);
    // Makes every waiting Read of this collection look at its cancel flag again.
    void WakeReads();
    // data[0] is the report id. Bytes written, -1 on error, -2 when not open.
    int Write(const uint8_t* data, unsigned length);
    // buffer[0] is the report id. -2 when not open.
    int GetInputReport(uint8_t* buffer, unsigned length);
    int GetFeatureReport(uint8_t* buffer, unsigned length);

    const std::string& Path() const { return m_path; }
    uint16_t Vid() const { return m_vid; }
    uint16_t Pid() const { return m_pid; }
    const std::string& UsbParentInfo() const { return m_usbParentInfo; }
    const std::wstring& Manufacturer() const { return m_manufacturer; }
    const std::wstring& Product() const { return m_product; }
    const std::wstring& SerialNumber() const { return m_serialNumber; }
    // Linux additions.
    const std::string& NodePath() const { return m_nodePath; }
    const std::string& InstancePath() const { return m_instancePath; }
    uint16_t UsagePage() const { return m_usagePage; }
    uint16_t Usage() const { return m_usage; }
    int InterfaceNumber() const { return m_interfaceNumber; }

protected:
    // Refuses a missing record, path or product string.
    static std::shared_ptr<HXHidApi> CreateHXHidApi(const HXHid::hid_device_info* record);

private:
    HXHidApi();
    // A copy of the open node (none when closed), taken under the lock.
    std::shared_ptr<HXHid::HidNode> CurrentNode() const;

    std::string m_path;
    std::string m_nodePath;
    std::string m_instancePath;
    std::wstring m_manufacturer;
    std::wstring m_serialNumber;
    std::wstring m_product;
    uint16_t m_vid = 0;
    uint16_t m_pid = 0;
    uint16_t m_usagePage = 0;
    uint16_t m_usage = 0;
    int m_interfaceNumber = -1;
    std::string m_usbParentInfo;
    bool m_numberedReports = false;         // false: every input report of the node is ours
    std::vector<uint8_t> m_inputReportIds;  // 32-byte bitmap of our input report ids
    mutable std::mutex m_mutex;              // guards m_node and m_subscription
    std::shared_ptr<HXHid::HidNode> m_node;  // set while open
    int m_subscription = -1;
};
