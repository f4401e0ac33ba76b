/*
 * Runs one camera behind the general device interface: it passes commands to an interface object
 * supplied by the model subclass, keeps the user's settings in a per-camera file section, and
 * prepares the camera for a firmware update. Model constructors must call setCommandInterface
 * before the device is useful; until then queries give empty or false results. An update switches
 * the camera to recovery mode, looks for its serial port and opens it, after which the engine's
 * bytes go through the read and write callbacks. Delayed work runs on a detached thread that
 * shares only the Life block with the device, so it may outlast the object.
 */
#ifdef HXDEVICE_HAVE_CAMERAS
#include <HXDevice/CameraDevice.h>

#include <HXDeviceInterface/HXDeviceInterfaceCamera.h>
#include <HXOTAFlow/HXOTAFlow.h>
#include <HXTransfer/HXSerialPortApiEx.h>

#include <ctime>
#include <functional>
#include <mutex>
#include <thread>

using HXCamera::CameraConfigFile;

// Shared by the device and its detached reset threads through shared_ptr. The mutex guards both
// fields, and a null device tells a late thread that the object is gone.
struct CameraDevice::Life {
    std::mutex mutex;
    CameraDevice* device = nullptr;
    SleepFunction sleep;
};

namespace {

std::vector<CameraDevice::SerialPortInfo> listAllSerialPorts()
{
    std::vector<CameraDevice::SerialPortInfo> out;
    // Passes no ids to narrow the list; findSerialPort does the matching on vid and pid itself.
    for (const auto& port : HXSerialPortApiEx::enumerate(0, 0))
        out.push_back({port->path(), port->vid(), port->pid()});
    return out;
}

void realSleep(std::chrono::milliseconds duration)
{
    std::this_thread::sleep_for(duration);
}

} // namespace

CameraDevice::CameraDevice(int vid, int pid, const std::string& devicePath,
                           const std::string& cameraName, std::shared_ptr<HXLog::HXLogger> logger)
    : IHXDevice(), IDeviceFirmwareUpdate(), OTAFlowDevice(vid, pid, logger),
      m_logger(std::move(logger)), m_life(std::make_shared<Life>()), m_sleep(realSleep),
      m_serialPortLister(listAllSerialPorts)
{
    // The reset thread must not touch m_sleep, a member that dies with the device, so Life carries
    // its own copy of the sleep function.
    m_life->device = this;
    m_life->sleep = m_sleep;
    SetDeviceId(devicePath);
}

// The order matters: the wait loops are told to end, then detached threads lose their pointer,
// then the engine stops, and only then is the command interface deleted, because the engine's
// callbacks still read and write through it.
CameraDevice::~CameraDevice()
{
    m_closing = true;
    {
        // Waits for a reset thread that is already inside SetDeviceState; one that comes later
        // sees null and does nothing.
        std::lock_guard<std::mutex> lock(m_life->mutex);
        m_life->device = nullptr;
    }
    // The engine's threads call into this object; they end before anything goes.
    shutdownOtaFlow();
    // Both raw pointers refer to the object held by m_ownedInterface, so they are cleared before
    // it is deleted.
    m_deviceInterface = nullptr;
    m_camera = nullptr;
    m_ownedInterface.reset();
}

// Takes ownership of the pointer and deletes the one held before. m_camera is a second view of the
// same object and stays null when the model does not implement HXDeviceInterfaceCamera, which
// makes the camera-specific calls return false.
void CameraDevice::setCommandInterface(HXDeviceInterface* commandInterface)
{
    m_ownedInterface.reset(commandInterface);
    m_deviceInterface = commandInterface;
    m_camera = dynamic_cast<HXDeviceInterfaceCamera*>(commandInterface);
}

// An empty function restores the real sleep. Both copies change, so pause and threads started by
// resetStateLater wait the same way.
void CameraDevice::setSleepFunction(SleepFunction sleep)
{
    m_sleep = sleep ? std::move(sleep) : SleepFunction(realSleep);
    std::lock_guard<std::mutex> lock(m_life->mutex);
    m_life->sleep = m_sleep;
}

void CameraDevice::setSerialPortLister(SerialPortLister lister)
{
    m_serialPortLister = lister ? std::move(lister) : SerialPortLister(listAllSerialPorts);
}

void CameraDevice::pause(std::chrono::milliseconds duration)
{
    m_sleep(duration);
}

// Without a command interface the answer is an empty string; ProductCode, FirmwareVersion and SN
// follow the same rule.
std::string CameraDevice::Name()
{
    return m_deviceInterface ? m_deviceInterface->getDeviceName() : std::string();
}

std::string CameraDevice::ProductCode()
{
    return m_deviceInterface ? m_deviceInterface->getProductCode() : std::string();
}

HXDeviceType::TransferType CameraDevice::TransferType()
{
    return HXDeviceType::UsbVideo;
}

HXDeviceType::DeviceType CameraDevice::DeviceType()
{
    return HXDeviceType::CameraBase;
}

std::string CameraDevice::FirmwareVersion()
{
    return m_deviceInterface ? m_deviceInterface->getFirmwareVersion() : std::string();
}

std::string CameraDevice::SN()
{
    return m_deviceInterface ? m_deviceInterface->getSN() : std::string();
}

bool CameraDevice::Close()
{
    // True means only that there was an interface to close. The pointers stay set, so later calls
    // still reach the closed interface.
    if (!m_deviceInterface)
        return false;
    m_deviceInterface->close();
    return true;
}

bool CameraDevice::Connect()
{
    return true;
}

std::shared_ptr<IHXDevice> CameraDevice::ParentDevice()
{
    return nullptr;
}

std::vector<std::shared_ptr<IHXDevice>> CameraDevice::ChildrenDevice()
{
    return {};
}

bool CameraDevice::IsOpen()
{
    return m_deviceInterface && m_deviceInterface->isOpened();
}

bool CameraDevice::DoRestore()
{
    return m_deviceInterface && m_deviceInterface->restoreDevice();
}

// The null check comes first because otaFlow() may have no engine to ask.
bool CameraDevice::isUpgrading()
{
    return otaFlow() && otaFlow()->isOtaing();
}

bool CameraDevice::switchMode(unsigned short mode)
{
    return m_camera && m_camera->switchDeviceMode(static_cast<HXDeviceInterfaceCamera::DeviceMode>(mode));
}

bool CameraDevice::switchToLoadLogMode()
{
    return switchMode(kLoadLogMode);
}

bool CameraDevice::switchToNormalMode()
{
    return switchMode(kNormalMode);
}

bool CameraDevice::StartStreaming(std::function<void(unsigned char*, int, int, int)>, std::string)
{
    return false;
}

void CameraDevice::StopStreaming() {}

bool CameraDevice::getStreamingFlag()
{
    return m_camera && m_camera->getStreamingFlag();
}

bool CameraDevice::setErrorCallBack(std::function<void(int)> callBack)
{
    // An empty callback is refused here, so it cannot replace one that was set earlier.
    if (!m_camera || !callBack)
        return false;
    m_camera->setErrorCallBack(std::move(callBack));
    return true;
}

// --- settings file ---------------------------------------------------------------------------

CameraConfigFile::Defaults CameraDevice::configDefaults()
{
    // Values are text, as they are kept in the file, and the keys must match the spelling used by
    // the control methods. The four entries of "50" are only provisional: defaultsForThisCamera
    // may replace them.
    return {{"resolutionW", "2560"}, {"resolutionH", "1440"}, {"fps", "30"},
            {"brightness", "50"},    {"sharpness", "50"},     {"saturation", "50"},
            {"contrast", "50"},      {"whiteBalance", "4500"}, {"autoWhiteBalance", "1"},
            {"focusValue", "350"},   {"autoFocus", "1"},      {"horiFilp", "0"},
            {"degreeIndex", "1"},    {"modeIndex", "0"},      {"lightTemp", "0"},
            {"brighteningMode", "0"}};
}

CameraConfigFile::Defaults CameraDevice::defaultsForThisCamera()
{
    CameraConfigFile::Defaults defaults = configDefaults();
    if (!m_camera)
        return defaults;
    // An image default of 50 stands for the middle of a 0-100 control: on a camera whose
    // control has another range it is that range's middle, on a step from its minimum.
    using Getter = bool (Vexlen::*)(long&, long&, long&, long&, long&);
    const std::pair<const char*, Getter> image[] = {{"brightness", &Vexlen::getBrightness},
                                                    {"contrast", &Vexlen::getContrast},
                                                    {"saturation", &Vexlen::getSaturation},
                                                    {"sharpness", &Vexlen::getSharpness}};
    for (auto& entry : defaults)
        for (const auto& [key, get] : image) {
            // Only an untouched "50" is adapted; giving one of these keys another default in
            // configDefaults switches the adaptation off for it.
            if (entry.first != key || entry.second != "50")
                continue;
            long value = 0, minimum = 0, maximum = 0, step = 0, defaultValue = 0;
            // Asks the camera interface directly rather than this class's getters, which would mix
            // in values from the settings file that is being set up.
            const bool read = std::invoke(get, *static_cast<Vexlen*>(m_camera), value, minimum, maximum, step, defaultValue);
            // The step check prevents a division by zero, and a 0-100 control keeps its 50. The
            // integer division rounds the half range down to whole steps: 0 to 255 with step 10
            // gives 127, then 12 steps, so 120; -64 to 64 with step 1 gives -64 + 64 = 0.
            if (read && step > 0 && minimum <= maximum && (minimum != 0 || maximum != 100))
                entry.second = std::to_string(minimum + (maximum - minimum) / 2 / step * step);
        }
    return defaults;
}

// The file is chosen by product code and the section by serial number, so cameras of one model
// keep their settings apart. A failed write is logged and not reported to the caller.
void CameraDevice::loadConfigFile()
{
    if (!m_deviceInterface)
        return;
    const std::string path = CameraConfigFile::pathFor(ProductCode());
    if (!m_config.load(path, CameraConfigFile::sectionFor(m_deviceInterface->getSN()), defaultsForThisCamera()))
        HXLOG_WARN(m_logger, "CameraDevice::loadConfigFile cannot write {}", path);
}

void CameraDevice::restoreConfigFile()
{
    if (!m_deviceInterface)
        return;
    // The section is chosen again from the current serial number before writing. The path is not
    // passed here; in this class only loadConfigFile supplies it, so that call comes first.
    m_config.prepare(CameraConfigFile::sectionFor(m_deviceInterface->getSN()));
    if (!m_config.restore(defaultsForThisCamera()))
        HXLOG_WARN(m_logger, "CameraDevice::restoreConfigFile cannot write {}", m_config.path());
}

// An empty result also stands for a value that is not there; remembered() relies on this.
std::string CameraDevice::readConfigFile(std::string key)
{
    if (!m_deviceInterface)
        return std::string();
    return m_config.read(key);
}

void CameraDevice::writeConfigFile(std::string key, std::string value)
{
    if (!m_deviceInterface)
        return;
    m_config.prepare(CameraConfigFile::sectionFor(m_deviceInterface->getSN()));
    if (!m_config.write(key, value))
        HXLOG_WARN(m_logger, "CameraDevice::writeConfigFile {} not saved to {}", key, m_config.path());
}

// --- update side -----------------------------------------------------------------------------

void CameraDevice::Update(std::string, void*, std::function<void(HXFirmwareUpdateErrorCode, std::string)>,
                          std::function<void(int)>)
{
}

// Yields 1 when nothing is open, 3 during an update and 0 otherwise. An open serial port counts as
// open too, since that is the connection startOtaPreProcess leaves behind.
HXDeviceStatus CameraDevice::DeviceStatus()
{
    // A model without the shared camera interface (the 5248) is ready once its own is open.
    const bool open = m_camera ? (m_camera->isOpened() || m_camera->isSerialOpend())
                               : (m_deviceInterface && m_deviceInterface->isOpened());
    if (!open)
        return static_cast<HXDeviceStatus>(1);
    return static_cast<HXDeviceStatus>(isUpgrading() ? 3 : 0);
}

void CameraDevice::Finish()
{
    if (isUpgrading())
        otaFlow()->stop();
}

HXDevicePreUpgradeStatus CameraDevice::GetPreUpgradeStatus()
{
    return static_cast<HXDevicePreUpgradeStatus>(0);
}

// The state returns to Normal whether the update succeeded or failed; the flag is not looked at.
void CameraDevice::OTACompleted(bool)
{
    SetDeviceState(IHXDevice::Normal);
}

// Carries the engine's data to the command interface. With no interface, zero bytes are reported,
// as in OnReadCallBack.
int CameraDevice::OnWriteCallBack(unsigned char* data, int length)
{
    return m_deviceInterface ? m_deviceInterface->writeData(data, length) : 0;
}

int CameraDevice::OnReadCallBack(unsigned char* data, int length, int timeoutMs)
{
    return m_deviceInterface ? m_deviceInterface->readData(data, length, timeoutMs) : 0;
}

// Returns at once; the state changes about 200 ms later on a detached thread. The thread captures
// Life and not this, so the device may be destroyed in the meantime.
void CameraDevice::resetStateLater()
{
    std::shared_ptr<Life> life = m_life;
    std::thread([life] {
        SleepFunction sleep;
        {
            // The function is copied and the lock released before sleeping; otherwise the
            // destructor would be held up for the whole delay.
            std::lock_guard<std::mutex> lock(life->mutex);
            sleep = life->sleep;
        }
        sleep(std::chrono::milliseconds(200));
        // Held across SetDeviceState so that the destructor cannot get past its own lock while the
        // call is running.
        std::lock_guard<std::mutex> lock(life->mutex);
        if (life->device)
            life->device->SetDeviceState(IHXDevice::Normal);
    }).detach();
}

bool CameraDevice::RestoreDevice()
{
    restoreConfigFile();
    SetDeviceState(IHXDevice::Upgrading);
    const bool result = DoRestore();
    HXLOG_INFO(m_logger, "CameraDevice::RestoreDevice,result:{}", result);
    // Blocks the caller for up to 100 x 100 ms, about 10 seconds, even when the restore failed.
    // The short slices let m_closing end the wait early.
    for (int step = 0; step < 100 && !m_closing; ++step)
        pause(std::chrono::milliseconds(100));
    resetStateLater();
    return result;
}

// --- recovery switch and serial search of the shared update ----------------------------------

bool CameraDevice::findSerialPort(std::string& portName)
{
    // Needs a command interface; startOtaPreProcess ensures this by checking m_camera, which
    // points to the same object. The ids are read once and hold for all attempts.
    const int vid = m_deviceInterface->getVid();
    const int pid = m_deviceInterface->getPid();
    for (int attempt = 1; attempt <= 10; ++attempt) {
        HXLOG_INFO(m_logger, "CameraDevice::startOtaPreProcess search attempt {}", attempt);
        HXLOG_INFO(m_logger, "serial ports:");
        const auto ports = m_serialPortLister();
        for (const auto& port : ports)
            HXLOG_INFO(m_logger, "portName:{0},vid:{1:x},pid:{2:x}", port.name, port.vid, port.pid);
        for (const auto& port : ports) {
            // Both ids must match, and the first such port in the list wins. portName is left
            // alone when none is found.
            if (port.vid == vid && port.pid == pid) {
                portName = port.name;
                return true;
            }
        }
        HXLOG_INFO(m_logger, "no CDC device with vid:{0:x},pid:{1:x}", vid, pid);
        // Also runs after the tenth attempt, so a failed search takes about 10 seconds on top of
        // the caller's first second.
        pause(std::chrono::milliseconds(1000));
    }
    return false;
}

// Each step needs the one before it: the serial port is looked for only after the switch to
// recovery mode succeeds, and opened only once found. Any failure returns false without switching
// the camera back.
bool CameraDevice::startOtaPreProcess()
{
    if (!m_camera)
        return false;
    HXLOG_INFO(m_logger, "switch device to recovery mode");
    if (!switchMode(kRecoveryMode)) {
        HXLOG_INFO(m_logger, "switch failed");
        return false;
    }
    HXLOG_INFO(m_logger, "CameraDevice::startOtaPreProcess searching the camera's CDC device");
    pause(std::chrono::milliseconds(1000));
    std::string portName;
    if (!findSerialPort(portName)) {
        HXLOG_INFO(m_logger, "CameraDevice::startOtaPreProcess no CDC device found");
        return false;
    }
    HXLOG_INFO(m_logger, "CDC device vid:{0:x},pid:{1:x},portName:{2}", m_camera->getVid(),
               m_camera->getPid(), portName);
    const bool opened = m_camera->openSerial(portName);
    HXLOG_INFO(m_logger, "openSerial {}: {}", portName, opened);
    return opened;
}
#endif
