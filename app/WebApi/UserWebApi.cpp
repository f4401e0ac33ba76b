/*
 * Builds the message centre's two requests on the inherited base URL and headers, through one
 * shared instance.
 */
#include "WebApi/UserWebApi.h"

#include "WebApi/WebApiInstances.h"
#include "WebApi/WebTimeouts.h"

UserWebApi* UserWebApi::GetInstance()
{
    // A static local is initialised once even when threads race, so Keep registers the client a
    // single time and AbortAll can end its calls.
    static UserWebApi* const instance = [] {
        auto* api = new UserWebApi;
        WebApiInstances::Keep(api->Client());
        return api;
    }();
    return instance;
}

UserMessageDotResponse UserWebApi::GetUserMenu()
{
    return TypedGet<UserMessageDotResponse>(BaseUrl() + QStringLiteral("/user/user_menu"),
                                            Headers(), WebTimeouts::RequestMs());
}

UserMessageResponse UserWebApi::GetMessages(UserMessageRequest request)
{
    return TypedPost<UserMessageResponse>(BaseUrl() + QStringLiteral("/message/get_message"),
                                          request, Headers());
}
