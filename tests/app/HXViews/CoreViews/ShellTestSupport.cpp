/*
 * Collects what the device shell reports while a test runs. Device trackers and the process-wide
 * tracker both feed one TrackingRecorder, whose list sits behind a mutex so that events may come
 * from several threads. PageReports keeps the page changes signalled by the view manager in the
 * order they arrive. Two free helpers reset the configuration on disk and pick a page by device
 * type.
 */
#include "ShellTestSupport.h"

#include "ConfigManager/AppConfig.h"
#include "ConfigManager/DataPath.h"

#include <QDir>

namespace shelltest {

namespace {

class RecordingTracker : public IEventTrack {
public:
    explicit RecordingTracker(TrackingRecorder& recorder) : m_recorder(recorder) {}
    void SetProductCode(QString productCode) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_productCode = productCode;
    }
    void SetSn(QString sn) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_sn = sn;
    }
    void SetDeviceId(QString) override {}
    void SetMac(QString) override {}
    void Track(int eventId, int operation, QVariant value) override
    {
        TrackedEvent event;
        {
            // Copies the identity under the tracker's own lock and releases it before Add takes
            // the recorder's lock, so the two are never held together. An event keeps the code and
            // number set at this moment; later SetSn calls don't change it.
            std::lock_guard<std::mutex> lock(m_mutex);
            event.productCode = m_productCode;
            event.sn = m_sn;
        }
        event.id = eventId;
        event.operation = operation;
        event.value = value;
        m_recorder.Add(event);
    }

private:
    // A plain reference, so the recorder has to outlive each tracker it made.
    TrackingRecorder& m_recorder;
    std::mutex m_mutex;
    QString m_productCode;
    QString m_sn;
};

} // namespace

TrackingRecorder::TrackingRecorder()
{
    DeviceUsageTracking::Source source;
    // Both callbacks capture this, which is why the destructor replaces the source with an empty
    // one.
    source.createTracker = [this] { return std::make_shared<RecordingTracker>(*this); };
    source.trackEvent = [this](int id, int operation, const QVariant& value) {
        TrackedEvent event;
        event.id = id;
        event.operation = operation;
        event.value = value;
        event.global = true;
        Add(event);
    };
    DeviceUsageTracking::Install(source);
}

TrackingRecorder::~TrackingRecorder()
{
    DeviceUsageTracking::Install({});
}

std::vector<TrackedEvent> TrackingRecorder::Events() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_events;
}

std::vector<TrackedEvent> TrackingRecorder::EventsOf(int id) const
{
    std::vector<TrackedEvent> events;
    // Events() hands back a copy, so the filtering runs without the lock and keeps the recorded
    // order.
    for (const TrackedEvent& event : Events())
        if (event.id == id)
            events.push_back(event);
    return events;
}

void TrackingRecorder::Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.clear();
}

void TrackingRecorder::Add(const TrackedEvent& event)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.push_back(event);
}

PageReports::PageReports(HXDeviceViewManager& manager)
{
    // With the default connection type, a signal emitted on another thread is queued, and its
    // report appears only once this object's thread processes events.
    connect(&manager, &HXDeviceViewManager::DeviceViewChanged, this, &PageReports::OnChanged);
}

void PageReports::OnChanged(HXType::ConnectEventType type, std::shared_ptr<IHXDeviceView> view)
{
    reports.append(Report{type, std::move(view)});
}

int PageReports::Count(HXType::ConnectEventType type, const std::shared_ptr<IHXDeviceView>& view) const
{
    int count = 0;
    for (const Report& report : reports)
        if (report.type == type && report.view == view)
            ++count;
    return count;
}

void FreshConfiguration(bool guidesDone)
{
    // The old files go first, so that Init finds none of the earlier settings.
    QDir(DataPath::GetConfigsPath()).removeRecursively();
    AppConfig::Init();
    if (!guidesDone)
        return;
    AppConfig::SetDontShowNoDevConGuidview(true);
    AppConfig::SetDontShowDevConGuidview(true);
    AppConfig::SetDontShowMiniModeGuidview(true);
}

std::shared_ptr<IHXDeviceView> ViewOfType(const QList<std::shared_ptr<IHXDeviceView>>& views, int deviceType)
{
    for (const auto& view : views)
        if (view->GetDeviceType() == deviceType)
            return view;
    return nullptr;
}

} // namespace shelltest
