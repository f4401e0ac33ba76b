/*
 * Declares two implementations of the video interfaces: one lists, describes and opens camera
 * nodes, the other carries control requests over a single descriptor. An opened node is held
 * through a shared pointer to the interface, so callers need no Linux types, and open has a
 * separate out-parameter for its error.
 */
#pragma once
#include <Vexlen/IVideoSystem.h>

#include <string>

namespace vexlen {

// video4linux nodes through sysfs, V4L2 control ioctls and UVCIOC_CTRL_QUERY.
class LinuxVideoSystem : public IVideoSystem {
public:
    explicit LinuxVideoSystem(std::string sysRoot);

    std::vector<VideoNodeFacts> listNodes() override;
    bool isPresent(const VideoNodeFacts& node) override;
    bool readUsbDescriptors(const VideoNodeFacts& node, std::vector<uint8_t>& bytes) override;
    std::shared_ptr<IVideoNode> open(const std::string& devNode, int& error) override;

private:
    bool describe(const std::string& sysName, VideoNodeFacts& facts);
    void describeUsb(const std::string& classDir, VideoNodeFacts& facts);

    std::string m_sysRoot;
};

// One open /dev/videoN.
class LinuxVideoNode : public IVideoNode {
public:
    explicit LinuxVideoNode(int fd);
    ~LinuxVideoNode() override;
    // Not copyable, because a copy would hold the same descriptor number as the original.
    LinuxVideoNode(const LinuxVideoNode&) = delete;
    LinuxVideoNode& operator=(const LinuxVideoNode&) = delete;

    int queryControl(uint32_t id, ControlInfo& info) override;
    int getControl(uint32_t id, int32_t& value) override;
    int setControl(uint32_t id, int32_t value) override;
    int queryExtensionUnit(uint8_t unit, uint8_t selector, UvcQuery query, uint8_t* data,
                           uint16_t size) override;

private:
    int m_fd;
};

} // namespace vexlen
