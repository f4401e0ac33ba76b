#pragma once
// Named loggers over spdlog: a factory of loggers sharing one set of sinks, a settable default
// factory, "{}" placeholders with the caller's source location, and a data-trace switch that
// device cores read once to decide whether raw bytes are traced.

#include <HXLogger/HXLoggerExport.h>

#include <spdlog/spdlog.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace HXLog {

class HXLOGGER_EXPORT HXLogger {
public:
    HXLogger(std::shared_ptr<spdlog::logger> spd, bool dataTrace);

    // The underlying spdlog logger; never null.
    std::shared_ptr<spdlog::logger> logger;

    const std::string& Name() const;
    bool IsDataTrace() const { return m_dataTrace; }
    void SetDataTrace(bool on) { m_dataTrace = on; }
    // The sinks this logger writes to (the factory's shared sinks).
    const std::vector<spdlog::sink_ptr>& Sinks() const;
    // The first sink, the one device cores hand to their own helpers; null when there is none.
    spdlog::sink_ptr Sink() const;

    template <typename... Args>
    void Log(spdlog::source_loc loc, spdlog::level::level_enum level,
             fmt::format_string<Args...> format, Args&&... args)
    {
        logger->log(loc, level, format, std::forward<Args>(args)...);
    }
    void LogText(spdlog::source_loc loc, spdlog::level::level_enum level, const std::string& text)
    {
        logger->log(loc, level, "{}", text);
    }
    void Flush() { logger->flush(); }

private:
    bool m_dataTrace;
};

class HXLOGGER_EXPORT HXLoggerFactory {
public:
    // logFilePath: file sink (empty for none); console: also log to stderr; dataTrace: the
    // data-trace switch of every logger made by this factory; extraSink: one more sink (may be null).
    static std::shared_ptr<HXLoggerFactory> CreateFactory(const std::string& logFilePath, bool console,
                                                          bool dataTrace,
                                                          spdlog::sink_ptr extraSink = nullptr);

    std::shared_ptr<HXLogger> CreateLogger(const std::string& name);
    const std::vector<spdlog::sink_ptr>& Sinks() const { return m_sinks; }
    bool DataTrace() const { return m_dataTrace; }
    void Flush();

private:
    HXLoggerFactory(std::vector<spdlog::sink_ptr> sinks, bool dataTrace);
    std::vector<spdlog::sink_ptr> m_sinks;
    bool m_dataTrace;
};

HXLOGGER_EXPORT void SetDefaultLoggerFactory(std::shared_ptr<HXLoggerFactory> factory);
HXLOGGER_EXPORT std::shared_ptr<HXLoggerFactory> DefaultLoggerFactory();
// A named logger of the default factory; without a default factory the logger has no sink.
HXLOGGER_EXPORT std::shared_ptr<HXLogger> CreateLogger(const std::string& name);

} // namespace HXLog

#define HXLOG_AT_(lg, level, ...)                                                                  \
    do {                                                                                           \
        const auto& hxlog_l_ = (lg);                                                               \
        if (hxlog_l_)                                                                              \
            hxlog_l_->Log(spdlog::source_loc{__FILE__, __LINE__, SPDLOG_FUNCTION}, level,          \
                          __VA_ARGS__);                                                            \
    } while (0)

// Levelled log calls on a possibly empty std::shared_ptr<HXLog::HXLogger>.
#define HXLOG_TRACE(lg, ...) HXLOG_AT_(lg, spdlog::level::trace, __VA_ARGS__)
#define HXLOG_DEBUG(lg, ...) HXLOG_AT_(lg, spdlog::level::debug, __VA_ARGS__)
#define HXLOG_INFO(lg, ...) HXLOG_AT_(lg, spdlog::level::info, __VA_ARGS__)
#define HXLOG_WARN(lg, ...) HXLOG_AT_(lg, spdlog::level::warn, __VA_ARGS__)
#define HXLOG_ERROR(lg, ...) HXLOG_AT_(lg, spdlog::level::err, __VA_ARGS__)
