/*
 * Builds an RSS feed as UTF-8 bytes, with one item per entry in the order given. The text grows in
 * a single string, and the optional enclosure values pass through a helper that yields nothing for
 * an empty string, so a test drops an attribute by leaving its field empty.
 */
#include "AppcastBuilder.h"

namespace hxtest {
namespace {

QString Attribute(const char* name, const QString& value)
{
    // One arg() call fills both places, so a "%20" inside a URL is not taken for a placeholder.
    return value.isEmpty() ? QString() : QStringLiteral(" %1=\"%2\"").arg(QLatin1String(name), value.toHtmlEscaped());
}

} // namespace

QByteArray BuildAppcast(const QVector<AppcastEntry>& entries)
{
    QString xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<rss version=\"2.0\" xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\">\n"
        "<channel>\n<title>Helmix</title>\n");
    for (const AppcastEntry& entry : entries) {
        xml += QStringLiteral("<item>\n<title>Version %1</title>\n").arg(entry.version);
        if (!entry.notesHtml.isEmpty())
            xml += QStringLiteral("<description><![CDATA[%1]]></description>\n").arg(entry.notesHtml);
        xml += QStringLiteral("<pubDate>Mon, 01 Jun 2026 10:00:00 +0000</pubDate>\n");
        // A negative length turns into an empty string and so no attribute, while 0 is still
        // written as length="0".
        xml += QStringLiteral("<enclosure") + Attribute("url", entry.url)
               + Attribute("sparkle:version", entry.version)
               + Attribute("sparkle:shortVersionString", entry.shortVersion)
               + Attribute("sparkle:os", entry.os)
               + Attribute("length", entry.lengthBytes < 0 ? QString() : QString::number(entry.lengthBytes))
               + Attribute("sparkle:dsaSignature", QString::fromLatin1(entry.signature))
               + QStringLiteral(" type=\"application/octet-stream\"/>\n</item>\n");
    }
    xml += QStringLiteral("</channel>\n</rss>\n");
    return xml.toUtf8();
}

} // namespace hxtest
