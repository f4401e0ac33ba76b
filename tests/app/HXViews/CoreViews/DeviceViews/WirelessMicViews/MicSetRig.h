#pragma once
// The microphone set plugged into the device shell: the receiver and two transmitters over their
// emulators, the real device objects and the real pages the view factory builds.

#include "ViewManagerRig.h"

#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/WirelessMic5126RxView.h"
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/WirelessMic5126TxView.h"

#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/MicSetPageSupport.h"
#include "WebApi/IEventTrack.h"

#include <HXDevice/WirelessMicDevice5126.h>

#include <QTest>

#include <memory>

namespace mictest {

using shelltest::kWaitMs;

// The usage events the set's pages report, in order.
struct TrackedEvents {
    struct Event {
        int id;
        int operation;
        QString value;
    };
    std::vector<Event> events;
    std::vector<Event> Of(int id) const
    {
        std::vector<Event> found;
        for (const Event& event : events)
            if (event.id == id)
                found.push_back(event);
        return found;
    }
};

class RecordingTracker : public IEventTrack {
public:
    explicit RecordingTracker(std::shared_ptr<TrackedEvents> events) : m_events(std::move(events)) {}
    void SetProductCode(QString) override {}
    void SetSn(QString) override {}
    void SetDeviceId(QString) override {}
    void SetMac(QString) override {}
    void Track(int eventId, int operation, QVariant value) override
    {
        m_events->events.push_back({eventId, operation, value.toString()});
    }

private:
    std::shared_ptr<TrackedEvents> m_events;
};

struct MicSetRig {
    std::shared_ptr<TrackedEvents> tracked = std::make_shared<TrackedEvents>();
    std::unique_ptr<shelltest::ViewManagerRig> rig = std::make_unique<shelltest::ViewManagerRig>();

    MicSetRig()
    {
        auto events = tracked;
        MicSetPageSupport::SetTrackerFactory(
            [events](const QString&, const QString&) { return std::make_shared<RecordingTracker>(events); });
    }
    ~MicSetRig()
    {
        Unplug();
        MicSetPageSupport::SetTrackerFactory({});
    }
    std::shared_ptr<WirelessMic5126RxView> receiver;
    std::shared_ptr<WirelessMic5126TxView> transmitter[2];

    hxemu::Mic5126Emulator& Unit(int unit) { return rig->bed->MicUnit(unit); }

    // Plugs the set in and waits for its three pages.
    bool Plug()
    {
        rig->bed->AddMicSet();
        rig->Start();
        rig->Post(HotplugEventType::Arrived, rig->bed->ReceiverRecord());
        rig->Post(HotplugEventType::Arrived, rig->bed->TransmitterRecord(1));
        rig->Post(HotplugEventType::Arrived, rig->bed->TransmitterRecord(2));
        if (!rig->Drain())
            return false;
        receiver = std::dynamic_pointer_cast<WirelessMic5126RxView>(rig->WaitForView(8));
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < kWaitMs) {
            int found = 0;
            for (const auto& page : rig->views->GetDeviceViews())
                if (auto tx = std::dynamic_pointer_cast<WirelessMic5126TxView>(page)) {
                    auto mic = std::dynamic_pointer_cast<WirelessMicDevice5126>(tx->GetDevice());
                    const int index = mic && mic->GetSubDeviceType() == 2 ? 1 : 0;
                    transmitter[index] = tx;
                    ++found;
                }
            if (found == 2 && receiver)
                break;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return receiver && transmitter[0] && transmitter[1];
    }

    std::shared_ptr<WirelessMicDevice5126> Device(const std::shared_ptr<IHXDeviceView>& page) const
    {
        return std::dynamic_pointer_cast<WirelessMicDevice5126>(page->GetDevice());
    }

    // A USB drive under the transmitter's port (unit 1 or 2) whose partition is mounted on the
    // folder; the unit's device object looks it up from then on.
    bool MountDrive(int unit, const std::string& folder)
    {
        const std::string table = rig->bed->AddMicDrive(unit, folder);
        if (table.empty())
            return false;
        Device(transmitter[unit - 1])->setStorageLookup("/sys", table);
        return true;
    }

    void Unplug()
    {
        receiver.reset();
        transmitter[0].reset();
        transmitter[1].reset();
        rig.reset();
    }
};

// Settings of a unit's emulator changed in place.
template <typename Change>
void ChangeState(hxemu::Mic5126Emulator& unit, Change change)
{
    hxemu::Mic5126State state = unit.state();
    change(state);
    unit.setState(state);
}

} // namespace mictest
