/*
 * Turns each successful user menu reply into one signal with three flags; a res_code other than 1
 * emits nothing, so receivers keep their last state.
 */
#include "BackService/MessageService.h"

#include "WebApi/UserWebApi.h"

MessageService::MessageService(QObject* parent) : BackServiceBase(parent)
{
    SetInterval(600);
}

MessageService::~MessageService()
{
    StopAndWait();
}

bool MessageService::DoService()
{
    const UserMessageDotResponse reply = UserWebApi::GetInstance()->GetUserMenu();
    if (reply.res_code == 1)
        emit MessageRedDot(reply.data.msg.red_dot, reply.data.msg.sys_red_dot, reply.data.msg.top_red_dot);
    return true;
}
