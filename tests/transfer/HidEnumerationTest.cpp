/*
 * Exercises enumeration, lookup and opening against the mocked USB devices of hxtest::HidTestBed.
 * The enumeration tests copy the list into plain records and compare texts and counts; the others
 * look devices up through HXHidApi, HXHidApiEx or the HXHid open calls. A test that needs a node
 * to open first attaches an ioctl handler to it, and detaches the handler once its handles are
 * closed.
 */
#include "HidTestBed.h"

#include <HXTransfer/HXHidApi.h>
#include <HXTransfer/HXHidApiEx.h>
#include <HXTransfer/HidApiEx.h>

#include <gtest/gtest.h>
#include <umockdev.h>

#include <linux/hidraw.h>
#include <sys/ioctl.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {

// Copies of the fields under test. The product string is reduced to a flag, because the pointer
// does not outlive the list.
struct Record {
    std::string path, node, instance, parent;
    unsigned usagePage;
    int interfaceNumber, collection;
    bool hasProduct;
};

// Zero works as a wildcard for either id, which FilterAndFullListAgree relies on.
std::vector<Record> enumerate(unsigned short vid, unsigned short pid)
{
    std::vector<Record> records;
    HXHid::hid_device_info* list = HXHid::hid_enumerate(vid, pid);
    for (auto* d = list; d; d = d->next) {
        records.push_back({d->path, d->node_path, d->instance_path, d->usb_parent_info, d->usage_page,
                           d->interface_number, d->collection_index, d->product_string != nullptr});
    }
    HXHid::hid_free_enumeration(list);
    return records;
}

class HidEnumeration : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(hxtest::UMockdevBed::underWrapper()); }
    hxtest::HidTestBed bed;
};

TEST_F(HidEnumeration, OneRecordPerCollectionWithInstanceAndParentTexts)
{
    std::vector<Record> records = enumerate(0x4B5D, 0x5126);
    ASSERT_EQ(records.size(), 4u);
    // The collection number counts from 0 and the COL part from 1. The second node has a single
    // collection and therefore no COL part.
    const struct { const char* node; const char* instance; unsigned page; int interfaceNumber; int collection; } want[] = {
        {"/dev/hidraw0", "VID_4B5D&PID_5126&MI_00&COL01", 0x000C, 0, 0},
        {"/dev/hidraw0", "VID_4B5D&PID_5126&MI_00&COL02", 0x000B, 0, 1},
        {"/dev/hidraw0", "VID_4B5D&PID_5126&MI_00&COL03", 0xFF00, 0, 2},
        {"/dev/hidraw1", "VID_4B5D&PID_5126&MI_01", 0xFF00, 1, 0},
    };
    for (size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(records[i].node, want[i].node);
        EXPECT_EQ(records[i].instance, want[i].instance);
        EXPECT_EQ(records[i].usagePage, want[i].page);
        EXPECT_EQ(records[i].interfaceNumber, want[i].interfaceNumber);
        EXPECT_EQ(records[i].collection, want[i].collection);
        // Both interfaces of the composite device name the device itself as their parent.
        EXPECT_EQ(records[i].parent, "USB\\VID_4B5D&PID_5126\\RX123");
        // The node must be recoverable from the interface path alone, whichever collection the
        // path names.
        EXPECT_EQ(HXHid::NodeOfInterfacePath(records[i].path), want[i].node);
    }
}

TEST_F(HidEnumeration, ParentOfASingleInterfaceDeviceIsItsHub)
{
    std::vector<Record> dongle = enumerate(0x4B5D, 0x6160);
    ASSERT_EQ(dongle.size(), 4u);
    EXPECT_EQ(dongle[2].instance, "VID_4B5D&PID_6160&COL03");
    // The hub is named by its own ids and its position 1-4, where the composite device above ends
    // in its serial number. A device directly on a root port gets the ROOT_HUB form instead.
    EXPECT_EQ(dongle[2].parent, "USB\\VID_05E3&PID_0608\\1-4");
    std::vector<Record> rootPort = enumerate(0x4B5D, 0x5110);
    ASSERT_EQ(rootPort.size(), 1u);
    EXPECT_EQ(rootPort[0].parent, "USB\\ROOT_HUB\\usb1");
    EXPECT_EQ(rootPort[0].instance, "VID_4B5D&PID_5110");
}

TEST_F(HidEnumeration, FilterAndFullListAgree)
{
    // Nine is the sum of four records for 0x5126, four for 0x6160 and one for 0x5110. All of them
    // carry vendor id 0x4B5D, so filtering by it alone changes nothing.
    EXPECT_EQ(enumerate(0, 0).size(), 9u);
    EXPECT_EQ(enumerate(0x4B5D, 0).size(), 9u);
    EXPECT_EQ(enumerate(0, 0x6160).size(), 4u);
    EXPECT_TRUE(enumerate(0x1234, 0).empty());
}

TEST_F(HidEnumeration, CreateByPathFragmentIsCaseInsensitive)
{
    // The fragment is given in lower case, while the instance text that comes back keeps its upper
    // case.
    auto byFragment = HXHidApi::Create("vid_4b5d&pid_5126&mi_00&col03");
    ASSERT_TRUE(byFragment);
    EXPECT_EQ(byFragment->InstancePath(), "VID_4B5D&PID_5126&MI_00&COL03");
    EXPECT_EQ(byFragment->NodePath(), "/dev/hidraw0");
    EXPECT_EQ(byFragment->Product(), L"W40 RX");
    EXPECT_EQ(byFragment->Manufacturer(), L"Helmix");
    EXPECT_EQ(byFragment->SerialNumber(), L"RX123");
    EXPECT_EQ(byFragment->UsbParentInfo(), "USB\\VID_4B5D&PID_5126\\RX123");
    // Create only finds and describes the device; opening is a separate step.
    EXPECT_FALSE(byFragment->IsOpen());

    auto upper = HXHidApiEx::Create("VID_4B5D&PID_5126&MI_01");
    ASSERT_TRUE(upper);
    EXPECT_EQ(upper->Product(), "W40 RX");
    EXPECT_EQ(upper->Vid(), 0x4B5D);
    EXPECT_EQ(upper->Pid(), 0x5126);
    // A lookup by instance text and one by node lead to the same record, as this node has just one
    // collection.
    EXPECT_EQ(upper->Path(), HXHidApi::Create("/dev/hidraw1")->Path());

    // A null fragment and one that matches nothing both give an empty pointer.
    EXPECT_FALSE(HXHidApi::Create(static_cast<const char*>(nullptr)));
    EXPECT_FALSE(HXHidApi::Create("/dev/hidraw9"));
    EXPECT_FALSE(HXHidApiEx::Create("VID_4B5D&PID_9999"));
}

TEST_F(HidEnumeration, CreateByIdsNeedsTheExactUsagePage)
{
    auto vendor = HXHidApi::Create(0x4B5D, 0x5126, 0xFF00);
    ASSERT_TRUE(vendor);
    EXPECT_EQ(vendor->InstancePath(), "VID_4B5D&PID_5126&MI_00&COL03");  // first in list order
    EXPECT_FALSE(HXHidApi::Create(0x4B5D, 0x5126, 0xFF90));
    EXPECT_FALSE(HXHidApi::Create(0, 0, 0xFF00));  // 0 matches only 0 here
    // Two collections carry page 0xFF00, COL03 on the first node and the single one on the second.
    // Their paths must differ for a caller to tell them apart.
    auto all = HXHidApiEx::Enum(0x4B5D, 0x5126, 0xFF00);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_NE(all[0]->Path(), all[1]->Path());
}

// Enumeration still lists such an interface, with a null product string, but the lookups that
// create wrapper objects leave it out. The two counts may therefore differ.
TEST_F(HidEnumeration, InterfaceWithoutProductStringIsNeverWrapped)
{
    std::vector<Record> records = enumerate(0x4B5D, 0x5110);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_FALSE(records[0].hasProduct);
    EXPECT_FALSE(HXHidApi::Create(0x4B5D, 0x5110, 0xFF00));
    EXPECT_TRUE(HXHidApi::Enum(0x4B5D, 0x5110, 0xFF00).empty());
    EXPECT_FALSE(HXHidApiEx::Create("/dev/hidraw3"));
}

TEST_F(HidEnumeration, OpenByIdsFindsNothingForUnmatchedIds)
{
    // The preset text shows that a failed open leaves the caller's buffer alone.
    char path[512] = "untouched";
    EXPECT_EQ(HXHid::hid_open1(0, 0x5126, 0xFF00, path, sizeof path), nullptr);
    EXPECT_STREQ(path, "untouched");
    EXPECT_EQ(HXHid::hid_open2(0x4B5D, 0x5126, 0x1234), nullptr);
}

TEST_F(HidEnumeration, OpenByIdsCopiesThePathOnlyWhenItFits)
{
    UMockdevIoctlBase* handler = umockdev_ioctl_base_new();
    g_signal_connect(handler, "handle-ioctl", G_CALLBACK(hxtest::answerHidrawDescriptorSize), nullptr);
    ASSERT_TRUE(umockdev_testbed_attach_ioctl(bed.bed.raw(), hxtest::HidTestBed::kRxNode, handler, nullptr));

    auto expected = HXHidApi::Create(0x4B5D, 0x5126, 0xFF00);
    ASSERT_TRUE(expected);
    const std::string& path = expected->Path();
    // One byte more than the path, for the terminating null: the smallest buffer that fits.
    std::vector<char> fits(path.size() + 1, 'x');
    ::hid_device* handle = HXHid::hid_open1(0x4B5D, 0x5126, 0xFF00, fits.data(), fits.size());
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(std::string(fits.data()), path);
    ::hid_close(handle);

    // Lacks room for the terminator by one byte. The path must then not be copied at all, not even
    // in part, while the open itself still succeeds.
    std::vector<char> exact(path.size(), 'x');
    handle = HXHid::hid_open1(0x4B5D, 0x5126, 0xFF00, exact.data(), exact.size());
    ASSERT_NE(handle, nullptr);  // opened all the same
    // Compares the full buffer through iterators, since it holds no terminator to stop at.
    EXPECT_EQ(std::string(exact.begin(), exact.end()), std::string(path.size(), 'x'));
    ::hid_close(handle);

    handle = HXHid::hid_open2(0x4B5D, 0x5126, 0xFF00);
    EXPECT_NE(handle, nullptr);
    if (handle)
        ::hid_close(handle);
    umockdev_testbed_detach_ioctl(bed.bed.raw(), hxtest::HidTestBed::kRxNode, nullptr);
    g_object_unref(handler);
}

// Filled by recordHidrawWrite and read by the test. The mutex is there because the handler may run
// on a different thread.
struct WrittenReports {
    std::mutex mutex;
    std::vector<std::vector<uint8_t>> reports;
};

gboolean recordHidrawWrite(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer user)
{
    auto* written = static_cast<WrittenReports*>(user);
    // A write arrives with the written bytes already loaded into the argument.
    UMockdevIoctlData* data = umockdev_ioctl_client_get_arg(client);
    const size_t length = data->data_len;
    {
        // The report is stored before the write is completed, so it is already recorded when the
        // writing call returns.
        std::lock_guard<std::mutex> lock(written->mutex);
        written->reports.emplace_back(data->data, data->data + length);
    }
    // Reports the full length as written, so the caller sees a complete write.
    umockdev_ioctl_client_complete(client, static_cast<glong>(length), 0);
    return TRUE;
}

// Answers feature and input report requests as a device with numbered reports does: the id
// asked for, then two bytes telling the kind of request and the buffer size it was given.
gboolean answerReportRequests(UMockdevIoctlBase* base, UMockdevIoctlClient* client, gpointer user)
{
    const gulong request = umockdev_ioctl_client_get_request(client);
    // Compares the command number alone, because the request code also encodes the buffer size:
    // HIDIOCGFEATURE(64) and HIDIOCGFEATURE(0) differ as whole values.
    const bool feature = _IOC_NR(request) == _IOC_NR(HIDIOCGFEATURE(0));
    if (_IOC_TYPE(request) != 'H' || (!feature && _IOC_NR(request) != _IOC_NR(HIDIOCGINPUT(0))))
        return hxtest::answerHidrawDescriptorSize(base, client, user);
    // The size encoded in the request is the length of the caller's buffer, 64 or 16 in the test
    // below.
    const size_t length = _IOC_SIZE(request);
    GError* error = nullptr;
    // The ioctl argument is a pointer; resolving it gives access to the caller's buffer behind it.
    UMockdevIoctlData* buffer = umockdev_ioctl_data_resolve(umockdev_ioctl_client_get_arg(client), 0, length, &error);
    if (!buffer || length < 3) {
        g_clear_error(&error);
        umockdev_ioctl_client_complete(client, -1, EFAULT);
        return TRUE;
    }
    // Byte 0 is left as the caller set it, so the requested id comes back in front.
    buffer->data[1] = feature ? 0xFE : 0x1E;
    buffer->data[2] = static_cast<uint8_t>(length);
    // The value 3 becomes the result of the ioctl, and the test expects it as the report length.
    umockdev_ioctl_client_complete(client, 3, 0);
    return TRUE;
}

TEST_F(HidEnumeration, ProductionOpenerAsksForReportsWithTheIdFirst)
{
    UMockdevIoctlBase* handler = umockdev_ioctl_base_new();
    g_signal_connect(handler, "handle-ioctl", G_CALLBACK(answerReportRequests), nullptr);
    ASSERT_TRUE(umockdev_testbed_attach_ioctl(bed.bed.raw(), hxtest::HidTestBed::kRxNode, handler, nullptr));
    auto hid = HXHidApi::Create(0x4B5D, 0x5126, 0xFF00);
    ASSERT_TRUE(hid && hid->Open());
    uint8_t buffer[64] = {0x03};
    EXPECT_EQ(hid->GetFeatureReport(buffer, sizeof buffer), 3);
    // The 64 shows that the whole buffer size reached the ioctl, and 0xFE that it was a feature
    // request.
    EXPECT_EQ(std::vector<uint8_t>(buffer, buffer + 3), (std::vector<uint8_t>{0x03, 0xFE, 64}));
    // Clears the earlier answer so that it cannot satisfy the next check.
    std::memset(buffer, 0, sizeof buffer);
    buffer[0] = 0x04;
    EXPECT_EQ(hid->GetInputReport(buffer, 16), 3);
    EXPECT_EQ(std::vector<uint8_t>(buffer, buffer + 3), (std::vector<uint8_t>{0x04, 0x1E, 16}));
    hid->Close();
    umockdev_testbed_detach_ioctl(bed.bed.raw(), hxtest::HidTestBed::kRxNode, nullptr);
    g_object_unref(handler);
}

TEST_F(HidEnumeration, ProductionOpenerWritesToTheNode)
{
    EXPECT_FALSE(HXHidApi::Create("VID_4B5D&PID_5126&MI_01")->Open());  // not a hidraw node yet

    // The signal connection holds this object's address, so it must exist until the handler is
    // detached.
    WrittenReports written;
    UMockdevIoctlBase* handler = umockdev_ioctl_base_new();
    g_signal_connect(handler, "handle-ioctl", G_CALLBACK(hxtest::answerHidrawDescriptorSize), nullptr);
    g_signal_connect(handler, "handle-write", G_CALLBACK(recordHidrawWrite), &written);
    ASSERT_TRUE(umockdev_testbed_attach_ioctl(bed.bed.raw(), hxtest::HidTestBed::kTxNode, handler, nullptr));
    auto hid = HXHidApi::Create("VID_4B5D&PID_5126&MI_01");
    ASSERT_TRUE(hid && hid->Open());
    // The leading 0x00 is the report id of a device without numbered reports. It is expected in
    // the recorded write as well, making four bytes.
    const uint8_t report[] = {0x00, 0x55, 0x01, 0x02};
    EXPECT_EQ(hid->Write(report, sizeof report), static_cast<int>(sizeof report));
    uint8_t input[64];
    EXPECT_EQ(hid->Read(input, sizeof input, 10), 0);  // the node never delivers: a timed read
    hid->Close();
    {
        std::lock_guard<std::mutex> lock(written.mutex);
        ASSERT_EQ(written.reports.size(), 1u);
        EXPECT_EQ(written.reports[0], std::vector<uint8_t>(report, report + sizeof report));
    }
    umockdev_testbed_detach_ioctl(bed.bed.raw(), hxtest::HidTestBed::kTxNode, nullptr);
    g_object_unref(handler);
}

} // namespace
