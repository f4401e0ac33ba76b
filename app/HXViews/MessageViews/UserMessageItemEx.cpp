/*
 * Chooses a message's identity and converts a store entry to and from JSON, with the identity
 * saved beside the message.
 */
#include "HXViews/MessageViews/UserMessageItemEx.h"

#include "WebApi/WebJson.h"

qint64 UserMessageItemEx::IdOf(const UserMessageItem& message)
{
    // With pop_up_id 7 and id 3 the identity is 7; with pop_up_id 0 it is 3.
    return message.content.pop_up_id != 0 ? message.content.pop_up_id : message.id;
}

void UserMessageItemEx::FromJson(const QJsonObject& object)
{
    WebJson::ReadObject(object, QStringLiteral("MessageItem"), MessageItem);
    Json::Read(object, QStringLiteral("MessageId"), MessageId);
    Json::Read(object, QStringLiteral("IsLoginMessage"), IsLoginMessage);
}

void UserMessageItemEx::ToJson(QJsonObject& object) const
{
    object.insert(QStringLiteral("MessageItem"), WebJson::ObjectOf(MessageItem));
    object.insert(QStringLiteral("MessageId"), MessageId);
    object.insert(QStringLiteral("IsLoginMessage"), IsLoginMessage);
}
