#pragma once
// What the help page's tests share: the fake cloud with the core's links pointed at it and a
// recording main window, and the usage events the cloud received, with their values.

#include "Common/CoreLinks.h"
#include "ConfigManager/AppConfig.h"
#include "WebApi/AppWebApi.h"
#include "WebApi/DeviceWebApi.h"
#include "Common/CUtility.h"
#include "FakeCloud.h"
#include "FakeCloudEvents.h"
#include "WebApi/ServiceHosts.h"
#include "hxtest/FakeMainWindowServices.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

namespace helptest {

using hxtest::CountEvents;
using hxtest::SentEvent;
using hxtest::SentEvents;

// The cloud and the links the help page's code reaches: the web API base and a recording main
// window. One per test program, made in initTestCase.
struct HelpRig {
    HelpRig()
    {
        cloud = std::make_unique<hxtest::FakeCloud>();
        AppConfig::Init();
        AppWebApi::GetInstance()->SetBaseUrl(cloud->Url("app", "/v1"));
        DeviceWebApi::GetInstance()->SetBaseUrl(cloud->Url("app", "/v1"));
        CoreLinks::Links links;
        links.baseUrl = [](int kind) { return GetBaseUrl(kind); };
        CoreLinks::Install(links);
        window = std::make_unique<hxtest::FakeMainWindowServices>();
        window->install();
    }
    ~HelpRig()
    {
        window.reset();
        CoreLinks::Install(CoreLinks::Links());
    }
    std::unique_ptr<hxtest::FakeCloud> cloud;
    std::unique_ptr<hxtest::FakeMainWindowServices> window;
};

} // namespace helptest
