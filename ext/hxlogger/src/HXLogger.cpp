/*
 * Reads name and sinks straight from the wrapped spdlog logger, which must therefore not be null;
 * Sink() gives null when the sink list is empty.
 */
#include <HXLogger/HXLogger.h>

namespace HXLog {

HXLogger::HXLogger(std::shared_ptr<spdlog::logger> spd, bool dataTrace)
    : logger(std::move(spd)), m_dataTrace(dataTrace)
{
}

const std::string& HXLogger::Name() const { return logger->name(); }

const std::vector<spdlog::sink_ptr>& HXLogger::Sinks() const { return logger->sinks(); }

spdlog::sink_ptr HXLogger::Sink() const
{
    const auto& sinks = logger->sinks();
    return sinks.empty() ? nullptr : sinks.front();
}

} // namespace HXLog
