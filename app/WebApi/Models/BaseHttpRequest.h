#pragma once
// Base of the request bodies that derive from it: no fields of its own; a derived request reads
// and writes its own keys.

#include "ConfigManager/IJsonObject.h"

struct BaseHttpRequest : public Json::IJsonObject {
protected:
    BaseHttpRequest() = default;
    BaseHttpRequest(const BaseHttpRequest&) = default;
    BaseHttpRequest& operator=(const BaseHttpRequest&) = default;
};
