/*
 * Defines the log category that the session and the skipped-version store write to.
 */
#include "UpdateLog.h"

namespace AppUpdate {
Q_LOGGING_CATEGORY(lcAppUpdate, "helmix.appupdate")
} // namespace AppUpdate
