// The update feed: any text reads without a crash; every item read has a version and a package
// address, and the newest newer item is one of them and newer than the running version.
#include "AppcastFeed.h"

#include <HXAppUpdate/VersionRule.h>

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray xml(reinterpret_cast<const char*>(data), int(size));
    const QUrl feedUrl(QStringLiteral("https://storage.example.com/appcast/helmix.xml"));
    QVector<AppUpdate::AppcastItem> items;
    QString error;
    if (!AppUpdate::AppcastFeed::Parse(xml, feedUrl, &items, &error)) {
        if (error.isEmpty() || !items.isEmpty())
            std::abort();
        return 0;
    }
    for (const AppUpdate::AppcastItem& item : items) {
        if (item.version.isEmpty() || item.packageUrl.isEmpty() || item.displayVersion.isEmpty())
            std::abort();
    }
    const QString current = QStringLiteral("2.5.0");
    const int newest = AppUpdate::AppcastFeed::NewestNewer(items, current, QStringLiteral("2.6.0"),
                                                           AppUpdate::IsVersionNewer);
    if (newest < -1 || newest >= items.size())
        std::abort();
    if (newest >= 0 && !AppUpdate::IsVersionNewer(current, items[newest].version))
        std::abort();
    return 0;
}
