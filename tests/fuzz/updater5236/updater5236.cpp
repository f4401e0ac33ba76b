// The 5236 camera's serial firmware update, in process: the updater's frames go to a fake port,
// and each of its pauses hands it the next chunk of the camera's replies. Input: one control
// byte (bits 0-2 the image size, bits 3-6 at which restart check the camera is back, bit 7 the
// updater destroyed once the replies are used up), then chunks of one length byte and that
// many bytes.
#include <HXDevice/UpdaterA5236.h>

#include "FuzzFiles.h"
#include "FuzzInput.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

constexpr size_t kPacket = UpdaterA5236::kPacketData;
const size_t kSizes[8] = {0, 1, 497, 498, 499, 1000, kPacket * 2000, kPacket * 2000 + 1};

uint8_t imageByte(size_t i)
{
    return static_cast<uint8_t>((i * 31 + 7) & 0xFF);
}

const std::string& imagePath(size_t sizeIndex)
{
    static std::string paths[8];
    std::string& path = paths[sizeIndex];
    if (path.empty()) {
        Bytes image(kSizes[sizeIndex]);
        for (size_t i = 0; i < image.size(); ++i)
            image[i] = imageByte(i);
        path = hxfuzz::writeFile(("fw" + std::to_string(sizeIndex) + ".img").c_str(), image.data(), image.size());
    }
    return path;
}

uint32_t le32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// An invariant of the update: a broken one is reported like a crash.
#define check(condition) \
    ((condition) ? void() : (std::fprintf(stderr, "invariant broken: %s (line %d)\n", #condition, __LINE__), std::abort()))

// The camera's side: checks every frame the updater writes against the image.
struct Camera {
    size_t size = 0;
    uint32_t packets = 0;
    Bytes delivered;

    int take(const Bytes& frame)
    {
        check(frame.size() >= 10 && frame[0] == 0x08 && frame[1] == 0xEE);
        check((frame[7] | (frame[8] << 8)) == static_cast<int>(frame.size()));
        const uint32_t command = (uint32_t(frame[3]) << 24) | (uint32_t(frame[4]) << 16) |
                                 (uint32_t(frame[5]) << 8) | frame[6];
        if (command == 0x701) {
            check(frame.size() == 26 && le32(&frame[13]) == size && le32(&frame[17]) == packets);
        } else {
            check(command == 0x703 && frame.size() == 10 + 4 + kPacket);
            const uint32_t index = le32(&frame[9]);
            check(index < packets); // never a packet past the image
            for (size_t i = 0; i < kPacket; ++i) {
                const size_t at = size_t(index) * kPacket + i;
                check(frame[13 + i] == (at < size ? imageByte(at) : 0xFF));
            }
        }
        return static_cast<int>(frame.size());
    }

    // A reply of the command with a first payload byte that passes; the splitter finds frames
    // by their 09 FF lead.
    bool held(uint8_t command, bool (*value)(uint8_t)) const
    {
        for (size_t i = 0; i + 10 <= delivered.size(); ++i) {
            const uint8_t* p = &delivered[i];
            if (p[0] == 0x09 && p[1] == 0xFF && p[3] == 0x00 && p[4] == 0x01 && p[5] == 0x07 && p[6] == command &&
                value(p[9]))
                return true;
        }
        return false;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    hxfuzz::Input input(data, size);
    const uint8_t control = input.byte();
    const size_t sizeIndex = control & 7;
    const int backAt = (control >> 3) & 15;
    const bool destroy = (control & 0x80) != 0;

    Camera camera;
    camera.size = kSizes[sizeIndex];
    camera.packets = static_cast<uint32_t>((camera.size + kPacket - 1) / kPacket);

    std::promise<void> usedUp;
    bool usedUpSaid = false;
    auto owned = std::make_unique<UpdaterA5236>(0x4B5D, 0x5236, "/dev/video9", nullptr);
    UpdaterA5236& updater = *owned;
    updater.link().setFrameWriter([&camera](const Bytes& frame) { return camera.take(frame); });
    updater.link().setSleepFunction([&](std::chrono::milliseconds) {
        if (!input.size()) {
            if (!usedUpSaid)
                usedUp.set_value();
            usedUpSaid = true;
            return;
        }
        size_t count = input.byte();
        const uint8_t* chunk = input.take(count);
        const Bytes bytes(chunk, chunk + count);
        camera.delivered.insert(camera.delivered.end(), bytes.begin(), bytes.end());
        updater.handleDataReceived(bytes);
    });
    int checks = 0;
    updater.setReturnCheck([&] { return ++checks >= backAt; });

    std::vector<int> progress;
    std::promise<HXFirmwareUpdateErrorCode> done;
    int results = 0;
    updater.update(imagePath(sizeIndex), "2.0.1",
                   [&done, &results](HXFirmwareUpdateErrorCode code, std::string) {
                       check(++results == 1);
                       done.set_value(code);
                   },
                   [&progress](int percent) {
                       check(percent > 0 && percent <= 100);
                       check(progress.empty() || percent > progress.back());
                       progress.push_back(percent);
                   });
    std::future<HXFirmwareUpdateErrorCode> result = done.get_future();
    if (destroy) {
        // Destruction stops the update and waits for it: the result has come when it returns.
        std::future<void> end = usedUp.get_future();
        while (result.wait_for(std::chrono::seconds(0)) != std::future_status::ready &&
               end.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
        }
        owned.reset();
        check(result.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
    }
    const HXFirmwareUpdateErrorCode code = result.get();
    if (code == HXFirmwareUpdateSuccess) {
        check(camera.held(0x05, [](uint8_t v) { return v != 0; }));
        check(camera.held(0x07, [](uint8_t v) { return v == 1; }));
        // A destruction stops the progress reports, not a camera that is back.
        check(destroy || (!progress.empty() && progress.back() == 100));
    }
    if (owned)
        check(!updater.link().holdsPort());
    return 0;
}
