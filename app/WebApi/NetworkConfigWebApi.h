#pragma once
// The business platform's network-configuration API: an HttpClient of its own.

#include "WebApi/HttpClient.h"

#include <QString>

class NetworkConfigWebApi : public HttpClient {
    Q_OBJECT
public:
    using HttpClient::HttpClient;

    // The management console URL for the business region and environment; empty when none.
    static QString GetBaseUrl();
};
