#pragma once
// Holds one device back from hot-plug handling while the main window's guided tour runs over
// its page: state 1 makes the device manager keep the device's events until it returns to 0.
// Only a state the hold set itself is cleared, never one a firmware update set, and the release
// runs on a pool thread: the device manager replays the held events on the thread that clears
// the state, and those events wait for the GUI thread. GUI thread.

#include <memory>

class IHXDevice;

class DeviceTourHold {
public:
    DeviceTourHold() = default;
    // A hold still in place is released.
    ~DeviceTourHold();
    DeviceTourHold(const DeviceTourHold&) = delete;
    DeviceTourHold& operator=(const DeviceTourHold&) = delete;

    // Sets the device to state 1, unless it is at 1 already (then it is someone else's state and
    // the hold takes nothing). A hold of another device is released first.
    void Hold(const std::shared_ptr<IHXDevice>& device);
    // Ends the hold: the device returns to state 0, unless a firmware update has started on it
    // meanwhile (the update's state is left alone).
    void Release(bool updateRunning = false);
    std::shared_ptr<IHXDevice> Held() const { return m_device; }

private:
    std::shared_ptr<IHXDevice> m_device;
};
