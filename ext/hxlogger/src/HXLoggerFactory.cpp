/*
 * Builds the set of sinks that a factory's loggers share and keeps the process-wide default
 * factory behind a mutex. CreateFactory() collects the sinks once, and each logger made later gets
 * shared pointers to them. Replacing the default factory thus leaves existing loggers writing to
 * their old sinks.
 */
#include <HXLogger/HXLogger.h>

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>

namespace HXLog {

namespace {
std::mutex g_defaultMutex;
std::shared_ptr<HXLoggerFactory> g_default;
} // namespace

HXLoggerFactory::HXLoggerFactory(std::vector<spdlog::sink_ptr> sinks, bool dataTrace)
    : m_sinks(std::move(sinks)), m_dataTrace(dataTrace)
{
}

std::shared_ptr<HXLoggerFactory> HXLoggerFactory::CreateFactory(const std::string& logFilePath,
                                                                bool console, bool dataTrace,
                                                                spdlog::sink_ptr extraSink)
{
    // The order matters: HXLogger::Sink() returns the first entry, so the file comes before stderr
    // and the extra sink.
    std::vector<spdlog::sink_ptr> sinks;
    // A log file that cannot be opened gives no factory at all, even if other sinks were asked
    // for, so callers check for null.
    try {
        if (!logFilePath.empty())
            sinks.push_back(std::make_shared<spdlog::sinks::basic_file_sink_mt>(logFilePath));
    } catch (const spdlog::spdlog_ex&) {
        return nullptr; // the log file can't be opened
    }
    if (console)
        sinks.push_back(std::make_shared<spdlog::sinks::stderr_sink_mt>());
    if (extraSink)
        sinks.push_back(std::move(extraSink));
    return std::shared_ptr<HXLoggerFactory>(new HXLoggerFactory(std::move(sinks), dataTrace));
}

std::shared_ptr<HXLogger> HXLoggerFactory::CreateLogger(const std::string& name)
{
    auto spd = std::make_shared<spdlog::logger>(name, m_sinks.begin(), m_sinks.end());
    spd->set_level(spdlog::level::trace);
    // spdlog sets the pattern on the sinks themselves, so it also replaces the one an extra sink
    // came with.
    spd->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%n] [%l] [%s:%#] %v");
    // Warnings and errors are flushed at once; lower levels can stay buffered until Flush().
    spd->flush_on(spdlog::level::warn);
    return std::make_shared<HXLogger>(std::move(spd), m_dataTrace);
}

void HXLoggerFactory::Flush()
{
    for (auto& sink : m_sinks)
        sink->flush();
}

void SetDefaultLoggerFactory(std::shared_ptr<HXLoggerFactory> factory)
{
    std::lock_guard<std::mutex> lock(g_defaultMutex);
    g_default = std::move(factory);
}

std::shared_ptr<HXLoggerFactory> DefaultLoggerFactory()
{
    std::lock_guard<std::mutex> lock(g_defaultMutex);
    return g_default;
}

std::shared_ptr<HXLogger> CreateLogger(const std::string& name)
{
    // The local shared_ptr keeps the factory alive if another thread replaces the default
    // meanwhile.
    if (auto factory = DefaultLoggerFactory())
        return factory->CreateLogger(name);
    return std::make_shared<HXLogger>(std::make_shared<spdlog::logger>(name), false);
}

} // namespace HXLog
