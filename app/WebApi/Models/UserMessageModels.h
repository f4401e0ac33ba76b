#pragma once
// A message of the message centre with its content, and the request of the message list.

#include "ConfigManager/IJsonObject.h"

#include <QString>

// A picture: the service's address (a local path once cached) and its size.
struct ImageInfo : public Json::IJsonObject {
    QString url;
    qint64 width = 0;
    qint64 height = 0;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

// Targets of a link: "web" opens on click.
struct UrlInfo : public Json::IJsonObject {
    QString web;
    QString app;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

struct LinkInfo : public Json::IJsonObject {
    QString copy_writer;
    UrlInfo url;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

struct ShareInfo : public Json::IJsonObject {
    QString url;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

// The body of a message. pop_up_id names the message in the store and its cached pictures;
// msg_type is the layout: "1" text, "2" picture, "3" picture and text, "4" thumbnail, title and
// text.
struct UserMessageItemContent : public Json::IJsonObject {
    QString sender_name;
    QString sender_id;
    qint64 action = 0;
    QString action_obj;
    qint64 action_obj_id = 0;
    qint64 pop_up_id = 0;
    QString title;
    QString detail_btn;
    QString content;
    QString msg_type;
    ImageInfo img;
    ImageInfo thumbnail;
    LinkInfo link;
    ShareInfo share;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

// One message; times in seconds since 1970 UTC, end_time 0 for a message that never expires.
struct UserMessageItem : public Json::IJsonObject {
    qint64 id = 0;
    qint64 type = 0;
    qint64 created_at = 0;
    qint64 end_time = 0;
    UserMessageItemContent content;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

struct Pagination : public Json::IJsonObject {
    int offset = 0;
    int page_size = 0;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

// The body of the message list request.
struct UserMessageRequest : public Json::IJsonObject {
    Pagination pagination;
    int top_count = 0;
    int msg_category = 1;
    QString form_type;
    QString content_type;
    QString user;
    QString area;
    QString category;
    QString product_code;
    QString device;
    QString app_version;
    QString language;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};
