/*
 * Builds the paths of the message store and its two picture folders from one base, so a change in
 * MessageFolder moves all three together.
 */
#include "HXViews/MessageViews/UserMessageConfigPath.h"

#include "ConfigManager/DataPath.h"

namespace {
QString MessageFolder()
{
    return DataPath::GetConfigsPath() + QStringLiteral("/UserMessage");
}
} // namespace

QString UserMessageConfigPath()
{
    return MessageFolder() + QStringLiteral("/UserMessageConfig.json");
}

QString UserMessageImagesPath()
{
    return MessageFolder() + QStringLiteral("/Images/");
}

QString UserMessageThumbnailPath()
{
    return MessageFolder() + QStringLiteral("/Thumbnail/");
}
