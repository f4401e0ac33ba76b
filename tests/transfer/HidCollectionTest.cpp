// Report descriptors that nest collections as real devices do, each on a hidraw node of its own:
// the enumeration gives one record per top-level collection, whatever hidapi makes of the nested
// ones, and selection by usage page and the routing of input reports follow those records.

#include "HidTestBed.h"

#include <HXTransfer/HXHidApi.h>
#include <HXTransfer/HidApiEx.h>
#include <hxemu/FakeHidBus.h>

#include <gtest/gtest.h>
#include <umockdev.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Report = std::vector<uint8_t>;

// What one top-level collection should look like once enumerated. An empty inputIds means that no
// complete Input item was read for it; receivedIds turns that into the ids it is expected to
// receive.
struct Collection {
    uint16_t usagePage;
    uint16_t usage;
    const char* instance;
    std::vector<int> inputIds;
};

// One row of the table. Its position decides the product id, hidraw node and USB port of the
// device that CollectionBed builds for it.
struct DescriptorCase {
    const char* name;
    int interfaceNumber;  // >= 0: interface of a two-interface (composite) device
    const char* descriptor;
    // When false, the enumerated id bitmap is expected to be empty and each reader gets all
    // reports, whatever their first byte.
    bool numbered;        // the descriptor uses report ids
    // Empty: no collection could be read; one record from hidapi's, no COL part, every report.
    std::vector<Collection> collections;
    // Opening by one of these must find nothing, so a page listed here cannot also belong to a
    // top-level collection of the same row. Pages set for fields inside the nesting count too,
    // such as 0x0009 for buttons.
    std::vector<uint16_t> nestedOnlyPages;  // pages that only nested collections carry
    // First bytes of the reports pushed, in this order. Ids that the descriptor does not declare,
    // such as 0x7E, check where undeclared reports end up.
    std::vector<int> pushedIds;
};

constexpr uint16_t kVid = 0x4B5D;

const std::vector<DescriptorCase>& cases()
{
    // Row order matters: the instance texts contain the product id that pidOf derives from the
    // position. A row inserted in the middle shifts the ids of the rows after it, and their PID_
    // texts must follow.
    static const std::vector<DescriptorCase> table = {
        {"MouseWithPointerPhysicalCollection", -1,
         "05 01 09 02 A1 01  09 01 A1 00  05 09 19 01 29 03 15 00 25 01 95 03 75 01 81 02"
         "  95 01 75 05 81 03  05 01 09 30 09 31 09 38 15 81 25 7F 75 08 95 03 81 06  C0 C0",
         false, {{0x0001, 0x0002, "VID_4B5D&PID_7001", {}}}, {0x0009}, {0x01, 0x02}},
        {"HeadsetConsumerWithLogicalButtons", 3,
         "05 0C 09 01 A1 01 85 01 15 00 25 01 09 E9 09 EA 09 E2 75 01 95 03 81 02 95 05 81 03"
         "  05 0B 09 07 A1 02 85 02 05 09 19 01 29 04 95 04 81 02 95 04 81 03 C0  C0",
         true, {{0x000C, 0x0001, "VID_4B5D&PID_7002&MI_03", {1, 2}}}, {0x000B, 0x0009}, {1, 2, 3}},
        {"HeadsetConsumerAndVendor", 0,
         "05 0C 09 01 A1 01 85 01 15 00 25 01 09 CD 09 B5 09 B6 75 01 95 03 81 02 95 05 81 03"
         "  05 0B 09 07 A1 02 85 02 05 09 19 01 29 02 95 02 81 02 95 06 81 03 C0  C0"
         "06 00 FF 09 01 A1 01 15 00 26 FF 00 75 08"
         "  85 05 09 02 95 3F 81 02  85 06 09 03 95 3F 81 02  85 07 09 04 95 0F 81 02"
         "  85 05 09 05 95 3F 91 02  85 08 09 06 95 3F B1 02  C0",
         true,
         {{0x000C, 0x0001, "VID_4B5D&PID_7003&MI_00&COL01", {1, 2}},
          {0xFF00, 0x0001, "VID_4B5D&PID_7003&MI_00&COL02", {5, 6, 7}}},
         {0x000B}, {1, 2, 5, 6, 7, 8, 0x7E}},
        {"ReceiverMouseConsumerSystemVendor", 2,
         "05 01 09 02 A1 01 85 02 09 01 A1 00 05 09 19 01 29 05 15 00 25 01 95 05 75 01 81 02"
         "  95 01 75 03 81 01 05 01 16 01 80 26 FF 7F 75 10 95 02 09 30 09 31 81 06"
         "  15 81 25 7F 75 08 95 01 09 38 81 06 C0 C0"
         "05 0C 09 01 A1 01 85 03 75 10 95 02 15 01 26 FF 02 19 01 2A FF 02 81 00 C0"
         "05 01 09 80 A1 01 85 04 75 02 95 01 15 01 25 03 09 82 09 81 09 83 81 60 75 06 81 03 C0"
         "06 00 FF 09 01 A1 01 85 10 75 08 95 06 15 00 26 FF 00 09 01 81 00 09 01 91 00"
         "  85 11 95 13 09 02 81 00 09 02 91 00 C0",
         true,
         {{0x0001, 0x0002, "VID_4B5D&PID_7004&MI_02&COL01", {2}},
          {0x000C, 0x0001, "VID_4B5D&PID_7004&MI_02&COL02", {3}},
          {0x0001, 0x0080, "VID_4B5D&PID_7004&MI_02&COL03", {4}},
          {0xFF00, 0x0001, "VID_4B5D&PID_7004&MI_02&COL04", {0x10, 0x11}}},
         {0x0009}, {2, 3, 4, 0x10, 0x11, 0x7E}},
        // The vendor page set inside the touch screen collection carries into the next two; the
        // Pop inside the second restores it after a digitizer usage.
        {"TouchScreenWithPushPopAndCarriedUsagePage", -1,
         "05 0D 09 04 A1 01 85 01 09 22 A1 02 09 42 15 00 25 01 75 01 95 01 81 02 95 07 81 03"
         "  09 51 75 08 95 01 81 02 A4 05 01 09 30 09 31 26 FF 0F 75 10 95 02 81 02 B4 C0"
         "  09 54 25 0A 75 08 95 01 81 02 85 02 09 55 B1 02"
         "  06 00 FF 09 C5 85 03 15 00 26 FF 00 75 08 96 00 01 B1 02 C0"
         "09 01 A1 01 85 04 A4 05 0D 09 56 55 0C 66 01 10 27 FF FF 00 00 75 10 95 01 81 02 B4"
         "  09 02 15 00 26 FF 00 75 08 95 3E 81 02 C0"
         "09 03 A1 01 85 06 09 04 15 00 26 FF 00 75 08 95 3F 81 02 C0"
         "05 0D 09 0E A1 01 85 05 09 23 A1 02 09 52 09 53 15 00 25 0A 75 08 95 02 B1 02 C0 C0",
         true,
         {{0x000D, 0x0004, "VID_4B5D&PID_7005&COL01", {1}},
          {0xFF00, 0x0001, "VID_4B5D&PID_7005&COL02", {4}},
          {0xFF00, 0x0003, "VID_4B5D&PID_7005&COL03", {6}},
          {0x000D, 0x000E, "VID_4B5D&PID_7005&COL04", {}}},
         {0x0001}, {1, 2, 3, 4, 5, 6, 0x7E}},
        // A touch screen beside two collections of feature reports only (a vendor one and the
        // digitizer's configuration): the ids that no collection declares go to the first of
        // the two alone, so that no report reaches two readers.
        {"TouchScreenWithTwoFeatureOnlyCollections", -1,
         "05 0D 09 04 A1 01 85 01 09 42 15 00 25 01 75 01 95 01 81 02 95 07 81 03 C0"
         "06 02 FF 09 01 A1 01 85 44 09 01 15 00 26 FF 00 75 08 96 00 01 B1 02 C0"
         "05 0D 09 0E A1 01 85 03 09 23 A1 02 09 52 15 00 25 0A 75 08 95 01 B1 02 C0 C0",
         true,
         {{0x000D, 0x0004, "VID_4B5D&PID_7006&COL01", {1}},
          {0xFF02, 0x0001, "VID_4B5D&PID_7006&COL02", {}},
          {0x000D, 0x000E, "VID_4B5D&PID_7006&COL03", {}}},
         {}, {1, 3, 0x44, 0x7E}},
        // Cut in the Input item of the second collection: what was read before the cut counts.
        {"TruncatedInsideTheSecondCollection", -1,
         "05 0C 09 01 A1 01 85 01 15 00 25 01 09 E9 75 01 95 01 81 02 95 07 81 03 C0"
         "06 00 FF 09 01 A1 01 85 02 75 08 95 3F 81",
         true,
         {{0x000C, 0x0001, "VID_4B5D&PID_7007&COL01", {1}},
          {0xFF00, 0x0001, "VID_4B5D&PID_7007&COL02", {}}},
         {}, {1, 2}},
        {"TruncatedBeforeItsFirstCollection", -1, "05 0C 09 01 A1", false, {}, {}, {1, 2}},
        {"Empty", -1, "", false, {}, {}, {1, 2}},
    };
    return table;
}

// Index 2 gives 0x7003, the id written in the third row's instance texts.
uint16_t pidOf(size_t index) { return static_cast<uint16_t>(0x7001 + index); }
std::string nodeOf(size_t index) { return "/dev/hidraw" + std::to_string(index); }

// Every case as a USB device on its own root-hub port, its interface's descriptor on hidrawN.
class CollectionBed {
public:
    // Collects the records of all rows in one string and loads them in a single call, so the
    // devices are present together and tests must filter by product id.
    CollectionBed()
    {
        const std::string root = hxtest::kHidBedUsbRoot;
        std::string d;
        for (size_t i = 0; i < cases().size(); ++i) {
            const DescriptorCase& c = cases()[i];
            // Counts from 1, since it serves as the port number. The first row becomes 1-1 with
            // devnum 2, because the root hub below already has devnum 1.
            const unsigned number = static_cast<unsigned>(i + 1);
            const std::string usbName = "1-" + std::to_string(number);
            char ids[32], hidName[32], idAttributes[64];
            // Gives for example 0003:4B5D:7001.0001. The mask holds the last field to four digits,
            // so the name has 19 characters and fits the buffer.
            std::snprintf(hidName, sizeof hidName, "0003:%04X:%04X.%04X", kVid, pidOf(i), number & 0xFFFF);
            // Here the ids are padded to eight digits, as in 0003:00004B5D:00007001; bus type 0003
            // is USB.
            std::snprintf(ids, sizeof ids, "0003:0000%04X:0000%04X", kVid, pidOf(i));
            std::snprintf(idAttributes, sizeof idAttributes, "A: idVendor=%04x\nA: idProduct=%04x\n", kVid, pidOf(i));
            // bNumInterfaces tells a composite device from a single-interface one, and with it
            // whether an MI part is expected in the instance text. Two are announced for a
            // composite row although just one interface record is added.
            const std::string attributes = std::string(idAttributes) +
                "A: bcdDevice=0100\nA: manufacturer=Helmix\nA: product=" + c.name + "\nA: bNumInterfaces= " +
                (c.interfaceNumber >= 0 ? "2" : "1") + "\nA: busnum=1\nA: devnum=" + std::to_string(number + 1) +
                "\nA: devpath=" + std::to_string(number) + "\n";
            const std::string usb = root + "/" + usbName;
            // A row with interface -1 still needs a real interface directory, so it is placed on
            // interface 0. substr(5) drops the leading "/dev/", turning /dev/hidraw2 into hidraw2.
            d += hxtest::hidInterfaceRecord(usb, usbName, std::max(c.interfaceNumber, 0), hidName, ids, "",
                                            c.descriptor, nodeOf(i).substr(5));
            d += hxtest::usbDeviceRecord(usb, attributes);
        }
        d += hxtest::usbDeviceRecord(root, "A: idVendor=1d6b\nA: idProduct=0002\nA: bNumInterfaces= 1\n"
                                           "A: busnum=1\nA: devnum=1\n");
        // Fatal gtest assertions return from the function and cannot be used in a constructor, so
        // a refused description is reported by throwing.
        if (!bed.addFromString(d))
            throw std::runtime_error("collection test bed: device description refused");
    }
    hxtest::UMockdevBed bed;
};

// Expands the bitmap, low bit first: id 0x11 is bit 1 of byte 2. The ids come out in ascending
// order, which the comparison with receivedIds relies on, so the table must list its ids ascending
// as well.
std::vector<int> idsOf(const unsigned char (&bitmap)[32])
{
    std::vector<int> ids;
    for (int id = 0; id < 256; ++id) {
        if ((bitmap[id / 8] >> (id % 8)) & 1)
            ids.push_back(id);
    }
    return ids;
}

// The input report ids a collection of a numbered descriptor receives: its own; the first one
// without input reports receives the ids that no collection of the node declares, a later one
// none.
std::vector<int> receivedIds(const DescriptorCase& c, size_t collection)
{
    // Without report ids there is nothing to list; routedTo handles the delivery of such reports
    // separately.
    if (!c.numbered)
        return {};
    if (!c.collections[collection].inputIds.empty())
        return c.collections[collection].inputIds;
    // With two collections that lack input reports, as in
    // TouchScreenWithTwoFeatureOnlyCollections, the loop finds COL02 while answering for COL03 and
    // returns nothing for the latter.
    for (size_t earlier = 0; earlier < collection; ++earlier) {
        if (c.collections[earlier].inputIds.empty())
            return {};
    }
    // In TruncatedInsideTheSecondCollection id 1 alone is declared, so the second collection
    // receives 2 to 255. The pushed id 2 therefore reaches it although its Input item was cut.
    std::set<int> declared;
    for (const Collection& each : c.collections)
        declared.insert(each.inputIds.begin(), each.inputIds.end());
    std::vector<int> ids;
    // Starts at 1 because HID reserves report id 0 for devices without numbered reports.
    for (int id = 1; id < 256; ++id) {
        if (!declared.count(id))
            ids.push_back(id);
    }
    return ids;
}

std::string lower(std::string text)
{
    // The cast to unsigned char comes first because tolower has undefined behaviour for negative
    // char values.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// An owned copy of one enumerated entry, so that the checks can run after the list has been freed.
struct Record {
    std::string path, node, instance;
    uint16_t usagePage, usage;
    int index, count;
    bool numbered;
    std::vector<int> inputIds;
};

// Walks the linked list in its own order, which the tests compare by position, and releases it
// with the matching HXHid function before returning.
std::vector<Record> enumerate(uint16_t pid)
{
    std::vector<Record> records;
    HXHid::hid_device_info* list = HXHid::hid_enumerate(kVid, pid);
    for (auto* d = list; d; d = d->next) {
        records.push_back({d->path ? d->path : "", d->node_path, d->instance_path, d->usage_page, d->usage,
                           d->collection_index, d->collection_count, d->numbered_reports != 0,
                           idsOf(d->input_report_ids)});
    }
    HXHid::hid_free_enumeration(list);
    return records;
}

// What hidapi itself reports first for a node: the source of a fallback record's usage.
std::pair<uint16_t, uint16_t> hidapiFirstUsage(uint16_t pid)
{
    ::hid_device_info* list = ::hid_enumerate(kVid, pid);
    // If hidapi lists nothing, this pair is returned, so a fallback record with usage 0:0 cannot
    // pass by accident.
    std::pair<uint16_t, uint16_t> usage{0xFFFF, 0xFFFF};
    if (list)
        usage = {list->usage_page, list->usage};
    ::hid_free_enumeration(list);
    return usage;
}

// Runs each test once per table row. The bed is rebuilt with all rows for every run, and index
// picks the device under test.
class HidCollections : public ::testing::TestWithParam<size_t> {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so nothing is enumerated
        // outside the umockdev wrapper.
        ASSERT_TRUE(hxtest::UMockdevBed::underWrapper());
        index = GetParam();
        pid = pidOf(index);
        node = nodeOf(index);
    }
    const DescriptorCase& which() const { return cases()[index]; }

    CollectionBed bed;
    size_t index = 0;
    uint16_t pid = 0;
    std::string node;
};

// Compares the enumeration with the row position by position. For a row without collections it
// expects the single fallback record instead.
TEST_P(HidCollections, OneRecordPerTopLevelCollectionWithItsUsageAndReportIds)
{
    const DescriptorCase& c = which();
    std::vector<Record> records = enumerate(pid);
    const size_t expected = c.collections.empty() ? 1 : c.collections.size();
    ASSERT_EQ(records.size(), expected);
    for (size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        const Record& r = records[i];
        EXPECT_EQ(r.node, node);
        EXPECT_EQ(r.index, static_cast<int>(i));
        EXPECT_EQ(r.count, static_cast<int>(expected));
        char suffix[8];
        // The path carries the zero-based index while COL counts from 1, so the record of COL02
        // ends in &0001.
        std::snprintf(suffix, sizeof suffix, "&%04x", static_cast<unsigned>(i) & 0xFFFF);
        EXPECT_EQ(r.path, node + "#" + lower(r.instance) + suffix + "#{4d1e55b2-f16f-11cf-88cb-001111000030}");
        if (c.collections.empty()) {
            char instance[32];
            std::snprintf(instance, sizeof instance, "VID_%04X&PID_%04X", kVid, pid);
            EXPECT_EQ(r.instance, instance);  // no COL part
            // Asked of hidapi at run time instead of being written in the table, since the row
            // itself states no usage for a descriptor without a readable collection.
            EXPECT_EQ(std::make_pair(r.usagePage, r.usage), hidapiFirstUsage(pid));
            EXPECT_FALSE(r.numbered);
            EXPECT_TRUE(r.inputIds.empty());
            continue;
        }
        // Reached just for rows with collections; the continue above keeps the fallback record
        // from indexing an empty vector.
        const Collection& want = c.collections[i];
        EXPECT_EQ(r.instance, want.instance);
        EXPECT_EQ(r.usagePage, want.usagePage);
        EXPECT_EQ(r.usage, want.usage);
        EXPECT_EQ(r.numbered, c.numbered);
        EXPECT_EQ(r.inputIds, receivedIds(c, i));
    }
}

// Selects by each page found in the enumeration and by each nested-only page, through both the
// HXHidApi factory functions and the direct open calls.
TEST_P(HidCollections, SelectionByUsagePageSeesOnlyTopLevelCollections)
{
    const DescriptorCase& c = which();
    std::vector<Record> records = enumerate(pid);
    ASSERT_FALSE(records.empty());
    // The direct opens below reach the mocked node and need its ioctls answered, so the handler is
    // connected and attached before the first of them.
    UMockdevIoctlBase* handler = umockdev_ioctl_base_new();
    g_signal_connect(handler, "handle-ioctl", G_CALLBACK(hxtest::answerHidrawDescriptorSize), nullptr);
    ASSERT_TRUE(umockdev_testbed_attach_ioctl(bed.bed.raw(), node.c_str(), handler, nullptr));

    // A set, because collections may share a page: TouchScreenWithPushPopAndCarriedUsagePage has
    // four records but two pages, 0x000D and 0xFF00.
    std::set<uint16_t> pages;
    for (const Record& r : records)
        pages.insert(r.usagePage);
    for (uint16_t page : pages) {
        SCOPED_TRACE(page);
        // Selection must settle on the first match in enumeration order. In that same row 0xFF00
        // means COL02, while Enum has to return both COL02 and COL03.
        auto first = std::find_if(records.begin(), records.end(), [&](const Record& r) { return r.usagePage == page; });
        auto hid = HXHidApi::Create(kVid, pid, page);
        ASSERT_TRUE(hid);
        EXPECT_EQ(hid->InstancePath(), first->instance);
        EXPECT_EQ(hid->UsagePage(), page);
        EXPECT_EQ(HXHidApi::Enum(kVid, pid, page).size(),
                  static_cast<size_t>(std::count_if(records.begin(), records.end(),
                                                    [&](const Record& r) { return r.usagePage == page; })));
        // Starts empty, so the comparison further down shows that hid_open1 filled in the path of
        // the collection it chose.
        char path[512] = "";
        ::hid_device* handle = HXHid::hid_open1(kVid, pid, page, path, sizeof path);
        ASSERT_NE(handle, nullptr);
        EXPECT_EQ(std::string(path), first->path);
        ::hid_close(handle);
    }
    // The ioctl handler is still attached here, so a null handle comes from the selection and not
    // from a node that cannot be opened.
    for (uint16_t page : c.nestedOnlyPages) {
        SCOPED_TRACE(page);
        EXPECT_FALSE(HXHidApi::Create(kVid, pid, page));
        EXPECT_TRUE(HXHidApi::Enum(kVid, pid, page).empty());
        EXPECT_EQ(HXHid::hid_open2(kVid, pid, page), nullptr);
    }
    umockdev_testbed_detach_ioctl(bed.bed.raw(), node.c_str(), nullptr);
    g_object_unref(handler);
}

// States the expected delivery of one report. A fallback record or an unnumbered descriptor takes
// everything; otherwise the id must be among those from receivedIds.
bool routedTo(const DescriptorCase& c, size_t collection, int id)
{
    if (c.collections.empty() || !c.numbered)
        return true;
    const std::vector<int> ids = receivedIds(c, collection);
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Opens one reader per record on a shared fake device, pushes the row's reports and compares what
// each reader gets with the prediction of routedTo.
TEST_P(HidCollections, InputReportsReachTheCollectionsOfTheirReportId)
{
    const DescriptorCase& c = which();
    hxemu::ScopedFakeHidBus bus;
    // Uses the node path that the mocked enumeration reports, so the readers opened by their
    // record paths below end up on this fake device.
    std::shared_ptr<hxemu::FakeHidDevice> device = bus->Add(node);
    std::vector<Record> records = enumerate(pid);
    ASSERT_FALSE(records.empty());
    std::vector<std::shared_ptr<HXHidApi>> readers;
    for (const Record& r : records) {
        readers.push_back(HXHidApi::Create(r.path.c_str()));
        ASSERT_TRUE(readers.back() && readers.back()->Open());
        EXPECT_EQ(readers.back()->InstancePath(), r.instance);
    }
    // All collections of a node share one handle. With one handle per reader,
    // ReceiverMouseConsumerSystemVendor would show four here.
    EXPECT_EQ(device->OpenHandles(), 1);

    std::vector<std::vector<Report>> expected(readers.size());
    for (size_t k = 0; k < c.pushedIds.size(); ++k) {
        // The second byte numbers the reports by push order, so lost, repeated or swapped ones
        // show up in the comparison. With at most seven ids in a row it stays between 0xA0 and
        // 0xA6.
        const Report report{static_cast<uint8_t>(c.pushedIds[k]), static_cast<uint8_t>(0xA0 + k)};
        device->PushInputReport(report);
        for (size_t i = 0; i < readers.size(); ++i) {
            // A report may have no taker: in HeadsetConsumerAndVendor both collections have input
            // ids, so 8 and 0x7E are expected nowhere.
            if (routedTo(c, i, c.pushedIds[k]))
                expected[i].push_back(report);
        }
    }
    // A last report for the first collection: once it is read, every earlier one was routed.
    const int fenceId = c.numbered && !c.collections.empty() ? c.collections[0].inputIds.at(0) : 0x01;
    // 0xFF lies outside the numbering of the other reports. A numbered row must give its first
    // collection at least one input id, since at(0) throws on an empty list.
    const Report fence{static_cast<uint8_t>(fenceId), 0xFF};
    device->PushInputReport(fence);
    expected[0].push_back(fence);

    // Reader 0 has to be drained first. It waits up to 5000 ms per read until its expected count,
    // fence included, is reached; after that a zero timeout suffices for the other readers, whose
    // reports were pushed before the fence.
    for (size_t i = 0; i < readers.size(); ++i) {
        SCOPED_TRACE(i);
        // Once reader 0 has its expected count it reads again without waiting, so a surplus report
        // is caught as well.
        std::vector<Report> got;
        uint8_t buffer[64];
        int n;
        while ((n = readers[i]->Read(buffer, sizeof buffer, i == 0 && got.size() < expected[0].size() ? 5000 : 0)) > 0)
            got.emplace_back(buffer, buffer + n);
        EXPECT_EQ(got, expected[i]);
    }
    for (auto& reader : readers)
        reader->Close();
    // The shared handle must go away with the last reader that closes.
    EXPECT_EQ(device->OpenHandles(), 0);
}

// The row names become part of the test names, so they must be unique and made of characters that
// gtest accepts there, such as letters and digits.
INSTANTIATE_TEST_SUITE_P(Descriptors, HidCollections, ::testing::Range<size_t>(0, cases().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) { return cases()[info.param].name; });

} // namespace
