#pragma once
// The local message store: the last fetched messages of each category, newest first, kept in
// "UserMessageConfig.json" (see UserMessageConfigPath).

#include "HXViews/MessageViews/MessageCategory.h"
#include "HXViews/MessageViews/UserMessageItemEx.h"

#include "ConfigManager/ConfigManager.h"
#include "ConfigManager/IConfig.h"

#include <vector>

struct UserMessageConfig : public IConfig, public Json::IJsonObject {
    std::vector<UserMessageItemEx> TopMessageItems;
    std::vector<UserMessageItemEx> SystemMessageItems;

    std::vector<UserMessageItemEx>& Items(MessageCategory category);
    const std::vector<UserMessageItemEx>& Items(MessageCategory category) const;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

// The store shared by the message centre's two pages.
using UserMessageStore = ConfigManager<UserMessageConfig, 0>;
