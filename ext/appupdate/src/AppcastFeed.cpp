/*
 * Turns the feed's XML into a list of AppcastItem and picks the one to offer. Parse walks the item
 * elements of the rss channel and has ReadItem fill an entry from each; NewestNewer then searches
 * such a list with a comparison supplied by the caller. An unusable item is dropped without
 * failing the feed, so a successful Parse can still give an empty list.
 */
#include "AppcastFeed.h"

#include <tinyxml2.h>

namespace AppUpdate {
namespace {

// A missing element and one without text both give an empty string; GetText returns null for the
// latter, hence the second test.
QString Text(const tinyxml2::XMLElement* parent, const char* name)
{
    const tinyxml2::XMLElement* element = parent->FirstChildElement(name);
    if (!element || !element->GetText())
        return {};
    return QString::fromUtf8(element->GetText()).trimmed();
}

QString Attribute(const tinyxml2::XMLElement* element, const char* name)
{
    const char* value = element->Attribute(name);
    return value ? QString::fromUtf8(value).trimmed() : QString();
}

// The first enclosure meant for this system: no "sparkle:os", or "linux".
const tinyxml2::XMLElement* LinuxEnclosure(const tinyxml2::XMLElement* item)
{
    for (const tinyxml2::XMLElement* enclosure = item->FirstChildElement("enclosure"); enclosure;
         enclosure = enclosure->NextSiblingElement("enclosure")) {
        const QString os = Attribute(enclosure, "sparkle:os");
        if (os.isEmpty() || os.compare(QLatin1String("linux"), Qt::CaseInsensitive) == 0)
            return enclosure;
    }
    return nullptr;
}

// A missing, non-numeric, zero or negative length becomes -1, meaning unknown: "1048576" gives
// 1048576, "0" gives -1.
qint64 Length(const tinyxml2::XMLElement* enclosure)
{
    bool ok = false;
    const qint64 length = Attribute(enclosure, "length").toLongLong(&ok);
    return ok && length > 0 ? length : -1;
}

bool ReadItem(const tinyxml2::XMLElement* element, const QUrl& feedUrl, AppcastItem* item)
{
    // Only the first matching enclosure counts. If it lacks a version or address the item is
    // dropped, even when a later enclosure has both.
    const tinyxml2::XMLElement* enclosure = LinuxEnclosure(element);
    if (!enclosure)
        return false;
    item->version = Attribute(enclosure, "sparkle:version");
    const QString address = Attribute(enclosure, "url");
    if (item->version.isEmpty() || address.isEmpty())
        return false;
    // A relative address is completed from the feed's own: with the feed at /app/feed.xml,
    // pkg/a.deb becomes /app/pkg/a.deb on the same host. An absolute address stays as it is.
    item->packageUrl = feedUrl.resolved(QUrl(address));
    item->displayVersion = Attribute(enclosure, "sparkle:shortVersionString");
    if (item->displayVersion.isEmpty())
        item->displayVersion = item->version;
    item->title = Text(element, "title");
    item->notesHtml = Text(element, "description");
    const QString notes = Text(element, "sparkle:releaseNotesLink");
    if (!notes.isEmpty())
        item->notesUrl = feedUrl.resolved(QUrl(notes));
    item->lengthBytes = Length(enclosure);
    item->dsaSignature = Attribute(enclosure, "sparkle:dsaSignature").toLatin1();
    return true;
}

} // namespace

bool AppcastFeed::Parse(const QByteArray& xml, const QUrl& feedUrl, QVector<AppcastItem>* items,
                        QString* error)
{
    // Emptied first, so a failed parse leaves no items from an earlier call.
    items->clear();
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.constData(), static_cast<size_t>(xml.size())) != tinyxml2::XML_SUCCESS) {
        *error = QStringLiteral("feed is not XML: %1").arg(QString::fromUtf8(document.ErrorStr()));
        return false;
    }
    const tinyxml2::XMLElement* root = document.RootElement();
    // The QByteArray makes this a comparison of text; two plain char pointers would be compared by
    // address.
    const tinyxml2::XMLElement* channel =
        root && QByteArray(root->Name()) == "rss" ? root->FirstChildElement("channel") : nullptr;
    if (!channel) {
        *error = QStringLiteral("feed has no rss channel");
        return false;
    }
    for (const tinyxml2::XMLElement* element = channel->FirstChildElement("item"); element;
         element = element->NextSiblingElement("item")) {
        AppcastItem item;
        if (ReadItem(element, feedUrl, &item))
            items->append(item);
    }
    return true;
}

int AppcastFeed::NewestNewer(const QVector<AppcastItem>& items, const QString& current,
                             const QString& skipped,
                             const std::function<bool(const QString&, const QString&)>& isNewer)
{
    int newest = -1;
    for (int i = 0; i < items.size(); ++i) {
        const QString& version = items[i].version;
        if (!isNewer(current, version))
            continue;
        // With current 2.5.9, skipped 2.6.0 and the items 2.6.0, 2.5.10 and 2.7.0, the first two
        // pass the test above but are not newer than 2.6.0, so index 2 is returned.
        if (!skipped.isEmpty() && !isNewer(skipped, version))
            continue;
        // The test for -1 must come first, since it keeps items[newest] from being read before
        // there is a candidate.
        if (newest < 0 || isNewer(items[newest].version, version))
            newest = i;
    }
    return newest;
}

} // namespace AppUpdate
