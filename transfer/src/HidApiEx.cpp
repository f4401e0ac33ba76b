#include <HXTransfer/HidApiEx.h>

#include "HidDescriptor.h"
#include "linux/HidSysfs.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <map>
#include <vector>

namespace HXHid {

std::string WideToUtf8(const std::wstring& text)
{
    std::string out;
    for (wchar_t wc : text) {
        auto c = static_cast<uint32_t>(wc);
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = 0xFFFD;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string WideToUtf8(const wchar_t* wide)
{
    return wide ? WideToUtf8(std::wstring(wide)) : std::string();
}

namespace {

wchar_t* copyWide(const wchar_t* s)
{
    if (!s)
        return nullptr;
    size_t n = std::wcslen(s);
    auto* copy = static_cast<wchar_t*>(std::calloc(n + 1, sizeof(wchar_t)));
    if (copy)
        std::wmemcpy(copy, s, n);
    return copy;
}

void copyText(char* target, size_t size, const std::string& text)
{
    std::memset(target, 0, size);
    std::memcpy(target, text.data(), text.size() < size ? text.size() : size - 1);
}

// What one hidraw node contributes to the list: hidapi's first record of it for the node's own
// facts (path, ids, strings, release, interface number), and the node's top-level collections.
struct NodeFacts {
    const ::hid_device_info* first = nullptr;
    HidNodeSysfs sysfs;
    ParsedDescriptor descriptor;
};

using ReportIdSet = std::array<uint8_t, 32>;

// The input report ids a collection of a numbered descriptor receives: the ids of its own input
// reports; the first collection without input reports (output or feature reports only), in
// descriptor order, receives those that no collection of the node declares, so that a device
// sending such reports on it still reaches it; later ones receive none. No report goes to two
// collections.
ReportIdSet receivedReportIds(const ParsedDescriptor& descriptor, const TopLevelCollection& collection)
{
    auto empty = [](const ReportIdSet& ids) {
        return std::all_of(ids.begin(), ids.end(), [](uint8_t b) { return b == 0; });
    };
    if (!empty(collection.inputReportIds))
        return collection.inputReportIds;
    const auto firstWithoutInput = std::find_if(descriptor.collections.begin(), descriptor.collections.end(),
                                                [&](const TopLevelCollection& c) { return empty(c.inputReportIds); });
    if (firstWithoutInput == descriptor.collections.end() || &*firstWithoutInput != &collection)
        return ReportIdSet{};
    ReportIdSet undeclared;
    undeclared.fill(0xFF);
    for (const TopLevelCollection& c : descriptor.collections) {
        for (size_t i = 0; i < undeclared.size(); ++i)
            undeclared[i] = static_cast<uint8_t>(undeclared[i] & ~c.inputReportIds[i]);
    }
    undeclared[0] &= 0xFE;  // report id 0 is not a report id
    return undeclared;
}

// The record of collection `index` of `count`. `collection` is null when the node's descriptor
// gave no collection: the usage then is hidapi's, and every input report belongs to it.
hid_device_info* makeRecord(const NodeFacts& node, const TopLevelCollection* collection, int index, int count)
{
    const ::hid_device_info* source = node.first;
    auto* record = static_cast<hid_device_info*>(std::calloc(1, sizeof(hid_device_info)));
    if (!record)
        return nullptr;
    record->vendor_id = source->vendor_id;
    record->product_id = source->product_id;
    record->serial_number = copyWide(source->serial_number);
    record->release_number = source->release_number;
    record->manufacturer_string = copyWide(source->manufacturer_string);
    record->product_string = copyWide(source->product_string);
    record->usage_page = collection ? collection->usagePage : source->usage_page;
    record->usage = collection ? collection->usage : source->usage;
    record->interface_number =
        node.sysfs.interfaceNumber >= 0 ? node.sysfs.interfaceNumber : source->interface_number;
    copyText(record->usb_parent_info, sizeof record->usb_parent_info, node.sysfs.usbParentText);
    copyText(record->node_path, sizeof record->node_path, source->path ? source->path : "");
    record->collection_index = index;
    record->collection_count = count;
    record->numbered_reports = collection && node.descriptor.usesReportIds ? 1 : 0;
    if (record->numbered_reports) {
        const ReportIdSet ids = receivedReportIds(node.descriptor, *collection);
        std::memcpy(record->input_report_ids, ids.data(), sizeof record->input_report_ids);
    }
    std::string instance = ComposeInstancePath(record->vendor_id, record->product_id, record->interface_number,
                                               node.sysfs.composite, index + 1, count);
    copyText(record->instance_path, sizeof record->instance_path, instance);
    record->path = strdup(ComposeInterfacePath(record->node_path, instance, index).c_str());
    if (!record->path) {
        hid_free_enumeration(record);
        return nullptr;
    }
    return record;
}

// hidapi's records collapsed to one per node, in the order the nodes first appear. How many
// records hidapi makes of a node, and with which usages, differs between its releases (some
// count nested collections too): only the node's facts are taken from them.
std::vector<NodeFacts> collapseByNode(const ::hid_device_info* list)
{
    std::vector<NodeFacts> nodes;
    std::map<std::string, size_t> seen;
    for (const ::hid_device_info* d = list; d; d = d->next) {
        std::string path = d->path ? d->path : "";
        if (!seen.emplace(path, nodes.size()).second)
            continue;
        NodeFacts node;
        node.first = d;
        node.sysfs = ReadHidNodeSysfs(path);
        node.descriptor = ParseReportDescriptor(node.sysfs.reportDescriptor.data(), node.sysfs.reportDescriptor.size());
        nodes.push_back(std::move(node));
    }
    return nodes;
}

} // namespace

hid_device_info* hid_enumerate(unsigned short vendor_id, unsigned short product_id)
{
    if (::hid_init() != 0)
        return nullptr;
    ::hid_device_info* list = ::hid_enumerate(vendor_id, product_id);
    hid_device_info* head = nullptr;
    hid_device_info** tail = &head;
    auto append = [&tail](hid_device_info* record) {
        if (!record)
            return;
        *tail = record;
        tail = &record->next;
    };
    for (const NodeFacts& node : collapseByNode(list)) {
        const std::vector<TopLevelCollection>& collections = node.descriptor.collections;
        const int count = static_cast<int>(collections.size());
        if (count == 0)
            append(makeRecord(node, nullptr, 0, 1));
        for (int i = 0; i < count; ++i)
            append(makeRecord(node, &collections[static_cast<size_t>(i)], i, count));
    }
    ::hid_free_enumeration(list);
    return head;
}

void hid_free_enumeration(hid_device_info* devs)
{
    while (devs) {
        hid_device_info* next = devs->next;
        std::free(devs->path);
        std::free(devs->serial_number);
        std::free(devs->manufacturer_string);
        std::free(devs->product_string);
        std::free(devs);
        devs = next;
    }
}

static const hid_device_info* selectRecord(const hid_device_info* list, unsigned short vendor_id,
                                           unsigned short product_id, unsigned short usage_page)
{
    for (const hid_device_info* d = list; d; d = d->next) {
        if (d->vendor_id == vendor_id && d->product_id == product_id && d->usage_page == usage_page)
            return d;
    }
    return nullptr;
}

::hid_device* hid_open1(unsigned short vendor_id, unsigned short product_id, unsigned short usage_page,
                        char* path_out, size_t path_out_size)
{
    hid_device_info* list = hid_enumerate(vendor_id, product_id);
    const hid_device_info* record = selectRecord(list, vendor_id, product_id, usage_page);
    ::hid_device* handle = nullptr;
    if (record && record->path && record->node_path[0]) {
        handle = ::hid_open_path(record->node_path);
        size_t length = std::strlen(record->path);
        if (handle && path_out && length < path_out_size)
            std::memcpy(path_out, record->path, length + 1);
    }
    hid_free_enumeration(list);
    return handle;
}

::hid_device* hid_open2(unsigned short vendor_id, unsigned short product_id, unsigned short usage_page)
{
    return hid_open1(vendor_id, product_id, usage_page, nullptr, 0);
}

// The rule is documented with the declaration in HidApiEx.h; the device manager composes the
// same text for its records, so the two always agree.
std::string ComposeInstancePath(uint16_t vid, uint16_t pid, int interfaceNumber, bool composite,
                                int collectionNumber, int collectionCount)
{
    char text[64];
    int n = std::snprintf(text, sizeof text, "VID_%04X&PID_%04X", vid, pid);
    if (composite && interfaceNumber >= 0)
        n += std::snprintf(text + n, sizeof text - n, "&MI_%02X", interfaceNumber & 0xFF);
    if (collectionCount > 1 && collectionNumber >= 1)
        std::snprintf(text + n, sizeof text - n, "&COL%02X", collectionNumber & 0xFF);
    return text;
}

std::string ComposeInterfacePath(const std::string& nodePath, const std::string& instancePath, int collectionIndex)
{
    std::string lower = instancePath;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    char index[16];
    std::snprintf(index, sizeof index, "&%04x", collectionIndex < 0 ? 0 : collectionIndex & 0xFFFF);
    return nodePath + "#" + lower + index + "#{4d1e55b2-f16f-11cf-88cb-001111000030}";
}

std::string NodeOfInterfacePath(const std::string& interfacePath)
{
    return interfacePath.substr(0, interfacePath.find('#'));
}

} // namespace HXHid
