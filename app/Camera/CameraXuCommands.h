#pragma once
// The camera-home cameras' own features through their feature extension unit: framing, field
// of view, wheel, flip, HDR, anti-flicker, light, gestures, sound pick-up angle, identity,
// recovery, log mode and factory reset. Every command moves one 100-byte block to or from one
// selector; the block layouts live here. Blocks travel through the port the controller gives
// (which recovers once from a failed transfer).

#include "Camera/CameraSettingTypes.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class CameraXuCommands {
public:
    static constexpr int kBlockBytes = 100;
    using Block = std::array<uint8_t, kBlockBytes>;

    enum Selector : uint8_t {
        SelectorVersion = 0x0C,
        SelectorMode = 0x0D, // [0] 0x01 factory reset, 0x06 recovery, 0x10 log mode; [1] 0x01
        SelectorSerial = 0x0E,
        SelectorModeBlock = 0x10,
        SelectorFlip = 0x11,
        SelectorAntiFlicker = 0x12,
        SelectorHdr = 0x13,
        SelectorLight = 0x14,
        SelectorGesture = 0x15,
        SelectorGestureData = 0x16,
    };

    struct Port {
        // Reads into or writes the block; false when the transfer failed.
        std::function<bool(bool write, int selector, Block& block)> transfer;
        // A camera is open (commands that need one do nothing without it).
        std::function<bool()> hasCamera;
        // The catalogue's current type.
        std::function<int()> deviceType;
    };

    struct Light {
        bool lightOn = false;
        bool autoMode = false;
        uint temperature = 0;
        uint brightness = 0;
        bool hoare = false;
    };
    struct Gestures {
        int enabled = 0;
        int paper = 0;
        int scissors = 0;
        int rock = 0;
        int photoFrame = 0;
    };

    explicit CameraXuCommands(Port port);

    // --- the mode block (selector 0x10), each write after a read of it ---
    bool fovChanged(int presetIndex);
    bool setAutoFrame(bool on);
    bool setSelfFrame(bool on);
    // The write's result (the controller's operation answers nothing).
    bool wheelMode(const wheelModeInf& inf);
    bool resetWheelAngle();
    bool isWheelMode();
    bool setSoundPickUpMode(int status);
    int getSoundPickUpMode();

    // --- single switches ---
    bool setHorizalFlip(bool on);
    bool setHdr(bool on);
    bool setAntiFlicker(bool on, int hz);
    void getHdrAndAntiFlicker(bool& hdr, int& antiFlicker);
    bool setLightParam(const Light& light);
    bool getLightParam(Light& light);

    // --- gestures ---
    bool setGesture(int ctrlType, int valueType);
    bool getGesture(Gestures& gestures);
    bool getGestureUserData(QByteArray& data);

    // --- identity and modes ---
    void getDeviceSNandVer(QString& serial, QString& version);
    bool switchToRecoveryMode();
    bool switchToDeviceLogMode();
    bool setRestoreFactory();

    // Layout helpers.
    static int fovDegrees(int presetIndex);
    static int pickUpAngle(int status);
    static int pickUpStatus(int angle);
    static int actionCode(uint8_t actionByte);
    static int photoFrameCode(uint8_t byte);

private:
    bool read(int selector, Block& block);
    bool write(int selector, Block& block);
    // Mode-block write that keeps the pick-up angle (bytes 5 and 6) of the read before it.
    bool writeModeBlock(Block& block, const Block& before);
    // The framing switches: the field of view they work at, then the framing byte with the field
    // of view read back. The second write's result.
    bool setFraming(int fovDegrees, uint8_t framing);
    bool sendMode(uint8_t mode);
    bool camera() const;

    Port m_port;
    // User-interface codes to device bytes: gesture fields to their byte, values to the byte.
    QMap<int, int> m_codes;
    // User-interface action codes to device action bytes.
    QMap<int, int> m_actions;
};
