// A stored recording's row: renaming rules and their messages, the transcription pill and bar
// through a job's life, a click that first dismisses a finished pill, availability against the
// result file, the mode badge, and the Folder action as the file manager on a private session
// bus sees it.

#include "HXViews/CoreViews/ASRViews/AsrFileList/Items/AsrFileItem.h"

#include "BackService/AsrBackService/AsrTranscribeEvent.h"
#include "Controls/HXLineEditEx.h"
#include "Controls/IconLabel.h"
#include "Controls/ShowInExplorer.h"
#include "../../../Controls/MessageBoxAnswerer.h"
#include "hxtest/QtTestMain.h"

#include <HXEventBus/EventBus.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

namespace {

// Stands in for the desktop's file manager. The class info gives the slots the D-Bus interface
// name that callers ask for; without it Qt would derive a name from the class, and a call to
// org.freedesktop.FileManager1 would find no method.
class FakeFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    // One entry for each ShowItems call, holding that call's URIs, so the outer size counts the
    // calls.
    QList<QStringList> shown;

public slots:
    // The parameter types are part of the D-Bus signature, a string list and then a string, so
    // both must stay even though the second is not used.
    void ShowItems(const QStringList& uris, const QString& /*startupId*/) { shown << uris; }
};

// Collects the recording ids of published transcribe requests. It registers on the global bus when
// made and takes itself off in the destructor, so an instance on a test's stack leaves no handler
// behind.
class TranscribeRequests : public EventHandler<EventModels::AsrTranscribeEvent> {
public:
    TranscribeRequests() { EventBus::Global().AddHandler<EventModels::AsrTranscribeEvent>(*this); }
    ~TranscribeRequests() override { RemoveRegistrations(); }
    void onEvent(EventModels::AsrTranscribeEvent& event) override { ids << event.AudioInfo.Id; }
    QStringList ids;
};

// Fixed, so that init() can work out and remove the result file belonging to this recording.
const char* kId = "0B9D3E7A-1C2F-4A5B-8D6E-7F8091A2B3C4";

QString Folder()
{
    return hxtest::TestHome() + "/Recordings";
}

// Builds the record without touching the disk: the wave at MixPath exists only if a test calls
// Touch(). The mode is a plain int so that a test can pass a value the enum does not have.
AsrModels::AsrAudioInfo Info(int mode = AsrModels::Meeting)
{
    AsrModels::AsrAudioInfo info;
    info.Id = kId;
    info.Name = "Weekly sync";
    info.RecordingMode = mode;
    info.CreateTime = "2024-03-05T08:09:10Z";
    info.MixPath = Folder() + "/Weekly sync.wav";
    // In milliseconds: 3600000 + 2 * 60000 + 5000, which the row shows as 01:02:05.
    info.AudioDuration = 3725000;
    return info;
}

// Makes the parent folder first, because opening a QFile does not create directories. A failing
// QVERIFY returns from this helper only; the calling test is marked as failed but runs on.
void Touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("RIFF");
}

// Presses near the left edge at half height, not at the centre, which is where QTest clicks by
// default.
void Click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, widget->height() / 2));
}

} // namespace

// Qt Test runs the private slots as test functions; a slot ending in _data fills the table for the
// function it is named after.
class AsrFileItemTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void showsTheRecord();
    void renaming_data();
    void renaming();
    void transcriptionPillAndBar_data();
    void transcriptionPillAndBar();
    void aClickDismissesAFinishedPillBeforeItOpensThePlayer();
    void aClickWhileTranscribingOpensThePlayer();
    void availabilityFollowsTheResultFile();
    void transcribeButtonAsksForTheRecording();
    void folderIsDisabledWithoutTheWave();
    void folderShowsTheWaveInTheFileManager();
};

// Runs before each test function and each data row. With no result file left for kId, a row made
// from Info() starts on the transcribe page, which several tests take for granted.
void AsrFileItemTest::init()
{
    QDir(Folder()).removeRecursively();
    QFile::remove(AsrResultFilePath(kId));
}

void AsrFileItemTest::showsTheRecord()
{
    AsrFileItem row(true);
    row.SetAudioInfo(Info());
    QCOMPARE(row.NameEdit()->text(), QString("Weekly sync"));
    QCOMPARE(row.NameEdit()->maxLength(), 50);
    QCOMPARE(row.DurationLabel()->Text(), QString("01:02:05"));
    // The stored time is in UTC, so the expected text goes through the same conversion to local
    // time and the check holds in whatever zone the machine is set to.
    QCOMPARE(row.DateLabel()->Text(),
             QDateTime::fromString(Info().CreateTime, Qt::ISODate).toLocalTime().toString("yyyy-MM-dd hh:mm:ss"));
    QVERIFY(!row.ModeBadge()->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(row.ModeBadge()->width() > 0);

    // A mode the row does not know shows no badge.
    row.SetAudioInfo(Info(7));
    QVERIFY(row.ModeBadge()->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(row.ModeBadge()->size(), QSize(0, 0));
}

void AsrFileItemTest::renaming_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("emitted");   // empty: nothing emitted
    QTest::addColumn<QString>("shown");     // the field afterwards
    QTest::addColumn<QString>("message");   // the warning's text, empty for none

    const QString symbols = QString("Sorry, the name cannot contain any symbols such as") + "(/\\:*?\"<>|)";
    QTest::newRow("only blanks") << "   " << "" << "Weekly sync" << "";
    // The list shows the stored name again once it has renamed the files.
    QTest::newRow("inner blanks collapse") << "  Team   review " << "Team review" << "  Team   review " << "";
    // Trimmed, this equals the stored name, so nothing is emitted; unlike the row of blanks, the
    // field keeps what was typed.
    QTest::newRow("same name with blanks") << "  Weekly sync  " << "" << "  Weekly sync  " << "";
    QTest::newRow("slash") << "a/b" << "" << "Weekly sync" << symbols;
    QTest::newRow("backslash") << "a\\b" << "" << "Weekly sync" << symbols;
    QTest::newRow("question mark") << "why?" << "" << "Weekly sync" << symbols;
    // renaming() puts a Standup.wav beside the recording's own wave to cause this clash.
    QTest::newRow("taken by another wave")
        << "Standup" << "" << "Weekly sync" << "Sorry, the file name has already existed, please change the file name.";
    // The name must be taken whole; treating the part after the dot as a file extension would
    // leave "v1".
    QTest::newRow("a dot in the name") << "v1.2 notes" << "v1.2 notes" << "v1.2 notes" << "";
}

void AsrFileItemTest::renaming()
{
    QFETCH(QString, typed);
    QFETCH(QString, emitted);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    Touch(Folder() + "/Weekly sync.wav");
    Touch(Folder() + "/Standup.wav");
    AsrFileItem row(true);
    row.SetAudioInfo(Info());
    QSignalSpy changed(&row, &AsrFileItem::NameChanged);
    // Two button names are handed over although no data row expects more than one message; the
    // comparison of Texts() at the end holds the number to none or one.
    kittest::MessageBoxAnswerer answerer({"msgBoxOkBtn", "msgBoxOkBtn"});

    row.NameEdit()->setText(typed);
    // setText() does not emit editingFinished, so the end of editing is signalled by hand.
    emit row.NameEdit()->editingFinished();

    QCOMPARE(changed.size(), emitted.isEmpty() ? 0 : 1);
    if (!emitted.isEmpty()) {
        QCOMPARE(changed.at(0).at(0).toString(), emitted);
        // The row takes on the new name itself, with no list around it. A list that cannot rename
        // the files therefore has to put the old name back.
        QCOMPARE(row.AudioInfo().Name, emitted);
    } else {
        QCOMPARE(row.AudioInfo().Name, QString("Weekly sync"));
    }
    QCOMPARE(row.NameEdit()->text(), shown);
    QCOMPARE(answerer.Texts(), message.isEmpty() ? QStringList() : QStringList{message});
}

void AsrFileItemTest::transcriptionPillAndBar_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("text");
    QTest::newRow("success") << int(AsrModels::Success) << int(AsrFileItem::TranscribedPage) << "Transcription succeeded";
    QTest::newRow("failure") << int(AsrModels::Failed) << int(AsrFileItem::TranscribePage)
                             << "Transcription failed, please retry";
    QTest::newRow("network") << int(AsrModels::NetworkError) << int(AsrFileItem::TranscribePage)
                             << "Transcription failed, please retry";
    QTest::newRow("stopped") << int(AsrModels::Stopped) << int(AsrFileItem::TranscribePage)
                             << "Transcription failed, please retry";
}

void AsrFileItemTest::transcriptionPillAndBar()
{
    QFETCH(int, result);
    QFETCH(int, page);
    QFETCH(QString, text);
    AsrFileItem row(true);
    row.SetAudioInfo(Info());
    // A child of a window that is not shown reports isVisible() as false, so the checks on the
    // pill and the bar need this.
    row.show();
    QCOMPARE(row.ActionStack()->currentIndex(), int(AsrFileItem::TranscribePage));

    row.OnTranscribeStart();
    QVERIFY(row.IsTranscribing());
    QCOMPARE(row.ActionStack()->currentIndex(), int(AsrFileItem::NoActionPage));
    // The pill and the bar come in a later turn of the event loop.
    QTRY_VERIFY_WITH_TIMEOUT(row.StatusPill()->isVisible(), 10000);
    QVERIFY(row.ProgressBar()->isVisible());
    QCOMPARE(row.StatusPill()->Text(), QString("Transcribe..."));
    row.OnTranscribeProgress(42);
    QCOMPARE(row.ProgressBar()->value(), 42);
    // The bar lies along the bottom edge, five pixels high and as wide as the row.
    QCOMPARE(row.ProgressBar()->geometry(), QRect(0, row.height() - 5, row.width(), 5));

    row.OnTranscribeFinished(AsrModels::AsrTranscribeResult(result));
    QVERIFY(!row.IsTranscribing());
    // Hiding the bar may take another turn of the event loop, so it is polled; the pill has to
    // stay with its final text.
    QTRY_VERIFY_WITH_TIMEOUT(!row.ProgressBar()->isVisible(), 10000);
    QVERIFY(row.StatusPill()->isVisible());
    QCOMPARE(row.StatusPill()->Text(), text);
    QCOMPARE(row.ActionStack()->currentIndex(), page);

    row.ClearTranscribeStatus();
    QVERIFY(!row.StatusPill()->isVisible());
    QCOMPARE(row.ProgressBar()->value(), 0);
    // This holds for the success row too: no result file was written here, so once the status is
    // cleared the row offers transcription again.
    QCOMPARE(row.ActionStack()->currentIndex(), int(AsrFileItem::TranscribePage));
}

void AsrFileItemTest::aClickDismissesAFinishedPillBeforeItOpensThePlayer()
{
    AsrFileItem row(true);
    row.SetAudioInfo(Info());
    row.resize(600, 100);
    row.show();
    QSignalSpy opened(&row, &AsrFileItem::MouseDoubleClick);
    row.OnTranscribeStart();
    // Called straight after the start, with no event loop turn in between, so the pill awaited
    // below is already the one of a finished job.
    row.OnTranscribeFinished(AsrModels::Failed);
    QTRY_VERIFY_WITH_TIMEOUT(row.StatusPill()->isVisible(), 10000);

    Click(&row);
    QVERIFY(!row.StatusPill()->isVisible());
    QCOMPARE(opened.size(), 0);

    Click(&row);
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.at(0).at(0).value<AsrModels::AsrAudioInfo>().Id, QString(kId));
}

// The counterpart of the test above: while the job runs, the first click opens the player and
// leaves pill and bar alone.
void AsrFileItemTest::aClickWhileTranscribingOpensThePlayer()
{
    AsrFileItem row(true);
    row.SetAudioInfo(Info());
    row.resize(600, 100);
    row.show();
    QSignalSpy opened(&row, &AsrFileItem::MouseDoubleClick);
    row.OnTranscribeStart();
    QTRY_VERIFY_WITH_TIMEOUT(row.StatusPill()->isVisible(), 10000);
    Click(&row);
    QCOMPARE(opened.size(), 1);
    QVERIFY(row.StatusPill()->isVisible());
    QVERIFY(row.ProgressBar()->isVisible());
}

void AsrFileItemTest::availabilityFollowsTheResultFile()
{
    // The constructor argument says whether transcription is available; false shows no action even
    // before a recording is set.
    AsrFileItem unavailable(false);
    QCOMPARE(unavailable.ActionStack()->currentIndex(), int(AsrFileItem::NoActionPage));

    AsrFileItem plain(true);
    plain.SetAudioInfo(Info());
    AsrModels::AsrAudioInfo other = Info();
    other.Id = "5C1E2D3F-0000-4000-8000-00000000000A";
    // Written before SetAudioInfo(), so that the row can find the file when it chooses its page.
    Touch(AsrResultFilePath(other.Id));
    AsrFileItem transcribed(true);
    transcribed.SetAudioInfo(other);
    QCOMPARE(plain.ActionStack()->currentIndex(), int(AsrFileItem::TranscribePage));
    QCOMPARE(transcribed.ActionStack()->currentIndex(), int(AsrFileItem::TranscribedPage));

    EventModels::TranscribeEnableEvent off;
    off.Enabled = false;
    // The rows are not called directly; both have to hear the event on the global bus.
    EventBus::Global().Publish(off);
    QCOMPARE(plain.ActionStack()->currentIndex(), int(AsrFileItem::NoActionPage));
    QCOMPARE(transcribed.ActionStack()->currentIndex(), int(AsrFileItem::NoActionPage));

    EventModels::TranscribeEnableEvent on;
    on.Enabled = true;
    EventBus::Global().Publish(on);
    // Switching back on must not give both rows the same page: each returns to the one its result
    // file calls for.
    QCOMPARE(plain.ActionStack()->currentIndex(), int(AsrFileItem::TranscribePage));
    QCOMPARE(transcribed.ActionStack()->currentIndex(), int(AsrFileItem::TranscribedPage));
    // init() removes only the result file of kId, so this one is cleared here.
    QFile::remove(AsrResultFilePath(other.Id));
}

void AsrFileItemTest::transcribeButtonAsksForTheRecording()
{
    TranscribeRequests requests;
    AsrFileItem row(true);
    row.SetAudioInfo(Info());
    row.show();
    QSignalSpy opened(&row, &AsrFileItem::MouseDoubleClick);
    row.TranscribeButton()->click();
    QCOMPARE(requests.ids, QStringList{kId});
    // The press on the button must not also count as a click on the row, which would open the
    // player.
    QCOMPARE(opened.size(), 0);
}

void AsrFileItemTest::folderIsDisabledWithoutTheWave()
{
    AsrFileItem row(true);
    row.SetAudioInfo(Info());
    row.UpdateMenuActions();
    QVERIFY(!row.FolderAction()->isEnabled());
    Touch(Info().MixPath);
    // Called again because the wave has appeared since the last update.
    row.UpdateMenuActions();
    QVERIFY(row.FolderAction()->isEnabled());
    const QStringList texts{row.RenameAction()->text(), row.FolderAction()->text(), row.DeleteAction()->text()};
    QCOMPARE(texts, (QStringList{"Rename", "Folder", "Delete"}));
    QCOMPARE(row.Menu()->actions().size(), 3);
}

void AsrFileItemTest::folderShowsTheWaveInTheFileManager()
{
    FakeFileManager manager;
    QDBusConnection bus = QDBusConnection::sessionBus();
    QVERIFY(bus.isConnected());
    // The object is registered before the service name, so whoever sees the name on the bus also
    // finds the object.
    QVERIFY(bus.registerObject("/org/freedesktop/FileManager1", &manager, QDBusConnection::ExportAllSlots));
    QVERIFY(bus.registerService("org.freedesktop.FileManager1"));
    QList<QUrl> folders;
    // Catches attempts to open a folder instead of showing the file; none is expected while the
    // file manager answers. The hook refers to the local list and so has to be cleared before this
    // function ends.
    ShowInExplorerHooks::SetFolderOpener([&folders](const QUrl& url) {
        folders << url;
        return true;
    });
    AsrModels::AsrAudioInfo info = Info();
    // Blank, semicolon, dollar sign and brackets would be split or expanded by a shell; the path
    // has to arrive as a single URI that decodes to the same file.
    info.MixPath = Folder() + "/a;b $(x).wav";
    Touch(info.MixPath);
    AsrFileItem row(true);
    row.SetAudioInfo(info);
    QList<const AsrFileItem*> deleted;
    connect(&row, &AsrFileItem::DeleteAsrFile, this, [&deleted](const AsrFileItem* item) { deleted << item; });

    row.FolderAction()->trigger();
    // The call travels over the bus and is delivered by the event loop, so it has to be waited
    // for.
    QTRY_COMPARE_WITH_TIMEOUT(manager.shown.size(), 1, 10000);
    QCOMPARE(manager.shown.first().size(), 1);
    QCOMPARE(QUrl(manager.shown.first().first()).toLocalFile(), info.MixPath);
    QVERIFY(folders.isEmpty());

    row.DeleteAction()->trigger();
    // The row only announces the wish to delete, passing itself along; it is still there
    // afterwards.
    QCOMPARE(deleted, (QList<const AsrFileItem*>{&row}));

    ShowInExplorerHooks::SetFolderOpener({});
    bus.unregisterService("org.freedesktop.FileManager1");
    bus.unregisterObject("/org/freedesktop/FileManager1");
}

HX_QTEST_MAIN(AsrFileItemTest)
#include "AsrFileItemTest.moc"
