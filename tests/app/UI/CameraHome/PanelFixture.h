#pragma once
// The camera-home panels' fixture: the process-wide camera-settings worker over the real capture
// kit, its preview running on an emulated camera of the camera home behind the video-system
// fake; the recording main window; the fake cloud for usage events.

#include "Camera/QCameraSettingSyn.h"
#include "Camera/multiDevInf.h"

#include "CameraHomeTestSupport.h"

#include "hxtest/FakeMainWindowServices.h"

#include <QString>

#include <memory>
#include <vector>

namespace camhomeui {

class WorkerFixture {
public:
    // Makes the worker and starts its preview on a camera of that product; false when the start
    // was not reported as streaming.
    bool start(int productId, enum_deviceInf type);
    // Destroys the worker (panels that listen to it must be gone) and unplugs the camera.
    void stop();

    QCameraSettingSyn* worker() const { return QCameraSettingSyn::GetInstance(); }
    hxemu::CameraEmulator& camera() { return *m_camera; }
    // Everything asked of the worker before has run on its thread.
    void roundTrip() const;
    // The values written to one V4L2 control, oldest first.
    QList<int> writesOf(uint32_t controlId) const;
    // Asks the worker for the range of each property and waits until every panel got the answers.
    void askRanges(const std::vector<enum_property>& properties);

private:
    std::unique_ptr<camhome::Cameras> m_cameras;
    camhome::PreviewSource m_source;
    hxemu::CameraEmulator* m_camera = nullptr;
};

} // namespace camhomeui
