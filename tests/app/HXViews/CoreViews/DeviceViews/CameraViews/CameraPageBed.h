#pragma once
// A camera of the camera pages' tests: its emulator on a video-system fake of its own, installed
// for the device library, and the library's device object, opened. The usage events the pages
// report reach the fake cloud's event route; EventNames reads them back in the order posted.

#include "FakeCloud.h"

#include "CameraEmulator.h"
#include "HXViews/CoreViews/DeviceCommandQueue.h"
#include "WebApi/HXEventTrackCommon.h"

#include <HXDevice/CameraDevice.h>
#include <Vexlen/VideoSystem.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QThread>
#include <QPair>
#include <QTest>

#include <algorithm>
#include <memory>
#include <mutex>

namespace camerapagetest {

constexpr int kWaitMs = 20000;

template <typename Device>
struct CameraPageBed {
    explicit CameraPageBed(uint16_t productId, hxemu::CameraFeatureUnit::Layout layout =
                                                   hxemu::CameraFeatureUnit::Layout::CameraHome)
        : emulator(hxemu::CameraEmulator::identityFor(productId))
    {
        emulator.unit()->setLayout(layout);
        emulator.plugInto(*system);
        vexlen::VideoSystem::install(system);
        device = std::make_shared<Device>(0x4B5D, productId, emulator.identity().captureNode,
                                          emulator.identity().product, nullptr);
        device->setSleepFunction([](std::chrono::milliseconds) {});
        device->setCompletionDelay(std::chrono::milliseconds(0));
    }
    ~CameraPageBed()
    {
        const QString settings = QString::fromStdString(device->configFilePath());
        device.reset();
        QFile::remove(settings);
        vexlen::VideoSystem::install(nullptr);
    }
    bool Open()
    {
        const bool opened = device->Open();
        emulator.node()->clearLog();
        return opened;
    }
    hxemu::CameraFeatureUnit& unit() { return *emulator.unit(); }
    hxemu::FakeVideoNode& node() { return *emulator.node(); }
    hxemu::CameraFeatureUnit::State state() const { return emulator.unit()->state(); }
    void change(const std::function<void(hxemu::CameraFeatureUnit::State&)>& edit)
    {
        auto s = emulator.unit()->state();
        edit(s);
        emulator.unit()->setState(s);
    }
    // The values written to a V4L2 control, oldest first.
    QList<int> writes(uint32_t id) const
    {
        QList<int> values;
        for (const auto& write : emulator.node()->controlWrites())
            if (write.first == id)
                values.append(write.second);
        return values;
    }

    std::shared_ptr<hxemu::FakeVideoSystem> system = std::make_shared<hxemu::FakeVideoSystem>();
    hxemu::CameraEmulator emulator;
    std::shared_ptr<Device> device;
};

// Until the queue has nothing queued or running and the replies have run (a reply may queue
// more calls).
inline bool Settle(DeviceCommandQueue& queue)
{
    QDeadlineTimer deadline(kWaitMs);
    int quiet = 0;
    while (quiet < 3 && !deadline.hasExpired()) {
        QTest::qWait(5);
        quiet = queue.IsIdle() ? quiet + 1 : 0;
    }
    QCoreApplication::processEvents();
    return queue.IsIdle();
}

inline QString EventName(int eventId)
{
    QString module;
    return HXEventTrackCommon::GetEventName(eventId, module);
}

// (name, value) of the usage events posted so far, in order; waits until `expected` are among
// them (events of an earlier case may come as well).
inline QList<QPair<QString, QString>> PostedEvents(hxtest::FakeCloud& cloud,
                                                   const QList<QPair<QString, QString>>& expected)
{
    QList<QPair<QString, QString>> posted;
    QDeadlineTimer deadline(kWaitMs);
    do {
        QTest::qWait(20);
        posted.clear();
        for (const auto& request : cloud.RequestsUnder("/push_log_hdfs")) {
            const QJsonObject event = request.JsonBody().value("events").toArray().at(0).toObject();
            posted.append({event.value("name").toString(), event.value("value_string").toString()});
        }
    } while (!std::all_of(expected.begin(), expected.end(), [&](const auto& e) { return posted.contains(e); }) &&
             !deadline.hasExpired());
    return posted;
}

// Only the events of the given names, in order.
inline QList<QPair<QString, QString>> Only(const QList<QPair<QString, QString>>& events, const QStringList& names)
{
    QList<QPair<QString, QString>> kept;
    for (const auto& event : events)
        if (names.contains(event.first))
            kept.append(event);
    return kept;
}

// The usage events reported in this process, in the order reported, read from the tracker's
// debug lines ("[Event Type]", then "[Event Value]"). One at a time; any thread.
class EventRecorder {
public:
    EventRecorder()
    {
        Instance() = this;
        m_previous = qInstallMessageHandler(&EventRecorder::Handle);
    }
    ~EventRecorder()
    {
        qInstallMessageHandler(m_previous);
        Instance() = nullptr;
    }
    QList<QPair<QString, QString>> Events() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.clear();
    }

private:
    static EventRecorder*& Instance()
    {
        static EventRecorder* instance = nullptr;
        return instance;
    }
    static QString Unquoted(QString text)
    {
        text = text.trimmed();
        if (text.size() >= 2 && text.startsWith('"') && text.endsWith('"'))
            text = text.mid(1, text.size() - 2);
        return text;
    }
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        EventRecorder* self = Instance();
        if (self && type == QtDebugMsg) {
            std::lock_guard<std::mutex> lock(self->m_mutex);
            if (message.startsWith(QLatin1String("[Event Type]")))
                self->m_pending[QThread::currentThread()] = Unquoted(message.mid(12));
            else if (message.startsWith(QLatin1String("[Event Value]")))
                self->m_events.append({self->m_pending.take(QThread::currentThread()), Unquoted(message.mid(13))});
            return;
        }
        if (self && self->m_previous)
            self->m_previous(type, context, message);
    }

    mutable std::mutex m_mutex;
    QMap<QThread*, QString> m_pending;
    QList<QPair<QString, QString>> m_events;
    QtMessageHandler m_previous = nullptr;
};

} // namespace camerapagetest
