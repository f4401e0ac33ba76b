#pragma once
// The XMOS control interface of a 5114/5116 speakerphone behind an emulated hidraw node (a
// umockdev test bed; run under umockdev-wrapper). It answers the node's writes (64-byte output
// reports, report id 0x41: byte 1 the command, bit 7 for a read, byte 2 the resource, byte 3
// the payload length, the payload from byte 4) and its input-report requests (HIDIOCGINPUT),
// whose answer carries the payload of the last read command from byte 1. It keeps what the
// flash went through: attach, the announced size, prepare, the chunks, detach, reboot.
//
// Also the sysfs records of the speakerphone: one interface whose report descriptor holds the
// consumer (0x0C), telephony (0x0B) and vendor (0xFF82, report id 0x41) collections.

#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

typedef struct _UMockdevTestbed UMockdevTestbed;
typedef struct _UMockdevIoctlBase UMockdevIoctlBase;
typedef struct _UMockdevIoctlClient UMockdevIoctlClient;

namespace hxemu {

class XmosDfuDevice {
public:
    struct Faults {
        uint8_t controlVersion = 0x10; // the answer to the control version query
        int failChunkFrom = -1;        // from this chunk (0-based) on, chunk writes fail
        bool gone = false;             // every write and request fails as on a removed device
    };

    // The umockdev-record lines of a speakerphone (vendor 4b5d, the product id) with its
    // hidraw node ("hidraw0") on root-hub port busPort.
    static std::string record(int productId, const std::string& node, int busPort, const std::string& serial);

    XmosDfuDevice(UMockdevTestbed* bed, const std::string& devNode, std::array<uint8_t, 3> firmwareVersion);
    ~XmosDfuDevice();
    XmosDfuDevice(const XmosDfuDevice&) = delete;
    XmosDfuDevice& operator=(const XmosDfuDevice&) = delete;

    void setFaults(const Faults& faults);

    bool attached() const;
    bool prepared() const;
    uint32_t announcedSize() const;
    std::vector<uint8_t> image() const;      // the chunk bytes, in order
    std::vector<int> chunkLengths() const;
    int detaches() const;
    int reboots() const;
    std::vector<std::vector<uint8_t>> writes() const; // every report written, as it came
    std::vector<std::string> errors() const;
    // Descriptors of this process open on the node.
    int openDescriptors() const;

private:
    static int onIoctl(UMockdevIoctlBase*, UMockdevIoctlClient* client, void* self);
    static int onWrite(UMockdevIoctlBase*, UMockdevIoctlClient* client, void* self);
    bool handleReport(const uint8_t* report, size_t length);

    UMockdevTestbed* m_bed;
    std::string m_node;
    UMockdevIoctlBase* m_handler = nullptr;
    std::array<uint8_t, 3> m_firmware;

    mutable std::mutex m_mutex;
    Faults m_faults;
    std::vector<uint8_t> m_answer; // payload of the last read command
    bool m_attached = false;
    bool m_prepared = false;
    uint32_t m_size = 0;
    std::vector<uint8_t> m_image;
    std::vector<int> m_chunks;
    int m_detaches = 0;
    int m_reboots = 0;
    std::vector<std::vector<uint8_t>> m_writes;
    std::vector<std::string> m_errors;
};

} // namespace hxemu
