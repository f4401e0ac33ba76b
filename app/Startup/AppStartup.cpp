/*
 * Brings the program from a bare application object to a configured, logging and translated one,
 * and takes the running services down again at the end. Init fixes the order: the configuration
 * comes first because the logger reads the debug switch from it and the language step reads the
 * stored language. The logger follows, so that the later steps can report through m_logger. The
 * language step turns a language text into a resource file, a default locale and a translator
 * owned by the application object. Exit logs first, then aborts web requests, then deletes the
 * update checker.
 */
#include "Startup/AppStartup.h"

#include "Startup/AppLogFile.h"
#include "Startup/InitWebApi.h"
#include "AppUpdate/SparkDeal.h"

#include "BackService/UserConfig.h"
#include "Common/CUtility.h"
#include "ConfigManager/AppConfig.h"
#include "ConfigManager/DataPath.h"
#include "WebApi/ServiceHosts.h"
#include "WebApi/WebApiInstances.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLocale>
#include <QThread>
#include <QThreadPool>
#include <QTranslator>

#include <spdlog/spdlog.h>

namespace {

const char* const kUserFile = "user.ini";

std::string Local8(const QString& text)
{
    return text.toLocal8Bit().toStdString();
}

// An unknown code gives an empty text, which makes InitLanguage go on to the installed package's
// language. Text that is no number arrives here as 0 and ends the same way.
QString InstallerCodeLanguage(int code)
{
    switch (code) {
    case 25:
        return QStringLiteral("zh-CN");
    case 31:
        return QStringLiteral("en-US");
    case 42:
        return QStringLiteral("de-DE");
    case 59:
        return QStringLiteral("ja-JP");
    case 66:
        return QStringLiteral("ko-KR");
    default:
        return QString();
    }
}

// The match is exact, hyphen and case included: "de-DE" is found, "de_DE" and "de" are not.
bool IsTranslatedLanguage(const QString& language)
{
    static const QStringList languages{"en-US", "de-DE", "ja-JP", "ko-KR", "zh-CN", "zh-TW"};
    return languages.contains(language);
}

} // namespace

void AppStartup::Init()
{
    AppConfig::Init();
    UserConfig::Init();
    InitLogger();
    LogBanner();
    InitWebApi();
    InitLanguage();
    SparkDeal::GetInstance();
}

void AppStartup::InitLogger()
{
    const QString logPath = GetAppLogFilePath();
    QString trimError;
    // The cut comes before a logger opens the file. It replaces the log by a rename, and a handle
    // opened earlier would go on writing to the old file. An error is held in trimError until
    // there is a logger to report it.
    AppLogFile::TrimToTail(logPath, kLogLimitBytes, kLogKeepBytes, &trimError);

    auto factory = HXLog::HXLoggerFactory::CreateFactory(Local8(logPath), false, AppConfig::GetIsDebug());
    HXLog::SetDefaultLoggerFactory(factory);
    // Without a factory m_logger stays null, which is why LogBanner tests it before writing.
    if (!factory)
        return;
    m_logger = factory->CreateLogger("HXBootloader");
    const auto unnamed = factory->CreateLogger(std::string());
    // Code that logs through spdlog directly, as Exit does, reaches the same factory's output by
    // way of this unnamed logger.
    spdlog::set_default_logger(unnamed->logger);
    if (!trimError.isEmpty())
        HXLOG_WARN(m_logger, "log not cut: {}", Local8(trimError));
}

void AppStartup::LogBanner()
{
    const std::string rule74(74, '-');
    QThreadPool* pool = QThreadPool::globalInstance();
    if (m_logger) {
        HXLOG_INFO(m_logger, "{}", rule74);
        HXLOG_INFO(m_logger, "{}\n\n", rule74);
        HXLOG_INFO(m_logger, "Helmix started");
        HXLOG_INFO(m_logger, "Software version: {}", CUtility::kAppVersion);
        HXLOG_INFO(m_logger, "Software environment: {}", Local8(AppConfig::GetAppEnvironment()));
        HXLOG_INFO(m_logger, "System environment: Linux");
        HXLOG_INFO(m_logger, "Log print mode: {}", AppConfig::GetIsDebug() ? "DEBUG" : "NORMAL");
        HXLOG_INFO(m_logger, "Ideal thread count: {}", QThread::idealThreadCount());
        HXLOG_INFO(m_logger, "Global thread pool max thread count: {}", pool->maxThreadCount());
        HXLOG_INFO(m_logger, "Global thread pool active thread count: {}", pool->activeThreadCount());
        HXLOG_INFO(m_logger, "Global thread pool max thread count changes to {}", kThreadPoolMaxThreads);
    }
    // Stands outside the logger checks, so the limit is raised even when nothing can be logged.
    // The banner shows the pool's values on both sides of this call.
    pool->setMaxThreadCount(kThreadPoolMaxThreads);
    if (!m_logger)
        return;
    HXLOG_INFO(m_logger, "Global thread pool max thread count: {}", pool->maxThreadCount());
    HXLOG_INFO(m_logger, "Global thread pool active thread count: {}", pool->activeThreadCount());
    HXLOG_INFO(m_logger, "Executable folder: {}", Local8(QCoreApplication::applicationDirPath()));
    HXLOG_INFO(m_logger, "AppDataPath:{}", Local8(DataPath::GetAppDataPath()));
    HXLOG_INFO(m_logger, "DocumentPath:{}", Local8(DataPath::GetDocumentPath()));
    HXLOG_INFO(m_logger, "Business base URL: {}", Local8(GetBaseUrl(0)));
    HXLOG_INFO(m_logger, "Tracking base URL: {}", Local8(GetBaseUrl(1)));
    HXLOG_INFO(m_logger, "{}", std::string(59, '-'));
}

QString AppStartup::ReadInstallerLanguage()
{
    QString value;
    const bool read = CUtility::readUserValue(QString::fromLatin1(kUserFile), QStringLiteral("language"), value);
    qDebug() << "isread:" << read << " language_value:" << value;
    if (!read || value.isEmpty())
        return QString();
    // Emptied before the code is looked up, so an unknown code is used up too and is not tried
    // again at the next start.
    CUtility::writeUserValue(QString::fromLatin1(kUserFile), QStringLiteral("language"), QString());
    const int code = value.toInt(nullptr, 10);
    qDebug().noquote() << QStringLiteral("language read use : %1").arg(code);
    return InstallerCodeLanguage(code);
}

QString AppStartup::TranslationFile(const QString& language)
{
    // "zh-TW" gives ":/Language/Helmix_zh_TW.qm", while "fr-FR" or an empty text gives the English
    // file.
    if (!IsTranslatedLanguage(language))
        return QStringLiteral(":/Language/Helmix_en_US.qm");
    return QStringLiteral(":/Language/Helmix_%1.qm").arg(QString(language).replace('-', '_'));
}

void AppStartup::InitLanguage()
{
    QString language;
    if (AppConfig::HasLanguage()) {
        language = AppConfig::GetLanguage();
    } else {
        // The installer's choice is asked for only while no language is configured; otherwise its
        // key in the user file stays untouched.
        language = ReadInstallerLanguage();
        if (language.isEmpty())
            language = CUtility::readInstalledLanguage();
        AppConfig::SetLanguage(language);
    }
    // Must run before the hyphen is replaced below: TranslationFile knows only the hyphen form, so
    // "de_DE" would select the English file.
    m_translation = TranslationFile(language);
    if (IsTranslatedLanguage(language))
        language.replace('-', '_');
    QLocale::setDefault(QLocale(language));
    AppConfig::ApplyLanguageFont();

    auto* translator = new QTranslator(QCoreApplication::instance());
    translator->blockSignals(true);
    if (!translator->load(m_translation))
        HXLOG_WARN(m_logger, "translation {} not loaded", Local8(m_translation));
    translator->blockSignals(false);
    QCoreApplication::installTranslator(translator);
}

void AppStartup::Exit()
{
    // The default logger can be null in spdlog, so it is held and tested before use.
    if (auto logger = spdlog::default_logger())
        SPDLOG_LOGGER_INFO(logger, "Helmix exit");
    WebApiInstances::AbortAll();
    SparkDeal::DeleteInstance();
}
