#pragma once
#include <Vexlen/IVideoSystem.h>
#include <Vexlen/VexlenExport.h>

#include <string>

namespace vexlen {

// The texts by which a camera is found.
//
// Interface path, in the form of a Windows capture-interface path so that match texts made of
// the instance-path fragments ("VID_4B5D&PID_5236&MI_00") select it:
//   "/dev/video0#vid_4b5d&pid_5236&mi_00#{65e8773d-8f56-11d0-a3b9-00a0c9223196}\global"
//   - the capture node, up to the first '#';
//   - "vid_%04x&pid_%04x", then "&mi_%02x" with the number of the video-control interface;
//   - the capture category id and "\global".
//   A node that is not on USB gives "/dev/video0#" followed by the card name.
// Display name: the interface path, then " " and the V4L2 card name, then, when the USB product
// string differs from the card name, " (" product ")".
class VEXLEN_EXPORT CameraDisplayName {
public:
    static std::string interfacePath(const VideoNodeFacts& facts);
    static std::string displayName(const VideoNodeFacts& facts);
    // Byte-wise ASCII upper case, as every match of a match text is made.
    static std::string upper(std::string text);
    static bool matches(const std::string& displayName, const std::string& matchText);
};

} // namespace vexlen
