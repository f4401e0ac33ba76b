#pragma once
// One of the maker's UVC cameras behind the video-system fake: a capture node and uvcvideo's
// metadata node, the V4L2 image and camera controls with their ranges and automatic modes, and
// the feature extension unit {08805FF6-13FF-F485-2F7F-D5294BCA845C} whose controls 10 to 31
// carry 100-byte blocks. The unit decodes each written block by the camera's byte layout (the
// 5236's, or the camera-home cameras' where their mode block differs) and
// builds every answer from its own state; it can be told to refuse a control (stall), to answer
// short, to stay silent, or to report another control length.
#include "FakeVideoSystem.h"

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace hxemu {

class CameraFeatureUnit : public IFakeExtensionUnit {
public:
    enum class Fault { None, Refuse, ShortAnswer, Silent };
    // The mode block (selector 16) from byte 5 on: the 5236 keeps the top byte of a solo-frame
    // value in byte 5; the camera-home cameras keep the sound pick-up angle in bytes 5-6 and
    // take a 1 in byte 7 as a wheel-angle reset.
    enum class Layout { Webcam5236, CameraHome };

    struct State {
        bool verticalScreen = false;
        bool faceExposure = false;
        // The exposure levels of a fresh camera: 0.00EV (level 35 of 0-100, 30 of 0-60).
        uint8_t faceExposureValue = 35;
        std::string firmwareVersion = "V1.2.3";
        uint16_t deviceMode = 0x120;
        std::string serialNumber = "HX5236A0001";
        uint8_t framingMode = 0;   // 0 manual, 1 automatic, 2 solo
        uint8_t framingFlag = 0;
        uint16_t framingValue = 0; // bytes 2-3: field of view or solo-frame value
        uint8_t framingTop = 0;    // byte 5: top byte of a solo-frame value
        uint8_t wheelMode = 0;
        bool horizontalFlip = false;
        uint8_t antiFlicker = 0;
        bool hdr = false;
        bool lightOn = false, lightSecond = false, lightThird = false;
        uint16_t lightValue1 = 0, lightValue2 = 0;
        uint8_t red = 128, green = 128, blue = 128;
        bool manualColour = false;
        bool metering = false;
        uint16_t meteringArea[4] = {0, 0, 0, 0};
        bool autoExposure = false;
        uint8_t autoExposureValue = 30;
        uint8_t usbProtocolVersion = 2;
        bool aiFocus = false;
        uint16_t frameOffset[4] = {0, 0, 0, 0};
        uint8_t soundMode = 0;
        uint8_t forceOta = 0;
        uint16_t directionalPickUp = 0;
        // Camera-home cameras: mode-block bytes 5-6, and the resets asked for by byte 7.
        uint16_t pickUpAngle = 0;
        int wheelResets = 0;
        // Selector 21: enable, scissors, rock and paper actions, photo frame.
        uint8_t gesture[5] = {0, 0, 0, 0, 0};
        // Selector 22 (read-only).
        std::array<uint8_t, 100> gestureData{};
    };

    uint16_t controlLength(uint8_t selector) override;
    uint8_t controlInfo(uint8_t selector) override;
    int getCurrent(uint8_t selector, uint8_t* data, uint16_t size) override;
    int setCurrent(uint8_t selector, const uint8_t* data, uint16_t size) override;

    State state() const;
    void setState(const State& state);
    void setFault(uint8_t selector, Fault fault);
    void setControlLength(uint8_t selector, uint16_t length);
    void setLayout(Layout layout);
    // Every block written to a selector, in order.
    std::vector<std::vector<uint8_t>> writes(uint8_t selector) const;
    // Device modes written to selector 13 (a restore is 0x0101).
    std::vector<uint16_t> modes() const;
    int reads(uint8_t selector) const;

private:
    void encode(uint8_t selector, uint8_t* block) const;
    bool decode(uint8_t selector, const uint8_t* block);
    // The error the fault set for selector answers with (lock held); 0 without one.
    int faultError(uint8_t selector);

    mutable std::mutex m_mutex;
    State m_state;
    std::map<uint8_t, Fault> m_faults;
    std::map<uint8_t, uint16_t> m_lengths;
    std::map<uint8_t, std::vector<std::vector<uint8_t>>> m_writes;
    std::map<uint8_t, int> m_reads;
    std::vector<uint16_t> m_modes;
    Layout m_layout = Layout::Webcam5236;
};

class CameraEmulator {
public:
    struct Identity {
        std::string captureNode = "/dev/video0";
        std::string metadataNode = "/dev/video1";
        uint16_t vendorId = 0x4B5D;
        uint16_t productId = 0x5236;
        std::string card = "Helmix 5236: Helmix 5236";
        std::string product = "Helmix 5236";
        std::string usbDeviceSysPath = "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-4";
        std::string descriptorFixture = "camera/webcam_5236.bin"; // the feature unit is unit 5
        uint8_t featureUnitId = 5;
        std::string serialNumber = "HX5236A0001";   // USB serial string and selector 14
        int interfaceNumber = 0;                    // of the capture node's USB interface
    };

    // The identity of the index-th camera (0, 1, ...) of a model: its own nodes
    // (/dev/video<2*index>, /dev/video<2*index+1>), USB port and serial number.
    static Identity identityFor(uint16_t productId, int index = 0);

    CameraEmulator();
    explicit CameraEmulator(Identity identity);

    // Adds the capture node (listed after the metadata node when metadataFirst) to the system.
    void plugInto(FakeVideoSystem& system, bool metadataFirst = false);
    // The camera leaves (its handles answer ENODEV) / comes back with a fresh node.
    void unplugFrom(FakeVideoSystem& system);
    void replugInto(FakeVideoSystem& system);

    vexlen::VideoNodeFacts captureFacts() const;
    vexlen::VideoNodeFacts metadataFacts() const;
    const Identity& identity() const { return m_identity; }
    std::shared_ptr<FakeVideoNode> node() const { return m_node; }
    std::shared_ptr<CameraFeatureUnit> unit() const { return m_unit; }

private:
    std::shared_ptr<FakeVideoNode> makeNode();

    Identity m_identity;
    std::shared_ptr<CameraFeatureUnit> m_unit = std::make_shared<CameraFeatureUnit>();
    std::shared_ptr<FakeVideoNode> m_node;
};

} // namespace hxemu
