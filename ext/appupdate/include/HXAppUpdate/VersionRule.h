#pragma once
// The program's rule for "is this version newer": dot-separated unsigned decimal parts, empty
// parts dropped, a part that is not a number counting as 0; compared part by part, and extra
// parts of the candidate make it newer only when one of them is not 0.
// 2.5.9 < 2.5.10, 2.5.9 == 2.5.9.0, 2.5.9 is not older than 2.5.

#include <HXAppUpdate/HXAppUpdateExport.h>

#include <QString>

namespace AppUpdate {

HXAPPUPDATE_EXPORT bool IsVersionNewer(const QString& current, const QString& candidate);

} // namespace AppUpdate
