#pragma once
// The read-only deployment settings installed with the program: every built-in host, key, salt
// and constant the program needs, in one INI file ("[Group]" lines, "Key=Value" lines; ';' and
// '#' start comments; a value may be wrapped in double quotes). Keys are named "Group/Key".
//
// The file is found in this order: the path given to SetFilePath, the environment variable
// HELMIX_DEPLOYMENT, <executable folder>/../share/helmix/deployment.ini, the installed path.
// Values are never logged. Thread-safe.

#include <QByteArray>
#include <QHash>
#include <QString>

namespace DeploymentSettings {

// The values of a file's text, by "Group/Key" (of a repeated key the last).
QHash<QString, QString> Parse(const QByteArray& bytes);

// The value of "Group/Key"; fallback when the file or the key is missing.
QString Value(const QString& key, const QString& fallback = QString());
// Uses this file from now on (an empty path restores the search order above).
void SetFilePath(const QString& path);
// The file in use.
QString FilePath();

} // namespace DeploymentSettings
