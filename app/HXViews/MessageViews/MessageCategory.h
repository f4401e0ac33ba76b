#pragma once
// The two kinds of messages of the message centre, each with its own tab, request values and
// list in the store.

#include <QString>

enum class MessageCategory : int {
    Top = 0,
    System = 1,
};

// "msg_category" of the request: 1 Top, 2 System.
inline int MessageCategoryRequestValue(MessageCategory category)
{
    return category == MessageCategory::System ? 2 : 1;
}

// "content_type" of the request.
inline QString MessageCategoryContentType(MessageCategory category)
{
    return category == MessageCategory::System ? QStringLiteral("system") : QStringLiteral("top");
}
