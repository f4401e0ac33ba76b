/*
 * Maps a category to one of the store's two lists and reads and writes both as JSON. The key
 * strings must stay the same in both directions, or a saved list would not be read back.
 */
#include "HXViews/MessageViews/UserMessageConfig.h"

std::vector<UserMessageItemEx>& UserMessageConfig::Items(MessageCategory category)
{
    // Any category but System falls to the top list.
    return category == MessageCategory::System ? SystemMessageItems : TopMessageItems;
}

const std::vector<UserMessageItemEx>& UserMessageConfig::Items(MessageCategory category) const
{
    return category == MessageCategory::System ? SystemMessageItems : TopMessageItems;
}

void UserMessageConfig::FromJson(const QJsonObject& object)
{
    Json::ReadList(object, QStringLiteral("TopMessageItems"), TopMessageItems);
    Json::ReadList(object, QStringLiteral("SystemMessageItems"), SystemMessageItems);
}

void UserMessageConfig::ToJson(QJsonObject& object) const
{
    object.insert(QStringLiteral("TopMessageItems"), Json::WriteList(TopMessageItems));
    object.insert(QStringLiteral("SystemMessageItems"), Json::WriteList(SystemMessageItems));
}
