/*
 * Makes the MJPEG clips of the camera benchmarks, cuts them into parts for a pipe and measures CPU
 * time. Clips live in one temporary directory per prefix, which folder creates on first use and
 * remembers, so that making, reading and removing a clip agree on its path. ffmpeg is run through
 * childCpuSeconds, whose result is both a measurement and, by its sign, the success test of
 * makeClip. Since the remembered path outlives the directory, removeClips belongs after the last
 * use of a prefix.
 */
#include "CameraBenchSupport.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

extern char** environ;

namespace camerabench {

namespace {

double seconds(const timeval& t)
{
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
}

} // namespace

double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The first argument is the program, looked up in PATH, so the list must not be empty. A failed
// spawn, a signal or a nonzero exit code gives -1, which no real CPU time can be.
double childCpuSeconds(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1.0;
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child, whereas RUSAGE_CHILDREN would add up all children
    // waited for so far.
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1.0;
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

std::string folder(const std::string& prefix)
{
    static std::mutex mutex;
    static std::map<std::string, std::string> made;
    std::lock_guard<std::mutex> lock(mutex);
    auto found = made.find(prefix);
    if (found != made.end())
        return found->second;
    std::string pattern = "/tmp/" + prefix + "-XXXXXX";
    // mkdtemp replaces the X characters in place, so pattern itself holds the final name.
    const char* path = mkdtemp(pattern.data());
    return made.emplace(prefix, path ? std::string(path) : std::string("/tmp")).first->second;
}

// Sorts its own copy. An even count gives the upper middle value: 1, 2, 3, 4 gives 3.
double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

std::vector<std::string> jpegParts(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string bytes = buffer.str();
    std::vector<std::string> parts;
    size_t start = bytes.find("\xff\xd8");
    while (start != std::string::npos) {
        // The search starts behind the current start-of-image marker, or it would find the same
        // one again. The last picture has no successor and runs to the end of the file.
        const size_t end = bytes.find("\xff\xd8", start + 2);
        const std::string jpeg = bytes.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Content-Length counts the JPEG bytes alone, without the line break after them.
        parts.push_back("--ffmpeg\r\nContent-Type: image/jpeg\r\nContent-Length: " + std::to_string(jpeg.size()) +
                        "\r\n\r\n" + jpeg + "\r\n");
        start = end;
    }
    return parts;
}

// One write may take only part of the bytes, so the loop goes on from where it stopped; on a full
// blocking pipe it waits for the reader.
bool writeAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += static_cast<size_t>(written);
    }
    return true;
}

std::string clipPath(const std::string& prefix, int height)
{
    return folder(prefix) + "/testsrc2_" + std::to_string(height) + ".mjpeg";
}

bool makeClip(const std::string& path, int height, int frames)
{
    // 16:9 in whole numbers: 1080 gives 1920x1080 and 2160 gives 3840x2160.
    const std::string size = std::to_string(height * 16 / 9) + "x" + std::to_string(height);
    return childCpuSeconds({"ffmpeg", "-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
                            "testsrc2=size=" + size + ":rate=30", "-frames:v", std::to_string(frames),
                            "-pix_fmt", "yuvj422p", "-c:v", "mjpeg", "-q:v", "3", path})
        >= 0;
}

void removeClips(const std::string& prefix)
{
    for (int height : {1080, 2160})
        std::remove(clipPath(prefix, height).c_str());
    // rmdir removes only an empty directory, so the clips go first; one of a height not listed
    // above would keep it.
    rmdir(folder(prefix).c_str());
}

} // namespace camerabench
