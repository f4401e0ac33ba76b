#pragma once
// Size limits on outside input the program reads whole into memory: a JSON reply of the web
// client (the app API, the business platform, the pop-up service) and a configuration file
// (Configs/*.json, user.ini). Each is a deployment setting, "Limits/JsonReplyMaxBytes" and
// "Limits/ConfigFileMaxBytes"; a missing or non-positive value gives the 4 MiB default. Input
// over a limit is refused as a malformed one would be.

#include <QtGlobal>

namespace InputLimits {

constexpr qint64 kDefaultBytes = 4 * 1024 * 1024;

qint64 JsonReplyBytes();
qint64 ConfigFileBytes();

} // namespace InputLimits
