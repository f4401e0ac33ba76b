// A whole legacy-frame firmware update through the facade and a real controller, with the
// device's replies from the input and every wait scaled to microseconds. Input: the model byte,
// a control byte (bits 0-1 the file size, bit 2 a stop after some reads, bit 3 one refused
// write, bit 4 the stop given inside the next callback), a count byte (the read that stops, the
// write refused), then the replies: one chunk of one length byte and that many bytes per read
// of the controller.
#include <HXOTAFlow/HXOTAFlow.h>

#include "FuzzFiles.h"
#include "FuzzInput.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <sys/prctl.h>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

struct Model {
    int pid;
    uint32_t payload;
    bool windowed;       // windows of 2000 frames; files may be larger than a window
    bool fullLastFrame;  // the last frame padded to the payload size
    uint8_t finals[2];   // the reply kinds (value 1) that end the update, 0 for none
};

const Model kModels[] = {
    {0x5120, 4082, false, false, {4, 6}}, {0x5230, 498, false, false, {4, 6}},
    {0x5232, 498, false, false, {4, 6}},  {0x5236, 498, true, false, {5, 7}},
    {0x5238, 498, true, true, {5, 0}},    {0x5240, 498, true, true, {5, 0}},
    {0x5244, 498, true, false, {5, 0}},
};

uint8_t fileByte(size_t i)
{
    return static_cast<uint8_t>((i * 131 + 17) >> 3);
}

size_t fileSize(const Model& model, int index)
{
    switch (index) {
    case 0: return 1;
    case 1: return model.payload * 2;
    case 2: return model.payload * 2 + 17;
    default: return model.windowed ? model.payload * 2001 + 16 : model.payload * 3 + 1;
    }
}

const std::string& filePath(size_t size)
{
    static std::vector<std::pair<size_t, std::string>> files;
    for (const auto& f : files)
        if (f.first == size)
            return f.second;
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = fileByte(i);
    files.emplace_back(size, hxfuzz::writeFile(("fw" + std::to_string(size)).c_str(), bytes.data(), size));
    return files.back().second;
}

// An invariant of the update: a broken one is reported like a crash.
#define check(condition) \
    ((condition) ? void() : (std::fprintf(stderr, "invariant broken: %s (line %d)\n", #condition, __LINE__), std::abort()))

uint32_t le32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// The device: checks the frames the controller writes, hands out the replies of the input.
struct Device {
    const Model* model = nullptr;
    size_t size = 0;
    uint32_t frames = 0;
    hxfuzz::Input* input = nullptr;
    int stopAtRead = -1;
    int refuseWrite = -1;
    int reads = 0;
    int writes = 0;
    std::vector<bool> have;
    std::vector<Bytes> delivered;

    std::mutex mutex;
    std::condition_variable changed;
    bool stopAsked = false;
    bool finalSeen = false;
    int finalCode = 0;
    int finals = 0;
    bool stopped = false;
    bool stopInCallback = false;
    std::atomic<bool> full{false}; // 100 was reported
    bool stopping = false;
    int afterStop = 0;

    int write(const uint8_t* data, int length)
    {
        check(data && length >= 10 && data[0] == 0x08 && data[1] == 0xEE && data[5] == 0x07);
        check((data[7] | (data[8] << 8)) == length);
        if (writes++ == refuseWrite)
            return 0;
        if (data[6] == 0x01) {
            check(length == 26 && le32(data + 13) == size && le32(data + 17) == frames);
            return length;
        }
        check(data[6] == 0x03 && length >= 14);
        const uint32_t index = le32(data + 9);
        const uint32_t count = static_cast<uint32_t>(length - 14);
        check(index < frames && count <= model->payload);
        for (uint32_t i = 0; i < count; ++i) {
            const size_t at = size_t(index) * model->payload + i;
            check(data[13 + i] == (at < size ? fileByte(at) : 0xFF));
        }
        const size_t end = size_t(index) * model->payload + count;
        if (end >= size || count == model->payload)
            have[index] = true;
        return length;
    }

    int read(uint8_t* buffer, int capacity, int timeoutMs)
    {
        check(buffer && capacity > 0 && timeoutMs > 0);
        if (reads++ == stopAtRead) {
            std::lock_guard<std::mutex> lock(mutex);
            stopAsked = true;
            changed.notify_all();
        }
        if (!input->size())
            return 0;
        size_t count = input->byte();
        const uint8_t* chunk = input->take(count);
        const int n = static_cast<int>(count) < capacity ? static_cast<int>(count) : capacity;
        if (n > 0) {
            std::copy(chunk, chunk + n, buffer);
            delivered.emplace_back(chunk, chunk + n);
        }
        return n;
    }

    // A read that held a reply of the kind (with value 1 when asked) where a controller takes it.
    bool heldReply(uint8_t kind, bool one) const
    {
        for (const auto& r : delivered)
            for (size_t i = 0; i + 13 <= r.size(); ++i)
                if (r[i + 5] == 0x07 && r[i + 6] == kind && (!one || le32(&r[i + 9]) == 1))
                    return true;
        return false;
    }

    // The highest frame index named in a kind-2 reply of any read.
    uint32_t highestNamed() const
    {
        uint32_t highest = 0;
        for (const auto& r : delivered)
            for (size_t i = 0; i + 13 <= r.size(); ++i)
                if (r[i + 5] == 0x07 && r[i + 6] == 2 && le32(&r[i + 9]) > highest)
                    highest = le32(&r[i + 9]);
        return highest;
    }

    // Every callback: nothing reaches the caller once stop() has returned; a stop asked for
    // inside callbacks is given here.
    void callback(HXOTAFlow& flow)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (stopped)
                ++afterStop;
            if (!stopInCallback || !stopAsked || stopping)
                return;
            stopping = true;
        }
        flow.stop();
        std::lock_guard<std::mutex> lock(mutex);
        stopped = true;
        changed.notify_all();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Microsecond waits end on time: the controller's threads take this thread's timer slack.
    static const int slack = prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    (void)slack;
    hxfuzz::Input input(data, size);
    const Model& model = kModels[input.byte() % (sizeof kModels / sizeof kModels[0])];
    const uint8_t control = input.byte();
    const uint8_t count = input.byte();

    Device device;
    device.model = &model;
    device.input = &input;
    device.size = fileSize(model, control & 3);
    device.frames = static_cast<uint32_t>((device.size + model.payload - 1) / model.payload);
    device.have.assign(device.frames, false);
    device.stopAtRead = (control & 4) ? count : -1;
    device.refuseWrite = (control & 8) ? count : -1;
    device.stopInCallback = (control & 16) != 0;

    {
        HXOTAFlow flow([&device](const uint8_t* d, int n) { return device.write(d, n); },
                       [&device](uint8_t* b, int c, int t) { return device.read(b, c, t); }, 0x4B5D, model.pid);
        flow.setTiming(HXOTA::OTATiming{1e-5, 1e-3});
        flow.setUpgradVersion("1.23.4", "1.24.0", "");
        flow.setProgressTimeLen(160);
        const bool started = flow.start(
            filePath(device.size),
            [&device, &flow](int percent) {
                check(percent >= 0 && percent <= 100);
                if (percent == 100)
                    device.full = true;
                device.callback(flow);
            },
            [&device, &flow](int code, const std::string&) {
                device.callback(flow);
                if (code == HXOTA::kResultLogLine)
                    return;
                std::lock_guard<std::mutex> lock(device.mutex);
                ++device.finals;
                device.finalSeen = true;
                device.finalCode = code;
                device.changed.notify_all();
            });
        check(started);
        std::unique_lock<std::mutex> lock(device.mutex);
        const bool ended = device.changed.wait_for(lock, std::chrono::seconds(5), [&] {
            return device.finalSeen || device.stopped || (device.stopAsked && !device.stopInCallback);
        });
        check(ended); // no update hangs
        if (!device.finalSeen && !device.stopped) {
            lock.unlock();
            flow.stop();
            lock.lock();
            device.stopped = true;
        }
        lock.unlock();
    } // the last facade joins the controller's threads

    check(device.afterStop == 0);
    check(device.finals <= 1);
    // 100 is reported for a success only (whose result a stop may still silence).
    check(!device.full || device.stopped || (device.finalSeen && device.finalCode == HXOTA::kResultSuccess));
    if (device.finalSeen && device.finalCode == HXOTA::kResultSuccess) {
        // Every frame went out whole, or lies below a frame the device named to go on from.
        const uint32_t named = device.highestNamed();
        for (uint32_t i = 0; i < device.frames; ++i)
            check(device.have[i] || i < named);
        check(device.heldReply(2, false));
        for (uint8_t kind : model.finals)
            check(kind == 0 || device.heldReply(kind, true));
    }
    return 0;
}
