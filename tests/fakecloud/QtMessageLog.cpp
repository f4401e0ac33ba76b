#include "QtMessageLog.h"

#include <atomic>

namespace hxtest {
namespace {

std::atomic<QtMessageLog*> g_current{nullptr};

} // namespace

QtMessageLog::QtMessageLog()
{
    g_current = this;
    m_previous = qInstallMessageHandler(&QtMessageLog::Handler);
}

QtMessageLog::~QtMessageLog()
{
    qInstallMessageHandler(m_previous);
    g_current = nullptr;
}

void QtMessageLog::Handler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    QtMessageLog* log = g_current.load();
    if (!log)
        return;
    {
        std::lock_guard<std::mutex> lock(log->m_mutex);
        log->m_lines.append(text);
    }
    if (log->m_previous)
        log->m_previous(type, context, text);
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
