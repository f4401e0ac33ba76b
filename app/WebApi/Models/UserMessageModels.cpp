/*
 * Converts messages and the message list request to and from JSON. A message is a tree: the item
 * holds a content, which holds two pictures, a link and a share target, and the link holds its own
 * pair of targets. Each level handles its plain fields itself and passes nested objects to their
 * own type through WebJson::ReadObject and WebJson::ObjectOf. The read and write forms repeat the
 * same keys, so a change to one needs the same change in the other, or a message written out and
 * read back loses the field.
 */
#include "WebApi/Models/UserMessageModels.h"

#include "WebApi/WebJson.h"

// Serves both "img" and "thumbnail" of a message, so a key added here applies to both pictures.
void ImageInfo::FromJson(const QJsonObject& object)
{
    Json::Read(object, QStringLiteral("url"), url);
    Json::Read(object, QStringLiteral("width"), width);
    Json::Read(object, QStringLiteral("height"), height);
}

void ImageInfo::ToJson(QJsonObject& object) const
{
    object.insert(QStringLiteral("url"), url);
    object.insert(QStringLiteral("width"), width);
    object.insert(QStringLiteral("height"), height);
}

void UrlInfo::FromJson(const QJsonObject& object)
{
    Json::Read(object, QStringLiteral("web"), web);
    Json::Read(object, QStringLiteral("app"), app);
}

void UrlInfo::ToJson(QJsonObject& object) const
{
    object.insert(QStringLiteral("web"), web);
    object.insert(QStringLiteral("app"), app);
}

void LinkInfo::FromJson(const QJsonObject& object)
{
    Json::Read(object, QStringLiteral("copy_writer"), copy_writer);
    // Here "url" is an object with "web" and "app", whereas in a picture or share target the same
    // key holds plain text; the two forms are not interchangeable.
    WebJson::ReadObject(object, QStringLiteral("url"), url);
}

void LinkInfo::ToJson(QJsonObject& object) const
{
    object.insert(QStringLiteral("copy_writer"), copy_writer);
    // Wrapping the targets in their own object keeps the nesting the read form expects; a web
    // target ends up at link, url, web within the content.
    object.insert(QStringLiteral("url"), WebJson::ObjectOf(url));
}

void ShareInfo::FromJson(const QJsonObject& object)
{
    Json::Read(object, QStringLiteral("url"), url);
}

void ShareInfo::ToJson(QJsonObject& object) const
{
    object.insert(QStringLiteral("url"), url);
}

void UserMessageItemContent::FromJson(const QJsonObject& object)
{
    Json::Read(object, QStringLiteral("sender_name"), sender_name);
    Json::Read(object, QStringLiteral("sender_id"), sender_id);
    Json::Read(object, QStringLiteral("action"), action);
    Json::Read(object, QStringLiteral("action_obj"), action_obj);
    Json::Read(object, QStringLiteral("action_obj_id"), action_obj_id);
    Json::Read(object, QStringLiteral("pop_up_id"), pop_up_id);
    Json::Read(object, QStringLiteral("title"), title);
    Json::Read(object, QStringLiteral("detail_btn"), detail_btn);
    Json::Read(object, QStringLiteral("content"), content);
    // The layout is kept as text, so it has to be compared with "2" and not with the number 2.
    Json::Read(object, QStringLiteral("msg_type"), msg_type);
    // The four nested parts are read whatever the layout says, so msg_type doesn't tell which of
    // them hold data.
    WebJson::ReadObject(object, QStringLiteral("img"), img);
    WebJson::ReadObject(object, QStringLiteral("thumbnail"), thumbnail);
    WebJson::ReadObject(object, QStringLiteral("link"), link);
    WebJson::ReadObject(object, QStringLiteral("share"), share);
}

void UserMessageItemContent::ToJson(QJsonObject& object) const
{
    object.insert(QStringLiteral("sender_name"), sender_name);
    object.insert(QStringLiteral("sender_id"), sender_id);
    object.insert(QStringLiteral("action"), action);
    object.insert(QStringLiteral("action_obj"), action_obj);
    object.insert(QStringLiteral("action_obj_id"), action_obj_id);
    object.insert(QStringLiteral("pop_up_id"), pop_up_id);
    object.insert(QStringLiteral("title"), title);
    object.insert(QStringLiteral("detail_btn"), detail_btn);
    object.insert(QStringLiteral("content"), content);
    object.insert(QStringLiteral("msg_type"), msg_type);
    // Nested parts are written even when unset: a message without a picture still gets an "img"
    // object, with an empty url and sizes of 0.
    object.insert(QStringLiteral("img"), WebJson::ObjectOf(img));
    object.insert(QStringLiteral("thumbnail"), WebJson::ObjectOf(thumbnail));
    object.insert(QStringLiteral("link"), WebJson::ObjectOf(link));
    object.insert(QStringLiteral("share"), WebJson::ObjectOf(share));
}

void UserMessageItem::FromJson(const QJsonObject& object)
{
    Json::Read(object, QStringLiteral("id"), id);
    Json::Read(object, QStringLiteral("type"), type);
    // Both times are 64-bit, as seconds since 1970 pass the 32-bit limit of 2147483647 in January
    // 2038.
    Json::Read(object, QStringLiteral("created_at"), created_at);
    Json::Read(object, QStringLiteral("end_time"), end_time);
    // "content" names two things: here the object with the whole message body, and inside that
    // object the message's text.
    WebJson::ReadObject(object, QStringLiteral("content"), content);
}

void UserMessageItem::ToJson(QJsonObject& object) const
{
    object.insert(QStringLiteral("id"), id);
    object.insert(QStringLiteral("type"), type);
    object.insert(QStringLiteral("created_at"), created_at);
    object.insert(QStringLiteral("end_time"), end_time);
    object.insert(QStringLiteral("content"), WebJson::ObjectOf(content));
}

void Pagination::FromJson(const QJsonObject& object)
{
    Json::Read(object, QStringLiteral("offset"), offset);
    Json::Read(object, QStringLiteral("page_size"), page_size);
}

void Pagination::ToJson(QJsonObject& object) const
{
    object.insert(QStringLiteral("offset"), offset);
    object.insert(QStringLiteral("page_size"), page_size);
}

void UserMessageRequest::FromJson(const QJsonObject& object)
{
    // The paging values sit in an object of their own, not beside the filters; offset and
    // page_size at the top level would not be picked up.
    WebJson::ReadObject(object, QStringLiteral("pagination"), pagination);
    Json::Read(object, QStringLiteral("top_count"), top_count);
    Json::Read(object, QStringLiteral("msg_category"), msg_category);
    Json::Read(object, QStringLiteral("form_type"), form_type);
    Json::Read(object, QStringLiteral("content_type"), content_type);
    Json::Read(object, QStringLiteral("user"), user);
    Json::Read(object, QStringLiteral("area"), area);
    Json::Read(object, QStringLiteral("category"), category);
    Json::Read(object, QStringLiteral("product_code"), product_code);
    Json::Read(object, QStringLiteral("device"), device);
    Json::Read(object, QStringLiteral("app_version"), app_version);
    Json::Read(object, QStringLiteral("language"), language);
}

void UserMessageRequest::ToJson(QJsonObject& object) const
{
    // A request left at its defaults still sends every key: offset, page_size and top_count as 0,
    // msg_category as 1 and the text filters as empty strings.
    object.insert(QStringLiteral("pagination"), WebJson::ObjectOf(pagination));
    object.insert(QStringLiteral("top_count"), top_count);
    object.insert(QStringLiteral("msg_category"), msg_category);
    object.insert(QStringLiteral("form_type"), form_type);
    object.insert(QStringLiteral("content_type"), content_type);
    object.insert(QStringLiteral("user"), user);
    object.insert(QStringLiteral("area"), area);
    object.insert(QStringLiteral("category"), category);
    object.insert(QStringLiteral("product_code"), product_code);
    object.insert(QStringLiteral("device"), device);
    object.insert(QStringLiteral("app_version"), app_version);
    object.insert(QStringLiteral("language"), language);
}
