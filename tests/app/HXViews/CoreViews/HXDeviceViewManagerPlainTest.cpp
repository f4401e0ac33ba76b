// The device view manager end to end without HID devices: the 5120 speakerphone on a pty,
// scripted devices of the types without a page, the device binding at sign-in and the connection
// events, both through the fake cloud.
#include "ViewManagerRig.h"

#include "Common/CUtility.h"
#include "Common/CoreLinks.h"
#include "ConfigManager/AppConfig.h"
#include "ConfigManager/DataPath.h"
#include "ConfigManager/DeviceInfoRequest.h"
#include "ConfigManager/EventModels.h"
#include "HXViews/CoreViews/HXDeviceViewManager.h"
#include "HXViews/CoreViews/IHXDeviceView.h"

#include "WebApi/DeviceWebApi.h"
#include "WebApi/WebApiInstances.h"
#include "hxtest/QtTestMain.h"

#include "FakeCloud.h"
#include "WebApiTestSupport.h"

#include <HXDevice/IHXDevice.h>
#include <HXEventBus/EventBus.h>
#include <HXLogger/HXLogger.h>

#include <spdlog/sinks/ringbuffer_sink.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

#include <atomic>
#include <mutex>
#include <thread>

using hxtest::FakeCloud;
using hxtest::RecordedRequest;
using namespace shelltest;

namespace {
// Used both to script the fake cloud's answer and to look up recorded requests. It includes the
// /v1 that initTestCase puts into the base URL.
const char* const kBindPath = "/v1/device/bind";
}

namespace {

// Records every detection event for as long as it lives. Events may be published from threads
// other than the one that reads them, so each access to the list takes the lock.
class DetectedEvents : public EventHandler<EventModels::DeviceDetectedEvent> {
public:
    DetectedEvents() { EventBus::Global().AddHandler<EventModels::DeviceDetectedEvent>(*this); }
    // Unregisters here, while the mutex and the list still exist, so that no event is delivered to
    // a half-destroyed object.
    ~DetectedEvents() override { RemoveRegistrations(); }
    void onEvent(EventModels::DeviceDetectedEvent& event) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        events.push_back(event);
    }
    // Hands out a copy, so the caller can loop over it without holding the lock while new events
    // come in.
    std::vector<EventModels::DeviceDetectedEvent> Taken()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return events;
    }
    std::mutex mutex;
    std::vector<EventModels::DeviceDetectedEvent> events;
};

} // namespace

// The fake cloud is shared by all tests and emptied before each one; the rig is new for each. A
// test posts arrivals and removals to the rig, waits with Drain or a timed check, then reads
// views, reports or cloud requests.
class HXDeviceViewManagerPlainTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ViewManagerRig> rig;

    std::unique_ptr<FakeCloud> cloud;

private slots:
    void initTestCase()
    {
        cloud = std::make_unique<FakeCloud>();
        QVERIFY2(cloud->IsReady(), qPrintable(cloud->Error()));
        CUtility::setRegionAbbr("DE");
        // From here on device requests go to the fake cloud, so this must come before any test
        // signs in.
        DeviceWebApi::GetInstance()->SetBaseUrl(cloud->Url("app", "/v1"));
    }

    // Ends outstanding requests while the fake cloud is still there.
    void cleanupTestCase() { WebApiInstances::AbortAll(); }

    void init()
    {
        // Requests left from an earlier test would upset the exact counts, such as the single bind
        // request.
        QVERIFY(cloud->Clear());
        rig = std::make_unique<ViewManagerRig>();
    }

    void cleanup() { rig.reset(); }

    void typesWithoutAPageAreRecordedAndReported_data()
    {
        QTest::addColumn<int>("type");
        for (int type : {7, 12, 13, 14, 15})
            QTest::newRow(qPrintable(QString::number(type))) << type;
    }

    void typesWithoutAPageAreRecordedAndReported()
    {
        QFETCH(int, type);
        rig->Start();
        const QString sn = QString("SCRIPTED%1").arg(type);
        // Queued before the arrival is posted, so that the factory has the device ready when the
        // manager asks for one. Type 12, for example, gives serial SCRIPTED12 and product code
        // A5212.
        rig->factory->QueueScripted(std::make_shared<ScriptedDevice>(static_cast<HXDeviceType::DeviceType>(type),
                                                                "Scripted camera", "A52" + std::to_string(type),
                                                                sn.toStdString(), "9.8.7"));
        rig->Post(Arrived, ScriptedArrival(type));
        QVERIFY(rig->Drain());
        QCOMPARE(rig->devices->Devices().size(), size_t(1));
        // The device is kept by the manager, but without a page there is neither a view nor a view
        // report; the connection is still tracked and recorded.
        QVERIFY(rig->views->GetDeviceViews().isEmpty());
        QVERIFY(rig->reports->reports.isEmpty());
        const auto connects = rig->tracking->EventsOf(100);
        QCOMPARE(int(connects.size()), 1);
        QCOMPARE(connects[0].sn, sn);
        QCOMPARE(connects[0].value.toString(), QString("9.8.7"));
        QCOMPARE(RecordOf(sn).SN, sn);
        QCOMPARE(AppConfig::GetLastDeviceSN(), sn);
        // Checks the file as well as AppConfig, so a record held only in memory does not pass.
        QFile file(DataPath::GetConfigsPath() + "/ConnectedDeviceInfoConfig.json");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains(sn.toUtf8()));
    }

    void deviceStatesArePublishedOnTheEventBus()
    {
        // Created before the rig starts, so it misses no event.
        DetectedEvents detected;
        rig->Start();
        const UsbInfo speaker = rig->bed->Speaker5120Record();
        rig->Post(Arrived, speaker);
        auto page = rig->WaitForView(10);
        QVERIFY(page);
        QCOMPARE(page->GetViewKind(), 1);
        rig->Post(Removed, speaker);
        QVERIFY(rig->Drain());
        // The manager has dropped the page, but the local pointer keeps it alive, so its serial
        // and device can still be compared with the events below.
        QTRY_VERIFY_WITH_TIMEOUT(!ViewOfType(rig->views->GetDeviceViews(), 10), kWaitMs);
        bool present = false;
        bool gone = false;
        for (const auto& event : detected.Taken()) {
            if (event.SN == page->GetSN().toStdString() && event.Detected && event.Device == page->GetDevice())
                present = true;
            // The removal is matched by product code, the arrival by serial and device object.
            if (event.ProductCode == "A5120" && !event.Detected)
                gone = true;
        }
        QVERIFY(present);
        QVERIFY(gone);
    }

    void eventsHeldDuringAnUpdateAreReplayedAfterIt()
    {
        rig->Start();
        const UsbInfo speaker = rig->bed->Speaker5120Record();
        rig->Post(Arrived, speaker);
        auto page = rig->WaitForView(10);
        QVERIFY(page);
        QVERIFY(rig->Drain());
        // In this state the manager holds back arrivals and removals. After both are posted and
        // drained, the page list is unchanged and no disconnect has been reported.
        page->GetDevice()->SetDeviceState(IHXDevice::Upgrading); // a scripted update
        rig->Post(Removed, speaker);
        rig->Post(Arrived, speaker);
        QVERIFY(rig->Drain());
        QCOMPARE(rig->views->GetDeviceViews(), (QList<std::shared_ptr<IHXDeviceView>>{page}));
        QCOMPARE(rig->reports->Count(HXType::Disconnected, page), 0);
        // The update ends on a thread of its own (the device manager replays there, and waits
        // for the GUI thread to take the page down).
        OffGuiThread ending([device = page->GetDevice()] { device->SetDeviceState(IHXDevice::Normal); });
        // The waiting macro keeps the GUI event loop running, which the replaying thread depends
        // on; blocking here to join it would leave both waiting for each other.
        QTRY_COMPARE_WITH_TIMEOUT(rig->reports->Count(HXType::Disconnected, page), 1, kWaitMs);
        auto replugged = rig->WaitForView(10);
        // Announced once the replay has no more GUI work; then the thread can be joined.
        QTRY_VERIFY_WITH_TIMEOUT(replugged && rig->reports->Count(HXType::Connected, replugged) >= 1, kWaitMs);
        // The same serial on a new page: the held removal was replayed before the held arrival,
        // and the old page is no longer listed.
        QCOMPARE(replugged->GetSN(), page->GetSN());
        QCOMPARE(rig->views->GetDeviceViews().size(), 1);
    }

    void aSignInBindsTheRecordedDevices_data()
    {
        QTest::addColumn<QStringList>("serials");
        QTest::newRow("none") << QStringList();
        QTest::newRow("two") << QStringList{"SN-ONE", "SN-TWO"};
    }

    void aSignInBindsTheRecordedDevices()
    {
        QFETCH(QStringList, serials);
        for (const QString& sn : serials) {
            HXDeviceInfo info;
            info.Name = "Headset";
            info.ProductCode = "A6150";
            info.SN = sn;
            // One device has no MAC address. Its device_mac must still be sent as a JSON string,
            // which the isString check below enforces.
            info.Mac = sn == "SN-ONE" ? QString() : QString("11:22:33:44:55:66");
            info.FWVersion = "1.2.3";
            AppConfig::SaveConnectedDeviceInfo(info); // no link yet: nothing is sent
        }
        CoreLinks::Links links;
        links.bindDevice = DeviceWebApi::BindDeviceLink(); // as main installs it
        CoreLinks::Install(links);
        rig->Start();
        // A sign-out must not bind anything. If it did, the count of exactly one request below
        // would fail.
        EventModels::LoginEvent signOut;
        signOut.IsLogout = 1;
        EventBus::Global().Publish(signOut);
        EventModels::LoginEvent signIn;
        signIn.IsLogout = 0;
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        // Joined at once, so capturing the local event by reference is fine.
        std::thread([&] { EventBus::Global().Publish(signIn); }).join(); // the account worker's thread
        const QList<RecordedRequest> sent = webtest::WaitForRequests(*cloud, kBindPath);
        // All devices travel in one request. With no recorded devices it is still sent, with an
        // empty array.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].method, QString("PUT"));
        const QJsonObject body = sent[0].JsonBody();
        QCOMPARE(body.value("terminal_id").toString(), AppConfig::GetTerminalId());
        QVERIFY(body.value("device").isArray());
        const QJsonArray listed = body.value("device").toArray();
        QCOMPARE(listed.size(), serials.size());
        qint64 previous = before;
        for (int i = 0; i < listed.size(); ++i) {
            const QJsonObject device = listed[i].toObject();
            QCOMPARE(device.value("device_sn").toString(), serials[i]);
            QCOMPARE(device.value("product_code").toString(), QString("A6150"));
            QCOMPARE(device.value("firmware_version").toString(), QString("1.2.3"));
            QVERIFY(device.value("device_mac").isString());
            // The fallback differs from the expected value on purpose: a missing active_time would
            // read as -1, and a missing is_active as true, so absence fails the check.
            QCOMPARE(device.value("active_time").toInt(-1), 0);
            QCOMPARE(device.value("is_active").toBool(true), false);
            const qint64 linked = device.value("link_time").toVariant().toLongLong();
            // Link times are in seconds, start no earlier than the test's own start and never
            // decrease along the list; equal values are allowed.
            QVERIFY(linked >= previous);
            previous = linked;
        }
    }

    void aFailedBindingIsOnlyLogged()
    {
        auto ring = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
        // The logger is swapped before the rig starts, so that the binding's log lines land in the
        // ring, which keeps the last 64.
        HXLog::SetDefaultLoggerFactory(HXLog::HXLoggerFactory::CreateFactory("", false, false, ring));
        QVERIFY(cloud->Script(QJsonObject{{"path", kBindPath}, {"status", 404}, {"body", "gone"}}));
        CoreLinks::Links links;
        links.bindDevice = DeviceWebApi::BindDeviceLink();
        CoreLinks::Install(links);
        rig->Start();
        EventModels::LoginEvent signIn;
        EventBus::Global().Publish(signIn);
        auto logged = [&] {
            // Both parts must be in the same line: a result that starts with a minus sign, and the
            // "Not Found" that goes with the scripted 404.
            for (const std::string& line : ring->last_formatted())
                if (line.find("后台绑定设备信息结果 result:-") != std::string::npos &&
                    line.find("Not Found") != std::string::npos)
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(logged(), kWaitMs);
        QCOMPARE(cloud->RequestsUnder(kBindPath).size(), 1); // no retry
        // Takes the ring out again so that later tests do not log into it.
        HXLog::SetDefaultLoggerFactory(nullptr);
    }

    void connectionEventsReachTheEventHost()
    {
        // With the recorder gone, events take the real route to the fake cloud, where they can be
        // read as requests.
        rig->tracking.reset(); // the web layer's own trackers
        rig->Start();
        rig->factory->QueueScripted(std::make_shared<ScriptedDevice>(HXDeviceType::Unused7, "Scripted", "A5207",
                                                                     "SCRIPTED-EVENT", "3.2.1"));
        rig->Post(Arrived, ScriptedArrival(1));
        QVERIFY(rig->Drain());
        QJsonObject connected;
        // At most 500 rounds of 20 ms, about 10 seconds; qWait keeps the event loop running
        // meanwhile. On a timeout the object stays empty and the comparisons below fail.
        for (int i = 0; i < 500 && connected.isEmpty(); ++i) {
            for (const RecordedRequest& request : cloud->RequestsUnder("/push_log_hdfs")) {
                // Only the first event of a request is looked at. A body without events gives an
                // empty object, which matches no name.
                const QJsonObject event = request.JsonBody().value("events").toArray().at(0).toObject();
                if (event.value("name").toString() == "CONNECT_SUCCESS")
                    connected = event;
            }
            if (connected.isEmpty())
                QTest::qWait(20);
        }
        QCOMPARE(connected.value("module").toString(), QString("CONNECT"));
        QCOMPARE(connected.value("sn").toString(), QString("SCRIPTED-EVENT"));
        QCOMPARE(connected.value("product_code").toString(), QString("A5207"));
        // The type must be sent as text: a JSON number would read as an empty string here.
        QCOMPARE(connected.value("type").toString(), QString("1"));
        QCOMPARE(connected.value("value_string").toString(), QString("3.2.1"));
    }
};

HX_QTEST_MAIN(HXDeviceViewManagerPlainTest)
#include "HXDeviceViewManagerPlainTest.moc"
