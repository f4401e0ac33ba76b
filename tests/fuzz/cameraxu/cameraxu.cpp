// The cameras' extension-unit replies. The first byte picks: even, a 5230-family camera over the
// video-system fake whose extension unit answers from the input (per request one status byte,
// 0xF0 and above an error, then the block's bytes), opened and read through every getter; odd,
// the rest is the text the 5248 module's library prints, read for its version and serial number.
#include <HXDeviceInterface/HXDeviceInterface5248.h>
#include <HXDeviceInterface/HXDeviceInterfaceCamera.h>

#include "CameraEmulator.h"
#include "FakeVideoSystem.h"
#include "FuzzInput.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

namespace {

class ScriptedUnit final : public hxemu::IFakeExtensionUnit {
public:
    explicit ScriptedUnit(hxfuzz::Input& input) : m_input(input) {}
    uint16_t controlLength(uint8_t) override { return HXDeviceInterfaceCamera::kBlockLength; }
    int getCurrent(uint8_t, uint8_t* data, uint16_t size) override
    {
        const uint8_t status = m_input.byte();
        if (status >= 0xF0)
            return status == 0xFF ? ETIMEDOUT : EPIPE;
        size_t count = size;
        const uint8_t* answer = m_input.take(count);
        std::memcpy(data, answer, count);
        std::memset(data + count, 0, size - count);
        return 0;
    }
    int setCurrent(uint8_t, const uint8_t*, uint16_t) override { return 0; }

private:
    hxfuzz::Input& m_input;
};

void readEverything(HXDeviceInterfaceCamera& cam)
{
    bool on = false, second = false, third = false;
    unsigned char byte = 0;
    unsigned short a = 0, b = 0, c = 0, d = 0;
    int number = 0;
    short fov = 0;
    (void)cam.getSN();
    (void)cam.getFirmwareVersion();
    cam.getEnableVerticalScreen(on);
    cam.getAutoFaceExposure(on, byte);
    cam.getHorizontalFlip(on);
    cam.getAntiFlicker(number);
    cam.getHdr(on);
    cam.getLight(on, second, a, b, third);
    cam.getWhiteBalanceWithRGB(byte, byte, byte, on);
    cam.getAreaMetering(on, a, b, c, d);
    cam.getAutoExposure(on, byte);
    cam.getUsbProtocolVersion(byte);
    cam.getAiFoucing(on);
    cam.getFrameOffset(a, b, c, d);
    cam.getSoundMode(byte);
    cam.getIfForceOta(byte);
    cam.getDirectionalPickUp(a);
    cam.getAutoFrame(on);
    cam.getSelfFrame(on);
    cam.getFov(fov);
    cam.getWheelMode(on);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    if (data[0] & 1) {
        const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
        HXDeviceInterface5248::getFirmwareVersionCb("%s", text.c_str());
        HXDeviceInterface5248::getSerialNumCb("%s", text.c_str());
        return 0;
    }
    hxfuzz::Input input(data + 1, size - 1);
    auto system = std::make_shared<hxemu::FakeVideoSystem>();
    hxemu::CameraEmulator camera;
    camera.plugInto(*system);
    camera.node()->attachUnit(camera.identity().featureUnitId, std::make_shared<ScriptedUnit>(input));
    HXDeviceInterfaceCamera cam("VID_4B5D&PID_5236&MI_00", 0x4B5D, 0x5236, "Helmix 5236", [](std::string) {}, system);
    if (cam.open())
        readEverything(cam);
    return 0;
}
