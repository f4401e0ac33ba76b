#pragma once
#include <HXLogger/HXLogger.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace hxtest {

// A logger whose lines (the formatted messages, without the pattern) a test can read back.
class LogCapture {
public:
    explicit LogCapture(bool dataTrace = false);
    std::shared_ptr<HXLog::HXLogger> logger(const std::string& name = "test");
    std::vector<std::string> lines() const;
    bool contains(const std::string& text) const;
    void clear();

private:
    class Sink;
    std::shared_ptr<Sink> m_sink;
    std::shared_ptr<HXLog::HXLoggerFactory> m_factory;
};

} // namespace hxtest
