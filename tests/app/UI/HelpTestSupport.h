#pragma once
// What the help page's tests share: the fake cloud with the core's links pointed at it and a
// recording main window, and the usage events the cloud received, with their values.

#include "Common/CoreLinks.h"
#include "ConfigManager/AppConfig.h"
#include "WebApi/AppWebApi.h"
#include "WebApi/DeviceWebApi.h"
#include "Common/CUtility.h"
#include "FakeCloud.h"
#include "WebApi/ServiceHosts.h"
#include "hxtest/FakeMainWindowServices.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

namespace helptest {

struct SentEvent {
    QString name;
    QString value;
    QString sn;
    bool older = false; // the older record form
};

inline QList<SentEvent> SentEvents(hxtest::FakeCloud& cloud)
{
    QList<SentEvent> events;
    const QJsonArray records = cloud.Control(QJsonObject{{"op", "event.records"}}).value("records").toArray();
    for (const auto& entry : records) {
        const QJsonObject record = entry.toObject().value("record").toObject();
        for (const auto& event : record.value("events").toArray()) {
            const QJsonObject e = event.toObject();
            events.append({e.value("name").toString(), e.value("value_string").toString(), e.value("sn").toString(), false});
        }
        for (const auto& detail : record.value("detail").toArray()) {
            const QJsonObject d = detail.toObject();
            for (const auto& event : d.value("events").toArray()) {
                const QJsonObject e = event.toObject();
                events.append({e.value("type").toString(), e.value("value_string").toString(), d.value("sn").toString(), true});
            }
        }
    }
    return events;
}

inline int CountEvents(const QList<SentEvent>& events, const QString& name, const QString& value = QString())
{
    int n = 0;
    for (const SentEvent& event : events)
        n += event.name == name && (value.isNull() || event.value == value) ? 1 : 0;
    return n;
}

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
