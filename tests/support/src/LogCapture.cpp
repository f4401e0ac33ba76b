/*
 * Collects log messages in memory for tests to search: loggers made by the capture's factory write
 * to one shared sink, which stores each message as a string. Readers work on a copy of the stored
 * lines, so logging can go on while a test looks through them.
 */
#include <hxtest/LogCapture.h>

#include <spdlog/sinks/base_sink.h>

namespace hxtest {

// The base class locks its own mutex around sink_it_, but lines and clear do not pass through it,
// hence the second mutex.
class LogCapture::Sink : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<std::string> lines() const
    {
        std::lock_guard<std::mutex> lock(m_linesMutex);
        return m_lines;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_linesMutex);
        m_lines.clear();
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override
    {
        std::lock_guard<std::mutex> lock(m_linesMutex);
        // The payload is a view into the logger's buffer, so its bytes are copied; it holds the
        // message text alone, without time or level.
        m_lines.emplace_back(msg.payload.data(), msg.payload.size());
    }
    void flush_() override {}

private:
    mutable std::mutex m_linesMutex;
    std::vector<std::string> m_lines;
};

LogCapture::LogCapture(bool dataTrace)
    : m_sink(std::make_shared<Sink>()),
      m_factory(HXLog::HXLoggerFactory::CreateFactory("", false, dataTrace, m_sink))
{
}

std::shared_ptr<HXLog::HXLogger> LogCapture::logger(const std::string& name)
{
    return m_factory->CreateLogger(name);
}

std::vector<std::string> LogCapture::lines() const { return m_sink->lines(); }

// The text must lie within one message; a match across two messages is not found.
bool LogCapture::contains(const std::string& text) const
{
    for (const auto& l : m_sink->lines())
        if (l.find(text) != std::string::npos)
            return true;
    return false;
}

void LogCapture::clear() { m_sink->clear(); }

} // namespace hxtest
