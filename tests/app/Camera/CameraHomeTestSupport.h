#pragma once
// What the worker and extension-unit tests share: a camera-home camera behind the video-system
// fake whose preview comes from FFmpeg's test source (or a clip), a record of what each set-up
// asked for, and a receiver that collects the worker's answers on the test's thread.

#include "Camera/CaptureKit.h"
#include "Camera/CameraDeviceList.h"
#include "Camera/QCameraSettingSyn.h"

#include "CameraEmulator.h"
#include "FakeVideoSystem.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace camhome {

// One set-up of the kit: the size and rate it asked for.
struct SetupRequest {
    int width;
    int height;
    int fps;
};

// Where the kit's previews come from, and what they asked for.
class PreviewSource {
public:
    // FFmpeg's test source (320x180), paced at the requested rate; an unknown filter (setBroken)
    // makes every set-up fail.
    CaptureKit::Source resolve(const vexlen::VideoNodeFacts& facts, int width, int height, int fps);
    CaptureKit::SourceResolver resolver();
    void setBroken(bool broken);
    // A clip in place of the test source ("mjpeg" demuxer).
    void setClip(const std::string& path);
    std::vector<SetupRequest> requests();

private:
    std::mutex m_mutex;
    bool m_broken = false;
    std::string m_clip;
    std::vector<SetupRequest> m_requests;
};

// Collects the worker's answers on the thread that made it (queued connections).
class Answers : public QObject {
    Q_OBJECT
public:
    explicit Answers(QCameraSettingSyn* worker);

    QList<int> startResults;
    int setupReady = 0;
    int previewEnded = 0;
    QList<QImage> frames;
    int frameCount = 0;
    QList<RangeInf> ranges;
    QList<QStringList> snAndVersion;      // id, serial, version
    QList<QVariantList> recoveryAnswers;  // ok, id
    QList<QVariantList> hdrAnswers;       // id, hdr, hz
    QList<QVariantList> lightAnswers;     // on, auto, temperature, brightness, hoare
    QList<QList<int>> gestureAnswers;
    QList<QByteArray> gestureData;
    QList<int> pickUpAnswers;
    QList<bool> restoreAnswers;
    QList<QStringList> hidAnswers;        // serial, version
};

// A fake video system holding camera-home cameras.
class Cameras {
public:
    Cameras();
    ~Cameras();
    hxemu::CameraEmulator& plug(int productId, int index = 0);
    static QString deviceName(const hxemu::CameraEmulator& camera);
    hxemu::FakeVideoSystem& system() { return *m_system; }
    std::shared_ptr<hxemu::FakeVideoSystem> shared() { return m_system; }

private:
    std::shared_ptr<hxemu::FakeVideoSystem> m_system;
    std::vector<std::unique_ptr<hxemu::CameraEmulator>> m_cameras;
};

} // namespace camhome
