#pragma once
// The appcast feed: RSS 2.0 whose items carry an enclosure with the package's address, its
// length, "sparkle:version" and "sparkle:dsaSignature". Items for another system
// ("sparkle:os" set and not "linux") and items without version or address are left out.

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QVector>

#include <functional>

namespace AppUpdate {

struct AppcastItem {
    QString title;
    QString version;        // "sparkle:version", what the newer-version rule compares
    QString displayVersion; // "sparkle:shortVersionString", else the version
    QString notesHtml;      // the item's description
    QUrl notesUrl;          // "sparkle:releaseNotesLink"
    QUrl packageUrl;        // resolved against the feed's address
    qint64 lengthBytes = -1; // -1 when the feed gives none
    QByteArray dsaSignature; // base64, as in the feed; empty when absent
};

class AppcastFeed {
public:
    // False with a reason when the text is not an RSS appcast.
    static bool Parse(const QByteArray& xml, const QUrl& feedUrl, QVector<AppcastItem>* items,
                      QString* error);

    // Index of the newest item newer than current and, when skipped is set, newer than skipped;
    // -1 when there is none. Of items with equal versions the first wins.
    static int NewestNewer(const QVector<AppcastItem>& items, const QString& current,
                           const QString& skipped,
                           const std::function<bool(const QString&, const QString&)>& isNewer);
};

} // namespace AppUpdate
