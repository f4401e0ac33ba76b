#pragma once
// What the camera frame's firmware and recovery tests share: a scripted camera that reports a
// serial number and firmware version and answers the recovery switch as told, the fake cloud
// behind the program, the window on the camera frame with the preview over the camera, and the
// usage records the fake cloud's event host received.

#include "UiTestSupport.h"

#include "Camera/QCameraSettingSyn.h"
#include "Camera/multiDevInf.h"
#include "ConfigManager/AppConfig.h"
#include "UI/MainWindow/HXHomeWindow.h"
#include "WebApi/AppWebApi.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPair>
#include <QStringList>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

namespace cameraframe {

// The scripted camera with an identity: the serial number and version its extension unit
// gives, and the answer to the recovery switch (selector 0x0D, mode 0x06).
class IdentifiedKit : public uitest::ScriptedKit {
public:
    static void SetIdentity(const QString& sn, const QString& version)
    {
        std::lock_guard<std::mutex> lock(Mutex());
        Sn() = sn.toLatin1();
        Version() = version.toLatin1();
    }
    static std::atomic<bool>& RecoveryAnswer()
    {
        static std::atomic<bool> answer{true};
        return answer;
    }
    static std::atomic<int>& RecoverySwitches()
    {
        static std::atomic<int> count{0};
        return count;
    }

    bool extensionGet(int index, int selector, uint8_t* data, int length) override
    {
        std::memset(data, 0, static_cast<size_t>(length));
        std::lock_guard<std::mutex> lock(Mutex());
        const QByteArray* text = selector == 0x0E ? &Sn() : selector == 0x0C ? &Version() : nullptr;
        if (!text)
            return uitest::ScriptedKit::extensionGet(index, selector, data, length);
        std::memcpy(data, text->constData(), static_cast<size_t>(std::min<int>(int(text->size()), length - 1)));
        return true;
    }
    bool extensionSet(int index, int selector, const uint8_t* data, int length) override
    {
        if (selector == 0x0D && length > 0 && data[0] == 0x06) {
            ++RecoverySwitches();
            return RecoveryAnswer().load();
        }
        return uitest::ScriptedKit::extensionSet(index, selector, data, length);
    }

private:
    static std::mutex& Mutex()
    {
        static std::mutex mutex;
        return mutex;
    }
    static QByteArray& Sn()
    {
        static QByteArray sn;
        return sn;
    }
    static QByteArray& Version()
    {
        static QByteArray version;
        return version;
    }
};

inline void UseIdentifiedKit()
{
    QCameraSettingSyn::SetInstanceKitFactory([] { return std::make_unique<IdentifiedKit>(); });
}

// A fake cloud as the program's web service, and the scripted camera behind the worker.
inline void StartCloudAndCamera(std::unique_ptr<hxtest::FakeCloud>& cloud)
{
    cloud = std::make_unique<hxtest::FakeCloud>();
    QVERIFY2(cloud->IsReady(), qPrintable(cloud->Error()));
    AppConfig::Init();
    AppWebApi::GetInstance()->SetBaseUrl(cloud->Url("app", "/v1"));
    UseIdentifiedKit();
}

// Where the program asks for the current model's firmware.
inline QString FirmwareQueryPath()
{
    return "/v1/device/helmix/" + multiDevInf::GetInstance()->getModelCode() + "/firmware/update";
}

inline bool StartPreview()
{
    QCameraSettingSyn* worker = QCameraSettingSyn::GetInstance();
    if (worker->IsStart())
        return true;
    worker->startObtain(uitest::ScriptedKit::kDeviceName, "Scripted camera", 0x4b5d, 0x5230);
    return QTest::qWaitFor([worker] { return worker->IsStart(); }, 10000);
}

inline bool StopPreview()
{
    QCameraSettingSyn* worker = QCameraSettingSyn::GetInstance();
    emit worker->s_stopVideo(true);
    return QTest::qWaitFor([worker] { return !worker->IsStart(); }, 10000);
}

// The scripted camera as the catalogue type, its preview started.
inline bool StartCamera(int type)
{
    multiDevInf::GetInstance()->setDeviceType(type);
    return StartPreview();
}

// The window on the camera frame of the catalogue type, the preview started.
inline bool OpenCameraFrame(HXHomeWindow& window, int type)
{
    multiDevInf::GetInstance()->setDeviceType(type);
    window.setGlobalPage(1);
    return StartPreview();
}

// The same with the type's upgrade view built first, as choosing the device builds it.
inline bool OpenCameraFrameWithUpgradeView(HXHomeWindow& window, int type)
{
    multiDevInf::GetInstance()->setDeviceType(type);
    window.initUpgradeView(type);
    window.setGlobalPage(1);
    return StartPreview();
}

// (name, value text) of every usage event the event host received, both record forms.
inline QList<QPair<QString, QString>> ReceivedEvents(hxtest::FakeCloud& cloud)
{
    QList<QPair<QString, QString>> events;
    const QJsonArray records = cloud.Control(QJsonObject{{"op", "event.records"}}).value("records").toArray();
    for (const auto& entry : records) {
        const QJsonObject record = entry.toObject().value("record").toObject();
        for (const auto& event : record.value("events").toArray())
            events.append({event.toObject().value("name").toString(), event.toObject().value("value_string").toString()});
        for (const auto& detail : record.value("detail").toArray()) {
            for (const auto& event : detail.toObject().value("events").toArray())
                events.append({event.toObject().value("type").toString(),
                               event.toObject().value("value_string").toString()});
        }
    }
    return events;
}

inline QStringList ValuesOf(hxtest::FakeCloud& cloud, const QString& name)
{
    QStringList values;
    for (const auto& event : ReceivedEvents(cloud)) {
        if (event.first == name)
            values.append(event.second);
    }
    return values;
}

} // namespace cameraframe
