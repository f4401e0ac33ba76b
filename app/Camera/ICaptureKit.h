#pragma once
// What the UVC controller needs of a capture kit: the camera list and lookup by name, the set-up
// of one camera for preview with its newest picture, the camera's standard properties and its
// feature extension unit. Devices are addressed by their index in the last listDevices().
// Used on the worker thread; the control side may also be used by the controller's
// white-balance and focus thread.

#include "Camera/CameraDeviceList.h"
#include "Camera/CameraSettingTypes.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

// A property's range and current value; flags 1 automatic, 2 manual.
struct CapturePropertyRange {
    long minimum = 0;
    long maximum = 0;
    long step = 0;
    long value = 0;
    long defaultValue = 0;
    int flags = kPropertyFlagManual;
};

class ICaptureKit {
public:
    virtual ~ICaptureKit() = default;

    // --- devices ---
    virtual QList<CameraListEntry> listDevices() = 0;
    // Index of the device whose name (interface path) equals name in the last list; -1 when none.
    virtual int deviceIndex(const QString& name) = 0;

    // --- preview ---
    virtual void stopDevice(int index) = 0;
    // Starts the preview stream at the requested size (the device may pick the nearest); true
    // once the stream is open.
    virtual bool setupDevice(int index, int width, int height) = 0;
    virtual void setIdealFramerate(int index, int fps) = 0;
    virtual bool isDeviceSetup(int index) = 0;
    // A picture arrived that takeFrame has not taken yet.
    virtual bool isFrameNew(int index) = 0;
    // The newest picture scaled into target (aspect ratio kept); null when none is new or the
    // target is invalid.
    virtual QImage takeFrame(int index, const QSize& target) = 0;
    // Called on the capture thread when a new picture is waiting or the stream ended.
    virtual void setFrameNotifier(std::function<void()> notify) = 0;

    // --- control side ---
    virtual bool getProperty(int index, enum_property property, CapturePropertyRange& range) = 0;
    // flags: 1 automatic, 2 manual; for the automatic switches (6, 8) they are the switch.
    virtual bool setProperty(int index, enum_property property, long value, int flags) = 0;
    // One block of the feature extension unit.
    virtual bool extensionGet(int index, int selector, uint8_t* data, int length) = 0;
    virtual bool extensionSet(int index, int selector, const uint8_t* data, int length) = 0;
    // Opens the control side of the device again (after a failed command); a running preview
    // stream is not touched.
    virtual bool rebindControl(int index) = 0;
};

using CaptureKitFactory = std::function<std::unique_ptr<ICaptureKit>()>;
