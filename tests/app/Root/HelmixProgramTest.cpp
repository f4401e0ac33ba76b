// The Helmix program as a user starts it: bin/Helmix as a child process on the offscreen
// platform, with its own home, runtime folder and deployment settings pointing at the fake cloud.
// Command-line overrides, the single instance, the consent gate, the log and its banner, the
// start-up upload and usage events, quitting while the upload stalls, and a crash report that
// the next start posts.

#include "FakeCloud.h"
#include "hxtest/QtTestMain.h"
#include "hxtest/Sanitizer.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <csignal>
#include <memory>
#include <vector>

using hxtest::FakeCloud;

namespace {

const char* const kReportPath = "/v1/device/log/report";
const char* const kPolicyPath = "/v1/tolvar/new_policy";
// Goes into the crash DSN in initTestCase and is expected back as the "key" of the posted event.
const char* const kCrashKey = "0123456789abcdef0123456789abcdef";
constexpr int kWaitMs = 30000; // an upper bound on a start; nothing is timed against it

// A file that is missing or can't be opened reads as empty, so callers can poll for a log the
// child has not created yet.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The parent folder is made first because each test starts with an empty home. A short write
// counts as a failure.
bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Searches all subfolders and gives full paths; a folder that doesn't exist gives an empty list.
QStringList FilesUnder(const QString& folder, const QStringList& patterns)
{
    QStringList files;
    QDirIterator it(folder, patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

// One private home: the program's data lies under config/Helmix.
struct Home {
    // QTemporaryDir deletes the folder with everything in it when the Home is destroyed, so no
    // child may still be using it then.
    QTemporaryDir folder;
    QString Path(const QString& relative) const { return folder.filePath(relative); }
    QString DataRoot() const { return Path("config/Helmix"); }
    QString Log() const { return DataRoot() + "/Logs/Helmix.log"; }
    QString UserIni() const { return DataRoot() + "/user.ini"; }
};

} // namespace

// Each test gets a fresh Home and a cleared cloud from init, starts children with Start, follows
// them through their log file and the cloud's recorded requests, and ends them with Quit. What is
// still running afterwards is killed by cleanup.
class HelmixProgramTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void commandLineOverrides_data();
    void commandLineOverrides();
    void secondStartShowsTheFirst_data();
    void secondStartShowsTheFirst();
    void firstStartWithoutPolicyOpensTheMainWindow();
    void pendingConsentShowsTheConsentWindow();
    void logBannerQtMessagesUploadAndEvents();
    void startUpUploadNamesTheLastDeviceAsOneSet();
    void quitWhileTheUploadStallsEndsPromptly();
    void crashReportIsPostedByTheNextStart();

private:
    // The process stays the test's until cleanup, which ends it if it still runs.
    QProcess* Start(const Home& home, const QStringList& arguments = {});
    // Gives false on time-out instead of failing the test itself, so callers wrap it in QVERIFY.
    bool WaitForLog(const QString& path, const QString& text, int timeoutMs = kWaitMs);
    bool Quit(QProcess& process);

    std::unique_ptr<FakeCloud> m_cloud;
    std::unique_ptr<Home> m_home;
    // Declared last and so destroyed first: the processes go before the home they write to and the
    // cloud they talk to.
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

void HelmixProgramTest::initTestCase()
{
    QVERIFY(QFile::exists(qEnvironmentVariable("HX_BINARY_DIR") + "/bin/Helmix"));
    FakeCloud::Options options;
    options.trustInProcess = false; // the child trusts the run's CA through the settings
    m_cloud = std::make_unique<FakeCloud>(options);
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    m_cloud->SetSetting("CrashReport/DsnMp", QStringLiteral("https://%1@%2/42").arg(kCrashKey, m_cloud->Host("app")));
}

void HelmixProgramTest::init()
{
    QVERIFY(m_cloud->Clear());
    // Replacing the pointer deletes the previous test's folder, which is fine as cleanup has
    // already ended the children that used it.
    m_home = std::make_unique<Home>();
    QVERIFY(m_home->folder.isValid());
    QVERIFY(QDir().mkpath(m_home->Path("run")));
    // Mode 0700, the private runtime folder. One row of secondStartShowsTheFirst widens it again.
    QFile::setPermissions(m_home->Path("run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void HelmixProgramTest::cleanup()
{
    // A failed QVERIFY leaves a test function early, before its Quit, so a child may still run
    // here. It is killed outright and waited for, so it can't write into the home or reach the
    // cloud during the next test.
    for (const auto& process : m_processes) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(kWaitMs);
        }
    }
    m_processes.clear();
}

// The returned pointer is owned by m_processes. It stays valid when a second start makes the
// vector grow, because the unique_ptr moves and not the QProcess. The call doesn't wait for the
// child to be up; callers wait for a log line or a request.
QProcess* HelmixProgramTest::Start(const Home& home, const QStringList& arguments)
{
    auto process = std::make_unique<QProcess>();
    // The child inherits the test's environment, with the home and XDG folders turned to the
    // private home so that it can't touch the real user's data, and the deployment settings turned
    // to the fake cloud.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.folder.path());
    environment.insert("XDG_CONFIG_HOME", home.Path("config"));
    environment.insert("XDG_DATA_HOME", home.Path("data"));
    environment.insert("XDG_CACHE_HOME", home.Path("cache"));
    environment.insert("XDG_RUNTIME_DIR", home.Path("run"));
    environment.insert("XDG_DOCUMENTS_DIR", home.Path("Documents"));
    environment.insert("HELMIX_DEPLOYMENT", m_cloud->SettingsFile());
    // A platform already set in the environment is kept, so the tests can also be run on a real
    // display; "offscreen" is the fallback.
    environment.insert("QT_QPA_PLATFORM", qEnvironmentVariable("QT_QPA_PLATFORM", "offscreen"));
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(qEnvironmentVariable("HX_BINARY_DIR") + "/bin/Helmix", arguments);
    m_processes.push_back(std::move(process));
    return m_processes.back().get();
}

bool HelmixProgramTest::WaitForLog(const QString& path, const QString& text, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // The whole file is read again on each turn, and the text may stand anywhere in it. A text
    // that an earlier start already logged to the same file would match at once, so wait for one
    // that is new.
    while (!ReadAll(path).contains(text.toUtf8())) {
        if (timer.elapsed() > timeoutMs)
            return false;
        // qWait keeps the event loop running, so the QProcess objects notice meanwhile when a
        // child ends.
        QTest::qWait(100);
    }
    return true;
}

// Asks for an orderly exit with SIGTERM and waits for it. Qt reports a process that dies of the
// signal as CrashExit, so true means that the program handled the signal and ended by itself. The
// exit code is not looked at.
bool HelmixProgramTest::Quit(QProcess& process)
{
    // The process id matters as much as the state: kill with 0 would signal the test's own process
    // group, and with -1 nearly every process of the user.
    if (process.state() != QProcess::Running || process.processId() <= 0)
        return false;
    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    return process.waitForFinished(kWaitMs) && process.exitStatus() == QProcess::NormalExit;
}

void HelmixProgramTest::commandLineOverrides_data()
{
    QTest::addColumn<QStringList>("arguments"); // "DATA" and "DOCS" stand for the two folders
    QTest::addColumn<bool>("dataMoved");
    QTest::addColumn<bool>("documentsMoved");
    QTest::newRow("none") << QStringList{} << false << false;
    QTest::newRow("both") << QStringList{"-AppDataPathPath", "DATA", "-DocumentPath", "DOCS"} << true << true;
    // A switch with no value after it must be ignored, leaving both folders at their defaults.
    QTest::newRow("data switch last") << QStringList{"-TolvarHelperTool", "-AppDataPathPath"} << false << false;
    // The dangling data switch must not spoil the documents switch before it: data stays in the
    // home, documents move.
    QTest::newRow("documents only") << QStringList{"-DocumentPath", "DOCS", "-AppDataPathPath"} << false << true;
}

void HelmixProgramTest::commandLineOverrides()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, dataMoved);
    QFETCH(bool, documentsMoved);
    const QString data = m_home->Path("elsewhere/data");
    const QString documents = m_home->Path("elsewhere/docs");
    QVERIFY(QDir().mkpath(data) && QDir().mkpath(documents));
    // The anchors make the pattern match a whole argument, so the switches themselves and any path
    // that contains the word stay as they are.
    arguments.replaceInStrings(QRegularExpression("^DATA$"), data);
    arguments.replaceInStrings(QRegularExpression("^DOCS$"), documents);

    auto process = Start(*m_home, arguments);
    // The log lies under the data folder, so its place already shows whether the override worked:
    // with "both", a log left in the home would let the wait below time out.
    const QString root = dataMoved ? data : m_home->DataRoot();
    QVERIFY(WaitForLog(root + "/Logs/Helmix.log", "first window:"));
    QVERIFY(Quit(*process));

    const QString log = QString::fromUtf8(ReadAll(root + "/Logs/Helmix.log"));
    // The line break at the end makes the match exact; without it, a longer path starting with the
    // same folder would pass too.
    QVERIFY(log.contains("AppDataPath:" + root + "\n"));
    const QString documentRoot = documentsMoved ? documents : m_home->Path("Documents/Helmix");
    QVERIFY2(log.contains("DocumentPath:" + documentRoot + "\n"), qPrintable(log.left(4000)));
    QVERIFY(QFile::exists(root + "/Configs/NormalConfig.json"));
    // Together with the line above: when the data folder is moved, the configuration exists there
    // and no second copy is left in the home.
    QCOMPARE(QFile::exists(m_home->DataRoot() + "/Configs/NormalConfig.json"), !dataMoved);
    // The crash folder stays in the home, whatever the command line says.
    QVERIFY(!FilesUnder(m_home->DataRoot() + "/CrashDump", {"*.session"}).isEmpty() ||
            QFileInfo(m_home->DataRoot() + "/CrashDump").isDir());
    // This tells something in the "both" row, where the data folder is in use; in the other rows
    // the program has no reason to write there.
    QVERIFY(!QFileInfo::exists(data + "/CrashDump"));
}

void HelmixProgramTest::secondStartShowsTheFirst_data()
{
    QTest::addColumn<bool>("sharedRunFolder");
    QTest::newRow("private runtime folder") << false;
    // One others may enter: the socket itself is the user's alone.
    QTest::newRow("shared runtime folder") << true;
}

void HelmixProgramTest::secondStartShowsTheFirst()
{
    QFETCH(bool, sharedRunFolder);
    if (sharedRunFolder) {
        // Mode 0705: others may list and enter the folder, so the socket's own mode has to keep
        // them out.
        QVERIFY(QFile::setPermissions(m_home->Path("run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                               QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                               QFileDevice::ExeOther));
    }
    auto first = Start(*m_home);
    QVERIFY(WaitForLog(m_home->Log(), "first window: main window"));
    // Sockets are listed under QDir::System; the filter for plain files would leave them out.
    const QStringList sockets = QDir(m_home->Path("run")).entryList({"helmix-*"}, QDir::System);
    QCOMPARE(sockets.size(), 1);
    if (sharedRunFolder) {
        struct stat socket {};
        QCOMPARE(::stat(QFile::encodeName(m_home->Path("run/" + sockets.first())).constData(), &socket), 0);
        QVERIFY(S_ISSOCK(socket.st_mode));
        // Group and others must have no right at all on the socket, whatever the folder allows.
        QCOMPARE(socket.st_mode & (S_IRWXG | S_IRWXO), mode_t(0));
    }
    // The first start records its sign-in prompt a second after the window shows.
    QTRY_VERIFY_WITH_TIMEOUT(ReadAll(m_home->UserIni()).contains("popLogin=1"), kWaitMs);
    // The two snapshots are taken after the sign-in prompt is recorded. Taken earlier, the first
    // program's own late write would look like a change made by the second start.
    const QByteArray config = ReadAll(m_home->DataRoot() + "/Configs/NormalConfig.json");
    const QByteArray user = ReadAll(m_home->UserIni());

    auto second = Start(*m_home);
    QVERIFY(second->waitForFinished(kWaitMs));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    // The second start has to end by itself with code 0, without any signal from the test.
    QCOMPARE(second->exitCode(), 0);
    QVERIFY(WaitForLog(m_home->Log(), "message from a second start: show main window visible: true"));
    // The second start must hand over before it writes any settings, so both files stay byte for
    // byte the same.
    QCOMPARE(ReadAll(m_home->DataRoot() + "/Configs/NormalConfig.json"), config);
    QCOMPARE(ReadAll(m_home->UserIni()), user);
    // Both starts share one home and thus one log; a second banner would mean that the second
    // start got past the single-instance check.
    QCOMPARE(QString::fromUtf8(ReadAll(m_home->Log())).count("Helmix started"), 1);
    QVERIFY(Quit(*first));
}

void HelmixProgramTest::firstStartWithoutPolicyOpensTheMainWindow()
{
    QVERIFY(m_cloud->Script(QJsonObject{{"path", kPolicyPath}, {"status", 500}}));
    auto process = Start(*m_home);
    QVERIFY(WaitForLog(m_home->Log(), "first window: main window"));
    // One request and no retry: a failing service must not hold up the first window.
    QCOMPARE(m_cloud->RequestsUnder(kPolicyPath).size(), 1);
    // FFmpeg and the libraries it brings are opened by the first capture, Qt PDF by the first
    // manual, not at start.
    const QByteArray maps = ReadAll(QStringLiteral("/proc/%1/maps").arg(process->processId()));
    // Shows that the map was really read; an empty one would pass all the absence checks below.
    QVERIFY(maps.contains("libQt5Widgets"));
    for (const char* library : {"libavformat", "libavcodec", "libavdevice", "libavutil", "libswscale", "libQt5Pdf"})
        QVERIFY2(!maps.contains(library), library);
    QVERIFY(Quit(*process));
}

void HelmixProgramTest::pendingConsentShowsTheConsentWindow()
{
    QVERIFY(WriteAll(m_home->UserIni(), "[config]\nneedShowPrivacy=1\n"));
    auto process = Start(*m_home);
    QVERIFY(WaitForLog(m_home->Log(), "first window: consent window"));
    // The stored "1" is enough, so the service is not asked.
    QCOMPARE(m_cloud->RequestsUnder(kPolicyPath).size(), 0);
    // The main window is made behind the consent window, without waiting for the user: it counts
    // the launch.
    QTRY_VERIFY_WITH_TIMEOUT(ReadAll(m_home->UserIni()).contains("luanchTimes=1"), kWaitMs);
    // A second start while the consent is pending leaves the main window hidden.
    auto second = Start(*m_home);
    QVERIFY(second->waitForFinished(kWaitMs));
    QCOMPARE(second->exitCode(), 0);
    // The "false" is the point here: the message arrives, but must not bring up the main window
    // past the pending consent.
    QVERIFY(WaitForLog(m_home->Log(), "message from a second start: show main window visible: false"));
    QVERIFY(Quit(*process));
}

void HelmixProgramTest::logBannerQtMessagesUploadAndEvents()
{
    // A log of an earlier run beyond 2 MiB: cut to its last MiB, then sent at start-up.
    QByteArray earlier;
    // Each line has 18 bytes, so the loop stops at 116509 lines or 2097162 bytes, 10 above the
    // limit of 2097152. The last MiB is 58254 whole lines and 4 bytes more, so the kept part
    // begins in the middle of a line, with "ne".
    while (earlier.size() <= 2 * 1024 * 1024)
        earlier += "earlier run line\r\n";
    QVERIFY(WriteAll(m_home->Log(), earlier));
    auto process = Start(*m_home);
    QVERIFY(WaitForLog(m_home->Log(), "first window:"));
    QElapsedTimer timer;
    timer.start();
    // The program may quit only after the upload has reached the cloud, as the exit aborts a
    // running one. A time-out here shows up below as a report count of 0.
    while (m_cloud->RequestsUnder(kReportPath).isEmpty() && timer.elapsed() < kWaitMs)
        QTest::qWait(100);
    QVERIFY(Quit(*process));

    // Read after the exit, so that the log is complete and has its closing line.
    const QString log = QString::fromUtf8(ReadAll(m_home->Log()));
    // The earlier run's last MiB, its CR LF read as LF, then this run's lines.
    QVERIFY(log.toUtf8().startsWith(earlier.right(1024 * 1024).replace("\r\n", "\n")));
    QVERIFY(!log.contains("\r"));
    QVERIFY(log.contains("Global thread pool max thread count: 200"));
    QVERIFY(log.contains("[outputMessage] [info]") && log.contains("machcode:"));
    QVERIFY(log.contains("strOriginal decry: \"Helmix-2.5.9\""));
    QVERIFY(!log.contains("sentry init")); // before Qt's messages reach the log
    QVERIFY(log.contains("-----------------------Helmix Exit----------------------------"));
    // Sign-in data must not reach the log, which is uploaded.
    QVERIFY(!log.contains("token=") && !log.contains("password"));

    const auto reports = m_cloud->RequestsUnder(kReportPath);
    QCOMPARE(reports.size(), 1);
    // Each record holds a batch of events. They are flattened to one "name=value" line each, so
    // the checks don't depend on how the events were batched or in which order they came.
    const QJsonArray records = m_cloud->Control({{"op", "event.records"}}).value("records").toArray();
    QStringList names;
    for (const QJsonValue& record : records) {
        const QJsonArray events = record.toObject().value("record").toObject().value("events").toArray();
        for (const QJsonValue& event : events)
            names << event.toObject().value("name").toString() + "=" + event.toObject().value("value_string").toString();
    }
    const QString joined = names.join('\n');
    QVERIFY2(joined.contains(QRegularExpression("USER_USE_RESOLUTION=\\d+\\*\\d+")), qPrintable(joined));
    // The optional blank accepts compact and spaced JSON alike. A dot doesn't match a line break,
    // so the language has to be in the launch event's own line and can't come from another event.
    QVERIFY2(joined.contains(QRegularExpression("USER_USE_LAUNCH=.*\"language\": ?\"en\"")), qPrintable(joined));
    QVERIFY2(joined.contains(QRegularExpression("USER_USE_LAUNCH=.*\"resolution\": ?\"\\d+\\*\\d+\"")), qPrintable(joined));
    QVERIFY2(joined.contains("COMMON_CLIENT_FIRING_CLICK="), qPrintable(joined));
    QVERIFY2(joined.contains("COMMON_CLIENT_TIME_MONITOR=0"), qPrintable(joined));
}

void HelmixProgramTest::startUpUploadNamesTheLastDeviceAsOneSet()
{
    // The main window opens before the upload and resets the device type, which empties
    // "productId": the upload still names the device of the earlier run whole.
    QVERIFY(WriteAll(m_home->Log(), "a line\n"));
    // The three values must come back together at the end; a mix of old values and emptied ones is
    // the error this test looks for.
    QVERIFY(WriteAll(m_home->UserIni(), "[config]\ndeviceSn=SN-5230-0042\nproductId=A5230\ndeviceVer=3.1.7\n"));
    auto process = Start(*m_home);
    QVERIFY(WaitForLog(m_home->Log(), "first window: main window"));
    QElapsedTimer timer;
    timer.start();
    while (m_cloud->RequestsUnder(kReportPath).isEmpty() && timer.elapsed() < kWaitMs)
        QTest::qWait(100);
    QVERIFY(Quit(*process));
    // Proves that the reset took place in this run; without it the upload would find the device
    // intact and the test would show nothing.
    QVERIFY(ReadAll(m_home->UserIni()).contains("productId=\n"));

    const auto reports = m_cloud->RequestsUnder(kReportPath);
    QCOMPARE(reports.size(), 1);
    QStringList identity;
    // The fixed list of names sets the order of the result, whatever the order of the parts in the
    // form. A missing or repeated part changes the length of the list and fails the comparison.
    for (const char* name : {"product_code", "device_sn", "firmware_version"}) {
        for (const auto& part : reports[0].parts) {
            if (part.Header("Content-Disposition") == QStringLiteral("form-data; name=\"%1\"").arg(name))
                identity << QString(name) + "=" + QString::fromUtf8(part.body);
        }
    }
    QCOMPARE(identity, (QStringList{"product_code=A5230", "device_sn=SN-5230-0042", "firmware_version=3.1.7"}));
}

void HelmixProgramTest::quitWhileTheUploadStallsEndsPromptly()
{
    QVERIFY(WriteAll(m_home->Log(), "a line\n"));
    // The reply is held back for two minutes, far longer than this test waits, so the upload can't
    // finish by itself before the signal.
    QVERIFY(m_cloud->Script(QJsonObject{{"path", kReportPath}, {"delay_ms", 120000}}));
    auto process = Start(*m_home);
    QElapsedTimer timer;
    timer.start();
    // The signal has to arrive in the middle of the upload, so the test first waits until the
    // cloud has the request.
    while (m_cloud->RequestsUnder(kReportPath).isEmpty() && timer.elapsed() < kWaitMs)
        QTest::qWait(100);
    QVERIFY(!m_cloud->RequestsUnder(kReportPath).isEmpty());
    // Well below the web client's 15 s request time-out: only the exit's abort ends it so soon.
    QCOMPARE(process->state(), QProcess::Running);
    ::kill(static_cast<pid_t>(process->processId()), SIGTERM);
    // Quit isn't used here because it waits up to 30 s, long enough for the request time-out to
    // end the upload and hide a missing abort.
    QVERIFY(process->waitForFinished(10000));
    // The closing line shows that the program ran its normal exit and didn't just die of the
    // signal.
    QVERIFY(ReadAll(m_home->Log()).contains("-----------------------Helmix Exit----------------------------"));
}

void HelmixProgramTest::crashReportIsPostedByTheNextStart()
{
    if (hxtest::kUnderSanitizer)
        QSKIP("the sanitizer's runtime takes the fatal signals before the program's crash handler");
    auto crashing = Start(*m_home);
    QVERIFY(WaitForLog(m_home->Log(), "first window:"));
    QCOMPARE(crashing->state(), QProcess::Running);
    // A process id of 0 would send the SIGSEGV below to the test's own process group.
    QVERIFY(crashing->processId() > 0);
    ::kill(static_cast<pid_t>(crashing->processId()), SIGSEGV);
    QVERIFY(crashing->waitForFinished(kWaitMs));
    // After writing its report the crash handler must still let the process die of the signal, so
    // that the system sees a crash and not a normal exit.
    QCOMPARE(crashing->exitStatus(), QProcess::CrashExit);
    const QStringList reports = FilesUnder(m_home->DataRoot() + "/CrashDump", {"*.crash"});
    QCOMPARE(reports.size(), 1);
    const QString report = QString::fromUtf8(ReadAll(reports.first()));
    // The line breaks on both sides make each check match a whole line of the report.
    QVERIFY(report.contains("\nrelease helmix-mp@2.5.9\n"));
    QVERIFY(report.contains("\nenvironment Linux\n"));
    QVERIFY(report.contains("\nsignal 11 SIGSEGV\n"));

    auto next = Start(*m_home);
    QElapsedTimer timer;
    timer.start();
    QJsonArray events;
    // Asks the cloud for the crash events it has taken in, so the loop ends when the report has
    // arrived and been read, not merely when a request was made.
    while (events.isEmpty() && timer.elapsed() < kWaitMs) {
        QTest::qWait(100);
        events = m_cloud->Control({{"op", "crash.events"}}).value("events").toArray();
    }
    QCOMPARE(events.size(), 1);
    const QJsonObject posted = events[0].toObject();
    // Project and key both come from the DSN set in initTestCase, which shows that the program
    // used the deployment's setting.
    QCOMPARE(posted.value("project").toString(), QStringLiteral("42"));
    QCOMPARE(posted.value("key").toString(), QString::fromLatin1(kCrashKey));
    QCOMPARE(posted.value("event").toObject().value("release").toString(), QStringLiteral("helmix-mp@2.5.9"));
    QVERIFY(Quit(*next));
    // Checked after the exit: a posted report must be deleted, or each later start would post it
    // again.
    QCOMPARE(FilesUnder(m_home->DataRoot() + "/CrashDump", {"*.crash"}), QStringList());
}

HX_QTEST_MAIN(HelmixProgramTest)
#include "HelmixProgramTest.moc"
