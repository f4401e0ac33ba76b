/*
 * Puts one process-wide, lock-guarded prefix before system paths; a trailing slash is cut because
 * those paths begin with one.
 */
#include "Common/SystemRoot.h"

#include <mutex>

namespace SystemRoot {
namespace {

std::mutex g_lock;
QString g_root;

} // namespace

QString Path(const QString& absolutePath)
{
    std::lock_guard<std::mutex> guard(g_lock);
    return g_root.isEmpty() ? absolutePath : g_root + absolutePath;
}

void Set(const QString& root)
{
    std::lock_guard<std::mutex> guard(g_lock);
    g_root = root.endsWith('/') ? root.chopped(1) : root;
}

} // namespace SystemRoot
