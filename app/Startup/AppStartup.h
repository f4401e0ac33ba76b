#pragma once
// The start-up context of main. Init loads the configuration files and the user configuration,
// cuts the log down, sets up the loggers, writes the start banner, raises the global thread
// pool's limit, gives the web APIs their base address, installs the UI language and makes the
// update checker. Exit runs after the event loop, while every logger still exists.
//
// GUI thread only; the application object must exist.

#include <HXLogger/HXLogger.h>

#include <QString>

#include <memory>

class AppStartup {
public:
    // The log is cut when larger than this, down to its last kLogKeepBytes.
    static constexpr qint64 kLogLimitBytes = 2 * 1024 * 1024;
    static constexpr qint64 kLogKeepBytes = 1024 * 1024;
    static constexpr int kThreadPoolMaxThreads = 200;

    void Init();
    // Cuts the log, makes the default logger factory (log file, data trace when the debug switch
    // is on), the start-up logger "HXBootloader" and spdlog's default logger.
    void InitLogger();
    // The banner through the start-up logger; the thread-pool limit is raised in any case.
    void LogBanner();
    // The UI language: the configured one, else the installer's code, else the installed package's
    // language; its locale becomes the default and its translation is installed.
    void InitLanguage();
    // Logs the exit, aborts the web requests and deletes the update checker.
    void Exit();

    // The installer's language code in "user.ini" (used once: the key is emptied), as a language
    // text; empty when there is none or it is not one of the installer's codes.
    static QString ReadInstallerLanguage();
    // ":/Language/Helmix_<code>.qm" of one of the six languages, else the English one.
    static QString TranslationFile(const QString& language);

    const std::shared_ptr<HXLog::HXLogger>& Logger() const { return m_logger; }
    // The translation InitLanguage installed last; empty before.
    QString InstalledTranslation() const { return m_translation; }

private:
    std::shared_ptr<HXLog::HXLogger> m_logger;
    QString m_translation;
};
