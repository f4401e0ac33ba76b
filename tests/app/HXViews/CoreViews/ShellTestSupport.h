#pragma once
// Helpers of the device shell's tests: a usage tracker that records, and a GUI-thread recorder of
// the view manager's page reports.

#include "HXViews/CoreViews/DeviceUsageTracking.h"
#include "HXViews/CoreViews/HXDeviceViewManager.h"
#include "HXViews/CoreViews/IHXDeviceView.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>
#include <mutex>
#include <vector>

namespace shelltest {

struct TrackedEvent {
    QString productCode;
    QString sn;
    int id = 0;
    int operation = 0;
    QVariant value;
    bool global = false; // through the process-wide tracker
};

// Every tracker made while installed records into one list, with its identity at the time.
class TrackingRecorder {
public:
    TrackingRecorder();
    ~TrackingRecorder();

    std::vector<TrackedEvent> Events() const;
    std::vector<TrackedEvent> EventsOf(int id) const;
    void Clear();
    void Add(const TrackedEvent& event);

private:
    mutable std::mutex m_mutex;
    std::vector<TrackedEvent> m_events;
};

// Receives DeviceViewChanged on the GUI thread, as the control centre does.
class PageReports : public QObject {
    Q_OBJECT
public:
    struct Report {
        HXType::ConnectEventType type;
        std::shared_ptr<IHXDeviceView> view;
    };
    explicit PageReports(HXDeviceViewManager& manager);
    QList<Report> reports;
    int Count(HXType::ConnectEventType type, const std::shared_ptr<IHXDeviceView>& view) const;

public slots:
    void OnChanged(HXType::ConnectEventType type, std::shared_ptr<IHXDeviceView> view);
};

// Empty configuration files, loaded; with guidesDone the three guide tours count as finished
// (then the container holds no device for a tour).
void FreshConfiguration(bool guidesDone);

// The page of the first device of that type in the list, or none.
std::shared_ptr<IHXDeviceView> ViewOfType(const QList<std::shared_ptr<IHXDeviceView>>& views, int deviceType);

} // namespace shelltest
