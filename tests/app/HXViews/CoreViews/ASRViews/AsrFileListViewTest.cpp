// The recordings list: the empty page and the grid, the running recording's row through a
// failed and a successful processing, the kind filter, routing of the job manager's signals,
// deleting and renaming on disk and in "AsrAudioInfoConfig.json", and the refusals when the
// folder does not let a file go (run as an unprivileged user, so that root's rights do not hide
// them).

#include "HXViews/CoreViews/ASRViews/AsrFileList/AsrFileListView.h"

#include "BackService/AsrBackService/AsrTranscribeToolManager.h"
#include "BackService/AsrBackService/WaveFile.h"
#include "BackService/UserConfig.h"
#include "ConfigManager/AppConfig.h"
#include "ConfigManager/DataPath.h"
#include "Controls/HXLineEditEx.h"
#include "HXViews/CoreViews/ASRViews/AsrFileList/Items/AsrFileItem.h"
#include "HXViews/CoreViews/ASRViews/AsrFileList/Items/AsrRecordingListItem.h"
#include "WebApi/IEventTrack.h"
#include "../../../Controls/MessageBoxAnswerer.h"
#include "RunAsNobody.h"
#include "hxtest/QtTestMain.h"

#include <HXEventBus/EventBus.h>

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QProgressBar>
#include <QScrollBar>
#include <QStackedWidget>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <unistd.h>

namespace {

// Keeps the tracked events as text and ignores the identity setters, so a test can compare whole
// events, in order if it wants.
class RecordingTracker : public IEventTrack {
public:
    void SetProductCode(QString) override {}
    void SetSn(QString) override {}
    void SetDeviceId(QString) override {}
    void SetMac(QString) override {}
    void Track(int eventId, int operation, QVariant value) override
    {
        // Track(1205, 1, 1001) becomes "1205/1/1001"; a value without text leaves the last part
        // empty, as in "1204/1/".
        events << QString("%1/%2/%3").arg(eventId).arg(operation).arg(value.toString());
    }
    QStringList events;
};

// Read from the configuration on each call, so it is right only after initTestCase() has set the
// path.
QString Folder()
{
    return AppConfig::GetRecordingPath();
}

QString ListFile()
{
    return DataPath::GetConfigsPath() + "/AsrAudioInfoConfig.json";
}

void Write(const QString& path, const QByteArray& bytes = "RIFF")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Describes a recording and, unless withFiles is false, creates its wave, zip, transcript text and
// result file. The file at UpPath is named but not written; a test that needs it writes it itself.
// Wave and text are named after the recording, the other files after its id.
AsrModels::AsrAudioInfo Stored(const QString& id, const QString& name, int mode, bool withFiles = true)
{
    AsrModels::AsrAudioInfo info;
    info.Id = id;
    info.Name = name;
    info.RecordingMode = mode;
    info.CreateTime = "2024-03-05T08:09:10Z";
    info.MixPath = Folder() + "/" + name + ".wav";
    info.ZipPath = Folder() + "/Cache/" + id;
    info.UpPath = Folder() + "/Cache/UP-" + id;
    info.AudioDuration = 5000;
    if (withFiles) {
        Write(info.MixPath);
        Write(info.ZipPath);
        Write(AsrFileListView::TranscriptTextPath(info.MixPath), "hello");
        Write(AsrResultFilePath(id), "{}");
    }
    return info;
}

// Loads the list through a new manager, so it shows what has really been saved and not what the
// view holds in memory. A file that cannot be loaded gives an empty list, just like a file without
// recordings.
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

// Sets up a view over a saved list. The list goes to disk first, then the view is made on the same
// store, then a row is added for each recording, since the tests start from a view and a file that
// agree.
struct Fixture {
    explicit Fixture(std::vector<AsrModels::AsrAudioInfo> stored = {})
        : store(std::make_shared<ConfigManager<AsrAudioInfoConfig>>(ListFile())),
          tracker(std::make_shared<RecordingTracker>())
    {
        auto config = std::make_shared<AsrAudioInfoConfig>();
        config->AsrAudioInfos = stored;
        store->SetConfig(config);
        store->SaveConfig();
        view = std::make_unique<AsrFileListView>(nullptr, store, tracker);
        view->resize(600, 500);
        // The list is given its size directly, because most tests do not show the view; this size
        // bounds how many rows are in sight.
        view->ListWidget()->resize(600, 500);
        for (const auto& info : stored)
            view->AddItem(info, true);
    }
    // Looks through Rows(), which makes every row still pending. Tests about rows not yet made
    // must search the list items instead. The result is null if no row has the id, and a row may
    // be gone after a delete, so look it up again.
    AsrFileItem* Row(const QString& id) const
    {
        for (AsrFileItem* row : view->Rows()) {
            if (row->AudioInfo().Id == id)
                return row;
        }
        return nullptr;
    }
    // Gives the ids in list order. Hidden items are left out, and so are items without a
    // recording's row, such as the blank one at the end or one whose row is not made yet; nothing
    // is made by asking.
    QStringList ShownIds() const
    {
        QStringList ids;
        for (int i = 0; i < view->ListWidget()->count(); ++i) {
            QListWidgetItem* item = view->ListWidget()->item(i);
            auto* row = qobject_cast<AsrFileItem*>(view->ListWidget()->itemWidget(item));
            if (row && !item->isHidden())
                ids << row->AudioInfo().Id;
        }
        return ids;
    }
    std::shared_ptr<ConfigManager<AsrAudioInfoConfig>> store;
    std::shared_ptr<RecordingTracker> tracker;
    // Declared last and so destroyed first, while the store and the tracker it was given are still
    // held here.
    std::unique_ptr<AsrFileListView> view;
};

// Writes a mono 16-bit wave at 16000 samples a second, so 32000 bytes last one second. With 0
// bytes the append is skipped and the file has no audio. Each step runs only if the one before
// succeeded.
bool WriteWave(const QString& path, int bytes)
{
    WaveFile file(16, 1, 16000);
    return file.Create(path) && (bytes == 0 || file.AppendPcm(QByteArray(bytes, '\x11'))) && file.Finalise();
}

} // namespace

// The view, the transcription manager, the event bus and the user settings meet in these tests.
// The last three are shared by the whole process, so a test has to undo what it starts there.
class AsrFileListViewTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void emptyPageAndGrid();
    void runningRecordingRow_data();
    void runningRecordingRow();
    void filterByKind();
    void managerSignalsReachTheirRow();
    void deletingWhileTranscribingIsRefused();
    void deleteRemovesFilesEntryAndStates();
    void deleteWithoutChannelFiles();
    void renameMovesWaveAndTextAndUpdatesTheFile();
    void renameOfAGoneWaveRestoresTheName();
    void deniedFileChanges_data();
    void deniedFileChanges();
    void rowsOfALongListComeWithTheView();
    void rowsNotMadeYetAreFoundFilteredAndDeleted();
    void rowsScrolledAwayAreLetGoAndComeBack();
};

// Runs once, before the first init(). Pointing the recordings folder into the test home matters
// because init() removes that folder with all it contains.
void AsrFileListViewTest::initTestCase()
{
    AppConfig::Init();
    AppConfig::SetRecordingPath(hxtest::TestHome() + "/Recordings");
}

void AsrFileListViewTest::init()
{
    QDir(Folder()).removeRecursively();
    QDir(DataPath::GetConfigsPath() + "/AsrResult").removeRecursively();
    QFile::remove(ListFile());
    // The current user outlives a test, so it is reset along with the files.
    UserConfig::SetCurrentUser(LoginUserInfo());
}

void AsrFileListViewTest::emptyPageAndGrid()
{
    Fixture fixture;
    AsrFileListView& view = *fixture.view;
    QCOMPARE(view.CurrentPage(), 1);
    QCOMPARE(view.EmptyText()->text(), QString("No Recordings yet."));
    // The link is rich text, which is why the two arrows are looked for in their escaped form.
    QVERIFY(view.EmptyLink()->text().contains("How to start recording? &gt;&gt;"));
    QVERIFY(view.EmptyLink()->text().contains("color:#128fff"));
    QVERIFY(!view.IsProcessing());
    // The blank item is there even without recordings, so the counts in this class are one higher
    // than the number of rows.
    QCOMPARE(view.ListWidget()->count(), 1);

    view.AddItem(Stored("A", "First", AsrModels::Meeting), true);
    view.AddItem(Stored("B", "Second", AsrModels::VoiceMemo), true);
    QCOMPARE(view.CurrentPage(), 0);
    QCOMPARE(fixture.ShownIds(), (QStringList{"A", "B"}));
    // The blank item stays last.
    QCOMPARE(view.ListWidget()->itemWidget(view.ListWidget()->item(2)), nullptr);
    for (int i = 0; i < view.ListWidget()->count(); ++i)
        QCOMPARE(view.ListWidget()->item(i)->sizeHint(), QSize(275, 106));
    // The third argument puts the row at the front instead of before the blank item.
    view.AddItem(Stored("C", "Newest", AsrModels::Meeting), true, true);
    QCOMPARE(fixture.ShownIds(), (QStringList{"C", "A", "B"}));
}

void AsrFileListViewTest::runningRecordingRow_data()
{
    QTest::addColumn<bool>("audio");
    QTest::newRow("processed") << true;
    QTest::newRow("channels without audio") << false;
}

// Follows one recording from BeginRecording() to the end of its processing. With audio it becomes
// an ordinary row at the top and an entry in the file; without audio it vanishes and the old
// recording is all that remains.
void AsrFileListViewTest::runningRecordingRow()
{
    QFETCH(bool, audio);
    const AsrModels::AsrAudioInfo old = Stored("OLD", "Old", AsrModels::Meeting);
    Fixture fixture({old});
    AsrFileListView& view = *fixture.view;
    // Nothing without a running row.
    view.OnRecordingNameChanged("ignored");
    view.OnRecordingStatusChanged(RecordingState::Recording);
    QVERIFY(!view.RecordingRow());

    auto record = std::make_shared<AsrModels::AsrRecordingInfo>();
    record->Id = "NEW-ID";
    record->Name = "Fresh";
    record->RecordingMode = AsrModels::VoiceMemo;
    record->CreateTime = "2024-04-01T10:00:00Z";
    QDir().mkpath(Folder() + "/Cache");
    record->UpPath = Folder() + "/Cache/UP-NEW";
    QVERIFY(WriteWave(record->UpPath, audio ? 32000 : 0));
    view.BeginRecording(record);
    // The second call with the same record must add nothing: the count of 3 is the running row,
    // the old row and the blank item.
    view.BeginRecording(record);
    QVERIFY(view.RecordingRow());
    QVERIFY(view.IsProcessing());
    QCOMPARE(view.ListWidget()->count(), 3);
    QCOMPARE(view.ListWidget()->itemWidget(view.ListWidget()->item(0)), view.RecordingRow());
    view.OnRecordingNameChanged("Renamed while recording");
    QCOMPARE(view.RecordingRow()->Record()->Name, QString("Renamed while recording"));
    view.OnRecordingStatusChanged(RecordingState::Recording);
    QCOMPARE(view.RecordingRow()->State(), RecordingState::Recording);

    // Made before EndRecording(), which may emit the signal before it returns.
    QSignalSpy finished(&view, &AsrFileListView::ProcessAudioFinished);
    view.EndRecording(false);
    // A refused processing ends at once.
    QVERIFY(finished.size() == 1 || finished.wait(30000));
    QCOMPARE(finished.size(), 1);
    QVERIFY(!view.IsProcessing());
    if (audio) {
        QCOMPARE(fixture.ShownIds(), (QStringList{"NEW-ID", "OLD"}));
        QCOMPARE(StoredIds(), (QStringList{"NEW-ID", "OLD"}));
        // Made with the flag of the last EndRecording.
        QCOMPARE(fixture.Row("NEW-ID")->ActionStack()->currentIndex(), int(AsrFileItem::NoActionPage));
    } else {
        QCOMPARE(fixture.ShownIds(), QStringList{"OLD"});
        QCOMPARE(StoredIds(), QStringList{"OLD"});
    }
    // New, old and blank make 3; without audio only old and blank are left.
    QCOMPARE(view.ListWidget()->count(), audio ? 3 : 2);
}

// The filter hides items and does not remove them, so the stored order is back as soon as both
// kinds are allowed again.
void AsrFileListViewTest::filterByKind()
{
    Fixture fixture({Stored("M1", "m1", AsrModels::Meeting), Stored("V1", "v1", AsrModels::VoiceMemo),
                     Stored("M2", "m2", AsrModels::Meeting)});
    AsrFileListView& view = *fixture.view;
    view.SetItemDisplayMode({AsrModels::VoiceMemo});
    QCOMPARE(fixture.ShownIds(), QStringList{"V1"});
    // An empty set means that no kind is shown, not that the filter is off.
    view.SetItemDisplayMode({});
    QCOMPARE(fixture.ShownIds(), QStringList());
    view.SetItemDisplayMode({AsrModels::Meeting, AsrModels::VoiceMemo});
    QCOMPARE(fixture.ShownIds(), (QStringList{"M1", "V1", "M2"}));

    // A manager signal handled while the pass processes events neither blocks nor is lost.
    view.SetItemDisplayMode({AsrModels::Meeting});
    // A timer of 0 ms fires at the next processing of events, which may be inside the filter call
    // below or in the wait after it; the progress must arrive either way.
    QTimer::singleShot(0, [] { emit AsrTranscribeToolManager::GetInstance()->TranscribeProgress("V1", 30); });
    view.SetItemDisplayMode({AsrModels::VoiceMemo, AsrModels::Meeting});
    QTRY_COMPARE_WITH_TIMEOUT(fixture.Row("V1")->ProgressBar()->value(), 30, 10000);
}

// The signals are emitted on the shared manager by hand, with no transcription running, and the
// view has to pass each to the row with that id.
void AsrFileListViewTest::managerSignalsReachTheirRow()
{
    Fixture fixture({Stored("A", "a", AsrModels::Meeting, false), Stored("B", "b", AsrModels::Meeting, false)});
    AsrTranscribeToolManager* manager = AsrTranscribeToolManager::GetInstance();
    emit manager->TranscribeStart("B");
    emit manager->TranscribeProgress("B", 55);
    QVERIFY(fixture.Row("B")->IsTranscribing());
    QVERIFY(!fixture.Row("A")->IsTranscribing());
    QCOMPARE(fixture.Row("B")->ProgressBar()->value(), 55);

    emit manager->TranscribeFinished("B", AsrModels::NoResult);
    emit manager->TranscribeFinished("A", AsrModels::Stopped);
    // No row has this id, and the signal must do no harm. The three endings lead to just two
    // tracked events, compared in order.
    emit manager->TranscribeFinished("gone", AsrModels::Success);
    QCOMPARE(fixture.tracker->events, (QStringList{"1205/1/1001", "1204/1/"}));

    emit manager->TranscribeStart("A");
    // This signal ends the state of a row still transcribing, with no finish reported for it.
    emit manager->Uinited();
    QVERIFY(!fixture.Row("A")->IsTranscribing());
    QCOMPARE(fixture.Row("A")->ActionStack()->currentIndex(), int(AsrFileItem::TranscribePage));
}

void AsrFileListViewTest::deletingWhileTranscribingIsRefused()
{
    const AsrModels::AsrAudioInfo info = Stored("A", "a", AsrModels::Meeting);
    Fixture fixture({info});
    emit AsrTranscribeToolManager::GetInstance()->TranscribeStart("A");
    // The button closes the refusal, the only box expected; row, wave and list entry must all
    // survive.
    kittest::MessageBoxAnswerer answerer({"msgBoxOkBtn"});
    fixture.view->DeleteAudio("A");
    QCOMPARE(answerer.Texts(), QStringList{"Unable to delete file while transcribing"});
    QVERIFY(fixture.Row("A"));
    QVERIFY(QFile::exists(info.MixPath));
    QCOMPARE(StoredIds(), QStringList{"A"});
    // No real job exists that could finish, so the state begun by TranscribeStart is ended by
    // hand.
    emit AsrTranscribeToolManager::GetInstance()->Uinited();
}

// Goes through the whole delete: the question, the files, the list entry, the stored transcription
// state, the tracked events and the empty page after the last row.
void AsrFileListViewTest::deleteRemovesFilesEntryAndStates()
{
    const AsrModels::AsrAudioInfo first = Stored("A", "v1.2 notes", AsrModels::Meeting);
    const AsrModels::AsrAudioInfo second = Stored("B", "b", AsrModels::Meeting);
    // Stored() leaves this file out, and without it the check for its removal would prove nothing.
    Write(first.UpPath);
    Fixture fixture({first, second});
    LoginUserInfo user;
    user.UserId = "u-1";
    user.Email = "ada@example.com";
    UserConfig::SetCurrentUser(user);
    AsrModels::AsrTranscribeInfo waiting;  // started, no AsrID yet
    waiting.AsrAudioInfoId = "B";
    AsrModels::AsrTranscribeInfo mine;
    mine.AsrAudioInfoId = "A";
    // Neither state has been given an AsrID, so only AsrAudioInfoId tells them apart. Deleting A
    // must take its own state and leave the one for B.
    UserConfig::UpdateAsrTranscribeInfo(waiting);
    UserConfig::UpdateAsrTranscribeInfo(mine);

    // The row asks; No keeps everything, Yes deletes.
    kittest::MessageBoxAnswerer answerer({"msgBoxNoBtn", "msgBoxYesBtn"});
    emit fixture.Row("A")->DeleteAsrFile(fixture.Row("A"));
    QVERIFY(fixture.Row("A"));
    // The row is looked up anew for each signal, and after the Yes it no longer exists, so no
    // pointer to it is kept.
    emit fixture.Row("A")->DeleteAsrFile(fixture.Row("A"));
    QCOMPARE(answerer.Texts(), (QStringList{"Recording cannot be stored once you delete it",
                                            "Recording cannot be stored once you delete it"}));
    QVERIFY(!fixture.Row("A"));
    for (const QString& path : {first.MixPath, first.ZipPath, first.UpPath, AsrResultFilePath("A"),
                                AsrFileListView::TranscriptTextPath(first.MixPath)})
        QVERIFY2(!QFile::exists(path), qPrintable(path));
    QVERIFY(QFile::exists(second.MixPath));
    QCOMPARE(StoredIds(), QStringList{"B"});
    QCOMPARE(UserConfig::GetAsrTranscribeInfos().size(), size_t(1));
    QCOMPARE(UserConfig::GetAsrTranscribeInfos().at(0).AsrAudioInfoId, QString("B"));
    // These checks ask only that the events occurred; their order and other events are left open.
    QVERIFY(fixture.tracker->events.contains("1208/0/"));
    QVERIFY(fixture.tracker->events.contains("1209/0/"));
    QVERIFY(fixture.tracker->events.contains("1210/0/"));

    // DeleteAudio() deletes without asking; the question belongs to the path that starts at the
    // row's signal. This was the last recording, so the empty page returns.
    fixture.view->DeleteAudio("B");
    QCOMPARE(fixture.view->CurrentPage(), 1);
    QCOMPARE(StoredIds(), QStringList());
}

void AsrFileListViewTest::deleteWithoutChannelFiles()
{
    AsrModels::AsrAudioInfo info = Stored("A", "a", AsrModels::Meeting);
    // Names a channel file that does not exist. UpPath has no file either, and neither gap may
    // stop the delete.
    info.DownPath = Folder() + "/Cache/never-written";
    Fixture fixture({info});
    fixture.view->DeleteAudio("A");
    QVERIFY(!fixture.Row("A"));
    QCOMPARE(StoredIds(), QStringList());
}

// An edit in the row runs through its signal to the view, which moves the files and saves the
// list. Wave and text carry the recording's name and have to move; the zip and the result file are
// named by id and stay.
void AsrFileListViewTest::renameMovesWaveAndTextAndUpdatesTheFile()
{
    const AsrModels::AsrAudioInfo info = Stored("A", "Weekly sync", AsrModels::Meeting);
    Fixture fixture({info, Stored("B", "Other", AsrModels::VoiceMemo)});
    AsrFileItem* row = fixture.Row("A");
    // The dot checks that the new path is the full name plus the extension: cutting at the dot
    // would give "Team v2.wav".
    row->NameEdit()->setText("Team v2.1 review");
    emit row->NameEdit()->editingFinished();

    const QString wave = Folder() + "/Team v2.1 review.wav";
    QVERIFY(QFile::exists(wave));
    QVERIFY(!QFile::exists(info.MixPath));
    QVERIFY(QFile::exists(Folder() + "/Team v2.1 review.txt"));
    QVERIFY(!QFile::exists(Folder() + "/Weekly sync.txt"));
    QVERIFY(QFile::exists(AsrResultFilePath("A")));
    QCOMPARE(row->AudioInfo().MixPath, wave);
    QCOMPARE(row->NameEdit()->text(), QString("Team v2.1 review"));
    // Read back from disk, to see that name and path were saved together and that the other entry
    // is unchanged.
    ConfigManager<AsrAudioInfoConfig> file(ListFile());
    QVERIFY(file.LoadConfig());
    QCOMPARE(file.GetConfig()->AsrAudioInfos.at(0).Name, QString("Team v2.1 review"));
    QCOMPARE(file.GetConfig()->AsrAudioInfos.at(0).MixPath, wave);
    QCOMPARE(file.GetConfig()->AsrAudioInfos.at(0).ZipPath, info.ZipPath);
    QCOMPARE(file.GetConfig()->AsrAudioInfos.at(1).Name, QString("Other"));
}

void AsrFileListViewTest::renameOfAGoneWaveRestoresTheName()
{
    const AsrModels::AsrAudioInfo info = Stored("A", "Weekly sync", AsrModels::Meeting);
    Fixture fixture({info});
    // Removed only after the row exists, as if the user had deleted the file while the list was
    // open.
    QFile::remove(info.MixPath);
    kittest::MessageBoxAnswerer answerer({"msgBoxOkBtn"});
    AsrFileItem* row = fixture.Row("A");
    row->NameEdit()->setText("Elsewhere");
    emit row->NameEdit()->editingFinished();
    QCOMPARE(answerer.Texts(),
             QStringList{"Sorry, you cannot rename the recording because the local files have been deleted."});
    QCOMPARE(row->NameEdit()->text(), QString("Weekly sync"));
    // The row had already taken on "Elsewhere" when it emitted the change, so the view has to
    // restore the record as well as the text field.
    QCOMPARE(row->AudioInfo().Name, QString("Weekly sync"));
}

void AsrFileListViewTest::deniedFileChanges_data()
{
    QTest::addColumn<bool>("rename");
    QTest::newRow("delete") << false;
    QTest::newRow("rename") << true;
}

void AsrFileListViewTest::deniedFileChanges()
{
    QFETCH(bool, rename);
    // The expected totals stand for a single data row: Qt Test also counts initTestCase() and
    // cleanupTestCase() as passed, and 1 + 2 = 3.
    HX_RUN_AS_NOBODY("deniedFileChanges", 60000, "Totals: 3 passed, 0 failed");
    const AsrModels::AsrAudioInfo info = Stored("A", "Weekly sync", AsrModels::Meeting);
    Fixture fixture({info});
    const QString text = AsrFileListView::TranscriptTextPath(info.MixPath);
    // Removing or renaming a file needs write permission on its folder, not on the file itself. It
    // is taken away only now because the fixture's files had to be created first.
    QVERIFY(QFile::setPermissions(Folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    kittest::MessageBoxAnswerer answerer({"msgBoxOkBtn"});
    AsrFileItem* row = fixture.Row("A");
    if (rename) {
        row->NameEdit()->setText("Elsewhere");
        emit row->NameEdit()->editingFinished();
        QCOMPARE(answerer.Texts(), QStringList{"Sorry, you cannot rename the recording because it has been opened in "
                                               "other softwares, please close it and try it again."});
        QCOMPARE(row->NameEdit()->text(), QString("Weekly sync"));
        QVERIFY(!QFile::exists(Folder() + "/Elsewhere.wav"));
    } else {
        fixture.view->DeleteAudio("A");
        QCOMPARE(answerer.Texts(), QStringList{"Sorry, you cannot delete the recording because it has been opened in "
                                               "other softwares, please close it and try it again."});
        QVERIFY(fixture.Row("A"));
    }
    // Given back before the last checks, so that init() can clear the folder for the next data
    // row.
    QVERIFY(QFile::setPermissions(Folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QVERIFY(QFile::exists(info.MixPath));
    QVERIFY(QFile::exists(text));
    // A refusal must leave nothing half done: with the wave still there, its result file and its
    // list entry have to be there too.
    QVERIFY(QFile::exists(AsrResultFilePath("A")));
    QCOMPARE(StoredIds(), QStringList{"A"});
}

namespace {

// Made with no files: a long list of recordings, half of each kind.
std::vector<AsrModels::AsrAudioInfo> ManyStored(int count)
{
    std::vector<AsrModels::AsrAudioInfo> stored;
    // Ids are padded to three digits and names are not: 7 gives "R007" and "r7". Even numbers are
    // meetings and odd ones voice memos, so an even count splits in half.
    for (int i = 0; i < count; ++i)
        stored.push_back(Stored(QString("R%1").arg(i, 3, 10, QChar('0')), QString("r%1").arg(i),
                                i % 2 ? AsrModels::VoiceMemo : AsrModels::Meeting, false));
    return stored;
}

// Counts the rows that exist at this moment. Unlike Rows() it makes none, so it can be used to
// watch how many the view has made by itself.
int MadeRows(AsrFileListView& view)
{
    int made = 0;
    for (int i = 0; i < view.ListWidget()->count(); ++i)
        made += qobject_cast<AsrFileItem*>(view.ListWidget()->itemWidget(view.ListWidget()->item(i))) ? 1 : 0;
    return made;
}

} // namespace

// A long list makes the rows a user sees, then the ones scrolled to; Rows() makes all of them,
// in the stored order, each with its own recording.
void AsrFileListViewTest::rowsOfALongListComeWithTheView()
{
    Fixture fixture(ManyStored(200));
    AsrFileListView& view = *fixture.view;
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTRY_VERIFY(MadeRows(view) > 0);
    QCoreApplication::processEvents();
    const int shown = MadeRows(view);
    // A generous bound: with items of 275 by 106 in a list of 600 by 500, about two fit side by
    // side and five below each other, far fewer than 60.
    QVERIFY2(shown < 60, qPrintable(QString::number(shown)));
    // Each recording is either made or pending, so the two counts add up to 200.
    QCOMPARE(view.PendingRows(), 200 - shown);

    QScrollBar* bar = view.ListWidget()->verticalScrollBar();
    bar->setValue(bar->maximum());
    QCoreApplication::processEvents();
    QVERIFY(MadeRows(view) > shown);
    // The last items have their rows once scrolled to.
    QListWidget* list = view.ListWidget();
    // The last item is the blank one, so the last recording sits at count - 2: of 201 items that
    // is index 199.
    auto* last = qobject_cast<AsrFileItem*>(list->itemWidget(list->item(list->count() - 2)));
    QVERIFY(last);
    QCOMPARE(last->AudioInfo().Id, QString("R199"));

    const QList<AsrFileItem*> rows = view.Rows();
    QCOMPARE(rows.size(), 200);
    // Asking for all rows has made the remaining ones, so nothing is pending any more.
    QCOMPARE(view.PendingRows(), 0);
    for (int i = 0; i < rows.size(); ++i)
        QCOMPARE(rows.at(i)->AudioInfo().Id, QString("R%1").arg(i, 3, 10, QChar('0')));
    QCOMPARE(fixture.ShownIds().size(), 200);
}

// Rows not made yet: the transcription signals and the availability reach them, the filter hides
// their items, and a delete removes them without making them.
void AsrFileListViewTest::rowsNotMadeYetAreFoundFilteredAndDeleted()
{
    std::vector<AsrModels::AsrAudioInfo> stored = ManyStored(60);
    // Gives the last recording real files, so that their removal can be checked. It replaces
    // number 59, an odd one and so a voice memo, which keeps the halves at 30 each.
    stored.back() = Stored("LAST", "last", AsrModels::VoiceMemo);
    Fixture fixture(stored);
    AsrFileListView& view = *fixture.view;
    QListWidget* list = view.ListWidget();
    // Finds an item by the id in its user data, which is there before the row is made.
    // Fixture::Row() would not do here, as it makes all rows.
    auto itemOf = [list](const QString& id) -> QListWidgetItem* {
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->data(Qt::UserRole).toString() == id)
                return list->item(i);
        }
        return nullptr;
    };
    QVERIFY(view.PendingRows() > 0);
    QVERIFY(!list->itemWidget(itemOf("R050")));
    QVERIFY(view.HasRow("R050"));
    QVERIFY(!view.HasRow("nothing"));

    // Made when a job reports on it.
    emit AsrTranscribeToolManager::GetInstance()->TranscribeStart("R050");
    auto* started = qobject_cast<AsrFileItem*>(list->itemWidget(itemOf("R050")));
    QVERIFY(started);
    QVERIFY(started->IsTranscribing());
    emit AsrTranscribeToolManager::GetInstance()->Uinited();

    // Made later, a row starts as the announced availability says.
    EventModels::TranscribeEnableEvent off;
    off.Enabled = false;
    EventBus::Global().Publish(off);
    // The event itself must not make the row, otherwise the next check would not test a row made
    // afterwards.
    QVERIFY(!list->itemWidget(itemOf("R051")));
    QList<AsrFileItem*> rows = view.Rows();
    // Rows() keeps the stored order, so index 51 is R051. This row did not exist when the event
    // went out and must learn the state when it is made.
    QCOMPARE(rows.at(51)->ActionStack()->currentIndex(), int(AsrFileItem::NoActionPage));
    EventModels::TranscribeEnableEvent on;
    on.Enabled = true;
    EventBus::Global().Publish(on);

    // The first view has all its rows made by now, so the filter and the delete need a fresh one
    // with rows pending.
    Fixture other(stored);
    AsrFileListView& fresh = *other.view;
    QListWidget* freshList = fresh.ListWidget();
    fresh.SetItemDisplayMode({AsrModels::Meeting});
    int hidden = 0;
    for (int i = 0; i < freshList->count(); ++i)
        hidden += freshList->item(i)->isHidden() ? 1 : 0;
    // The 30 voice memos are hidden whether or not their rows are made; the blank item is not
    // among them.
    QCOMPARE(hidden, 30);
    fresh.SetItemDisplayMode({AsrModels::Meeting, AsrModels::VoiceMemo});

    const int pending = fresh.PendingRows();
    fresh.DeleteAudio("LAST");
    // Exactly one fewer: the deleted row was still pending, and deleting it made no others.
    QCOMPARE(fresh.PendingRows(), pending - 1);
    QVERIFY(!fresh.HasRow("LAST"));
    QVERIFY(!QFile::exists(stored.back().MixPath));
    QVERIFY(!StoredIds().contains("LAST"));
    // Asked last because it makes every row; 60 less the deleted one leaves 59.
    QCOMPARE(fresh.Rows().size(), 59);
}

// Rows scrolled far away are let go, so that a long list scrolled to its end holds about as many
// rows as it shows; they come back with their recording, and the selection stays. A row with a
// job running stays made.
void AsrFileListViewTest::rowsScrolledAwayAreLetGoAndComeBack()
{
    Fixture fixture(ManyStored(200));
    AsrFileListView& view = *fixture.view;
    QListWidget* list = view.ListWidget();
    // Gives null for an item whose row is not made as well as for an unknown id, and makes
    // nothing, so it can tell whether a row has been let go.
    auto rowOf = [list](const QString& id) -> AsrFileItem* {
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->data(Qt::UserRole).toString() == id)
                return qobject_cast<AsrFileItem*>(list->itemWidget(list->item(i)));
        }
        return nullptr;
    };
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTRY_VERIFY(rowOf("R000"));
    list->setCurrentRow(1);
    emit AsrTranscribeToolManager::GetInstance()->TranscribeStart("R003");
    // The pointer is kept to prove later that this very row stayed, and not just one with the same
    // id.
    AsrFileItem* running = rowOf("R003");
    QVERIFY(running);

    QScrollBar* bar = list->verticalScrollBar();
    // Goes page by page and lets the view work at each stop, so that rows are made all along the
    // way. A single jump to the end would leave few of them to let go.
    for (int value = 0; value < bar->maximum(); value += bar->pageStep()) {
        bar->setValue(value);
        QCoreApplication::processEvents();
    }
    bar->setValue(bar->maximum());
    QCoreApplication::processEvents();
    QTRY_VERIFY(!rowOf("R000"));
    QVERIFY(rowOf("R199"));
    // Without letting go, the scroll would have left nearly all 200 rows made.
    QVERIFY2(MadeRows(view) < 60, qPrintable(QString::number(MadeRows(view))));
    QCOMPARE(rowOf("R003"), running);
    QVERIFY(running->IsTranscribing());

    bar->setValue(0);
    QCoreApplication::processEvents();
    // Looked up again, because the row made first for R000 was let go and a pointer to it would be
    // stale.
    AsrFileItem* back = rowOf("R000");
    QVERIFY(back);
    QCOMPARE(back->AudioInfo().Name, QString("r0"));
    // The selection belongs to the list item and not to the row, so it must outlast the row's
    // removal and return.
    QCOMPARE(list->currentRow(), 1);
    QVERIFY(list->item(1)->isSelected());
    QCOMPARE(rowOf("R001")->AudioInfo().Id, QString("R001"));
    emit AsrTranscribeToolManager::GetInstance()->Uinited();

    const QList<AsrFileItem*> rows = view.Rows();
    QCOMPARE(rows.size(), 200);
    // Rows that were let go count as pending again, and Rows() makes these as well.
    QCOMPARE(view.PendingRows(), 0);
    QCOMPARE(fixture.ShownIds().size(), 200);
}

HX_QTEST_MAIN(AsrFileListViewTest)
#include "AsrFileListViewTest.moc"
