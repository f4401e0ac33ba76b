#pragma once
// The camera home's camera list watcher: every check interval (2 s) it looks whether the camera
// of the model selected in the catalogue is attached, starts its preview on the camera-settings
// worker when it is plugged in, stops the preview when it is removed, and hands the main window
// back to the device selection when the selected model is gone altogether.
//
// A running preview is never replaced or restarted at once: the watcher asks the worker to stop
// and takes the next step from the event loop when the worker reports that its preview ended
// (or, should that report not come, after the stop wait of at most 1 s). The GUI thread never
// sleeps; checks that arrive meanwhile are skipped. A removal of the selected model that the
// device manager announces (on the event bus) runs a check at once, so the frame does not wait
// for the next interval. GUI thread only, except the bus's call; the main window is reached
// through its services, and the cameras are the camera engine's list.

#include "Camera/CameraDeviceList.h"
#include "ConfigManager/EventModels.h"

#include <HXEventBus/EventHandler.h>

#include <QObject>
#include <QString>

class QCameraSettingSyn;
class QTimer;

class QtCamera : public QObject, public EventHandler<EventModels::DeviceDetectedEvent> {
    Q_OBJECT
public:
    static constexpr int kCheckIntervalMs = 2000;
    static constexpr int kStopWaitMs = 1000;

    // worker: the camera-settings worker (the process-wide one when null).
    explicit QtCamera(QObject* parent = nullptr, QCameraSettingSyn* worker = nullptr);
    ~QtCamera() override;

    // Handed to the worker for the next set-up (and a running preview's restart).
    void setResolutionAndFPS(int width, int height, double fps);
    // Stops the preview and, once it has ended, checks the cameras again (which starts it anew).
    void restartCamera();

    // The camera selected for the preview (its interface path); empty when none.
    QString currentCameraName() const { return m_current.deviceName; }
    // A stop was asked and the watcher waits for the preview to end.
    bool isWaitingForStop() const { return m_afterStop != AfterStop::Nothing; }

    // Tests shorten the check interval and the longest stop wait.
    void setCheckInterval(int ms);
    int checkInterval() const { return m_checkIntervalMs; }
    void setStopWait(int ms) { m_stopWaitMs = ms; }

    // The device manager's reports (its thread): a removal is handed to the GUI thread.
    void onEvent(EventModels::DeviceDetectedEvent& event) override;

public slots:
    void autoRestore();
    void autoSelectDevice();
    void checkDeviceList(bool bDirect = false);
    void state();
    void status();
    void errorLog();
    void slotStartResult(int bRtn);
    void startTimer();

signals:
    void deviceListChanged();
    void deviceStatusChanged();
    void deviceRestart();
    void deviceDisconnect();
    void sigStop();
    // The watcher asks the worker for the preview of this camera (interface path).
    void sigCameraStart(QString deviceName);
    void sigCameraIsOccupied();

private:
    // What runs once a running preview has ended.
    enum class AfterStop { Nothing, Disconnected, SelectAndStart, Recheck };

    bool matchesSelectedModel(const CameraListEntry& camera) const;
    static bool listed(const QList<CameraListEntry>& cameras, const CameraListEntry& camera);
    void refreshCatalogue();
    // Steps 5 to 9 of a check, once the catalogue was refreshed and the check may go on.
    void checkCameras();
    // The selected model is gone: back to device selection.
    void leaveCameraHome();
    void selectAndStart(const CameraListEntry& camera);
    void finishSelect(const CameraListEntry& camera);
    bool startPreview();
    // Asks the worker to stop and runs `next` once the preview ended (or the wait ran out).
    void stopThen(AfterStop next, const CameraListEntry& camera = {});
    void onPreviewEnded();
    // A device of this model code went: checked now when it is the selected model.
    void onRemovalAnnounced(const QString& productCode);

    QCameraSettingSyn* m_worker = nullptr;
    QTimer* m_checkTimer = nullptr;
    QTimer* m_stopWaitTimer = nullptr;
    int m_checkIntervalMs = kCheckIntervalMs;
    int m_stopWaitMs = kStopWaitMs;
    CameraListEntry m_current;
    AfterStop m_afterStop = AfterStop::Nothing;
    CameraListEntry m_afterStopCamera;
};
