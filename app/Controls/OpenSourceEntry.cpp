/*
 * Turns single lines of the notice text into package entries and builds their link markup.
 */
#include "Controls/OpenSourceEntry.h"

#include <QStringList>

bool OpenSourceEntry::FromLine(const QByteArray& line, OpenSourceEntry* entry)
{
    const QStringList fields = QString::fromUtf8(line).trimmed().split(QLatin1Char('\t'));
    if (fields.size() != 4)
        return false;
    entry->name = fields[0];
    entry->nameUrl = fields[1];
    entry->license = fields[2];
    entry->licenseUrl = fields[3];
    entry->modified = false;
    return true;
}

QString makeLinkText(const QString& text, const QString& url)
{
    // Both values go in by one arg call, so a "%2" inside the URL is kept and not taken for the
    // text's place.
    return QStringLiteral("<a style=\"text-decoration:none;color:#128FFF;\" href=\"%1\">%2</a>").arg(url, text);
}
