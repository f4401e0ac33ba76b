#pragma once
// mSBC streams made by ffmpeg from a known signal, and ffmpeg's own decode of them as the
// reference PCM.

#include <hxtest/TempDir.h>

#include <cstdint>
#include <string>
#include <vector>

namespace mmtest {

using Frame = std::vector<uint8_t>;
using Bytes = std::vector<uint8_t>;

bool HaveFfmpeg();
// 57-byte mSBC frames of a sine of the given frequency, made by ffmpeg's sbc encoder.
std::vector<Frame> MakeMsbcFrames(int frequencyHz, double seconds);
// ffmpeg's decode of the frames (a fresh decoder) as 16-bit little-endian PCM bytes.
Bytes FfmpegDecode(const std::vector<Frame>& frames);
// The largest difference between two PCM streams, sample by sample; -1 when their sizes differ.
int MaxSampleDifference(const Bytes& a, const Bytes& b);
std::vector<Frame> Slice(const std::vector<Frame>& frames, size_t from, size_t to);

} // namespace mmtest
