/*
 * Parses the feed into a tree and walks it depth first, with one string carrying the best version
 * found so far through the levels of recursion.
 */
#include "AppUpdate/AppcastVersion.h"

#include "Common/CUtility.h"

#include <tinyxml2.h>

#include <cstring>

namespace AppcastVersion {
namespace {

constexpr const char* kVersionAttribute = "sparkle:version";

void Search(const tinyxml2::XMLElement* first, QString& highest)
{
    for (const tinyxml2::XMLElement* element = first; element; element = element->NextSiblingElement()) {
        QString found;
        bool has = false;
        for (const tinyxml2::XMLAttribute* attribute = element->FirstAttribute(); attribute;
             attribute = attribute->Next()) {
            // The whole name is compared, prefix included, because tinyxml2 does not resolve
            // namespaces.
            if (std::strcmp(attribute->Name(), kVersionAttribute) == 0) {
                found = QString::fromUtf8(attribute->Value());
                has = true;
            }
        }
        if (has) {
            // Feeds list their releases newest first or last: keep the highest one seen.
            if (highest.isEmpty() || CUtility::isVersionNewer(highest, found))
                highest = found;
            // This ends only the present sibling level. The calling loop goes on with the parent's
            // next sibling, so two items with one enclosure each both get compared.
            return;
        }
        Search(element->FirstChildElement(), highest);
    }
}

} // namespace

QString Highest(const QByteArray& xml)
{
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.constData(), static_cast<size_t>(xml.size())) != tinyxml2::XML_SUCCESS)
        return QString();
    QString highest;
    Search(document.FirstChildElement(), highest);
    return highest;
}

} // namespace AppcastVersion
