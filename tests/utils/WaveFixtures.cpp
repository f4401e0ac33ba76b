/*
 * Assembles WAV files in memory from little-endian fields and chunks, and extends files that sox
 * has recorded. The chunk builders nest: numbers become content, chunk adds the tag and size, and
 * wav wraps the chunks in a RIFF header. For recordings, runSox has to finish before appendChunks
 * rewrites the file, and dataOf then finds the samples whatever the header length.
 */
#include "WaveFixtures.h"

#include <hxtest/TempDir.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <fstream>

extern char** environ;

namespace wavefix {

std::string le16(uint16_t value)
{
    return std::string{static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

std::string le32(uint32_t value)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

std::string chunk(const std::string& id, const std::string& content)
{
    return id + le32(static_cast<uint32_t>(content.size())) + content;
}

std::string maxiChunk(int32_t peak) { return chunk("maxi", le32(static_cast<uint32_t>(peak))); }

std::string markChunk(const std::vector<int32_t>& markers)
{
    std::string content;
    for (int32_t m : markers)
        content += le32(static_cast<uint32_t>(m));
    return chunk("mark", content);
}

std::string samples(const Format& format, const std::vector<int32_t>& interleaved)
{
    // Whole bytes only: 12 bits give 1 byte per sample, 24 bits give 3.
    const int bytes = format.bitsPerSample / 8;
    std::string out;
    out.reserve(interleaved.size() * bytes);
    for (int32_t v : interleaved) {
        // The offset maps -128 to 0 and 0 to 128. Wider samples keep their two's complement bits,
        // of which the low bytes are written.
        const uint32_t u = bytes == 1 ? static_cast<uint32_t>(v + 128) : static_cast<uint32_t>(v);
        for (int i = 0; i < bytes; ++i)
            out += static_cast<char>((u >> (8 * i)) & 0xFF);
    }
    return out;
}

std::string wav(const Format& format, const std::string& data, const std::string& trailer)
{
    std::string fmt = le16(format.tag) + le16(format.channels) + le32(format.sampleRate)
        + le32(format.sampleRate * format.blockAlign()) + le16(format.blockAlign())
        + le16(format.bitsPerSample);
    std::string body = "WAVE" + chunk("fmt ", fmt) + chunk("data", data) + trailer;
    // The RIFF size leaves out its own tag and size field, so it is the file length minus 8.
    return "RIFF" + le32(static_cast<uint32_t>(body.size())) + body;
}

bool runSox(const std::vector<std::string>& arguments)
{
    std::vector<std::string> words{"sox"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into the strings of words, which must not change until the process has been
    // spawned.
    for (auto& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "sox", nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return false;
    // A sox killed by a signal counts as a failure too.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void appendChunks(const std::string& path, const std::string& bytes)
{
    std::string file = hxtest::TempDir::read(path) + bytes;
    // The file must already start with a RIFF header, since bytes 4 to 7 are overwritten.
    const std::string riff = le32(static_cast<uint32_t>(file.size() - 8));
    file.replace(4, 4, riff);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
}

std::string dataOf(const std::string& fileBytes)
{
    // The scan starts behind "RIFF", the size and "WAVE", and steps over each chunk's 8-byte
    // header and content. An extensible fmt chunk or a fact chunk is thus skipped by its size.
    size_t position = 12;
    while (position + 8 <= fileBytes.size()) {
        uint32_t size = 0;
        std::memcpy(&size, fileBytes.data() + position + 4, 4);
        if (fileBytes.compare(position, 4, "data") == 0)
            return fileBytes.substr(position + 8, size);
        position += 8 + size;
    }
    return {};
}

} // namespace wavefix
