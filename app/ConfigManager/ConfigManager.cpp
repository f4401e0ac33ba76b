/*
 * File and logging helpers behind the ConfigManager template, kept apart from the record type.
 * Loading passes through ReadAll and then Parse; saving passes through WriteAside, which leaves
 * the replacement to AtomicFile. Each step logs its own failure and returns false, so the template
 * only has to stop, and the success messages come after the whole operation.
 */
#include "ConfigManager/ConfigManager.h"

#include "Common/InputLimits.h"
#include "ConfigManager/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <spdlog/spdlog.h>

namespace ConfigFile {
namespace {

constexpr const char* kHeader = "ConfigManager/ConfigManager.h";

std::string Text(const QString& text)
{
    return text.toStdString();
}

template <typename... Args>
void LogError(const char* function, int line, fmt::format_string<Args...> format, Args&&... args)
{
    if (auto logger = spdlog::default_logger())
        logger->log(spdlog::source_loc{kHeader, line, function}, spdlog::level::err, format,
                    std::forward<Args>(args)...);
}

} // namespace

// Cuts the type out of the function signature: the text after "T = " up to the next ";" or "]",
// here "NormalConfig". Without that marker the answer is "T", which affects only log texts.
std::string TypeNameFrom(const char* prettyFunction)
{
    // gcc: "... [with T = NormalConfig; ...]", clang: "... [T = NormalConfig]".
    const std::string text(prettyFunction);
    const auto start = text.find("T = ");
    if (start == std::string::npos)
        return "T";
    const auto from = start + 4;
    const auto end = text.find_first_of(";]", from);
    return text.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

std::string FunctionText(const std::string& typeName, int tag, const char* operation)
{
    return "ConfigManager<" + typeName + "," + std::to_string(tag) + ">::" + operation;
}

bool ReadAll(const QString& path, const char* function, QByteArray& bytes)
{
    if (!QFileInfo::exists(path)) {
        LogError(function, __LINE__, "config file {} does not exist", Text(path));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        LogError(function, __LINE__, "config file {} cannot be opened: {}", Text(path), Text(file.errorString()));
        return false;
    }
    // Never more than the limit in memory: a longer file is refused as a malformed one.
    const qint64 limit = InputLimits::ConfigFileBytes();
    // Asks for one byte more than allowed to tell a full file from a longer one: with a limit of
    // 100, a 100-byte file passes, while a longer one yields 101 bytes and is refused.
    bytes = file.read(limit + 1);
    if (bytes.size() > limit) {
        bytes.clear();
        LogError(function, __LINE__, "config file {} is larger than {} bytes", Text(path), limit);
        return false;
    }
    return true;
}

bool Parse(const QString& path, const char* function, const QByteArray& bytes, QJsonDocument& document)
{
    // Malformed text gives a null document, so the caller stops before replacing its record.
    document = QJsonDocument::fromJson(bytes);
    if (document.isNull() || document.isEmpty()) {
        LogError(function, __LINE__, "config file {} failed to parse", Text(path));
        return false;
    }
    return true;
}

bool WriteAside(const QString& path, const char* function, const QByteArray& bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    // The result of mkpath is not checked here; if the folder is still missing, the write below
    // fails and logs the reason.
    if (!QDir(folder).exists())
        QDir().mkpath(folder);
    QString error;
    if (!AtomicFile::Write(path, bytes, &error)) {
        LogError(function, __LINE__, "saving config file {} failed: {}", Text(path), Text(error));
        return false;
    }
    return true;
}

void LogLoaded(const QString& path)
{
    if (auto logger = spdlog::default_logger())
        logger->info("config file {} loaded", Text(path));
}

void LogSaved(const QString& path)
{
    if (auto logger = spdlog::default_logger())
        logger->info("config file {} saved", Text(path));
}

} // namespace ConfigFile
