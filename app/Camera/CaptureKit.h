#pragma once
// The capture kit of the camera home: cameras from the video system, preview pictures from the
// FFmpeg capture engine with Motion-JPEG requested, properties and the feature extension unit
// through the Vexlen facade. One device is set up for preview at a time; the control side is
// bound to the device last addressed.

#include "Camera/ICaptureKit.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

class Camera;
class PreviewScaler;
class Vexlen;
struct Frame;

class CaptureKit : public ICaptureKit {
public:
    // Where the preview of a device comes from: an FFmpeg input format, its URL and the stream
    // format asked of the device ("mjpeg", "yuy2" or empty). Motion-JPEG (asked for, or read by
    // the "mjpeg" or "mpjpeg" demuxer) decodes to full-range YUV; anything else is taken as
    // limited range.
    struct Source {
        std::string inputFormat;
        std::string url;
        std::string vcodec;
    };
    using SourceResolver =
        std::function<Source(const vexlen::VideoNodeFacts& facts, int width, int height, int fps)>;

    struct Options {
        std::shared_ptr<vexlen::IVideoSystem> system; // the installed video system when null
        // The capture node through "video4linux2" with "mjpeg" when empty; tests name clips or
        // FFmpeg's test sources.
        SourceResolver source;
    };

    CaptureKit();
    explicit CaptureKit(Options options);
    ~CaptureKit() override;
    CaptureKit(const CaptureKit&) = delete;
    CaptureKit& operator=(const CaptureKit&) = delete;

    QList<CameraListEntry> listDevices() override;
    int deviceIndex(const QString& name) override;

    void stopDevice(int index) override;
    bool setupDevice(int index, int width, int height) override;
    void setIdealFramerate(int index, int fps) override;
    bool isDeviceSetup(int index) override;
    bool isFrameNew(int index) override;
    QImage takeFrame(int index, const QSize& target) override;
    void setFrameNotifier(std::function<void()> notify) override;

    bool getProperty(int index, enum_property property, CapturePropertyRange& range) override;
    bool setProperty(int index, enum_property property, long value, int flags) override;
    bool extensionGet(int index, int selector, uint8_t* data, int length) override;
    bool extensionSet(int index, int selector, const uint8_t* data, int length) override;
    bool rebindControl(int index) override;

private:
    class Receiver;

    bool validIndex(int index) const;
    // The control side bound to the device at index (lock held); null when it can't be opened.
    Vexlen* controlFor(int index);
    void onFrame(const std::shared_ptr<Frame>& frame);
    void onStreamEnded();
    void notify();

    Options m_options;
    QList<CameraListEntry> m_devices;
    int m_idealFps = 0;

    // Preview side (worker thread; the receiver runs on the capture thread).
    std::unique_ptr<Receiver> m_receiver;
    std::unique_ptr<Camera> m_camera;
    int m_setupIndex = -1;
    bool m_fullRange = false; // Motion-JPEG pictures are full-range YUV
    std::mutex m_frameMutex;
    std::shared_ptr<Frame> m_frame;
    std::function<void()> m_notify;
    std::atomic<bool> m_frameNew{false};
    std::unique_ptr<PreviewScaler> m_scaler;

    // Control side.
    std::mutex m_controlMutex;
    std::unique_ptr<Vexlen> m_control;
    int m_controlIndex = -1;
};
