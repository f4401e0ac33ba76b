#include "BackService/DownloadUserManualServiceNew.h"

#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>

DownloadUserManualServiceNew::DownloadUserManualServiceNew(QObject* parent)
    : DownloadUserManualService(parent)
{
}

DownloadUserManualServiceNew::~DownloadUserManualServiceNew()
{
    StopAndWait();
}

bool DownloadUserManualServiceNew::DoService()
{
    if (GetFileName().isEmpty()) {
        emit DownloadFinished();
        return false;
    }
    const int comparison = CompareWithRemote();
    if (comparison == RemoteUnreachable || comparison == LocalCurrent) {
        emit DownloadFinished();
        return false;
    }
    if (comparison == TemporaryCurrent) {
        // A temporary file that is not a whole PDF is gone after this: the storage holds no manual
        // that can be shown.
        if (MoveTemporaryIntoPlace() || QFileInfo::exists(TemporaryFilePath()))
            emit DownloadFinished();
        else
            emit NetworkError();
        return false;
    }
    int code = 0;
    if (!DownloadToTemporary(m_inactivityLimitMs, code)) {
        emit NetworkError();
        return false;
    }
    if (code == 200) {
        // A failed rename keeps the old manual and leaves the complete file for the next start.
        MoveTemporaryIntoPlace();
        emit DownloadFinished();
    } else {
        QFile::remove(TemporaryFilePath());
        if (code == QNetworkReply::ContentAccessDenied)
            emit ContentAccessDenied();
        else
            emit NetworkError();
    }
    return false;
}
