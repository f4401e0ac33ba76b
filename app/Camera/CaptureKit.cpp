/*
 * Runs one camera preview and a separate control connection, both addressed by an index into the
 * last device list. setupDevice starts the capture engine and waits for its answer; frames then
 * arrive on the capture thread, where the newest replaces the last and a notifier wakes the
 * consumer, which fetches it with takeFrame. Property and extension calls go through controlFor,
 * which opens or reuses the control connection. Two mutexes keep the sides apart: one for the
 * picture and notifier, one for the control connection. Call listDevices first, since indices are
 * checked against its result.
 */
#include "Camera/CaptureKit.h"
#include "Camera/CaptureKitSource.h"

#include "Camera/Camera.h"
#include "Camera/PreviewScaler.h"

#include <Vexlen/CameraDisplayName.h>
#include <Vexlen/Vexlen.h>
#include <Vexlen/VideoSystem.h>

#include <QDebug>

#include <chrono>
#include <future>
#include <mutex>
#include <vector>

namespace {

// The engine's open gives up after 5 s; this only guards against a start that never answers.
constexpr auto kSetupWait = std::chrono::seconds(15);

// Size and rate are unused here because setupDevice passes them to the engine itself.
CaptureKit::Source defaultSource(const vexlen::VideoNodeFacts& facts, int, int, int)
{
    return {"video4linux2", facts.devNode, "mjpeg"};
}

// Guards the process-wide resolver. A kit copies it when constructed, so a later Install affects
// only kits created afterwards.
std::mutex g_installedSourceMutex;
CaptureKit::SourceResolver g_installedSource;

} // namespace

// Receives the engine's notifications on the capture thread.
class CaptureKit::Receiver : public IFrameSubscriber {
public:
    // Holds a plain reference, so the kit must outlive the subscription; stopDevice ends it before
    // the kit's members go.
    explicit Receiver(CaptureKit& kit) : m_kit(kit) {}
    void onFrame(std::shared_ptr<Frame> frame) override { m_kit.onFrame(frame); }
    void onStateChanged(int state) override
    {
        // Other states are ignored; only a closed stream needs to wake the consumer without a
        // picture.
        if (state == static_cast<int>(CameraState::Closed))
            m_kit.onStreamEnded();
    }
    void onError(CameraErrorCode code, std::string text) override
    {
        // Only logged: setupDevice learns of a failed open through the start callback instead.
        qDebug().noquote() << "capture error" << int(code) << QString::fromStdString(text);
    }

private:
    CaptureKit& m_kit;
};

CaptureKit::CaptureKit() : CaptureKit(Options{}) {}

CaptureKit::CaptureKit(Options options)
    : m_options(std::move(options)), m_scaler(std::make_unique<PreviewScaler>())
{
    if (!m_options.system)
        m_options.system = vexlen::VideoSystem::current();
    // A resolver given in the options wins over the installed one, which wins over the default.
    if (!m_options.source) {
        std::lock_guard<std::mutex> lock(g_installedSourceMutex);
        m_options.source = g_installedSource ? g_installedSource : SourceResolver(defaultSource);
    }
    m_receiver = std::make_unique<Receiver>(*this);
}

void CaptureKitSource::Install(CaptureKit::SourceResolver resolver)
{
    std::lock_guard<std::mutex> lock(g_installedSourceMutex);
    // Installing an empty function brings back the default for kits created later.
    g_installedSource = std::move(resolver);
}

bool CaptureKitSource::Resolve(const vexlen::VideoNodeFacts& facts, int width, int height, int fps,
                               CaptureKit::Source& source)
{
    // Copied under the lock and called after it is released, so a slow resolver blocks nobody and
    // one that calls Install can't deadlock.
    CaptureKit::SourceResolver resolver;
    {
        std::lock_guard<std::mutex> lock(g_installedSourceMutex);
        resolver = g_installedSource;
    }
    if (!resolver)
        return false;
    source = resolver(facts, width, height, fps);
    return true;
}

CaptureKit::~CaptureKit()
{
    // The capture is stopped first, while the receiver, mutex and picture that its thread uses
    // still exist.
    stopDevice(m_setupIndex);
    std::lock_guard<std::mutex> lock(m_controlMutex);
    m_control.reset();
}

QList<CameraListEntry> CaptureKit::listDevices()
{
    // Replaces the list that indices refer to. The control connection is remembered by index
    // alone, so if an index now means another camera, rebindControl is needed to drop the old one.
    m_devices = CameraDeviceList::availableCameras(m_options.system);
    return m_devices;
}

int CaptureKit::deviceIndex(const QString& name)
{
    // With duplicate names the first match wins. The -1 for no match fails validIndex, so it can
    // be passed on to the other calls.
    for (int i = 0; i < m_devices.size(); ++i) {
        if (m_devices[i].deviceName == name)
            return i;
    }
    return -1;
}

bool CaptureKit::validIndex(int index) const
{
    return index >= 0 && index < m_devices.size();
}

// The index is ignored because only one preview can run. Calling it with none running does
// nothing.
void CaptureKit::stopDevice(int)
{
    if (!m_camera)
        return;
    m_camera->close();
    m_camera->unsubscribe(m_receiver.get());
    m_camera.reset();
    m_setupIndex = -1;
    // The picture is dropped after the camera is closed and unsubscribed, so a frame delivered
    // during closing doesn't linger into the next setup.
    std::lock_guard<std::mutex> lock(m_frameMutex);
    m_frame.reset();
    m_frameNew = false;
}

bool CaptureKit::setupDevice(int index, int width, int height)
{
    // Checked before stopping, so a bad index leaves the running preview alone. A valid one ends
    // it even if the new start fails.
    if (!validIndex(index))
        return false;
    stopDevice(m_setupIndex);
    const vexlen::VideoNodeFacts& facts = m_devices[index].facts;
    const Source source = m_options.source(facts, width, height, m_idealFps);
    // Either the requested codec or the demuxer can mark the stream as Motion-JPEG: "video4linux2"
    // with "mjpeg" is full range, with "yuy2" limited. takeFrame passes this to the scaler.
    m_fullRange = source.vcodec == "mjpeg" || source.inputFormat == "mjpeg" || source.inputFormat == "mpjpeg";
    auto camera = std::make_unique<Camera>();
    camera->setInputFormat(source.inputFormat);
    camera->subscribe(m_receiver.get());
    // Shared with the callback so that an answer arriving after the timeout still finds a live
    // promise, even though this function has returned.
    auto opened = std::make_shared<std::promise<CameraErrorCode>>();
    std::future<CameraErrorCode> result = opened->get_future();
    camera->start(source.url, width, height, m_idealFps, FramePixelSource, source.vcodec,
                  [opened](CameraErrorCode code, std::string) { opened->set_value(code); });
    const bool answered = result.wait_for(kSetupWait) == std::future_status::ready;
    // The order matters: get() would block without limit if the wait had timed out.
    if (!answered || result.get() != CameraErrorCode::Success) {
        // m_camera is still empty here, so after a failure isDeviceSetup answers false and the
        // local camera is destroyed on return.
        camera->close();
        camera->unsubscribe(m_receiver.get());
        return false;
    }
    m_camera = std::move(camera);
    m_setupIndex = index;
    std::lock_guard<std::mutex> lock(m_controlMutex);
    // A missing control connection doesn't fail the preview; later property calls try to open it
    // again.
    if (!controlFor(index))
        qDebug().noquote() << "camera controls not available:" << m_devices[index].deviceName;
    return true;
}

void CaptureKit::setIdealFramerate(int, int fps)
{
    // Takes effect at the next setupDevice, not on a running preview. Zero and negative rates are
    // stored as 0.
    m_idealFps = fps > 0 ? fps : 0;
}

bool CaptureKit::isDeviceSetup(int index)
{
    return m_camera && index >= 0 && index == m_setupIndex;
}

bool CaptureKit::isFrameNew(int)
{
    return m_frameNew.load();
}

QImage CaptureKit::takeFrame(int, const QSize& target)
{
    std::shared_ptr<Frame> frame;
    {
        // The lock covers only the pointer copy and the flag, so scaling doesn't hold up the
        // capture thread. The shared pointer keeps the frame alive if a newer one replaces it
        // meanwhile.
        std::lock_guard<std::mutex> lock(m_frameMutex);
        frame = m_frame;
        // Only the flag is cleared; the picture stays, so another take before the next frame
        // scales the same one again, perhaps to a different size.
        m_frameNew = false;
    }
    if (!frame)
        return QImage();
    return m_scaler->scale(*frame, target, m_fullRange);
}

void CaptureKit::setFrameNotifier(std::function<void()> notify)
{
    std::lock_guard<std::mutex> lock(m_frameMutex);
    m_notify = std::move(notify);
}

void CaptureKit::onFrame(const std::shared_ptr<Frame>& frame)
{
    // Copied under the lock but called outside it, so the notifier can call takeFrame without
    // deadlocking. If three frames arrive before a take, it runs once and the take gets the third.
    std::function<void()> notifyNow;
    {
        std::lock_guard<std::mutex> lock(m_frameMutex);
        m_frame = frame;
        // Only the first picture after a take wakes the loop.
        if (!m_frameNew.exchange(true))
            notifyNow = m_notify;
    }
    if (notifyNow)
        notifyNow();
}

void CaptureKit::onStreamEnded()
{
    // Bypasses the new-frame flag: with an untaken picture waiting, the frame path would stay
    // silent and the end would go unnoticed.
    notify();
}

void CaptureKit::notify()
{
    std::function<void()> notifyNow;
    {
        std::lock_guard<std::mutex> lock(m_frameMutex);
        notifyNow = m_notify;
    }
    if (notifyNow)
        notifyNow();
}

// The caller must hold m_controlMutex, and the returned pointer is valid only while it does, since
// a call for another index destroys the object.
Vexlen* CaptureKit::controlFor(int index)
{
    if (!validIndex(index))
        return nullptr;
    // A connection that is no longer open is replaced even for the same index.
    if (m_control && m_controlIndex == index && m_control->isOpened())
        return m_control.get();
    // The old connection goes before the new one opens. If opening fails, the null pointer and -1
    // stay, so the next call tries again.
    m_control.reset();
    m_controlIndex = -1;
    const vexlen::VideoNodeFacts& facts = m_devices[index].facts;
    auto control = std::make_unique<Vexlen>(m_options.system);
    control->setLogCallBack([](std::string line) { qDebug().noquote() << QString::fromStdString(line); });
    // The interface path is unique per capture node: it selects exactly this camera.
    if (!control->openDevice(vexlen::CameraDisplayName::interfacePath(facts), facts.devNode, 0, 0))
        return nullptr;
    m_control = std::move(control);
    m_controlIndex = index;
    return m_control.get();
}

bool CaptureKit::rebindControl(int index)
{
    std::lock_guard<std::mutex> lock(m_controlMutex);
    // Dropping the connection first forces a fresh open; otherwise controlFor would return the
    // existing one for the same index.
    m_control.reset();
    m_controlIndex = -1;
    return controlFor(index) != nullptr;
}

bool CaptureKit::getProperty(int index, enum_property property, CapturePropertyRange& range)
{
    std::lock_guard<std::mutex> lock(m_controlMutex);
    Vexlen* control = controlFor(index);
    if (!control)
        return false;
    long value = 0, minimum = 0, maximum = 0, step = 0, defaultValue = 0;
    unsigned char automatic = 0;
    bool ok = false;
    bool hasAuto = false;
    switch (property) {
    case PROPERTY_BRIGHTNESS: ok = control->getBrightness(value, minimum, maximum, step, defaultValue); break;
    case PROPERTY_CONTRAST: ok = control->getContrast(value, minimum, maximum, step, defaultValue); break;
    case PROPERTY_SATURATION: ok = control->getSaturation(value, minimum, maximum, step, defaultValue); break;
    case PROPERTY_SHARPNESS: ok = control->getSharpness(value, minimum, maximum, step, defaultValue); break;
    // The value and its automatic switch share one query, so either property returns the same
    // range and flag. Failing to read the switch doesn't fail the query; the flag is then manual.
    case PROPERTY_WHITE_BALANCE:
    case PROPERTY_AUTO_WHITE_BALANCE:
        ok = control->getWhiteBalance(value, minimum, maximum, step, defaultValue);
        hasAuto = control->getAutoWhiteBalance(automatic);
        break;
    case PROPERTY_FOCUS:
    case PROPERTY_AUTO_FOCUS:
        ok = control->getFocus(value, minimum, maximum, step, defaultValue);
        hasAuto = control->getAutoFocus(automatic);
        break;
    case PROPERTY_PAN: ok = control->getPan(value, minimum, maximum, step, defaultValue); break;
    case PROPERTY_TILT: ok = control->getTilt(value, minimum, maximum, step, defaultValue); break;
    case PROPERTY_ZOOM: ok = control->getZoom(value, minimum, maximum, step, defaultValue); break;
    }
    // On failure the caller's range is left untouched.
    if (!ok)
        return false;
    range = {minimum, maximum, step, value, defaultValue,
             hasAuto && automatic ? kPropertyFlagAuto : kPropertyFlagManual};
    return true;
}

bool CaptureKit::setProperty(int index, enum_property property, long value, int flags)
{
    std::lock_guard<std::mutex> lock(m_controlMutex);
    Vexlen* control = controlFor(index);
    if (!control)
        return false;
    // A negative value such as -10 wraps into the unsigned type and becomes -10 again when
    // converted back to a long of the same width.
    const unsigned long bits = static_cast<unsigned long>(value);
    switch (property) {
    case PROPERTY_BRIGHTNESS: return control->setBrightness(bits);
    case PROPERTY_CONTRAST: return control->setContrast(bits);
    case PROPERTY_SATURATION: return control->setSaturation(bits);
    case PROPERTY_SHARPNESS: return control->setSharpness(bits);
    case PROPERTY_WHITE_BALANCE: return control->setWhiteBalance(bits);
    // The automatic switches ignore value and look only at flags: 1 turns automatic on, anything
    // else turns it off.
    case PROPERTY_AUTO_WHITE_BALANCE: return control->setAutoWhiteBalance(flags == kPropertyFlagAuto ? 1 : 0);
    case PROPERTY_FOCUS: return control->setFocus(bits);
    case PROPERTY_AUTO_FOCUS: return control->setAutoFocus(flags == kPropertyFlagAuto ? 1 : 0);
    case PROPERTY_PAN: return control->setPan(bits);
    case PROPERTY_TILT: return control->setTilt(bits);
    case PROPERTY_ZOOM: return control->setZoom(bits);
    }
    // Reached only when the property is a number outside the enum's named values.
    return false;
}

bool CaptureKit::extensionGet(int index, int selector, uint8_t* data, int length)
{
    std::lock_guard<std::mutex> lock(m_controlMutex);
    Vexlen* control = controlFor(index);
    return control && control->executeExtendGetCmd(selector, data, length, 0);
}

bool CaptureKit::extensionSet(int index, int selector, const uint8_t* data, int length)
{
    std::lock_guard<std::mutex> lock(m_controlMutex);
    Vexlen* control = controlFor(index);
    // Null and empty input are refused before the copy below, which needs a valid range.
    if (!control || !data || length <= 0)
        return false;
    std::vector<uint8_t> block(data, data + length); // the facade takes a mutable buffer
    return control->executeExtendSetCmd(selector, block.data(), length, 0);
}
