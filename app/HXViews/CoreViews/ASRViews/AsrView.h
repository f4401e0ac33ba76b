#pragma once
// The control centre's recordings page ("My Recordings"). This form holds the page's title,
// its audio source and its two transcription flags, and announces whether transcription is
// available (TranscribeEnableEvent); the recordings list, the recording bar and the player come
// with the recordings page itself. GUI thread.

#include "ConfigManager/EventModels.h"
#include "Controls/HXMaskWidget.h"

#include <HXEventBus/EventHandler.h>

#include <QString>

#include <memory>

namespace HXLog {
class HXLogger;
}
class IHXAudioDevice;
class QLabel;

class AsrView : public HXMaskWidget, public EventHandler<EventModels::RegionChangedEvent> {
    Q_OBJECT
public:
    explicit AsrView(QWidget* parent = nullptr);
    ~AsrView() override;

    // A headset able to transcribe is among the recorded devices (never cleared again).
    bool HasTranscribeDevice() const { return m_supportedDevice; }
    // Transcription is offered in the user's region.
    bool IsTranscribeRegion() const { return m_supportedRegion; }
    std::shared_ptr<IHXAudioDevice> AudioDevice() const { return m_audioDevice; }

    void RetranslateUi() override;
    void onEvent(EventModels::RegionChangedEvent& event) override;

    static bool IsTranscribeProductCode(const QString& productCode);

public slots:
    // The audio source of the shown device group; null when none.
    void SetAudioDevice(std::shared_ptr<IHXAudioDevice> device);
    // Whether a switch to another device may go on; true while nothing records.
    bool TryToDeviceSwitchView();

private:
    void OnAudioDeviceChanged();
    void UpdateTranscribeEnabled();

    std::shared_ptr<HXLog::HXLogger> m_logger;
    std::shared_ptr<IHXAudioDevice> m_audioDevice;
    QLabel* m_title = nullptr;
    bool m_supportedDevice = false;
    bool m_supportedRegion = false;
};
