#pragma once
// One JSON configuration file and the record it holds. LoadConfig reads the whole file into a
// fresh record and publishes it; SaveConfig writes the whole record, compact, aside and renamed
// over the file, so that a failed save leaves the old file as it was.
//
// The record is held through a shared pointer that is swapped atomically: a holder of an
// earlier GetConfig() keeps that record alive and unchanged. Owners that change the record
// take Mutex() around the change and the save (neither LoadConfig nor SaveConfig locks); the
// mutex is not recursive. UpdateConfig does all of it on a copy, so that readers never see a
// half-changed record.

#include "ConfigManager/IConfig.h"
#include "ConfigManager/IJsonObject.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QString>

#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>

namespace ConfigFile {

// The record type's name as the compiler spells it.
std::string TypeNameFrom(const char* prettyFunction);
// The function text of the manager's log records, "ConfigManager<Type,0>::Operation".
std::string FunctionText(const std::string& typeName, int tag, const char* operation);

// Reads the whole file; logs why when it is missing, cannot be opened or is larger than
// InputLimits::ConfigFileBytes() (then nothing of it is kept).
bool ReadAll(const QString& path, const char* function, QByteArray& bytes);
// Parses the bytes; logs a null or empty document.
bool Parse(const QString& path, const char* function, const QByteArray& bytes, QJsonDocument& document);
// Creates the folder when missing, writes the bytes to a file beside the target and renames
// it over the target; logs why on failure and leaves the target untouched.
bool WriteAside(const QString& path, const char* function, const QByteArray& bytes);
void LogLoaded(const QString& path);
void LogSaved(const QString& path);

template <typename T>
const std::string& TypeName()
{
    static const std::string name = TypeNameFrom(__PRETTY_FUNCTION__);
    return name;
}

} // namespace ConfigFile

template <typename T, int N = 0>
class ConfigManager {
    static_assert(std::is_base_of_v<IConfig, T> && std::is_base_of_v<Json::IJsonObject, T>,
                  "configuration records derive from IConfig and Json::IJsonObject");

public:
    explicit ConfigManager(QString filePath)
        : m_filePath(std::move(filePath)), m_record(std::make_shared<T>())
    {
    }
    ConfigManager(const ConfigManager&) = delete;
    ConfigManager& operator=(const ConfigManager&) = delete;

    // True when the file was read and the record replaced; otherwise the record stays.
    bool LoadConfig()
    {
        static const std::string function = ConfigFile::FunctionText(ConfigFile::TypeName<T>(), N, "LoadConfig");
        const QString path = FilePath();
        QByteArray bytes;
        QJsonDocument document;
        if (!ConfigFile::ReadAll(path, function.c_str(), bytes) ||
            !ConfigFile::Parse(path, function.c_str(), bytes, document))
            return false;
        auto record = std::make_shared<T>();
        Json::IJsonObject& reader = *record;
        if (document.isArray())
            reader.FromJson(document.array());
        else
            reader.FromJson(document.object());
        SetConfig(std::move(record));
        ConfigFile::LogLoaded(path);
        return true;
    }

    // True when the whole record reached the file.
    bool SaveConfig()
    {
        static const std::string function = ConfigFile::FunctionText(ConfigFile::TypeName<T>(), N, "SaveConfig");
        const std::shared_ptr<const T> record = GetConfig();
        QJsonObject object;
        static_cast<const Json::IJsonObject&>(*record).ToJson(object);
        const QString path = FilePath();
        if (!ConfigFile::WriteAside(path, function.c_str(), QJsonDocument(object).toJson(QJsonDocument::Compact)))
            return false;
        ConfigFile::LogSaved(path);
        return true;
    }

    std::shared_ptr<T> GetConfig() const { return std::atomic_load(&m_record); }
    // Publishes another record (never null).
    void SetConfig(std::shared_ptr<T> record)
    {
        if (record)
            std::atomic_store(&m_record, std::move(record));
    }

    // Under the lock: copies the record, lets change() edit the copy, publishes it and saves.
    // Returns the save result; the new record stays published when the save fails.
    template <typename Change>
    bool UpdateConfig(Change&& change)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto next = std::make_shared<T>(*GetConfig());
        std::forward<Change>(change)(*next);
        SetConfig(std::move(next));
        return SaveConfig();
    }

    QString FilePath() const
    {
        std::lock_guard<std::mutex> lock(m_pathMutex);
        return m_filePath;
    }
    void SetFilePath(QString filePath)
    {
        std::lock_guard<std::mutex> lock(m_pathMutex);
        m_filePath = std::move(filePath);
    }

    // The lock of the owners' setters.
    std::mutex& Mutex() { return m_mutex; }

private:
    mutable std::mutex m_pathMutex;
    QString m_filePath;
    std::shared_ptr<T> m_record;
    std::mutex m_mutex;
};
