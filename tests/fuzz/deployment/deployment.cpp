// The deployment settings file: any text reads without a crash; every key is a trimmed
// non-empty name, and the settings read from the file answer each key with the parsed value.
#include "Common/DeploymentSettings.h"

#include "FuzzFiles.h"
#include "FuzzQt.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    hxfuzz::QuietQt();
    const QHash<QString, QString> values = DeploymentSettings::Parse(hxfuzz::Bytes(data, size));
    const QString path = QString::fromStdString(hxfuzz::writeFile("deployment.ini", data, size));
    DeploymentSettings::SetFilePath(path);
    int checked = 0;
    for (auto it = values.cbegin(); it != values.cend() && checked < 64; ++it, ++checked) {
        // Keys may hold '/' themselves: the whole name is what is checked.
        if (it.key().isEmpty() || it.key() != it.key().trimmed())
            std::abort();
        if (DeploymentSettings::Value(it.key(), QStringLiteral("\x01missing")) != it.value())
            std::abort();
    }
    if (!values.contains(QStringLiteral("No/SuchKey")) &&
        DeploymentSettings::Value(QStringLiteral("No/SuchKey"), QStringLiteral("fallback")) != QLatin1String("fallback"))
        std::abort();
    DeploymentSettings::SetFilePath(QString());
    return 0;
}
