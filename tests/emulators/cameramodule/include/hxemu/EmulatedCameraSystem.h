#pragma once
// A video system with emulated 5248 cameras: each camera has a capture node and a metadata
// node, USB descriptors with the camera's feature unit and the module's upgrade unit, and its
// camera module behind the upgrade unit.
#include <hxemu/CameraModuleEmulator.h>

#include <Vexlen/IVideoSystem.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace hxemu {

class EmulatedCameraSystem : public vexlen::IVideoSystem {
public:
    static constexpr uint8_t kModuleUnitId = 4;
    static constexpr uint8_t kFeatureUnitId = 6;

    // Adds a camera whose nodes are /dev/video<2n> (capture) and /dev/video<2n+1> (metadata);
    // withModuleUnit false leaves the upgrade unit out of its descriptors.
    std::shared_ptr<CameraModuleEmulator> addCamera(const std::string& port, uint16_t vendorId = 0x4b5d,
                                                    uint16_t productId = 0x5248,
                                                    bool withModuleUnit = true);
    void unplug(const std::string& port);

    std::vector<vexlen::VideoNodeFacts> listNodes() override;
    bool isPresent(const vexlen::VideoNodeFacts& node) override;
    bool readUsbDescriptors(const vexlen::VideoNodeFacts& node, std::vector<uint8_t>& bytes) override;
    std::shared_ptr<vexlen::IVideoNode> open(const std::string& devNode, int& error) override;

    static std::vector<uint8_t> descriptors(uint16_t vendorId, uint16_t productId, bool withModuleUnit);

private:
    struct Camera {
        std::string port;
        int number = 0;
        uint16_t vendorId = 0, productId = 0;
        bool withModuleUnit = true;
        bool plugged = true;
        std::shared_ptr<CameraModuleEmulator> module;
    };
    vexlen::VideoNodeFacts facts(const Camera& camera, bool capture) const;
    const Camera* find(const std::string& devNode) const;

    mutable std::mutex m_mutex;
    std::vector<Camera> m_cameras;
};

} // namespace hxemu
