#pragma once
// The firmware page of devices whose update runs as a flow inside the device library (cameras,
// the video bar, the 5120 speakerphone, the wireless microphone units): everything up to the
// install is the simple page; the install hands the verified package to the device's
// callback Update and follows its progress, the unit being updated (code 4) and the final result
// (-1 success, 5 with the name of a failed unit, any other code failure).
//
// An install that hears no callback at all for the silence limit (10 minutes unless the
// deployment setting Firmware/InstallSilenceLimitSeconds says otherwise) ends as failed: the
// device's flow is stopped and the page leaves the installing state. Results of an attempt that
// has ended change nothing. Callbacks run on the device library's threads and reach the page
// through its Dispatcher only while the page exists.

#include "HXViews/CoreViews/DeviceViews/FirmwareViews/SimpleFirmwareInfoView.h"

#include <HXDevice/HXFirmwareUpdateErrorCode.h>

#include <atomic>
#include <string>

class QTimer;

class OTAFlowFirmwareInfoView : public SimpleFirmwareInfoView {
    Q_OBJECT
public:
    static constexpr int kInstallSilenceLimitSeconds = 600;

    // A camera page passes its device, tracker and logger.
    OTAFlowFirmwareInfoView(std::shared_ptr<IDeviceFirmwareUpdate> updateInterface,
                            std::shared_ptr<IEventTrack> tracker,
                            std::shared_ptr<HXLog::HXLogger> logger, bool hasBackButton = false,
                            QWidget* parent = nullptr);
    // Stops a device flow that still runs (Finish); later callbacks find the page gone.
    ~OTAFlowFirmwareInfoView() override;

    void StartInstall() override;
    // The device's result and progress callbacks for the running attempt; they only post to the
    // GUI thread (and the final result deletes the package file). Any thread.
    virtual void OnOtaResult(HXFirmwareUpdateErrorCode code, std::string message);
    virtual void OnOtaProgress(int percent);

    // The time without any callback after which an install counts as failed.
    void SetInstallSilenceLimitMs(int ms);
    int InstallSilenceLimitMs() const;
    // Runs while an install waits for the device; every callback restarts it.
    QTimer* SilenceTimer() const { return m_silenceTimer; }
    // True from the start of an install until its final result or the silence limit.
    bool IsAwaitingInstallResult() const { return m_awaitingResult; }

private:
    // Both run with the page gate held.
    void HandleOtaResult(int attempt, const QString& packagePath, HXFirmwareUpdateErrorCode code,
                         const std::string& message);
    void HandleOtaProgress(int attempt, int percent);
    // GUI thread: the final result of the attempt, once.
    void FinishAttempt(int attempt, int code, const QString& text);
    void OnInstallSilent();
    void NoteCallback(int attempt);

    std::atomic<int> m_attempt{0};
    bool m_awaitingResult = false;
    std::string m_targetVersion;
    QTimer* m_silenceTimer = nullptr;
};
