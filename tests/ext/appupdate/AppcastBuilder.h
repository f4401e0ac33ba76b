#pragma once
// Appcast feeds for the tests, written as the update service publishes them (RSS 2.0 with the
// sparkle namespace; version, length and signature on the enclosure).

#include <QByteArray>
#include <QString>
#include <QVector>

namespace hxtest {

struct AppcastEntry {
    QString version;
    QString url;
    qint64 lengthBytes = -1;   // -1: no length attribute
    QByteArray signature;      // empty: no signature attribute
    QString shortVersion;      // empty: none
    QString os;                // empty: none
    QString notesHtml;         // the description, as CDATA
};

QByteArray BuildAppcast(const QVector<AppcastEntry>& entries);

} // namespace hxtest
