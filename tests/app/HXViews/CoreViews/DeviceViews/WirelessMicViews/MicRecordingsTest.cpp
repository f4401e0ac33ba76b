// A transmitter's recordings over the emulated set and a fixture drive: the list, deletion,
// export, the remembered export folder, playback with its peaks, and the waveform's band.

#include "MicSetRig.h"

#include "../../../../Controls/MessageBoxAnswerer.h"
#include "WaveFixtures.h"

#include "Common/CUtility.h"
#include "Controls/AudioItemControl.h"
#include "Controls/BaseMessageBoxEx.h"
#include "Controls/ExportOneConfirmDialog.h"
#include "Controls/HXButton.h"
#include "Controls/HXListPanel.h"
#include "Controls/HXScrollArea.h"
#include "Controls/HXToastControl.h"
#include "Controls/ProgressDialog.h"
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/AudioManagePage.h"
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/MicSetPageSupport.h"
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/TimelineWaveformPage.h"
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/TxSettingPage.h"
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/WirelessMic5126TxAudioCtrlView.h"
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/WirelessMic5126TxSettingView.h"

#include <HXUtils/WaveData.h>
#include <hxtest/QtTestMain.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QScrollBar>
#include <QPainter>
#include <QPainterPath>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <algorithm>
#include <cstdlib>

#include <sys/stat.h>
#include <utime.h>

using namespace mictest;

namespace {

constexpr int kRate = 8000;
// 16-bit mono samples take two bytes, so a second is 8000 * 2 = 16000 bytes. Marks and export
// ranges are byte offsets into the sound data, and the tests write them as multiples of this.
constexpr int kBytesPerSecond = kRate * 2;

// A sox recording of the seconds given, with the program's chunks, made `age` minutes ago.
void MakeRecording(const QString& path, int seconds, int age, std::vector<int32_t> marks = {})
{
    // The sine at half volume gives every second of the recording a clear, similar peak, which the
    // playback test relies on when it checks the range of the computed peaks.
    QVERIFY(wavefix::runSox({"-n", "-r", std::to_string(kRate), "-b", "16", "-c", "1", path.toStdString(), "synth",
                             std::to_string(seconds), "sine", "440", "vol", "0.5"}));
    wavefix::appendChunks(path.toStdString(), wavefix::maxiChunk(32768) + wavefix::markChunk(marks));
    // The time is set after the chunks are appended, because writing to the file would move its
    // modification time to now. The list is ordered by this time, so the age decides a recording's
    // place.
    const time_t when = time(nullptr) - age * 60;
    struct utimbuf times {when, when};
    QCOMPARE(utime(QFile::encodeName(path).constData(), &times), 0);
}

// A recording whose RIFF size runs past its end.
void MakeTruncated(const QString& path, int age)
{
    MakeRecording(path, 1, age);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Cuts the file in half but leaves the sizes in its header as they were, so they promise more
    // data than there is.
    QVERIFY(file.resize(file.size() / 2));
    file.close();
    // Resizing changed the modification time, so the age is applied a second time.
    const time_t when = time(nullptr) - age * 60;
    struct utimbuf times {when, when};
    utime(QFile::encodeName(path).constData(), &times);
}

// The texts of the toasts shown since the last ForgetToasts (a toast lives 2000 ms).
QStringList ShownToasts()
{
    // Reads without marking, so it can stand inside QTRY_COMPARE, which evaluates its expression
    // again and again until it matches.
    QStringList texts;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* toast = dynamic_cast<HXToastControl*>(widget))
            if (!toast->property("counted").toBool())
                texts << toast->TextLabel()->text();
    return texts;
}

// Marks the living toasts instead of deleting them: they go in their own time, and the mark keeps
// them out of later readings, those of the next test included.
void ForgetToasts()
{
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* toast = dynamic_cast<HXToastControl*>(widget))
            toast->setProperty("counted", true);
}

// Reads and marks in one step, for toasts that are already up when it is called. In a polled check
// the first look would use them up and the later ones would find nothing.
QStringList TakeToasts()
{
    const QStringList texts = ShownToasts();
    ForgetToasts();
    return texts;
}

// The text has to match exactly; without a match the result is null, so callers name a button they
// know the box has.
HXButton* ButtonWithText(QWidget* box, const QString& text)
{
    for (HXButton* button : box->findChildren<HXButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

} // namespace

// The tests write recordings to a temporary folder, then OpenRecordings() plugs the emulated set,
// mounts the folder as TX1's drive and opens the tab that lists it. Listing, exporting and
// deleting all run as jobs whose results come back through the event loop, so Idle() stands
// between starting one and checking its outcome. Files, list rows, open waves and toasts are then
// compared with each other.
class MicRecordingsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MicSetRig> set;
    // Held apart from the set, so a test can replace the set and mount the same recordings again.
    std::unique_ptr<hxtest::TempDir> drive;
    QString root;

    // Index 0 is the transmitter that MountDrive() addresses as 1. The page is looked up at each
    // call, so after a test replaces the set the helpers reach the new page and not the old one.
    WirelessMic5126TxView* Page() { return set->transmitter[0].get(); }
    AudioManagePage* Recordings() { return Page()->SettingsView()->AudioPage(); }
    WirelessMic5126TxAudioCtrlView* Player() { return Page()->AudioCtrlView(); }

    // The set plugged, TX1's drive mounted and the "Audio management" tab chosen.
    bool OpenRecordings()
    {
        if (!set->Plug() || !set->MountDrive(1, drive->path()))
            return false;
        // The click starts the listing; it comes after the mount so that the drive is there to be
        // read.
        Page()->SettingsView()->AudioTab()->click();
        QElapsedTimer timer;
        timer.start();
        // Waits for both conditions, since the overlay may go while a job is still running. After
        // kWaitMs the loop gives up, and the return value then tells whether the overlay is still
        // there.
        while ((Recordings()->IsOverlayVisible() || Recordings()->IsBusy()) && timer.elapsed() < kWaitMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::processEvents();
        return !Recordings()->IsOverlayVisible();
    }

    // No job running once the results they posted are handled: a job's last result may start
    // the next one (an export with delete goes on to delete-all).
    bool Idle()
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < kWaitMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (Recordings()->IsBusy())
                continue;
            // One pass may handle a result whose handler posts something more, so a second
            // follows. If a new job has begun by then, IsBusy() is true again and the outer loop
            // goes on waiting.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            if (!Recordings()->IsBusy())
                return true;
        }
        return false;
    }

    void Select(const QString& name)
    {
        // A real click on the row, so the selection takes the same path as a user's. Item() also
        // gives a row that is out of view.
        QTest::mouseClick(Recordings()->Item(name), Qt::LeftButton);
    }

private slots:
    void initTestCase()
    {
        // Retries every few milliseconds keep the tests short. Both settings are static and so
        // hold for the whole run, which is why they are made once.
        TxSettingPage::SetStorageRetryMs(5);
        AudioManagePage::SetRootRetryMs(5);
    }

    void init()
    {
        set = std::make_unique<MicSetRig>();
        drive = std::make_unique<hxtest::TempDir>();
        root = QString::fromStdString(drive->path());
    }

    void cleanup()
    {
        // A toast outlives the test that caused it; marked here, it is not taken for one of the
        // next test's.
        ForgetToasts();
        // The set goes before the drive, because its pages still have the drive's recordings open.
        set.reset();
        // Removing entries from a folder needs write and execute permission on it, so the owner's
        // rights are put back before the drive is let go.
        QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        drive.reset();
        // The probe is static: left in place, one test's invented free space would decide the next
        // test's messages.
        MicSetPageSupport::SetFreeSpaceProbe({});
    }

    void listIsNewestFirstAndKeepsBrokenFiles()
    {
        // The ages of 30, 10 and 20 minutes give the order 2, 3, 1. It differs from the order of
        // the names and has the broken file in the middle, so sorting by name or moving broken
        // files to the end would both fail.
        MakeRecording(root + "/REC_0001.WAV", 3, 30);
        MakeRecording(root + "/REC_0002.WAV", 2, 10);
        MakeTruncated(root + "/REC_0003.WAV", 20);
        QFile notes(root + "/notes.txt");
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("not a recording");
        notes.close();
        QVERIFY(OpenRecordings());
        QCOMPARE(Recordings()->ListedNames(), (QStringList{"REC_0002.WAV", "REC_0003.WAV", "REC_0001.WAV"}));
        // Page 0 of the stack is the list, page 1 the one for an empty drive.
        QCOMPARE(Recordings()->StackIndex(), 0);
        QVERIFY(!Recordings()->ExportButton()->isHidden());
        QCOMPARE(Recordings()->Item("REC_0001.WAV")->DurationLabel()->text(), QString("00:00:03"));
        // The broken one is listed, but playing it shows the error panel and export does nothing.
        QVERIFY(Recordings()->Wave("REC_0003.WAV")->existError());
        Select("REC_0003.WAV");
        QVERIFY(!Player()->ErrorPanel()->isHidden());
        Recordings()->onExoprtMenuTriggered(Recordings()->ExportMenu()->actions()[0]);
        QVERIFY(!Recordings()->ExportOneDialog());
        // A second visit reads nothing again.
        Page()->SettingsView()->SettingsTab()->click();
        MakeRecording(root + "/REC_0004.WAV", 1, 0);
        Page()->SettingsView()->AudioTab()->click();
        QVERIFY(Idle());
        // Still three: the fourth file was written while the other tab was open and is the newest,
        // so a second reading of the drive would have put it first.
        QCOMPARE(Recordings()->ListedNames().size(), 3);
    }

    // The rows are what the listing read: a drive that goes between the listing's report and its
    // handling still shows the recordings that were opened, and the GUI thread reads nothing of it.
    void rowsComeFromTheListing()
    {
        MakeRecording(root + "/REC_0001.WAV", 1, 20);
        MakeRecording(root + "/REC_0002.WAV", 1, 10);
        QVERIFY(set->Plug());
        QVERIFY(set->MountDrive(1, drive->path()));
        const QString away = root + "-away";
        // A direct connection runs the rename in the thread that emits, at the moment of the emit.
        // A queued one would run among the GUI thread's events, possibly after the rows were made.
        connect(
            Recordings(), &AudioManagePage::loadingFinish, Recordings(), [&] { QDir().rename(root, away); },
            Qt::DirectConnection);
        Page()->SettingsView()->AudioTab()->click();
        // The result is kept and checked later, since a failing QVERIFY here would return with the
        // drive still under its other name.
        const bool shown = QTest::qWaitFor([&] { return !Recordings()->IsOverlayVisible(); }, kWaitMs);
        // The folder gets its name back before the remaining checks, so that cleanup() finds it at
        // the root whether they pass or not.
        QVERIFY(QDir().rename(away, root));
        QVERIFY(shown);
        QCOMPARE(Recordings()->ListedNames(), (QStringList{"REC_0002.WAV", "REC_0001.WAV"}));
        QCOMPARE(Recordings()->StackIndex(), 0);
    }

    // A long list makes the labels of the rows in view; the others make theirs as they come
    // into view or are asked for, with the same texts.
    void rowsMakeTheirLabelsInView()
    {
        MakeRecording(root + "/REC_0000.WAV", 2, 100);
        for (int i = 1; i < 30; ++i)
            QVERIFY(QFile::copy(root + "/REC_0000.WAV", root + QString("/REC_%1.WAV").arg(i, 4, 10, QChar('0'))));
        // The copies share the length of the one synthesized recording, so whichever of them is
        // last in the list must read 00:00:02.
        QVERIFY(OpenRecordings());
        const QStringList names = Recordings()->ListedNames();
        QCOMPARE(names.size(), 30);
        // Shown, the list places its rows.
        QWidget* window = Recordings()->window();
        window->resize(1280, 800);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        AudioItemControl* first = Recordings()->Item(names.first());
        AudioItemControl* last = Recordings()->Item(names.last());
        QTRY_VERIFY(first->IsBuilt());
        // Checked before anything asks this row for a label, because asking makes them, as the
        // middle row shows further down.
        QVERIFY(!last->IsBuilt());
        QCOMPARE(first->TitleLabel()->text(), names.first());
        auto* list = Recordings()->findChild<HXListPanel*>();
        QVERIFY(list);
        list->ScrollArea()->verticalScrollBar()->setValue(list->ScrollArea()->verticalScrollBar()->maximum());
        QTRY_VERIFY(last->IsBuilt());
        QVERIFY(last->TitleLabel()->isVisible());
        QCOMPARE(last->DurationLabel()->text(), QString("00:00:02"));
        // A row asked for its labels out of view has them at once.
        AudioItemControl* middle = Recordings()->Item(names[15]);
        // Only the length of the text is compared, as the date itself depends on when the test
        // runs: "2000-01-01 00:00" stands for any text of 16 characters.
        QCOMPARE(middle->DateTimeLabel()->text().size(), QString("2000-01-01 00:00").size());
        QCOMPARE(middle->Title(), names[15]);
    }

    // The list has widgets for the rows in view: a row scrolled away goes, and made again when
    // it comes back it is pressed if it was, released if another was chosen meanwhile.
    void rowsLetGoOutOfViewKeepTheirSelection()
    {
        MakeRecording(root + "/REC_0000.WAV", 1, 100);
        for (int i = 1; i < 40; ++i)
            QVERIFY(QFile::copy(root + "/REC_0000.WAV", root + QString("/REC_%1.WAV").arg(i, 4, 10, QChar('0'))));
        QVERIFY(OpenRecordings());
        const QStringList names = Recordings()->ListedNames();
        QCOMPARE(names.size(), 40);
        QWidget* window = Recordings()->window();
        window->resize(1280, 800);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The rows on screen, found as a user sees them (Item() would keep them made).
        auto shownRow = [this](const QString& name) -> AudioItemControl* {
            // Searches the widgets that exist and makes none, so a row that was let go gives null
            // here. The visible check leaves out rows that exist but are not on show.
            for (AudioItemControl* row : Recordings()->findChildren<AudioItemControl*>())
                if (row->Title() == name && row->isVisible())
                    return row;
            return nullptr;
        };
        QTRY_VERIFY(shownRow(names[0]));
        QTest::mouseClick(shownRow(names[0]), Qt::LeftButton);
        QCOMPARE(Recordings()->SelectedName(), names[0]);
        QCOMPARE(shownRow(names[0])->State(), QString("Pressed"));

        QScrollBar* bar = Recordings()->findChild<HXListPanel*>()->ScrollArea()->verticalScrollBar();
        bar->setValue(bar->maximum());
        QTRY_VERIFY(shownRow(names.last()));
        // Polled, as the row may be let go some time after the scroll.
        QTRY_VERIFY(!Recordings()->HasRow(names[0]));
        // Fewer than 20 row widgets for 40 recordings: the number follows the view and not the
        // length of the list.
        QVERIFY(Recordings()->findChildren<AudioItemControl*>().size() < names.size() / 2);
        bar->setValue(0);
        QTRY_VERIFY(shownRow(names[0]));
        QCOMPARE(shownRow(names[0])->State(), QString("Pressed"));
        QVERIFY(shownRow(names[0])->TitleLabel()->isVisible());
        // A row that was never chosen comes back as Normal, so the pressed state is restored to
        // the selected recording and not to whatever row is made.
        QCOMPARE(shownRow(names[1])->State(), QString("Normal"));
        QCOMPARE(Recordings()->SelectedName(), names[0]);

        // Another chosen while the first is away: it comes back released.
        bar->setValue(bar->maximum());
        QTRY_VERIFY(shownRow(names.last()));
        QTRY_VERIFY(!Recordings()->HasRow(names[0]));
        QTest::mouseClick(shownRow(names.last()), Qt::LeftButton);
        QCOMPARE(Recordings()->SelectedName(), names.last());
        bar->setValue(0);
        QTRY_VERIFY(shownRow(names[0]));
        QCOMPARE(shownRow(names[0])->State(), QString("Normal"));
        // Deleting the selected one while it is away.
        Recordings()->DeleteRecording(names.last(), false);
        // Checked without waiting: the name, the selection and the file are gone when the call
        // returns, although the recording had been scrolled out of view.
        QCOMPARE(Recordings()->ListedNames().size(), 39);
        QVERIFY(Recordings()->SelectedName().isEmpty());
        QVERIFY(!QFileInfo::exists(root + "/" + names.last()));
    }

    void emptyDriveShowsTheEmptyPage()
    {
        QVERIFY(OpenRecordings());
        QCOMPARE(Recordings()->StackIndex(), 1);
        QVERIFY(!Recordings()->DeleteButton()->isHidden());
        // The buttons are visible on the empty page, so their handlers have to cope with a list
        // without recordings: neither opens its menu.
        Recordings()->onDeleteBtnClicked();
        Recordings()->onExportBtnClicked();
        QVERIFY(!Recordings()->DeleteMenu()->isVisible());
        QVERIFY(!Recordings()->ExportMenu()->isVisible());
    }

    void withoutADriveTheFallbackFinishesOnce()
    {
        QVERIFY(set->Plug());
        QSignalSpy finished(Recordings(), &AudioManagePage::loadingFinish);
        // Shortened before the tab is clicked, so that the fallback for a drive that does not come
        // fires after 20 ms.
        Recordings()->LoadingTimer()->setInterval(20);
        Page()->SettingsView()->AudioTab()->click();
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(Idle());
        // Counted again once the page is idle: the jobs that end after the fallback must not
        // report the end of loading a second time.
        QCOMPARE(finished.count(), 1);
        // No drive: the overlay stays and the buttons stay hidden.
        QVERIFY(Recordings()->IsOverlayVisible());
        QVERIFY(Recordings()->ExportButton()->isHidden());
    }

    void deleteOneAfterConfirming()
    {
        MakeRecording(root + "/REC_0001.WAV", 1, 30);
        MakeRecording(root + "/REC_0002.WAV", 1, 10);
        QVERIFY(OpenRecordings());
        Select("REC_0001.WAV");
        // The storage refresh is put off by a timer after a deletion, so it is waited for at the
        // end, while the list and the file are checked straight after the click.
        QSignalSpy storage(Recordings(), &AudioManagePage::refreshStorageUI);
        Recordings()->StorageTimer()->setInterval(1);
        Recordings()->onDeleteMenuTriggered(Recordings()->DeleteMenu()->actions()[0]);
        QVERIFY(Recordings()->ConfirmBox());
        ButtonWithText(Recordings()->ConfirmBox(), "Yes")->click();
        QCOMPARE(Recordings()->ListedNames(), QStringList{"REC_0002.WAV"});
        QVERIFY(!QFileInfo::exists(root + "/REC_0001.WAV"));
        QVERIFY(!Recordings()->Wave("REC_0001.WAV"));
        QCOMPARE(TakeToasts(), QStringList{"Delete successfully"});
        QTRY_COMPARE(storage.count(), 1);
        // Without a selection, a toast asks for one.
        Recordings()->onDeleteMenuTriggered(Recordings()->DeleteMenu()->actions()[0]);
        // The deleted recording was the selected one, so the same menu action now finds no
        // selection and removes nothing; the other recording is still listed at that point.
        QCOMPARE(TakeToasts(),
                 QStringList{"Please select the file you want to delete before performing the operation"});
    }

    void recordingsThatCannotGoStay()
    {
        MakeRecording(root + "/REC_0001.WAV", 1, 30);
        MakeRecording(root + "/REC_0002.WAV", 1, 10);
        QVERIFY(OpenRecordings());
        // Once open, the first recording's name is taken by a folder that nobody can unlink.
        QVERIFY(QFile::rename(root + "/REC_0001.WAV", root + "/held.bin"));
        // A folder with something in it can be removed neither as a file nor as an empty folder,
        // so the deletion fails whatever rights the test runs with.
        QVERIFY(QDir(root).mkpath("REC_0001.WAV/inside"));
        Recordings()->DeleteRecording("REC_0001.WAV", true);
        QCOMPARE(TakeToasts(), QStringList{"Deletion failed, the file may be occupied by a third party application, "
                                            "please check and try again."});
        // A failed deletion leaves the row in the list and the recording open, so the two still
        // agree.
        QVERIFY(Recordings()->Item("REC_0001.WAV"));
        QVERIFY(Recordings()->Wave("REC_0001.WAV"));
        // Delete all removes the rest, keeps what it cannot remove, and says so at the end.
        Recordings()->DeleteAllRecordings(true);
        QVERIFY(Idle());
        QTRY_VERIFY(!Recordings()->DeleteDialog()->isVisible());
        // One failure does not end the run: the second recording goes although the first could
        // not, and the list page stays up for the one that is left.
        QCOMPARE(Recordings()->ListedNames(), QStringList{"REC_0001.WAV"});
        QVERIFY(Recordings()->Wave("REC_0001.WAV"));
        QVERIFY(!Recordings()->Wave("REC_0002.WAV"));
        QCOMPARE(Recordings()->StackIndex(), 0);
        QTRY_COMPARE(ShownToasts(), QStringList{"Deletion failed, the file may be occupied by a third party "
                                                "application, please check and try again."});
        ForgetToasts();
    }

    void unwritableTargetShowsTheFailure()
    {
        MakeRecording(root + "/REC_0001.WAV", 1, 30);
        QVERIFY(OpenRecordings());
        hxtest::TempDir target;
        // The chosen folder is a plain file: nothing can be written below it.
        const QString folder = QString::fromStdString(target.path()) + "/plain";
        QFile plain(folder);
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        // Reports 1 << 40 bytes, a tebibyte, so the failure cannot be put down to a full disk and
        // the message about the connection is the one expected.
        MicSetPageSupport::SetFreeSpaceProbe([](const QString&) { return qint64(1) << 40; });
        // Set up before the export starts, so that it is ready to press OK when the failure box
        // comes up.
        kittest::MessageBoxAnswerer answerer({"OK"});
        // The range from 0 to the data length is the whole recording and the last argument asks
        // for the source to be deleted afterwards. Since the export fails, the source must stay
        // all the same.
        Recordings()->onExportOne("REC_0001.WAV", folder, "TX1_REC_0001", ".WAV", 0,
                                  int(Recordings()->Wave("REC_0001.WAV")->getDataLength()), true);
        QVERIFY(Idle());
        QTRY_COMPARE(answerer.Texts().size(), 1);
        QCOMPARE(answerer.Texts()[0], QString("Audio export failed,please keep USB connection in stable and try again"));
        QVERIFY(QFileInfo::exists(root + "/REC_0001.WAV"));
    }

    void deleteAllWithStopKeepsRowsAndFilesTogether()
    {
        // The ages run from 59 down to 54 minutes, so the times differ and REC_0006 is the newest.
        for (int i = 1; i <= 6; ++i)
            MakeRecording(root + QString("/REC_%1.WAV").arg(i, 4, 10, QChar('0')), 1, 60 - i);
        QVERIFY(OpenRecordings());
        QSignalSpy storage(Recordings(), &AudioManagePage::refreshStorageUI);
        kittest::MessageBoxAnswerer answerer({"Yes"});
        Recordings()->DeleteAllRecordings(true);
        // The click races with the deletion: it may come before the first file is gone or after
        // the last. The checks below therefore compare the rows with the files and expect no
        // particular number.
        QTest::mouseClick(Recordings()->DeleteDialog()->StopButton(), Qt::LeftButton);
        QVERIFY(Idle());
        QTRY_VERIFY(!Recordings()->DeleteDialog()->isVisible());
        QCoreApplication::processEvents();
        // Whatever the task reached: the rows listed are the files left, each still open.
        QStringList left = QDir(root).entryList({"*.WAV"}, QDir::Files, QDir::Name);
        QStringList listed = Recordings()->ListedNames();
        // The list is ordered by time and the folder listing by name, so the names are sorted
        // before the two are compared. If the deletion got through, both are empty and equal.
        listed.sort();
        QCOMPARE(listed, left);
        for (const QString& name : left)
            QVERIFY(Recordings()->Wave(name));
        // No storage refresh follows a delete-all.
        QCOMPARE(storage.count(), 0);
    }

    void deleteAllEndsOnTheEmptyPage()
    {
        MakeRecording(root + "/REC_0001.WAV", 1, 30);
        MakeRecording(root + "/REC_0002.WAV", 1, 10);
        QVERIFY(OpenRecordings());
        Recordings()->DeleteAllRecordings(true);
        QVERIFY(Idle());
        // When the last recording goes the page changes to the one for an empty drive, just as if
        // the drive had been opened empty.
        QTRY_COMPARE(Recordings()->StackIndex(), 1);
        QVERIFY(Recordings()->ListedNames().isEmpty());
        QVERIFY(QDir(root).entryList({"*.WAV"}, QDir::Files).isEmpty());
        QTRY_COMPARE(ShownToasts(), QStringList{"Delete successfully"});
        ForgetToasts();
    }

    void exportOneWholeAndBetweenMarkers()
    {
        // The marks stand at 1 s and 3 s, that is at bytes 16000 and 48000 of the sound data; the
        // partial export below runs from one to the other.
        MakeRecording(root + "/REC_0001.WAV", 4, 30, {kBytesPerSecond, 3 * kBytesPerSecond});
        MakeRecording(root + "/REC_0002.WAV", 1, 10);
        QVERIFY(OpenRecordings());
        hxtest::TempDir target;
        const QString folder = QString::fromStdString(target.path());
        // Takes the wanted name in advance, so the first export has to move on to "(1)" and the
        // second, finding that used as well, to "(2)".
        QFile::copy(root + "/REC_0002.WAV", folder + "/TX1_REC_0001.WAV");
        WaveData* wave = Recordings()->Wave("REC_0001.WAV");
        const int length = int(wave->getDataLength());

        // A part: "(1)" is added, the source stays although delete-after was asked for.
        Recordings()->onExportOne("REC_0001.WAV", folder, "TX1_REC_0001", ".WAV", kBytesPerSecond, 3 * kBytesPerSecond,
                                  true);
        QVERIFY(Idle());
        QTRY_COMPARE(ShownToasts(), QStringList{"Audio export successfully!"});
        ForgetToasts();
        WaveData part(QFile::encodeName(folder + "/TX1_REC_0001(1).WAV").constData(), nullptr);
        // From 16000 to 48000 leaves 32000 bytes, two seconds. The data length is read from the
        // exported file's own header, so that has to be right as well.
        QCOMPARE(int(part.getDataLength()), 2 * kBytesPerSecond);
        QVERIFY(QFileInfo::exists(root + "/REC_0001.WAV"));

        // The whole recording: "(2)", then the source goes without a toast of its own.
        Recordings()->onExportOne("REC_0001.WAV", folder, "TX1_REC_0001", ".WAV", 0, length, true);
        QVERIFY(Idle());
        QTRY_VERIFY(!QFileInfo::exists(root + "/REC_0001.WAV"));
        WaveData whole(QFile::encodeName(folder + "/TX1_REC_0001(2).WAV").constData(), nullptr);
        QCOMPARE(int(whole.getDataLength()), length);
        QCOMPARE(Recordings()->ListedNames(), QStringList{"REC_0002.WAV"});
        // A single toast: the deletion that followed the export reported nothing of its own.
        QCOMPARE(TakeToasts(), QStringList{"Audio export successfully!"});
    }

    // Both rows make the same impossible export; only the reported free space differs. The
    // recording's two seconds take 32000 bytes, so 100 free bytes are too few and the message
    // changes to the one about disk space.
    void exportFailuresAndTheDiskSpaceMessage_data()
    {
        QTest::addColumn<qint64>("freeBytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("space enough") << (qint64(1) << 40)
            << "Audio export failed,please keep USB connection in stable and try again";
        QTest::newRow("space short") << qint64(100)
            << "There is not enough disk space, please clean up the disk space or change the file save path and "
               "re-export.";
    }

    void exportFailuresAndTheDiskSpaceMessage()
    {
        QFETCH(qint64, freeBytes);
        QFETCH(QString, message);
        MakeRecording(root + "/REC_0001.WAV", 2, 30, {kBytesPerSecond});
        QVERIFY(OpenRecordings());
        hxtest::TempDir target;
        const QString folder = QString::fromStdString(target.path());
        // Set before the export, as the failure message is chosen by what this reports and not by
        // the real disk.
        MicSetPageSupport::SetFreeSpaceProbe([freeBytes](const QString&) { return freeBytes; });
        kittest::MessageBoxAnswerer answerer({"OK"});
        // From a marker to an earlier one: not possible (-1); the partial target goes.
        Recordings()->onExportOne("REC_0001.WAV", folder, "TX1_REC_0001", ".WAV", kBytesPerSecond, 0, false);
        QVERIFY(Idle());
        QTRY_COMPARE(answerer.Texts().size(), 1);
        QCOMPARE(answerer.Texts()[0], message);
        // No file is left in the target folder, so a failed export cannot be mistaken for a
        // finished one.
        QVERIFY(QDir(folder).entryList(QDir::Files).isEmpty());
    }

    void exportAllKeepsALowerCaseExtension()
    {
        MakeRecording(root + "/REC_0001.WAV", 1, 30);
        MakeRecording(root + "/take.wav", 1, 10);
        QVERIFY(OpenRecordings());
        hxtest::TempDir target;
        const QString folder = QString::fromStdString(target.path());
        // Both names are taken in the target folder, so both recordings have to be numbered.
        QFile::copy(root + "/take.wav", folder + "/take.wav");
        QFile::copy(root + "/REC_0001.WAV", folder + "/REC_0001.WAV");
        Recordings()->onExportAll(folder, false);
        QVERIFY(Idle());
        QTRY_COMPARE(ShownToasts(), QStringList{"Audio export successfully!"});
        ForgetToasts();
        QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
        // The number goes before an upper-case ".WAV", giving "REC_0001(1).WAV". A lower-case
        // ".wav" is not split off but stays part of the name, so take.wav becomes
        // "take.wav(1).WAV".
        QCOMPARE(files, (QStringList{"REC_0001(1).WAV", "REC_0001.WAV", "take.wav", "take.wav(1).WAV"}));
        // Delete after export runs delete-all without its final toast.
        Recordings()->onExportAll(folder, true);
        QVERIFY(Idle());
        // The deletion after the export leaves the drive empty. Idle() has waited for it as well,
        // since it is started by the export's last result.
        QTRY_COMPARE(Recordings()->StackIndex(), 1);
        QCOMPARE(TakeToasts(), QStringList{"Audio export successfully!"});
    }

    void exportFolderIsKeptPerTransmitterAcrossARestart()
    {
        MakeRecording(root + "/REC_0001.WAV", 1, 30);
        QVERIFY(OpenRecordings());
        hxtest::TempDir target;
        const QString folder = QString::fromStdString(target.path());
        Recordings()->onDirectoryChanged(folder);
        // The folder is stored under the product code with a key for each transmitter, here
        // "ExportTX1".
        const QString product = Page()->GetProductCode();
        QString saved;
        QVERIFY(CUtility::readDeviceValue(product, "ExportTX1", saved));
        QCOMPARE(saved, folder);
        QString other;
        // The result is not checked, since nothing need be stored for the second transmitter; what
        // matters is that the first one's folder does not turn up there.
        CUtility::readDeviceValue(product, "ExportTX2", other);
        QVERIFY(other != folder);
        // Unplugged and plugged in again: the new page offers the folder.
        set->Unplug();
        // The new rig is built before the assignment destroys the old one, so the old set has to
        // be unplugged first.
        set = std::make_unique<MicSetRig>();
        QVERIFY(OpenRecordings());
        Select("REC_0001.WAV");
        Recordings()->onExoprtMenuTriggered(Recordings()->ExportMenu()->actions()[0]);
        QVERIFY(Recordings()->ExportOneDialog());
        QCOMPARE(Recordings()->ExportOneDialog()->Directory(), folder);
        Recordings()->ExportOneDialog()->hide();
    }

    void playbackResumesThePrecomputedPeaks()
    {
        MakeRecording(root + "/LONG.WAV", 90, 30, {5 * kBytesPerSecond});
        QVERIFY(OpenRecordings());
        WaveData* wave = Recordings()->Wave("LONG.WAV");
        // Listing computed the first minute only.
        QCOMPARE(Player()->ComputedUpTo(wave), 59);
        Select("LONG.WAV");
        QCOMPARE(Player()->Current(), wave);
        // Choosing the recording goes on with the rest; the last index of 90 seconds is 89.
        QTRY_COMPARE_WITH_TIMEOUT(Player()->ComputedUpTo(wave), 89, kWaitMs);
        const std::vector<int> peaks = Player()->PeaksOf(wave);
        QCOMPARE(int(peaks.size()), 90);
        QVERIFY(std::all_of(peaks.begin(), peaks.end(), [](int p) { return p > 4000 && p <= 10000; }));
        // The mark at byte 80000 falls in second 80000 / 16000 = 5.
        QCOMPARE(Player()->Waveform()->MarkSeconds().keys(), QList<int>{5});
        // Stop keeps the cache; a tab switch stops playback.
        Page()->SettingsView()->SettingsTab()->click();
        QVERIFY(!Player()->Current());
        QVERIFY(Player()->PlayButton()->isHidden());
        // The peaks are read by recording and not by what is playing, so they can still be
        // compared after the player has let go of it.
        QCOMPARE(Player()->PeaksOf(wave), peaks);
    }

    void dragSeekIsClamped_data()
    {
        QTest::addColumn<qint64>("position");
        QTest::addColumn<int>("step");
        QTest::addColumn<qint64>("target");
        // For a recording of 3000 ms: 1000 + 500 stays as it is, 2800 + 500 = 3300 is cut to 3000,
        // and 200 - 500 = -300 is raised to 0.
        QTest::newRow("inside") << qint64(1000) << 500 << qint64(1500);
        QTest::newRow("past the end") << qint64(2800) << 500 << qint64(3000);
        QTest::newRow("before the start") << qint64(200) << -500 << qint64(0);
    }

    void dragSeekIsClamped()
    {
        QFETCH(qint64, position);
        QFETCH(int, step);
        QFETCH(qint64, target);
        MakeRecording(root + "/REC_0001.WAV", 3, 30);
        QVERIFY(OpenRecordings());
        Select("REC_0001.WAV");
        QTRY_VERIFY_WITH_TIMEOUT(Player()->Player()->duration() > 0, kWaitMs);
        // The back end may report slightly less than the 3000 ms of the row, so the expected
        // target is limited by its duration too.
        QCOMPARE(Player()->SeekTarget(position, step), qMin(target, Player()->Player()->duration()));
    }

    // The player's length is the recording's own from the start: a media back end that reports
    // none (or reports it late) leaves neither the label nor the seek at zero.
    void playerShowsTheRecordingsLengthWithoutTheBackEnd()
    {
        MakeRecording(root + "/LONG.WAV", 150, 30);
        QVERIFY(OpenRecordings());
        Select("LONG.WAV");
        // Read straight after the selection, with no wait for the back end: 150 seconds come from
        // the recording itself.
        QCOMPARE(Player()->DurationLabel()->text(), QString("00:02:30"));
        // 149000 + 5000 = 154000 lies past the end and is cut to the length of 150000 ms.
        QCOMPARE(Player()->SeekTarget(149000, 5000), qint64(150000));
        QCOMPARE(Player()->SeekTarget(12000, 500), qint64(12500));
    }

    void waveformBand_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QRectF>("bar");
        // In a band of 100 a full peak of 10000 is 90 high, so 5000 gives 45, placed at (100 - 45)
        // / 2 = 27 in whole pixels. Silence keeps a least height of 5, which starts at 47, and
        // values above 10000 are drawn as 10000.
        QTest::newRow("peak 5000") << 5000 << QRectF(10, 27, 5, 45);
        QTest::newRow("silence") << 0 << QRectF(10, 47, 5, 5);
        QTest::newRow("full scale") << 10000 << QRectF(10, 5, 5, 90);
        QTest::newRow("above the stated maximum") << 20001 << QRectF(10, 5, 5, 90);
    }

    void waveformBand()
    {
        QFETCH(int, value);
        QFETCH(QRectF, bar);
        QCOMPARE(TimelineWaveformPage::BarRect(10, 100, value), bar);
    }

    // A bar drawn from the kept pictures looks as the rounded rectangle filled in place: at
    // starts between pixels, for the shortest, short and tall bars, and cut at the band's edges.
    void waveformBarsFromPicturesMatchTheFill()
    {
        const QColor band(34, 34, 34);
        // Bands of their bar height and of other image heights: bars cut at the bottom, bars
        // taller than a very low band cut at both ends.
        const struct {
            int imageHeight;
            int bandHeight;
        } shapes[] = {{110, 100}, {40, 100}, {3, 2}, {7, 7}, {1, 1}};
        for (const auto& shape : shapes) {
            // In the band of 100 the values 0 and 300 both end at the least height of 5, as 300
            // would come to 2.7; 600 is just above it with 5.4.
            for (const int value : {0, 300, 600, 1500, 5000, 10000}) {
                // Whole positions, several fractions of a pixel, and two bars that run over the
                // sides of the 40 pixel wide image: one starts at -3.4, the other ends at 41.6.
                for (const double x : {10.0, 10.015625, 10.3, 10.5, 10.77, 10.99, 11.999, -3.4, 36.6}) {
                    QImage filled(40, shape.imageHeight, QImage::Format_ARGB32_Premultiplied);
                    filled.fill(band);
                    // QImage shares its data until one side is written to, so both pictures start
                    // from the same background and then part.
                    QImage drawn = filled;
                    {
                        // The painter lives in its own block, so it has finished with the image
                        // before the pixels are read.
                        QPainter painter(&filled);
                        painter.setRenderHint(QPainter::Antialiasing);
                        QPainterPath path;
                        path.addRoundedRect(TimelineWaveformPage::BarRect(x, shape.bandHeight, value), 2.5, 2.5);
                        painter.fillPath(path, QColor(186, 186, 186));
                    }
                    TimelineWaveformPage::DrawBar(drawn, x, shape.bandHeight, value);
                    int worst = 0;
                    for (int py = 0; py < filled.height(); ++py) {
                        for (int px = 0; px < filled.width(); ++px) {
                            const QColor a = filled.pixelColor(px, py);
                            const QColor b = drawn.pixelColor(px, py);
                            worst = std::max({worst, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                              std::abs(a.blue() - b.blue())});
                        }
                    }
                    // The largest difference found in a colour channel may be 3 of 255, which
                    // leaves room for rounding at the smoothed edges but not for a misplaced or
                    // missing one.
                    QVERIFY2(worst <= 3, qPrintable(QString("band %1 of %2, value %3 at %4: %5")
                                                        .arg(shape.bandHeight)
                                                        .arg(shape.imageHeight)
                                                        .arg(value)
                                                        .arg(x)
                                                        .arg(worst)));
                }
            }
        }
        // Bars side by side at the page's pitch, of every kind, against the same fill.
        QImage filled(200, 60, QImage::Format_ARGB32_Premultiplied);
        filled.fill(band);
        QImage drawn = filled;
        std::vector<std::pair<double, int>> bars;
        {
            QPainter painter(&filled);
            painter.setRenderHint(QPainter::Antialiasing);
            for (int i = 0; i < 24; ++i) {
                // The first bar starts at -4.25 and is 5 wide, so less than one pixel column of it
                // falls inside the image.
                const double x = -4.25 + TimelineWaveformPage::kBarPitch * i;
                // Scatters the heights without chance: i = 4 gives 10876, above full scale, and i
                // = 5 gives 13595 - 11000 = 2595. A failure can thus be repeated exactly.
                const int value = (i * 2719) % 11000;
                bars.emplace_back(x, value);
                QPainterPath path;
                path.addRoundedRect(TimelineWaveformPage::BarRect(x, 60, value), 2.5, 2.5);
                painter.fillPath(path, QColor(186, 186, 186));
            }
        }
        TimelineWaveformPage::DrawBars(drawn, bars, 60);
        int worst = 0;
        for (int py = 0; py < filled.height(); ++py)
            for (int px = 0; px < filled.width(); ++px) {
                const QColor a = filled.pixelColor(px, py);
                const QColor b = drawn.pixelColor(px, py);
                worst = std::max({worst, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                  std::abs(a.blue() - b.blue())});
            }
        QVERIFY2(worst <= 3, qPrintable(QString("a row of bars: %1").arg(worst)));
    }

    void waveformPaintsBarsAndOneLinePerMarkedSecond()
    {
        TimelineWaveformPage page;
        page.resize(400, 100 + 2 * TimelineWaveformPage::kRulerHeight);
        // Atomics can be neither copied nor moved, so the vector is made in its final size and not
        // grown. The page is given pointers to it and to the index, and both stay alive until it
        // has been drawn.
        std::vector<std::atomic<int>> peaks(10);
        for (auto& p : peaks)
            p = 10000;
        peaks[4] = -1; // not computed yet: no bar
        std::atomic<int> readIndex{9};
        page.SetPeaks(&peaks, &readIndex);
        // 32000 and 32010 both divide by 16000 to second 2, so three marks make two marked
        // seconds.
        page.SetMarks({2 * kBytesPerSecond, 2 * kBytesPerSecond + 10, 7 * kBytesPerSecond}, kBytesPerSecond);
        QCOMPARE(page.MarkSeconds().keys(), (QList<int>{2, 7}));
        // Places second 0 at x = 40; the samples below then count on 8 pixels for each second.
        page.onScalePointChanged({{0, 40.0f}});
        const QImage image = page.grab().toImage();
        // Counts y from the top of the band, below the ruler that lies above it.
        auto band = [&](int x, int y) { return QColor(image.pixel(x, y + TimelineWaveformPage::kRulerHeight)); };
        const QColor bar(186, 186, 186);
        const QColor marker(235, 79, 0);
        for (int i = 0; i < 10; ++i) {
            // Second 2 starts at 56. Its marker is sampled at y = 2, above the top of a full bar
            // at 5, so the colour found there cannot come from the bar. The other seconds are
            // sampled at half height, where a bar of any length would show.
            const int x = 40 + 8 * i;
            if (i == 2 || i == 7)
                QCOMPARE(band(x + 3, 2), marker);
            else if (i == 4)
                QCOMPARE(band(x + 2, 50), QColor(34, 34, 34));
            else
                QCOMPARE(band(x + 1, 50), bar);
        }
    }
};

HX_QTEST_MAIN(MicRecordingsTest)
#include "MicRecordingsTest.moc"
