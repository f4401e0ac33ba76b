/*
 * Checks how CameraDevice keeps an emulated camera and the remembered settings in its config file
 * in step. Setters are driven through the device, then compared on three sides: the control values
 * and requests seen by the emulated node and unit, the sections in the file, and what the getters
 * answer. Open creates the file with its defaults, and for device type 16 it also sends remembered
 * settings to the camera, which is why several tests open twice. Further tests cover restore, two
 * threads sharing one device, and a device that has no command interface.
 */
#include <HXDevice/CameraDevice.h>
#include <HXDevice/CameraDevice5230.h>

#include <HXDeviceInterface/HXDeviceInterface5236.h>

#include "CameraTestBed.h"

#include <gtest/gtest.h>

#include <linux/videodev2.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <cerrno>
#include <thread>

using Fault = hxemu::CameraFeatureUnit::Fault;

namespace {

// A camera of device type 16 on the 5236 command set: Open pushes the remembered settings.
class Type16Camera : public CameraDevice {
public:
    Type16Camera(int vid, int pid, const std::string& path, const std::string& name,
                 std::shared_ptr<HXLog::HXLogger> logger)
        : CameraDevice(vid, pid, path, name, logger)
    {
        // Done in the constructor body because m_messageBinding is inherited and exists only once
        // the base is built. Without a command interface the device cannot even be opened.
        setCommandInterface(new HXDeviceInterface5236(path, static_cast<unsigned short>(vid),
                                                      static_cast<unsigned short>(pid), name, m_messageBinding));
    }
    std::string ProductCode() override { return "T16"; }
    HXDeviceType::DeviceType DeviceType() override { return HXDeviceType::Camera5236; }
};

using Bed5230 = CameraTestBed<CameraDevice5230>;
using Bed16 = CameraTestBed<Type16Camera>;

// Goes through the device, so the value it answers from changes along with the file. A direct edit
// of the file would need loadConfigFile before the getters see it.
void writeStored(Bed5230& bed, const std::string& key, const std::string& value)
{
    bed.device->writeConfigFile(key, value);
}

} // namespace

TEST(CameraDevice, FirstOpenCreatesTheFileWithDefaults)
{
    Bed5230 bed(0x5230);
    ASSERT_TRUE(bed.device->Open());
    RWIniFile file;
    ASSERT_EQ(file.ReadINI(bed.configPath()), 1);
    SubNode shared, own;
    ASSERT_TRUE(file.GetAllNodeFromSection("config", shared));
    ASSERT_TRUE(file.GetAllNodeFromSection(bed.section(), own));
    // A new file gives both sections the same 16 entries; the camera's own section starts as a
    // copy and only differs after later changes.
    EXPECT_EQ(shared.size(), 16u);
    EXPECT_EQ(own, shared);
    EXPECT_EQ(own.at("resolutionW"), "2560");
    EXPECT_EQ(own.at("whiteBalance"), "4500");
    EXPECT_EQ(own.at("degreeIndex"), "1");
    EXPECT_EQ(bed.device->configFilePath(), bed.configPath());
}

// A new section's image defaults stand where 50 stands on a 0-100 control: a camera whose
// control has another range starts in its middle, on a step from its minimum.
TEST(CameraDevice, ImageDefaultsStandInTheMiddleOfTheCamerasRange)
{
    // The middle is rounded down to a step counted from the minimum. For 1..255 with step 2, half
    // the span is 127, which gives 126 in whole steps, and 1 + 126 = 127. For 0..255 half of the
    // span is 127.5, so 127 is expected.
    struct Case {
        int minimum, maximum, step;
        const char* expected;
    } cases[] = {{0, 100, 1, "50"}, {-64, 64, 1, "0"}, {1, 255, 2, "127"}, {0, 255, 1, "127"}, {0, 100, 5, "50"}};
    for (const auto& c : cases) {
        Bed5230 bed(0x5230);
        vexlen::ControlInfo info;
        info.id = V4L2_CID_SHARPNESS;
        info.name = "Sharpness";
        info.minimum = c.minimum;
        info.maximum = c.maximum;
        info.step = c.step;
        // Both the control's default and its current value are the minimum, which is not the
        // expected result in any case, so neither can pass for the computed middle.
        info.defaultValue = c.minimum;
        info.type = V4L2_CTRL_TYPE_INTEGER;
        // Added before Open, because the first Open creates the section and works out its defaults
        // from the camera's ranges.
        bed.node().addControl(info, c.minimum);
        ASSERT_TRUE(bed.device->Open());
        EXPECT_EQ(bed.stored("sharpness"), c.expected) << c.minimum << ".." << c.maximum << " step " << c.step;
        long v = 0, lo, hi, st, df;
        ASSERT_TRUE(bed.device->getSharpness(v, lo, hi, st, df));
        EXPECT_EQ(std::to_string(v), c.expected);
        // The controls of 0..100 keep 50.
        EXPECT_EQ(bed.stored("contrast"), "50");
    }
}

TEST(CameraDevice, RememberedValuesAreClampedToTheCameraRange)
{
    Bed5230 bed(0x5230);
    ASSERT_TRUE(bed.device->Open());
    struct Case {
        const char* stored;
        long expected;
    } cases[] = {{"100", 64}, {"-100", -64}, {"12", 12}, {"junk", 0}};
    for (const auto& c : cases) {
        writeStored(bed, "brightness", c.stored);
        // 999 lies outside the range, so a getter that left the value alone would be noticed.
        // Expected are 100 cut to 64, -100 raised to -64, 12 unchanged, and "junk" read as 0.
        long v = 999, lo, hi, st, df;
        ASSERT_TRUE(bed.device->getBrightness(v, lo, hi, st, df));
        EXPECT_EQ(v, c.expected) << c.stored;
        EXPECT_EQ(lo, -64);
        EXPECT_EQ(hi, 64);
    }
    // Without a remembered zoom the camera's own value is the answer.
    bed.node().setControlValue(V4L2_CID_ZOOM_ABSOLUTE, 321);
    long v, lo, hi, st, df;
    ASSERT_TRUE(bed.device->_getZoom(v, lo, hi, st, df));
    EXPECT_EQ(v, 321);
}

TEST(CameraDevice, FocusAndWhiteBalanceNeedARememberedValue)
{
    Bed5230 bed(0x5230);
    ASSERT_TRUE(bed.device->Open());
    long v = 7, lo, hi, st, df;
    ASSERT_TRUE(bed.device->getFocus(v, lo, hi, st, df));
    EXPECT_EQ(v, 350);
    // A section without the keys: both getters fail although the camera answered.
    {
        RWIniFile file;
        file.ReadINI(bed.configPath());
        SubNode own;
        file.GetAllNodeFromSection(bed.section(), own);
        own.erase("focusValue");
        own.erase("whiteBalance");
        // Erasing works on the copy in `own`, so the shortened section has to be put back before
        // the file is written.
        file.SetSection(bed.section(), own);
        file.WriteINI(bed.configPath());
    }
    // The getters answer from values held in memory, so the edited file has to be loaded before
    // the missing keys take effect.
    bed.device->loadConfigFile();
    v = 7;
    EXPECT_FALSE(bed.device->getFocus(v, lo, hi, st, df));
    EXPECT_FALSE(bed.device->getWhiteBalance(v, lo, hi, st, df));
    // Neither failed getter may touch the output value: it still holds the 7 set before the calls.
    EXPECT_EQ(v, 7);
}

// The video page's field of view and the mini window's wheel mode edit one framing block
// (selector 16, read, changed, written back) from two threads: each read is followed by its own
// write before the other thread's read, so neither edit is lost.
TEST(CameraDevice, CommandsOfTwoThreadsDoNotInterleave)
{
    Bed16 bed(0x5236);
    ASSERT_TRUE(bed.device->Open());
    // Removes the requests Open made itself, since they would upset the count and the pairing
    // below.
    bed.node().clearLog();
    constexpr int kEdits = 300;
    std::thread fov([&] {
        for (int i = 0; i < kEdits; ++i)
            bed.device->setFov(1, 78);
    });
    std::thread wheel([&] {
        for (int i = 0; i < kEdits; ++i)
            bed.device->setWheelMode(i % 2 == 0);
    });
    fov.join();
    wheel.join();
    std::vector<vexlen::UvcQuery> framing;
    // Other queries on the selector are left out, because only the reads and writes of the block
    // have to form pairs.
    for (const auto& request : bed.node().xuRequests())
        if (request.selector == 16 && (request.query == vexlen::UvcQuery::GetCur || request.query == vexlen::UvcQuery::SetCur))
            framing.push_back(request.query);
    // Two threads with 300 edits each, and one read plus one write per edit, give 1200 requests.
    // The pairing loop relies on this count.
    ASSERT_EQ(framing.size(), size_t(4 * kEdits));
    // An interleaved edit would show up as two reads in a row, so strict read, write pairs prove
    // that an edit holds the device from its read to its write.
    for (size_t i = 0; i < framing.size(); i += 2) {
        ASSERT_EQ(framing[i], vexlen::UvcQuery::GetCur) << i;
        ASSERT_EQ(framing[i + 1], vexlen::UvcQuery::SetCur) << i;
    }
}

TEST(CameraDevice, FieldOfViewFromTheDegreeIndex)
{
    Bed5230 bed(0x5230);
    ASSERT_TRUE(bed.device->Open());
    // An unknown index such as 7 falls back to 95 degrees without solo framing. Index 3 gives the
    // same 95 degrees and differs from index 2 only by the solo flag.
    struct Case {
        const char* index;
        short degrees;
        bool solo;
    } cases[] = {{"0", 65, false}, {"1", 78, false}, {"2", 95, false}, {"7", 95, false}, {"3", 95, true}};
    for (const auto& c : cases) {
        writeStored(bed, "degreeIndex", c.index);
        short degrees = 0;
        // Starts as the opposite of the expected value, so a getter that succeeds without writing
        // its result fails the check.
        bool solo = !c.solo;
        EXPECT_TRUE(bed.device->getFov(degrees));
        EXPECT_TRUE(bed.device->getSoloFrame(solo));
        EXPECT_EQ(degrees, c.degrees) << c.index;
        EXPECT_EQ(solo, c.solo) << c.index;
    }
}

TEST(CameraDevice, SetterRemembersOnlyWhatTheCameraTook)
{
    Bed5230 bed(0x5230);
    ASSERT_TRUE(bed.device->Open());
    ASSERT_TRUE(bed.device->setBrightness(20));
    EXPECT_EQ(bed.stored("brightness"), "20");
    EXPECT_EQ(bed.stored("brightness", "config"), "20");
    // From here on the camera refuses brightness with EIO. The 30 must reach neither the file nor
    // the values in memory, so both still say 20.
    bed.node().failControl(V4L2_CID_BRIGHTNESS, 0, EIO);
    EXPECT_FALSE(bed.device->setBrightness(30));
    EXPECT_EQ(bed.stored("brightness"), "20");
    EXPECT_EQ(bed.device->readConfigFile("brightness"), "20");

    // Horizontal flip (selector 17) refused: the page keeps showing the camera's value.
    bed.unit().setFault(17, Fault::Refuse);
    EXPECT_FALSE(bed.device->setHorizontalFlip(true));
    EXPECT_EQ(bed.stored("horiFilp"), "0");
    bed.unit().setFault(17, Fault::None);
    EXPECT_TRUE(bed.device->setHorizontalFlip(true));
    EXPECT_EQ(bed.stored("horiFilp"), "1");
}

TEST(CameraDevice, PanWithoutApplyOnlyStores)
{
    Bed5230 bed(0x5230);
    ASSERT_TRUE(bed.device->Open());
    // Clears what Open may have left, so an empty write list below speaks for setPan alone.
    bed.node().clearLog();
    EXPECT_TRUE(bed.device->setPan(100, false));
    EXPECT_EQ(bed.stored("pan"), "100");
    EXPECT_TRUE(bed.node().controlWrites().empty());
    // The parameter is unsigned, so -20 arrives as a huge wrapped number and has to be turned back
    // into a signed value before it is stored and sent.
    EXPECT_TRUE(bed.device->setPan(static_cast<unsigned long>(-20L), true));
    EXPECT_EQ(bed.stored("pan"), "-20");
    long v, lo, hi, st, df;
    ASSERT_TRUE(bed.device->_getPan(v, lo, hi, st, df));
    EXPECT_EQ(v, -20);
    bed.node().failControl(V4L2_CID_PAN_ABSOLUTE, 0, EIO);
    EXPECT_FALSE(bed.device->setPan(30, true));
    EXPECT_EQ(bed.stored("pan"), "-20");
    // A restore drops the remembered pan; the camera's own is read again.
    bed.device->restoreConfigFile();
    EXPECT_EQ(bed.stored("pan"), "");
    // Error 0 lifts the failure again, so the camera can be asked. It still stands at -20, because
    // the move to 30 was refused.
    bed.node().failControl(V4L2_CID_PAN_ABSOLUTE, 0, 0);
    ASSERT_TRUE(bed.device->_getPan(v, lo, hi, st, df));
    EXPECT_EQ(v, -20);
}

TEST(CameraDevice, ForceUpdateFlagRefusesStreamSettingsButStoresThem)
{
    Bed16 bed(0x5236);
    auto state = bed.unit().state();
    state.forceOta = 1;
    // The flag has to be in the unit before Open, so that the device knows of it when the stream
    // setters are called.
    bed.unit().setState(state);
    ASSERT_TRUE(bed.device->Open());
    EXPECT_TRUE(bed.device->needForceUpdate());
    EXPECT_FALSE(bed.device->setFps(25));
    EXPECT_FALSE(bed.device->setResolution(640, 480));
    EXPECT_FALSE(bed.device->setFPSAndResolution(800, 600, 15));
    // The last call wins: 15 replaces 25 and 800x600 replaces 640x480. Unlike a refused image
    // setting, a refused stream setting is still remembered.
    EXPECT_EQ(bed.device->readConfigFile("fps"), "15");
    EXPECT_EQ(bed.device->readConfigFile("resolutionW"), "800");
    EXPECT_EQ(bed.device->readConfigFile("resolutionH"), "600");
}

TEST(CameraDevice, OpenOfOtherModelsSendsNoSetting)
{
    Bed5230 bed(0x5230);
    bed.node().clearLog();
    ASSERT_TRUE(bed.device->Open());
    EXPECT_TRUE(bed.node().controlWrites().empty());
    // Selector 16 carries the framing block, so Open leaves the field of view alone as well as the
    // ordinary controls.
    EXPECT_TRUE(bed.unit().writes(16).empty());
    EXPECT_FALSE(bed.device->needForceUpdate());
}

TEST(CameraDevice, OpenOfType16TurnsTheResolutionToTheScreenOrientation)
{
    // The two sides are swapped only when they do not fit the screen: 1920x1080 on a vertical
    // screen becomes 1080x1920, while on a horizontal one it stays. A stored 0x0 first becomes
    // 1920x1080 and is then turned the same way.
    struct Case {
        const char* w;
        const char* h;
        bool vertical;
        const char* expectW;
        const char* expectH;
    } cases[] = {
        {"1920", "1080", true, "1080", "1920"}, {"720", "1280", false, "1280", "720"},
        {"0", "0", false, "1920", "1080"},      {"0", "0", true, "1080", "1920"},
        {"1280", "720", true, "720", "1280"},   {"1920", "1080", false, "1920", "1080"},
    };
    for (const auto& c : cases) {
        Bed16 bed(0x5236);
        auto state = bed.unit().state();
        state.verticalScreen = c.vertical;
        bed.unit().setState(state);
        // The first Open creates and loads the file. Only then can the case's size be stored, and
        // the second Open is the one that turns it.
        ASSERT_TRUE(bed.device->Open());
        bed.device->writeConfigFile("resolutionW", c.w);
        bed.device->writeConfigFile("resolutionH", c.h);
        ASSERT_TRUE(bed.device->Open());
        EXPECT_EQ(bed.stored("resolutionW"), c.expectW) << c.w << "x" << c.h << " " << c.vertical;
        EXPECT_EQ(bed.stored("resolutionH"), c.expectH) << c.w << "x" << c.h << " " << c.vertical;
    }
}

TEST(CameraDevice, OpenOfType16PushesRememberedImageSettings)
{
    Bed16 bed(0x5236);
    ASSERT_TRUE(bed.device->Open());
    bed.device->writeConfigFile("brightness", "-7");
    bed.device->writeConfigFile("autoFocus", "0");
    bed.device->writeConfigFile("focusValue", "222");
    bed.node().clearLog();
    // Opening again pushes the three values stored above. They are looked up in the emulated node,
    // since the file would show them even if nothing had been sent.
    ASSERT_TRUE(bed.device->Open());
    EXPECT_EQ(bed.node().controlValue(V4L2_CID_BRIGHTNESS), -7);
    EXPECT_EQ(bed.node().controlValue(V4L2_CID_FOCUS_AUTO), 0);
    EXPECT_EQ(bed.node().controlValue(V4L2_CID_FOCUS_ABSOLUTE), 222);
}

TEST(CameraDevice, RgbWhiteBalanceWithoutEnableOnlyStores)
{
    Bed5230 bed(0x5230);
    ASSERT_TRUE(bed.device->Open());
    // Taken as a base, so the check counts only the writes made by the next call.
    const size_t before = bed.unit().writes(23).size();
    EXPECT_TRUE(bed.device->setWhiteBalanceWithRGB(10, 20, 30, false));
    EXPECT_EQ(bed.unit().writes(23).size(), before);
    EXPECT_EQ(bed.stored("whiteBalanceRGBEnable"), "0");
    EXPECT_EQ(bed.stored("whiteBalanceR"), "10");
    EXPECT_EQ(bed.stored("whiteBalanceG"), "20");
    EXPECT_EQ(bed.stored("whiteBalanceB"), "30");
    unsigned char r = 0, g = 0, b = 0;
    // Starts as true, so the stored "0" has to be what clears it.
    bool enable = true;
    ASSERT_TRUE(bed.device->_getWhiteBalanceWithRGB(r, g, b, enable));
    EXPECT_EQ(r, 10);
    EXPECT_FALSE(enable);
    EXPECT_TRUE(bed.device->setWhiteBalanceWithRGB(1, 2, 3, true));
    EXPECT_EQ(bed.stored("whiteBalanceRGBEnable"), "1");
    // Automatic white balance is turned off before a fixed temperature is set. Setting the
    // temperature also clears the RGB flag, 1 to 0, so only one of the two manual ways is marked
    // as active.
    bed.device->setAutoWhiteBalance(0);
    ASSERT_TRUE(bed.device->setWhiteBalance(5000));
    EXPECT_EQ(bed.stored("whiteBalanceRGBEnable"), "0");
    EXPECT_EQ(bed.stored("whiteBalance"), "5000");
}

TEST(CameraDevice, FovModeIsWrittenWhenMissing)
{
    Bed5230 bed(0x5230);
    ASSERT_TRUE(bed.device->Open());
    unsigned char mode = 9;
    // This getter also writes: a missing mode is answered with 0 and stored in both sections, so
    // the next reader finds it.
    EXPECT_TRUE(bed.device->getFovMode(mode));
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(bed.stored("fovMode"), "0");
    EXPECT_EQ(bed.stored("fovMode", "config"), "0");
    // Changed at the camera and not through the device, so the stored 250 proves that setFovMode
    // asks the camera for its current zoom and saves it.
    bed.node().setControlValue(V4L2_CID_ZOOM_ABSOLUTE, 250);
    EXPECT_TRUE(bed.device->setFovMode(1));
    EXPECT_EQ(bed.stored("zoom"), "250");
    EXPECT_EQ(bed.stored("fovMode"), "1");
}

TEST(CameraDevice, TwoCamerasOfOneModelShareOneFile)
{
    Bed5230 bed(0x5230);
    // The same model with another index gets a serial number of its own, and with it a section of
    // its own in the common file.
    hxemu::CameraEmulator second(hxemu::CameraEmulator::identityFor(0x5230, 1));
    second.plugInto(*bed.system);
    CameraDevice5230 other(0x4B5D, 0x5230, second.identity().captureNode, "cam2", nullptr);
    ASSERT_TRUE(bed.device->Open());
    ASSERT_TRUE(other.Open());
    ASSERT_TRUE(bed.device->setBrightness(40));
    const std::string otherSection = second.identity().serialNumber + "_config";
    EXPECT_EQ(bed.stored("brightness"), "40");
    EXPECT_EQ(bed.stored("brightness", "config"), "40");
    // The other camera keeps its default: the middle of its brightness range, -64..64.
    EXPECT_EQ(bed.stored("brightness", otherSection), "0");
    RWIniFile file;
    file.ReadINI(bed.configPath());
    // The shared section plus one for each of the two cameras.
    EXPECT_EQ(file.GetSize(), 3u);
}

TEST(CameraDevice, DeviceStatusFollowsTheInterface)
{
    Bed5230 bed(0x5230);
    EXPECT_EQ(bed.device->DeviceStatus(), 1);
    ASSERT_TRUE(bed.device->Open());
    EXPECT_EQ(bed.device->DeviceStatus(), 0);
    EXPECT_TRUE(bed.device->Close());
    EXPECT_EQ(bed.device->DeviceStatus(), 1);
}

TEST(CameraDevice, RestoreWaitsThenReturnsTheStateToNormal)
{
    Bed5230 bed(0x5230);
    ASSERT_TRUE(bed.device->Open());
    bed.device->setBrightness(10);
    std::vector<int> states;
    auto sub = bed.device->DeviceStateChangedObservable().subscribe([&](IHXDevice::DeviceState s) {
        // The bed's mutex is borrowed to guard `states`, since the events may arrive on another
        // thread while the test reads the list.
        std::lock_guard<std::mutex> lock(bed.pauseMutex);
        states.push_back(s);
    });
    EXPECT_TRUE(bed.device->RestoreDevice());
    // The restored value is worked out from the range again: 0 is the middle of -64..64, while
    // contrast with its 0..100 gets 50.
    EXPECT_EQ(bed.stored("brightness"), "0");
    EXPECT_EQ(bed.stored("contrast"), "50");
    EXPECT_EQ(bed.unit().modes().back(), 0x0101);
    // The state is set before its event goes out: wait for the event, not the state, so that no
    // event reaches `states` after the test has left.
    auto eventsSeen = [&] {
        std::lock_guard<std::mutex> lock(bed.pauseMutex);
        return states.size();
    };
    for (int i = 0; i < 2000 && eventsSeen() < 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(bed.device->GetDeviceState(), IHXDevice::Normal);
    std::lock_guard<std::mutex> lock(bed.pauseMutex);
    // The long wait is made of 100 short pauses, which the bed records one by one.
    EXPECT_EQ(std::count(bed.pauses.begin(), bed.pauses.end(), 100), 100);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0], IHXDevice::Upgrading);
}

TEST(CameraDevice, WithoutInterfaceEverythingFails)
{
    hxtest::TempDir home;
    // Points the config folder at the temporary one before the device exists, so nothing is read
    // from or written to the user's real settings.
    setenv("XDG_CONFIG_HOME", home.path().c_str(), 1);
    // The base class is used directly, and no constructor of a model installs a command interface.
    CameraDevice device(0x4B5D, 0x5230, "/dev/video9", "none", nullptr);
    long v, lo, hi, st, df;
    EXPECT_FALSE(device.Open());
    EXPECT_FALSE(device.Close());
    EXPECT_FALSE(device.IsOpen());
    EXPECT_EQ(device.Name(), "");
    EXPECT_EQ(device.SN(), "");
    EXPECT_FALSE(device.getBrightness(v, lo, hi, st, df));
    EXPECT_FALSE(device.setBrightness(1));
    // Even the form that elsewhere only stores the value fails without an interface.
    EXPECT_FALSE(device.setPan(1, false));
    EXPECT_EQ(device.readConfigFile("fps"), "");
    EXPECT_FALSE(device.setErrorCallBack([](int) {}));
    EXPECT_EQ(device.DeviceStatus(), 1);
    // The identifier is the path given to the constructor, so it is available without an
    // interface.
    EXPECT_EQ(device.DeviceId(), "/dev/video9");
    EXPECT_EQ(device.TransferType(), HXDeviceType::UsbVideo);
}

// The output mode chooses the stream format; other modes are stored and leave it; a page's worker
// and the preview read it while another thread writes it.
TEST(CameraDevice, OutputModeSetsTheStreamFormat)
{
    Bed5230 bed(0x5230);
    ASSERT_TRUE(bed.device->Open());
    EXPECT_EQ(bed.device->streamFormat(), "MJPG");
    // The order of the cases matters, because modes 7 and 2 keep whatever format came before: 7
    // after 1 stays YUV, 2 after 0 stays MJPG. The last case shows that mode 1 still switches
    // afterwards.
    struct Case {
        unsigned char mode;
        const char* format;
    } cases[] = {{1, "YUV"}, {7, "YUV"}, {0, "MJPG"}, {2, "MJPG"}, {1, "YUV"}};
    for (const Case& c : cases) {
        EXPECT_TRUE(bed.device->setOutputmode(c.mode));
        unsigned char stored = 99;
        EXPECT_TRUE(bed.device->getOutputmode(stored));
        EXPECT_EQ(stored, c.mode);
        EXPECT_EQ(bed.device->streamFormat(), c.format) << int(c.mode);
    }

    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int i = 0; i < 2000; ++i)
            bed.device->setStreamFormat(i % 2 ? "YUV" : "MJPG");
        done = true;
    });
    while (!done) {
        const std::string format = bed.device->streamFormat();
        // The reader must get a whole string each time. Without locking around the shared text it
        // could see a mix of both formats or memory already released.
        ASSERT_TRUE(format == "YUV" || format == "MJPG") << format;
    }
    writer.join();
}
