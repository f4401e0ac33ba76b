/*
 * Runs the command-line app in process against emulated cameras and checks its return codes,
 * printed fragments, recorded waits and the resulting state of the emulated module. The fixture
 * gives each test a new camera system, pace and temporary directory, and its run() helper builds
 * an argument vector, runs a fresh XuflashApp on it and keeps the parsed options. Captured output
 * and recorded waits add up over several runs in one test, so they are cleared in between wherever
 * a check must cover a single run.
 */
#include "FakePace.h"
#include "PrintCapture.h"
#include "XuflashApp.h"

#include <hxemu/EmulatedCameraSystem.h>
#include <hxtest/TempDir.h>

#include <gtest/gtest.h>

#include <algorithm>

using namespace xuflash;
using hxemu::CameraModuleEmulator;

namespace {

class XuflashAppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        xftest::clearPrinted();
        system = std::make_shared<hxemu::EmulatedCameraSystem>();
    }

    // Takes the arguments by value because argv points into the strings' own writable storage.
    // That storage must stay unchanged until app.run() returns, so the program name is inserted
    // before any pointer is taken.
    int run(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), "xuflash");
        std::vector<char*> argv;
        for (auto& a : arguments)
            argv.push_back(a.data());
        // The closing null is not counted: run({"-i"}) passes an argc of 2 with three pointers.
        argv.push_back(nullptr);
        XuflashApp app(system, Printer(&xftest::capturePrint), pace);
        const int result = app.run(int(arguments.size()), argv.data());
        options = app.options();
        return result;
    }

    // Needs one callback call whose whole text equals the fragment, newline included; contains()
    // below searches the joined text and so also finds parts of a line or text that spans several
    // calls.
    static bool printed(const std::string& fragment) { return xftest::wasPrinted(fragment); }
    static bool contains(const std::string& text)
    {
        return xftest::printedText().find(text) != std::string::npos;
    }
    std::string package(const std::string& name = "L50_1.4.13.pkg")
    {
        return dir.write(name, std::string(5000, 'p'));
    }

    std::shared_ptr<hxemu::EmulatedCameraSystem> system;
    // Shared by all runs of one test: recorded waits stay until cleared, and a cancel request
    // stays set.
    xftest::FakePace pace;
    // Copy of the options parsed by the latest run, kept because the app itself is gone when run()
    // returns.
    XuflashApp::Options options;
    hxtest::TempDir dir;
};

TEST_F(XuflashAppTest, InformationRunPrintsTheLinesInOrder)
{
    system->addCamera("1-4");
    ASSERT_EQ(run({"-i"}), 0) << xftest::printedText();
    const std::vector<std::string> expectedTail = {
        "device upgrade version:1.03\n",
        "Soc Version:1.4.12\n",
        "L50.release 20261130\n",
        "1\n",
        "chip:0x3516, flash size:16M\n",
        "Helmix L50 SN:SN52480001 vid:0x4b5d pid:0x5248 bcd:0x0102 usb speed max:super-speed\n",
        "<Helmix L50", "|1.4.12", "|L50.release", "|1", "|0x4b5d", "|0x5248", "|0x0102",
        "|SN52480001", "|1.03", "|20261130>", "\nexit\n"};
    const auto all = xftest::printed();
    // The tail has 17 fragments, so at least 21 are needed for the four leading ones checked below
    // not to overlap it.
    ASSERT_GE(all.size(), expectedTail.size() + 4);
    EXPECT_EQ(all[0], "BTL UVC Upgrade Version:1.01\n");
    EXPECT_EQ(all[1], "\n");
    EXPECT_EQ(all[2], "device upgrade version:1.03\n");   // while opening
    EXPECT_EQ(all[3], "\n");
    // Comparing the end of the list as a whole fixes the order and also shows that nothing is
    // printed after the exit line.
    EXPECT_EQ(std::vector<std::string>(all.end() - expectedTail.size(), all.end()), expectedTail);
    EXPECT_TRUE(pace.sleeps.empty());
}

TEST_F(XuflashAppTest, StatusLinesFollowTheInterfacesTheModuleHas)
{
    system->addCamera("1-4");
    ASSERT_EQ(run({"-s"}), 0);
    EXPECT_TRUE(printed("device stauts:\n"));
    EXPECT_TRUE(printed("usb speed:high-speed\n"));
    EXPECT_TRUE(printed("uvc stream:1\n"));
    EXPECT_TRUE(printed("uac mic stream:0\n"));
    EXPECT_TRUE(printed("uac speak stream:1\n"));
}

TEST_F(XuflashAppTest, BadArgumentsReturnAnErrorWithoutRunning)
{
    system->addCamera("1-4");
    // Covers an unknown option, a long option, a stray word and an option without its value. The
    // output is cleared on each pass so that a failure belongs to the traced argument.
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"-x"}, {"--info"}, {"stray"}, {"-P"}}) {
        SCOPED_TRACE(arguments.front());
        xftest::clearPrinted();
        EXPECT_EQ(run(arguments), -1);
        EXPECT_FALSE(contains("device upgrade version"));
    }
    EXPECT_EQ(run({}), -1);
    EXPECT_EQ(run({"-h"}), 0);
    // No clearing happens after the last pass of the loop, so this covers that pass, the run
    // without arguments and the help run, which returns 0 but prints no exit line.
    EXPECT_FALSE(contains("\nexit\n"));
}

TEST_F(XuflashAppTest, DeviceFilterTexts)
{
    // An id of -1 places no restriction on that field. A lone "-" gives 0x10000, one above the
    // largest 16-bit id, so no camera can match it. Text that is not hexadecimal leaves the field
    // open, and a comma ends the parsing: "4b5d,1:5248" keeps the vendor but never reaches the
    // product.
    const struct {
        const char* text;
        long vendor, product;
    } cases[] = {
        {"4b5d:5248", 0x4b5d, 0x5248}, {"4b5d", 0x4b5d, -1}, {":5248", -1, 0x5248},
        {"*:*", -1, -1},               {"-:5248", 0x10000, 0x5248}, {"zz:qq", -1, -1},
        {",4b5d:5248", -1, -1},        {"4b5d,1:5248", 0x4b5d, -1}, {"4b5d:5248,1", 0x4b5d, 0x5248},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // No case expects 0, so a field that the parser fails to write is noticed.
        long vendor = 0, product = 0;
        XuflashApp::parseDeviceFilter(c.text, vendor, product);
        EXPECT_EQ(vendor, c.vendor);
        EXPECT_EQ(product, c.product);
    }
}

TEST_F(XuflashAppTest, CamerasAreSelectedByIdsIndexAndPath)
{
    auto first = system->addCamera("1-4", 0x4b5d, 0x5248);
    auto second = system->addCamera("1-5", 0x4b5d, 0x5248);
    auto third = system->addCamera("2-1", 0x1234, 0x0001);
    // The first two cameras share their ids, so a distinct serial number is needed to tell which
    // one was opened.
    auto identity = second->identity();
    identity.serialNumber = "SECOND";
    second->setIdentity(identity);

    EXPECT_EQ(run({"-i", "-I1"}), 0);
    EXPECT_TRUE(printed("|SECOND"));
    EXPECT_TRUE(printed("UVC Index:1\n"));

    xftest::clearPrinted();
    // With only the vendor given, the product stays -1, which is printed as 0xffffffff and still
    // matches the third camera's product 0x0001.
    EXPECT_EQ(run({"-i", "-d", "1234:"}), 0);
    EXPECT_TRUE(printed("USB VID:0x1234 PID:0xffffffff\n"));
    EXPECT_TRUE(contains("vid:0x1234"));

    xftest::clearPrinted();
    // The second camera has index 1 but device node /dev/video2, so a path must not be treated as
    // an index.
    EXPECT_EQ(run({"-i", "-p", "/dev/video2"}), 0);
    EXPECT_TRUE(printed("|SECOND"));

    xftest::clearPrinted();
    EXPECT_EQ(run({"-i", "-d", "-:5248"}), -1);
    EXPECT_TRUE(printed("Upgrade error!\n"));

    xftest::clearPrinted();
    // Three cameras have the indexes 0 to 2, which makes 3 the first one out of range.
    EXPECT_EQ(run({"-i", "-I", "3"}), -1);
    EXPECT_TRUE(printed("Upgrade error!\n"));
    EXPECT_FALSE(contains("\nexit\n"));
}

TEST_F(XuflashAppTest, IndexArgumentDiagnostics)
{
    system->addCamera("1-4");
    // The index may be written in hexadecimal.
    EXPECT_EQ(run({"-i", "-I", "0x0"}), 0);
    EXPECT_EQ(options.index, 0);
    xftest::clearPrinted();
    // Digits followed by other characters are an error, while text without any digits, as in the
    // run below, only prints a message and the run goes on to succeed.
    EXPECT_EQ(run({"-i", "-I", "1abc"}), -1);
    EXPECT_TRUE(printed("Something went wrong with the argument of --intf\n"));
    xftest::clearPrinted();
    EXPECT_EQ(run({"-i", "-I", "abc"}), 0);
    EXPECT_TRUE(printed("No digits were found from the argument of --intf\n"));
}

TEST_F(XuflashAppTest, ListingCountsOnlyCamerasWithTheModuleUnit)
{
    system->addCamera("1-4");
    // The last argument creates this camera without the module unit, so it must be neither listed
    // nor counted.
    system->addCamera("1-6", 0x4b5d, 0x5236, false);
    EXPECT_EQ(run({"-l", "-i"}), 0);
    EXPECT_TRUE(printed("device 0 name:Helmix L50 Conference Bar, path:usb#vid_4b5d&pid_5248&mi_00#1-4:1.0#/dev/video0\n"));
    EXPECT_TRUE(printed("Find 1 UVC devices\n"));
}

TEST_F(XuflashAppTest, PackageUpgradeWaitsForTheCameraToComeBack)
{
    auto module = system->addCamera("1-4");
    const std::string path = package();
    ASSERT_EQ(run({"-P", path}), 0) << xftest::printedText();
    EXPECT_TRUE(module->hasReceived(0x21, "L50_1.4.13.pkg"));
    EXPECT_TRUE(printed("PKG Upgrade ...\n"));
    EXPECT_TRUE(printed("Please wait for the upgrade to complete ...\n"));
    EXPECT_TRUE(printed("PKG Upgrade Complete!\n"));
    // one second after the last packet, ten seconds, then one per listing without the camera
    EXPECT_EQ(pace.sleeps, (std::vector<unsigned>{1000, 10000, 1000, 1000}));
    EXPECT_EQ(xftest::printed().back(), "\nexit\n");
}

TEST_F(XuflashAppTest, CameraBackWithinTenSecondsNeedsNoFurtherWait)
{
    auto module = system->addCamera("1-4");
    CameraModuleEmulator::Faults faults;
    // The camera is already present in the first listing after the ten-second wait, so no polling
    // wait is added.
    faults.absentListingsAfterRestart = 0;
    module->setFaults(faults);
    ASSERT_EQ(run({"-P", package()}), 0);
    EXPECT_EQ(pace.sleeps, (std::vector<unsigned>{1000, 10000}));
}

TEST_F(XuflashAppTest, CameraThatNeverReturnsFailsTheUpgrade)
{
    auto module = system->addCamera("1-4");
    CameraModuleEmulator::Faults faults;
    // Far more absent listings than the app polls for, so the time limit is what ends the wait.
    faults.absentListingsAfterRestart = 100000;
    module->setFaults(faults);
    EXPECT_EQ(run({"-P", package()}), -1);
    EXPECT_TRUE(printed("Upgrade Timout!\n"));
    EXPECT_TRUE(printed("Upgrade error!\n"));
    EXPECT_FALSE(contains("Complete"));
    EXPECT_FALSE(contains("\nexit\n"));
    // One wait of 1000 ms follows the last packet and 301 belong to the polling, 302 in all; the
    // ten-second wait is recorded as 10000 and not counted here.
    EXPECT_EQ(std::count(pace.sleeps.begin(), pace.sleeps.end(), 1000u), 1 + 301);
}

TEST_F(XuflashAppTest, CancelledWaitFailsTheUpgrade)
{
    auto module = system->addCamera("1-4");
    // The first two waits are the fixed 1000 and 10000 ms, so the third is the first polling wait.
    // The hook runs before FakePace reads the cancel flag, so this same wait already returns
    // false.
    pace.onSleep = [&](size_t count) { if (count == 3) pace.cancel(); };
    EXPECT_EQ(run({"-P", package()}), -1);
    EXPECT_TRUE(printed("Upgrade error!\n"));
    EXPECT_FALSE(contains("Complete"));
}

TEST_F(XuflashAppTest, FailedOrEmptyUpgradesAreNotReportedComplete)
{
    system->addCamera("1-4");
    // The content is the same as in the successful upgrades; only the file name differs, and that
    // alone makes the upgrade fail.
    EXPECT_EQ(run({"-P", package("fw.pkg")}), -1);
    EXPECT_TRUE(printed("PKG Upgrade Error!\n"));
    EXPECT_TRUE(printed("run cmd error!\n"));
    EXPECT_FALSE(contains("Complete"));

    xftest::clearPrinted();
    EXPECT_EQ(run({"-M", dir.write("L50.bin", "x")}), -1);
    EXPECT_TRUE(printed("file type error\n"));
    EXPECT_TRUE(printed("MTD Upgrade Error!\n"));
    EXPECT_TRUE(printed("Upgrade error!\n"));

    xftest::clearPrinted();
    // The check on the waits below must cover only the run that follows.
    pace.sleeps.clear();
    EXPECT_EQ(run({"-P", ""}), 0);
    EXPECT_FALSE(contains("Complete"));
    EXPECT_FALSE(contains("Please wait"));
    EXPECT_TRUE(pace.sleeps.empty());
}

TEST_F(XuflashAppTest, CommandsRunInOrderAndStopAtTheFirstFailure)
{
    auto module = system->addCamera("1-4");
    CameraModuleEmulator::Faults faults;
    // Lets the camera reappear at once after the restart that -r causes.
    faults.absentListingsAfterRestart = 0;
    module->setFaults(faults);
    module->addFile("btl_log.tar.gz", std::vector<uint8_t>(100, 'l'));
    const std::string send = dir.write("notes.txt", "hello");
    // One run carries four commands, each checked by its own effect: the log saved in the
    // directory, the file received by the module, the new serial number and a single restart.
    EXPECT_EQ(run({"-L", dir.path() + "/", "-D", send, "-S", "NEWSN", "-r"}), 0) << xftest::printedText();
    EXPECT_EQ(hxtest::TempDir::read(dir.file("btl_log.tar.gz")), std::string(100, 'l'));
    EXPECT_TRUE(module->hasReceived(0x23, "notes.txt"));
    EXPECT_EQ(module->identity().serialNumber, "NEWSN");
    EXPECT_TRUE(printed("Set SN:NEWSN\n"));
    EXPECT_TRUE(printed("Device Reboot\n"));
    EXPECT_EQ(module->restarts(), 1u);

    // The first run printed the reboot line, so without clearing the check that it is missing
    // would fail.
    xftest::clearPrinted();
    // Receiving this name fails, and the reboot queued behind it must then not be carried out.
    EXPECT_EQ(run({"-U", "../escape", "-r"}), -1);
    EXPECT_TRUE(printed("ReceiveFile Error!\n"));
    EXPECT_FALSE(printed("Device Reboot\n"));
}

} // namespace
