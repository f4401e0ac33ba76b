/*
 * Searches the reply headers one by one, because the map's own lookup is case-sensitive.
 */
#include "WebApi/HttpTypes.h"

QString HttpHeadResult::Header(const QString& name) const
{
    for (auto it = headers.cbegin(); it != headers.cend(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value();
    }
    return QString();
}
