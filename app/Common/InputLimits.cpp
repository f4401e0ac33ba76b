/*
 * Reads each input limit from the deployment settings at every call, so nothing is cached here and
 * a newly set settings file counts from the next call. Byte limits come straight from Setting(),
 * while counts and text lengths also pass through CountSetting().
 */
#include "Common/InputLimits.h"

#include "Common/DeploymentSettings.h"

#include <QString>

#include <limits>

namespace InputLimits {
namespace {

// A missing key gives an empty text, which fails to parse just as "4 MB" does.
qint64 Setting(const char* key, qint64 fallback)
{
    bool ok = false;
    const qint64 value = DeploymentSettings::Value(QString::fromLatin1(key)).toLongLong(&ok);
    return ok && value > 0 ? value : fallback;
}

int CountSetting(const char* key, int fallback)
{
    // Capped before narrowing: 3000000000 becomes 2147483647 instead of a negative int.
    return int(qMin<qint64>(Setting(key, fallback), std::numeric_limits<int>::max()));
}

} // namespace

qint64 JsonReplyBytes()
{
    return Setting("Limits/JsonReplyMaxBytes", kDefaultBytes);
}

qint64 ConfigFileBytes()
{
    return Setting("Limits/ConfigFileMaxBytes", kDefaultBytes);
}

int MessageTextChars()
{
    return CountSetting("Limits/MessageTextMaxChars", kDefaultMessageTextChars);
}

int FaqCategories()
{
    return CountSetting("Limits/FaqCategoriesMax", kDefaultFaqCategories);
}

int FaqQuestions()
{
    return CountSetting("Limits/FaqQuestionsMax", kDefaultFaqQuestions);
}

int FaqAnswerChars()
{
    return CountSetting("Limits/FaqAnswerMaxChars", kDefaultFaqAnswerChars);
}

qint64 AsrResultBytes()
{
    return Setting("Limits/AsrResultMaxBytes", kDefaultAsrResultBytes);
}

} // namespace InputLimits
