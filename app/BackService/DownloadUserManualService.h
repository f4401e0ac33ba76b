#pragma once
// Keeps a device's user manual (a PDF in the user-manual folder) current with the copy in the
// object storage: it compares the local file's MD5 with the stored object's ETag, downloads a
// changed or missing manual into a temporary file beside it and renames that over the manual,
// so that the manual's name only ever shows a complete file. It checks every 10 s until the
// manual is current; DownloadFinished follows a manual newly put in place.
//
// Without a usable product code (or with a UI language that cannot name a file) the service
// sends nothing and looks again after its interval. The product code and the language form the
// file name only when they consist of letters, digits, "-" and "_".

#include "BackService/BackServiceBase.h"

#include <QString>

#include <mutex>

class DownloadUserManualService : public BackServiceBase {
    Q_OBJECT
public:
    // CompareWithRemote's answers.
    enum Comparison {
        RemoteUnreachable = -1, // the HEAD request did not answer 200
        DownloadNeeded = 0,     // no file name, no local file, or neither file matches
        LocalCurrent = 1,
        TemporaryCurrent = 2,   // the temporary file matches and only needs its rename
    };

    // DownloadToTemporary's result code when the storage answered 200 with something other than a
    // whole PDF.
    static constexpr int kNotWholePdf = 0xFFFF10;

    explicit DownloadUserManualService(QObject* parent = nullptr);
    ~DownloadUserManualService() override;

    void SetProductCode(const QString& productCode);
    QString ProductCode() const;

    // "UM_" + product code + "_" + the UI language with "-" turned into "_" + ".pdf"; empty
    // without a product code or when either part holds another character than the allowed ones.
    QString GetFileName() const;
    // The user-manual folder + "/" + the file name; empty when the file name is.
    QString GetLocalFilePath() const;
    // The storage base + the server environment in lower case + "/help/um/".
    QString GetRemoteBaseUrl() const;
    int CompareWithRemote();
    // Whether the file holds a whole PDF: announcedBytes of them unless that is -1, "%PDF-" at
    // the start and the "%%EOF" trailer within its last 1024 bytes.
    static bool IsWholePdf(const QString& path, qint64 announcedBytes);

signals:
    void DownloadFinished();

protected:
    bool DoService() override;

    QString TemporaryFilePath() const;
    QString RemoteUrl() const;
    // Deletes the temporary file, creates it afresh and downloads the manual into it; false when
    // the file cannot be created. With idleLimitMs the transfer ends after that long without a
    // byte. Stopping the service ends a running transfer. A 200 answer that is not a whole PDF
    // gives kNotWholePdf and no temporary file.
    bool DownloadToTemporary(int idleLimitMs, int& resultCode);
    // Renames the temporary file over the manual in one step; on failure both files stay. A
    // temporary file that is not a whole PDF is deleted instead, and the manual stays.
    bool MoveTemporaryIntoPlace();

private:
    mutable std::mutex m_mutex;
    QString m_productCode;
};
