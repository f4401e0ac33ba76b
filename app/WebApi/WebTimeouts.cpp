#include "WebApi/WebTimeouts.h"

#include <atomic>

namespace WebTimeouts {
namespace {

constexpr int kRequestMs = 15000;
constexpr int kShortRequestMs = 5000;
constexpr int kTransferIdleMs = 60000;

std::atomic<int> g_requestMs{kRequestMs};
std::atomic<int> g_shortRequestMs{kShortRequestMs};
std::atomic<int> g_transferIdleMs{kTransferIdleMs};

} // namespace

int RequestMs()
{
    return g_requestMs.load();
}

int ShortRequestMs()
{
    return g_shortRequestMs.load();
}

int TransferIdleMs()
{
    return g_transferIdleMs.load();
}

void Set(int requestMs, int shortRequestMs, int transferIdleMs)
{
    g_requestMs = requestMs > 0 ? requestMs : kRequestMs;
    g_shortRequestMs = shortRequestMs > 0 ? shortRequestMs : kShortRequestMs;
    g_transferIdleMs = transferIdleMs > 0 ? transferIdleMs : kTransferIdleMs;
}

void Reset()
{
    Set(0, 0, 0);
}

} // namespace WebTimeouts
