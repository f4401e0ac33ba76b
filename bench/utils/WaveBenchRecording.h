/*
 * Builds a deterministic WAV file for the waveform benchmarks and hands out its path. The size
 * helpers serve both the writer, for its header fields, and the lookup, which compares the size on
 * disk with the expected one to decide whether to generate again. Writing goes second by second
 * through one buffer, so memory use does not grow with the length.
 */
#pragma once
// The benchmarks' test recording: 48 kHz 24-bit mono, a tone whose level changes every second
// with some noise, and the program's "maxi" chunk behind the data. Generated once per length in
// $TMPDIR and kept there.

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace hxbench {

constexpr uint32_t kWaveRate = 48000;
constexpr uint32_t kWaveBytes = 3;
constexpr uint32_t kWaveDefaultSeconds = 7200;
// The data chunk's samples start right behind the 44-byte header.
constexpr uint64_t kWaveDataOffset = 44;

// Appends the lowest byte first, as RIFF wants it: 16 becomes 10 00 00 00 in hex.
inline void put32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

inline void put16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// Widened before multiplying, as the product passes 32 bits from 29827 seconds on.
inline uint64_t waveDataBytes(uint32_t seconds) { return uint64_t(seconds) * kWaveRate * kWaveBytes; }

// The last 12 bytes are the "maxi" chunk: id, length and one 32-bit value. Two hours give
// 1036800056 bytes.
inline uint64_t waveFileSize(uint32_t seconds) { return kWaveDataOffset + waveDataBytes(seconds) + 12; }

inline bool makeRecording(const std::string& path, uint32_t seconds)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const uint64_t dataBytes = waveDataBytes(seconds);
    std::vector<uint8_t> header;
    header.insert(header.end(), {'R', 'I', 'F', 'F'});
    // RIFF's length field leaves out its own four bytes and the id before it.
    put32(header, static_cast<uint32_t>(waveFileSize(seconds) - 8));
    header.insert(header.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(header, 16);
    put16(header, 1);
    put16(header, 1);
    put32(header, kWaveRate);
    put32(header, kWaveRate * kWaveBytes);
    put16(header, kWaveBytes);
    put16(header, 24);
    header.insert(header.end(), {'d', 'a', 't', 'a'});
    put32(header, static_cast<uint32_t>(dataBytes));
    bool ok = std::fwrite(header.data(), 1, header.size(), file) == header.size();
    std::vector<uint8_t> second(kWaveRate * kWaveBytes);
    uint32_t noise = 12345;
    for (uint32_t s = 0; ok && s < seconds; ++s) {
        // The level moves between 0.05 and 0.95 and starts at 0.05 in second 0.
        const double level = 0.05 + 0.9 * std::fabs(std::sin(s * 0.013));
        for (uint32_t i = 0; i < kWaveRate; ++i) {
            noise = noise * 1664525u + 1013904223u;
            // 440 whole cycles fit in a second, so restarting i at zero leaves no jump in phase.
            const double tone = std::sin(2.0 * M_PI * 440.0 * i / kWaveRate) * level;
            // Between 0 and 19999 steps of the 24-bit scale, at most about 0.0024.
            const double n = (static_cast<int32_t>(noise >> 8) % 20000) / 8388608.0;
            const auto v = static_cast<int32_t>(std::clamp(tone + n, -1.0, 1.0) * 8388607.0);
            std::memcpy(&second[i * kWaveBytes], &v, kWaveBytes); // little-endian low three bytes
        }
        ok = std::fwrite(second.data(), 1, second.size(), file) == second.size();
    }
    std::vector<uint8_t> maxi{'m', 'a', 'x', 'i'};
    put32(maxi, 4);
    put32(maxi, 8388607);
    ok = ok && std::fwrite(maxi.data(), 1, maxi.size(), file) == maxi.size();
    // fclose stands first so that the file is closed after a failed write as well.
    return (std::fclose(file) == 0) && ok;
}

// The recording of the given length in $TMPDIR (else /tmp), made unless it is there already.
inline std::string benchRecording(uint32_t seconds = kWaveDefaultSeconds)
{
    const char* tmp = std::getenv("TMPDIR");
    const std::string name = seconds == kWaveDefaultSeconds ? std::string("2h")
                                                            : std::to_string(seconds) + "s";
    const std::string path =
        std::string(tmp && *tmp ? tmp : "/tmp") + "/hx-bench-wave-" + name + "-48k-24bit.wav";
    struct stat info;
    // The size check also replaces a file cut short by an interrupted run. Contents are not
    // compared, so after a change to makeRecording that keeps the size, the old file must be
    // deleted by hand.
    if (::stat(path.c_str(), &info) != 0 || uint64_t(info.st_size) != waveFileSize(seconds)) {
        std::fprintf(stderr, "generating %s ...\n", path.c_str());
        if (!makeRecording(path, seconds))
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
    }
    // Returned even if writing failed; the message on stderr is the sole sign of it.
    return path;
}

} // namespace hxbench
