// The start-up routine: the log cut down to its last MiB (and kept whole when the cut can't be
// written), the loggers and spdlog's default, the banner and the thread-pool limit, the UI
// language from the configuration, the installer's code or the installed package, and the exit.

#include "Startup/AppLogFile.h"
#include "Startup/AppStartup.h"

#include "Common/CUtility.h"
#include "Common/DeploymentSettings.h"
#include "Common/UserSettings.h"
#include "ConfigManager/AppConfig.h"
#include "ConfigManager/DataPath.h"
#include "WebApi/DeviceWebApi.h"
#include "hxtest/QtTestMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <spdlog/spdlog.h>

#include <csignal>
#include <sys/resource.h>

namespace {

// Being qint64, it makes products such as 2 * kMiB match the type of the qint64 test column
// without a cast.
constexpr qint64 kMiB = 1024 * 1024;

// A file that can't be opened reads as empty, so a caller that needs the file has to check for
// that. Opened without the Text flag, so CR LF pairs arrive unchanged and sizes are exact.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the whole file. A write that takes fewer bytes than given counts as a failure too.
bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Lines of printable text with CR LF line ends, cut to exactly sizeBytes.
QByteArray CrLfLog(qint64 sizeBytes)
{
    QByteArray bytes;
    // The loop overshoots sizeBytes by less than one line, which is at most 65 bytes here, so the
    // extra 128 spare a reallocation.
    bytes.reserve(sizeBytes + 128);
    int line = 0;
    while (bytes.size() < sizeBytes)
        bytes += "[2026-12-17 04:40:10.123] [HXBootloader] [info] line " + QByteArray::number(line++) + "\r\n";
    // The cut may fall anywhere in a line. That is what lets a row ask for 2 MiB and exactly one
    // byte.
    bytes.truncate(sizeBytes);
    return bytes;
}

// Takes its own copy, so the caller's log stays as it was written.
QByteArray WithoutCr(QByteArray bytes)
{
    return bytes.replace("\r", "");
}

// value starts empty, so a read that leaves it untouched gives an empty string.
QString UserValue(const QString& key)
{
    QString value;
    CUtility::readUserValue(QStringLiteral("user.ini"), key, value);
    return value;
}

// The tests read the log from disk while the loggers still hold it open, so both must be flushed
// first. Logger() is null when the log file couldn't be opened.
void FlushLoggers(const AppStartup& startup)
{
    if (startup.Logger())
        startup.Logger()->Flush();
    if (auto logger = spdlog::default_logger())
        logger->flush();
}

} // namespace

// Each test makes its own AppStartup, but the state it changes belongs to the process: spdlog's
// default logger, the thread pool, the locale, the style sheet and AppConfig. init() resets only
// the files and the configuration, so a test sets the pool limit it starts from itself. Qt Test
// runs the slots in the order declared, and the exit test comes last because requests stay aborted
// after it.
class AppStartupTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void logIsCutAboveTwoMiB_data();
    void logIsCutAboveTwoMiB();
    void failedCutKeepsTheOldLog();
    void loggersAndBanner();
    void withoutLogFileOnlyThePoolLimitIsSet();
    void language_data();
    void language();
    void installerCodeIsUsedOnce();
    void initRunsTheWholeRoutine();
    void exitAbortsTheWebRequests();

private:
    // Inside m_folder; written by the rows of language() that have an installed language, and
    // removed by init() before each row.
    QString m_installSettings;
    QTemporaryDir m_folder;
};

// Points the deployment settings at a copy in the temporary folder, so that the tests can write
// the installed package's language without touching /etc.
void AppStartupTest::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // The installed package's language lives in a settings file named by the deployment settings.
    const QString settings = m_folder.filePath("deployment.ini");
    m_installSettings = m_folder.filePath("install.ini");
    // With HX_SOURCE_DIR unset the path starts at the root folder, and the check for an empty
    // result stops the run here.
    const QByteArray deployment = ReadAll(QString::fromUtf8(qgetenv("HX_SOURCE_DIR")) +
                                          "/resources/deployment/deployment.ini");
    QVERIFY(!deployment.isEmpty());
    // The searched text must equal the entry in deployment.ini. If that entry changes, replace()
    // finds nothing and the copy keeps naming the system's file.
    QVERIFY(WriteAll(settings, QByteArray(deployment).replace(
                                   "InstallSettings=/etc/helmix/install.ini",
                                   "InstallSettings=" + m_installSettings.toUtf8())));
    DeploymentSettings::SetFilePath(settings);
    AppConfig::Init();
}

// Qt Test calls this before every test and every data row. A file that doesn't exist is no error,
// as the results of remove() are ignored.
void AppStartupTest::init()
{
    QFile::remove(m_installSettings);
    QFile::remove(GetAppLogFilePath());
    QFile::remove(DataPath::GetConfigsPath() + "/NormalConfig.json");
    QFile::remove(UserSettings::FilePath("user.ini"));
    // Comes after the removals, so that it can't load the NormalConfig.json of the test before.
    AppConfig::Init();
}

void AppStartupTest::logIsCutAboveTwoMiB_data()
{
    QTest::addColumn<qint64>("sizeBytes");
    QTest::addColumn<bool>("cut");
    // The cast is needed: Qt Test requires the value's type to equal the column's, and 1024 alone
    // is an int.
    QTest::newRow("1 KiB") << qint64(1024) << false;
    QTest::newRow("exactly 2 MiB") << 2 * kMiB << false;
    // The limit itself is still allowed: 2097152 bytes stay whole, while 2097153 bytes shrink to
    // the last 1048576, less their CRs.
    QTest::newRow("2 MiB and one byte") << 2 * kMiB + 1 << true;
    QTest::newRow("100 MiB") << 100 * kMiB << true;
}

void AppStartupTest::logIsCutAboveTwoMiB()
{
    QFETCH(qint64, sizeBytes);
    QFETCH(bool, cut);
    const QByteArray log = CrLfLog(sizeBytes);
    QVERIFY(WriteAll(GetAppLogFilePath(), log));

    AppStartup startup;
    startup.InitLogger();
    QVERIFY(startup.Logger());
    FlushLoggers(startup);

    const QByteArray after = ReadAll(GetAppLogFilePath());
    // Read as text: the CR of each CR LF in the kept MiB is gone.
    const QByteArray expected = cut ? WithoutCr(log.right(kMiB)) : log;
    // The sizes are compared first because they make a readable failure; the contents go through
    // QVERIFY, which doesn't print them. Equality also shows that InitLogger adds no line of its
    // own.
    QCOMPARE(after.size(), expected.size());
    QVERIFY(after == expected);
}

void AppStartupTest::failedCutKeepsTheOldLog()
{
    const QByteArray log = CrLfLog(2 * kMiB + 1);
    QVERIFY(WriteAll(GetAppLogFilePath(), log));

    // A file-size limit below the tail's size makes writing the cut fail.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // A write past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error that the start-up code can handle.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved;
    // Only the soft limit is lowered, so the process may raise it again without privileges. 256
    // KiB is well below the tail of nearly 1 MiB.
    limit.rlim_cur = 256 * 1024;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &limit) == 0);
    {
        // The block destroys the startup while the limit still holds.
        AppStartup startup;
        startup.InitLogger();
        FlushLoggers(startup);
    }
    // The limit goes back before the signal handler, so no write can meet the low limit with the
    // default action in place. Later tests write logs of several MiB.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    QVERIFY(ReadAll(GetAppLogFilePath()) == log);
    // The list must match exactly, hidden files included, so a partly written temporary file left
    // behind would fail here.
    QCOMPARE(QDir(DataPath::GetLogsPath()).entryList(QDir::Files | QDir::Hidden), QStringList{"Helmix.log"});
}

void AppStartupTest::loggersAndBanner()
{
    // A start value other than 200 lets the log show the limit both before and after the change.
    QThreadPool::globalInstance()->setMaxThreadCount(3);
    AppStartup startup;
    startup.InitLogger();
    QVERIFY(startup.Logger());
    QCOMPARE(QString::fromStdString(startup.Logger()->Name()), QStringLiteral("HXBootloader"));
    startup.LogBanner();
    QCOMPARE(QThreadPool::globalInstance()->maxThreadCount(), 200);
    // Calls that name no logger go to the log file from now on.
    spdlog::info("through the unnamed logger");
    FlushLoggers(startup);

    const QString log = QString::fromUtf8(ReadAll(GetAppLogFilePath()));
    QVERIFY(log.contains(QString(74, '-') + "\n\n"));
    QVERIFY(log.contains("System environment: Linux"));
    QVERIFY(log.contains("Software version: 2.5.9"));
    QVERIFY(log.contains("Software environment: MP"));
    QVERIFY(log.contains("AppDataPath:" + DataPath::GetAppDataPath() + "\n"));
    QVERIFY(log.contains("DocumentPath:" + DataPath::GetDocumentPath() + "\n"));
    QVERIFY(log.contains("Global thread pool max thread count: 3\n"));
    QVERIFY(log.contains("Global thread pool max thread count: 200\n"));
    QVERIFY(log.contains(QString(59, '-') + "\n"));
    QVERIFY(log.contains("[HXBootloader] [info]"));
    QVERIFY(log.contains("] [] [info] [") && log.contains("through the unnamed logger"));
    // The previous default logger is gone from the registry; the new one is entered by its name.
    QCOMPARE(spdlog::default_logger()->name(), std::string());
    // Looks the logger up by name and expects the same object, not just one of the same name.
    QCOMPARE(spdlog::get(""), spdlog::default_logger());
}

void AppStartupTest::withoutLogFileOnlyThePoolLimitIsSet()
{
    // A folder where the log should be: the file sink can't open it, so there is no factory.
    QVERIFY(QDir().mkpath(GetAppLogFilePath()));
    QThreadPool::globalInstance()->setMaxThreadCount(5);
    AppStartup startup;
    startup.InitLogger();
    startup.LogBanner();
    QVERIFY(!startup.Logger());
    QCOMPARE(QThreadPool::globalInstance()->maxThreadCount(), 200);
    // init() can't do this, as QFile::remove doesn't delete folders; a folder left here would keep
    // the later tests from having a log.
    QVERIFY(QDir().rmdir(GetAppLogFilePath()));
}

// The rows show the order of precedence: the configured language, then the installer's code, then
// the installed package's language, then English.
void AppStartupTest::language_data()
{
    QTest::addColumn<QString>("configured");  // NormalConfig's Language; empty for none
    QTest::addColumn<QString>("installerCode"); // "language" in user.ini; empty for none
    QTest::addColumn<QString>("installed");   // the installed package's language; empty for none
    QTest::addColumn<QString>("language");    // AppConfig::GetLanguage afterwards
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("font");

    const QString en = ":/Language/Helmix_en_US.qm";
    // French keeps its own language and locale but gets the English translation.
    QTest::newRow("configured French") << "fr-FR" << "" << "" << "fr-FR" << en << "fr_FR" << "Microsoft YaHei";
    QTest::newRow("configured wins over installer") << "de-DE" << "59" << "ja_JP" << "de-DE"
                                                    << ":/Language/Helmix_de_DE.qm" << "de_DE" << "Microsoft YaHei";
    QTest::newRow("installer 31") << "" << "31" << "" << "en-US" << en << "en_US" << "Microsoft YaHei";
    QTest::newRow("installer 59") << "" << "59" << "" << "ja-JP" << ":/Language/Helmix_ja_JP.qm" << "ja_JP"
                                  << "Noto Sans JP";
    // 77 stands for no language here, unlike 31 and 59, so the choice passes on to the installed
    // zh_TW, which becomes zh-TW.
    QTest::newRow("installer 77 falls to installed") << "" << "77" << "zh_TW" << "zh-TW"
                                                     << ":/Language/Helmix_zh_TW.qm" << "zh_TW" << "Microsoft YaHei";
    QTest::newRow("installed only") << "" << "" << "ko_KR" << "ko-KR" << ":/Language/Helmix_ko_KR.qm" << "ko_KR"
                                    << "Microsoft YaHei";
    QTest::newRow("configured zh-TW") << "zh-TW" << "" << "" << "zh-TW" << ":/Language/Helmix_zh_TW.qm" << "zh_TW"
                                      << "Microsoft YaHei";
    // In a full run the row before leaves zh_TW as the default locale, so C has to come from this
    // row's InitLanguage.
    QTest::newRow("nothing") << "" << "" << "" << "en-US" << en << "C" << "Microsoft YaHei";
}

void AppStartupTest::language()
{
    QFETCH(QString, configured);
    QFETCH(QString, installerCode);
    QFETCH(QString, installed);
    QFETCH(QString, language);
    QFETCH(QString, translation);
    QFETCH(QString, locale);
    QFETCH(QString, font);
    AppConfig::SetLanguage(configured);
    // The sources a row leaves empty aren't written at all, so they are missing after init()
    // rather than present with an empty value.
    if (!installerCode.isEmpty())
        QVERIFY(CUtility::writeUserValue("user.ini", "language", installerCode));
    if (!installed.isEmpty())
        QVERIFY(WriteAll(m_installSettings, "[General]\nLanguage=" + installed.toUtf8() + "\n"));

    AppStartup startup;
    startup.InitLanguage();

    QCOMPARE(AppConfig::GetLanguage(), language);
    QCOMPARE(startup.InstalledTranslation(), translation);
    QCOMPARE(QLocale().name(), locale);
    QVERIFY2(qApp->styleSheet().contains("\"" + font + "\""), qPrintable(qApp->styleSheet()));
    // The installed translation is the one in use.
    const QString welcome = QCoreApplication::translate("HelmixConnect", "Welcome to Helmix");
    // Compares two truths: the Japanese text must appear for ja-JP and must not appear for any
    // other language.
    QCOMPARE(welcome == QString::fromUtf8(u8"Helmix\u3078\u3088\u3046\u3053\u305d"), language == "ja-JP");
    // Demands the English text for en-US only; the other languages pass whatever their text is.
    QVERIFY(welcome == QLatin1String("Welcome to Helmix") || language != "en-US");
}

void AppStartupTest::installerCodeIsUsedOnce()
{
    // Without a configured language the installer's code gets its turn.
    AppConfig::SetLanguage(QString());
    QVERIFY(CUtility::writeUserValue("user.ini", "language", "31"));
    {
        AppStartup startup;
        startup.InitLanguage();
    }
    QCOMPARE(UserValue("language"), QString());
    // Read from disk, as the choice has to be saved to outlast this start once the code is
    // cleared.
    const QByteArray normal = ReadAll(DataPath::GetConfigsPath() + "/NormalConfig.json");
    QVERIFY2(normal.contains("\"Language\":\"en-US\""), normal.constData());

    // The next start: a new installer code is read and cleared, but the configuration wins.
    QVERIFY(CUtility::writeUserValue("user.ini", "language", "42"));
    // Loads the saved file again as a new process would, so en-US below comes from disk and not
    // from memory.
    AppConfig::Init();
    AppStartup next;
    next.InitLanguage();
    QCOMPARE(AppConfig::GetLanguage(), QStringLiteral("en-US"));
    // With a language configured, the code stays in user.ini as it was written.
    QCOMPARE(UserValue("language"), QStringLiteral("42"));
}

void AppStartupTest::initRunsTheWholeRoutine()
{
    // 3 MiB is above the limit, so Init has to cut the log; the size check below holds only if the
    // kept tail and the new lines stay under 2 MiB.
    QVERIFY(WriteAll(GetAppLogFilePath(), CrLfLog(3 * kMiB)));
    QThreadPool::globalInstance()->setMaxThreadCount(2);
    AppStartup startup;
    startup.Init();
    FlushLoggers(startup);
    QVERIFY(startup.Logger());
    QCOMPARE(QThreadPool::globalInstance()->maxThreadCount(), 200);
    QCOMPARE(startup.InstalledTranslation(), QStringLiteral(":/Language/Helmix_en_US.qm"));
    // The configuration was loaded: the recording folder has its default and is saved.
    QVERIFY(AppConfig::GetRecordingPath().endsWith("/Recording"));
    const QByteArray log = ReadAll(GetAppLogFilePath());
    QVERIFY(log.size() < 2 * kMiB);
    QVERIFY(log.contains("Helmix started"));
}

void AppStartupTest::exitAbortsTheWebRequests()
{
    AppStartup startup;
    startup.InitLogger();
    startup.Exit();
    FlushLoggers(startup);
    QVERIFY(ReadAll(GetAppLogFilePath()).contains("] [] [info] [") );
    QVERIFY(ReadAll(GetAppLogFilePath()).contains("Helmix exit"));
    // Every later request returns at once without being sent.
    DeviceWebApi::GetInstance()->SetBaseUrl("https://127.0.0.1:9/v1");
    // The base URL is on this machine, so a request sent by mistake would go nowhere else. The
    // message tells the abort from a failed connection, which a negative res_code alone might not.
    const auto response = DeviceWebApi::GetInstance()->CheckSerialNumber("SN", "A5230");
    QVERIFY(response.res_code < 0);
    QCOMPARE(response.message, QStringLiteral("Exit processed"));
}

HX_QTEST_MAIN(AppStartupTest)
#include "AppStartupTest.moc"
