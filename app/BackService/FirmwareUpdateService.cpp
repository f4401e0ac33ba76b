/*
 * Polls the firmware web API from the service thread with a snapshot of the device data. The
 * owner's setter and the step share the device data and the last package found through one mutex,
 * which is held for copying only, never during the request. A newer package is stored, signalled
 * and ends the polling; a failed request or current firmware leads to another step.
 */
#include "BackService/FirmwareUpdateService.h"

#include "Common/CoreLinks.h"
#include "UI/MainWindowServices/IMainWindowServices.h"
#include "WebApi/FirmwareWebApi.h"

#include <QWidget>

#include <spdlog/spdlog.h>

namespace {

constexpr const char* kFunction = "FirmwareUpdateService::DoService";

// The line is a parameter because __LINE__ in here would name this helper, not the caller;
// kFunction supplies the function name for the same reason. Nothing is logged while spdlog has no
// default logger.
template <typename... Args>
void Log(int line, spdlog::level::level_enum level, fmt::format_string<Args...> format, Args&&... args)
{
    if (auto logger = spdlog::default_logger())
        logger->log(spdlog::source_loc{__FILE__, line, kFunction}, level, format,
                    std::forward<Args>(args)...);
}

void RegisterVersionInfo()
{
    // A queued NewVersion copies its argument through Qt's meta-type system, which finds types by
    // their registered names, so each spelling gets its own entry. The initialiser of a local
    // static runs once, even when services are created on several threads.
    static const bool registered = [] {
        qRegisterMetaType<FirmwareUpdateService::VersionInfo>("FirmwareUpdateService::VersionInfo");
        qRegisterMetaType<FirmwareUpdateService::VersionInfo>("VersionInfo");
        qRegisterMetaType<FirmwareUpdateService::VersionInfo>("VersionInfo&");
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

FirmwareUpdateService::FirmwareUpdateService(QObject* parent) : BackServiceBase(parent)
{
    SetInterval(20);
    RegisterVersionInfo();
    // The window's widget is the connection's context: the slot runs on the GUI thread and the
    // connection ends with the window.
    if (IMainWindowServices* window = CoreLinks::MainWindow()) {
        if (QWidget* widget = window->mainWidget())
            connect(this, &FirmwareUpdateService::checkInvReviewAndNotif, widget,
                    [window] { window->checkInvReviewAndNotif(); });
    }
}

FirmwareUpdateService::~FirmwareUpdateService()
{
    StopAndWait();
}

void FirmwareUpdateService::SetDeviceInfo(QString version, QString serialNumber, QString productCode)
{
    // One lock for all three values, so that a step cannot combine the version of one device with
    // the serial number of another.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_version = std::move(version);
    m_serialNumber = std::move(serialNumber);
    m_productCode = std::move(productCode);
}

FirmwareUpdateService::VersionInfo FirmwareUpdateService::LastVersionInfo() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_versionInfo;
}

bool FirmwareUpdateService::DoService()
{
    QString version;
    QString serialNumber;
    QString productCode;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        version = m_version;
        serialNumber = m_serialNumber;
        productCode = m_productCode;
    }
    const std::string sn = serialNumber.toStdString();
    const std::string code = productCode.toStdString();
    // An empty serial number does not stop the request; it is only logged and passed on. Returning
    // false ends the polling, so after supplying the missing data the owner has to call Start
    // again.
    if (productCode.isEmpty() || version.isEmpty()) {
        Log(__LINE__, spdlog::level::err, "info error SN:{} productCode:{} Version: {}", sn, code,
            version.toStdString());
        return false;
    }
    Log(__LINE__, spdlog::level::info, "SN:{} productCode:{} Version: {}", sn, code,
        version.toStdString());

    const FirmWareModels::FirmWareVersionInfoRespone reply =
        FirmwareWebApi::GetInstance()->GetFirmwareVersionInfo(serialNumber, productCode, version);
    Log(__LINE__, spdlog::level::info, "requestFirmwareVersion res_code: {0},message:{1}",
        reply.res_code, reply.message.toStdString());
    // Any code but 1 counts as a failed request and is tried again after the interval.
    if (reply.res_code != 1)
        return true;

    if (reply.needUpdate) {
        VersionInfo info;
        info.needUpdate = reply.needUpdate;
        info.size = reply.lastPackage.size;
        info.changeLog = reply.lastPackage.change_log;
        info.version = reply.lastPackage.version;
        info.url = reply.lastPackage.url;
        info.md5 = reply.lastPackage.md5;
        info.isForced = reply.lastPackage.is_forced;
        {
            // Stored before the signal, so that a receiver calling LastVersionInfo finds this
            // package. The block releases the lock before the emit: a directly connected slot
            // making that call would otherwise lock the same mutex twice.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_versionInfo = info;
        }
        emit NewVersion(info);
        return false;
    }
    Log(__LINE__, spdlog::level::info, "Not new version productCode:{}", code);
    emit checkInvReviewAndNotif();
    return true;
}
