// The crash reporter end to end: a child program starts it as Helmix does and ends in each of
// the ways a run can end; the test reads what it left and starts the reporter again over it.

#include "ChildProcess.h"
#include "CrashReportChild.h"

#include <HXCrashReport/CrashDsn.h>
#include <HXCrashReport/CrashReporter.h>

#include <hxtest/TempDir.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <filesystem>

#include <sys/wait.h>

namespace {

using namespace crashtest;
using HXCrashReport::SessionStatus;

constexpr const char* kMachineCode = "0F1E2D3C4B5A69788796A5B4C3D2E1F0";

// The fields are passed as "key=value", the form the child splits. The braces in the address are
// literal text that has to reach the report unchanged.
std::vector<std::string> StandardUser()
{
    return {std::string("id=") + kMachineCode, "ip_address={{auto}}"};
}

std::vector<std::string> Arguments(const std::string& folder, const std::string& mode,
                                   const std::vector<std::string>& user = StandardUser())
{
    // The child takes the folder and the mode by position and treats everything after them as user
    // fields, so this order is fixed.
    std::vector<std::string> arguments = {folder, mode};
    arguments.insert(arguments.end(), user.begin(), user.end());
    return arguments;
}

std::string StatusText(int status)
{
    // The text makes a failed comparison readable, such as "exit 80" against "signal 11". The -1
    // of a failed spawn matches neither test on Linux and shows as "status -1".
    if (WIFSIGNALED(status))
        return "signal " + std::to_string(WTERMSIG(status));
    if (WIFEXITED(status))
        return "exit " + std::to_string(WEXITSTATUS(status));
    return "status " + std::to_string(status);
}

// The clock reports are stamped with (time() may lag it by a tick).
long long RealTimeSeconds()
{
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec;
}

// Has to produce the same wording as StatusText, since the two are compared as strings.
std::string SignalEnd(int number) { return "signal " + std::to_string(number); }

// The reporter as the next start opens it, over the same folder.
class NextStart {
public:
    // Runs Init over the folder and keeps its result for the test to check. An empty dsn means
    // SetDsn is not called at all. Automatic sessions are off, so this start adds no session
    // record of its own to those being counted.
    explicit NextStart(const std::string& folder, const std::string& dsn = kDsn)
    {
        HXCrashReport::CrashReportOptions options;
        options.SetEnvironment(kEnvironment);
        if (!dsn.empty())
            options.SetDsn(dsn);
        options.SetRelease(kRelease);
        options.SetAutoSessionTracking(false);
        options.SetDatabasePath(folder);
        result = HXCrashReport::Init(options);
    }
    // Ends the start at the close of the enclosing block, even when an assertion leaves the test
    // early. Tests open a block around it when they need to look at the folder after Close.
    ~NextStart() { HXCrashReport::Close(); }
    int result = -1;
};

// A sender that records each request and answers as told.
struct FakeSender {
    bool accept = true;
    std::vector<HXCrashReport::UploadRequest> requests;
    HXCrashReport::ReportSender Function()
    {
        // The function refers to this object, so the FakeSender has to outlive every use of it.
        // Requests are copied and can be examined after the reporter has closed.
        return [this](const HXCrashReport::UploadRequest& request) {
            requests.push_back(request);
            return accept;
        };
    }
};

std::string Header(const HXCrashReport::UploadRequest& request, const std::string& name)
{
    for (const auto& [key, value] : request.headers) {
        // The comparison is case-sensitive, and a missing header gives an empty string, which
        // fails the test's comparison.
        if (key == name)
            return value;
    }
    return {};
}

QJsonObject BodyOf(const HXCrashReport::UploadRequest& request)
{
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(request.body), &error);
    // EXPECT rather than ASSERT, because ASSERT needs a function that returns void. Text that does
    // not parse gives an empty object, so the caller's field checks fail as well.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << request.body;
    return document.object();
}

std::string SessionStatusOnDisk(const std::string& folder)
{
    const std::vector<std::string> sessions = FilesEndingIn(folder, ".session");
    // Insists on exactly one record; otherwise the count goes into the result, such as "<2 session
    // records>", and shows up in the failed comparison.
    if (sessions.size() != 1)
        return "<" + std::to_string(sessions.size()) + " session records>";
    return ValueOf(ReadFieldLines(sessions.front()), "status");
}

// ---------------------------------------------------------------------------------------------

struct FatalCase {
    // Passed to the child as its mode and also used to name the test.
    const char* mode;
    int signalNumber;
    // The name as the report writes it after the number.
    const char* signalName;
    int minimumChildFrames;   // frames inside the child program itself
};

// Found by GoogleTest when it prints a parameter; without it a failure would show the struct's raw
// bytes.
void PrintTo(const FatalCase& c, std::ostream* out) { *out << c.mode; }

class FatalSignalTest : public ::testing::TestWithParam<FatalCase> {};

// The child is run to its death, then everything is read from the folder it left: the report, its
// session record and the link between the two. No reporter is started here, so nothing has yet
// consumed these files.
TEST_P(FatalSignalTest, WritesOneReportMarksTheSessionCrashedAndStillDiesOfTheSignal)
{
    const FatalCase& c = GetParam();
    hxtest::TempDir folder;
    // Taken on both sides of the run, so the report's time must fall between them. All are whole
    // seconds, so a fast run can give three equal values and the bounds are inclusive.
    const long long before = RealTimeSeconds();
    const int status = RunChild(Arguments(folder.path(), c.mode));
    const long long after = RealTimeSeconds();

    EXPECT_EQ(StatusText(status), SignalEnd(c.signalNumber));
    const std::vector<std::string> reports = FilesEndingIn(folder.path(), ".crash");
    // The report is read through reports.front() below, so the test has to stop here if there is
    // none.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(FilesEndingIn(folder.path(), ".part").empty());

    const FieldLines report = ReadFieldLines(reports.front());
    ASSERT_FALSE(report.empty());
    // The reader splits the first line at its space like any other, so it is joined again before
    // comparing.
    EXPECT_EQ(report.front().first + " " + report.front().second, "helmix-crash-report 1");
    // The closing line shows that the report was written to its end.
    EXPECT_EQ(report.back().first, "end");
    EXPECT_EQ(ValueOf(report, "release"), kRelease);
    EXPECT_EQ(ValueOf(report, "environment"), kEnvironment);
    // rfind with position 0 matches at the start alone, so this tests for the prefix "Linux ".
    EXPECT_EQ(ValueOf(report, "os").rfind("Linux ", 0), 0u) << ValueOf(report, "os");
    EXPECT_EQ(ValueOf(report, "user.id"), kMachineCode);
    EXPECT_EQ(ValueOf(report, "user.ip_address"), "{{auto}}");
    // For a segmentation fault this is "11 SIGSEGV".
    EXPECT_EQ(ValueOf(report, "signal"), std::to_string(c.signalNumber) + " " + c.signalName);
    EXPECT_EQ(std::filesystem::path(reports.front()).filename().string(), ValueOf(report, "event_id") + ".crash");
    const long long crashTime = std::atoll(ValueOf(report, "time").c_str());
    EXPECT_GE(crashTime, before);
    EXPECT_LE(crashTime, after);
    // This mode writes through a null pointer, so the fault address is known in advance; the other
    // modes have no address the test could predict.
    if (std::string(c.mode) == "segv") {
        EXPECT_EQ(ValueOf(report, "address"), "0x0");
    }
    // Frames are matched through the report's own mapping list, so the result does not depend on
    // where the program was loaded.
    EXPECT_GE(FramesInside(report, ChildPath()), c.minimumChildFrames);

    EXPECT_EQ(SessionStatusOnDisk(folder.path()), "crashed");
    const std::vector<std::string> sessions = FilesEndingIn(folder.path(), ".session");
    ASSERT_EQ(sessions.size(), 1u);
    // The report names the session it ended: its "session" equals the "sid" in the one session
    // record.
    EXPECT_EQ(ValueOf(report, "session"), ValueOf(ReadFieldLines(sessions.front()), "sid"));
}

// One frame inside the child is enough where the signal is raised in a library or a shallow call.
// The overflow leaves a deep pile of Recurse frames, so 32 are required; that mode also needs a
// handler able to run with the normal stack used up.
INSTANTIATE_TEST_SUITE_P(EachEnd, FatalSignalTest,
    ::testing::Values(
        FatalCase {"segv", SIGSEGV, "SIGSEGV", 1},
        FatalCase {"segv-sent", SIGSEGV, "SIGSEGV", 1},
        FatalCase {"bus", SIGBUS, "SIGBUS", 1},
        FatalCase {"ill", SIGILL, "SIGILL", 1},
        FatalCase {"fpe", SIGFPE, "SIGFPE", 1},
        FatalCase {"abrt", SIGABRT, "SIGABRT", 1},
        FatalCase {"overflow", SIGSEGV, "SIGSEGV", 32},
        FatalCase {"thread-segv", SIGSEGV, "SIGSEGV", 1}),
    [](const ::testing::TestParamInfo<FatalCase>& info) {
        std::string name = info.param.mode;
        // Test names may hold letters, digits and underscores but no dash, so "thread-segv"
        // becomes "thread_segv".
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

// Three things have to hold together: the marker shows that the earlier handler ran, the report
// shows that the reporter still did its own work, and the wait status shows that the fault ended
// the process afterwards.
TEST(CrashReporterTest, HandsTheSignalOnToTheHandlerInstalledBefore)
{
    hxtest::TempDir folder;
    const int status = RunChild(Arguments(folder.path(), "chain-segv"));
    EXPECT_EQ(StatusText(status), SignalEnd(SIGSEGV));
    EXPECT_TRUE(std::filesystem::exists(folder.file(kPreviousHandlerMarker)));
    EXPECT_EQ(FilesEndingIn(folder.path(), ".crash").size(), 1u);
}

// ---------------------------------------------------------------------------------------------

struct SessionCase {
    const char* mode;
    // In the wording of StatusText, such as "exit 3".
    const char* end;             // how the child ended
    const char* statusOnDisk;    // its session record afterwards
    SessionStatus seenAtNextStart;
    // Expected both as files after the run and as pending reports at the next start.
    size_t reports;
};

void PrintTo(const SessionCase& c, std::ostream* out) { *out << c.mode; }

class SessionEndTest : public ::testing::TestWithParam<SessionCase> {};

// The order matters: the record on disk has to be checked before NextStart, because Init reads the
// records of ended runs and removes them.
TEST_P(SessionEndTest, TheSessionRecordSaysHowTheRunEndedAndTheNextStartReadsIt)
{
    const SessionCase& c = GetParam();
    hxtest::TempDir folder;
    EXPECT_EQ(StatusText(RunChild(Arguments(folder.path(), c.mode))), c.end);
    EXPECT_EQ(FilesEndingIn(folder.path(), ".crash").size(), c.reports);
    EXPECT_EQ(SessionStatusOnDisk(folder.path()), c.statusOnDisk);

    NextStart next(folder.path());
    ASSERT_EQ(next.result, HXCrashReport::kInitOk);
    EXPECT_EQ(HXCrashReport::PreviousSessionStatus(), c.seenAtNextStart);
    // Without a send, the reports are still waiting after Init.
    EXPECT_EQ(HXCrashReport::PendingReports().size(), c.reports);
    EXPECT_TRUE(FilesEndingIn(folder.path(), ".session").empty()) << "read records are removed";
}

// The "exit" mode leaves through _exit(3), skipping both EndSession and Close. Its record
// therefore still says "ok", and the next start takes an open record of a dead process as
// Abnormal. "close" ends as "exited" although EndSession is not called.
INSTANTIATE_TEST_SUITE_P(EachEnd, SessionEndTest,
    ::testing::Values(
        SessionCase {"clean", "exit 0", "exited", SessionStatus::Exited, 0},
        SessionCase {"close", "exit 0", "exited", SessionStatus::Exited, 0},
        SessionCase {"exit", "exit 3", "ok", SessionStatus::Abnormal, 0},
        SessionCase {"segv", "signal 11", "crashed", SessionStatus::Crashed, 1}),
    [](const ::testing::TestParamInfo<SessionCase>& info) { return std::string(info.param.mode); });

// Two reporters share one folder: the held child and this test process. The second start must
// neither take the live child's record for an ended run nor remove it.
TEST(CrashReporterTest, ASecondStartLeavesTheRunningProcesssSessionAlone)
{
    hxtest::TempDir folder;
    HeldChild running(Arguments(folder.path(), "hold"));
    // The child writes "ready" after StartSession, so from here on its session record exists.
    ASSERT_TRUE(running.ready());
    {
        NextStart second(folder.path());
        ASSERT_EQ(second.result, HXCrashReport::kInitOk);
        // The child's open record does not count as a previous session while the child lives.
        EXPECT_EQ(HXCrashReport::PreviousSessionStatus(), SessionStatus::None);
        HXCrashReport::StartSession();
        // One record belongs to the running child and one to this process.
        EXPECT_EQ(FilesEndingIn(folder.path(), ".session").size(), 2u);
    }
    // The second reporter has closed by now, so the child ends its own session after another start
    // has come and gone over the same folder.
    EXPECT_EQ(StatusText(running.Finish()), "exit 0");
    const std::vector<std::string> sessions = FilesEndingIn(folder.path(), ".session");
    ASSERT_EQ(sessions.size(), 2u);
    for (const std::string& session : sessions)
        EXPECT_EQ(ValueOf(ReadFieldLines(session), "status"), "exited") << session;
}

// The options here leave automatic tracking at its default, unlike NextStart, which turns it off.
// No call to StartSession or EndSession is made: Init and Close do both.
TEST(CrashReporterTest, AutomaticSessionTrackingStartsASessionAtInitAndCloseEndsIt)
{
    hxtest::TempDir folder;
    HXCrashReport::CrashReportOptions options;
    options.SetDatabasePath(folder.path());
    ASSERT_EQ(HXCrashReport::Init(options), HXCrashReport::kInitOk);
    EXPECT_EQ(SessionStatusOnDisk(folder.path()), "ok");
    HXCrashReport::Close();
    EXPECT_EQ(SessionStatusOnDisk(folder.path()), "exited");
}

// ---------------------------------------------------------------------------------------------

TEST(CrashReporterTest, TheNextStartPostsEachReportOnceAndRemovesItOnlyWhenAccepted)
{
    // Three stages over one folder: the child crashes, a first start has its report refused, and a
    // second start has the same report accepted. The request is taken apart at the end.
    hxtest::TempDir folder;
    ASSERT_EQ(StatusText(RunChild(Arguments(folder.path(), "segv"))), SignalEnd(SIGSEGV));
    const std::vector<std::string> reports = FilesEndingIn(folder.path(), ".crash");
    ASSERT_EQ(reports.size(), 1u);
    // Read now, because the accepted report is removed later and the request has to carry the same
    // id.
    const std::string eventId = ValueOf(ReadFieldLines(reports.front()), "event_id");

    FakeSender refusing;
    refusing.accept = false;
    {
        NextStart start(folder.path());
        ASSERT_EQ(start.result, HXCrashReport::kInitOk);
        // The whole paths are compared, so the reporter must list the very file found in the
        // folder.
        EXPECT_EQ(HXCrashReport::PendingReports(), reports);
        const HXCrashReport::SendSummary summary = HXCrashReport::SendPendingReports(refusing.Function());
        EXPECT_EQ(summary.refused, 1);
        // A refused report is not tried again within the same start, so the second call sends
        // nothing and the request count stays at 1.
        EXPECT_EQ(HXCrashReport::SendPendingReports(refusing.Function()).refused, 0) << "posted once per start";
        EXPECT_EQ(refusing.requests.size(), 1u);
    }
    // Checked after Close, which must not remove the report either.
    EXPECT_EQ(FilesEndingIn(folder.path(), ".crash"), reports) << "a refused report stays";

    FakeSender accepting;
    {
        NextStart start(folder.path());
        const HXCrashReport::SendSummary summary = HXCrashReport::SendPendingReports(accepting.Function());
        EXPECT_EQ(summary.accepted, 1);
        // Acceptance removes the report from the pending list at once, before Close.
        EXPECT_TRUE(HXCrashReport::PendingReports().empty());
    }
    EXPECT_TRUE(FilesEndingIn(folder.path(), ".crash").empty());
    ASSERT_EQ(accepting.requests.size(), 1u);

    const HXCrashReport::UploadRequest& request = accepting.requests.front();
    EXPECT_EQ(request.method, "POST");
    // The store address is built from the DSN: its host, then "/api/", the project "42" and
    // "/store/". The public key moves to the authentication header.
    EXPECT_EQ(request.url, kStoreUrl);
    EXPECT_EQ(request.eventId, eventId);
    EXPECT_EQ(Header(request, "Content-Type"), "application/json");
    EXPECT_EQ(Header(request, "X-Sentry-Auth"),
              std::string("Sentry sentry_version=7, sentry_client=helmix-crashreport/1.0, sentry_key=") + kPublicKey);
    // Lookups of missing keys in this object give empty or zero defaults, so a missing field fails
    // its comparison instead of crashing the test.
    const QJsonObject body = BodyOf(request);
    EXPECT_EQ(body["event_id"].toString().toStdString(), eventId);
    EXPECT_EQ(body["release"].toString().toStdString(), kRelease);
    EXPECT_EQ(body["environment"].toString().toStdString(), kEnvironment);
    EXPECT_EQ(body["level"].toString(), "fatal");
    EXPECT_EQ(body["user"].toObject()["id"].toString().toStdString(), kMachineCode);
    const QJsonObject exception = body["exception"].toObject()["values"].toArray().at(0).toObject();
    EXPECT_EQ(exception["type"].toString(), "SIGSEGV");
    EXPECT_EQ(exception["mechanism"].toObject()["meta"].toObject()["signal"].toObject()["number"].toInt(), SIGSEGV);
    // The report's stack appears here under the first exception value.
    const QJsonArray frames = exception["stacktrace"].toObject()["frames"].toArray();
    ASSERT_FALSE(frames.isEmpty());
    // The crashing frame comes last and lies in the child program, loaded at its image address.
    const QJsonObject crashing = frames.last().toObject();
    EXPECT_EQ(crashing["package"].toString().toStdString(), ChildPath());
    // An instruction lies past the start of its image, so the address must be strictly greater.
    // Base 16 accepts the "0x" prefix.
    EXPECT_GT(crashing["instruction_addr"].toString().toULongLong(nullptr, 16),
              crashing["image_addr"].toString().toULongLong(nullptr, 16));
}

TEST(CrashReporterTest, WithoutAValidDsnReportsAreKeptAndNothingIsPosted)
{
    hxtest::TempDir folder;
    ASSERT_EQ(StatusText(RunChild(Arguments(folder.path(), "abrt"))), SignalEnd(SIGABRT));
    // The first round sets no DSN; the second offers one with the http scheme, which SetDsn
    // refuses. Both must behave alike, and the second round works on the report that the first one
    // left in place.
    for (const std::string& dsn : {std::string(), std::string("http://0123456789abcdef0123456789abcdef@crash.example.test/42")}) {
        SCOPED_TRACE(dsn);
        FakeSender sender;
        NextStart start(folder.path(), dsn);
        const HXCrashReport::SendSummary summary = HXCrashReport::SendPendingReports(sender.Function());
        // Counted as unsent rather than refused, because the sender was not asked.
        EXPECT_EQ(summary.unsent, 1);
        EXPECT_TRUE(sender.requests.empty());
        EXPECT_EQ(HXCrashReport::PendingReports().size(), 1u);
    }
    EXPECT_EQ(FilesEndingIn(folder.path(), ".crash").size(), 1u);
}

// One good report from a real crash is joined by three broken ones, each broken in its own way:
// cut short, not a report at all, and complete but without an event id. The broken ones must not
// keep the good one from being sent.
TEST(CrashReporterTest, AnUnreadableReportIsSetAsideNotPosted)
{
    hxtest::TempDir folder;
    ASSERT_EQ(StatusText(RunChild(Arguments(folder.path(), "fpe"))), SignalEnd(SIGFPE));
    const std::string good = FilesEndingIn(folder.path(), ".crash").front();
    std::string whole = hxtest::TempDir::read(good);
    // Everything before the first frame is kept, so the head of the report is intact and just the
    // rest is missing.
    const std::string truncated = whole.substr(0, whole.find("frame "));   // no "end" line
    folder.write("1111111111111111111111111111111a.crash", truncated);
    folder.write("garbage.crash", "not a report\n");
    std::string noEventId = whole;
    // The 9 characters of "event_id " become "eventid ", which leaves every other line and the end
    // line as they were.
    noEventId.replace(noEventId.find("event_id "), 9, "eventid ");
    folder.write("2222222222222222222222222222222b.crash", noEventId);

    FakeSender sender;
    {
        NextStart start(folder.path());
        const HXCrashReport::SendSummary summary = HXCrashReport::SendPendingReports(sender.Function());
        // The 3 invalid and 1 accepted add up to the four ".crash" files in the folder.
        EXPECT_EQ(summary.invalid, 3);
        EXPECT_EQ(summary.accepted, 1);
    }
    EXPECT_EQ(sender.requests.size(), 1u);
    EXPECT_TRUE(FilesEndingIn(folder.path(), ".crash").empty());
    // Set-aside reports lose the ".crash" ending, so a later start does not pick them up again.
    EXPECT_EQ(FilesEndingIn(folder.path(), ".invalid").size(), 3u) << "set aside, not lost";
}

// Values are planted in two places, the user fields and the child's environment, and then searched
// for in both the report file and the posted body.
TEST(CrashReporterTest, AReportCarriesOnlyTheUserFieldsGivenAndNoSecret)
{
    hxtest::TempDir folder;
    const std::vector<std::string> secrets = {"tok-5b1e9c", "pw-77d0aa", "env-token-3f2a", "sec-91c4"};
    std::vector<std::string> user = StandardUser();
    // Three spellings of sensitive field names: lower case, capitalised, and as part of a longer
    // name. The reporter has to drop these fields itself, since the child passes on whatever it is
    // given.
    user.push_back("token=" + secrets[0]);
    user.push_back("Password=" + secrets[1]);
    user.push_back("clientSecret=" + secrets[3]);
    // A report is a file of lines, so the line break and the backslash must be escaped when
    // written and restored when sent; the last check compares the value after that round trip.
    user.push_back("username=line one\nline two \\ end");
    const int status = RunChild(Arguments(folder.path(), "segv", user),
                                {"HELMIX_TOKEN=" + secrets[2], "HELMIX_PASSWORD=" + secrets[1]});
    ASSERT_EQ(StatusText(status), SignalEnd(SIGSEGV));
    const std::vector<std::string> reports = FilesEndingIn(folder.path(), ".crash");
    ASSERT_EQ(reports.size(), 1u);
    // Read before the next start, because the sender accepts and the file is then gone.
    const std::string text = hxtest::TempDir::read(reports.front());

    FakeSender sender;
    {
        NextStart start(folder.path());
        HXCrashReport::SendPendingReports(sender.Function());
    }
    ASSERT_EQ(sender.requests.size(), 1u);
    const std::string& body = sender.requests.front().body;
    for (const std::string& secret : secrets) {
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
        EXPECT_EQ(body.find(secret), std::string::npos) << secret;
    }
    const QJsonObject userObject = BodyOf(sender.requests.front())["user"].toObject();
    // QJsonObject returns its keys in sorted order, so the expected list is alphabetical.
    EXPECT_EQ(userObject.keys(), (QStringList {"id", "ip_address", "username"}));
    EXPECT_EQ(userObject["username"].toString(), "line one\nline two \\ end");
}

// ---------------------------------------------------------------------------------------------

TEST(CrashReporterTest, CloseRestoresTheHandlersFoundAtInit)
{
    // Runs inside the test process itself, so the real handlers are saved first and put back at
    // the end; otherwise later tests would run with the empty handler.
    hxtest::TempDir folder;
    struct sigaction mine {};
    // A lambda without captures converts to the plain function pointer sa_handler needs, and its
    // address is what identifies this handler later.
    mine.sa_handler = [](int) {};
    sigemptyset(&mine.sa_mask);
    struct sigaction saved[2] {};
    const int numbers[2] = {SIGSEGV, SIGABRT};
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(::sigaction(numbers[i], &mine, &saved[i]), 0);

    {
        NextStart start(folder.path());
        ASSERT_EQ(start.result, HXCrashReport::kInitOk);
        for (const int number : numbers) {
            struct sigaction current {};
            ::sigaction(number, nullptr, &current);
            // Shows that the reporter really took the signal over; without this the check after
            // Close would also pass if Init had installed nothing.
            EXPECT_NE(current.sa_handler, mine.sa_handler) << number;
        }
    }
    for (int i = 0; i < 2; ++i) {
        // One call does both jobs: it puts the original handler back and reports the one it
        // replaced, which must be ours again after Close.
        struct sigaction current {};
        ::sigaction(numbers[i], &saved[i], &current);
        EXPECT_EQ(current.sa_handler, mine.sa_handler) << numbers[i];
    }
}

TEST(CrashReporterTest, AnUnusableDatabaseFolderFailsInitAndInstallsNothing)
{
    hxtest::TempDir folder;
    const std::string file = folder.write("not-a-folder", "x");
    struct sigaction before {};
    ::sigaction(SIGSEGV, nullptr, &before);
    // Three unusable paths: none at all, an ordinary file where a folder is needed, and a folder
    // below a file, which cannot be created.
    for (const std::string& path : {std::string(), file, file + "/CrashDump"}) {
        SCOPED_TRACE(path);
        NextStart start(path);
        EXPECT_EQ(start.result, HXCrashReport::kInitNoDatabase);
        struct sigaction after {};
        ::sigaction(SIGSEGV, nullptr, &after);
        // Compared while the failed start is still in scope, so an unchanged handler is due to
        // Init and not to a later Close.
        EXPECT_EQ(after.sa_handler, before.sa_handler);
    }
}

// ---------------------------------------------------------------------------------------------

struct DsnCase {
    // Also used as the trace text, so a failure names the address it came from.
    const char* dsn;
    const char* storeUrl;   // empty: not a DSN
    const char* publicKey;
};

// Valid rows cover a port, a bracketed IPv6 host, a path prefix kept in front of "/api/", and a
// key followed by a second part. An invalid row has an empty storeUrl and differs from a valid
// address in a small detail.
TEST(CrashDsnTest, ParsesTheIngestAddress)
{
    // A host label may have at most 63 characters, so 64 is the first length to be refused. The
    // string is a named variable because the table keeps just a pointer to its text.
    const std::string longLabel = "https://0123456789abcdef0123456789abcdef@" + std::string(64, 'a') + ".example.test/42";
    const DsnCase cases[] = {
        {"https://0123456789abcdef0123456789abcdef@crash.example.test/42", "https://crash.example.test/api/42/store/",
         "0123456789abcdef0123456789abcdef"},
        {"https://0123456789ABCDEF0123456789ABCDEF@127.0.0.1:8443/7", "https://127.0.0.1:8443/api/7/store/",
         "0123456789ABCDEF0123456789ABCDEF"},
        {"https://0123456789abcdef0123456789abcdef@ingest.example.test/relay/v1/42",
         "https://ingest.example.test/relay/v1/api/42/store/", "0123456789abcdef0123456789abcdef"},
        {"https://0123456789abcdef0123456789abcdef:fedcba9876543210@[::1]:9000/5", "https://[::1]:9000/api/5/store/",
         "0123456789abcdef0123456789abcdef"},
        {"http://0123456789abcdef0123456789abcdef@crash.example.test/42", "", ""},
        {"https://0123456789abcdef0123456789abcde@crash.example.test/42", "", ""},     // 31 digits
        {"https://0123456789abcdef0123456789abcdeg@crash.example.test/42", "", ""},    // not hex
        {"https://0123456789abcdef0123456789abcdef@crash.example.test/", "", ""},      // no project
        {"https://0123456789abcdef0123456789abcdef@crash.example.test/4x2", "", ""},
        {"https://0123456789abcdef0123456789abcdef@crash.example.test", "", ""},
        {"https://0123456789abcdef0123456789abcdef@/42", "", ""},
        {"https://0123456789abcdef0123456789abcdef@crash.example.test:port/42", "", ""},
        {"https://0123456789abcdef0123456789abcdef@crash.example.test/42?x=1", "", ""},
        {"https://0123456789abcdef0123456789abcdef@crash.example.test/../42", "", ""},
        {"https://crash.example.test/0123456789abcdef0123456789abcdef@x/42", "", ""},
        // Host names as Qt reads them: no empty label, no label starting or ending with '-'.
        {"https://0123456789abcdef0123456789abcdef@120.7..01:40001/42", "", ""},
        {"https://0123456789abcdef0123456789abcdef@.crash.example.test/42", "", ""},
        {"https://0123456789abcdef0123456789abcdef@crash.example.test./42", "", ""},
        {"https://0123456789abcdef0123456789abcdef@crash.-example.test/42", "", ""},
        {"https://0123456789abcdef0123456789abcdef@[:.1]:43/42", "", ""},
        {"https://0123456789abcdef0123456789abcdef@crash.example.test:65536/42", "", ""},
        {longLabel.c_str(), "", ""},
        {"https://0123456789abcdef0123456789abcdef@[::1]:090001/42", "", ""},
        {"https://0123456789abcdef0123456789abcdef@crash.example.test:65535/42",
         "https://crash.example.test:65535/api/42/store/", "0123456789abcdef0123456789abcdef"},
        {"https://0123456789abcdef0123456789abcdef@[fe80::1:2]/42", "https://[fe80::1:2]/api/42/store/",
         "0123456789abcdef0123456789abcdef"},
        {"https://0123456789abcdef0123456789abcdef@crash_1.example-2.test/42",
         "https://crash_1.example-2.test/api/42/store/", "0123456789abcdef0123456789abcdef"},
        {"", "", ""},
    };
    // A NUL inside the address.
    EXPECT_FALSE(HXCrashReport::CrashDsn::Parse(std::string("https://0123456789abcdef0123456789abcdef@[::2\0]:43/7", 52)));
    for (const DsnCase& c : cases) {
        SCOPED_TRACE(c.dsn);
        const std::optional<HXCrashReport::CrashDsn> dsn = HXCrashReport::CrashDsn::Parse(c.dsn);
        HXCrashReport::CrashReportOptions options;
        // The options must accept exactly what the parser accepts, so both are asked about every
        // row.
        EXPECT_EQ(options.SetDsn(c.dsn), dsn.has_value());
        if (std::string(c.storeUrl).empty()) {
            EXPECT_FALSE(dsn.has_value());
            // A refused DSN leaves nothing behind in the options.
            EXPECT_TRUE(options.Dsn().empty());
            continue;
        }
        // Stops the test before an empty optional is dereferenced.
        ASSERT_TRUE(dsn.has_value());
        EXPECT_EQ(dsn->StoreUrl(), c.storeUrl);
        EXPECT_EQ(dsn->PublicKey(), c.publicKey);
        // One row has this second part after the key and a colon; it must not find its way into
        // the store address. For the other rows the check holds anyway.
        EXPECT_EQ(dsn->StoreUrl().find("fedcba9876543210"), std::string::npos);
    }
}

} // namespace
