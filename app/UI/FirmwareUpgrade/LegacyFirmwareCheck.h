#pragma once
// The firmware check of the camera home's legacy dialogs: POST <api>/device/helmix/<model
// code>/firmware/update with the device's serial number and version, and what its reply
// offers. A failed transfer or an HTTP error status is a failed check; a reply that is not
// JSON, or whose "lastPackage" is missing or empty, offers nothing; a "lastPackage" without a
// valid MD5 is refused (the download could not be checked); any other "lastPackage" is an
// offer (the client compares no versions).

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

struct LegacyFirmwareOffer {
    enum class Outcome { Failed, Latest, Offered, Refused };
    Outcome outcome = Outcome::Failed;
    QString error;       // of a failed check
    QUrl url;
    QString version;
    QString changeLog;
    QString md5;
    qint64 sizeBytes = 0;
};

// What a dialog keeps of the offer it shows and installs.
struct LegacyOfferState {
    QUrl packageUrl;
    QString packageMd5;
    QString currentVersion;
    QString latestVersion;
    QString sizeText;
    QString changeLog;
    int announcedSize = 0;

    // The values of a dialog's setInfo.
    void setInfo(const QString& current, const QString& latest, const QString& size, const QString& log,
                 int sizeBytes);
};

namespace LegacyFirmwareCheck {

// Sends the check through manager (the reply belongs to the caller). withUserAgent adds the
// "user-agent" header (the 5240 and 5244 checks go without it).
QNetworkReply* Send(QNetworkAccessManager& manager, const QString& sn, const QString& version,
                    bool withUserAgent);
// Reads a finished reply.
LegacyFirmwareOffer Read(QNetworkReply* reply);
// A dialog's check: the running one (current) is dropped and aborted, the new one is sent and
// kept in current; the caller connects its end.
QNetworkReply* Restart(QPointer<QNetworkReply>& current, QObject* receiver, QNetworkAccessManager& manager,
                       const QString& sn, const QString& version, bool withUserAgent);
// The end of a dialog's check: the reply is read and deleted later, current cleared if it was it.
LegacyFirmwareOffer Take(QPointer<QNetworkReply>& current, QNetworkReply* reply);
// What a dialog shows for a refused offer.
QString RefusedText();
// A check's reply as a log line carries it: the status, the fields read, the package URL
// without its query, at most a few hundred characters.
QString ReplyForLog(int status, const QByteArray& body);
// Bytes as mebibytes with two decimals and "M" (3145728 gives "3.00M").
QString SizeText(qint64 bytes);

} // namespace LegacyFirmwareCheck
