#pragma once
// The device work behind CameraCtrlerLinux: finding the capture node by its display name,
// holding it open, its V4L2 controls and the feature extension unit. Every operation on the
// bound node takes the device lock, so calls on one camera never overlap.
#include <Vexlen/IVideoSystem.h>
#include <Vexlen/UvcExtensionUnit.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace vexlen {

enum class CameraProperty { Brightness, Contrast, Saturation, Sharpness, WhiteBalance, Pan, Tilt, Zoom, Focus };

class V4l2Camera {
public:
    using LogCallBack = std::function<void(std::string)>;

    V4l2Camera(std::string matchText, std::shared_ptr<IVideoSystem> system);
    ~V4l2Camera();
    V4l2Camera(const V4l2Camera&) = delete;
    V4l2Camera& operator=(const V4l2Camera&) = delete;

    void setLogCallBack(LogCallBack logCallBack);

    // Capture nodes with their display names, in node order.
    std::vector<std::pair<VideoNodeFacts, std::string>> captureNodes();
    // The first capture node whose display name contains the match text; false when none.
    bool findMatch(VideoNodeFacts& facts);
    // Opens the node and locates the feature unit. False when a node is bound already (it stays
    // bound) or the node cannot be opened (logged).
    bool bind(const VideoNodeFacts& facts);
    void close();
    // The open node; empty when none is bound.
    std::string boundNode();

    bool getWithRange(CameraProperty property, long& value, long& min, long& max, long& step, long& def);
    // Writes the value; a property with an automatic mode is switched to manual first.
    bool set(CameraProperty property, long value);
    bool getAuto(CameraProperty property, unsigned char& on);
    bool setAuto(CameraProperty property, unsigned char on);

    bool extensionGet(int selector, unsigned char* buffer, int length);
    bool extensionSet(int selector, unsigned char* buffer, int length);

private:
    bool extensionTransfer(bool set, int selector, unsigned char* buffer, int length);
    bool presentLocked();
    void log(const std::string& line);

    const std::string m_matchText;
    std::shared_ptr<IVideoSystem> m_system;
    std::mutex m_deviceLock;
    LogCallBack m_logCallBack;
    std::shared_ptr<IVideoNode> m_node;
    std::unique_ptr<UvcExtensionUnit> m_unit;
    VideoNodeFacts m_facts;
    bool m_present = false;
};

} // namespace vexlen
