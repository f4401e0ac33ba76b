#pragma once
// Builders of WAV files for the reader's tests: byte-exact files made here, and files made by
// sox with the program's own chunks appended.
#include <cstdint>
#include <string>
#include <vector>

namespace wavefix {

std::string le16(uint16_t value);
std::string le32(uint32_t value);
std::string chunk(const std::string& id, const std::string& content);
std::string maxiChunk(int32_t peak);
std::string markChunk(const std::vector<int32_t>& markers);

struct Format {
    uint16_t tag = 1;
    uint16_t channels = 1;
    uint32_t sampleRate = 16000;
    uint16_t bitsPerSample = 16;
    uint16_t blockAlign() const { return static_cast<uint16_t>(channels * (bitsPerSample / 8)); }
};

// Frames of interleaved samples; 8-bit samples are written unsigned (offset 128).
std::string samples(const Format& format, const std::vector<int32_t>& interleaved);
// RIFF header with a 16-byte fmt chunk, then the data chunk, then trailer (further chunks).
// The RIFF size covers everything.
std::string wav(const Format& format, const std::string& data, const std::string& trailer = "");

// Runs sox with the arguments (no shell); true when it exited with 0.
bool runSox(const std::vector<std::string>& arguments);
// Appends bytes to a file and sets its RIFF size to cover the whole file.
void appendChunks(const std::string& path, const std::string& bytes);

// The bytes of the data chunk of a plain 44-byte-header file or a sox extensible one.
std::string dataOf(const std::string& fileBytes);

} // namespace wavefix
