/*
 * Sends the engine's own messages and FFmpeg's log lines to one sink, or to standard output while
 * no sink is set. Both emit functions hold the log lock while the sink runs, which keeps lines
 * whole and in order; a sink must therefore not log through these functions or replace itself, or
 * it deadlocks.
 */
#include "Camera/CameraLog.h"

#include "Camera/FfmpegLibraries.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace {

// Includes the terminator, so a line carries at most 2047 characters in either form.
constexpr size_t kLineBytes = 2048;
constexpr size_t kFfmpegFirstBytes = 1024;
constexpr size_t kFfmpegMaxBytes = 4096;

std::mutex& logMutex()
{
    static std::mutex mutex;
    return mutex;
}

CameraLogSink& logSink()
{
    static CameraLogSink sink;
    return sink;
}

// Caller holds the log lock.
void emitLocked(int level, const char* text)
{
    if (logSink())
        logSink()(level, text);
    else
        std::printf("%s\n", text);
}

void emitFormatted(int level, const char* format, va_list args)
{
    std::lock_guard<std::mutex> lock(logMutex());
    char line[kLineBytes];
    std::vsnprintf(line, sizeof line, format, args);
    emitLocked(level, line);
}

void emitString(int level, const std::string& text)
{
    std::lock_guard<std::mutex> lock(logMutex());
    // Cut like the formatted form.
    emitLocked(level, text.size() < kLineBytes ? text.c_str() : text.substr(0, kLineBytes - 1).c_str());
}

void ffmpegLogCallback(void* context, int level, const char* format, va_list args)
{
    if (level > Ffmpeg().av_log_get_level())
        return;
    std::vector<char> text(kFfmpegFirstBytes);
    va_list copy;
    // The first pass consumes its argument list, and args is needed again if the text did not fit.
    va_copy(copy, args);
    int needed = std::vsnprintf(text.data(), text.size(), format, copy);
    va_end(copy);
    if (needed < 0)
        return;
    // needed excludes the terminator, so 1024 characters already overflow the first buffer. 1500
    // grow it to 1501 bytes; 5000 stop at 4096 and are cut.
    if (static_cast<size_t>(needed) >= text.size()) {
        text.resize(std::min(static_cast<size_t>(needed) + 1, kFfmpegMaxBytes));
        std::vsnprintf(text.data(), text.size(), format, args);
    }
    std::string line(text.data());
    // Line ends are stripped because the output adds its own; a message of nothing else is
    // dropped.
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    if (!line.empty())
        emitString(1, line);
}

} // namespace

void setCameraLogCallback(CameraLogSink sink)
{
    std::lock_guard<std::mutex> lock(logMutex());
    logSink() = std::move(sink);
}

void cameraLogInfo(const std::string& text)
{
    emitString(1, text);
}

void cameraLogError(const std::string& text)
{
    emitString(3, text);
}

void cameraLogInfoFormat(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    emitFormatted(1, format, args);
    va_end(args);
}

void cameraLogErrorFormat(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    emitFormatted(3, format, args);
    va_end(args);
}

// The callback is global to FFmpeg, so one installation serves the whole process. FFmpeg must be
// loaded before the first call.
void installCameraFfmpegLogHook()
{
    static std::once_flag once;
    std::call_once(once, [] { Ffmpeg().av_log_set_callback(ffmpegLogCallback); });
}
