// The configuration files as the program reads them: the first byte picks the file (Configs/*.json
// and the recordings' files through ConfigManager, or user.ini through UserSettings), the rest is its
// content. Reading never touches the file; a file that fails to read leaves the defaults in
// memory; what was read saves and loads back to the same record. Of user.ini, a value written
// reads back and leaves the other values as they were.
#include "BackService/AsrBackService/AsrAudioInfoConfig.h"
#include "BackService/AsrBackService/AsrRecordingInfoConfig.h"
#include "BackService/AsrBackService/AsrResultConfig.h"
#include "BackService/AsrBackService/AsrTranscribeInfoConfig.h"
#include "Common/UserSettings.h"
#include "ConfigManager/ConfigManager.h"
#include "ConfigManager/ConnnectedDeviceInfoConfig.h"
#include "ConfigManager/DebugConfig.h"
#include "ConfigManager/NormalConfig.h"

#include "FuzzFiles.h"
#include "FuzzQt.h"
#include "QtJsonLeak.h"

#include <QFile>
#include <QJsonObject>
#include <QStringList>

#include <spdlog/spdlog.h>

#include <cstdint>
#include <cstdlib>

namespace {

// Writes the input to a scratch file, loads it through the class under test and aborts when a
// promised property fails. JsonConfig compares records by the JSON they produce, while UserIni
// compares single values read by key. Both take the file's bytes through Content before the first
// read and compare them again before anything is written, so a reader that changes the file is
// caught.
QByteArray Content(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    return file.readAll();
}

// Gives records a comparable form without needing an equality operator; a field that ToJson leaves
// out is therefore not compared. The cast selects ToJson as Json::IJsonObject declares it,
// whatever the record type itself declares under that name.
template <typename Record>
QJsonObject WriteForm(const Record& record)
{
    QJsonObject object;
    static_cast<const Json::IJsonObject&>(record).ToJson(object);
    return object;
}

template <typename Record>
void JsonConfig(const uint8_t* data, size_t size)
{
    const QString path = QString::fromStdString(hxfuzz::writeFile("config.json", data, size));
    const QByteArray before = Content(path);
    ConfigManager<Record> manager(path);
    const bool loaded = manager.LoadConfig();
    // Checked before looking at loaded, so a failed load must leave the file alone too.
    if (Content(path) != before)
        std::abort();
    // Taken before the path change and the save, so neither can alter the expected value.
    const QJsonObject read = WriteForm(*manager.GetConfig());
    if (!loaded) {
        if (read != WriteForm(Record()))
            std::abort();
        return;
    }
    const QString copy = QString::fromStdString(hxfuzz::scratchDir() + "/saved.json");
    manager.SetFilePath(copy);
    if (!manager.SaveConfig())
        std::abort();
    // A second manager starts from defaults, so a match has to come from the saved file and not
    // from values still in memory.
    ConfigManager<Record> again(copy);
    if (!again.LoadConfig() || WriteForm(*again.GetConfig()) != read)
        std::abort();
}

void UserIni(const uint8_t* data, size_t size)
{
    const QString path = QString::fromStdString(hxfuzz::writeFile("user.ini", data, size));
    const QByteArray before = Content(path);
    const QStringList keys = {QStringLiteral("Language"), QStringLiteral("Region"),
                              QStringLiteral("AutoStart"), QStringLiteral("LastUser")};
    QStringList values;
    bool readable = true;
    for (const QString& key : keys) {
        QString value;
        // ReadValue stands on the left of the && so that it runs for every key even after one has
        // failed.
        readable = UserSettings::ReadValue(path, key, value) && readable;
        UserSettings::Contains(path, key);
        // Appended even when the read failed, so that values[i] stays paired with keys[i] in the
        // last loop.
        values << value;
    }
    if (Content(path) != before)
        std::abort();
    // The write is tried only if all four reads succeeded, and a refused write ends the run
    // without an abort. The value holds '=' and ';', which have a meaning in ini text: taken as a
    // comment start, the ';' would cut it to "a=b".
    if (!readable || !UserSettings::WriteValue(path, QStringLiteral("Written"), QStringLiteral("a=b;c")))
        return;
    QString written;
    if (!UserSettings::ReadValue(path, QStringLiteral("Written"), written) || written != QLatin1String("a=b;c"))
        std::abort();
    // "Written" is not one of the four keys, so none of their values may differ after the write.
    for (int i = 0; i < keys.size(); ++i) {
        QString value;
        UserSettings::ReadValue(path, keys[i], value);
        if (value != values[i])
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    hxfuzz::QuietQt();
    // The static initialiser runs once per process, so later inputs skip the call.
    static const bool quiet = [] {
        spdlog::set_level(spdlog::level::off);
        return true;
    }();
    (void)quiet;
    if (size < 1)
        return 0;
    // For example, 13 gives 5 and picks AsrAudioInfoConfig, while 12 gives 4, which has no case of
    // its own and goes to user.ini. A one-byte input tests an empty file.
    switch (data[0] % 8) {
    case 0: JsonConfig<NormalConfig>(data + 1, size - 1); break;
    case 1: JsonConfig<DebugConfig>(data + 1, size - 1); break;
    case 2: JsonConfig<ConnnectedDeviceInfoConfig>(data + 1, size - 1); break;
    case 3: JsonConfig<AsrTranscribeInfoConfig>(data + 1, size - 1); break;
    case 5: JsonConfig<AsrAudioInfoConfig>(data + 1, size - 1); break;
    case 6: JsonConfig<AsrRecordingInfoConfig>(data + 1, size - 1); break;
    case 7: JsonConfig<AsrResultConfig>(data + 1, size - 1); break;
    default: UserIni(data + 1, size - 1); break;
    }
    return 0;
}
