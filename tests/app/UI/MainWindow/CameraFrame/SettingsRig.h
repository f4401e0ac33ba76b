#pragma once
// What the camera frame's settings tests share: the real main window with its real side panel,
// over the process-wide camera-settings worker whose preview runs on an emulated camera of the
// camera home (the worker is made first, so the window connects to it), and the per-device file
// of the current model.

#include "Common/CUtility.h"
#include "UI/CameraHome/HXHomeSettingWidget.h"
#include "UI/MainWindow/HXHomeWindow.h"

#include "PanelFixture.h"
#include "UiTestSupport.h"

#include <QList>
#include <QPair>
#include <QSignalSpy>
#include <QString>

#include <memory>

namespace cameraframe {

class SettingsRig {
public:
    // False when the camera's preview did not start.
    bool start(int productId, enum_deviceInf type);
    // Window first, then the worker.
    void stop();

    HXHomeWindow& window() { return m_rig->window(); }
    // Another catalogue type on the same camera, whose file stays named by the camera's number.
    void selectType(enum_deviceInf type);
    HXHomeSettingWidget& panel();
    camhomeui::WorkerFixture& worker() { return m_worker; }
    hxemu::CameraEmulator& camera() { return m_worker.camera(); }
    // The current device's serial number (the model's code after a change of type), which names
    // its parameter file.
    static QString fileId();
    // The file as the core reads it; false when there is none.
    static bool readFile(DeviceImageState& record);
    // Replaces the file by one holding only these keys.
    static void writeFile(const QList<QPair<QString, QString>>& values);
    static void removeFile();
    // Everything asked of the worker has run.
    void roundTrip() { m_worker.roundTrip(); }
    // The camera is set up again (as after a restart) and the restore that follows has run.
    void setUpAgain();
    // Waits until a set-up's restore has run (after `answers` earlier answers).
    bool waitForRestore(int answers);
    QSignalSpy& defaultAnswers() { return *m_defaultAnswers; }
    // Before a request that sets the camera up again; settle waits for that set-up's restore.
    void mark();
    bool settle();

private:
    camhomeui::WorkerFixture m_worker;
    std::unique_ptr<uitest::WindowRig> m_rig;
    std::unique_ptr<QSignalSpy> m_defaultAnswers;
    std::unique_ptr<QSignalSpy> m_setUps;
    int m_markedSetUps = 0;
    int m_markedAnswers = 0;
};

} // namespace cameraframe
