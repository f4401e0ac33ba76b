/*
 * Offers the upgrade as C functions over a single global session guarded by g_mutex.
 * hidDfuConnect() opens a transport, through the replacement opener if one is set, and wraps it in
 * the session; hidDfuUpgradeBin() loads the file and starts the worker, and the getters poll it.
 * Refused calls leave their reason in the shared error text. Disconnecting takes the session out,
 * after which a new connect is possible.
 */
#include <HidDfu/HidDfu.h>
#include <HidDfu/IDfuTransport.h>

#include "DfuSession.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>

namespace HidDfu {
std::unique_ptr<IDfuTransport> OpenHidapiTransport(uint16_t vid, uint16_t pid, uint16_t usagePage, int usage, int& count);
}

namespace {

std::mutex g_mutex; // the session, the opener and the last error
std::unique_ptr<HidDfu::DfuSession> g_session;
HidDfu::TransportOpener g_opener;
std::string g_lastError;
// Each thread gets its own copy, so the pointer handed out is not changed by an error set on
// another thread.
thread_local std::string t_errorCopy;

// The caller holds g_mutex.
void SetError(std::string text)
{
    g_lastError = std::move(text);
}

// Reads the whole file; false with the reason when it cannot serve as an image.
bool ReadImage(const char* fileName, std::vector<uint8_t>& image, std::string& error)
{
    std::ifstream file(fileName, std::ios::binary);
    if (!file) {
        error = std::string("cannot open firmware file ") + fileName;
        return false;
    }
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    // tellg() gives -1 on failure, which the lower bound catches along with an empty file. The
    // upper bound keeps offsets within the 32 bits the requests have for them.
    if (size <= 0 || size > HidDfu::kMaxImageSize) {
        error = "firmware file " + std::string(fileName) + " has an unusable size (" + std::to_string(size) + " bytes)";
        return false;
    }
    file.seekg(0);
    image.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    // The stream iterators end quietly on a read error, so a short read shows only in the size.
    if (image.size() != static_cast<std::size_t>(size)) {
        error = std::string("cannot read firmware file ") + fileName;
        return false;
    }
    return true;
}

} // namespace

namespace HidDfu {

void SetTransportOpener(TransportOpener opener)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_opener = std::move(opener);
}

} // namespace HidDfu

extern "C" {

int hidDfuConnect(uint16_t vid, uint16_t pid, int usage, uint16_t usagePage, int* count)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    int found = 0;
    if (g_session) {
        SetError("already connected");
        return -1;
    }
    std::unique_ptr<HidDfu::IDfuTransport> transport =
        g_opener ? g_opener(vid, pid, usagePage, usage, found) : HidDfu::OpenHidapiTransport(vid, pid, usagePage, usage, found);
    // Written before the transport is checked, so the caller learns of matching collections even
    // when none could be opened.
    if (count)
        *count = found;
    if (!transport) {
        SetError("no HID collection of usage page " + std::to_string(usagePage) + " can be opened on device " +
                 std::to_string(vid) + ":" + std::to_string(pid));
        return -1;
    }
    g_session = std::make_unique<HidDfu::DfuSession>(std::move(transport));
    return 0;
}

int hidDfuUpgradeBin(const char* fileName)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_session) {
        SetError("not connected");
        return -1;
    }
    if (!fileName) {
        SetError("no firmware file");
        return -1;
    }
    std::vector<uint8_t> image;
    std::string error;
    // The upgrade starts only if the file was read; whichever step fails has filled error. The
    // file is read with g_mutex held, so other calls wait for it.
    if (!ReadImage(fileName, image, error) || !g_session->Start(std::move(image), error)) {
        SetError(error);
        return -1;
    }
    return 0;
}

uint8_t hidDfuGetProgress()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_session ? static_cast<uint8_t>(g_session->Progress()) : 0;
}

int hidDfuGetResult()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_session)
        return HidDfu::kResultNone;
    const int result = g_session->Result();
    if (result < 0 && result != HidDfu::kResultNone)
        SetError(g_session->Error());
    return result;
}

const char* hidDfuGetLastError()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_session && g_session->Result() < 0 && !g_session->Error().empty())
        t_errorCopy = g_session->Error();
    else
        t_errorCopy = g_lastError;
    return t_errorCopy.c_str();
}

int hidDfuDisconnect()
{
    std::unique_ptr<HidDfu::DfuSession> session;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        // Once the session is moved out, other threads see no connection: progress 0 and
        // kResultNone. Stop() then joins the worker without g_mutex, so their polls do not wait
        // for it.
        session = std::move(g_session);
    }
    if (!session) {
        std::lock_guard<std::mutex> lock(g_mutex);
        SetError("not connected");
        return -1;
    }
    session->Stop();
    return 0;
}

} // extern "C"
