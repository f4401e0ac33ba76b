#pragma once
// A stand-in for the Linux video system: video nodes with their sysfs facts and USB descriptors,
// V4L2 controls that behave as the V4L2 core and uvcvideo do (ranges clamp, a control governed by
// an automatic mode is inactive and refuses writes while that mode is on), and extension-unit
// queries checked as the uvcvideo driver checks them before the device answers.
#include <Vexlen/IVideoSystem.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace hxemu {

// The device side of one extension unit.
class IFakeExtensionUnit {
public:
    virtual ~IFakeExtensionUnit() = default;
    // The control's length (GET_LEN); 0 when the unit has no such control.
    virtual uint16_t controlLength(uint8_t selector) = 0;
    // GET_INFO bitmap; GET and SET supported by default.
    virtual uint8_t controlInfo(uint8_t selector) { return 0x03; }
    // The device's answer: 0 with exactly `size` bytes, or the errno the driver reports
    // (EPIPE for a stalled request, EIO for a short answer, ETIMEDOUT when it stays silent).
    virtual int getCurrent(uint8_t selector, uint8_t* data, uint16_t size) = 0;
    virtual int setCurrent(uint8_t selector, const uint8_t* data, uint16_t size) = 0;
};

class FakeVideoNode : public vexlen::IVideoNode {
public:
    struct XuRequest {
        uint8_t unit;
        uint8_t selector;
        vexlen::UvcQuery query;
        uint16_t size;
        std::vector<uint8_t> data; // what was sent (SET_CUR) or answered (GET_*)
        int result;
    };

    // Adds a control; `autoControl` names the automatic-mode control that makes it inactive
    // while non-zero (0 for none).
    void addControl(const vexlen::ControlInfo& info, int32_t value, uint32_t autoControl = 0);
    int32_t controlValue(uint32_t id) const;
    void setControlValue(uint32_t id, int32_t value);
    // errno to answer for G_CTRL / S_CTRL of a control (0 to behave).
    void failControl(uint32_t id, int getError, int setError);
    std::vector<std::pair<uint32_t, int32_t>> controlWrites() const;

    // Whether a control or extension-unit call came from that thread since the log was cleared.
    bool calledFrom(std::thread::id thread) const;

    void attachUnit(uint8_t unitId, std::shared_ptr<IFakeExtensionUnit> unit);
    std::vector<XuRequest> xuRequests() const;
    // Forgets the writes, the extension-unit requests and the calling threads.
    void clearLog();

    // The device left: every call answers ENODEV.
    void unplug();

    int queryControl(uint32_t id, vexlen::ControlInfo& info) override;
    int getControl(uint32_t id, int32_t& value) override;
    int setControl(uint32_t id, int32_t value) override;
    int queryExtensionUnit(uint8_t unit, uint8_t selector, vexlen::UvcQuery query, uint8_t* data,
                           uint16_t size) override;

private:
    struct Control {
        vexlen::ControlInfo info;
        int32_t value = 0;
        uint32_t autoControl = 0;
        int getError = 0;
        int setError = 0;
    };
    bool inactive(const Control& control) const;
    // The control of a query, get or set (lock held): 0, or ENODEV after unplugging, EINVAL for
    // an unknown or query-less control.
    int findControl(uint32_t id, Control*& control);
    int xuLocked(uint8_t unit, uint8_t selector, vexlen::UvcQuery query, uint8_t* data, uint16_t size);

    mutable std::mutex m_mutex;
    std::map<uint32_t, Control> m_controls;
    std::vector<std::pair<uint32_t, int32_t>> m_writes;
    std::map<uint8_t, std::shared_ptr<IFakeExtensionUnit>> m_units;
    std::vector<XuRequest> m_requests;
    bool m_gone = false;
    std::set<std::thread::id> m_callers;
};

class FakeVideoSystem : public vexlen::IVideoSystem {
public:
    // Adds a node; descriptors are the bytes of its USB device's "descriptors" file.
    void addNode(const vexlen::VideoNodeFacts& facts, std::vector<uint8_t> descriptors,
                 std::shared_ptr<FakeVideoNode> node);
    // The node disappears from the listing and its open handles answer ENODEV.
    void unplug(const std::string& devNode);
    // The node is listed again, with a fresh device behind it.
    void replug(const std::string& devNode, std::shared_ptr<FakeVideoNode> node);
    void setOpenError(const std::string& devNode, int error);
    int openCount(const std::string& devNode) const;
    std::shared_ptr<FakeVideoNode> node(const std::string& devNode) const;

    std::vector<vexlen::VideoNodeFacts> listNodes() override;
    bool isPresent(const vexlen::VideoNodeFacts& node) override;
    bool readUsbDescriptors(const vexlen::VideoNodeFacts& node, std::vector<uint8_t>& bytes) override;
    std::shared_ptr<vexlen::IVideoNode> open(const std::string& devNode, int& error) override;

private:
    struct Entry {
        vexlen::VideoNodeFacts facts;
        std::vector<uint8_t> descriptors;
        std::shared_ptr<FakeVideoNode> node;
        bool present = true;
        int openError = 0;
        int opens = 0;
    };
    Entry* find(const std::string& devNode);
    const Entry* find(const std::string& devNode) const;

    mutable std::mutex m_mutex;
    std::vector<Entry> m_entries;
};

// Reads a file below tests/data (HX_TEST_DATA); empty when it cannot be read.
std::vector<uint8_t> readTestData(const std::string& relativePath);

} // namespace hxemu
