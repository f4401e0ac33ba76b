/*
 * Answers and changes application settings held in three ConfigManager objects, one for each JSON
 * file. Init loads them and publishes them together under ManagersLock; until then, and after
 * Release, the accessors find null pointers. A getter copies the manager's shared pointer under
 * that lock and reads the record after letting it go. A setter goes on to UpdateConfig, which
 * edits a copy, publishes it and saves the file. SaveConnectedDeviceInfo also starts a binding
 * request on a background thread, and Release joins those threads before it drops the managers.
 */
#include "ConfigManager/AppConfig.h"

#include "Common/CoreLinks.h"
#include "Common/CUtility.h"
#include "Common/MachineCodeReader.h"
#include "ConfigManager/ConfigManager.h"
#include "ConfigManager/ConnnectedDeviceInfoConfig.h"
#include "ConfigManager/DataPath.h"
#include "ConfigManager/DebugConfig.h"
#include "ConfigManager/DeviceInfoRequest.h"
#include "ConfigManager/NormalConfig.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QSysInfo>

#include <spdlog/spdlog.h>

#include <algorithm>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

namespace AppConfig {
namespace {

using NormalManager = ConfigManager<NormalConfig, 0>;
using DebugManager = ConfigManager<DebugConfig, 0>;
using DeviceManager = ConfigManager<ConnnectedDeviceInfoConfig, 0>;

// The three managers, published by Init and dropped by Release; read on any thread.
struct Managers {
    std::shared_ptr<NormalManager> normal;
    std::shared_ptr<DebugManager> debug;
    std::shared_ptr<DeviceManager> devices;
    // Copied from the debug record by Init, so GetAppEnvironment needs only this text and not the
    // manager.
    QString environment;
};

std::mutex& ManagersLock()
{
    static std::mutex lock;
    return lock;
}

// Callers hold ManagersLock while they use the reference, since Init and Release replace the
// members under it.
Managers& Current()
{
    static Managers managers;
    return managers;
}

// Hands out a copy of the shared pointer, so the lock is held only for the copy and not during
// file access. A caller still working when Release runs keeps the manager alive until it is done.
std::shared_ptr<NormalManager> Normal()
{
    std::lock_guard<std::mutex> lock(ManagersLock());
    return Current().normal;
}

std::shared_ptr<DebugManager> Debug()
{
    std::lock_guard<std::mutex> lock(ManagersLock());
    return Current().debug;
}

std::shared_ptr<DeviceManager> Devices()
{
    std::lock_guard<std::mutex> lock(ManagersLock());
    return Current().devices;
}

// Threads that run to their end: joined by WaitAll, or at the latest when the process ends
// (before the objects their work uses, which exist before the first thread starts).
class BackgroundThreads {
public:
    ~BackgroundThreads() { WaitAll(); }

    void Start(std::function<void()> work)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Threads that have finished are joined here, so the list stays short.
        for (auto entry = m_threads.begin(); entry != m_threads.end();) {
            // The flag is set as the thread's last step, so this join returns almost at once
            // although m_mutex is held. A thread still working is skipped and looked at again on
            // the next Start.
            if (entry->done->load()) {
                entry->thread.join();
                entry = m_threads.erase(entry);
            } else {
                ++entry;
            }
        }
        // Shared by the list entry and the thread, so the flag exists as long as either of them
        // needs it.
        auto done = std::make_shared<std::atomic<bool>>(false);
        m_threads.push_back({std::thread([work = std::move(work), done] {
                                 work();
                                 done->store(true);
                             }),
                             done});
    }

    // Takes the whole list under the lock and joins outside it, so a Start on another thread is
    // not held up by a slow request. Work started after the swap is not waited for by this call.
    void WaitAll()
    {
        std::list<Entry> threads;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            threads.swap(m_threads);
        }
        for (Entry& entry : threads)
            entry.thread.join();
    }

private:
    struct Entry {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::mutex m_mutex;
    std::list<Entry> m_threads;
};

BackgroundThreads& Bindings()
{
    static BackgroundThreads threads;
    return threads;
}

// Without a default logger the message is dropped, so the functions here can be called when
// logging is not set up.
template <typename... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args)
{
    if (auto logger = spdlog::default_logger())
        logger->info(format, std::forward<Args>(args)...);
}

std::string Text(const QString& text)
{
    return text.toStdString();
}

// The result of LoadConfig is not needed: after a failed load the manager keeps the default record
// it was constructed with, and callers get a usable manager either way.
template <typename Manager>
std::shared_ptr<Manager> Load(const QString& fileName)
{
    auto manager = std::make_shared<Manager>(DataPath::GetConfigsPath() + "/" + fileName);
    manager->LoadConfig();
    return manager;
}

// Takes a pointer to member, so one function serves each plain field of the record. The field is
// copied out before the temporary record pointer goes away. Without a manager the fallback is
// returned, by default Field(): false, 0 or an empty text.
template <typename Field>
Field ReadNormal(Field NormalConfig::*field, Field fallback = Field())
{
    const auto manager = Normal();
    return manager ? (*manager->GetConfig()).*field : fallback;
}

// A stored file that already holds the value is left as it is: no rewrite (and disk flush) of
// the same settings at every start.
template <typename Manager, typename Config, typename Field>
bool AlreadyStored(const Manager& manager, Field Config::*field, const Field& value)
{
    // The existence test matters when the value equals the one in memory but the file is missing:
    // the write then goes ahead and creates it.
    return (*manager->GetConfig()).*field == value && QFileInfo::exists(manager->FilePath());
}

template <typename Field>
void WriteNormal(Field NormalConfig::*field, const Field& value)
{
    // Capturing by reference is fine because UpdateConfig runs the change before it returns.
    if (const auto manager = Normal(); manager && !AlreadyStored(manager, field, value))
        manager->UpdateConfig([&](NormalConfig& config) { config.*field = value; });
}

QString ReadDevices(QString ConnnectedDeviceInfoConfig::*field)
{
    const auto manager = Devices();
    return manager ? (*manager->GetConfig()).*field : QString();
}

// An empty value returns early, so the last known device or user stays recorded; these setters
// cannot clear a field.
void WriteDevices(QString ConnnectedDeviceInfoConfig::*field, const QString& value)
{
    if (value.isEmpty())
        return;
    if (const auto manager = Devices(); manager && !AlreadyStored(manager, field, value))
        manager->UpdateConfig([&](ConnnectedDeviceInfoConfig& config) { config.*field = value; });
}

// Sends the binding request of one connected device on a thread of its own.
void StartBinding(const HXDeviceInfo& info)
{
    // A copy of the link, which the thread then owns; changing the installed link later does not
    // affect a request already started.
    const auto bind = CoreLinks::Get().bindDevice;
    if (!bind)
        return;
    DeviceWebModels::DeviceInfoRequest request;
    request.terminal_id = GetTerminalId();
    DeviceWebModels::DeviceInfo device;
    device.device_sn = info.SN;
    device.product_code = info.ProductCode;
    device.device_mac = info.Mac;
    device.firmware_version = info.FWVersion;
    // Seconds since the epoch at the time of this call, not when the request is sent.
    device.link_time = QDateTime::currentSecsSinceEpoch();
    request.devices.push_back(device);
    // Everything is captured by value, since the thread outlives this function and the caller's
    // info.
    Bindings().Start([bind, request = std::move(request), info] {
        const auto [code, message] = bind(request);
        LogInfo("bind device SN:{} name:{} productCode:{} res_code:{} message:{}", Text(info.SN), Text(info.Name),
                Text(info.ProductCode), code, Text(message));
    });
}

} // namespace

// Reads the files before taking the lock, so other threads are not blocked by disk access. Until
// the block at the end they see the earlier managers, or none, and then all three new ones at
// once.
void Init()
{
    auto devices = Load<DeviceManager>("ConnectedDeviceInfoConfig.json");
    auto normal = Load<NormalManager>("NormalConfig.json");
    auto debug = Load<DebugManager>("DebugConfig.json");
    if (normal->GetConfig()->RecordingPath.isEmpty()) {
        const QString path = DataPath::GetDocumentPath() + "/Recording";
        // UpdateConfig saves the whole record, so this also creates NormalConfig.json if it was
        // missing.
        normal->UpdateConfig([&](NormalConfig& config) { config.RecordingPath = path; });
    }
    std::lock_guard<std::mutex> lock(ManagersLock());
    Current().devices = std::move(devices);
    Current().normal = std::move(normal);
    // Has to come before the move on the next line, which leaves the local pointer null.
    Current().environment = debug->GetConfig()->AppEnvironment;
    Current().debug = std::move(debug);
}

void Release()
{
    // Waits before taking the lock: a binding that called a getter here would otherwise block on
    // the lock while this thread waited for it.
    WaitForBindings();
    std::lock_guard<std::mutex> lock(ManagersLock());
    // Clears the environment text too, so GetAppEnvironment answers "MP" from here on.
    Current() = Managers();
}

// Blocks without a time limit until the requests taken from the list have returned.
void WaitForBindings()
{
    Bindings().WaitAll();
}

// A missing manager and a stored false look the same to the caller; this holds for the other flag
// getters as well.
bool GetDontShowAsrLicense()
{
    return ReadNormal(&NormalConfig::DontShowAsrLicense);
}

void SetDontShowAsrLicense(bool dontShow)
{
    WriteNormal(&NormalConfig::DontShowAsrLicense, dontShow);
}

bool GetDontShowA6150BeginnerGuidview()
{
    return ReadNormal(&NormalConfig::DontShowA6150BeginnerGuidview);
}

void SetDontShowA6150BeginnerGuidview(bool dontShow)
{
    WriteNormal(&NormalConfig::DontShowA6150BeginnerGuidview, dontShow);
}

bool GetDontShowA6154ConnectMessage()
{
    return ReadNormal(&NormalConfig::DontShowA6154ConnectMessage);
}

void SetDontShowA6154ConnectMessage(bool dontShow)
{
    WriteNormal(&NormalConfig::DontShowA6154ConnectMessage, dontShow);
}

bool GetDontShowNoDevConGuidview()
{
    return ReadNormal(&NormalConfig::DontShowNoDevConGuidview);
}

void SetDontShowNoDevConGuidview(bool dontShow)
{
    WriteNormal(&NormalConfig::DontShowNoDevConGuidview, dontShow);
}

bool GetDontShowDevConGuidview()
{
    return ReadNormal(&NormalConfig::DontShowDevConGuidview);
}

void SetDontShowDevConGuidview(bool dontShow)
{
    WriteNormal(&NormalConfig::DontShowDevConGuidview, dontShow);
}

bool GetDontShowMiniModeGuidview()
{
    return ReadNormal(&NormalConfig::DontShowMiniModeGuidview);
}

void SetDontShowMiniModeGuidview(bool dontShow)
{
    WriteNormal(&NormalConfig::DontShowMiniModeGuidview, dontShow);
}

// Answers 0 when there is no manager.
int GetAppUsegeTime()
{
    return ReadNormal(&NormalConfig::AppUsegeTime);
}

void SetAppUsegeTime(int seconds)
{
    WriteNormal(&NormalConfig::AppUsegeTime, seconds);
}

QString GetRecordingPath()
{
    return ReadNormal(&NormalConfig::RecordingPath);
}

void SetRecordingPath(const QString& path)
{
    WriteNormal(&NormalConfig::RecordingPath, path);
}

QString GetShowFirmwareUpdateMessageBoxHistory(const QString& key)
{
    const auto manager = Normal();
    return manager ? manager->GetConfig()->ShowFirmwareUpdateMessageBoxHistory.value(key) : QString();
}

// Goes straight to UpdateConfig without the AlreadyStored test, so each call rewrites the file,
// even for an unchanged version.
void SetShowFirmwareUpdateMessageBoxHistory(const QString& key, const QString& version)
{
    if (const auto manager = Normal())
        manager->UpdateConfig(
            [&](NormalConfig& config) { config.ShowFirmwareUpdateMessageBoxHistory.insert(key, version); });
}

// Covers both an empty stored language and a missing manager, so callers always get a usable code.
// HasLanguage tells a stored choice from this fallback.
QString GetLanguage()
{
    const QString language = ReadNormal(&NormalConfig::Language);
    return language.isEmpty() ? QStringLiteral("en-US") : language;
}

bool HasLanguage()
{
    return !ReadNormal(&NormalConfig::Language).isEmpty();
}

// The default locale changes even when the code is already stored or no manager exists. For
// "ja_JP" the locale is built from that text and "ja-JP" is stored, the form ApplyLanguageFont
// compares with.
void SetLanguage(const QString& code)
{
    QLocale::setDefault(QLocale(code));
    QString stored = code;
    stored.replace('_', '-');
    WriteNormal(&NormalConfig::Language, stored);
}

void ApplyLanguageFont()
{
    // Null when no application object exists or it is not a QApplication; there is then no style
    // sheet to set.
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!application)
        return;
    const QString family = GetLanguage() == "ja-JP" ? QStringLiteral("Noto Sans JP") : QStringLiteral("Microsoft YaHei");
    // Replaces the application's whole style sheet, so rules set there earlier are lost. Call it
    // after SetLanguage, because the family is chosen from the stored language.
    application->setStyleSheet(QStringLiteral("QWidget{font-family:\"%1\";}").arg(family));
}

bool GetIsDebug()
{
    const auto manager = Debug();
    return manager && manager->GetConfig()->IsDebug;
}

// The comparison is case-sensitive: "beta" gives "MP". The text is copied under the lock and
// compared outside it.
QString GetAppEnvironment()
{
    QString environment;
    {
        std::lock_guard<std::mutex> lock(ManagersLock());
        environment = Current().environment;
    }
    if (environment == "CI" || environment == "BETA" || environment == "MP")
        return environment;
    return QStringLiteral("MP");
}

QString GetLastDeviceSN()
{
    return ReadDevices(&ConnnectedDeviceInfoConfig::lastDeviceSN);
}

QString GetLastDeviceFirwareVersion()
{
    return ReadDevices(&ConnnectedDeviceInfoConfig::lastDeviceFirwareVersion);
}

QString GetLastProductCode()
{
    return ReadDevices(&ConnnectedDeviceInfoConfig::lastProductCode);
}

QString GetLastLoginUserId()
{
    return ReadDevices(&ConnnectedDeviceInfoConfig::lastLoginUserId);
}

void SetLastDeviceSN(const QString& sn)
{
    WriteDevices(&ConnnectedDeviceInfoConfig::lastDeviceSN, sn);
}

void SetLastDeviceFirwareVersion(const QString& version)
{
    WriteDevices(&ConnnectedDeviceInfoConfig::lastDeviceFirwareVersion, version);
}

void SetLastProductCode(const QString& productCode)
{
    WriteDevices(&ConnnectedDeviceInfoConfig::lastProductCode, productCode);
}

void SetLastLoginUserId(const QString& userId)
{
    WriteDevices(&ConnnectedDeviceInfoConfig::lastLoginUserId, userId);
}

// Returns a copy of the list, so callers may change it without touching the published record.
std::vector<HXDeviceInfo> GetConnectDeviceInfos()
{
    const auto manager = Devices();
    return manager ? manager->GetConfig()->ConnectDeviceInfos : std::vector<HXDeviceInfo>();
}

// Without a manager nothing is recorded and no binding is sent, though the call is still logged.
void SaveConnectedDeviceInfo(const HXDeviceInfo& info)
{
    LogInfo("save connected device info SN:{} name:{} productCode:{}", Text(info.SN), Text(info.Name),
            Text(info.ProductCode));
    const auto manager = Devices();
    if (!manager)
        return;
    if (info.SN.isEmpty() || info.Name.isEmpty() || info.ProductCode.isEmpty() || info.ProductCode == "XXXXX") {
        LogInfo("device info abnormal SN:{} name:{} productCode:{}", Text(info.SN), Text(info.Name),
                Text(info.ProductCode));
        return;
    }
    // Runs before the record is updated, so a failed save does not hold back the request. A device
    // already listed is bound again on each accepted call.
    StartBinding(info);
    manager->UpdateConfig([&](ConnnectedDeviceInfoConfig& config) {
        auto& devices = config.ConnectDeviceInfos;
        // Search and append run inside UpdateConfig's lock, so two calls with the same new SN
        // cannot both append it. With A at version 1 listed, saving A at version 2 changes only
        // that version and keeps A's stored name; saving B adds a second entry.
        const auto listed =
            std::find_if(devices.begin(), devices.end(), [&](const HXDeviceInfo& device) { return device.SN == info.SN; });
        if (listed != devices.end())
            listed->FWVersion = info.FWVersion;
        else
            devices.push_back(info);
    });
}

QString GetAppVersion()
{
    return QString::fromLatin1(CUtility::kAppVersion);
}

QString GetPlatform()
{
    return QStringLiteral("win");
}

QString GetOsVersion()
{
    return QSysInfo::productVersion();
}

QString GetCountry()
{
    return CUtility::getRegionAbbr();
}

// StartBinding puts this same id into its requests.
QString GetTerminalId()
{
    return MachineCodeReader::GetMachineCode();
}

} // namespace AppConfig
