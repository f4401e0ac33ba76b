#pragma once
// The version the user chose to skip, kept in a small settings file of the checker's own:
//   [AppUpdate]
//   SkippedVersion=2.6.0
// written aside and renamed, so a crash leaves the old file or the new one.

#include <QString>

namespace AppUpdate {

class SkippedVersionStore {
public:
    explicit SkippedVersionStore(QString filePath);

    // Empty when the file or the key is missing.
    QString Load() const;
    bool Save(const QString& version) const;
    const QString& FilePath() const { return m_filePath; }

private:
    QString m_filePath;
};

} // namespace AppUpdate
