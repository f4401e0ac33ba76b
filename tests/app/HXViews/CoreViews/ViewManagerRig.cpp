/*
 * Builds the chain from hot-plug monitor through device manager to view manager and takes it down
 * again in a fixed order. Events enter through Post; the waiting methods then run the GUI event
 * loop in short slices until a marker or a page shows up, since blocking the GUI thread could
 * stall the very work they wait for. The constructor stops at the device manager, so Start has to
 * be called before WaitForView or PlugDongle.
 */
#include "ViewManagerRig.h"

#include "Common/CoreLinks.h"
#include "ConfigManager/AppConfig.h"
#include "ConfigManager/DataPath.h"
#include "HXViews/CoreViews/HXDeviceViewManager.h"

#include <HXLogger/HXLogger.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <algorithm>

namespace shelltest {

void MarkerSink::OnDeviceChanged(HotplugEventType, UsbInfo info)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_seen.push_back(info.Path);
}

bool MarkerSink::Seen(const std::string& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::find(m_seen.begin(), m_seen.end(), path) != m_seen.end();
}

ViewManagerRig::ViewManagerRig()
{
    if (qEnvironmentVariableIsSet("HX_TEST_LOG"))
        HXLog::SetDefaultLoggerFactory(HXLog::HXLoggerFactory::CreateFactory("", true, false));
    FreshConfiguration(false);
    CoreLinks::Install({});
    tracking = std::make_unique<TrackingRecorder>();
    bed = std::make_unique<ShellDeviceBed>();
    MakeDeviceManager(false);
}

ViewManagerRig::~ViewManagerRig()
{
    Stop();
    bed.reset();
    tracking.reset();
    AppConfig::WaitForBindings();
    CoreLinks::Install({});
}

void ViewManagerRig::Stop()
{
    // The view manager first: a delivery of the monitor may wait for the GUI thread, and the
    // monitor's sink calls wait for the delivery.
    reports.reset();
    views.reset();
    // The marker is declared after the monitor and would be destroyed before it, so it is taken
    // off here while both exist. The flag lets Stop run repeatedly, as it does from
    // MakeDeviceManager and the destructor.
    if (monitor && m_markerAdded)
        monitor->RemoveSink(&m_marker);
    m_markerAdded = false;
    devices.reset();
    factory.reset();
    monitor.reset();
}

void ViewManagerRig::MakeDeviceManager(bool watchSystem)
{
    Stop();
    monitor = std::make_unique<HotplugMonitor>(watchSystem);
    monitor->AddSink(&m_marker);
    m_markerAdded = true;
    factory = std::make_shared<ShellDeviceFactory>();
    devices = std::make_shared<HXDeviceManager>(*monitor, factory);
}

void ViewManagerRig::Start(bool initialise)
{
    views = std::make_unique<HXDeviceViewManager>(devices);
    // Connected before InitDeviceViews, so that pages announced during initialisation are recorded
    // too.
    reports = std::make_unique<PageReports>(*views);
    if (initialise)
        views->InitDeviceViews();
}

bool ViewManagerRig::Drain()
{
    UsbInfo info;
    info.Type = 2;
    info.VID = 0x1234;
    // The counter gives each call its own path, /dev/marker0, then /dev/marker1, so a marker left
    // from an earlier call can't end this wait.
    info.Path = "/dev/marker" + std::to_string(m_markers++);
    Post(Arrived, info);
    QElapsedTimer timer;
    timer.start();
    while (!m_marker.Seen(info.Path) && timer.elapsed() < kWaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // One more pass for GUI work queued while the loop was ending. After kWaitMs without the
    // marker the result is false.
    QCoreApplication::processEvents();
    return m_marker.Seen(info.Path);
}

std::shared_ptr<IHXDeviceView> ViewManagerRig::WaitForView(int deviceType)
{
    QElapsedTimer timer;
    timer.start();
    while (!ViewOfType(views->GetDeviceViews(), deviceType) && timer.elapsed() < kWaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
    // Looked up afresh after the last events; null when the wait ran out.
    return ViewOfType(views->GetDeviceViews(), deviceType);
}

std::shared_ptr<IHXDeviceView> ViewManagerRig::PlugDongle()
{
    // The emulated dongle has to exist before its arrival is posted, because handling the event
    // may open it.
    bed->AddDongle();
    Post(Arrived, bed->DongleRecord());
    return WaitForView(4);
}

OffGuiThread::OffGuiThread(std::function<void()> work) : m_done(std::async(std::launch::async, std::move(work))) {}

OffGuiThread::~OffGuiThread()
{
    // The future's own destructor would also wait for the thread, but without processing events,
    // and work that needs the GUI thread would then never finish.
    while (m_done.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

HXDeviceInfo RecordOf(const QString& sn)
{
    for (const HXDeviceInfo& info : AppConfig::GetConnectDeviceInfos())
        if (info.SN == sn)
            return info;
    return HXDeviceInfo();
}

} // namespace shelltest
