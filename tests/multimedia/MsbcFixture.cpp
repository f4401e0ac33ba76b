/*
 * Runs ffmpeg as a child process to encode a sine to mSBC and to decode frames to PCM, exchanging
 * data through files in one temporary directory. Results are cached for the life of the process,
 * because each miss costs a process start. One mutex covers both caches, the file counter and the
 * ffmpeg run itself, so parallel callers wait for each other. Failures come back as empty results
 * and are not cached, so a later call tries again.
 */
#include "MsbcFixture.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

extern char** environ;

namespace mmtest {

namespace {

// Searches PATH for the program and waits for it to end. Only a normal exit with code 0 is
// success; a failed start or death by a signal gives false. The arguments are taken by value
// because argv needs writable pointers into them.
bool Run(std::vector<std::string> args)
{
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::vector<std::string> Ffmpeg()
{
    // Without -nostdin ffmpeg could read the test's own input, and without -y it would not
    // overwrite an output file left by an earlier call.
    return {"ffmpeg", "-hide_banner", "-loglevel", "error", "-nostdin", "-y"};
}

const hxtest::TempDir& Dir()
{
    static hxtest::TempDir dir;
    return dir;
}

std::mutex g_cacheMutex;

} // namespace

bool HaveFfmpeg()
{
    return Run({"ffmpeg", "-hide_banner", "-loglevel", "quiet", "-version"});
}

std::vector<Frame> MakeMsbcFrames(int frequencyHz, double seconds)
{
    static std::map<std::pair<int, double>, std::vector<Frame>> cache;
    std::lock_guard<std::mutex> lock(g_cacheMutex);
    auto known = cache.find({frequencyHz, seconds});
    if (known != cache.end())
        return known->second;
    const hxtest::TempDir& dir = Dir();
    // The name holds only the frequency, so another duration overwrites the same file. That works
    // because the file is read back before the lock is released.
    const std::string out = dir.file("sine" + std::to_string(frequencyHz) + ".msbc");
    auto args = Ffmpeg();
    const std::string source = "sine=frequency=" + std::to_string(frequencyHz) +
                               ":sample_rate=16000:duration=" + std::to_string(seconds);
    for (const char* a : {"-f", "lavfi", "-i"})
        args.push_back(a);
    args.push_back(source);
    for (const char* a : {"-af", "volume=4", "-ar", "16000", "-ac", "1", "-c:a", "sbc", "-msbc", "1", "-f", "sbc"})
        args.push_back(a);
    args.push_back(out);
    std::vector<Frame> frames;
    if (!Run(args))
        return frames;
    const std::string bytes = hxtest::TempDir::read(out);
    // A tail shorter than a frame is dropped: 120 bytes give two frames and leave 6 bytes unused.
    for (size_t at = 0; at + 57 <= bytes.size(); at += 57)
        frames.emplace_back(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + 57));
    cache[{frequencyHz, seconds}] = frames;
    return frames;
}

Bytes FfmpegDecode(const std::vector<Frame>& frames)
{
    // Keyed by the whole input stream, so equal slices share one decode wherever they were cut
    // from.
    static std::map<std::string, Bytes> cache;
    static int counter = 0;
    std::string stream;
    for (const Frame& f : frames)
        stream.append(f.begin(), f.end());
    std::lock_guard<std::mutex> lock(g_cacheMutex);
    auto known = cache.find(stream);
    if (known != cache.end())
        return known->second;
    const hxtest::TempDir& dir = Dir();
    // The counter rises under the lock, so each run gets file names of its own.
    const std::string name = "in" + std::to_string(++counter);
    const std::string in = dir.write(name + ".msbc", stream);
    const std::string out = dir.file(name + ".pcm");
    auto args = Ffmpeg();
    for (const char* a : {"-f", "sbc", "-i"})
        args.push_back(a);
    args.push_back(in);
    for (const char* a : {"-f", "s16le", "-c:a", "pcm_s16le"})
        args.push_back(a);
    args.push_back(out);
    if (!Run(args))
        return {};
    const std::string pcm = hxtest::TempDir::read(out);
    return cache[stream] = Bytes(pcm.begin(), pcm.end());
}

int MaxSampleDifference(const Bytes& a, const Bytes& b)
{
    // An odd length also gives -1, since it cannot hold whole 16-bit samples. Two empty streams
    // give 0.
    if (a.size() != b.size() || a.size() % 2)
        return -1;
    int worst = 0;
    for (size_t i = 0; i < a.size(); i += 2) {
        // The cast restores the sign: bytes FF FF combine to 65535 and become -1. Subtracting as
        // int leaves room for the largest gap, 32767 - (-32768) = 65535.
        const int x = static_cast<int16_t>(a[i] | (a[i + 1] << 8));
        const int y = static_cast<int16_t>(b[i] | (b[i + 1] << 8));
        worst = std::max(worst, std::abs(x - y));
    }
    return worst;
}

// Half-open range: 60 to 80 gives the 20 frames 60..79. The caller must keep from <= to <=
// frames.size(), as nothing is checked here.
std::vector<Frame> Slice(const std::vector<Frame>& frames, size_t from, size_t to)
{
    return std::vector<Frame>(frames.begin() + static_cast<long>(from), frames.begin() + static_cast<long>(to));
}

} // namespace mmtest
