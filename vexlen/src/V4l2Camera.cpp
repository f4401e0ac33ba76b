/*
 * Turns camera properties and extension unit transfers into requests on one bound video node. A
 * caller lists or matches capture nodes, passes the chosen facts to bind, and from then on the
 * property and extension calls work until close; without a bound node they return false. Listing
 * and matching run without the device lock, since they touch only the video system and the fixed
 * match text. controlOf maps each property to its V4L2 control, and extensionTransfer carries both
 * directions of unit traffic.
 */
#include "V4l2Camera.h"

#include <Vexlen/CameraDisplayName.h>

#include <linux/videodev2.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>

namespace vexlen {

namespace {

const char* kFeatureUnitGuid = "{08805FF6-13FF-F485-2F7F-D5294BCA845C}";
constexpr long kArcSecondsPerDegree = 3600;

struct PropertyControl {
    uint32_t id;
    uint32_t autoId; // 0 when the property has no automatic mode
    bool degrees;    // the control counts arc-seconds, the facade degrees
};

// A property without an automatic mode gets autoId 0, which getAuto and setAuto answer with false
// and set takes as nothing to switch off.
PropertyControl controlOf(CameraProperty property)
{
    switch (property) {
    case CameraProperty::Brightness: return {V4L2_CID_BRIGHTNESS, 0, false};
    case CameraProperty::Contrast: return {V4L2_CID_CONTRAST, 0, false};
    case CameraProperty::Saturation: return {V4L2_CID_SATURATION, 0, false};
    case CameraProperty::Sharpness: return {V4L2_CID_SHARPNESS, 0, false};
    case CameraProperty::WhiteBalance:
        return {V4L2_CID_WHITE_BALANCE_TEMPERATURE, V4L2_CID_AUTO_WHITE_BALANCE, false};
    case CameraProperty::Pan: return {V4L2_CID_PAN_ABSOLUTE, 0, true};
    case CameraProperty::Tilt: return {V4L2_CID_TILT_ABSOLUTE, 0, true};
    case CameraProperty::Zoom: return {V4L2_CID_ZOOM_ABSOLUTE, 0, false};
    case CameraProperty::Focus: return {V4L2_CID_FOCUS_ABSOLUTE, V4L2_CID_FOCUS_AUTO, false};
    }
    return {0, 0, false};
}

// Rounds to the nearest degree, halves away from zero: 5400 arc-seconds are 1.5 degrees and give
// 2, and -5400 gives -2.
long toDegrees(long arcSeconds)
{
    return std::lround(static_cast<double>(arcSeconds) / kArcSecondsPerDegree);
}

} // namespace

V4l2Camera::V4l2Camera(std::string matchText, std::shared_ptr<IVideoSystem> system)
    : m_matchText(std::move(matchText)), m_system(std::move(system))
{
}

V4l2Camera::~V4l2Camera()
{
    close();
}

void V4l2Camera::setLogCallBack(LogCallBack logCallBack)
{
    std::lock_guard<std::mutex> lock(m_deviceLock);
    m_logCallBack = std::move(logCallBack);
}

// Does not lock by itself. bind and extensionTransfer call it with m_deviceLock held, so the
// callback must not call back into a method that takes this lock, or it would deadlock.
void V4l2Camera::log(const std::string& line)
{
    if (m_logCallBack)
        m_logCallBack(line);
}

std::vector<std::pair<VideoNodeFacts, std::string>> V4l2Camera::captureNodes()
{
    std::vector<std::pair<VideoNodeFacts, std::string>> nodes;
    if (!m_system)
        return nodes;
    for (VideoNodeFacts& facts : m_system->listNodes()) {
        if (!facts.isCapture())
            continue;
        // The name has to be built before facts is moved into the list on the next line.
        std::string name = CameraDisplayName::displayName(facts);
        nodes.emplace_back(std::move(facts), std::move(name));
    }
    return nodes;
}

bool V4l2Camera::findMatch(VideoNodeFacts& facts)
{
    for (auto& node : captureNodes()) {
        if (CameraDisplayName::matches(node.second, m_matchText)) {
            facts = node.first;
            return true;
        }
    }
    return false;
}

bool V4l2Camera::bind(const VideoNodeFacts& facts)
{
    std::lock_guard<std::mutex> lock(m_deviceLock);
    // An existing binding is never replaced; close has to come first.
    if (m_node)
        return false;
    int error = 0;
    std::shared_ptr<IVideoNode> node = m_system ? m_system->open(facts.devNode, error) : nullptr;
    if (!node) {
        log("open " + facts.devNode + " failed,message:" + std::strerror(error));
        return false;
    }
    std::string whyNot;
    // locate gets its own reference to the node, so the unit and m_node share one open device.
    // Dereferencing m_system is sound because a node can only have come from it. The GUID constant
    // must stay parseable, as the parse result is used unchecked.
    m_unit = UvcExtensionUnit::locate(*m_system, facts, node, *UvcGuid::parse(kFeatureUnitGuid), &whyNot);
    // A missing unit does not fail the bind: the ordinary controls still work, and only the
    // extension calls return false.
    if (!m_unit)
        log("[XU] " + whyNot);
    m_node = std::move(node);
    m_facts = facts;
    // Each bind starts from present; presentLocked can only turn this off.
    m_present = true;
    return true;
}

void V4l2Camera::close()
{
    std::lock_guard<std::mutex> lock(m_deviceLock);
    // Both references must go, since the unit holds the node too and would otherwise keep the
    // device open.
    m_unit.reset();
    m_node.reset();
}

std::string V4l2Camera::boundNode()
{
    std::lock_guard<std::mutex> lock(m_deviceLock);
    return m_node ? m_facts.devNode : std::string();
}

// Returns false if the current value cannot be read. If only the range query fails, the call still
// succeeds and min, max, step and def keep what the caller put in them.
bool V4l2Camera::getWithRange(CameraProperty property, long& value, long& min, long& max, long& step,
                              long& def)
{
    std::lock_guard<std::mutex> lock(m_deviceLock);
    if (!m_node)
        return false;
    const PropertyControl control = controlOf(property);
    ControlInfo info;
    if (m_node->queryControl(control.id, info) == 0) {
        min = control.degrees ? toDegrees(info.minimum) : info.minimum;
        max = control.degrees ? toDegrees(info.maximum) : info.maximum;
        // Steps finer than half a degree would round to 0, so the step is held at 1 or more: 900
        // arc-seconds give 1, 7200 give 2.
        step = control.degrees ? std::max(1L, toDegrees(info.step)) : info.step;
        def = control.degrees ? toDegrees(info.defaultValue) : info.defaultValue;
    }
    int32_t current = 0;
    if (m_node->getControl(control.id, current) != 0)
        return false;
    value = control.degrees ? toDegrees(current) : current;
    return true;
}

bool V4l2Camera::set(CameraProperty property, long value)
{
    std::lock_guard<std::mutex> lock(m_deviceLock);
    if (!m_node)
        return false;
    const PropertyControl control = controlOf(property);
    if (control.autoId != 0) {
        int32_t autoOn = 0;
        // The automatic mode is written only when it reads as on. A failure here is ignored, and
        // the result of the value write below decides the outcome.
        if (m_node->getControl(control.autoId, autoOn) == 0 && autoOn != 0)
            m_node->setControl(control.autoId, 0);
    }
    // The product is formed in long long so that it can exceed 32 bits before the clamp: -10
    // degrees become -36000, while 600000 degrees would be 2160000000 and are cut to INT32_MAX.
    long long raw = control.degrees ? static_cast<long long>(value) * kArcSecondsPerDegree : value;
    raw = std::clamp<long long>(raw, INT32_MIN, INT32_MAX);
    return m_node->setControl(control.id, static_cast<int32_t>(raw)) == 0;
}

bool V4l2Camera::getAuto(CameraProperty property, unsigned char& on)
{
    std::lock_guard<std::mutex> lock(m_deviceLock);
    const PropertyControl control = controlOf(property);
    if (!m_node || control.autoId == 0)
        return false;
    int32_t value = 0;
    if (m_node->getControl(control.autoId, value) != 0)
        return false;
    // Any nonzero control value is reported as exactly 1.
    on = value != 0 ? 1 : 0;
    return true;
}

bool V4l2Camera::setAuto(CameraProperty property, unsigned char on)
{
    std::lock_guard<std::mutex> lock(m_deviceLock);
    const PropertyControl control = controlOf(property);
    if (!m_node || control.autoId == 0)
        return false;
    return m_node->setControl(control.autoId, on != 0 ? 1 : 0) == 0;
}

bool V4l2Camera::extensionGet(int selector, unsigned char* buffer, int length)
{
    return extensionTransfer(false, selector, buffer, length);
}

bool V4l2Camera::extensionSet(int selector, unsigned char* buffer, int length)
{
    return extensionTransfer(true, selector, buffer, length);
}

// The caller must hold m_deviceLock. Absence is remembered: once the node is found gone, later
// calls return false without asking the system, until a new bind, so a camera that comes back is
// not picked up through the old handle.
bool V4l2Camera::presentLocked()
{
    if (!m_present)
        return false;
    m_present = m_system && m_system->isPresent(m_facts);
    return m_present;
}

bool V4l2Camera::extensionTransfer(bool set, int selector, unsigned char* buffer, int length)
{
    std::lock_guard<std::mutex> lock(m_deviceLock);
    if (!m_node)
        return false;
    if (!m_unit) {
        log("[XU] get xu nodeId failed, return false");
        return false;
    }
    if (!presentLocked()) {
        log("device not found");
        return false;
    }
    // Arguments that fail the check below keep this error and take the same logged failure path as
    // a failed transfer, without reaching the unit.
    int error = EINVAL;
    // The unit takes a one-byte selector and a 16-bit length, so larger values are refused here
    // instead of being cut by the casts: selector 256 would otherwise become 0.
    if (buffer && length > 0 && length <= 0xFFFF && selector >= 0 && selector <= 0xFF) {
        const uint8_t cs = static_cast<uint8_t>(selector);
        error = set ? m_unit->writeBlock(cs, buffer, static_cast<size_t>(length))
                    : m_unit->readBlock(cs, buffer, static_cast<size_t>(length));
    }
    if (error != 0) {
        log("[XU] SendData failed, return false");
        log("[XU] selector " + std::to_string(selector) + " unit " + std::to_string(m_unit->unitId())
            + ": " + std::strerror(error));
        return false;
    }
    return true;
}

} // namespace vexlen
