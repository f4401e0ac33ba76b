/*
 * Asks the app service for a newer version on the thread pool and passes a positive answer by
 * signal to the instance's own thread. There needUpgradeHandle filters the answer, sets the
 * framework up on first use and starts its check. The framework's callbacks end the check by
 * clearing the busy flag. The instance, its options and the feed address are process-wide and
 * guarded by locks.
 */
#include "AppUpdate/SparkDeal.h"

#include "Startup/AppQuit.h"
#include "Common/HttpsAddress.h"
#include "Common/CUtility.h"
#include "ConfigManager/AppConfig.h"
#include "ConfigManager/AppVersionRequest.h"
#include "WebApi/AppWebApi.h"

#include <QDebug>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QtConcurrentRun>

#include <mutex>
#include <utility>

namespace {

const char* const kCompanyName = "Helmix";
const char* const kAppName = "Helmix";
const char* const kPublicKeyResource = ":/pem/dsa_pub.pem";

// Set just before a check starts and cleared by each of the five callbacks; while it is set,
// needUpgradeHandle starts no second check.
std::atomic<bool> g_busy{false};
std::atomic<bool> g_firstAnswerHandled{false};

// Guards both g_instance and g_options, so an instance is never built from half-replaced options.
std::mutex g_instanceLock;
SparkDeal* g_instance = nullptr;
SparkDeal::Options g_options;

QMutex g_appcastLock;
QString g_appcastUrl;

// Returns an empty key when the resource cannot be opened; the set-up still passes that on to
// SetDsaPubPem and logs a refusal.
QByteArray ResourceKey()
{
    QFile file{QString::fromLatin1(kPublicKeyResource)};
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical().noquote() << "update-signing key" << kPublicKeyResource << "missing";
        return QByteArray();
    }
    return file.readAll();
}

AppInfoModels::AppVersionRequest MakeRequest()
{
    AppInfoModels::AppVersionRequest request;
    request.system_version = AppConfig::GetOsVersion();
    request.system_type = AppConfig::GetPlatform();
    request.guid = AppConfig::GetTerminalId();
    request.software_version = AppConfig::GetAppVersion();
    request.device_sn = AppConfig::GetLastDeviceSN();
    request.product_code = AppConfig::GetLastProductCode();
    request.firmware_version = AppConfig::GetLastDeviceFirwareVersion();
    request.uid = AppConfig::GetLastLoginUserId();
    return request;
}

// The uid is part of the request but is left out of the log.
void LogRequest(const AppInfoModels::AppVersionRequest& request)
{
    const QList<QPair<const char*, QString>> values{
        {"req.device_sn", request.device_sn},       {"req.product_code", request.product_code},
        {"req.firmware_software", request.firmware_version}, {"req.software_version", request.software_version},
        {"req.guid", request.guid},                 {"req.system_type", request.system_type},
        {"req.system_version", request.system_version},
    };
    for (const auto& [name, value] : values)
        qDebug().noquote() << QStringLiteral("%1:[%2]").arg(QLatin1String(name), value);
}

} // namespace

// --- the instance ---

SparkDeal* SparkDeal::GetInstance()
{
    std::lock_guard<std::mutex> lock(g_instanceLock);
    if (!g_instance)
        g_instance = new SparkDeal(g_options);
    return g_instance;
}

void SparkDeal::DeleteInstance()
{
    SparkDeal* instance = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_instanceLock);
        // Only the pointer is taken under the lock. The destructor waits for running web requests,
        // and holding the lock that long would block each GetInstance call.
        std::swap(instance, g_instance);
    }
    delete instance;
}

void SparkDeal::SetOptions(Options options)
{
    std::lock_guard<std::mutex> lock(g_instanceLock);
    g_options = std::move(options);
}

SparkDeal::SparkDeal(Options options) : m_options(std::move(options))
{
    g_busy = false;
    g_firstAnswerHandled = false;
    // The address outlives an instance, so a new one has to clear what the last one left.
    setAppcastUrl(QString());
    m_framework = m_options.makeFramework ? m_options.makeFramework()
                                          : AppUpdateFramework::MakeChecker(AppUpdate::AppUpdaterOptions());
    // The signal is emitted on a pool thread, so Qt queues it to this object's thread, which needs
    // a running event loop. The framework is then driven from that one thread.
    connect(this, &SparkDeal::needUpgrade, this, &SparkDeal::needUpgradeHandle);
}

SparkDeal::~SparkDeal()
{
    // The pool tasks use this object, so they must end before Cleanup and before its members go.
    waitForRequests();
    m_framework->Cleanup();
}

bool SparkDeal::IsUpdating()
{
    return g_busy.load();
}

QString SparkDeal::AppcastUrl()
{
    QMutexLocker lock(&g_appcastLock);
    return g_appcastUrl;
}

void SparkDeal::setAppcastUrl(const QString& url)
{
    QMutexLocker lock(&g_appcastLock);
    g_appcastUrl = url;
}

// --- the app-version request ---

void SparkDeal::AutoCheckUpdate()
{
    // The exchange lets exactly one caller through, even when two threads call at once.
    if (m_autoCheckStarted.exchange(true))
        return;
    RequestAppVersion(true);
}

void SparkDeal::CheckUpdate()
{
    RequestAppVersion(false);
}

void SparkDeal::RequestAppVersion(bool background)
{
    // Drops finished requests so that the list does not grow with each check. The list has no
    // lock: start requests and wait for them on one thread.
    for (auto it = m_requests.begin(); it != m_requests.end();)
        it = it->isFinished() ? m_requests.erase(it) : it + 1;
    m_requests.append(QtConcurrent::run([this, background] { runRequest(background); }));
}

void SparkDeal::waitForRequests()
{
    for (QFuture<void>& request : m_requests)
        request.waitForFinished();
    m_requests.clear();
}

void SparkDeal::runRequest(bool background)
{
    const AppInfoModels::AppVersionRequest request = MakeRequest();
    LogRequest(request);
    const AppInfoModels::AppVersionResponse response = AppWebApi::GetInstance()->GetAppInfo(request);
    if (response.res_code != 1) {
        qCritical().noquote() << QStringLiteral("request app version error res_code: %1").arg(response.res_code);
        // A negative code is a transfer error and gives 2; another code that is not 1, such as 0
        // or 7, is the service's refusal and gives 3.
        emit checkUpdateFinished(response.res_code < 0 ? 2 : 3);
        return;
    }
    qDebug().noquote() << "need_update:" << response.need_update << "xml_url:" << response.xml_url
                       << "change_log:" << response.change_log;
    if (response.need_update) {
        emit needUpgrade(response.xml_url, background);
        emit checkUpdateFinished(0);
    } else {
        emit checkUpdateFinished(1);
    }
}

// --- the framework ---

void SparkDeal::needUpgradeHandle(QString url, bool background)
{
    // The exchange must stand first, so that a user's answer sets the flag too. If a user's answer
    // comes first, a later background answer is dropped; a second user answer still passes.
    if (g_firstAnswerHandled.exchange(true) && background)
        return;
    if (url.isEmpty()) {
        qCritical().noquote() << QStringLiteral("error info url:%1").arg(url);
        return;
    }
    if (!HttpsAddress::IsHttps(url)) {
        qCritical().noquote() << "update feed refused, not an https address:" << url;
        return;
    }
    // Stored before the busy test, so AppcastUrl names the newest accepted address even when no
    // check is started for it.
    setAppcastUrl(url);
    if (!m_frameworkInitialised) {
        m_frameworkInitialised = true;
        initWinSparkle();
    }
    if (g_busy) {
        qCritical().noquote() << "sparkle is updating";
        return;
    }
    // Set before the check begins, so that a callback ending it cannot be overwritten afterwards.
    g_busy = true;
    m_framework->SetAppcastUrl(url);
    m_framework->CheckUpdateWithUi();
}

void SparkDeal::initWinSparkle()
{
    m_framework->SetLang(AppConfig::GetLanguage());
    m_framework->Init();
    qDebug().noquote() << "initWinSparkle with" << CUtility::kAppVersion;
    m_framework->SetAppDetails(QLatin1String(kCompanyName), QLatin1String(kAppName),
                               QLatin1String(CUtility::kAppVersion));
    // A key given in the options takes the place of the built-in resource.
    const QByteArray key = m_options.publicKeyPem.isEmpty() ? ResourceKey() : m_options.publicKeyPem;
    if (!m_framework->SetDsaPubPem(key))
        qCritical().noquote() << "the update-signing key is no DSA public key: no update can be installed";
    registerCallbacks();
}

// No update, an error and a skipped version also emit s_checkForFireWare; a cancelled check and a
// shutdown request only clear the flag, and the latter then quits the application.
void SparkDeal::registerCallbacks()
{
    m_framework->SetDidNotFindUpdateCallback([this] {
        qDebug() << "find_no_update_callback";
        g_busy = false;
        emit s_checkForFireWare();
    });
    m_framework->SetUpdateCancelledCallback([] {
        qDebug() << "find_update_callback_cancel";
        g_busy = false;
    });
    m_framework->SetShutdownRequestCallback([] {
        qDebug() << "find_update_callback_shutdown";
        g_busy = false;
        AppQuit::Quit();
    });
    m_framework->SetErrorCallback([this] {
        qDebug() << "find_error_update_callback";
        g_busy = false;
        emit s_checkForFireWare();
    });
    m_framework->SetUpdateSkippedCallback([this] {
        qDebug() << "find_skip_update_callback";
        g_busy = false;
        emit s_checkForFireWare();
    });
}
