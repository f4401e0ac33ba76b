// The emulated program end to end on a real X server with openbox: HelmixEmulated tours every
// device family that has a page (plugged, its page seen in the real main window, its states,
// unplugged, the page gone; two devices switched), saving its pictures under
// <build>/screenshots/emulated/, and fails on a missing page, a page left after unplugging or a
// cut text. Bad options and bad scenarios end the program with 2 before any window opens.

#include "hxtest/QtTestMain.h"
#include "hxtest/XvfbWindowManager.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <memory>

namespace {

// Covers one whole tour process, in English or in another language. A test may last longer than
// this: when the time runs out, Start() still gives gdb up to 60 s and the killed program up to 5
// s.
constexpr int kTourTimeoutMs = 400000;

// The other picture folders are made by adding a suffix to this path, so it must not end with a
// slash. ".../emulated-scenarios" is then a sibling of ".../emulated", and removing this folder in
// initTestCase() leaves the scenarios' and languages' pictures alone.
QString ScreenshotFolder()
{
    return qEnvironmentVariable("HX_BINARY_DIR", QDir::currentPath()) + "/screenshots/emulated";
}

// The scenarios' pictures: "-scenarios" in English, "-scenarios-<language>" in another language.
QString ScenarioFolder()
{
    const QString language = qEnvironmentVariable("HX_TOUR_LANGUAGE");
    return ScreenshotFolder() + "-scenarios" + (language.isEmpty() ? QString() : "-" + language);
}

// What a finished or stopped process left behind. Check finished before exitCode: a program that
// ran out of time or could not be started leaves finished false, and its exit code then says
// nothing.
struct Run {
    int exitCode = -1;
    bool finished = false;
    QString output;
    QString stacks; // of a run stopped for taking too long
};

// Where each thread of a program that stopped moving stands, from gdb when the machine has it.
QByteArray ThreadStacks(qint64 pid)
{
    // A pid of 0 means that the process is not running, as when it never started, so there is
    // nothing to attach to. The text returned then stands where the stacks would be.
    const QString gdb = QStandardPaths::findExecutable(QStringLiteral("gdb"));
    if (gdb.isEmpty() || pid <= 0)
        return QByteArrayLiteral("(no gdb here to show them)");
    QProcess trace;
    trace.setProcessChannelMode(QProcess::MergedChannels);
    // With -batch gdb runs the one command and leaves by itself instead of waiting at its prompt.
    // The 30 limits the frames shown for each thread, so a deep recursion cannot flood the output.
    trace.start(gdb, {"-p", QString::number(pid), "-batch", "-ex", "thread apply all bt 30"});
    // gdb can hang too, so it gets a minute of its own. What it had printed by then is still
    // returned.
    if (!trace.waitForFinished(60000))
        trace.kill();
    return trace.readAll();
}

// HelmixEmulated with the arguments, under umockdev-wrapper when asked.
Run Start(const QStringList& arguments, bool umockdev, int timeoutMs)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The wrapper takes the program as its first argument and the program's own arguments after
    // it, so the list is the same in both cases apart from that first entry.
    if (umockdev)
        process.start("umockdev-wrapper", QStringList{HX_EMULATED_PROGRAM} + arguments);
    else
        process.start(HX_EMULATED_PROGRAM, arguments);
    Run run;
    // While it waits, QProcess also reads the child's output into its buffer, so a talkative
    // program does not block on a full pipe.
    run.finished = process.waitForFinished(timeoutMs);
    if (!run.finished) {
        // The stacks must be taken before the kill, as gdb needs a live process. The short wait
        // afterwards lets QProcess collect the end of the killed program, so that the output and
        // the exit status read below are final.
        run.stacks = QString::fromLocal8Bit(ThreadStacks(process.processId()));
        process.kill();
        process.waitForFinished(5000);
    }
    run.output = QString::fromLocal8Bit(process.readAll());
    // After a crash or a kill exitCode() has no meaning, so -1 is given instead. It equals none of
    // the codes 0, 1 and 2 that the tests expect, so a crash cannot pass for a failed expectation
    // or for refused input.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return run;
}

// The end of a failed run's output (where the tour says what it missed) and, for a run that
// stopped moving, where its threads stood: on stderr, as QtTest cuts a failure message at 1 KB.
// The whole of it goes to a file beside the pictures, which the message names.
QByteArray Failure(const Run& run, const QString& folder)
{
    // The program may have ended before it made its picture folder, so the folder is made here for
    // the log. The log's name is fixed and the file is truncated, so runs that share a folder,
    // such as the scenarios, keep the log of the last call.
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(QStringLiteral("program-output.log")));
    const QString stacks =
        run.stacks.isEmpty() ? QString() : QStringLiteral("\n--- its threads when stopped ---\n") + run.stacks;
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write((run.output + stacks).toLocal8Bit());
    std::fprintf(stderr, "--- the program's output, its end ---\n%s%s\n", qPrintable(run.output.right(12000)),
                 qPrintable(stacks));
    return QStringLiteral("exit code %1, output in %2, its end above").arg(run.exitCode).arg(file.fileName()).toLocal8Bit();
}

} // namespace

// Each test starts a HelmixEmulated process of its own, so no program state passes from one to the
// next; they share the window manager and, in part, the picture folders. Qt Test runs the slots in
// the order they are declared and calls a slot ending in "_data" first to fill the rows of its
// namesake. The language tour and the scenarios skip themselves unless their environment variable
// is set; the other tests do not look at those variables.
class EmulatedTour : public QObject {
    Q_OBJECT

    std::unique_ptr<hxtest::XvfbWindowManager> m_windowManager;

private slots:
    void initTestCase()
    {
        // The window manager must stand before a program is started. If the check below fails, Qt
        // Test runs none of the test functions, so no tour fails later for want of it.
        m_windowManager = std::make_unique<hxtest::XvfbWindowManager>();
        QVERIFY(m_windowManager->IsRunning());
        // A language's run (a test of its own, maybe at the same time) keeps to its own folder.
        if (qEnvironmentVariableIsEmpty("HX_TOUR_LANGUAGE") && qEnvironmentVariableIsEmpty("HX_TOUR_SCENARIOS"))
            QDir(ScreenshotFolder()).removeRecursively();
        // Old pictures are removed so that they cannot satisfy the QFile::exists() checks. The
        // scenarios' folder is cleared here and not in their test, because that function runs once
        // for each scenario file and would delete the pictures of the rows before it.
        if (!qEnvironmentVariableIsEmpty("HX_TOUR_SCENARIOS"))
            QDir(ScenarioFolder()).removeRecursively();
    }

    void cleanupTestCase() { m_windowManager.reset(); }

    // Every family with a page, with the fake cloud.
    void everyFamilyHasItsPageInTheMainWindow()
    {
        const Run run = Start({"--tour", "--cloud", "--screenshot-dir", ScreenshotFolder()}, true, kTourTimeoutMs);
        QVERIFY2(run.finished, Failure(run, ScreenshotFolder()).constData());
        QVERIFY2(run.exitCode == 0, Failure(run, ScreenshotFolder()).constData());
        // Exit code 0 says that the run found no failure; the list also proves that these states
        // were reached and saved. A name added here needs a state in the tour that saves a picture
        // under it. The first missing one ends the test and is named in the message.
        for (const char* picture : {"main-sign-in-prompt", "main-device-selection", "main-settings", "dongle-page", "headset6154-page",
                                    "headset6154-solutions-questionnaire", "headset6154-solutions-workspace",
                                    "headset6154-solutions-quick-switch", "headset6154-solutions-headsets", "headset6154-recordings",
                                    "speaker5120-page", "speaker5120-firmware-offered", "speaker5120-firmware-updated", "micset-page", "camera-5248-page", "camera-5248-identity", "camera5236-page",
                                    "camera5236-preview", "camera5236-image", "camera5236-image-sliders", "camera5236-video", "camera5236-sound",
                                    "camera5236-mini", "camera5236-after-mini", "camera-5230-camera-frame", "camera-5230-image", "camera-5244-camera-frame", "camera-5230-firmware-prompt",
                                    "camera-5230-firmware-offered", "camera-5230-firmware-checked", "two-devices-dongle",
                                    "two-devices-headset6154"})
            QVERIFY2(QFile::exists(ScreenshotFolder() + "/" + picture + ".png"), picture);
    }

    // The tour in one more language (HX_TOUR_LANGUAGE, one ctest test each): every family's
    // pages as the program shows them in that language, with no cut text.
    void everyFamilyInItsLanguage()
    {
        const QString language = qEnvironmentVariable("HX_TOUR_LANGUAGE");
        if (language.isEmpty())
            QSKIP("the languages' tours run as tests of their own (EmulatedTour_<language>)");
        // The language is part of the folder's name, so runs in several languages can go on side
        // by side. This function runs once in a process, so it can clear the folder itself.
        const QString folder = ScreenshotFolder() + "-" + language;
        QDir(folder).removeRecursively();
        const Run run = Start({"--tour", "--cloud", "--brief", "--language", language, "--screenshot-dir", folder},
                              true, kTourTimeoutMs);
        QVERIFY2(run.finished, Failure(run, folder).constData());
        QVERIFY2(run.exitCode == 0, Failure(run, folder).constData());
        for (const char* picture : {"main-device-selection", "main-settings", "main-help", "dongle-page", "headset6150-settings",
                                    "headset6154-page", "speaker5120-firmware-offered", "micset-page", "camera-5248-page",
                                    "camera5236-page", "camera-5230-firmware", "two-devices-dongle"})
            QVERIFY2(QFile::exists(folder + "/" + picture + ".png"), picture);
    }

    // The scenarios of tests/e2e/scenarios (HX_TOUR_SCENARIOS, a test of its own per language,
    // HX_TOUR_LANGUAGE, en-US without): each plays to its end with its expectations held and no
    // cut text, and saves its pictures.
    void theScenariosPlayToTheirEnd_data()
    {
        QTest::addColumn<QString>("file");
        const QDir folder(qEnvironmentVariable("HX_SOURCE_DIR") + "/tests/e2e/scenarios");
        for (const QString& name : folder.entryList({"*.json"}, QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(name)) << folder.filePath(name);
    }

    void theScenariosPlayToTheirEnd()
    {
        QFETCH(QString, file);
        if (qEnvironmentVariableIsEmpty("HX_TOUR_SCENARIOS"))
            QSKIP("the scenarios run as a test of their own (EmulatedScenarios)");
        const QString folder = ScenarioFolder();
        // The fallback is for the program's argument only. Without the variable the run is in
        // en-US and its folder has no language suffix; with it set to "en-US" the folder ends in
        // "-scenarios-en-US".
        const QString language = qEnvironmentVariable("HX_TOUR_LANGUAGE", QStringLiteral("en-US"));
        const Run run =
            Start({"--cloud", "--language", language, "--scenario", file, "--screenshot-dir", folder}, true, 180000);
        QVERIFY2(run.finished, Failure(run, folder).constData());
        QVERIFY2(run.exitCode == 0, Failure(run, folder).constData());
        QFile steps(file);
        QVERIFY(steps.open(QIODevice::ReadOnly));
        // A scenario holds one JSON object on each line, so the lines are parsed one by one. The
        // expected pictures come from the scenario itself: a step "screenshot" with the name "x"
        // asks for x.png. A blank line, or the empty piece after the last newline, parses to an
        // empty object and is passed over.
        for (const QByteArray& line : steps.readAll().split('\n')) {
            const QJsonObject step = QJsonDocument::fromJson(line).object();
            if (step.value("step").toString() == "screenshot")
                QVERIFY2(QFile::exists(folder + "/" + step.value("name").toString() + ".png"), qPrintable(step.value("name").toString()));
        }
    }

    // A scripted run: the steps happen at their times and the expectations hold.
    void aScenarioPlaysItsStepsAndQuits()
    {
        QTemporaryDir folder;
        QFile file(folder.filePath("scenario.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Steps with the same time run in the order of their lines, and an expectation holds back
        // those after it. At 4000 ms the dongle goes first and the headset6150 page, which came
        // over Bluetooth, must go with it; only then is the headset6154 unplugged. No step offers
        // firmware, so the run needs no --cloud.
        file.write("{\"at_ms\": 0, \"step\": \"plug\", \"device\": \"headset6154\"}\n"
                   "{\"at_ms\": 0, \"step\": \"expect_page\", \"device\": \"headset6154\"}\n"
                   "{\"at_ms\": 100, \"step\": \"bluetooth_connect\", \"device\": \"headset6150\"}\n"
                   "{\"at_ms\": 100, \"step\": \"expect_page\", \"device\": \"headset6150\"}\n"
                   "{\"at_ms\": 3000, \"step\": \"battery\", \"device\": \"headset6150\", \"level\": 40}\n"
                   "{\"at_ms\": 3000, \"step\": \"button\", \"device\": \"headset6154\", \"report\": "
                   "\"telephony\", \"value\": 1}\n"
                   "{\"at_ms\": 3500, \"step\": \"screenshot\", \"name\": \"scenario-two-headsets\"}\n"
                   "{\"at_ms\": 4000, \"step\": \"unplug\", \"device\": \"dongle\"}\n"
                   "{\"at_ms\": 4000, \"step\": \"expect_page\", \"device\": \"headset6150\", \"present\": false}\n"
                   "{\"at_ms\": 4000, \"step\": \"unplug\", \"device\": \"headset6154\"}\n"
                   "{\"at_ms\": 4000, \"step\": \"expect_page\", \"device\": \"headset6154\", \"present\": false}\n"
                   "{\"at_ms\": 9000, \"step\": \"quit\"}\n");
        // Closing writes out the buffered text, which the program must find complete when it reads
        // the file.
        file.close();
        const Run run = Start({"--scenario", file.fileName(), "--screenshot-dir", ScreenshotFolder()}, true, 120000);
        QVERIFY2(run.finished, qPrintable(run.output));
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        // The script has 12 lines, so a step added to it needs a higher bound here. The " at "
        // after the number keeps step 1 from being found in the text of step 10, 11 or 12.
        for (int line = 1; line <= 12; ++line)
            QVERIFY2(run.output.contains(QString("step %1 at ").arg(line)), qPrintable(run.output));
        QVERIFY(QFile::exists(ScreenshotFolder() + "/scenario-two-headsets.png"));
    }

    // An expectation that does not hold makes the run end with 1.
    void aScenarioWhoseExpectationFailsEndsWithOne()
    {
        QTemporaryDir folder;
        QFile file(folder.filePath("scenario.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Nothing is plugged in, so the dongle's page cannot appear and the expectation gives up
        // after its 500 ms, well before the quit at 1000 ms.
        file.write("{\"at_ms\": 0, \"step\": \"expect_page\", \"device\": \"dongle\", \"within_ms\": 500}\n"
                   "{\"at_ms\": 1000, \"step\": \"quit\"}\n");
        file.close();
        const Run run = Start({"--scenario", file.fileName()}, true, 120000);
        QVERIFY2(run.finished, qPrintable(run.output));
        QVERIFY2(run.exitCode == 1, qPrintable(run.output));
        QVERIFY2(run.output.contains("step 1: the page of dongle is missing after 500 ms"), qPrintable(run.output));
    }

    // Each row gives the arguments, the text of a scenario (empty for none) and the pieces of text
    // that must all be in the output. Apart from its one mistake a row should be acceptable, or
    // another error could be reported first.
    void badInputEndsWithTwoBeforeAnyWindow_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("scenario");
        QTest::addColumn<QStringList>("message");
        QTest::newRow("unknown device") << QStringList{"--devices", "dongle,toaster"} << QByteArray()
                                        << QStringList{"unknown device \"toaster\""};
        QTest::newRow("two Bluetooth devices") << QStringList{"--devices", "headset6150,speaker5110"} << QByteArray()
                                               << QStringList{"one Bluetooth device at a time"};
        QTest::newRow("scenario syntax error")
            << QStringList{} << QByteArray("{\"at_ms\": 0, \"step\": \"plug\", \"device\": \"dongle\"}\n"
                                           "{\"at_ms\": 100, \"step\": \"unplug\" \"device\": \"dongle\"}\n")
            << QStringList{"scenario.json:2: not JSON", "{\"at_ms\": 100, \"step\": \"unplug\" \"device\": \"dongle\"}"};
        QTest::newRow("scenario unknown step")
            << QStringList{} << QByteArray("{\"at_ms\": 0, \"step\": \"shake\", \"device\": \"dongle\"}\n")
            << QStringList{"scenario.json:1: unknown step \"shake\"", "{\"at_ms\": 0, \"step\": \"shake\""};
        QTest::newRow("scenario unknown device")
            << QStringList{} << QByteArray("\n{\"at_ms\": 5, \"step\": \"plug\", \"device\": \"camera9\"}\n")
            << QStringList{"scenario.json:2: unknown device \"camera9\""};
        QTest::newRow("scenario step for another device")
            << QStringList{} << QByteArray("{\"at_ms\": 0, \"step\": \"battery\", \"device\": \"dongle\", \"level\": 5}\n")
            << QStringList{"scenario.json:1: step \"battery\" is for"};
        QTest::newRow("expectation of nothing")
            << QStringList{} << QByteArray("{\"at_ms\": 0, \"step\": \"expect\", \"present\": false}\n")
            << QStringList{"scenario.json:1: step \"expect\" needs a \"text\" or an \"object\""};
        QTest::newRow("click with a flag that is no flag")
            << QStringList{} << QByteArray("{\"at_ms\": 0, \"step\": \"click\", \"object\": \"btnUpdate\", \"enabled\": 1}\n")
            << QStringList{"scenario.json:1: \"enabled\" must be true or false"};
        // --cloud is given so that the offer is not refused for want of the cloud, as in the last
        // row, and the number 5 in place of a text is what is left to refuse.
        QTest::newRow("offer with an MD5 that is no text")
            << QStringList{"--cloud"} << QByteArray("{\"at_ms\": 0, \"step\": \"firmware_offer\", \"device\": \"camera:5230\", "
                                           "\"version\": \"9.9.9\", \"md5\": 5}\n")
            << QStringList{"scenario.json:1: \"md5\" must be a text"};
        QTest::newRow("deployment setting without its group")
            << QStringList{} << QByteArray("{\"at_ms\": 0, \"step\": \"deployment\", \"key\": \"InstallSilenceLimitSeconds\", "
                                           "\"value\": \"3\"}\n")
            << QStringList{"scenario.json:1: step \"deployment\" needs a \"key\" \"Group/Key\""};
        // The expected text stops at "is for", so the devices that the message goes on to name can
        // change without breaking this row.
        QTest::newRow("update fault of a device without an update port")
            << QStringList{} << QByteArray("{\"at_ms\": 0, \"step\": \"update_fault\", \"device\": \"camera:5230\", "
                                           "\"silent_after_frames\": 0}\n")
            << QStringList{"scenario.json:1: step \"update_fault\" is for"};
        QTest::newRow("firmware offer without the cloud")
            << QStringList{} << QByteArray("{\"at_ms\": 0, \"step\": \"firmware_offer\", \"device\": \"speaker5120\", "
                                           "\"version\": \"3.5.0\"}\n")
            << QStringList{"scenario.json:1: a firmware offer comes from the fake cloud"};
    }

    void badInputEndsWithTwoBeforeAnyWindow()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, scenario);
        QFETCH(QStringList, message);
        QTemporaryDir folder;
        if (!scenario.isEmpty()) {
            // The rows expect messages such as "scenario.json:2", so the file's name here is part
            // of what they check.
            QFile file(folder.filePath("scenario.json"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(scenario);
            file.close();
            arguments << "--scenario" << file.fileName();
        }
        const Run run = Start(arguments, true, 60000);
        QVERIFY2(run.finished, qPrintable(run.output));
        QVERIFY2(run.exitCode == 2, qPrintable(run.output));
        for (const QString& part : message)
            QVERIFY2(run.output.contains(part), qPrintable(run.output));
        // Both checks look for words the program would print had it gone further than reading its
        // input. If those words change in the program they must change here too, or the checks
        // pass without proving anything.
        QVERIFY2(!run.output.contains("main window shown"), qPrintable(run.output));
        QVERIFY2(!run.output.contains("private home"), qPrintable(run.output));
    }
};

// The test class is declared in a .cpp file, so its moc output has to be included below; without
// it the class's meta-object is undefined and the program does not link.
HX_QTEST_MAIN(EmulatedTour)
#include "EmulatedTour.moc"
