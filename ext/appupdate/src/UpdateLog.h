#pragma once
// The checker's log category; the program routes Qt's messages into its log.

#include <QLoggingCategory>

namespace AppUpdate {
Q_DECLARE_LOGGING_CATEGORY(lcAppUpdate)
} // namespace AppUpdate
