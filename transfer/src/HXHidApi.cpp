/*
 * Turns HID enumeration records into collection objects and passes their input and output to the
 * node behind them. The factory functions walk a temporary enumeration list and copy a matching
 * record, so the objects outlive the list. Open acquires the node and subscribes to it; reads then
 * go through that subscription, while writes and report requests go straight to the node. The node
 * pointer and the subscription number change together under the object's mutex, and calls work on
 * their own copy of the pointer.
 */
#include <HXTransfer/HXHidApi.h>
#include <HXTransfer/HidApiEx.h>

#include "HidNode.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

std::mutex g_instanceMutex;
// Live objects, guarded by g_instanceMutex. Each step from 0 to 1 calls hid_init, and the return
// to 0 leaves hidapi initialised.
int m_InstanceCount = 0;

std::string upper(std::string s)
{
    // toupper is undefined for negative values other than EOF, so a char above 127 must pass
    // through unsigned char first.
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Frees the list on every return path. Its records are valid only while this object lives, so
// results must copy what they keep.
struct EnumerationList {
    explicit EnumerationList(unsigned short vid, unsigned short pid) : head(HXHid::hid_enumerate(vid, pid)) {}
    ~EnumerationList() { HXHid::hid_free_enumeration(head); }
    HXHid::hid_device_info* head;
};

} // namespace

HXHidApi::HXHidApi()
{
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    if (m_InstanceCount++ == 0)
        ::hid_init();
}

HXHidApi::~HXHidApi()
{
    Close();
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    if (m_InstanceCount > 0)
        --m_InstanceCount;
}

std::shared_ptr<HXHidApi> HXHidApi::CreateHXHidApi(const HXHid::hid_device_info* record)
{
    if (!record || !record->path || !record->product_string)
        return nullptr;
    // The constructor is private, which rules out make_shared.
    std::shared_ptr<HXHidApi> hid(new HXHidApi());
    hid->m_path = record->path;
    hid->m_nodePath = record->node_path;
    hid->m_instancePath = record->instance_path;
    // A wstring cannot be assigned from a null pointer, so a missing string becomes an empty one.
    hid->m_manufacturer = record->manufacturer_string ? record->manufacturer_string : L"";
    hid->m_serialNumber = record->serial_number ? record->serial_number : L"";
    hid->m_product = record->product_string;
    hid->m_vid = record->vendor_id;
    hid->m_pid = record->product_id;
    hid->m_usagePage = record->usage_page;
    hid->m_usage = record->usage;
    hid->m_interfaceNumber = record->interface_number;
    // The length is capped at the array size, so a text that fills it without a terminator is not
    // read past its end.
    hid->m_usbParentInfo = std::string(record->usb_parent_info,
                                       strnlen(record->usb_parent_info, sizeof record->usb_parent_info));
    hid->m_numberedReports = record->numbered_reports != 0;
    hid->m_inputReportIds.assign(record->input_report_ids, record->input_report_ids + sizeof record->input_report_ids);
    return hid;
}

std::shared_ptr<HXHidApi> HXHidApi::Create(uint16_t vid, uint16_t pid, uint16_t usagePage)
{
    EnumerationList list(vid, pid);
    for (const HXHid::hid_device_info* d = list.head; d; d = d->next) {
        // The ids are compared again because the enumeration takes 0 as a wildcard, while here 0
        // must match only 0.
        if (d->vendor_id == vid && d->product_id == pid && d->usage_page == usagePage)
            return CreateHXHidApi(d);
    }
    return nullptr;
}

std::shared_ptr<HXHidApi> HXHidApi::Create(const char* path)
{
    if (!path)
        return nullptr;
    const std::string wanted = upper(path);
    EnumerationList list(0, 0);
    const HXHid::hid_device_info* exact = nullptr;
    const HXHid::hid_device_info* fragment = nullptr;
    // The first fragment match is only remembered, and the scan goes on for an exact one. With
    // "/dev/hidraw1" wanted and hidraw10 listed first, hidraw10 becomes the fragment, then the
    // hidraw1 node matches exactly and ends the loop.
    for (const HXHid::hid_device_info* d = list.head; d && !exact; d = d->next) {
        if (!d->path)
            continue;
        const std::string candidate = upper(d->path);
        if (candidate == wanted || upper(d->node_path) == wanted)
            exact = d;
        else if (!fragment && candidate.find(wanted) != std::string::npos)
            fragment = d;
    }
    return CreateHXHidApi(exact ? exact : fragment);
}

std::vector<std::shared_ptr<HXHidApi>> HXHidApi::Enum(uint16_t vid, uint16_t pid, uint16_t usagePage)
{
    ::hid_init();
    std::vector<std::shared_ptr<HXHidApi>> result;
    EnumerationList list(vid, pid);
    for (const HXHid::hid_device_info* d = list.head; d; d = d->next) {
        if (d->vendor_id != vid || d->product_id != pid || d->usage_page != usagePage)
            continue;
        if (std::shared_ptr<HXHidApi> hid = CreateHXHidApi(d))
            result.push_back(std::move(hid));
    }
    return result;
}

bool HXHidApi::Open()
{
    if (m_path.empty())
        return false;
    // Drops an earlier subscription first, so a failed reopen leaves the object closed.
    Close();
    std::shared_ptr<HXHid::HidNode> node = HXHid::HidNode::Acquire(m_nodePath.empty() ? m_path : m_nodePath);
    if (!node)
        return false;
    HXHid::HidNode::ReportIds ids{};
    std::copy_n(m_inputReportIds.begin(), std::min(m_inputReportIds.size(), ids.size()), ids.begin());
    // Without numbered reports the id bitmap is all zero and would select nothing, hence the
    // separate call.
    int subscription = m_numberedReports ? node->Subscribe(ids) : node->SubscribeAll();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_node = std::move(node);
    m_subscription = subscription;
    return true;
}

void HXHidApi::Close()
{
    std::shared_ptr<HXHid::HidNode> node;
    int subscription;
    {
        // Taking both values out under the lock makes a second Close find no node and do nothing.
        // Unsubscribe runs after the lock is released.
        std::lock_guard<std::mutex> lock(m_mutex);
        node = std::move(m_node);
        m_node.reset();
        subscription = m_subscription;
        m_subscription = -1;
    }
    // A Read waiting on another thread holds its own reference and returns -1; the node closes
    // when its last collection lets go of it.
    if (node)
        node->Unsubscribe(subscription);
}

bool HXHidApi::IsOpen() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_node != nullptr;
}

int HXHidApi::Read(uint8_t* buffer, unsigned length, int timeoutMs)
{
    // The temporary flag lives until the full expression ends, so it outlasts the wait.
    return Read(buffer, length, timeoutMs, std::atomic<bool>{false});
}

int HXHidApi::Read(uint8_t* buffer, unsigned length, int timeoutMs, const std::atomic<bool>& cancel)
{
    std::shared_ptr<HXHid::HidNode> node;
    int subscription;
    {
        // The lock covers only the copy. Holding it during the wait would block Close and
        // WakeReads, which need it to end that wait.
        std::lock_guard<std::mutex> lock(m_mutex);
        node = m_node;
        subscription = m_subscription;
    }
    if (!node)
        return -2;
    if (!buffer)
        return -1;
    return node->Read(subscription, buffer, length, timeoutMs, &cancel);
}

void HXHidApi::WakeReads()
{
    if (std::shared_ptr<HXHid::HidNode> node = CurrentNode())
        node->WakeReads();
}

std::shared_ptr<HXHid::HidNode> HXHidApi::CurrentNode() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_node;
}

int HXHidApi::Write(const uint8_t* data, unsigned length)
{
    std::shared_ptr<HXHid::HidNode> node = CurrentNode();
    if (!node)
        return -2;
    // Checked after the node, so a closed collection gives -2 even for bad arguments.
    if (!data || length == 0)
        return -1;
    return node->Write(data, length);
}

int HXHidApi::GetInputReport(uint8_t* buffer, unsigned length)
{
    std::shared_ptr<HXHid::HidNode> node = CurrentNode();
    if (!node)
        return -2;
    if (!buffer || length == 0)
        return -1;
    return node->GetInputReport(buffer, length);
}

int HXHidApi::GetFeatureReport(uint8_t* buffer, unsigned length)
{
    std::shared_ptr<HXHid::HidNode> node = CurrentNode();
    if (!node)
        return -2;
    // At least one byte is needed, since buffer[0] carries the report id.
    if (!buffer || length == 0)
        return -1;
    return node->GetFeatureReport(buffer, length);
}
