#pragma once
// The message centre's calls: the user menu with its red dots, and one page of messages. Both
// block their caller (15000 ms).

#include "WebApi/Models/UserMessageModels.h"
#include "WebApi/Models/UserWebModels.h"
#include "WebApi/WebBase.h"

class UserWebApi : public WebBase {
public:
    // The one instance, made on first use and never freed.
    static UserWebApi* GetInstance();

    // GET "/user/user_menu".
    UserMessageDotResponse GetUserMenu();
    // POST "/message/get_message" with the request's write form.
    UserMessageResponse GetMessages(UserMessageRequest request);

private:
    UserWebApi() = default;
};
