/*
 * Stands in for the hardware around the camera-settings worker and records what the worker does.
 * The preview source answers each setup request with an FFmpeg input instead of a device, and
 * keeps the request for the tests to read. The answer recorder collects the worker's signals into
 * plain lists and counters. The camera set installs a fake video system for as long as it lives
 * and plugs emulated cameras into it.
 */
#include "CameraHomeTestSupport.h"

#include "Common/HandOff.h"

#include <QThread>

#include <Vexlen/VideoSystem.h>

namespace camhome {

// The request is recorded before the source is chosen, so a setup that is made to fail is counted
// too. A broken source wins over a clip, and a clip over the test picture. The mutex covers all
// three settings, as the resolver may run on another thread than the test.
CaptureKit::Source PreviewSource::resolve(const vexlen::VideoNodeFacts&, int width, int height, int fps)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_requests.push_back({width, height, fps});
    if (m_broken)
        return {"lavfi", "nosuchfilter", ""};
    if (!m_clip.empty())
        return {"mjpeg", m_clip, ""};
    // Small pictures whatever was asked: the tests read the request, not the pictures' size.
    const int rate = fps > 0 ? fps : 30;
    // A request for 1280x720 at 30 still gets 320x180 at rate=30; a rate of 0 or less falls back
    // to 30. The realtime filter holds the frames to that rate, where FFmpeg would otherwise
    // produce them as fast as it can.
    return {"lavfi", "testsrc2=size=320x180:rate=" + std::to_string(rate) + ",realtime", ""};
}

CaptureKit::SourceResolver PreviewSource::resolver()
{
    // The resolver keeps a bare pointer to this source, so the source must outlive whatever holds
    // the resolver.
    return [this](const vexlen::VideoNodeFacts& facts, int width, int height, int fps) {
        return resolve(facts, width, height, fps);
    };
}

void PreviewSource::setBroken(bool broken)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_broken = broken;
}

void PreviewSource::setClip(const std::string& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_clip = path;
}

std::vector<SetupRequest> PreviewSource::requests()
{
    // Returns a copy made under the lock, so a test can look through it while further requests
    // arrive.
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

// With this object as the context, the default connections run their lambdas on its thread. The
// lists therefore need no lock, but a test must let the event loop run before it reads them.
Answers::Answers(QCameraSettingSyn* worker)
{
    connect(worker, &QCameraSettingSyn::s_startResult, this, [this](int code) { startResults.append(code); });
    connect(worker, &QCameraSettingSyn::s_deviceSetupReady, this, [this] { ++setupReady; });
    connect(worker, &QCameraSettingSyn::s_previewEnded, this, [this] { ++previewEnded; });
    connect(worker, &QCameraSettingSyn::s_frameAvailable, this, [this](QImage image) {
        ++frameCount;
        // Every frame is counted, but only the first four images are kept, so a long preview does
        // not pile up pictures.
        if (frames.size() < 4)
            frames.append(image);
    });
    // A range from the worker's thread comes in a told callable: ThreadSanitizer does not see Qt's
    // own queued copy of an argument of ours.
    connect(
        worker, &QCameraSettingSyn::s_finishRangeProperty, this,
        [this](RangeInf inf) {
            // The direct connection runs this on the emitting thread. On the recorder's own thread
            // the range is appended at once; from another it is posted, so that the list is
            // touched by one thread only.
            if (QThread::currentThread() == thread()) {
                ranges.append(inf);
                return;
            }
            QMetaObject::invokeMethod(this, HandOff::Post([this, inf] { ranges.append(inf); }), Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    connect(worker, &QCameraSettingSyn::s_FingetDeviceSNandVer, this,
            [this](QString id, QString serial, QString version) { snAndVersion.append({id, serial, version}); });
    connect(worker, &QCameraSettingSyn::s_FinswitchToRecoveryMode, this,
            [this](bool ok, QString id) { recoveryAnswers.append({ok, id}); });
    connect(worker, &QCameraSettingSyn::s_FingetHDRIsOpenandAntiFlicker, this,
            [this](QString id, bool hdr, int hz) { hdrAnswers.append({id, hdr, hz}); });
    connect(worker, &QCameraSettingSyn::s_FingetLightParams, this,
            [this](bool on, bool automatic, uint temperature, uint brightness, bool hoare) {
                lightAnswers.append({on, automatic, temperature, brightness, hoare});
            });
    connect(worker, &QCameraSettingSyn::s_FingetGesture, this,
            [this](int enable, int paper, int scissors, int rock, int photo) {
                gestureAnswers.append({enable, paper, scissors, rock, photo});
            });
    connect(worker, &QCameraSettingSyn::s_FingetGestureUserData, this,
            [this](QByteArray data) { gestureData.append(data); });
    connect(worker, &QCameraSettingSyn::s_FingetSoundPickUpMode, this,
            [this](int status) { pickUpAnswers.append(status); });
    connect(worker, &QCameraSettingSyn::s_FinsetRestoreFactory, this, [this](bool ok) { restoreAnswers.append(ok); });
    connect(worker, &QCameraSettingSyn::s_fingetdeviceSnVerHid, this,
            [this](QString serial, QString version) { hidAnswers.append({serial, version}); });
}

Cameras::Cameras() : m_system(std::make_shared<hxemu::FakeVideoSystem>())
{
    vexlen::VideoSystem::install(m_system);
}

// Takes the fake out again, so a set made later must be constructed after this one is gone, or its
// own fake would be removed here.
Cameras::~Cameras()
{
    vexlen::VideoSystem::install(nullptr);
}

// The index tells apart several cameras of one product. The layout is set before plugging in, so
// the system never sees a camera without it. Each camera is allocated on its own, so the returned
// reference stays valid when more are plugged, until this set is destroyed.
hxemu::CameraEmulator& Cameras::plug(int productId, int index)
{
    m_cameras.push_back(std::make_unique<hxemu::CameraEmulator>(
        hxemu::CameraEmulator::identityFor(uint16_t(productId), index)));
    m_cameras.back()->unit()->setLayout(hxemu::CameraFeatureUnit::Layout::CameraHome);
    m_cameras.back()->plugInto(*m_system);
    return *m_cameras.back();
}

QString Cameras::deviceName(const hxemu::CameraEmulator& camera)
{
    return CameraDeviceList::entryOf(camera.captureFacts()).deviceName;
}

} // namespace camhome
