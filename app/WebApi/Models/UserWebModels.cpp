/*
 * Converts the red-dot and message list replies to and from JSON. Both share one shape: the result
 * fields of the base at the top level and the payload under "data", which is passed on to its own
 * type. The dot reply goes one level deeper, through "msg", to reach the counters.
 */
#include "WebApi/Models/UserWebModels.h"

#include "WebApi/WebJson.h"

void UserMenuItem::FromJson(const QJsonObject& object)
{
    Json::Read(object, QStringLiteral("count"), count);
    Json::Read(object, QStringLiteral("red_dot"), red_dot);
    Json::Read(object, QStringLiteral("show"), show);
    Json::Read(object, QStringLiteral("sys_red_dot"), sys_red_dot);
    Json::Read(object, QStringLiteral("top_red_dot"), top_red_dot);
}

void UserMenuItem::ToJson(QJsonObject& object) const
{
    object.insert(QStringLiteral("count"), count);
    object.insert(QStringLiteral("red_dot"), red_dot);
    object.insert(QStringLiteral("show"), show);
    object.insert(QStringLiteral("sys_red_dot"), sys_red_dot);
    object.insert(QStringLiteral("top_red_dot"), top_red_dot);
}

void UserMenu::FromJson(const QJsonObject& object)
{
    // The menu is only a wrapper, so a red dot is found at data, msg, red_dot of the reply.
    WebJson::ReadObject(object, QStringLiteral("msg"), msg);
}

void UserMenu::ToJson(QJsonObject& object) const
{
    object.insert(QStringLiteral("msg"), WebJson::ObjectOf(msg));
}

void UserMessageDotResponse::FromJson(const QJsonObject& object)
{
    // Result fields are read apart from the payload, so an error reply without "data" still
    // delivers its message and res_code.
    BaseHttpResponse::FromJson(object);
    WebJson::ReadObject(object, QStringLiteral("data"), data);
}

void UserMessageDotResponse::ToJson(QJsonObject& object) const
{
    BaseHttpResponse::ToJson(object);
    object.insert(QStringLiteral("data"), WebJson::ObjectOf(data));
}

void UserMessageInfo::FromJson(const QJsonObject& object)
{
    // The list holds only the current page, so its length can be smaller than search_total_count;
    // paging has to go by the total.
    Json::ReadList(object, QStringLiteral("items"), items);
    Json::Read(object, QStringLiteral("search_total_count"), search_total_count);
    Json::Read(object, QStringLiteral("top_count"), top_count);
}

void UserMessageInfo::ToJson(QJsonObject& object) const
{
    object.insert(QStringLiteral("items"), Json::WriteList(items));
    object.insert(QStringLiteral("search_total_count"), search_total_count);
    object.insert(QStringLiteral("top_count"), top_count);
}

void UserMessageResponse::FromJson(const QJsonObject& object)
{
    BaseHttpResponse::FromJson(object);
    WebJson::ReadObject(object, QStringLiteral("data"), data);
}

void UserMessageResponse::ToJson(QJsonObject& object) const
{
    // The base writes its keys into the same object, placing them beside "data" and not inside it.
    BaseHttpResponse::ToJson(object);
    object.insert(QStringLiteral("data"), WebJson::ObjectOf(data));
}
