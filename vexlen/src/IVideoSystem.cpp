/*
 * Tests the capability bits for single-planar or multi-planar capture and defines the interfaces'
 * virtual destructors.
 */
#include <Vexlen/IVideoSystem.h>

#include <linux/videodev2.h>

namespace vexlen {

bool VideoNodeFacts::isCapture() const
{
    return (deviceCaps & (V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_VIDEO_CAPTURE_MPLANE)) != 0;
}

IVideoNode::~IVideoNode() = default;
IVideoSystem::~IVideoSystem() = default;

} // namespace vexlen
