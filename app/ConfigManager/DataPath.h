#pragma once
// The folders the program keeps its data in. Two roots: application data (configuration, logs,
// crash reports, manuals, per-user files; ~/.config/Helmix, shared with the device library) and
// documents (recordings and other files the user sees). Each getter creates its folder when
// missing.

#include <QString>

namespace DataPath {

QString GetAppDataPath();
QString GetConfigsPath();
QString GetCrashDumpPath();
QString GetLogsPath();
QString GetUserManualPath();
QString GetDocumentPath();
// A private folder (mode 0700) made once per run and removed at exit.
QString GetTempPath();

// Overrides from the command line; ignored unless the text names an existing directory.
void SetAppDataPath(const QString& path);
void SetDocumentPath(const QString& path);

} // namespace DataPath
