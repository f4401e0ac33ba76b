/*
 * Stands in for the V4L2 and UVC side of the system, so that host code can list, open and query
 * cameras without hardware. The system holds one entry per device node, and opening a present
 * entry hands out its shared node object. The node answers control calls from a table and passes
 * extension unit queries to the attached unit, logging writes, queries and calling threads.
 * System, node and unit are locked in that order, so a unit must not call back into its node.
 */
#include "FakeVideoSystem.h"

#include <linux/videodev2.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace hxemu {

using vexlen::ControlInfo;
using vexlen::UvcQuery;

// Adding an id again replaces its whole entry, including errors set by failControl.
void FakeVideoNode::addControl(const ControlInfo& info, int32_t value, uint32_t autoControl)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Control control;
    control.info = info;
    control.value = value;
    control.autoControl = autoControl;
    m_controls[info.id] = control;
}

int32_t FakeVideoNode::controlValue(uint32_t id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_controls.find(id);
    return it == m_controls.end() ? 0 : it->second.value;
}

// Sets the value directly, as if the camera had changed it: no range check, no automatic-mode
// check and no entry in the write log.
void FakeVideoNode::setControlValue(uint32_t id, int32_t value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_controls[id].value = value;
}

// A nonzero error is returned by each later get or set of this control; 0 restores normal
// behaviour. Queries of the control's range are not affected.
void FakeVideoNode::failControl(uint32_t id, int getError, int setError)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_controls[id].getError = getError;
    m_controls[id].setError = setError;
}

std::vector<std::pair<uint32_t, int32_t>> FakeVideoNode::controlWrites() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_writes;
}

void FakeVideoNode::attachUnit(uint8_t unitId, std::shared_ptr<IFakeExtensionUnit> unit)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_units[unitId] = std::move(unit);
}

std::vector<FakeVideoNode::XuRequest> FakeVideoNode::xuRequests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

// Empties the logs, calling threads included, but leaves control values, errors and units alone.
// Use it to look at one step of a test by itself.
void FakeVideoNode::clearLog()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_requests.clear();
    m_writes.clear();
    m_callers.clear();
}

// Nothing sets m_gone back, so a returning camera needs a new node object.
void FakeVideoNode::unplug()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_gone = true;
}

// A control is inactive while the switch it names is nonzero. A control without a switch, or with
// one that was never added, stays active.
bool FakeVideoNode::inactive(const Control& control) const
{
    if (control.autoControl == 0)
        return false;
    auto it = m_controls.find(control.autoControl);
    return it != m_controls.end() && it->second.value != 0;
}

// ENODEV comes before the lookup so that a gone node answers alike for every id. An entry with
// info.id 0 counts as missing, since a table lookup by a setter can create an entry that was never
// described. The returned pointer leads into the table, so use it only under the lock.
int FakeVideoNode::findControl(uint32_t id, Control*& control)
{
    if (m_gone)
        return ENODEV;
    auto it = m_controls.find(id);
    if (it == m_controls.end() || it->second.info.id == 0)
        return EINVAL;
    control = &it->second;
    return 0;
}

bool FakeVideoNode::calledFrom(std::thread::id thread) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_callers.count(thread) != 0;
}

int FakeVideoNode::queryControl(uint32_t id, ControlInfo& info)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_callers.insert(std::this_thread::get_id());
    Control* control = nullptr;
    if (int error = findControl(id, control))
        return error;
    info = control->info;
    // The flag is added to the caller's copy, so it follows the switch at each query and is never
    // stored.
    if (inactive(*control))
        info.flags |= V4L2_CTRL_FLAG_INACTIVE;
    return 0;
}

int FakeVideoNode::getControl(uint32_t id, int32_t& value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_callers.insert(std::this_thread::get_id());
    Control* control = nullptr;
    if (int error = findControl(id, control))
        return error;
    // Value is left untouched on an error.
    if (control->getError)
        return control->getError;
    value = control->value;
    return 0;
}

int FakeVideoNode::setControl(uint32_t id, int32_t value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_callers.insert(std::this_thread::get_id());
    Control* control = nullptr;
    if (int error = findControl(id, control))
        return error;
    if (control->setError)
        return control->setError;
    // Checked after the forced error, so an error set by a test wins over EBUSY. Neither attempt
    // reaches the write log.
    if (inactive(*control))
        return EBUSY;
    const ControlInfo& info = control->info;
    // Out-of-range values are clamped rather than refused, then rounded to the nearest step
    // counted from the minimum. With minimum 2800 and step 10, 4604 becomes 4600 and 4605 becomes
    // 4610. The 64-bit type keeps the sums from overflowing.
    int64_t v = std::clamp<int64_t>(value, info.minimum, info.maximum);
    if (info.step > 1)
        v = info.minimum + (v - info.minimum + info.step / 2) / info.step * info.step;
    // Rounding up can pass the maximum when the range is no multiple of the step: for 0 to 10 in
    // steps of 4, 10 rounds to 12 and is brought back to 10. The log holds this final value, not
    // the requested one.
    control->value = static_cast<int32_t>(std::min<int64_t>(v, info.maximum));
    m_writes.emplace_back(id, control->value);
    return 0;
}

int FakeVideoNode::queryExtensionUnit(uint8_t unit, uint8_t selector, UvcQuery query,
                                      uint8_t* data, uint16_t size)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_callers.insert(std::this_thread::get_id());
    // The request is recorded after the call, so its data shows the answer of a successful read,
    // and failed queries are logged with their error.
    int result = xuLocked(unit, selector, query, data, size);
    XuRequest request{unit, selector, query, size, {}, result};
    if (data)
        request.data.assign(data, data + size);
    m_requests.push_back(std::move(request));
    return result;
}

// The checks run from the outside in: node, unit, selector, buffer, size, then access. The first
// that fails decides the error, and the unit's get and set are reached only when all have passed.
int FakeVideoNode::xuLocked(uint8_t unit, uint8_t selector, UvcQuery query, uint8_t* data,
                            uint16_t size)
{
    if (m_gone)
        return ENODEV;
    auto it = m_units.find(unit);
    if (it == m_units.end())
        return ENOENT;
    IFakeExtensionUnit& xu = *it->second;
    const uint16_t length = xu.controlLength(selector);
    if (length == 0)
        return ENOENT;
    if (!data)
        return EFAULT;
    switch (query) {
    case UvcQuery::GetLen:
        if (size != 2)
            return ENOBUFS;
        // Low byte first: a length of 100 is answered as 64 00.
        data[0] = static_cast<uint8_t>(length);
        data[1] = static_cast<uint8_t>(length >> 8);
        return 0;
    case UvcQuery::GetInfo:
        if (size != 1)
            return ENOBUFS;
        data[0] = xu.controlInfo(selector);
        return 0;
    case UvcQuery::GetCur:
        if (size != length)
            return ENOBUFS;
        if (!(xu.controlInfo(selector) & 0x01))
            return EIO;
        return xu.getCurrent(selector, data, size);
    case UvcQuery::SetCur:
        if (size != length)
            return ENOBUFS;
        // A write to a read-only control ends here, so the unit neither sees nor logs it.
        if (!(xu.controlInfo(selector) & 0x02))
            return EIO;
        return xu.setCurrent(selector, data, size);
    default:
        return EINVAL;
    }
}

// Entries are listed in the order they are added. Names are not checked for duplicates, and find
// returns the first match.
void FakeVideoSystem::addNode(const vexlen::VideoNodeFacts& facts, std::vector<uint8_t> descriptors,
                              std::shared_ptr<FakeVideoNode> node)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Entry entry;
    entry.facts = facts;
    entry.descriptors = std::move(descriptors);
    entry.node = std::move(node);
    m_entries.push_back(std::move(entry));
}

// Does not lock, so the caller must already hold m_mutex.
FakeVideoSystem::Entry* FakeVideoSystem::find(const std::string& devNode)
{
    for (Entry& entry : m_entries)
        if (entry.facts.devNode == devNode)
            return &entry;
    return nullptr;
}

const FakeVideoSystem::Entry* FakeVideoSystem::find(const std::string& devNode) const
{
    for (const Entry& entry : m_entries)
        if (entry.facts.devNode == devNode)
            return &entry;
    return nullptr;
}

// The entry is kept but marked absent, which hides it from listing and opening. The node is told
// as well, because handles already open bypass the system.
void FakeVideoSystem::unplug(const std::string& devNode)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (Entry* entry = find(devNode)) {
        entry->present = false;
        if (entry->node)
            entry->node->unplug();
    }
}

// Facts, descriptors, open count and any open error carry over from before the unplug; only the
// node is exchanged.
void FakeVideoSystem::replug(const std::string& devNode, std::shared_ptr<FakeVideoNode> node)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (Entry* entry = find(devNode)) {
        entry->present = true;
        entry->node = std::move(node);
    }
}

// The error lasts until it is set to 0.
void FakeVideoSystem::setOpenError(const std::string& devNode, int error)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (Entry* entry = find(devNode))
        entry->openError = error;
}

int FakeVideoSystem::openCount(const std::string& devNode) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Entry* entry = find(devNode);
    return entry ? entry->opens : 0;
}

std::shared_ptr<FakeVideoNode> FakeVideoSystem::node(const std::string& devNode) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Entry* entry = find(devNode);
    return entry ? entry->node : nullptr;
}

std::vector<vexlen::VideoNodeFacts> FakeVideoSystem::listNodes()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<vexlen::VideoNodeFacts> nodes;
    for (const Entry& entry : m_entries)
        if (entry.present)
            nodes.push_back(entry.facts);
    return nodes;
}

// The USB path must match as well as the node name, so a different device that took over the same
// name does not pass for the old one.
bool FakeVideoSystem::isPresent(const vexlen::VideoNodeFacts& node)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Entry* entry = find(node.devNode);
    return entry && entry->present && entry->facts.usbDeviceSysPath == node.usbDeviceSysPath;
}

bool FakeVideoSystem::readUsbDescriptors(const vexlen::VideoNodeFacts& node, std::vector<uint8_t>& bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Entry* entry = find(node.devNode);
    // An entry without descriptors counts as a failed read, and bytes is then left unchanged.
    if (!entry || !entry->present || entry->descriptors.empty())
        return false;
    bytes = entry->descriptors;
    return true;
}

// Sets error on every path: ENOENT for an unknown or absent node, the error set by a test, or 0.
// Only successful opens are counted, and all of them share one node object with its values and
// logs.
std::shared_ptr<vexlen::IVideoNode> FakeVideoSystem::open(const std::string& devNode, int& error)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Entry* entry = find(devNode);
    if (!entry || !entry->present) {
        error = ENOENT;
        return nullptr;
    }
    if (entry->openError) {
        error = entry->openError;
        return nullptr;
    }
    ++entry->opens;
    error = 0;
    return entry->node;
}

// The environment variable wins over the directory built in, and tests/data under the working
// directory is the last resort. A file that cannot be opened gives an empty vector; used as
// descriptors, that makes readUsbDescriptors return false.
std::vector<uint8_t> readTestData(const std::string& relativePath)
{
    const char* root = std::getenv("HX_TEST_DATA");
#ifdef HX_EMU_CAMERA_DATA_DIR
    if (!root)
        root = HX_EMU_CAMERA_DATA_DIR;
#endif
    std::ifstream in(std::string(root ? root : "tests/data") + "/" + relativePath, std::ios::binary);
    if (!in)
        return {};
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace hxemu
