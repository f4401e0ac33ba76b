#pragma once
// The event models carried by the program's event bus (EventBus::Global()).

#include "ConfigManager/LoginUserInfo.h"

#include <HXEventBus/Event.h>

#include <QString>

#include <memory>
#include <string>

class IHXDevice;

namespace EventModels {

// After every sign-in and sign-out; may be published off the GUI thread.
struct LoginEvent : Event {
    // 0 after a sign-in, 1 after a sign-out.
    int IsLogout = 0;
    LoginUserInfo UserInfo;
};

// The user picked another region (GUI thread).
struct RegionChangedEvent : Event {
    QString Region;
};

// The UI language changed; carries the language code.
struct LanguageChangedEvent : Event {
    QString Language;
};

// A device reported its state (on the device library's event thread).
struct DeviceDetectedEvent : Event {
    // True for the normal state 0, false while the device is being updated.
    bool Detected = false;
    std::string ProductCode;
    std::string SN;
    std::shared_ptr<IHXDevice> Device;
};

// The main window is about to close; a handler sets the cancel flag to keep it open.
struct CloseMainWindowsEvent : Event {};

// Transcription became available or unavailable.
struct TranscribeEnableEvent : Event {
    bool Enabled = false;
};

} // namespace EventModels
