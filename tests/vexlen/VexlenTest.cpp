/*
 * Exercises the Vexlen facade against an emulated camera: matching a device by text, opening it,
 * transferring extension-unit blocks, and reading or setting V4L2 properties. Bed plugs the camera
 * into a fake video system, hands that system to the facade and collects its log lines, so a test
 * can compare return values, log text and the state inside the camera. openDevice returns true
 * even when nothing was bound; isOpened tells whether a camera is held. After a lost camera, the
 * facade needs closeDevice and then openDevice before transfers work again.
 */
#include <Vexlen/Vexlen.h>

#include "CameraEmulator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <linux/videodev2.h>

#include <algorithm>
#include <cerrno>

using hxemu::CameraEmulator;
using hxemu::CameraFeatureUnit;
using hxemu::FakeVideoSystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// The order of the members matters: system must exist before vexlen is built from it, and lines is
// destroyed after vexlen, which holds a callback that appends to it.
struct Bed {
    std::shared_ptr<FakeVideoSystem> system = std::make_shared<FakeVideoSystem>();
    CameraEmulator camera;
    std::vector<std::string> lines;
    Vexlen vexlen{system};

    explicit Bed(bool plug = true, bool metadataFirst = false)
    {
        if (plug)
            camera.plugInto(*system, metadataFirst);
        // The callback captures this, so a Bed has to stay where it was constructed.
        vexlen.setLogCallBack([this](std::string line) { lines.push_back(std::move(line)); });
    }
    // Compares whole lines, not fragments.
    bool contains(const std::string& text) const
    {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }
    int count(const std::string& text) const
    {
        return static_cast<int>(std::count(lines.begin(), lines.end(), text));
    }
};

} // namespace

TEST(Vexlen, NewFacadeIsClosedAndRefusesEverything)
{
    Bed bed(false);
    // The preset values 7 and 9 show that a refused getter leaves the caller's variables alone.
    long v = 7, mn = 7, mx = 7, st = 7, df = 7;
    unsigned char on = 9;
    unsigned char buffer[100] = {};
    EXPECT_FALSE(bed.vexlen.isOpened());
    EXPECT_EQ(bed.vexlen.getWidth(), 0);
    EXPECT_EQ(bed.vexlen.getHeight(), 0);
    EXPECT_FALSE(bed.vexlen.getBrightness(v, mn, mx, st, df));
    EXPECT_FALSE(bed.vexlen.getAutoFocus(on));
    EXPECT_FALSE(bed.vexlen.setZoom(200));
    EXPECT_FALSE(bed.vexlen.setAutoWhiteBalance(1));
    EXPECT_FALSE(bed.vexlen.executeExtendGetCmd(14, buffer, 100, 6));
    EXPECT_FALSE(bed.vexlen.getStreamingFlag());
    EXPECT_FALSE(bed.vexlen.setResolution(1280, 720));
    EXPECT_EQ(v, 7);
    EXPECT_EQ(on, 9);
    EXPECT_TRUE(bed.lines.empty());
    bed.vexlen.closeDevice();
    // Closing is logged even though nothing was open, and it is the first line this facade has
    // logged.
    EXPECT_THAT(bed.lines, ElementsAre("Vexlen closeDevice"));
}

TEST(Vexlen, UnmatchedTextOpensNothingButReturnsTrue)
{
    Bed bed;
    // The true result only says that the call ran; the failure shows in isOpened and in the log.
    EXPECT_TRUE(bed.vexlen.openDevice("VID_4B5D&PID_9999", "", 0, 0));
    EXPECT_FALSE(bed.vexlen.isOpened());
    ASSERT_GE(bed.lines.size(), 3u);
    EXPECT_EQ(bed.lines[0], "存在的UVC设备为:");
    // Only the capture node is listed, by its composed display name.
    EXPECT_EQ(bed.lines[1], "/dev/video0#vid_4b5d&pid_5236&mi_00#{65e8773d-8f56-11d0-a3b9-00a0c9223196}\\global "
                            "Helmix 5236: Helmix 5236 (Helmix 5236)");
    EXPECT_EQ(bed.lines[2], "打开UVC失败");
    EXPECT_EQ(bed.lines.size(), 3u);
    long v, mn, mx, st, df;
    EXPECT_FALSE(bed.vexlen.getBrightness(v, mn, mx, st, df));
    // A node whose name does not match is never opened, not even to probe it.
    EXPECT_EQ(bed.system->openCount("/dev/video0"), 0);

    // Resolution setters need an implementation, not an open device.
    bed.lines.clear();
    EXPECT_TRUE(bed.vexlen.setResolution(1280, 720));
    EXPECT_THAT(bed.lines, ElementsAre("setResolution w: 1280 h: 720"));
    // The setter logs and returns true, but the reported width stays 1920 and does not become
    // 1280. It is also non-zero here without an open device, unlike on a new facade.
    EXPECT_EQ(bed.vexlen.getWidth(), 1920);
    EXPECT_TRUE(bed.vexlen.setFPS(15));
    EXPECT_TRUE(bed.vexlen.setFPSAndResolution(640, 480, 30));
    EXPECT_EQ(bed.lines[1], "setFPS  fps: 15");
    EXPECT_EQ(bed.lines[2], "setFPSAndResolution w: 640 h: 480 fps: 30");
}

struct MatchCase {
    const char* matchText;
    bool opens;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MatchCase. It makes a failed case show its text.
void PrintTo(const MatchCase& c, std::ostream* os) { *os << '"' << c.matchText << '"'; }

class VexlenMatching : public ::testing::TestWithParam<MatchCase> {};

TEST_P(VexlenMatching, BindsTheCaptureNodeByAnyFragmentOfItsName)
{
    // With the metadata node first, simply taking the first node would bind /dev/video1, which the
    // open counts below would reveal.
    Bed bed(true, /*metadataFirst=*/true);
    EXPECT_TRUE(bed.vexlen.openDevice(GetParam().matchText, "", 0, 0));
    EXPECT_EQ(bed.vexlen.isOpened(), GetParam().opens);
    EXPECT_EQ(bed.system->openCount("/dev/video0"), GetParam().opens ? 1 : 0);
    EXPECT_EQ(bed.system->openCount("/dev/video1"), 0); // never the metadata node
    EXPECT_EQ(bed.vexlen.getVideoNode(), GetParam().opens ? "/dev/video0" : "");
    EXPECT_EQ(bed.contains("打开UVC成功"), GetParam().opens);
}

// Matching ignores case and accepts a fragment from any place in the display name; the empty text
// fits any name. MI_02 does not occur in the name, and /dev/video1 is not offered as a candidate.
INSTANTIATE_TEST_SUITE_P(Texts, VexlenMatching,
                         ::testing::Values(MatchCase{"VID_4B5D&PID_5236&MI_00", true},
                                           MatchCase{"vid_4b5d&pid_5236", true},
                                           MatchCase{"helmix 5236", true}, MatchCase{"/dev/video0", true},
                                           MatchCase{"", true}, MatchCase{"VID_4B5D&PID_5236&MI_02", false},
                                           MatchCase{"/dev/video1", false}));

TEST(Vexlen, SecondOpenKeepsTheFirstMatchText)
{
    Bed bed;
    EXPECT_TRUE(bed.vexlen.openDevice("NO SUCH CAMERA", "", 0, 0));
    // This text would match, but the facade still searches for the first one, so a second failure
    // is logged. The text is kept even though the first open bound nothing.
    EXPECT_TRUE(bed.vexlen.openDevice("VID_4B5D&PID_5236", "", 0, 0));
    EXPECT_FALSE(bed.vexlen.isOpened());
    EXPECT_EQ(bed.count("打开UVC失败"), 2);
}

TEST(Vexlen, OpenOnABoundCameraKeepsItOpen)
{
    Bed bed;
    ASSERT_TRUE(bed.vexlen.openDevice("PID_5236", "", 0, 0));
    ASSERT_TRUE(bed.vexlen.isOpened());
    // The second call finds the camera bound and returns without opening the node again or logging
    // another success.
    EXPECT_TRUE(bed.vexlen.openDevice("PID_5236", "", 0, 0));
    EXPECT_TRUE(bed.vexlen.isOpened());
    EXPECT_EQ(bed.count("打开UVC成功"), 1);
    EXPECT_EQ(bed.system->openCount("/dev/video0"), 1);
}

TEST(Vexlen, ExtensionGetLogsSelectorAndBuffer)
{
    Bed bed;
    ASSERT_TRUE(bed.vexlen.openDevice("PID_5236", "", 0, 0));
    bed.lines.clear();
    unsigned char buffer[100] = {};
    ASSERT_TRUE(bed.vexlen.executeExtendGetCmd(14, buffer, 100, 6));
    EXPECT_STREQ(reinterpret_cast<char*>(buffer), "HX5236A0001");
    ASSERT_EQ(bed.lines.size(), 5u);
    EXPECT_EQ(bed.lines[0], "[XU GET] CS");
    // The selector 14 is logged as four bytes with the low byte first, hence 0e followed by three
    // zeros.
    EXPECT_EQ(bed.lines[1], "0e 00 00 00 \n");
    EXPECT_EQ(bed.lines[2], "[XU GET] BUFF");
    // Each of the 100 bytes takes three characters, two hex digits and a space, and the newline
    // makes 301.
    EXPECT_EQ(bed.lines[3].size(), 301u);
    // 48 58 35 32 are the characters HX52, the start of the text checked above.
    EXPECT_EQ(bed.lines[3].substr(0, 12), "48 58 35 32 ");
    EXPECT_EQ(bed.lines[3].back(), '\n');
    EXPECT_EQ(bed.lines[4], "[XU GET] true");

    // The unit comes from the descriptors (5), whatever the caller passes.
    auto requests = bed.camera.node()->xuRequests();
    ASSERT_FALSE(requests.empty());
    for (const auto& r : requests)
        EXPECT_EQ(r.unit, 5);
}

TEST(Vexlen, ExtensionSetWritesTheBlockAndLogsFalseOnRefusal)
{
    Bed bed;
    ASSERT_TRUE(bed.vexlen.openDevice("PID_5236", "", 0, 0));
    // Byte 0 is 1 and the rest are zero, which turns the horizontal flip on through selector 17.
    unsigned char block[100] = {1};
    EXPECT_TRUE(bed.vexlen.executeExtendSetCmd(17, block, 100, 6));
    EXPECT_TRUE(bed.camera.unit()->state().horizontalFlip);

    bed.camera.unit()->setFault(17, CameraFeatureUnit::Fault::Refuse);
    // Cleared so that the lines checked next come from the refused write and not from the
    // successful one.
    bed.lines.clear();
    EXPECT_FALSE(bed.vexlen.executeExtendSetCmd(17, block, 100, 6));
    EXPECT_TRUE(bed.contains("[XU] SendData failed, return false"));
    EXPECT_EQ(bed.lines.back(), "[XU SET] false");
    EXPECT_TRUE(bed.contains("[XU SET] CS"));

    // An answer that is too short and one that never comes must both end in false, as the refusal
    // does.
    for (auto fault : {CameraFeatureUnit::Fault::ShortAnswer, CameraFeatureUnit::Fault::Silent}) {
        bed.camera.unit()->setFault(18, fault);
        unsigned char buffer[100] = {};
        EXPECT_FALSE(bed.vexlen.executeExtendGetCmd(18, buffer, 100, 6));
    }
    // A control the unit does not have.
    EXPECT_FALSE(bed.vexlen.executeExtendGetCmd(15, block, 100, 6));
}

TEST(Vexlen, ShorterControlReadsZeroFilled)
{
    Bed bed;
    auto state = bed.camera.unit()->state();
    state.antiFlicker = 2;
    bed.camera.unit()->setState(state);
    // The control shrinks to 4 bytes while the caller still asks for 100. The 0xEE fill below
    // makes an unwritten tail visible: byte 0 must be 2 and bytes 1 to 99 must be 0.
    bed.camera.unit()->setControlLength(18, 4);
    ASSERT_TRUE(bed.vexlen.openDevice("PID_5236", "", 0, 0));
    unsigned char buffer[100];
    std::fill(std::begin(buffer), std::end(buffer), 0xEE);
    ASSERT_TRUE(bed.vexlen.executeExtendGetCmd(18, buffer, 100, 6));
    EXPECT_EQ(buffer[0], 2);
    EXPECT_TRUE(std::all_of(buffer + 1, buffer + 100, [](unsigned char b) { return b == 0; }));
}

TEST(Vexlen, UnpluggedCameraStaysAbsentUntilReopened)
{
    Bed bed;
    ASSERT_TRUE(bed.vexlen.openDevice("PID_5236", "", 0, 0));
    unsigned char buffer[100] = {};
    ASSERT_TRUE(bed.vexlen.executeExtendGetCmd(14, buffer, 100, 6));
    bed.camera.unplugFrom(*bed.system);
    bed.lines.clear();
    // The first transfer after the unplug notices the loss and logs it.
    EXPECT_FALSE(bed.vexlen.executeExtendGetCmd(14, buffer, 100, 6));
    EXPECT_TRUE(bed.contains("device not found"));
    bed.camera.replugInto(*bed.system);
    // Plugging the camera back in is not enough: the facade goes on refusing until it is closed
    // and opened again.
    EXPECT_FALSE(bed.vexlen.executeExtendGetCmd(14, buffer, 100, 6));
    bed.vexlen.closeDevice();
    EXPECT_FALSE(bed.vexlen.isOpened());
    ASSERT_TRUE(bed.vexlen.openDevice("PID_5236", "", 0, 0));
    EXPECT_TRUE(bed.vexlen.executeExtendGetCmd(14, buffer, 100, 6));
}

TEST(Vexlen, CameraWithoutFeatureUnitFailsEveryTransfer)
{
    auto system = std::make_shared<FakeVideoSystem>();
    CameraEmulator::Identity identity;
    // The product id goes into the display name, which is why PID_5230 matches below.
    identity.productId = 0x5230;
    identity.descriptorFixture = "camera/no_feature_unit.bin";
    CameraEmulator camera(identity);
    camera.plugInto(*system);
    std::vector<std::string> lines;
    Vexlen vexlen(system);
    vexlen.setLogCallBack([&](std::string line) { lines.push_back(line); });
    ASSERT_TRUE(vexlen.openDevice("PID_5230", "", 0, 0));
    // Opening does not depend on the feature unit. Only the transfer needs it, and it fails before
    // any request reaches the node, as the empty request record shows.
    EXPECT_TRUE(vexlen.isOpened());
    unsigned char buffer[100] = {};
    EXPECT_FALSE(vexlen.executeExtendGetCmd(14, buffer, 100, 6));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[XU] get xu nodeId failed, return false"), lines.end());
    EXPECT_TRUE(camera.node()->xuRequests().empty());
}

TEST(Vexlen, PropertiesWithRangesAndPanTiltInDegrees)
{
    Bed bed;
    ASSERT_TRUE(bed.vexlen.openDevice("PID_5236", "", 0, 0));
    long v, mn, mx, st, df;
    ASSERT_TRUE(bed.vexlen.getBrightness(v, mn, mx, st, df));
    // The order is value, minimum, maximum, step, default.
    EXPECT_EQ(std::vector<long>({v, mn, mx, st, df}), std::vector<long>({0, -64, 64, 1, 0}));
    ASSERT_TRUE(bed.vexlen.getPan(v, mn, mx, st, df));
    EXPECT_EQ(std::vector<long>({v, mn, mx, st, df}), std::vector<long>({0, -170, 170, 1, 0}));
    ASSERT_TRUE(bed.vexlen.getTilt(v, mn, mx, st, df));
    EXPECT_EQ(std::vector<long>({mn, mx}), std::vector<long>({-30, 30}));

    EXPECT_TRUE(bed.vexlen.setPan(static_cast<unsigned long>(-5L)));
    // V4L2 counts pan and tilt in arc seconds while the facade takes degrees, so -5 becomes -5 *
    // 3600 = -18000.
    EXPECT_EQ(bed.camera.node()->controlValue(V4L2_CID_PAN_ABSOLUTE), -18000);
    // A 32-bit two's-complement pattern means the same position.
    EXPECT_TRUE(bed.vexlen.setTilt(0xFFFFFFF6UL));
    EXPECT_EQ(bed.camera.node()->controlValue(V4L2_CID_TILT_ABSOLUTE), -36000);
    ASSERT_TRUE(bed.vexlen.getTilt(v, mn, mx, st, df));
    EXPECT_EQ(v, -10);

    // These setters share one signature, so a member pointer can select them. Their values reach
    // the control unscaled, unlike pan and tilt.
    for (auto [set, id, value] : {std::tuple{&Vexlen::setContrast, V4L2_CID_CONTRAST, 70},
                                  std::tuple{&Vexlen::setSaturation, V4L2_CID_SATURATION, 20},
                                  std::tuple{&Vexlen::setSharpness, V4L2_CID_SHARPNESS, 90},
                                  std::tuple{&Vexlen::setZoom, V4L2_CID_ZOOM_ABSOLUTE, 300},
                                  std::tuple{&Vexlen::setBrightness, V4L2_CID_BRIGHTNESS, -3}}) {
        // The cast goes through long first, so that -3 keeps its sign before it becomes unsigned.
        EXPECT_TRUE((bed.vexlen.*set)(static_cast<unsigned long>(static_cast<long>(value))));
        EXPECT_EQ(bed.camera.node()->controlValue(id), value);
    }
}

TEST(Vexlen, NumericWhiteBalanceAndFocusSwitchToManual)
{
    Bed bed;
    ASSERT_TRUE(bed.vexlen.openDevice("PID_5236", "", 0, 0));
    unsigned char on = 0;
    ASSERT_TRUE(bed.vexlen.getAutoWhiteBalance(on));
    EXPECT_EQ(on, 1);
    // Automatic white balance was on just before; setting a number has to turn it off, which the
    // next read confirms.
    EXPECT_TRUE(bed.vexlen.setWhiteBalance(5000));
    EXPECT_EQ(bed.camera.node()->controlValue(V4L2_CID_WHITE_BALANCE_TEMPERATURE), 5000);
    ASSERT_TRUE(bed.vexlen.getAutoWhiteBalance(on));
    EXPECT_EQ(on, 0);

    ASSERT_TRUE(bed.vexlen.getAutoFocus(on));
    EXPECT_EQ(on, 1);
    EXPECT_TRUE(bed.vexlen.setAutoFocus(0));
    ASSERT_TRUE(bed.vexlen.getAutoFocus(on));
    EXPECT_EQ(on, 0);
    EXPECT_TRUE(bed.vexlen.setFocus(300));
    // Going back to automatic leaves the stored position of 300 in its control.
    EXPECT_TRUE(bed.vexlen.setAutoFocus(1));
    EXPECT_EQ(bed.camera.node()->controlValue(V4L2_CID_FOCUS_AUTO), 1);
    EXPECT_EQ(bed.camera.node()->controlValue(V4L2_CID_FOCUS_ABSOLUTE), 300);
}

TEST(Vexlen, FailedControlCallsReportFalse)
{
    Bed bed;
    ASSERT_TRUE(bed.vexlen.openDevice("PID_5236", "", 0, 0));
    // The camera stays connected and only the zoom control fails, with EIO for reading and for
    // writing. The output variable must keep its 11.
    bed.camera.node()->failControl(V4L2_CID_ZOOM_ABSOLUTE, EIO, EIO);
    long v = 11, mn, mx, st, df;
    EXPECT_FALSE(bed.vexlen.getZoom(v, mn, mx, st, df));
    EXPECT_EQ(v, 11);
    EXPECT_FALSE(bed.vexlen.setZoom(200));
    // With the node gone, a control that was not set to fail returns false as well.
    bed.camera.node()->unplug();
    EXPECT_FALSE(bed.vexlen.getBrightness(v, mn, mx, st, df));
    EXPECT_FALSE(bed.vexlen.setBrightness(3));
}

TEST(Vexlen, CloseAndReleaseDropTheCamera)
{
    Bed bed;
    ASSERT_TRUE(bed.vexlen.openDevice("PID_5236", "", 0, 0));
    bed.vexlen.closeDevice();
    long v, mn, mx, st, df;
    EXPECT_FALSE(bed.vexlen.getBrightness(v, mn, mx, st, df));
    // Closing resets what openDevice had filled in: the width drops to 0 and the node name becomes
    // empty.
    EXPECT_EQ(bed.vexlen.getWidth(), 0);
    EXPECT_EQ(bed.vexlen.getVideoNode(), "");

    ASSERT_TRUE(bed.vexlen.openDevice("PID_5236", "", 0, 0));
    EXPECT_TRUE(bed.vexlen.isOpened());
    // Releasing closes the camera too, yet the same object can open it again afterwards.
    bed.vexlen.releaseController();
    EXPECT_FALSE(bed.vexlen.isOpened());
    EXPECT_FALSE(bed.vexlen.startStreaming([](unsigned char*, int, int, int) {}, "main"));
    // Streaming is not offered.
    ASSERT_TRUE(bed.vexlen.openDevice("PID_5236", "", 0, 0));
    // The refusal is the same with an open camera as it was with a closed one.
    EXPECT_FALSE(bed.vexlen.startStreaming([](unsigned char*, int, int, int) {}, "main"));
    unsigned char frame[16];
    EXPECT_FALSE(bed.vexlen.grabFrame(frame, sizeof frame));
    bed.lines.clear();
    bed.vexlen.stopStreaming();
    EXPECT_THAT(bed.lines, ElementsAre("stopStreaming"));
}

TEST(Vexlen, TwoCamerasOfOneModelAreToldApartByTheirPath)
{
    auto system = std::make_shared<FakeVideoSystem>();
    CameraEmulator first(CameraEmulator::identityFor(0x5232, 0));
    CameraEmulator second(CameraEmulator::identityFor(0x5232, 1));
    first.plugInto(*system);
    second.plugInto(*system);
    unsigned char buffer[100] = {};

    // The model's fragment names the first in node order.
    Vexlen byModel(system);
    // Both cameras carry this fragment in their names, so node order decides and the serial ending
    // in 0001 confirms the choice.
    ASSERT_TRUE(byModel.openDevice("VID_4B5D&PID_5232&MI_00", "", 0, 0));
    EXPECT_EQ(byModel.getVideoNode(), "/dev/video0");
    ASSERT_TRUE(byModel.executeExtendGetCmd(14, buffer, 100, 6));
    EXPECT_STREQ(reinterpret_cast<char*>(buffer), "HX5232A0001");

    // The interface path names one camera.
    Vexlen byPath(system);
    // The text spans the node path and the USB ids, which sit side by side in the display name, so
    // it fits only the second camera.
    ASSERT_TRUE(byPath.openDevice("/dev/video2#vid_4b5d&pid_5232&mi_00", "", 0, 0));
    EXPECT_EQ(byPath.getVideoNode(), "/dev/video2");
    ASSERT_TRUE(byPath.executeExtendGetCmd(14, buffer, 100, 6));
    EXPECT_STREQ(reinterpret_cast<char*>(buffer), "HX5232A0002");
}

TEST(Vexlen, NodeThatCannotBeOpenedLeavesTheCameraClosed)
{
    Bed bed;
    bed.system->setOpenError("/dev/video0", EACCES);
    // A failed open still returns true; the log carries the system's error text and no success
    // line.
    EXPECT_TRUE(bed.vexlen.openDevice("PID_5236", "", 0, 0));
    EXPECT_FALSE(bed.vexlen.isOpened());
    EXPECT_TRUE(bed.contains("open /dev/video0 failed,message:Permission denied"));
    EXPECT_FALSE(bed.contains("打开UVC成功"));
    // Once the user may open it, the same object binds it.
    bed.system->setOpenError("/dev/video0", 0);
    EXPECT_TRUE(bed.vexlen.openDevice("PID_5236", "", 0, 0));
    EXPECT_TRUE(bed.vexlen.isOpened());
}

TEST(Vexlen, PanBeyondTheRangeIsClampedNotWrapped)
{
    Bed bed;
    ASSERT_TRUE(bed.vexlen.openDevice("PID_5236", "", 0, 0));
    EXPECT_TRUE(bed.vexlen.setPan(1000000UL));
    // 612000 is 170 degrees times 3600, the upper end of the range. Unclamped, 1000000 * 3600 =
    // 3600000000 would not fit the signed 32-bit value of a V4L2 control.
    EXPECT_EQ(bed.camera.node()->controlValue(V4L2_CID_PAN_ABSOLUTE), 612000);
    EXPECT_TRUE(bed.vexlen.setPan(static_cast<unsigned long>(-1000000L)));
    EXPECT_EQ(bed.camera.node()->controlValue(V4L2_CID_PAN_ABSOLUTE), -612000);
}
