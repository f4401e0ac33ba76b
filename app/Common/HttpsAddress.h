#pragma once
// The one rule for addresses the program opens, shows or fetches from outside input: absolute
// https with a host that Qt can encode as it goes out.

#include <QString>

namespace HttpsAddress {

bool IsHttps(const QString& url);

} // namespace HttpsAddress
