/*
 * Opens the FFmpeg libraries at run time and fills a table of function pointers for the camera
 * code. LoadFfmpeg() and Ffmpeg() both go through State(), which runs LoadInto() a single time.
 * The outcome then stands for the rest of the process, so a failed load isn't tried again.
 */
#include "Camera/FfmpegLibraries.h"

#include <dlfcn.h>

#include <mutex>

namespace {

// The libraries this build was compiled against, by their major versions.
#define HX_FFMPEG_SONAME(name, major) "lib" #name ".so." AV_STRINGIFY(major)

struct Library {
    const char* name;
    const char* soname;
    void* handle;
};

struct Loaded {
    FfmpegFunctions functions;
    bool ok = false;
    std::string error;
};

// In dependency order; kept open for the rest of the process.
Library g_libraries[] = {
    {"avutil", HX_FFMPEG_SONAME(avutil, LIBAVUTIL_VERSION_MAJOR), nullptr},
    {"swscale", HX_FFMPEG_SONAME(swscale, LIBSWSCALE_VERSION_MAJOR), nullptr},
    {"avcodec", HX_FFMPEG_SONAME(avcodec, LIBAVCODEC_VERSION_MAJOR), nullptr},
    {"avformat", HX_FFMPEG_SONAME(avformat, LIBAVFORMAT_VERSION_MAJOR), nullptr},
    {"avdevice", HX_FFMPEG_SONAME(avdevice, LIBAVDEVICE_VERSION_MAJOR), nullptr},
};

void* HandleOf(const char* name)
{
    for (const Library& library : g_libraries) {
        if (std::string(library.name) == name)
            return library.handle;
    }
    return nullptr;
}

void LoadInto(Loaded& loaded)
{
    for (Library& library : g_libraries) {
        // Local: their symbols stay out of the search list of every library loaded later.
        library.handle = dlopen(library.soname, RTLD_LAZY | RTLD_LOCAL);
        if (!library.handle) {
            // dlerror() may return null, and building a string from null is undefined; the file
            // name stands in.
            const char* message = dlerror();
            loaded.error = std::string("FFmpeg library not loaded: ") + (message ? message : library.soname);
            return;
        }
    }
    // Filled aside and copied only when complete, so after a failure callers see null pointers and
    // never a partial table.
    FfmpegFunctions functions;
    bool complete = true;
// Expands once for each entry of the function list. Clearing `complete` at the first missing
// function keeps that one's name in the error text.
#define HX_FFMPEG_RESOLVE(library, name)                                                           \
    functions.name = reinterpret_cast<decltype(&::name)>(dlsym(HandleOf(#library), #name));        \
    if (!functions.name && complete) {                                                             \
        complete = false;                                                                          \
        loaded.error = "FFmpeg function not found: " #name " in " #library;                        \
    }
    HX_FFMPEG_FUNCTIONS(HX_FFMPEG_RESOLVE)
#undef HX_FFMPEG_RESOLVE
    if (!complete)
        return;
    loaded.functions = functions;
    loaded.ok = true;
}

// Threads that arrive during the first load wait in call_once. Nothing writes to the result
// afterwards, so it is read without a lock.
Loaded& State()
{
    static Loaded loaded;
    static std::once_flag once;
    std::call_once(once, [] { LoadInto(loaded); });
    return loaded;
}

} // namespace

bool LoadFfmpeg(std::string* error)
{
    const Loaded& loaded = State();
    // A successful load sets the caller's string to empty.
    if (error)
        *error = loaded.error;
    return loaded.ok;
}

const FfmpegFunctions& Ffmpeg()
{
    return State().functions;
}
