#pragma once
// The version an update feed offers, read with tinyxml2 from its "sparkle:version" attributes.

#include <QByteArray>
#include <QString>

namespace AppcastVersion {

// The highest "sparkle:version" of the feed; empty when the text is no XML or names none. Within
// one element a later attribute of that name wins; an element that has one ends the search
// among it, its children and its following siblings, otherwise its children are searched before
// its next sibling.
QString Highest(const QByteArray& xml);

} // namespace AppcastVersion
