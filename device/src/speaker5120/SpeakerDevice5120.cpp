// Built with the update engine and the command interfaces (see tests/device/speaker5120).
#if defined(HXDEVICE_HAVE_CAMERAS) && defined(HXDEVICE_HAVE_DEVICEINTERFACE)
#include <HXDevice/SpeakerDevice5120.h>

#include <HXDeviceInterface/HXDeviceInterface5120.h>
#include <HXOTAFlow/HXOTAFlow.h>

#include <ctime>
#include <thread>

// The port name doubles as the device id. The interface is owned through m_interface, while
// m_deviceInterface is a plain pointer to the same object and has to be cleared along with it.
SpeakerDevice5120::SpeakerDevice5120(uint16_t vid, uint16_t pid, std::string portName, std::string secondName,
                                     std::shared_ptr<HXLog::HXLogger> logger)
    : OTAFlowDevice(vid, pid, logger)
    , m_logger(std::move(logger))
{
    // Comes first because portName is moved into the interface by the next statement.
    SetDeviceId(portName);
    m_interface = std::make_unique<HXDeviceInterface5120>(vid, pid, std::move(secondName), std::move(portName),
                                                          m_messageBinding);
    m_deviceInterface = m_interface.get();
}

SpeakerDevice5120::~SpeakerDevice5120()
{
    // The engine's threads call this object's overrides: they end before the interface goes.
    shutdownOtaFlow();
    m_deviceInterface = nullptr;
    m_interface.reset();
}

std::string SpeakerDevice5120::Name() { return m_interface->getDeviceName(); }

// Falls back to the fixed code when the interface has none to give.
std::string SpeakerDevice5120::ProductCode()
{
    std::string code = m_interface->getProductCode();
    return code.empty() ? "A5120" : code;
}

HXDeviceType::TransferType SpeakerDevice5120::TransferType() { return static_cast<HXDeviceType::TransferType>(3); }
HXDeviceType::DeviceType SpeakerDevice5120::DeviceType() { return static_cast<HXDeviceType::DeviceType>(10); }
std::string SpeakerDevice5120::FirmwareVersion() { return m_interface->getFirmwareVersion(); }
std::string SpeakerDevice5120::SN() { return m_interface->getSN(); }

// Asks for a refresh before it reads the version. If that fails the result is empty, so a caller
// does not mistake a value from before for a fresh answer.
std::string SpeakerDevice5120::ReadFirmwareVersion()
{
    if (!m_interface->refreshFirmwareVersion()) {
        HXLOG_WARN(m_logger, "SpeakerDevice5120::ReadFirmwareVersion no answer");
        return std::string();
    }
    return m_interface->getFirmwareVersion();
}

bool SpeakerDevice5120::Open()
{
    HXLOG_INFO(m_logger, "SpeakerDevice5120::Open {}", DeviceId());
    bool opened = m_interface->open();
    if (!opened)
        HXLOG_ERROR(m_logger, "SpeakerDevice5120::Open failed: {}", DeviceId());
    return opened;
}

// Reports true whatever state the interface was in.
bool SpeakerDevice5120::Close()
{
    m_interface->close();
    return true;
}

// Does no work; the link is made by Open.
bool SpeakerDevice5120::Connect() { return true; }
std::shared_ptr<IHXDevice> SpeakerDevice5120::ParentDevice() { return {}; }
std::vector<std::shared_ptr<IHXDevice>> SpeakerDevice5120::ChildrenDevice() { return {}; }

// Like the four calls after it, this passes the request straight to the interface. The pointer is
// tested first, so without an interface the answer is false, which a caller cannot tell from a
// refused request.
bool SpeakerDevice5120::configServer(std::string address, short port, std::string user, std::string password)
{
    return m_interface && m_interface->configServer(std::move(address), port, std::move(user), std::move(password));
}

bool SpeakerDevice5120::configCertification(unsigned char* data, short length)
{
    return m_interface && m_interface->configCertification(data, length);
}

bool SpeakerDevice5120::getNetworkConfigInfo(unsigned int& out)
{
    return m_interface && m_interface->getNetworkConfigInfo(out);
}

bool SpeakerDevice5120::synchTime(unsigned long time)
{
    return m_interface && m_interface->synchTime(time);
}

void SpeakerDevice5120::setDebugInfoEnable(bool on)
{
    if (m_interface)
        m_interface->setDebugInfoEnable(on);
}

// Maps serial numbers to firmware versions. Mode 1 asks for the units' data and uses just that
// answer; other modes refresh the interface's own list and read it. An empty map can mean a failed
// request as well as no units.
std::map<std::string, std::string> SpeakerDevice5120::GetSubDeviceVersions(int mode)
{
    std::map<std::string, std::string> versions;
    if (mode == 1) {
        std::vector<HXDeviceBaseInfo> units;
        if (!m_interface->getSubDeviceInfo(&units)) {
            HXLOG_WARN(m_logger, "SpeakerDevice5120::GetSubDeviceVersions getSubDeviceInfo failed");
            return versions;
        }
        // If a serial number occurs twice, the later entry's version stays.
        for (const auto& unit : units)
            versions[unit.sn] = unit.firmwareVersion;
        return versions;
    }
    // A result of 0 leads to one more try: the device info is requested, and after a pause the
    // list is read again. The values from getDeviceInfo are not used, only its success counts. The
    // second read is not checked, since the list below shows what arrived.
    if (m_interface->readSubDeviceInfo() == 0) {
        HXDeviceInterface::DeviceType type = 0;
        std::string productCode, version, sn, mac;
        if (!m_interface->getDeviceInfo(type, productCode, version, sn, mac)) {
            HXLOG_WARN(m_logger, "SpeakerDevice5120::GetSubDeviceVersions getDeviceInfo failed");
            return versions;
        }
        std::this_thread::sleep_for(m_retryPause);
        m_interface->readSubDeviceInfo();
    }
    for (const auto& entry : m_interface->getSubDeviceList())
        versions[entry.first] = entry.second.firmwareVersion;
    return versions;
}

// Prepares the link and hands the package to the engine, which goes on after this call returns.
// The context is either null or a pointer to a std::string with the target version.
void SpeakerDevice5120::Update(std::string packagePath, void* context,
                               std::function<void(HXFirmwareUpdateErrorCode, std::string)> resultCallback,
                               std::function<void(int)> progressCallback)
{
    HXOTAFlow* engine = otaFlow();
    if (!engine || !m_interface) {
        // The caller always gets a final result.
        HXLOG_ERROR(m_logger, "SpeakerDevice5120::Update no update engine");
        if (resultCallback)
            resultCallback(HXFirmwareUpdateDeviceClosed, Name() + " start ota fail!");
        return;
    }
    if (!m_interface->isOpened())
        m_interface->open();
    // Set before the start, so the caller's callback is in place when the engine begins to report.
    setResultFunction(resultCallback);
    std::string target = context ? *static_cast<std::string*>(context) : std::string();
    engine->setUpgradVersion(m_interface->getFirmwareVersion(), target, "hasSub");

    // Reads and drops input left over from earlier exchanges until a read brings nothing within
    // 100 ms or fails. Otherwise the update could take old bytes for the answer to its first
    // command.
    unsigned char stale[512];
    while (OnReadCallBack(stale, sizeof stale, 100) > 0) {
    }
    // The clock is sent as seconds since 1970; a failure here does not hold up the update.
    m_interface->synchTime(static_cast<unsigned long>(std::time(nullptr)));
    // Has to precede the start: set afterwards, it could overwrite the Normal that OTACompleted
    // sets when the engine ends quickly.
    SetDeviceState(Upgrading);
    if (!engine->start(packagePath, progressCallback, m_resultBinding)) {
        // A refused start sends no result of its own.
        HXLOG_ERROR(m_logger, "SpeakerDevice5120::Update the update engine refused to start");
        SetDeviceState(Normal);
        if (resultCallback)
            resultCallback(HXFirmwareUpdateFailed, Name() + " start ota fail!");
    }
}

// A closed or absent interface outranks a running update: the engine is asked only once the link
// is known to be open.
HXDeviceStatus SpeakerDevice5120::DeviceStatus()
{
    if (!m_interface || !m_interface->isOpened())
        return static_cast<HXDeviceStatus>(1);
    HXOTAFlow* engine = otaFlow();
    return static_cast<HXDeviceStatus>(engine && engine->isOtaing() ? 3 : 0);
}

// Stops the engine only if it is at work, but returns the state to Normal in either case.
void SpeakerDevice5120::Finish()
{
    HXOTAFlow* engine = otaFlow();
    if (engine && engine->isOtaing())
        engine->stop();
    SetDeviceState(Normal);
}

std::vector<std::string> SpeakerDevice5120::BatteryOver20Pct() { return {}; }
bool SpeakerDevice5120::RestoreDevice() { return false; }
HXDevicePreUpgradeStatus SpeakerDevice5120::GetPreUpgradeStatus() { return static_cast<HXDevicePreUpgradeStatus>(0); }

void SpeakerDevice5120::OTACompleted(bool success)
{
    // A failed update is over as well: the manager must not hold the hot-plug events back.
    if (!success)
        HXLOG_WARN(m_logger, "SpeakerDevice5120 update failed");
    SetDeviceState(Normal);
}

// The engine's traffic goes through this and OnReadCallBack, so it shares the interface's
// connection. Neither tests the pointer, which is why the destructor shuts the engine down before
// it releases the interface.
int SpeakerDevice5120::OnWriteCallBack(unsigned char* data, int length)
{
    return m_interface->writeData(data, length);
}

int SpeakerDevice5120::OnReadCallBack(unsigned char* data, int length, int timeoutMs)
{
    return m_interface->readData(data, length, timeoutMs);
}
#endif
