/*
 * Checks how UsbDetailInfo gets from a USB port path to the mount point of the storage behind it,
 * and from a sysfs node to its port path or USB parent. The fixture loads an emulated device tree
 * into a umockdev test bed and writes a matching mount table to a temporary file. The two are
 * joined by device number: a block device's dev attribute in the tree has to equal the third field
 * of a mount line. The tests must run under umockdev-wrapper, which redirects accesses to /sys
 * into the test bed.
 */
#include <HXUtils/UsbDetailInfo.h>

#include <hxtest/TempDir.h>
#include <hxtest/UMockdevBed.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// Path of the USB host controller without the /sys prefix, as the device descriptions need it;
// tests that pass real paths put /sys in front.
const char* const Usb = "/devices/pci0000:00/0000:00:14.0";

// Two USB storage devices (one with two partitions behind a hub, one on a root port of a
// second bus), an unmounted one, a hub, and a SATA disk.
std::string deviceTree()
{
    const std::string u = Usb;
    const std::string tx = u + "/usb1/1-4/1-4.2/1-4.2:1.0/host3/target3:0:0/3:0:0:0/block/sdb";
    const std::string stick = u + "/usb2/2-3/2-3:1.0/host4/target4:0:0/4:0:0:0/block/sdc";
    const std::string idle = u + "/usb1/1-4/1-4.3/1-4.3:1.0/host5/target5:0:0/5:0:0:0/block/sdd";
    const std::string sata = "/devices/pci0000:00/0000:00:17.0/ata1/host0/target0:0:0/0:0:0:0/block/sda";
    // In the umockdev format P gives the device path, E a uevent property and A a sysfs attribute,
    // and a blank line ends a device. The devpath attribute holds the port chain without the bus
    // number, so 1-4.2 has 4.2, and a root hub has 0.
    return "P: " + tx + "/sdb1\nE: SUBSYSTEM=block\nE: DEVTYPE=partition\nA: dev=8:17\nA: partition=1\n\n"
        "P: " + tx + "/sdb2\nE: SUBSYSTEM=block\nE: DEVTYPE=partition\nA: dev=8:18\nA: partition=2\n\n"
        "P: " + tx + "\nE: SUBSYSTEM=block\nE: DEVTYPE=disk\nA: dev=8:16\nA: removable=1\n\n"
        "P: " + u + "/usb1/1-4/1-4.2/1-4.2:1.0/host3/target3:0:0/3:0:0:0\nE: SUBSYSTEM=scsi\n\n"
        "P: " + u + "/usb1/1-4/1-4.2/1-4.2:1.0\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_interface\n"
        "A: bInterfaceClass=08\n\n"
        "P: " + u + "/usb1/1-4/1-4.2\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\nA: devpath=4.2\n"
        "A: busnum=1\nA: idVendor=4b5d\nA: idProduct=5126\n\n"
        "P: " + idle + "\nE: SUBSYSTEM=block\nE: DEVTYPE=disk\nA: dev=8:48\n\n"
        "P: " + u + "/usb1/1-4/1-4.3/1-4.3:1.0\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_interface\n\n"
        "P: " + u + "/usb1/1-4/1-4.3\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\nA: devpath=4.3\n\n"
        "P: " + u + "/usb1/1-4\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\nA: devpath=4\n"
        "A: bDeviceClass=09\n\n"
        "P: " + u + "/usb1\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\nA: devpath=0\n\n"
        "P: " + stick + "\nE: SUBSYSTEM=block\nE: DEVTYPE=disk\nA: dev=8:32\n\n"
        "P: " + u + "/usb2/2-3/2-3:1.0\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_interface\n\n"
        "P: " + u + "/usb2/2-3\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\nA: devpath=3\n\n"
        "P: " + u + "/usb2\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\nA: devpath=0\n\n"
        "P: " + sata + "/sda1\nE: SUBSYSTEM=block\nE: DEVTYPE=partition\nA: dev=8:1\n\n"
        "P: " + sata + "\nE: SUBSYSTEM=block\nE: DEVTYPE=disk\nA: dev=8:0\n\n"
        "P: /devices/pci0000:00/0000:00:17.0/ata1/host0/target0:0:0/0:0:0:0\nE: SUBSYSTEM=scsi\n\n";
}

// The third field is the device number, the fourth the mounted root inside the volume and the
// fifth the mount point, where \040 is the octal escape for a space. Partition 8:18 stands ahead
// of 8:17 so that taking the first match would give the wrong volume. The bind mount shows /RECORD
// as its root instead of "/", and the last line checks that malformed text is passed over.
const char* const MountInfo =
    "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
    "30 22 8:18 / /media/user/TX\\040B rw,nosuid shared:2 - vfat /dev/sdb2 rw\n"
    "31 22 8:17 / /media/user/TX\\040A rw,nosuid shared:3 - vfat /dev/sdb1 rw\n"
    "32 22 8:17 /RECORD /mnt/bind rw - vfat /dev/sdb1 rw\n"
    "33 22 8:32 / /media/user/REC\\040DISK rw - vfat /dev/sdc rw\n"
    "34 22 0:25 / /proc rw - proc proc rw\n"
    "not a mount line\n";

// Gives each test its own device tree and mount table. A fatal failure in SetUp keeps the test
// body from running, so without the wrapper no test goes on to query the machine's real /sys.
class UsbDetailInfoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(hxtest::UMockdevBed::underWrapper()) << "run under umockdev-wrapper";
        ASSERT_TRUE(m_bed.addFromString(deviceTree()));
        m_mountInfo = m_dir.write("mountinfo", MountInfo);
    }

    hxtest::UMockdevBed m_bed;
    hxtest::TempDir m_dir;
    // Path of the mount table inside m_dir.
    std::string m_mountInfo;
};

TEST_F(UsbDetailInfoTest, FindsTheMountPointOfTheDeviceAtThePortPath)
{
    struct Case {
        const char* portPath;
        const char* mountPoint;
    } cases[] = {
        {"4.2", "/media/user/TX A"},     // two volumes: the first in byte order, bind mount ignored
        {"3", "/media/user/REC DISK"},   // a whole disk without partitions, on bus 2
        {"4.3", ""},                     // storage present but not mounted
        {"4", ""},                       // the hub: its children's storage is not its own
        {"1.4.2", ""},                   // exact comparison
        {"4.2 ", ""},
        {"", ""},
    };
    // The emulated /sys through the wrapper, and the test bed's directory given directly.
    for (const std::string& sysRoot : {std::string(UsbDetailInfo::DefaultSysRoot), m_bed.sysRoot()}) {
        for (const auto& c : cases)
            EXPECT_EQ(UsbDetailInfo::getStorageSymbol(c.portPath, sysRoot, m_mountInfo),
                      c.mountPoint)
                << c.portPath << " in " << sysRoot;
    }
}

TEST_F(UsbDetailInfoTest, MountOrderDoesNotChooseTheVolume)
{
    // The fixture lists sdb2 first and this table lists sdb1 first; both must give the same
    // volume.
    const std::string reversed = m_dir.write(
        "reversed", "31 22 8:17 / /media/user/TX\\040A rw - vfat /dev/sdb1 rw\n"
                    "30 22 8:18 / /media/user/TX\\040B rw - vfat /dev/sdb2 rw\n");
    const std::string onlySecond =
        m_dir.write("second", "30 22 8:18 / /media/user/TX\\040B rw - vfat /dev/sdb2 rw\n");
    EXPECT_EQ(UsbDetailInfo::getStorageSymbol("4.2", "/sys", reversed), "/media/user/TX A");
    // An unmounted first partition must not hide the second one.
    EXPECT_EQ(UsbDetailInfo::getStorageSymbol("4.2", "/sys", onlySecond), "/media/user/TX B");
}

TEST_F(UsbDetailInfoTest, NothingWithoutAMountTableOrSysfs)
{
    // A missing table, an empty table and a missing sysfs root each give an empty text rather than
    // an error.
    EXPECT_EQ(UsbDetailInfo::getStorageSymbol("4.2", "/sys", m_dir.file("none")), "");
    EXPECT_EQ(UsbDetailInfo::getStorageSymbol("4.2", "/sys", m_dir.write("empty", "")), "");
    EXPECT_EQ(UsbDetailInfo::getStorageSymbol("4.2", m_dir.file("nosys"), m_mountInfo), "");
}

TEST_F(UsbDetailInfoTest, PortPathOfNodesBelowAndAboveTheDevice)
{
    const std::string u = std::string("/sys") + Usb;
    struct Case {
        std::string node;
        const char* portPath;
    } cases[] = {
        {"/sys/class/block/sdb1", "4.2"},
        {"/sys/class/block/sdb", "4.2"},
        {"/sys/class/block/sdc", "3"},
        {"/sys/class/block/sda1", ""},
        {u + "/usb1/1-4/1-4.2/1-4.2:1.0", "4.2"},
        {u + "/usb1/1-4/1-4.2", "4.2"},
        {u + "/usb1/1-4", "4"},
        {u + "/usb1", ""},
        {"/sys/class/block/none", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UsbDetailInfo::portPathOfNode(c.node), c.portPath) << c.node;
}

TEST_F(UsbDetailInfoTest, ParentOfADeviceWithAUsbChild)
{
    const std::string u = std::string("/sys") + Usb;
    // The answer is the directory above the given device, provided the device has a USB child;
    // here the interface 1-4.2:1.0 is that child.
    EXPECT_EQ(UsbDetailInfo::getUsbParentInfo(u + "/usb1/1-4/1-4.2"), u + "/usb1/1-4");
    // A path without /sys and with a trailing slash is accepted too, and the result comes back
    // without /sys as well.
    EXPECT_EQ(UsbDetailInfo::getUsbParentInfo(std::string(Usb) + "/usb1/1-4/1-4.2/", "x"),
              std::string(Usb) + "/usb1/1-4");
    EXPECT_EQ(UsbDetailInfo::getUsbParentInfo(u + "/usb1/1-4"), u + "/usb1");
    // A host controller has its root hubs as USB children.
    EXPECT_EQ(UsbDetailInfo::getUsbParentInfo(u), "/sys/devices/pci0000:00");
    // The lookup takes place below the given root, yet the result keeps the /sys form of the
    // input.
    EXPECT_EQ(UsbDetailInfo::getUsbParentInfoIn(u + "/usb1/1-4", m_bed.sysRoot()), u + "/usb1");
    // No USB child: a partition, an interface with only SCSI below it, unknown texts.
    EXPECT_EQ(UsbDetailInfo::getUsbParentInfo(u + "/usb1/1-4/1-4.2/1-4.2:1.0"), "");
    EXPECT_EQ(UsbDetailInfo::getUsbParentInfo("/sys/class/block/sdb1"), "");
    // A device ID in the Windows form is not a sysfs path and gives an empty text.
    EXPECT_EQ(UsbDetailInfo::getUsbParentInfo("USB\\VID_4B5D&PID_5126\\1"), "");
    EXPECT_EQ(UsbDetailInfo::getUsbParentInfo(""), "");
}

} // namespace
