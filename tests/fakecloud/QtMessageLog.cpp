#include "QtMessageLog.h"

#include <mutex>

namespace hxtest {
namespace {

// The log being filled, and the lock that keeps it alive while a message of another thread is
// added: the log goes only once no handler call holds it.
std::mutex g_lock;
QtMessageLog* g_current = nullptr;

} // namespace

QtMessageLog::QtMessageLog()
{
    {
        std::lock_guard<std::mutex> guard(g_lock);
        g_current = this;
    }
    m_previous = qInstallMessageHandler(&QtMessageLog::Handler);
}

QtMessageLog::~QtMessageLog()
{
    {
        std::lock_guard<std::mutex> guard(g_lock);
        g_current = nullptr;
    }
    qInstallMessageHandler(m_previous);
}

void QtMessageLog::Handler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    QtMessageHandler previous = nullptr;
    {
        std::lock_guard<std::mutex> guard(g_lock);
        QtMessageLog* log = g_current;
        if (!log)
            return;
        {
            std::lock_guard<std::mutex> lock(log->m_mutex);
            log->m_lines.append(text);
        }
        previous = log->m_previous;
    }
    if (previous)
        previous(type, context, text);
}

QStringList QtMessageLog::Lines() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lines;
}

bool QtMessageLog::Contains(const QString& text) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const QString& line : m_lines) {
        if (line.contains(text))
            return true;
    }
    return false;
}

void QtMessageLog::Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lines.clear();
}

} // namespace hxtest
