/*
 * Tests an interface that reads the version and serial number of a camera through a library loaded
 * at run time, here against emulated camera modules. The fixture installs a fresh camera system
 * for each test, the test adds cameras by port, and the interface picks one by device path or
 * port. A value is read when its getter is first called and then kept, while failed attempts are
 * repeated. open and close take no part in this, so most tests never call them.
 */
#include <HXDeviceInterface/HXDeviceInterface5248.h>

#include <Vexlen/VideoSystem.h>
#include <hxemu/EmulatedCameraSystem.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The interfaces are locals of the test bodies and are destroyed before the fixture, so their log
// callback can safely append to logs through this. TearDown removes the system so that no camera
// reaches the next test.
class HXDeviceInterface5248Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        system = std::make_shared<hxemu::EmulatedCameraSystem>();
        vexlen::VideoSystem::install(system);
    }
    void TearDown() override { vexlen::VideoSystem::install(nullptr); }

    // Changes a copy of the module's identity and stores it back, keeping the other fields. The
    // three soc numbers become the version text: {2, 0, 7} is read as "2.0.7".
    std::shared_ptr<hxemu::CameraModuleEmulator> addCamera(const std::string& port,
                                                           const std::string& serial,
                                                           std::array<uint8_t, 3> soc)
    {
        auto module = system->addCamera(port);
        auto identity = module->identity();
        identity.serialNumber = serial;
        std::copy(soc.begin(), soc.end(), identity.soc);
        module->setIdentity(identity);
        return module;
    }

    std::unique_ptr<HXDeviceInterface5248> makeInterface(const std::string& devicePath = "",
                                                         const std::string& library = XUFLASH_PATH)
    {
        auto interface = std::make_unique<HXDeviceInterface5248>(
            0x4b5d, 0x5248, "Helmix L50 Conference Bar", [this](std::string line) { logs.push_back(line); });
        interface->setLibraryPath(library);
        interface->setDevicePath(devicePath);
        return interface;
    }

    size_t logCount(const std::string& line) const { return std::count(logs.begin(), logs.end(), line); }

    std::shared_ptr<hxemu::EmulatedCameraSystem> system;
    std::vector<std::string> logs;
};

TEST_F(HXDeviceInterface5248Test, ReadsVersionAndSerialNumberFromTheModule)
{
    addCamera("1-4", "ABC123", {2, 0, 7});
    auto interface = makeInterface();
    EXPECT_EQ(interface->getFirmwareVersion(), "2.0.7");
    EXPECT_EQ(interface->getSN(), "ABC123");
    EXPECT_EQ(interface->getProductCode(), "A5248");
    EXPECT_TRUE(logs.empty());
}

TEST_F(HXDeviceInterface5248Test, ValuesAreCachedAfterTheFirstReading)
{
    auto module = addCamera("1-4", "ABC123", {2, 0, 7});
    auto interface = makeInterface();
    ASSERT_EQ(interface->getSN(), "ABC123");
    ASSERT_EQ(interface->getFirmwareVersion(), "2.0.7");
    // Taken after both values were read once. The module then falls silent, so another query would
    // show in the count even if the old value were still returned.
    const unsigned queries = module->queries();
    module->stopAnswering();
    EXPECT_EQ(interface->getSN(), "ABC123");
    EXPECT_EQ(interface->getFirmwareVersion(), "2.0.7");
    EXPECT_EQ(module->queries(), queries);
}

TEST_F(HXDeviceInterface5248Test, EachCameraReportsItsOwnIdentity)
{
    addCamera("1-4", "FIRST01", {1, 4, 12});
    addCamera("1-5", "SECOND2", {1, 5, 0});
    auto first = makeInterface("/dev/video0");
    auto second = makeInterface("/dev/video2");
    // The second camera is read first, so a reader that simply takes the first camera found, or
    // shares one cache between interfaces, gives a wrong serial number.
    EXPECT_EQ(second->getSN(), "SECOND2");
    EXPECT_EQ(first->getSN(), "FIRST01");
    EXPECT_EQ(first->getFirmwareVersion(), "1.4.12");
    EXPECT_EQ(second->getFirmwareVersion(), "1.5.0");
    auto byPort = makeInterface("1-5:1.0");
    EXPECT_EQ(byPort->getSN(), "SECOND2");
}

TEST_F(HXDeviceInterface5248Test, UnreadableCameraReportsEmptyValuesNotAnotherCamerasOrDefaults)
{
    addCamera("1-4", "GOOD001", {1, 4, 12});
    auto broken = addCamera("1-5", "BROKEN9", {9, 9, 9});
    broken->stopAnswering();
    // The working camera is read first, so anything left over from it would show up in the
    // unreadable one.
    auto good = makeInterface("/dev/video0");
    ASSERT_EQ(good->getSN(), "GOOD001");
    ASSERT_EQ(good->getFirmwareVersion(), "1.4.12");
    auto bad = makeInterface("/dev/video2");
    EXPECT_EQ(bad->getSN(), "");
    EXPECT_EQ(bad->getFirmwareVersion(), "");
    auto missing = makeInterface("/dev/video8");
    EXPECT_EQ(missing->getSN(), "");
}

TEST_F(HXDeviceInterface5248Test, CameraOfAnotherProductIsNotRead)
{
    system->addCamera("1-4", 0x4b5d, 0x5236);
    auto interface = makeInterface();
    EXPECT_EQ(interface->getSN(), "");
}

TEST_F(HXDeviceInterface5248Test, MissingLibraryOrEntryPointIsLoggedOnEveryTry)
{
    addCamera("1-4", "ABC123", {2, 0, 7});
    auto absent = makeInterface("", "/nonexistent/libxuflash.so.0");
    EXPECT_EQ(absent->getFirmwareVersion(), "");
    EXPECT_EQ(absent->getFirmwareVersion(), "");
    EXPECT_EQ(absent->getSN(), "");
    // A failed load is not remembered: two version calls and one serial number call give three
    // lines.
    EXPECT_EQ(logCount("load library error!"), 3u);

    // A bare file name without a directory is not loaded either and adds the fourth line.
    auto relative = makeInterface("", "libxuflash.so.0");
    EXPECT_EQ(relative->getSN(), "");
    EXPECT_EQ(logCount("load library error!"), 4u);

    // This library loads but lacks the needed function, which gives the other message.
    auto noEntry = makeInterface("", OTHER_LIBRARY_PATH);
    EXPECT_EQ(noEntry->getSN(), "");
    EXPECT_EQ(logCount("load function error!"), 1u);
}

TEST_F(HXDeviceInterface5248Test, DefaultLibraryIsTheOneBesideThisLibrary)
{
    const std::string path = HXDeviceInterface5248::defaultLibraryPath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), '/');
    // 16 is the length of "/libxuflash.so.0" with its slash, so the file name must match in full.
    EXPECT_EQ(path.substr(path.size() - 16), "/libxuflash.so.0");
    addCamera("1-4", "ABC123", {2, 0, 7});
    // Built without the helper, so the default library path is used and a null log callback must
    // be accepted.
    HXDeviceInterface5248 interface(0x4b5d, 0x5248, "Helmix L50 Conference Bar", nullptr);
    EXPECT_EQ(interface.getSN(), "ABC123");
}

TEST_F(HXDeviceInterface5248Test, OpenAndCloseOnlyMoveTheFlag)
{
    auto module = addCamera("1-4", "ABC123", {2, 0, 7});
    auto interface = makeInterface();
    EXPECT_FALSE(interface->isOpened());
    EXPECT_TRUE(interface->open());
    EXPECT_TRUE(interface->isOpened());
    interface->close();
    EXPECT_FALSE(interface->isOpened());
    // No query reached the module, so isOpened says nothing about whether the camera can be read.
    EXPECT_EQ(module->queries(), 0u);
}

} // namespace
