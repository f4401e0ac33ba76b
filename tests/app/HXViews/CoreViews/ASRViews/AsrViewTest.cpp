// The recordings page over a scripted audio source, the fake cloud and the recording main
// window: a recording from the agreement to its processed row, which headsets and regions make
// recording and transcription available, the transcription request signed out and signed in,
// sign-out, renaming and deleting (also refused as an unprivileged user), the missing-file
// dialog, the filter, the salvage of interrupted recordings at construction, and the guards of a
// device switch and of closing the main window while a recording runs.

#include "HXViews/CoreViews/ASRViews/AsrView.h"

#include "BackService/AsrBackService/AsrRecordingInfoConfig.h"
#include "BackService/AsrBackService/AsrTranscribeTool.h"
#include "BackService/AsrBackService/AsrTranscribeToolManager.h"
#include "BackService/AsrBackService/WaveFile.h"
#include "BackService/UserConfig.h"
#include "Common/CUtility.h"
#include "Common/CoreLinks.h"
#include "ConfigManager/AppConfig.h"
#include "ConfigManager/DataPath.h"
#include "Controls/HXIconButton.h"
#include "Controls/HXLineEditEx.h"
#include "Controls/HXToolButton.h"
#include "Controls/IconLabel.h"
#include "Controls/ShowInExplorer.h"
#include "HXViews/CoreViews/ASRViews/AsrFileList/AsrFileListView.h"
#include "HXViews/CoreViews/ASRViews/AsrFileList/Items/AsrFileItem.h"
#include "HXViews/CoreViews/ASRViews/AsrFileList/Items/AsrRecordingListItem.h"
#include "HXViews/CoreViews/ASRViews/AsrOrder/AsrOrderView.h"
#include "HXViews/CoreViews/ASRViews/AsrPlayer/AsrMediaPlayerView.h"
#include "HXViews/CoreViews/ASRViews/AsrRecording/AsrRecordingButton.h"
#include "HXViews/CoreViews/ASRViews/AsrRecording/AsrRecordingView.h"
#include "WebApi/AsrWebApi.h"
#include "../../../Controls/MessageBoxAnswerer.h"
#include "FakeCloud.h"
#include "ScriptedAudioDevice.h"
#include "hxtest/FakeMainWindowServices.h"
#include "RunAsNobody.h"
#include "hxtest/QtTestMain.h"
#include "hxtest/SignalWait.h"

#include <HXEventBus/EventBus.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QListWidget>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QtEndian>
#include <QtTest>

#include <quazip5/JlCompress.h>

#include <csignal>
#include <cstdio>
#include <unistd.h>

using asrtest::ScriptedAudioDevice;
using namespace AsrModels;

namespace {

// One scripted audio block. At 16-bit mono and 16 kHz, 240 bytes are 120 samples, or 7.5 ms, so
// the file sizes the tests expect are 44 header bytes plus a multiple of this.
constexpr int kBlockBytes = 240;

// Read from AppConfig on each call, so the folder follows SetRecordingPath. A test that points the
// setting elsewhere must keep the old value itself, as aFailedProcessingKeepsTheRecord does.
QString Folder()
{
    return AppConfig::GetRecordingPath();
}

QString ListFile()
{
    return DataPath::GetConfigsPath() + "/AsrAudioInfoConfig.json";
}

// The marker of a recording that is not yet listed. The tests expect it to exist from the start of
// a recording until its processing has ended, and to survive a kill or a failed processing.
QString RecordFile()
{
    return AsrRecordingView::GetRecordingInfoConfigPath();
}

// Samples alternate between -amplitude and +amplitude, starting negative: Tone(4, 3000) holds
// -3000, 3000 in little-endian order. The content is fixed, so a test can compare a mix byte for
// byte.
QByteArray Tone(int bytes, qint16 amplitude)
{
    QByteArray pcm(bytes, '\0');
    // Stops before a lone last byte: with an odd count that byte stays zero and nothing is written
    // past the end.
    for (int i = 0; i + 1 < bytes; i += 2)
        qToLittleEndian(qint16((i / 2) % 2 ? amplitude : -amplitude), pcm.data() + i);
    return pcm;
}

// A file that cannot be opened reads as empty, the same as an empty file, so callers compare the
// content rather than rely on an error.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes the parent folders first, because init() removes the whole recording folder. An existing
// file is replaced, which lets a test cut or overwrite one in place.
void Write(const QString& path, const QByteArray& bytes = "RIFF")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // QVERIFY returns from the function it stands in, so it needs a void helper. Helpers that
    // return a value report failure through that value instead, as LeftMeeting does.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A stored recording with its WAV, archive and transcript text, and its result when asked.
AsrAudioInfo Stored(const QString& id, const QString& name, int mode, bool withResult = true)
{
    // Only the files are written here. The entry reaches the stored list when the result is passed
    // to Page or SaveList.
    AsrAudioInfo info;
    info.Id = id;
    info.Name = name;
    info.RecordingMode = mode;
    info.CreateTime = "2024-03-05T08:09:10Z";
    info.MixPath = Folder() + "/" + name + ".wav";
    info.ZipPath = Folder() + "/Cache/" + id;
    info.AudioDuration = 5000;
    Write(info.MixPath);
    Write(info.ZipPath, QByteArray(4000, 'z'));
    // The transcript's path is derived from the WAV's path, so renaming or deleting the recording
    // has to take this file along.
    Write(AsrFileListView::TranscriptTextPath(info.MixPath), "hello");
    if (withResult)
        Write(AsrResultFilePath(id), "{}");
    return info;
}

// Reads the list from disk through a fresh ConfigManager, so it shows what was saved and not what
// the page holds in memory. The order is the stored one; a list that does not load gives no ids.
QStringList StoredIds()
{
    ConfigManager<AsrAudioInfoConfig> file(ListFile());
    QStringList ids;
    if (file.LoadConfig()) {
        for (const auto& info : file.GetConfig()->AsrAudioInfos)
            ids << info.Id;
    }
    return ids;
}

// Replaces the whole list. It has to run before the view that should read it is constructed.
void SaveList(const std::vector<AsrAudioInfo>& stored)
{
    ConfigManager<AsrAudioInfoConfig> file(ListFile());
    auto config = std::make_shared<AsrAudioInfoConfig>();
    config->AsrAudioInfos = stored;
    file.SetConfig(config);
    QVERIFY(file.SaveConfig());
}

// Leaves a record with its Processing part at the default, as if no processing had begun. A test
// that needs that part filled builds the config itself.
void SaveRecord(const AsrRecordingInfo& record)
{
    ConfigManager<AsrRecordingInfoConfig> file(RecordFile());
    auto config = std::make_shared<AsrRecordingInfoConfig>();
    config->AsrRecordingInfo = record;
    file.SetConfig(config);
    QVERIFY(file.SaveConfig());
}

// A channel file as the recording leaves it: header and PCM, plus any stray bytes.
void WriteChannel(const QString& path, int pcmBytes, const QByteArray& tail = QByteArray())
{
    // 16 bits, one channel, 16000 Hz: 32000 bytes of PCM are one second. The tail goes in after
    // Finalise, so the header does not count it.
    WaveFile file(16, 1, 16000);
    QVERIFY(file.Create(path));
    QVERIFY(file.AppendPcm(Tone(pcmBytes, 4000)));
    QVERIFY(file.Finalise());
    if (!tail.isEmpty()) {
        QFile raw(path);
        QVERIFY(raw.open(QIODevice::Append));
        raw.write(tail);
    }
}

// Collects each announcement of whether transcription is available, in order, so a test can check
// both how many came and what the last one said.
class EnableWatcher : public EventHandler<EventModels::TranscribeEnableEvent> {
public:
    EnableWatcher() { EventBus::Global().AddHandler<EventModels::TranscribeEnableEvent>(*this); }
    // Unregisters while this object is still whole, so the global bus is not left with a handler
    // that is gone.
    ~EnableWatcher() override { RemoveRegistrations(); }
    void onEvent(EventModels::TranscribeEnableEvent& event) override { seen << event.Enabled; }
    QList<bool> seen;
};

// The page over the stored recordings, shown.
struct Page {
    // Saves the list before building the view, since the view loads it on construction. With no
    // argument that stores an empty list and wipes what was there, so tests that need the list on
    // disk to survive build an AsrView directly.
    explicit Page(const std::vector<AsrAudioInfo>& stored = {}, bool show = true)
    {
        SaveList(stored);
        view = std::make_unique<AsrView>();
        view->resize(1000, 700);
        if (show)
            view->show();
    }
    // Takes the headset away while both the view and the device still exist. The members then go
    // in reverse order of declaration, the view before the device.
    ~Page()
    {
        if (view)
            view->SetAudioDevice(nullptr);
    }
    // Finds a row whether or not the filter hides it, and gives null for an unknown id, which the
    // deletion tests use to show that a row is gone.
    AsrFileItem* Row(const QString& id) const
    {
        for (AsrFileItem* row : view->FileList()->Rows()) {
            if (row->AudioInfo().Id == id)
                return row;
        }
        return nullptr;
    }
    // Ids in list order, without rows the filter hides and without items whose widget is not an
    // AsrFileItem. The filter tests therefore see order and visibility at once.
    QStringList ShownIds() const
    {
        QStringList ids;
        QListWidget* list = view->FileList()->ListWidget();
        for (int i = 0; i < list->count(); ++i) {
            auto* row = qobject_cast<AsrFileItem*>(list->itemWidget(list->item(i)));
            if (row && !list->item(i)->isHidden())
                ids << row->AudioInfo().Id;
        }
        return ids;
    }
    // Hands over a connected headset of that product code.
    void Connect(const QString& productCode = "A6150")
    {
        // The code is set before the view gets the device, so the view can judge the headset by it
        // at once.
        device->SetProductCode(productCode);
        view->SetAudioDevice(device);
    }
    // isVisibleTo asks whether the button would show if the view were shown, so the answer does
    // not depend on the window itself being on screen.
    bool ButtonShown() const { return view->RecordingButton()->isVisibleTo(view.get()); }

    // Declared before the view so that it outlives it; the tests also keep feeding blocks and
    // reading its start count through this pointer.
    std::shared_ptr<ScriptedAudioDevice> device = std::make_shared<ScriptedAudioDevice>();
    std::unique_ptr<AsrView> view;
};

// Presses a button of the agreement dialog, once shown, after ticking its two boxes.
class AgreementAnswerer {
public:
    AgreementAnswerer()
    {
        // The agreement blocks the click that opens it, so the answer has to come from a timer
        // that fires inside the dialog's own event loop. The lambda uses this object, and the
        // timer is a member, so it cannot fire after the object is gone.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                // Skipping hidden windows keeps a dialog that was closed but not yet destroyed
                // from being answered twice.
                if (!window->isVisible() || window->objectName() != "AsrLicenseView")
                    continue;
                // A click toggles the box, so it is pressed only when it is still clear. Unlike
                // setChecked, a click also emits clicked.
                auto* haveRead = window->findChild<QCheckBox*>("checkBoxHaveRead");
                if (!haveRead->isChecked())
                    haveRead->click();
                window->findChild<QCheckBox*>("checkBoxRemberMyOption")->setChecked(true);
                window->findChild<QPushButton*>("btnConfirm")->click();
                ++answered;
            }
        });
        // A zero interval fires whenever the event loop has handled its pending events, so the
        // dialog is answered soon after it appears.
        m_timer.start(0);
    }
    int answered = 0;

private:
    QTimer m_timer;
};

// The child of the salvage test: records a meeting of `blocks` blocks per channel through the
// recording bar, says so once they are on disk, and waits to be killed.
int RunRecorder(int blocks)
{
    // Exit code 3 means no recording began, 4 that the blocks did not reach the disk within 20
    // seconds. Past those points the function does not return, so the recording is still open when
    // the parent kills it.
    auto device = std::make_shared<ScriptedAudioDevice>();
    AsrRecordingView bar(nullptr, nullptr);
    bar.SetAudioDevice(device);
    const auto record = bar.BeginRecoder(Meeting);
    if (!record)
        return 3;
    for (int i = 0; i < blocks; ++i) {
        device->Block(1, Tone(kBlockBytes, 3000));
        device->Block(0, Tone(kBlockBytes, 9000));
    }
    // With 150 blocks each channel must reach 44 + 150 * 240 = 36044 bytes. Both files are
    // awaited, because the parent computes the expected mix from the block count.
    const qint64 bytes = 44 + qint64(blocks) * kBlockBytes;
    QElapsedTimer timer;
    timer.start();
    while (QFileInfo(record->UpPath).size() != bytes || QFileInfo(record->DownPath).size() != bytes) {
        if (timer.elapsed() > 20000)
            return 4;
        // Keeps events running while waiting, for at most about 10 ms a turn, so the time limit is
        // checked regularly.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    std::printf("recorded %d\n", blocks);
    // Standard output to a pipe is buffered, and a killed process does not flush it. Without this
    // the parent would wait for a line that does not come.
    std::fflush(stdout);
    for (;;)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Channel PCM that packs slowly (no run repeats), so that a kill lands while the archive grows.
QByteArray Noise(int bytes, quint32 seed)
{
    QByteArray pcm(bytes, '\0');
    for (int i = 0; i < bytes; ++i) {
        // Unsigned arithmetic wraps by definition, so the same seed gives the same bytes on each
        // run. Only the top byte is used, since the low bits of such a generator repeat after
        // short periods.
        seed = seed * 1103515245u + 12345u;
        pcm[i] = char(seed >> 24);
    }
    return pcm;
}

// A meeting that a run left for the next start: its record and two channels of pcmBytes.
AsrRecordingInfo LeftMeeting(const QString& id, int pcmBytes)
{
    // init() removed the folder, and the channel files are created directly below Cache.
    QDir().mkpath(Folder() + "/Cache");
    AsrRecordingInfo record;
    record.Id = id;
    record.Name = "Interrupted";
    record.RecordingMode = Meeting;
    record.CreateTime = "2024-03-05T08:09:10Z";
    // The last four characters of the id name the channels: an id ending in AB04 gives UP-AB04 and
    // DOWN-AB04.
    record.UpPath = Folder() + "/Cache/UP-" + id.right(4);
    record.DownPath = Folder() + "/Cache/DOWN-" + id.right(4);
    for (const QString& path : {record.UpPath, record.DownPath}) {
        WaveFile file(16, 1, 16000);
        // The path length is the seed. The DOWN path is two characters longer than the UP path, so
        // the two channels hold different noise. On failure an empty record comes back, and
        // callers check that its Id is not empty.
        if (!file.Create(path) || !file.AppendPcm(Noise(pcmBytes, quint32(path.size()))) || !file.Finalise())
            return AsrRecordingInfo();
    }
    // Saved only once both channels are complete, so a failure here leaves no record that a page
    // would try to salvage.
    SaveRecord(record);
    return record;
}

// What the recording folder holds, relative to it, folders marked with "/".
QStringList FolderContents()
{
    QStringList entries;
    // Hidden entries are included so that a leftover temporary file cannot escape the comparison.
    QDirIterator it(Folder(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        entries << QDir(Folder()).relativeFilePath(path) + (it.fileInfo().isDir() ? "/" : "");
    }
    // Directory order is unspecified, so sorting makes the result comparable: "Cache/" comes
    // before its own files, and those before "Interrupted.wav".
    entries.sort();
    return entries;
}

// The child of the kill tests: a page whose salvage processes the recording left for it; it
// runs until killed.
int RunProcessing()
{
    // A plain AsrView and not a Page: Page would first save a list of its own. The salvage starts
    // in the constructor, and the loop below lets its later steps run until the kill.
    AsrView page;
    for (;;)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The first file of the recording folder (its subfolders too) whose path relative to it matches
// and that holds more than minimumBytes; empty when none does yet.
QString GrownFile(const QRegularExpression& pattern, qint64 minimumBytes)
{
    QDirIterator it(Folder(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The match is on the relative path, so a pattern can tell a file in Cache from one at the
        // top. The size must exceed the minimum, which shows that writing is well under way and
        // not just begun.
        if (pattern.match(QDir(Folder()).relativeFilePath(path)).hasMatch() && it.fileInfo().size() > minimumBytes)
            return path;
    }
    return QString();
}

} // namespace

// QtTest runs the private slots in the order declared, each once per row of its _data function,
// with init() before and cleanup() after every run. The fake cloud, the window services and the
// sign-in counter live for the whole class, so state left in them must be reset in init().
class AsrViewTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theWholeRoad();
    void availability_data();
    void availability();
    void transcriptionRefusals_data();
    void transcriptionRefusals();
    void signedInTranscription();
    void aRecordingRenamedWhileTranscribed();
    void signOutClearsEveryRow();
    void renameAndDelete();
    void deniedFileChanges_data();
    void deniedFileChanges();
    void aMissingFileOffersTheFolderAndDeletion_data();
    void aMissingFileOffersTheFolderAndDeletion();
    void filterByKind();
    void salvageAtConstruction_data();
    void salvageAtConstruction();
    void aFailedProcessingKeepsTheRecord();
    void thePageWaitsForItsSalvage();
    void closingWhileProcessing();
    void anUnreadableListIsKeptAside();
    void aKilledProcessingLeavesNothingStale_data();
    void aKilledProcessingLeavesNothingStale();
    void aProcessingThatWroteItsFilesIsListed_data();
    void aProcessingThatWroteItsFilesIsListed();
    void deviceSwitchWhileRecording_data();
    void deviceSwitchWhileRecording();
    void closingTheMainWindow_data();
    void closingTheMainWindow();

private:
    // As the user configuration does on the account worker's report.
    static void SignIn();
    static void SignOut();
    bool StartRecording(Page& page, AsrRecordingMode mode);

    std::unique_ptr<hxtest::FakeCloud> m_cloud;
    hxtest::FakeMainWindowServices m_window;
    // Counts the page's requests to show the sign-in, which arrive through the showSignIn link.
    int m_signIns = 0;
};

void AsrViewTest::initTestCase()
{
    // The cloud has to be up before init() runs, because init() clears it and takes the web API's
    // base address from it.
    m_cloud = std::make_unique<hxtest::FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    AppConfig::Init();
    // Redirected into the test's home before any page exists, as init() deletes this folder with
    // all its content.
    AppConfig::SetRecordingPath(hxtest::TestHome() + "/Recordings");
    m_window.install();
    // The links are copied after the window services are installed and only showSignIn is
    // replaced, so the others stay as they were.
    CoreLinks::Links links = CoreLinks::Get();
    links.showSignIn = [this] { ++m_signIns; };
    CoreLinks::Install(links);
    // Waits of 10 to 30 ms let a job notice a changed status almost at once. They are set before
    // any job can start.
    AsrTranscribeTool::Waits waits;
    waits.pollMs = 30;
    waits.retryMs = 30;
    waits.prepareRetryMs = 10;
    waits.sliceMs = 10;
    AsrTranscribeTool::SetWaits(waits);
}

// Each data row starts from nothing on disk, signed out, in region US and with the agreement
// already given. A test that wants something else sets it up itself, before it builds its page.
void AsrViewTest::init()
{
    QDir(Folder()).removeRecursively();
    QDir(DataPath::GetConfigsPath() + "/AsrResult").removeRecursively();
    QFile::remove(ListFile());
    QFile::remove(RecordFile());
    UserConfig::SetCurrentUser(LoginUserInfo());
    CUtility::setRegionAbbr("US");
    // StartRecording would otherwise stop at the agreement dialog. theWholeRoad switches it back
    // on to test that dialog.
    AppConfig::SetDontShowAsrLicense(true);
    QVERIFY(m_cloud->Clear());
    AsrWebApi::GetInstance()->SetBaseUrl(m_cloud->Url("app", "/v1"));
    m_signIns = 0;
}

// Runs after a failed test as well. Waiting until no job is alive keeps a worker of this test from
// writing files or sending requests during the next one.
void AsrViewTest::cleanup()
{
    UserConfig::SetCurrentUser(LoginUserInfo());
    AsrTranscribeToolManager::GetInstance()->UninitTranscribeTools();
    QTRY_COMPARE_WITH_TIMEOUT(AsrTranscribeToolManager::GetInstance()->LiveJobCount(), 0, 60000);
}

void AsrViewTest::SignIn()
{
    LoginUserInfo user;
    user.UserId = "ada";
    user.Email = "ada@example.com";
    user.Token = "token-ada";
    // The token and the current user are in place before the event goes out, so a handler that
    // asks for them finds the new user.
    AsrWebApi::GetInstance()->SetUserToken(user.Token);
    UserConfig::SetCurrentUser(user);
    EventModels::LoginEvent event;
    event.IsLogout = 0;
    event.UserInfo = user;
    EventBus::Global().Publish(event);
}

void AsrViewTest::SignOut()
{
    // The user is cleared first, so handlers of the logout already see nobody signed in.
    UserConfig::SetCurrentUser(LoginUserInfo());
    EventModels::LoginEvent event;
    event.IsLogout = 1;
    EventBus::Global().Publish(event);
}

// The result is read straight after the press, so a message box or agreement that comes up must be
// answered from inside the call: the caller creates its answerer first.
bool AsrViewTest::StartRecording(Page& page, AsrRecordingMode mode)
{
    page.view->OnRecordingButtonPressed(mode);
    return page.view->RecordingBar()->IsRecording();
}

void AsrViewTest::theWholeRoad()
{
    AppConfig::SetDontShowAsrLicense(false);
    // The stored meeting is there to show two things later: that the filter hides it, and that a
    // new recording is listed ahead of it.
    Page page({Stored("OLD", "Old", Meeting)});
    page.Connect();
    // Voice memos only: the end of the processing shows every kind again.
    page.view->MeetingAction()->trigger();
    QVERIFY(!page.view->AllAction()->isChecked());
    QCOMPARE(page.ShownIds(), QStringList());
    QVERIFY(page.ButtonShown());

    // Created before the press: the click on the meeting button below returns only when the
    // agreement has been answered.
    AgreementAnswerer agreement;
    // This only opens the choice of kinds. The recording begins with the click on the meeting
    // button that follows.
    page.view->findChild<QAbstractButton*>("AsrRecordingStartButton")->click();
    QVERIFY(page.view->RecordingButton()->IsOpen());
    page.view->findChild<HXToolButton*>("MeetingRecordingButton")->InnerButton()->click();
    QCOMPARE(agreement.answered, 1);
    QVERIFY(AppConfig::GetDontShowAsrLicense());
    QVERIFY(page.view->RecordingBar()->IsRecording());
    QVERIFY(page.view->RecordingBar()->isVisible());
    QVERIFY(!page.ButtonShown());
    QVERIFY(page.view->FileList()->RecordingRow());
    QVERIFY(QFile::exists(RecordFile()));
    // The loading indicator came off the main window's mask.
    QVERIFY(m_window.widgetsOnMask().isEmpty());
    // Taken while the recording runs, because its paths and id are needed after it has ended.
    const auto record = page.view->RecordingBar()->CurrentRecord();

    // 100 blocks of 240 bytes per channel make 24000 bytes of PCM, so the file awaited below is
    // 24044 bytes long.
    for (int i = 0; i < 100; ++i) {
        page.device->Block(1, Tone(kBlockBytes, 3000));
        page.device->Block(0, Tone(kBlockBytes, 9000));
    }
    QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(record->DownPath).size(), qint64(44 + 100 * kBlockBytes), 10000);
    // The spy has to listen before the end button is pressed, or a quick finish would be missed.
    QSignalSpy processed(page.view->FileList(), &AsrFileListView::ProcessAudioFinished);
    page.view->findChild<QAbstractButton*>("AsrRecordingEndButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!page.view->RecordingBar()->isVisible(), 10000);
    // The bar disappears first and the processing ends later, so each has its own wait. Exactly
    // one finish is expected.
    QTRY_COMPARE_WITH_TIMEOUT(processed.count(), 1, 30000);

    QCOMPARE(StoredIds(), (QStringList{record->Id, "OLD"}));
    QCOMPARE(page.ShownIds(), (QStringList{record->Id, "OLD"}));
    QVERIFY(!page.view->FileList()->RecordingRow());
    QVERIFY(!QFile::exists(RecordFile()));
    QVERIFY(page.view->AllAction()->isChecked());
    QVERIFY(page.view->MeetingAction()->isChecked());
    QVERIFY(page.ButtonShown());
    // More than the 44 header bytes, so the mix holds audio.
    QVERIFY(QFileInfo(page.Row(record->Id)->AudioInfo().MixPath).size() > 44);
}

// The column records says whether a recording may start, enabled whether transcription is offered.
// The two differ for regions JP and CN, which refuse only transcription. The headset A6152X
// refuses both, although A6152 and the longer code A6150B are accepted. The lower-case jp does not
// count as JP.
void AsrViewTest::availability_data()
{
    QTest::addColumn<QString>("productCode");
    QTest::addColumn<QString>("region");
    QTest::addColumn<bool>("records");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("A6150B") << "A6150B" << "US" << true << true;
    QTest::newRow("A6152X") << "A6152X" << "US" << false << false;
    QTest::newRow("A6152") << "A6152" << "US" << true << true;
    QTest::newRow("region JP") << "A6150" << "JP" << true << false;
    QTest::newRow("region CN") << "A6150" << "CN" << true << false;
    QTest::newRow("region jp") << "A6150" << "jp" << true << true;
}

void AsrViewTest::availability()
{
    QFETCH(QString, productCode);
    QFETCH(QString, region);
    QFETCH(bool, records);
    QFETCH(bool, enabled);
    CUtility::setRegionAbbr(region);
    EnableWatcher watcher;
    // Both recordings are stored without a result, so their rows can show only the transcribe
    // action or none.
    Page page({Stored("A", "a", Meeting, false), Stored("B", "b", VoiceMemo, false)});
    // Without a headset seen, nothing is available.
    QCOMPARE(watcher.seen, QList<bool>{false});
    page.Connect(productCode);
    QCOMPARE(watcher.seen.last(), enabled);
    // This depends on the headset alone: with A6150 in region JP it is true while transcription
    // stays disabled.
    QCOMPARE(page.view->HasTranscribeDevice(), productCode != "A6152X");
    for (const char* id : {"A", "B"})
        QCOMPARE(page.Row(id)->ActionStack()->currentIndex(),
                 int(enabled ? AsrFileItem::TranscribePage : AsrFileItem::NoActionPage));
    QCOMPARE(page.view->Player()->findChild<QWidget*>("AsrTrans")->isVisibleTo(page.view->Player()), enabled);

    // A region change is announced too, compared exactly.
    const bool supported = page.view->HasTranscribeDevice();
    // For A6150 and JP, US announces true and the return to JP announces false. For A6152X both
    // announcements are false, as a region cannot make up for the headset.
    EventModels::RegionChangedEvent change;
    change.Region = "US";
    EventBus::Global().Publish(change);
    QCOMPARE(watcher.seen.last(), supported);
    change.Region = region;
    EventBus::Global().Publish(change);
    QCOMPARE(watcher.seen.last(), enabled);

    // In place before the attempt, since a refusal opens a box that blocks until it is answered.
    kittest::MessageBoxAnswerer answerer({"msgBoxOkBtn"});
    QCOMPARE(StartRecording(page, VoiceMemo), records);
    if (!records) {
        QCOMPARE(answerer.Texts(), QStringList{"Please connect the device that supports recording and then record."});
        // The refusal comes before the audio source is touched.
        QCOMPARE(page.device->starts.load(), 0);
        QVERIFY(page.ButtonShown());
        return;
    }
    // Ended without audio: nothing to keep, and the record goes.
    QSignalSpy processed(page.view->FileList(), &AsrFileListView::ProcessAudioFinished);
    // No block was delivered. The processing still reports its end once, which is what lets the
    // page drop the record and show its button again.
    page.view->RecordingBar()->EndRecording();
    QTRY_COMPARE_WITH_TIMEOUT(processed.count(), 1, 30000);
    QCOMPARE(StoredIds(), (QStringList{"A", "B"}));
    QVERIFY(!QFile::exists(RecordFile()));
    QVERIFY(page.ButtonShown());
}

// Here signIns is how often the sign-in must have been opened: once for "Log in", not at all for
// the other answers.
void AsrViewTest::transcriptionRefusals_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("signIns");
    QTest::newRow("mix gone") << "mix gone" << "msgBoxOkBtn" << "Transcription file does not exist" << 0;
    QTest::newRow("archive gone") << "zip gone" << "msgBoxOkBtn" << "Transcription file does not exist" << 0;
    QTest::newRow("signed out, log in") << "signed out" << "Log in" << "Please log in to Helmix" << 1;
    QTest::newRow("signed out, not now") << "signed out" << "Not now" << "Please log in to Helmix" << 0;
}

void AsrViewTest::transcriptionRefusals()
{
    QFETCH(QString, how);
    QFETCH(QString, answer);
    QFETCH(QString, message);
    QFETCH(int, signIns);
    const AsrAudioInfo info = Stored("A", "a", Meeting, false);
    Page page({info});
    // The headset makes the transcribe button available; without it the refusal under test could
    // not be reached.
    page.Connect();
    // Removed after the page was built, so the check has to happen at the press and not when the
    // list loads.
    if (how == "mix gone")
        QFile::remove(info.MixPath);
    if (how == "zip gone")
        QFile::remove(info.ZipPath);
    kittest::MessageBoxAnswerer answerer({answer});
    page.Row("A")->TranscribeButton()->click();
    QCOMPARE(answerer.Texts(), QStringList{message});
    QCOMPARE(m_signIns, signIns);
    // A refused request opens no order dialog and sends nothing to the cloud.
    QVERIFY(!page.view->findChild<AsrOrderView*>());
    QVERIFY(m_cloud->RequestsUnder("/v1/asr/").isEmpty());
}

void AsrViewTest::signedInTranscription()
{
    // Status 1 keeps the job running until the test sends status 2. Set before the job exists, it
    // cannot finish before the checks in between.
    QVERIFY(m_cloud->Control({{"op", "asr.statuses"}, {"asr_id", "asr-0001"}, {"statuses", QJsonArray{1}}})["ok"].toBool());
    const AsrAudioInfo info = Stored("A", "Weekly", Meeting, false);
    Page page({info});
    page.Connect();
    // The page has the job manager restore the user's jobs at sign-in.
    SignIn();
    // The restore runs in the background, and a transcription ordered before it is done would not
    // meet a ready manager.
    QTRY_VERIFY_WITH_TIMEOUT(AsrTranscribeToolManager::GetInstance()->IsInitialised(), 10000);
    QWidget* playerButton = page.view->Player()->findChild<QWidget*>("AsrTrans");
    QVERIFY(playerButton->isEnabled());

    // The dialog sits on the page's own mask; Continue starts the job.
    QTimer dialog;
    // The row's click below returns only after the dialog is answered, so a timer presses Continue
    // from inside it. Until the button is enabled, each tick passes without effect.
    connect(&dialog, &QTimer::timeout, [&] {
        AsrOrderView* order = page.view->findChild<AsrOrderView*>();
        if (order && order->isVisible() && order->ContinueButton()->isEnabled()) {
            order->JapaneseButton()->click();
            order->ContinueButton()->click();
        }
    });
    dialog.start(0);
    page.Row("A")->TranscribeButton()->click();
    dialog.stop();
    // The player offers transcription of the same recording, so its button is switched off once
    // the job is ordered.
    QVERIFY(!playerButton->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!page.view->findChild<AsrOrderView*>(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_cloud->RequestsUnder("/v1/asr/async").isEmpty(), 60000);
    // The choice of Japanese in the dialog has to reach the request as ja-JP.
    QCOMPARE(m_cloud->RequestsUnder("/v1/asr/async")[0].JsonBody()["audio_language"].toString(), QString("ja-JP"));
    AsrFileItem* row = page.Row("A");
    QTRY_VERIFY_WITH_TIMEOUT(row->IsTranscribing(), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(row->ProgressBar()->isVisibleTo(row) && row->StatusPill()->isVisibleTo(row), 10000);

    // A recording being transcribed is not deleted.
    kittest::MessageBoxAnswerer answerer({"msgBoxYesBtn", "msgBoxOkBtn"});
    // Two boxes follow: the confirmation first, then the refusal. The running job is thus checked
    // only after the user has said yes.
    emit row->DeleteAsrFile(row);
    QCOMPARE(answerer.Texts(), (QStringList{"Recording cannot be stored once you delete it",
                                            "Unable to delete file while transcribing"}));
    QVERIFY(page.Row("A"));
    QVERIFY(QFile::exists(info.MixPath));

    // Ends the job: the row moves to its transcribed page and the result is on disk.
    QVERIFY(m_cloud->Control({{"op", "asr.statuses"}, {"asr_id", "asr-0001"}, {"statuses", QJsonArray{2}}})["ok"].toBool());
    QTRY_COMPARE_WITH_TIMEOUT(row->ActionStack()->currentIndex(), int(AsrFileItem::TranscribedPage), 60000);
    QVERIFY(!row->IsTranscribing());
    QVERIFY(HasAsrResult("A"));
}

void AsrViewTest::aRecordingRenamedWhileTranscribed()
{
    QVERIFY(m_cloud->Control({{"op", "asr.statuses"}, {"asr_id", "asr-0001"}, {"statuses", QJsonArray{1}}})["ok"].toBool());
    const AsrAudioInfo info = Stored("A", "Weekly", Meeting, false);
    // Stored() wrote a transcript, and the rename would carry it along. With it removed, any
    // Renamed.txt at the end was written by the job.
    QVERIFY(QFile::remove(AsrFileListView::TranscriptTextPath(info.MixPath)));
    Page page({info});
    page.Connect();
    SignIn();
    QTRY_VERIFY_WITH_TIMEOUT(AsrTranscribeToolManager::GetInstance()->IsInitialised(), 10000);
    QTimer dialog;
    connect(&dialog, &QTimer::timeout, [&] {
        AsrOrderView* order = page.view->findChild<AsrOrderView*>();
        if (order && order->isVisible() && order->ContinueButton()->isEnabled())
            order->ContinueButton()->click();
    });
    dialog.start(0);
    page.Row("A")->TranscribeButton()->click();
    dialog.stop();
    // The same row object is used through rename, completion and deletion, so the page must keep
    // it rather than build a new one.
    AsrFileItem* row = page.Row("A");
    QTRY_VERIFY_WITH_TIMEOUT(row->IsTranscribing(), 60000);
    // The job has asked for its status under the old name by now, so the rename falls in the
    // middle of it.
    QTRY_VERIFY_WITH_TIMEOUT(!m_cloud->RequestsUnder("/v1/asr/asr-0001").isEmpty(), 60000);

    row->NameEdit()->setText("Renamed");
    emit row->NameEdit()->editingFinished();
    QVERIFY(QFile::exists(Folder() + "/Renamed.wav"));
    QVERIFY(m_cloud->Control({{"op", "asr.statuses"}, {"asr_id", "asr-0001"}, {"statuses", QJsonArray{2}}})["ok"].toBool());
    QTRY_COMPARE_WITH_TIMEOUT(row->ActionStack()->currentIndex(), int(AsrFileItem::TranscribedPage), 60000);
    // The transcript is written under the name the recording has when the result comes.
    QVERIFY(!QFile::exists(Folder() + "/Weekly.txt"));
    // Either speaker may open the transcript, so both labels are accepted.
    QVERIFY(ReadAll(Folder() + "/Renamed.txt").startsWith("Me 00:") || ReadAll(Folder() + "/Renamed.txt").startsWith("Others 00:"));

    // Deleting it leaves none of its files.
    kittest::MessageBoxAnswerer answerer({"msgBoxYesBtn"});
    emit row->DeleteAsrFile(row);
    QVERIFY(!page.Row("A"));
    // Only the empty Cache folder remains: the mix, the archive and the transcript are gone.
    QCOMPARE(FolderContents(), QStringList{"Cache/"});
    QVERIFY(!HasAsrResult("A"));
}

void AsrViewTest::signOutClearsEveryRow()
{
    Page page({Stored("A", "a", Meeting, false), Stored("B", "b", VoiceMemo, false)});
    page.Connect();
    SignIn();
    AsrTranscribeToolManager* manager = AsrTranscribeToolManager::GetInstance();
    QTRY_VERIFY_WITH_TIMEOUT(manager->IsInitialised(), 10000);
    for (const char* id : {"A", "B"}) {
        // The manager's signals are emitted by hand, with no job behind them. Sign-out therefore
        // has to clear the rows themselves and cannot rely on jobs reporting their end.
        emit manager->TranscribeStart(id);
        emit manager->TranscribeProgress(id, 40);
        QVERIFY(page.Row(id)->IsTranscribing());
    }
    SignOut();
    QTRY_VERIFY_WITH_TIMEOUT(!manager->IsInitialised(), 10000);
    for (const char* id : {"A", "B"}) {
        AsrFileItem* row = page.Row(id);
        QVERIFY(!row->IsTranscribing());
        QVERIFY(!row->ProgressBar()->isVisibleTo(row));
        // Back to the transcribe action, because the headset is still connected and the region
        // allows it.
        QCOMPARE(row->ActionStack()->currentIndex(), int(AsrFileItem::TranscribePage));
    }
}

void AsrViewTest::renameAndDelete()
{
    const AsrAudioInfo first = Stored("A", "Weekly sync", Meeting);
    const AsrAudioInfo second = Stored("B", "Other", VoiceMemo);
    SignIn();
    // Neither entry has an AsrID, so they differ only in the recording they name. Deleting A must
    // match on that and leave B's entry in place.
    AsrTranscribeInfo waiting;  // started, no AsrID yet
    waiting.AsrAudioInfoId = "B";
    AsrTranscribeInfo mine;
    mine.AsrAudioInfoId = "A";
    UserConfig::UpdateAsrTranscribeInfo(waiting);
    UserConfig::UpdateAsrTranscribeInfo(mine);
    Page page({first, second});

    AsrFileItem* row = page.Row("A");
    // The dots are the point: the transcript must become "Team v2.1 review.txt", so only the last
    // suffix may be treated as an extension.
    row->NameEdit()->setText("Team v2.1 review");
    emit row->NameEdit()->editingFinished();
    const QString wave = Folder() + "/Team v2.1 review.wav";
    QVERIFY(QFile::exists(wave));
    QVERIFY(QFile::exists(Folder() + "/Team v2.1 review.txt"));
    QVERIFY(!QFile::exists(first.MixPath));
    // Read again from disk, since the rename must be saved and not merely shown.
    ConfigManager<AsrAudioInfoConfig> file(ListFile());
    QVERIFY(file.LoadConfig());
    QCOMPARE(file.GetConfig()->AsrAudioInfos.at(0).MixPath, wave);
    QCOMPARE(file.GetConfig()->AsrAudioInfos.at(0).Name, QString("Team v2.1 review"));

    kittest::MessageBoxAnswerer answerer({"msgBoxYesBtn"});
    emit row->DeleteAsrFile(row);
    QVERIFY(!page.Row("A"));
    for (const QString& path : {wave, QString(Folder() + "/Team v2.1 review.txt"), first.ZipPath, AsrResultFilePath("A")})
        QVERIFY2(!QFile::exists(path), qPrintable(path));
    QCOMPARE(StoredIds(), QStringList{"B"});
    QCOMPARE(UserConfig::GetAsrTranscribeInfos().size(), size_t(1));
    QCOMPARE(UserConfig::GetAsrTranscribeInfos().at(0).AsrAudioInfoId, QString("B"));
    QVERIFY(QFile::exists(second.MixPath));
}

void AsrViewTest::deniedFileChanges_data()
{
    QTest::addColumn<bool>("rename");
    QTest::newRow("delete") << false;
    QTest::newRow("rename") << true;
}

void AsrViewTest::deniedFileChanges()
{
    QFETCH(bool, rename);
    // Root ignores permission bits, so the refusal can only be produced as an unprivileged user.
    // QtTest counts initTestCase, one data row and cleanupTestCase, which makes the 3 passed
    // expected here.
    HX_RUN_AS_NOBODY("deniedFileChanges", 120000, "Totals: 3 passed, 0 failed");
    const AsrAudioInfo info = Stored("A", "Weekly sync", Meeting);
    Page page({info});
    // Renaming or deleting a file needs write permission on its folder and not on the file. The
    // folder stays readable, so the page still finds the recording.
    QVERIFY(QFile::setPermissions(Folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    kittest::MessageBoxAnswerer answerer({"msgBoxYesBtn", "msgBoxOkBtn"});
    AsrFileItem* row = page.Row("A");
    const QString opened = "it has been opened in other softwares, please close it and try it again.";
    if (rename) {
        row->NameEdit()->setText("Elsewhere");
        emit row->NameEdit()->editingFinished();
        QCOMPARE(answerer.Texts(), QStringList{"Sorry, you cannot rename the recording because " + opened});
        // The edit field falls back to the old name when the rename is refused.
        QCOMPARE(row->NameEdit()->text(), QString("Weekly sync"));
    } else {
        emit row->DeleteAsrFile(row);
        QCOMPARE(answerer.Texts(), (QStringList{"Recording cannot be stored once you delete it",
                                                "Sorry, you cannot delete the recording because " + opened}));
        QVERIFY(page.Row("A"));
    }
    // Given back before the final checks, as a read-only folder could not be emptied by the next
    // init().
    QVERIFY(QFile::setPermissions(Folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    // A refused change must be complete in its refusal. The result file lies outside the locked
    // folder and could have been deleted, so its presence shows that nothing was removed on the
    // way.
    for (const QString& path : {info.MixPath, AsrFileListView::TranscriptTextPath(info.MixPath), AsrResultFilePath("A")})
        QVERIFY2(QFile::exists(path), qPrintable(path));
    QCOMPARE(StoredIds(), QStringList{"A"});
}

// Deletion takes two steps: Delete in the first box and Delete again in the confirmation. Cancel
// at either one keeps the entry.
void AsrViewTest::aMissingFileOffersTheFolderAndDeletion_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("cancel") << QStringList{"Cancel"} << false;
    QTest::newRow("delete, then cancel") << QStringList{"Delete", "Cancel"} << false;
    QTest::newRow("delete twice") << QStringList{"Delete", "Delete"} << true;
}

void AsrViewTest::aMissingFileOffersTheFolderAndDeletion()
{
    QFETCH(QStringList, answers);
    QFETCH(bool, deleted);
    AsrAudioInfo gone = Stored("GONE", "gone", Meeting, false);
    QFile::remove(gone.MixPath);
    // With a result, a recording whose WAV is gone still opens in the player.
    AsrAudioInfo transcribed = Stored("KEPT", "kept", VoiceMemo, true);
    QFile::remove(transcribed.MixPath);
    Page page({gone, transcribed});
    QList<QUrl> folders;
    // Replaces the real folder opener with one that notes the address, so no file manager starts.
    ShowInExplorerHooks::SetFolderOpener([&folders](const QUrl& url) {
        folders << url;
        return true;
    });
    kittest::MessageBoxAnswerer answerer(answers);
    // The folder link of the first box, pressed before it is answered.
    answerer.SetBeforeAnswer([&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* link = window->isVisible() ? window->findChild<QAbstractButton*>("LinkButton") : nullptr;
            // The hook runs before each answer, but the link is pressed only while no folder has
            // been noted, so the second box does not open it again.
            if (link && folders.isEmpty())
                emit link->released();
        }
    });
    emit page.view->FileList()->PlayAsrAudio(gone);
    // Reset at once, because the opener holds a reference to the local list of folders.
    ShowInExplorerHooks::SetFolderOpener({});
    QCOMPARE(answerer.Texts().first(), QString("We couldn't find the file you want to open in the Recording folder."));
    if (answers.size() > 1)
        QCOMPARE(answerer.Texts().at(1),
                 QString("You won't be able to use this file again in Helmix,including recording and transcribed text."));
    QCOMPARE(folders, QList<QUrl>{QUrl::fromLocalFile(Folder())});
    QCOMPARE(!page.Row("GONE"), deleted);
    QCOMPARE(StoredIds().contains("GONE"), !deleted);
    // A missing recording without a result does not bring up the player, whichever answer was
    // given.
    QVERIFY(!page.view->Player()->isVisible());

    emit page.view->FileList()->PlayAsrAudio(transcribed);
    QVERIFY(page.view->Player()->isVisible());
    QCOMPARE(page.view->Player()->AudioInfo().Id, QString("KEPT"));
}

void AsrViewTest::filterByKind()
{
    Page page({Stored("M1", "m1", Meeting), Stored("V1", "v1", VoiceMemo), Stored("M2", "m2", Meeting)});
    // All kinds start out checked, so this first trigger clears them and hides all three rows.
    page.view->AllAction()->trigger();
    QCOMPARE(page.ShownIds(), QStringList());
    QVERIFY(!page.view->VoiceMemoAction()->isChecked());
    page.view->VoiceMemoAction()->trigger();
    QCOMPARE(page.ShownIds(), QStringList{"V1"});
    page.view->MeetingAction()->trigger();
    QCOMPARE(page.ShownIds(), (QStringList{"M1", "V1", "M2"}));
    // Both kinds are on again, yet All stays unchecked: choosing the kinds one by one does not set
    // it.
    QVERIFY(!page.view->AllAction()->isChecked());
    page.view->AllAction()->trigger();
    QVERIFY(page.view->VoiceMemoAction()->isChecked() && page.view->MeetingAction()->isChecked());
    // The rows keep their stored order through the changes, since the filter hides them and does
    // not move them.
    QCOMPARE(page.ShownIds(), (QStringList{"M1", "V1", "M2"}));
    QVERIFY(m_window.widgetsOnMask().isEmpty());
    QVERIFY(page.view->FilterButton()->isEnabled());
}

// The cases differ in what is left on disk: the files of a really killed process, a meeting whose
// second channel is named but absent, a memo with half a sample at its end, and a channel that is
// a header only.
void AsrViewTest::salvageAtConstruction_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("kept");
    QTest::newRow("killed recording") << "killed" << true;
    QTest::newRow("meeting with one channel gone") << "one channel" << true;
    QTest::newRow("voice memo with a part sample") << "memo" << true;
    QTest::newRow("no audio at all") << "no audio" << false;
}

void AsrViewTest::salvageAtConstruction()
{
    QFETCH(QString, how);
    QFETCH(bool, kept);
    qint64 pcmBytes = 0;
    if (how == "killed") {
        const int blocks = 150;
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {"--record-blocks", QString::number(blocks)});
        QVERIFY(child.waitForStarted());
        QString said;
        // Reads lines until the child reports its blocks. The loop also ends when nothing more can
        // be read or 30 seconds pass without output, and the comparison after it then fails.
        while (!said.startsWith("recorded") && (child.canReadLine() || child.waitForReadyRead(30000)))
            said = QString::fromLatin1(child.readLine()).trimmed();
        QCOMPARE(said, QString("recorded %1").arg(blocks));
        ::kill(pid_t(child.processId()), SIGKILL);
        // Waits until the process is really gone, so that nothing writes to the files while the
        // page repairs them.
        QVERIFY(child.waitForFinished(10000));
        pcmBytes = qint64(blocks) * kBlockBytes;
    } else {
        AsrRecordingInfo record;
        record.Id = "5A1E0C3B-0000-4000-8000-00000000AB01";
        record.Name = "Interrupted";
        record.RecordingMode = how == "memo" ? VoiceMemo : Meeting;
        record.CreateTime = "2024-03-05T08:09:10Z";
        record.UpPath = Folder() + "/Cache/UP-SALVAGE";
        if (record.RecordingMode == Meeting)
            record.DownPath = Folder() + "/Cache/DOWN-SALVAGE";
        QDir().mkpath(Folder() + "/Cache");
        if (how == "no audio") {
            WriteChannel(record.UpPath, 0);
        } else {
            // An odd trailing byte: a part sample the header does not count.
            pcmBytes = 16000;
            WriteChannel(record.UpPath, int(pcmBytes), QByteArray(1, '\x7f'));
        }
        SaveRecord(record);
    }
    QVERIFY(QFile::exists(RecordFile()));
    ConfigManager<AsrRecordingInfoConfig> file(RecordFile());
    QVERIFY(file.LoadConfig());
    // Read before the page is built, because a successful salvage removes the file.
    const AsrRecordingInfo record = file.GetConfig()->AsrRecordingInfo;

    Page page({Stored("OLD", "Old", Meeting)});
    QVERIFY(page.view->IsSalvaging());
    QVERIFY(!page.ButtonShown());
    // Two stages follow each other: the repair of the channels, then the processing of the
    // recording. Both have to be over before the result is checked.
    QTRY_VERIFY_WITH_TIMEOUT(!page.view->IsSalvaging() && !page.view->FileList()->IsProcessing(), 60000);
    QVERIFY(!QFile::exists(RecordFile()));
    QVERIFY(page.ButtonShown());
    if (!kept) {
        QCOMPARE(StoredIds(), QStringList{"OLD"});
        QVERIFY(!QFile::exists(record.UpPath));
        return;
    }
    QCOMPARE(StoredIds(), (QStringList{record.Id, "OLD"}));
    AsrFileItem* row = page.Row(record.Id);
    QVERIFY(row);
    // The integer division comes first, so only whole seconds count: 36000 bytes give 1 * 1000 =
    // 1000 ms, and 16000 bytes give 0.
    QCOMPARE(row->AudioInfo().AudioDuration, pcmBytes / 32000 * 1000);
    // The playable mix holds every whole sample; the channels went into the archive.
    QCOMPARE(QFileInfo(row->AudioInfo().MixPath).size(), 44 + pcmBytes);
    QVERIFY(QFileInfo(row->AudioInfo().ZipPath).size() > 0);
    QVERIFY(!QFile::exists(record.UpPath));
    if (how == "one channel") {
        const QByteArray mix = ReadAll(row->AudioInfo().MixPath);
        // The missing channel is silence: the mix is the up channel.
        QCOMPARE(mix.mid(44), Tone(int(pcmBytes), 4000));
    }
}

void AsrViewTest::aFailedProcessingKeepsTheRecord()
{
    AsrRecordingInfo record;
    record.Id = "5A1E0C3B-0000-4000-8000-00000000AB02";
    record.Name = "Kept";
    record.RecordingMode = VoiceMemo;
    record.CreateTime = "2024-03-05T08:09:10Z";
    // The channels lie outside the recording folder, because that folder is first made unusable
    // and later removed.
    const QString channels = hxtest::TestHome() + "/Channels";
    QDir().mkpath(channels);
    record.UpPath = channels + "/UP-KEPT";
    WriteChannel(record.UpPath, 32000);
    SaveRecord(record);
    // The recording folder cannot be made: the processing fails.
    const QString recordings = Folder();
    // A regular file where a parent folder is needed: no folder can be created below it.
    Write(hxtest::TestHome() + "/blocker");
    AppConfig::SetRecordingPath(hxtest::TestHome() + "/blocker/Recordings");
    {
        kittest::MessageBoxAnswerer answerer({"msgBoxCancelBtn"});
        // The inner block ends this page before the path is restored, so its whole life falls
        // within the failure.
        Page page;
        QTRY_VERIFY_WITH_TIMEOUT(!page.view->IsSalvaging() && !page.view->FileList()->IsProcessing(), 60000);
        QCOMPARE(answerer.Texts(), QStringList{"Sorry, recording processing failed. Please try again."});
        QVERIFY(page.ButtonShown());
        QCOMPARE(StoredIds(), QStringList());
    }
    AppConfig::SetRecordingPath(recordings);
    QFile::remove(hxtest::TestHome() + "/blocker");
    QVERIFY(QFile::exists(RecordFile()));
    // The failure must leave the audio as it was, 32044 bytes, or a second attempt would have
    // nothing to work with.
    QCOMPARE(QFileInfo(record.UpPath).size(), qint64(44 + 32000));

    // The next start processes it, into a recording folder made anew.
    QDir(recordings).removeRecursively();
    // No box is expected this time. The answerer would catch one, and the empty list of texts
    // shows that none came.
    kittest::MessageBoxAnswerer answerer({"msgBoxCancelBtn"});
    Page page;
    QTRY_VERIFY_WITH_TIMEOUT(!page.view->IsSalvaging() && !page.view->FileList()->IsProcessing(), 60000);
    QCOMPARE(answerer.Texts(), QStringList());
    QCOMPARE(StoredIds(), QStringList{record.Id});
    QVERIFY(!QFile::exists(RecordFile()));
}

void AsrViewTest::thePageWaitsForItsSalvage()
{
    QDir().mkpath(Folder() + "/Cache");
    AsrRecordingInfo record;
    record.Id = "5A1E0C3B-0000-4000-8000-00000000AB03";
    record.RecordingMode = Meeting;
    record.UpPath = Folder() + "/Cache/UP-WAIT";
    record.DownPath = Folder() + "/Cache/DOWN-WAIT";
    // The channels differ in length on purpose: 3200 and 1600 bytes. The repair pads the shorter
    // one, so both end at 3244 bytes with the header.
    WriteChannel(record.UpPath, 3200);
    WriteChannel(record.DownPath, 1600);
    SaveRecord(record);
    {
        // No event is processed between construction and destruction, so what must run on the GUI
        // thread cannot happen. The destructor has to wait for the background repair, which the
        // sizes checked below prove.
        Page page({}, false);
        QVERIFY(page.view->IsSalvaging());
    }
    // Gone before its GUI steps: the recording stays for the next start, repaired.
    QVERIFY(QFile::exists(RecordFile()));
    QCOMPARE(QFileInfo(record.DownPath).size(), qint64(44 + 3200));
    QCOMPARE(QFileInfo(record.UpPath).size(), qint64(44 + 3200));
}

void AsrViewTest::closingWhileProcessing()
{
    // 12 MiB per channel, some 393 seconds of audio, keep the processing busy long enough for the
    // page to be destroyed in the middle of it.
    const AsrRecordingInfo record = LeftMeeting("5A1E0C3B-0000-4000-8000-00000000AB04", 12 * 1024 * 1024);
    QVERIFY(!record.Id.isEmpty());
    {
        Page page;
        QTRY_VERIFY_WITH_TIMEOUT(!page.view->IsSalvaging(), 60000);
        QVERIFY(page.view->FileList()->IsProcessing());
        // Gone while its processing runs, as at the end of the program: the processing ends
        // and the recording is stored.
    }
    QCOMPARE(StoredIds(), QStringList{record.Id});
    QVERIFY(!QFile::exists(RecordFile()));
    // The next start lists it once, and the folder holds its mix and its archive only.
    AsrView view;
    QVERIFY(!view.IsSalvaging());
    QCOMPARE(view.FileList()->Rows().size(), 1);
    const AsrAudioInfo listed = view.FileList()->Rows().at(0)->AudioInfo();
    QCOMPARE(listed.MixPath, Folder() + "/Interrupted.wav");
    QCOMPARE(FolderContents(), (QStringList{"Cache/", "Cache/" + QFileInfo(listed.ZipPath).fileName(), "Interrupted.wav"}));
    QCOMPARE(QFileInfo(listed.MixPath).size(), qint64(44 + 12 * 1024 * 1024));
}

void AsrViewTest::anUnreadableListIsKeptAside()
{
    const AsrRecordingInfo record = LeftMeeting("5A1E0C3B-0000-4000-8000-00000000AB07", 32000);
    QVERIFY(!record.Id.isEmpty());
    SaveList({Stored("OLD", "Old", Meeting)});
    // The first 40 bytes of a valid list are broken JSON, so loading fails even though the file
    // exists.
    const QByteArray unreadable = ReadAll(ListFile()).left(40);
    Write(ListFile(), unreadable);
    // init() does not remove this file, so a copy from an earlier run has to go first.
    QFile::remove(ListFile() + ".unreadable");
    // Page would replace the damaged list with a good one, so the view is built directly.
    auto view = std::make_unique<AsrView>();
    QTRY_VERIFY_WITH_TIMEOUT(!view->IsSalvaging() && !view->FileList()->IsProcessing(), 60000);
    // The salvaged recording is stored in a new list; the old one waits aside.
    QCOMPARE(StoredIds(), QStringList{record.Id});
    QCOMPARE(ReadAll(ListFile() + ".unreadable"), unreadable);
}

void AsrViewTest::aKilledProcessingLeavesNothingStale_data()
{
    QTest::addColumn<QString>("growing");
    // The mix is the first product, the archive the second.
    QTest::newRow("killed while mixing") << "^Interrupted\\.wav(\\.part)?$";
    QTest::newRow("killed while packing") << "^Cache/[^/]*\\.part$";
}

void AsrViewTest::aKilledProcessingLeavesNothingStale()
{
    QFETCH(QString, growing);
    const QRegularExpression pattern(growing);
    // 24 MiB of noise per channel make each step last long enough to be caught by polling.
    const int pcmBytes = 24 * 1024 * 1024;
    const AsrRecordingInfo record = LeftMeeting("5A1E0C3B-0000-4000-8000-00000000AB05", pcmBytes);
    QVERIFY(!record.Id.isEmpty());
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"--process-salvage"});
    QVERIFY(child.waitForStarted());
    QString grown;
    QElapsedTimer timer;
    timer.start();
    // Ends as soon as the awaited file exceeds 1 MiB, after 60 seconds, or when the child has
    // stopped by itself. The short sleep keeps the delay between growth and kill small.
    while (grown.isEmpty() && timer.elapsed() < 60000 && child.state() == QProcess::Running) {
        grown = GrownFile(pattern, 1024 * 1024);
        if (grown.isEmpty())
            QThread::usleep(200);
    }
    ::kill(pid_t(child.processId()), SIGKILL);
    QVERIFY(child.waitForFinished(10000));
    QVERIFY2(!grown.isEmpty(), "the child never reached the step");
    // The record must outlive the kill, as the next start finds the recording through it.
    QVERIFY(QFile::exists(RecordFile()));

    Page page;
    QTRY_VERIFY_WITH_TIMEOUT(!page.view->IsSalvaging() && !page.view->FileList()->IsProcessing(), 60000);
    // Page has just saved an empty list, so the entry can only come from this salvage.
    QCOMPARE(StoredIds(), QStringList{record.Id});
    QVERIFY(!QFile::exists(RecordFile()));
    const AsrAudioInfo listed = page.Row(record.Id)->AudioInfo();
    // The recording keeps its own name, and nothing of the cut attempt stays.
    QCOMPARE(listed.MixPath, Folder() + "/Interrupted.wav");
    // An exact match of the folder shows that no .part file, channel or second mix is left.
    QCOMPARE(FolderContents(), (QStringList{"Cache/", "Cache/" + QFileInfo(listed.ZipPath).fileName(), "Interrupted.wav"}));
    QCOMPARE(QFileInfo(listed.MixPath).size(), qint64(44 + pcmBytes));
    const QStringList packed = JlCompress::getFileList(listed.ZipPath);
    // Compared as sets, since the order of the files in the archive does not matter.
    QCOMPARE(QSet<QString>(packed.begin(), packed.end()), (QSet<QString>{"up.wav", "down.wav"}));
}

void AsrViewTest::aProcessingThatWroteItsFilesIsListed_data()
{
    QTest::addColumn<bool>("channelsLeft");
    QTest::newRow("killed before the channels went") << true;
    QTest::newRow("killed after the channels went") << false;
}

void AsrViewTest::aProcessingThatWroteItsFilesIsListed()
{
    QFETCH(bool, channelsLeft);
    const AsrRecordingInfo record = LeftMeeting("5A1E0C3B-0000-4000-8000-00000000AB06", 64000);
    QVERIFY(!record.Id.isEmpty());
    // A first run processes it; its record of the recording in progress is put back as a kill
    // before the list was saved leaves it.
    const QByteArray marker = ReadAll(RecordFile());
    QByteArray processingMarker;
    AsrAudioInfo first;
    {
        Page page;
        QTRY_VERIFY_WITH_TIMEOUT(!page.view->IsSalvaging() && !page.view->FileList()->IsProcessing(), 60000);
        // Copied before the page goes, because the row belongs to it.
        first = page.Row(record.Id)->AudioInfo();
    }
    QVERIFY(QFile::exists(first.MixPath) && QFile::exists(first.ZipPath));
    ConfigManager<AsrRecordingInfoConfig> file(RecordFile());
    auto config = std::make_shared<AsrRecordingInfoConfig>();
    config->AsrRecordingInfo = record;
    // Processing names the files the run was producing. With it the next start can tell that they
    // are this recording's finished output.
    config->Processing = first;
    file.SetConfig(config);
    QVERIFY(file.SaveConfig());
    if (channelsLeft) {
        // These bytes are no WAV data. Mixing them again could not give the recording, so it has
        // to be listed from the files already written.
        Write(record.UpPath, marker.left(200));
        Write(record.DownPath, marker.left(200));
    }
    // Page empties the stored list first, which completes the picture of a kill before the list
    // was saved.
    Page page;
    QTRY_VERIFY_WITH_TIMEOUT(!page.view->IsSalvaging() && !page.view->FileList()->IsProcessing(), 60000);
    QCOMPARE(StoredIds(), QStringList{record.Id});
    QVERIFY(!QFile::exists(RecordFile()));
    // The same path as in the first run, so no second mix was made under another name. The folder
    // check after it shows that the leftover channels are gone too.
    QCOMPARE(page.Row(record.Id)->AudioInfo().MixPath, first.MixPath);
    QCOMPARE(FolderContents(), (QStringList{"Cache/", "Cache/" + QFileInfo(first.ZipPath).fileName(), "Interrupted.wav"}));

    // Listed already: the next start drops the record only.
    SaveRecord(record);
    // This time the list already holds the recording, and its id must still appear once.
    Page again({page.Row(record.Id)->AudioInfo()});
    QTRY_VERIFY_WITH_TIMEOUT(!again.view->IsSalvaging() && !again.view->FileList()->IsProcessing(), 60000);
    QCOMPARE(StoredIds(), QStringList{record.Id});
    QVERIFY(!QFile::exists(RecordFile()));
}

// The column switches is the expected return value: whether the change to another device may go
// ahead.
void AsrViewTest::deviceSwitchWhileRecording_data()
{
    QTest::addColumn<bool>("recording");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("switches");
    QTest::newRow("idle") << false << "" << true;
    QTest::newRow("recording, OK") << true << "msgBoxOkBtn" << true;
    QTest::newRow("recording, Cancel") << true << "msgBoxCancelBtn" << false;
}

void AsrViewTest::deviceSwitchWhileRecording()
{
    QFETCH(bool, recording);
    QFETCH(QString, answer);
    QFETCH(bool, switches);
    Page page;
    page.Connect();
    if (recording)
        QVERIFY(StartRecording(page, Meeting));
    // With no recording the answerer has no answers, as no box is expected.
    kittest::MessageBoxAnswerer answerer(answer.isEmpty() ? QStringList() : QStringList{answer});
    // Set up before the question is answered, because the recording may end while the switch is
    // still being decided.
    QSignalSpy finished(page.view->RecordingBar(), &AsrRecordingView::RecordingFinished);
    QCOMPARE(page.view->TryToDeviceSwitchView(), switches);
    QCOMPARE(answerer.Texts(), recording ? QStringList{"The recording will be stopped if switch to another device."}
                                         : QStringList());
    // The bar's worker ends the recording: its end is awaited.
    if (recording && switches)
        QVERIFY(hxtest::WaitForSignals(finished, 10000));
    // Only a cancelled switch leaves the recording running.
    QCOMPARE(page.view->RecordingBar()->IsRecording(), recording && !switches);
    // A recording that survived is ended here, and its processing awaited, so that the page is not
    // destroyed in the middle of it.
    if (page.view->RecordingBar()->IsRecording())
        page.view->RecordingBar()->EndRecording();
    QTRY_VERIFY_WITH_TIMEOUT(!page.view->FileList()->IsProcessing() && page.ButtonShown(), 30000);
}

// The column cancelled is what the event must say afterwards. Exit lets the window close, while
// Cancel stops it.
void AsrViewTest::closingTheMainWindow_data()
{
    QTest::addColumn<bool>("recording");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("idle") << false << "" << false;
    QTest::newRow("recording, Exit") << true << "Exit" << false;
    QTest::newRow("recording, Cancel") << true << "Cancel" << true;
}

void AsrViewTest::closingTheMainWindow()
{
    QFETCH(bool, recording);
    QFETCH(QString, answer);
    QFETCH(bool, cancelled);
    Page page;
    page.Connect();
    if (recording)
        QVERIFY(StartRecording(page, VoiceMemo));
    kittest::MessageBoxAnswerer answerer(answer.isEmpty() ? QStringList() : QStringList{answer});
    EventModels::CloseMainWindowsEvent event;
    EventBus::Global().Publish(event);
    // The page answers through the event itself: Publish returns after the handlers have run, so
    // the flag can be read straight away.
    QCOMPARE(event.IsCanceled(), cancelled);
    QCOMPARE(answerer.Texts(), recording ? QStringList{"While recording, audio will not be saved if the software is closed."}
                                         : QStringList());
    if (page.view->RecordingBar()->IsRecording())
        page.view->RecordingBar()->EndRecording();
    QTRY_VERIFY_WITH_TIMEOUT(!page.view->FileList()->IsProcessing() && page.ButtonShown(), 30000);
}

int main(int argc, char** argv)
{
    // The program starts itself again as a child for the kill tests. These arguments are handled
    // before QtTest sees the command line, which would reject them as unknown options.
    if (argc == 3 && QByteArray(argv[1]) == "--record-blocks") {
        // The platform has to be chosen before QApplication is constructed. The rest of the
        // environment comes from the parent, since the child has to use the same recording folder
        // and record file.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        hxtest::SetUpQtTestApplication();
        AppConfig::Init();
        return RunRecorder(QByteArray(argv[2]).toInt());
    }
    // Takes no count: what to process is read from the record the parent saved.
    if (argc == 2 && QByteArray(argv[1]) == "--process-salvage") {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        hxtest::SetUpQtTestApplication();
        AppConfig::Init();
        return RunProcessing();
    }
    // Comes before QApplication, so that what Qt reads from the environment at startup is already
    // in place. Child processes inherit it as well.
    hxtest::PrepareQtTestEnvironment(argv[0]);
    QApplication app(argc, argv);
    hxtest::SetUpQtTestApplication();
    AsrViewTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "AsrViewTest.moc"
