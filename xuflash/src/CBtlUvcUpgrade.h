#pragma once
#include "DeviceAttributes.h"
#include "FileRecord.h"
#include "HResult.h"
#include "Pace.h"
#include "Printer.h"
#include "UVCXU.h"
#include "UvcPacket.h"

#include <cstdint>
#include <string>

namespace xuflash {

// The camera module behind its extension unit: the control operations, the data-channel
// transfers built on them, and the operations of the upgrade tool.
class CBtlUvcUpgrade {
public:
    // Bounds of the waits that depend on the module's answers.
    struct Limits {
        unsigned notReadyReads = 5000;          // "not ready" answers in a row
        unsigned flashReads = 100000;           // flash-progress reads
        unsigned flashWaitMs = 20 * 60 * 1000;  // time slept while the module flashes
        unsigned maxPollMs = 5000;              // longest poll interval honoured
    };

    // Selectors of the unit's controls.
    enum Selector : uint8_t {
        kVersion = 1, kStatus = 2, kLog = 3, kErrorStatus = 4, kState = 5, kUsbData = 6, kFlash = 7
    };

    CBtlUvcUpgrade(const Printer& print, Pace& pace);
    virtual ~CBtlUvcUpgrade();

    void setLimits(const Limits& limits) { m_limits = limits; }

    // Binds the module's unit on the node and reads the attribute records.
    HResult Open(vexlen::IVideoSystem& system, const vexlen::VideoNodeFacts& facts,
                 std::shared_ptr<vexlen::IVideoNode> node);
    // Releases the unit's control; the object is disconnected afterwards.
    void ReleaseControl();
    bool connected() const { return m_connected; }
    const DeviceAttributes& attributes() const { return m_attributes; }
    uint32_t channelBytes() const { return m_channelBytes; }
    uint32_t payloadBytes() const { return m_payloadBytes; }

    HResult GetUpgradeVersion();
    HResult UpdateDeviceAttributes();
    HResult SetUsbSn(const char* serialNumber);
    HResult SendFileToDevice(uint8_t stateCode, const std::string& path);
    HResult ReceiveFile(const std::string& directory, const std::string& name);
    HResult GetDeviceLog(const std::string& directory);
    HResult ConfigUpgrade(const std::string& path);
    HResult PkgUpgrade(const std::string& path);
    HResult MTD_Upgrade(const std::string& path);
    HResult DeviceReboot();

private:
    HResult checkControl(const void* buffer);
    HResult getControl(uint8_t selector, uint8_t* buffer, uint16_t length);
    HResult setControl(uint8_t selector, const uint8_t* data, uint16_t length);
    HResult ReadStatus();
    HResult SetLog();
    HResult GetErrorStatus(uint8_t& status);
    HResult GetState(uint8_t& state);
    HResult SetState(uint8_t code);
    HResult GetUsbData(UvcPacket& packet);
    HResult SetUsbData(uint8_t type, uint32_t offset, uint32_t total, const uint8_t* payload,
                       uint32_t length);
    HResult enterState(uint8_t code);
    // A packet other than "not ready"; kFail after too many of those in a row.
    HResult nextPacket(UvcPacket& packet);
    HResult checkErrorStatus();
    HResult sendChunks(uint8_t type, const uint8_t* data, uint32_t total, bool checkEach);
    HResult sendFileData(const std::vector<uint8_t>& contents);
    HResult ReadRecord(uint8_t stateCode, uint8_t* destination, size_t capacity);
    HResult readFileRecord(FileRecord& record);
    HResult receiveFileData(const std::string& path, uint32_t size);
    HResult checkUpgradeFile(const std::string& path, const char* extension, bool needModel);
    HResult waitForFlash();

    Printer m_print;
    Pace& m_pace;
    Limits m_limits;
    UVCXU m_xu;
    int m_connected = 0;
    uint32_t m_channelBytes = 0;
    uint32_t m_payloadBytes = 0;
    DeviceAttributes m_attributes;
};

} // namespace xuflash
