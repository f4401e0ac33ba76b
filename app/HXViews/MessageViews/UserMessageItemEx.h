#pragma once
// One entry of the local message store: the message with its picture addresses replaced by the
// cached files' paths, its identity, and whether a user was signed in when it was fetched.

#include "WebApi/Models/UserMessageModels.h"

struct UserMessageItemEx : public Json::IJsonObject {
    UserMessageItem MessageItem;
    qint64 MessageId = 0;
    bool IsLoginMessage = false;

    // The identity of a fetched message: its "pop_up_id", or its "id" when it has none, so that
    // messages without a pop-up id stay apart.
    static qint64 IdOf(const UserMessageItem& message);

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};
