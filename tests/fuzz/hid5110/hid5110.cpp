// The 5110 speakerphone's HID replies over an emulated hidraw node: each request is answered with
// reports from the input. Input: one byte that picks the version, the serial number or the
// battery level (with the switch to the serial side), then per request one count byte (up to 31)
// and that many reports, each one length byte (up to 64, the report id first) and its bytes. A
// serial number read has at most sixteen characters, a version read two non-zero numbers.
#include <HXDevice/HidDevice5110.h>
#include <HXTransfer/HXHidApi.h>
#include <HXTransfer/HXHidApiEx.h>
#include <HXTransfer/HidApiEx.h>
#include <hxemu/FakeHidBus.h>

#include "FuzzInput.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

const char* const kNode = "/dev/hidraw0";

// The record enumeration would give for the node: report 1 data, report 2 frame marks.
struct Record : HXHidApi {
    static std::shared_ptr<HXHidApi> Make()
    {
        static char path[] = "/dev/hidraw0";
        static wchar_t product[] = L"Speakerphone 5110";
        HXHid::hid_device_info record{};
        record.path = path;
        record.vendor_id = 0x4B5D;
        record.product_id = 0x5110;
        record.product_string = product;
        record.usage_page = 0xFF00;
        record.interface_number = 0;
        std::strcpy(record.node_path, kNode);
        record.numbered_reports = 1;
        record.input_report_ids[0] = 0x06;
        return CreateHXHidApi(&record);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::shared_ptr<hxemu::FakeHidBus> bus = hxemu::FakeHidBus::Install();
    static const std::shared_ptr<hxemu::FakeHidDevice> node = bus->Add(kNode);
    hxfuzz::Input input(data, size);
    const uint8_t which = input.byte();
    node->SetWriteHandler([&input](const hxemu::FakeHidDevice::Report&) {
        const int count = input.byte() & 0x1F;
        for (int i = 0; i < count && input.size(); ++i) {
            size_t length = input.byte() & 0x7F;
            if (length > 64)
                length = 64;
            const uint8_t* bytes = input.take(length);
            node->PushInputReport(hxemu::FakeHidDevice::Report(bytes, bytes + length));
        }
    });
    // One node opened for the whole run and never closed (opening starts the node's reader,
    // closing joins it): it stays reachable to the end of the process.
    static const std::shared_ptr<HXHidApiEx>& hid = *new std::shared_ptr<HXHidApiEx>([] {
        auto made = HXHidApiEx::Create(Record::Make());
        if (!made || !made->OpenTransferEx(1))
            std::abort();
        return made;
    }());
    hid->ClearEvent();
    {
        HidDevice5110 device(hid, nullptr);
        // Long enough for the node's reader to hand a pushed report on under load; a read past
        // the answer waits this long.
        device.SetExchangeTiming(20, 0);
        switch (which % 3) {
        case 0: {
            const std::string version = device.FirmwareVersion();
            int major = 0, minor = 0;
            if (!version.empty() &&
                (std::sscanf(version.c_str(), "%d.%d", &major, &minor) != 2 || major <= 0 || minor <= 0))
                std::abort();
            break;
        }
        case 1:
            if (device.SN().size() > 16)
                std::abort();
            break;
        default: {
            int level = 0;
            device.GetBatteryLevel(level);
            device.ToCDC();
            break;
        }
        }
    }
    node->SetWriteHandler(nullptr);
    return 0;
}
