#pragma once
// Replies of the user menu (the message entry's red dots) and of the message list.

#include "ConfigManager/IJsonObject.h"
#include "WebApi/Models/BaseHttpResponse.h"
#include "WebApi/Models/UserMessageModels.h"

#include <vector>

struct UserMenuItem : public Json::IJsonObject {
    qint64 count = 0;
    bool red_dot = false;
    bool show = false;
    bool sys_red_dot = false;
    bool top_red_dot = false;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

// "msg" is read only when it is a JSON object.
struct UserMenu : public Json::IJsonObject {
    UserMenuItem msg;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

// "data" is read only when it is a JSON object.
struct UserMessageDotResponse : public BaseHttpResponse {
    UserMenu data;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

// One page of messages; search_total_count counts the matches of every page.
struct UserMessageInfo : public Json::IJsonObject {
    std::vector<UserMessageItem> items;
    qint64 search_total_count = 0;
    qint64 top_count = 0;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

// "data" is read only when it is a JSON object.
struct UserMessageResponse : public BaseHttpResponse {
    UserMessageInfo data;

    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};
