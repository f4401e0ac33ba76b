#include <HXTransfer/HidApiEx.h>

#include "HidDescriptor.h"
#include "linux/HidSysfs.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <map>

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

// Fills one of our records from hidapi's and the node's sysfs, as collection `index` of the node.
hid_device_info* makeRecord(const ::hid_device_info* source, const HidNodeSysfs& sysfs,
                            const ParsedDescriptor& descriptor, int index, int count)
{
    auto* record = static_cast<hid_device_info*>(std::calloc(1, sizeof(hid_device_info)));
    if (!record)
        return nullptr;
    record->vendor_id = source->vendor_id;
    record->product_id = source->product_id;
    record->serial_number = copyWide(source->serial_number);
    record->release_number = source->release_number;
    record->manufacturer_string = copyWide(source->manufacturer_string);
    record->product_string = copyWide(source->product_string);
    record->usage_page = source->usage_page;
    record->usage = source->usage;
    record->interface_number = sysfs.interfaceNumber >= 0 ? sysfs.interfaceNumber : source->interface_number;
    copyText(record->usb_parent_info, sizeof record->usb_parent_info, sysfs.usbParentText);
    copyText(record->node_path, sizeof record->node_path, source->path ? source->path : "");
    record->collection_index = index;
    record->collection_count = count;
    if (index < static_cast<int>(descriptor.collections.size()) && descriptor.usesReportIds)
        std::memcpy(record->input_report_ids, descriptor.collections[index].inputReportIds.data(),
                    sizeof record->input_report_ids);
    std::string instance = ComposeInstancePath(record->vendor_id, record->product_id,
                                               record->interface_number, sysfs.composite, index + 1, count);
    copyText(record->instance_path, sizeof record->instance_path, instance);
    record->path = strdup(ComposeInterfacePath(record->node_path, instance, index).c_str());
    return record;
}

} // namespace

hid_device_info* hid_enumerate(unsigned short vendor_id, unsigned short product_id)
{
    if (::hid_init() != 0)
        return nullptr;
    ::hid_device_info* list = ::hid_enumerate(vendor_id, product_id);
    std::map<std::string, std::pair<HidNodeSysfs, ParsedDescriptor>> nodes;
    std::map<std::string, int> recordsPerNode;
    for (const ::hid_device_info* d = list; d; d = d->next)
        ++recordsPerNode[d->path ? d->path : ""];
    std::map<std::string, int> nextIndex;
    hid_device_info* head = nullptr;
    hid_device_info** tail = &head;
    for (const ::hid_device_info* d = list; d; d = d->next) {
        std::string node = d->path ? d->path : "";
        auto it = nodes.find(node);
        if (it == nodes.end()) {
            HidNodeSysfs sysfs = ReadHidNodeSysfs(node);
            ParsedDescriptor parsed = ParseReportDescriptor(sysfs.reportDescriptor.data(), sysfs.reportDescriptor.size());
            it = nodes.emplace(node, std::make_pair(std::move(sysfs), std::move(parsed))).first;
        }
        const ParsedDescriptor& parsed = it->second.second;
        int count = static_cast<int>(parsed.collections.size());
        if (count < recordsPerNode[node])
            count = recordsPerNode[node];
        hid_device_info* record = makeRecord(d, it->second.first, parsed, nextIndex[node]++, count);
        if (!record)
            continue;
        *tail = record;
        tail = &record->next;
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
