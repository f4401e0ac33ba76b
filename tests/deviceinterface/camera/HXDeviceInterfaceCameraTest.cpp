/*
 * Runs the camera interface against an emulated camera whose feature unit holds an editable state,
 * records the writes per selector and can be told to fail. Two tables check the block layout of
 * the commands, one for setters and one for getters. The remaining tests cover opening, failed
 * reads, the shared framing block, mode switches, unplugging and the model classes. Commands need
 * a successful binding through open first, so tests on a closed camera expect false and no write.
 */
#include <HXDeviceInterface/HXDeviceInterface5230.h>
#include <HXDeviceInterface/HXDeviceInterface5232.h>
#include <HXDeviceInterface/HXDeviceInterface5236.h>
#include <HXDeviceInterface/HXDeviceInterface5238.h>
#include <HXDeviceInterface/HXDeviceInterface5240.h>
#include <HXDeviceInterface/HXDeviceInterface5244.h>
#include <HXDeviceInterface/HXDeviceInterfaceCamera.h>
#include <Vexlen/VideoSystem.h>

#include "CameraEmulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using hxemu::CameraEmulator;
using hxemu::CameraFeatureUnit;
using hxemu::FakeVideoSystem;
using Fault = CameraFeatureUnit::Fault;
using Bytes = std::vector<uint8_t>;

namespace {

// The order of the members matters. cam receives system and a callback that appends to lines, so
// both must exist before it and outlive it; members are destroyed in reverse order, which takes
// cam first. The callback holds this, so a Bed must stay where it was built. The camera is plugged
// in only in the constructor body, after cam exists, so building the interface does not depend on
// finding a camera.
struct Bed {
    std::shared_ptr<FakeVideoSystem> system = std::make_shared<FakeVideoSystem>();
    CameraEmulator camera;
    std::vector<std::string> lines;
    HXDeviceInterfaceCamera cam;

    explicit Bed(std::string matchText = "VID_4B5D&PID_5236&MI_00")
        : cam(std::move(matchText), 0x4B5D, 0x5236, "Helmix 5236",
              [this](std::string line) { lines.push_back(std::move(line)); }, system)
    {
        camera.plugInto(*system);
    }
    CameraFeatureUnit& unit() { return *camera.unit(); }
    // Works on a copy of the whole state and stores it back, so fields the change does not touch
    // keep their values.
    void edit(const std::function<void(CameraFeatureUnit::State&)>& change)
    {
        auto state = unit().state();
        change(state);
        unit().setState(state);
    }
    // With no write recorded the result is empty, which never equals a 100-byte block, so a
    // missing write shows up as a failed comparison instead of a call to back() on an empty
    // vector.
    Bytes lastWrite(uint8_t selector)
    {
        auto writes = unit().writes(selector);
        return writes.empty() ? Bytes{} : writes.back();
    }
};

// The first bytes of a 100-byte block, the rest zero.
Bytes block(std::initializer_list<uint8_t> head)
{
    // The size is fixed before the copy, and std::copy does not grow the vector, so head may hold
    // at most 100 values.
    Bytes b(100, 0);
    std::copy(head.begin(), head.end(), b.begin());
    return b;
}

} // namespace

TEST(HXDeviceInterfaceCamera, OpenReadsSerialNumberAndVersion)
{
    Bed bed;
    EXPECT_FALSE(bed.cam.isOpened());
    // Before open the getters answer with fixed placeholders; the values below differ from them,
    // which proves that open replaced both.
    EXPECT_EQ(bed.cam.getSN(), "123456789");
    EXPECT_EQ(bed.cam.getFirmwareVersion(), "0.0.0");
    ASSERT_TRUE(bed.cam.open());
    EXPECT_TRUE(bed.cam.isOpened());
    EXPECT_EQ(bed.cam.getSN(), "HX5236A0001");
    EXPECT_EQ(bed.cam.getFirmwareVersion(), "1.2.3");
    EXPECT_EQ(bed.cam.getDeviceName(), "Helmix 5236");
    EXPECT_EQ(bed.cam.getVid(), 0x4B5D);
    EXPECT_EQ(bed.cam.getPid(), 0x5236);
    // The extension-unit log lines reach the interface's log.
    EXPECT_NE(std::find(bed.lines.begin(), bed.lines.end(), "[XU GET] true"), bed.lines.end());
}

struct VersionCase {
    std::string stored;
    std::string expected;
};

// GoogleTest finds this overload through the argument's namespace and prints the stored text
// instead of the raw bytes of the struct.
void PrintTo(const VersionCase& c, std::ostream* os) { *os << '"' << c.stored << '"'; }

class HXDeviceInterfaceCameraVersion : public ::testing::TestWithParam<VersionCase> {};

TEST_P(HXDeviceInterfaceCameraVersion, VersionTextIsCleaned)
{
    Bed bed;
    // The text must be in place before open, because that is when the version is read.
    bed.edit([](auto& s) { s.firmwareVersion = GetParam().stored; });
    ASSERT_TRUE(bed.cam.open());
    EXPECT_EQ(bed.cam.getFirmwareVersion(), GetParam().expected);
}

// A leading capital V is dropped and the text ends at the line feed, so "V1.2.3\nX" becomes
// "1.2.3", while a small v stays. The text of 100 sevens is as long as a whole block and leaves no
// room for a terminating zero; it must come back complete and without extra characters.
INSTANTIATE_TEST_SUITE_P(Texts, HXDeviceInterfaceCameraVersion,
                         ::testing::Values(VersionCase{"V1.2.3\nX", "1.2.3"}, VersionCase{"V1.2.3\n", "1.2.3"},
                                           VersionCase{"2.0.11", "2.0.11"}, VersionCase{"v1.0", "v1.0"},
                                           VersionCase{std::string(100, '7'), std::string(100, '7')}));

TEST(HXDeviceInterfaceCamera, OpenFailures)
{
    {
        // An empty match text selects no camera rather than the first one, and the open count of 0
        // shows that the device was not even tried.
        Bed bed("");
        EXPECT_FALSE(bed.cam.open());
        EXPECT_EQ(bed.system->openCount("/dev/video0"), 0);
    }
    {
        Bed bed("VID_4B5D&PID_5299");
        EXPECT_FALSE(bed.cam.open());
    }
    {
        // Found, but the serial-number block is all zero.
        Bed bed;
        bed.edit([](auto& s) { s.serialNumber.clear(); });
        EXPECT_FALSE(bed.cam.open());
        // isOpened tells whether a camera is bound, not whether the last open returned true: the
        // camera was found here, only its serial number was unusable.
        EXPECT_TRUE(bed.cam.isOpened());
    }
    // open reads through both selectors, and a refusal on either one is enough to make it fail.
    for (uint8_t selector : {14, 12}) {
        Bed bed;
        bed.unit().setFault(selector, Fault::Refuse);
        // The cast makes the selector print as a number; a uint8_t would be printed as a
        // character.
        EXPECT_FALSE(bed.cam.open()) << int(selector);
    }
    {
        // A later attempt succeeds on the same object.
        Bed bed;
        bed.unit().setFault(14, Fault::Silent);
        EXPECT_FALSE(bed.cam.open());
        // No close comes in between, so a failed open must leave the object in a state from which
        // open can run again.
        bed.unit().setFault(14, Fault::None);
        EXPECT_TRUE(bed.cam.open());
        EXPECT_EQ(bed.cam.getSN(), "HX5236A0001");
    }
}

// One row feeds three tests: the written block, a refused write and a closed camera. The name also
// becomes part of the test name, so it must be unique in the table and made of characters that
// GoogleTest accepts there.
struct SetterCase {
    const char* name;
    std::function<bool(HXDeviceInterfaceCamera&)> call;
    uint8_t selector;
    Bytes expected;
};

void PrintTo(const SetterCase& c, std::ostream* os) { *os << c.name; }

class HXDeviceInterfaceCameraSetters : public ::testing::TestWithParam<SetterCase> {};

// Compares all 100 bytes, so a stray value behind the listed ones fails the case too.
TEST_P(HXDeviceInterfaceCameraSetters, WritesTheBlockLayout)
{
    Bed bed;
    ASSERT_TRUE(bed.cam.open());
    const SetterCase& c = GetParam();
    EXPECT_TRUE(c.call(bed.cam));
    EXPECT_EQ(bed.lastWrite(c.selector), c.expected);
}

TEST_P(HXDeviceInterfaceCameraSetters, RefusedWriteIsFalse)
{
    Bed bed;
    ASSERT_TRUE(bed.cam.open());
    const SetterCase& c = GetParam();
    // Set after open, so the false below can only come from the command itself.
    bed.unit().setFault(c.selector, Fault::Refuse);
    EXPECT_FALSE(c.call(bed.cam));
}

// The camera is plugged in but not opened. Checking the recorded writes as well rules out a setter
// that returns false but still sends its block.
TEST_P(HXDeviceInterfaceCameraSetters, ClosedCameraWritesNothing)
{
    Bed bed;
    const SetterCase& c = GetParam();
    EXPECT_FALSE(c.call(bed.cam));
    EXPECT_TRUE(bed.unit().writes(c.selector).empty());
}

// Values wider than a byte go out low byte first: in the Light row 0x1234 becomes 0x34, 0x12.
// AntiFlicker keeps only the low byte, so 0x102 is sent as 2. A negative Fov uses two's
// complement: -5 is 0xFFFB and is sent as 0xFB, 0xFF. Wheel and Drag share byte 4, with 1 for the
// first and 2 for the second, and Fov, Solo and Drag also set byte 1. New rows for selector 16
// depend on the block the camera starts with.
INSTANTIATE_TEST_SUITE_P(
    Commands, HXDeviceInterfaceCameraSetters,
    ::testing::Values(
        SetterCase{"VerticalScreen", [](auto& c) { return c.setEnableVerticalScreen(true); }, 10, block({1})},
        SetterCase{"FaceExposure", [](auto& c) { return c.setAutoFaceExposure(true, 0x37); }, 11, block({1, 0x37})},
        SetterCase{"Restore", [](auto& c) { return c.restoreDevice(); }, 13, block({1, 1})},
        SetterCase{"LogMode", [](auto& c) { return c.switchDeviceMode(HXDeviceInterfaceCamera::LoadLogMode); }, 13,
                   block({0x10, 0x01})},
        SetterCase{"Flip", [](auto& c) { return c.setHorizontalFlip(true); }, 17, block({1})},
        SetterCase{"AntiFlicker", [](auto& c) { return c.setAntiFlicker(0x102); }, 18, block({2})},
        SetterCase{"Hdr", [](auto& c) { return c.setHdr(true); }, 19, block({1})},
        SetterCase{"HDR", [](auto& c) { return c.setHDR(true); }, 19, block({1})},
        SetterCase{"Light", [](auto& c) { return c.setLight(true, false, 0x1234, 0xABCD, true); }, 20,
                   block({1, 0, 0x34, 0x12, 0xCD, 0xAB, 1})},
        SetterCase{"Rgb", [](auto& c) { return c.setWhiteBalanceWithRGB(10, 20, 30); }, 23, block({10, 20, 30, 0})},
        SetterCase{"Metering", [](auto& c) { return c.setAreaMetering(true, 0x0102, 0x0304, 0x0506, 0x0708); }, 24,
                   block({1, 2, 1, 4, 3, 6, 5, 8, 7})},
        SetterCase{"AutoExposure", [](auto& c) { return c.setAutoExposure(false, 9); }, 25, block({0, 9})},
        SetterCase{"AiFocus", [](auto& c) { return c.setAiFoucing(true); }, 27, block({1})},
        SetterCase{"FrameOffset", [](auto& c) { return c.setFrameOffset(1, 0x0200, 0xFFFF, 4); }, 28,
                   block({1, 0, 0, 2, 0xFF, 0xFF, 4, 0})},
        SetterCase{"SoundMode", [](auto& c) { return c.setSoundMode(3); }, 29, block({3})},
        SetterCase{"PickUp", [](auto& c) { return c.setDirectionalPickUp(0x0168); }, 31, block({0x68, 0x01})},
        // Framing setters on the camera's initial block (all zero).
        SetterCase{"Fov", [](auto& c) { return c.setFov(-5); }, 16, block({0, 1, 0xFB, 0xFF, 0})},
        SetterCase{"Solo", [](auto& c) { return c.setSoloFrame(3); }, 16, block({2, 1, 3, 0, 0, 0})},
        SetterCase{"AutoFrame", [](auto& c) { return c.setAutoFrame(true); }, 16, block({1})},
        SetterCase{"Wheel", [](auto& c) { return c.setWheelMode(true); }, 16, block({0, 0, 0, 0, 1})},
        SetterCase{"Drag", [](auto& c) { return c.setDragMode(true); }, 16, block({0, 1, 0, 0, 2})}),
    [](const auto& info) { return std::string(info.param.name); });

// The state function prepares the camera and the call function collects what the getter decoded.
// Turning flags and numbers alike into long lets one vector comparison serve getters with
// different signatures.
struct GetterCase {
    const char* name;
    std::function<void(CameraFeatureUnit::State&)> state;
    // Calls the getter; returns its result and the decoded values as numbers.
    std::function<bool(HXDeviceInterfaceCamera&, std::vector<long>&)> call;
    std::vector<long> expected;
};

void PrintTo(const GetterCase& c, std::ostream* os) { *os << c.name; }

class HXDeviceInterfaceCameraGetters : public ::testing::TestWithParam<GetterCase> {};

TEST_P(HXDeviceInterfaceCameraGetters, DecodesTheBlockLayout)
{
    Bed bed;
    ASSERT_TRUE(bed.cam.open());
    // The state changes only after open, so a getter that answered from values kept since then
    // would fail; each one has to read the camera again.
    bed.edit(GetParam().state);
    std::vector<long> values;
    EXPECT_TRUE(GetParam().call(bed.cam, values));
    EXPECT_EQ(values, GetParam().expected);
}

// Each state differs from zero in at least one field the getter decodes, so a getter that merely
// returns true with cleared outputs cannot pass. High values check the sign: 0xFFFE in the Light
// row must stay 65534, while 0xFFF6 in the FramingAuto row must become -10, because that getter
// returns a signed short.
INSTANTIATE_TEST_SUITE_P(
    Commands, HXDeviceInterfaceCameraGetters,
    ::testing::Values(
        GetterCase{"VerticalScreen", [](auto& s) { s.verticalScreen = true; },
                   [](auto& c, auto& v) { bool on = false; bool ok = c.getEnableVerticalScreen(on); v = {on}; return ok; },
                   {1}},
        GetterCase{"FaceExposure", [](auto& s) { s.faceExposure = true; s.faceExposureValue = 200; },
                   [](auto& c, auto& v) { bool on; unsigned char x; bool ok = c.getAutoFaceExposure(on, x); v = {on, x}; return ok; },
                   {1, 200}},
        GetterCase{"Flip", [](auto& s) { s.horizontalFlip = true; },
                   [](auto& c, auto& v) { bool on; bool ok = c.getHorizontalFlip(on); v = {on}; return ok; }, {1}},
        GetterCase{"AntiFlicker", [](auto& s) { s.antiFlicker = 250; },
                   [](auto& c, auto& v) { int x; bool ok = c.getAntiFlicker(x); v = {x}; return ok; }, {250}},
        GetterCase{"HdrBothNames", [](auto& s) { s.hdr = true; },
                   [](auto& c, auto& v) { bool a, b; bool ok = c.getHdr(a) && c.getHDR(b); v = {a, b}; return ok; },
                   {1, 1}},
        GetterCase{"Light", [](auto& s) { s.lightOn = true; s.lightValue1 = 0x1234; s.lightValue2 = 0xFFFE; s.lightThird = true; },
                   [](auto& c, auto& v) {
                       bool a, b, e; unsigned short x, y;
                       bool ok = c.getLight(a, b, x, y, e); v = {a, b, x, y, e}; return ok;
                   },
                   {1, 0, 0x1234, 0xFFFE, 1}},
        GetterCase{"Rgb", [](auto& s) { s.red = 1; s.green = 2; s.blue = 255; s.manualColour = true; },
                   [](auto& c, auto& v) {
                       unsigned char r, g, b; bool m;
                       bool ok = c.getWhiteBalanceWithRGB(r, g, b, m); v = {r, g, b, m}; return ok;
                   },
                   {1, 2, 255, 1}},
        GetterCase{"Metering", [](auto& s) { s.metering = true; s.meteringArea[0] = 0x0102; s.meteringArea[3] = 0x0809; },
                   [](auto& c, auto& v) {
                       bool on; unsigned short a, b, d, e;
                       bool ok = c.getAreaMetering(on, a, b, d, e); v = {on, a, b, d, e}; return ok;
                   },
                   {1, 0x0102, 0, 0, 0x0809}},
        GetterCase{"AutoExposure", [](auto& s) { s.autoExposure = true; s.autoExposureValue = 4; },
                   [](auto& c, auto& v) { bool on; unsigned char x; bool ok = c.getAutoExposure(on, x); v = {on, x}; return ok; },
                   {1, 4}},
        GetterCase{"UsbProtocol", [](auto& s) { s.usbProtocolVersion = 3; },
                   [](auto& c, auto& v) { unsigned char x; bool ok = c.getUsbProtocolVersion(x); v = {x}; return ok; }, {3}},
        GetterCase{"AiFocus", [](auto& s) { s.aiFocus = true; },
                   [](auto& c, auto& v) { bool on; bool ok = c.getAiFoucing(on); v = {on}; return ok; }, {1}},
        GetterCase{"FrameOffset", [](auto& s) { s.frameOffset[1] = 0x0A0B; s.frameOffset[2] = 7; },
                   [](auto& c, auto& v) {
                       unsigned short a, b, d, e; bool ok = c.getFrameOffset(a, b, d, e); v = {a, b, d, e}; return ok;
                   },
                   {0, 0x0A0B, 7, 0}},
        GetterCase{"SoundMode", [](auto& s) { s.soundMode = 2; },
                   [](auto& c, auto& v) { unsigned char x; bool ok = c.getSoundMode(x); v = {x}; return ok; }, {2}},
        GetterCase{"ForceOta", [](auto& s) { s.forceOta = 1; },
                   [](auto& c, auto& v) { unsigned char x; bool ok = c.getIfForceOta(x); v = {x}; return ok; }, {1}},
        GetterCase{"PickUp", [](auto& s) { s.directionalPickUp = 0x8001; },
                   [](auto& c, auto& v) { unsigned short x; bool ok = c.getDirectionalPickUp(x); v = {x}; return ok; },
                   {0x8001}},
        GetterCase{"FramingAuto", [](auto& s) { s.framingMode = 1; s.framingValue = 0xFFF6; s.wheelMode = 1; },
                   [](auto& c, auto& v) {
                       // Framing mode 1 means auto and excludes solo, so the two getters must give
                       // 1 and 0 for the same state.
                       bool autoFrame, solo, wheel; short fov;
                       bool ok = c.getAutoFrame(autoFrame) && c.getSelfFrame(solo) && c.getFov(fov) && c.getWheelMode(wheel);
                       v = {autoFrame, solo, fov, wheel}; return ok;
                   },
                   {1, 0, -10, 1}},
        GetterCase{"FramingSoloDrag", [](auto& s) { s.framingMode = 2; s.wheelMode = 2; },
                   [](auto& c, auto& v) {
                       // Mode 2 is solo. A stored wheelMode of 2 stands for drag, so getWheelMode
                       // has to compare with 1; a mere test for non-zero would report true here.
                       bool autoFrame, solo, wheel;
                       bool ok = c.getAutoFrame(autoFrame) && c.getSelfFrame(solo) && c.getWheelMode(wheel);
                       v = {autoFrame, solo, wheel}; return ok;
                   },
                   {0, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// After a false result the output depends on the cause: a closed camera returns before touching
// it, so 77 remains, while a failed read on an open camera overwrites it with 0. Callers must
// check the result before using the value.
TEST(HXDeviceInterfaceCamera, GetterOnClosedCameraKeepsValueAndOnFailedReadStoresZero)
{
    Bed bed;
    int value = 77;
    EXPECT_FALSE(bed.cam.getAntiFlicker(value));
    EXPECT_EQ(value, 77);
    ASSERT_TRUE(bed.cam.open());
    // With 5 stored in the camera, a result of 0 can be neither the old 77 nor the real setting.
    bed.edit([](auto& s) { s.antiFlicker = 5; });
    for (Fault fault : {Fault::Refuse, Fault::ShortAnswer, Fault::Silent}) {
        bed.unit().setFault(18, fault);
        value = 77;
        EXPECT_FALSE(bed.cam.getAntiFlicker(value));
        EXPECT_EQ(value, 0);
    }
}

// The framing settings share one block on selector 16, so each setter reads it, changes its own
// bytes and writes all of it back. The edit below gives the bytes 1, 1, 2, 1, 1, 0x7F: mode, flag,
// value with the low byte first, wheel mode and top. The steps build on each other, so their order
// cannot change without new expected blocks.
TEST(HXDeviceInterfaceCamera, FramingSettersChangeOnlyTheirFields)
{
    Bed bed;
    ASSERT_TRUE(bed.cam.open());
    bed.edit([](auto& s) {
        s.framingMode = 1;
        s.framingFlag = 1;
        s.framingValue = 0x0102;
        s.wheelMode = 1;
        s.framingTop = 0x7F;
    });
    EXPECT_TRUE(bed.cam.setAutoFrame(false));
    // Only the mode byte went from 1 to 0.
    EXPECT_EQ(bed.lastWrite(16), block({0, 1, 2, 1, 1, 0x7F}));
    // -5 replaces the value bytes with 0xFB, 0xFF and switches wheel mode off in byte 4; the 0x7F
    // in byte 5 stays.
    EXPECT_TRUE(bed.cam.setFov(-5));
    EXPECT_EQ(bed.lastWrite(16), block({0, 1, 0xFB, 0xFF, 0, 0x7F}));
    // Bytes 2-5 take the 32-bit value, then byte 4 is cleared.
    EXPECT_TRUE(bed.cam.setSoloFrame(0x01020304));
    // 0x01020304 is laid out as 4, 3, 2, 1. The 2 in byte 4 is cleared, while the 1 lands in byte
    // 5 and replaces the 0x7F.
    EXPECT_EQ(bed.lastWrite(16), block({2, 1, 0x04, 0x03, 0, 0x01}));
    // Turning drag off also ends solo framing: byte 0 falls from 2 to 0, and the value bytes stay.
    EXPECT_TRUE(bed.cam.setDragMode(false));
    EXPECT_EQ(bed.lastWrite(16), block({0, 1, 0x04, 0x03, 0, 0x01}));
    EXPECT_TRUE(bed.cam.setWheelMode(true));
    EXPECT_EQ(bed.lastWrite(16), block({0, 1, 0x04, 0x03, 1, 0x01}));
    short fov = 0;
    EXPECT_TRUE(bed.cam.getFov(fov));
    // Fov and the solo number share bytes 2 and 3, so getFov now returns the low half of
    // 0x01020304.
    EXPECT_EQ(fov, 0x0304);
}

// A framing setter needs the current block to keep the fields it does not own. If the read fails
// it must stop there, since writing the bytes of a failed read would overwrite the camera's other
// framing settings.
TEST(HXDeviceInterfaceCamera, FramingSetterWritesNothingWhenTheReadFails)
{
    Bed bed;
    ASSERT_TRUE(bed.cam.open());
    for (Fault fault : {Fault::Refuse, Fault::ShortAnswer}) {
        bed.unit().setFault(16, fault);
        EXPECT_FALSE(bed.cam.setFov(10));
        EXPECT_FALSE(bed.cam.setSoloFrame(1));
        EXPECT_FALSE(bed.cam.setDragMode(true));
    }
    EXPECT_TRUE(bed.unit().writes(16).empty());
}

TEST(HXDeviceInterfaceCamera, DeviceModeSwitchDropsTheCameraOnlyForTheUpdateMode)
{
    Bed bed;
    ASSERT_TRUE(bed.cam.open());
    EXPECT_TRUE(bed.cam.switchDeviceMode(HXDeviceInterfaceCamera::LoadLogMode));
    EXPECT_TRUE(bed.cam.isOpened());
    EXPECT_TRUE(bed.cam.switchDeviceMode(HXDeviceInterfaceCamera::NormalMode));
    EXPECT_TRUE(bed.cam.isOpened());

    // The camera is let go only after the mode write succeeded; a refused switch must leave it
    // bound and usable.
    bed.unit().setFault(13, Fault::Refuse);
    EXPECT_FALSE(bed.cam.switchDeviceMode(HXDeviceInterfaceCamera::UpdateMode));
    EXPECT_TRUE(bed.cam.isOpened());
    bed.unit().setFault(13, Fault::None);

    EXPECT_TRUE(bed.cam.switchDeviceMode(HXDeviceInterfaceCamera::UpdateMode));
    EXPECT_FALSE(bed.cam.isOpened());
    bool on;
    EXPECT_FALSE(bed.cam.getHdr(on));
    EXPECT_FALSE(bed.cam.setHdr(true));
    // The two mode bytes are recorded as one number, low byte first, so 0x10, 0x01 for the log
    // mode appears as 0x110. The refused attempt adds no entry, which leaves three.
    EXPECT_EQ(bed.unit().modes(), std::vector<uint16_t>({0x110, 0x120, 0x106}));
    // open binds it again.
    EXPECT_TRUE(bed.cam.open());
    EXPECT_TRUE(bed.cam.setHdr(true));
}

TEST(HXDeviceInterfaceCamera, RestoreReportsTheResultOfItsWrite)
{
    Bed bed;
    EXPECT_FALSE(bed.cam.restoreDevice());
    ASSERT_TRUE(bed.cam.open());
    EXPECT_TRUE(bed.cam.restoreDevice());
    // restoreDevice uses the selector of the mode switch, and its bytes 1, 1 are recorded as
    // 0x0101.
    EXPECT_EQ(bed.unit().modes(), std::vector<uint16_t>({0x0101}));
    for (Fault fault : {Fault::Refuse, Fault::ShortAnswer, Fault::Silent}) {
        bed.unit().setFault(13, fault);
        EXPECT_FALSE(bed.cam.restoreDevice());
    }
    // With the fault removed, the false after unplugging can only come from the missing camera.
    bed.unit().setFault(13, Fault::None);
    bed.camera.unplugFrom(*bed.system);
    EXPECT_FALSE(bed.cam.restoreDevice());
}

TEST(HXDeviceInterfaceCamera, UnpluggedCameraFailsUntilOpenedAgain)
{
    Bed bed;
    ASSERT_TRUE(bed.cam.open());
    bed.camera.unplugFrom(*bed.system);
    bool on = true;
    EXPECT_FALSE(bed.cam.getHorizontalFlip(on));
    // The interface still counts as open here, so the failed read stores zero and turns the
    // initial true into false.
    EXPECT_FALSE(on);
    bed.camera.replugInto(*bed.system);
    // Plugging the camera in again does not revive the old binding; it takes close and open to
    // bind the returned device.
    EXPECT_FALSE(bed.cam.setHorizontalFlip(true));
    bed.cam.close();
    EXPECT_FALSE(bed.cam.isOpened());
    ASSERT_TRUE(bed.cam.open());
    EXPECT_TRUE(bed.cam.setHorizontalFlip(true));
    EXPECT_TRUE(bed.camera.unit()->state().horizontalFlip);
}

TEST(HXDeviceInterfaceCamera, CommandsOfOtherInterfacesAreRefused)
{
    Bed bed;
    ASSERT_TRUE(bed.cam.open());
    // Calling through the base reference checks what code that knows only the common interface
    // gets: -1 from connect and false from the other commands a camera does not support.
    HXDeviceInterface& base = bed.cam;
    HXDeviceInterface::DeviceType type = 0;
    std::string a, b, c, d;
    unsigned int value = 0;
    std::vector<HXDeviceBaseInfo> subDevices;
    unsigned char data[4] = {};
    EXPECT_EQ(base.connect(), -1);
    EXPECT_FALSE(base.disconnect());
    EXPECT_FALSE(base.getDeviceInfo(type, a, b, c, d));
    EXPECT_FALSE(base.getSubDeviceInfo(&subDevices));
    EXPECT_FALSE(base.synchTime(1700000000));
    EXPECT_FALSE(base.configServer("host", 1883, "user", "secret"));
    EXPECT_FALSE(base.configCertification(data, 4));
    EXPECT_FALSE(base.getNetworkConfigInfo(value));
    // The refusals leave the camera bound, and restoreDevice, which the camera does support, still
    // works through the base.
    EXPECT_TRUE(base.isOpened());
    EXPECT_TRUE(base.restoreDevice());
}

TEST(HXDeviceInterfaceCamera, ModelClassesFindTheirCameraThroughTheInstalledSystem)
{
    auto system = std::make_shared<FakeVideoSystem>();
    CameraEmulator camera;
    camera.plugInto(*system);
    // The model constructors take no video system, so the installed one must be there before they
    // look for their camera.
    vexlen::VideoSystem::install(system);
    auto log = [](std::string) {};
    std::vector<std::unique_ptr<HXDeviceInterfaceCamera>> models;
    // All six models use the match text of the one emulated camera. Their own product ids differ
    // from it in five cases, yet each must open, so the text alone decides which camera is found.
    models.push_back(std::make_unique<HXDeviceInterface5230>("PID_5236", 0x4B5D, 0x5230, "5230", log));
    models.push_back(std::make_unique<HXDeviceInterface5232>("PID_5236", 0x4B5D, 0x5232, "5232", log));
    models.push_back(std::make_unique<HXDeviceInterface5236>("PID_5236", 0x4B5D, 0x5236, "5236", log));
    models.push_back(std::make_unique<HXDeviceInterface5238>("PID_5236", 0x4B5D, 0x5238, "5238", log));
    models.push_back(std::make_unique<HXDeviceInterface5240>("PID_5236", 0x4B5D, 0x5240, "5240", log));
    models.push_back(std::make_unique<HXDeviceInterface5244>("PID_5236", 0x4B5D, 0x5244, "5244", log));
    for (auto& model : models) {
        ASSERT_TRUE(model->open()) << model->getDeviceName();
        EXPECT_EQ(model->getSN(), "HX5236A0001");
        EXPECT_TRUE(model->setAiFoucing(true));
    }
    // The models go first, so none of them outlives the installed system. The local pointer keeps
    // the system alive for the count below, which expects one open per model.
    models.clear();
    vexlen::VideoSystem::install(nullptr);
    EXPECT_EQ(system->openCount("/dev/video0"), 6);
}
