#pragma once
// Extended HID access: hidapi's enumeration completed from sysfs with what the device tables
// and the program need (the USB parent text, the instance-path text of each top-level
// collection, the hidraw node), and opening by vendor id, product id and usage page.
//
// Path texts. On Linux one hidraw node carries every top-level collection of one USB interface.
// Each collection gets its own interface path, composed in the form of a Windows HID interface
// path so that the device tables' match texts and path rewrites apply unchanged:
//
//   /dev/hidraw3#vid_4b5d&pid_6160&mi_00&col03&0002#{4d1e55b2-f16f-11cf-88cb-001111000030}
//
//   - the node that opens the interface, up to the first '#';
//   - the instance-path text in lower case (see ComposeInstancePath);
//   - "&" and the 0-based collection index as four hex digits ("&0002" for COL03), then the HID
//     interface class id. A device with one collection has "&0000".
// Interface paths are unique per collection of one plugged-in device (the node is).

#include <HXTransfer/HXTransferExport.h>

#include <hidapi/hidapi.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace HXHid {

// One enumerated HID top-level collection. The leading fields follow hidapi 0.10.1's record with
// the parent text inserted before next; the Linux fields follow next.
struct hid_device_info {
    char* path;                    // interface path (see above)
    unsigned short vendor_id;
    unsigned short product_id;
    wchar_t* serial_number;        // or null
    unsigned short release_number;
    wchar_t* manufacturer_string;  // or null
    wchar_t* product_string;       // or null
    unsigned short usage_page;     // 0 when unknown
    unsigned short usage;
    int interface_number;          // USB interface number, -1 when not on USB
    char usb_parent_info[512];     // USB parent text, all zero when not available
    hid_device_info* next;

    char node_path[256];           // the hidraw node ("/dev/hidraw3")
    char instance_path[64];        // "VID_4B5D&PID_6160&MI_00&COL03"
    int collection_index;          // 0-based index of the top-level collection in the descriptor
    int collection_count;          // top-level collections of the node
    // The input report ids this collection receives (bit n of byte n/8): those of its own input
    // reports; for the node's first collection without input reports, every id that no
    // collection of the node declares (a later one without input reports receives none). When numbered_reports is 0 (the node's descriptor uses no report ids, or holds
    // no collection) the ids are all zero and every input report belongs to every collection of
    // the node.
    unsigned char input_report_ids[32];
    int numbered_reports;
};

// Present HID collections; 0 matches any vendor or product id. Free with hid_free_enumeration.
// Each hidraw node gives one record per top-level collection of its report descriptor, in
// descriptor order, with that collection's usage page and usage; the node's facts (path, ids,
// strings, release, interface number) come from hidapi. A node whose descriptor cannot be read
// or holds no collection gives one record with hidapi's usage and no COL part.
HXTRANSFER_EXPORT hid_device_info* hid_enumerate(unsigned short vendor_id, unsigned short product_id);
HXTRANSFER_EXPORT void hid_free_enumeration(hid_device_info* devs);

// Opens the node of the first collection, in enumeration order, whose vendor id, product id and
// usage page equal the arguments exactly (0 matches only 0). hid_open1 copies the interface path
// into path_out when it is shorter than path_out_size. Null when none matches or opens.
// The handle is hidapi's: use hidapi's hid_write, hid_read_timeout, hid_close with it.
HXTRANSFER_EXPORT ::hid_device* hid_open1(unsigned short vendor_id, unsigned short product_id,
                                           unsigned short usage_page, char* path_out,
                                           size_t path_out_size);
HXTRANSFER_EXPORT ::hid_device* hid_open2(unsigned short vendor_id, unsigned short product_id,
                                           unsigned short usage_page);

// UTF-8 of a wide USB string as hidapi gives it; invalid code points become U+FFFD.
HXTRANSFER_EXPORT std::string WideToUtf8(const wchar_t* wide);
HXTRANSFER_EXPORT std::string WideToUtf8(const std::wstring& wide);

// The instance-path text that the device tables match, upper case:
//   "VID_%04X&PID_%04X", then "&MI_%02X" with the interface number when the USB device is
//   composite (more than one interface), then "&COL%02X" with the 1-based collection number
//   when the interface's report descriptor has more than one top-level collection.
// Examples: VID_4B5D&PID_5126&MI_00&COL03 (third collection of interface 0 of a composite
// device), VID_4B5D&PID_5126&MI_01 (interface 1 with one collection), VID_1234&PID_0001 (a
// single-interface device with one collection). interfaceNumber < 0 adds no MI part.
HXTRANSFER_EXPORT std::string ComposeInstancePath(uint16_t vid, uint16_t pid, int interfaceNumber,
                                                  bool composite, int collectionNumber,
                                                  int collectionCount);

// The interface path of one collection (see the top of this file).
HXTRANSFER_EXPORT std::string ComposeInterfacePath(const std::string& nodePath,
                                                   const std::string& instancePath,
                                                   int collectionIndex);

// The node part of an interface path (up to the first '#'); a bare node path is returned as is.
HXTRANSFER_EXPORT std::string NodeOfInterfacePath(const std::string& interfacePath);

// The USB parent text of an interface: the instance id of the composite USB device it belongs
// to, or of the hub above a single-interface device:
//   "USB\VID_%04X&PID_%04X\" + the device's serial string, or its kernel name ("1-4.2") when it
//   has none; a root hub gives "USB\ROOT_HUB\" + its kernel name ("usb1").
// sysPath is the sysfs path of the USB device (not the interface). Empty when unreadable.
HXTRANSFER_EXPORT std::string ComposeUsbParentText(const std::string& usbDeviceSysPath);

} // namespace HXHid
