// The player page: jumps that stop at both ends, the speed texts, a drag that seeks once after it
// settles, a missing WAV that says "File Not Found" and stays paused, the rules of the transcribe
// button, and a sox recording that plays through GStreamer (into a fake sink) and moves the
// position and the transcript highlight.

#include "HXViews/CoreViews/ASRViews/AsrPlayer/AsrMediaPlayerView.h"

#include "BackService/AsrBackService/AsrResultConfig.h"
#include "ConfigManager/ConfigManager.h"
#include "Controls/HXButton.h"
#include "HXViews/CoreViews/ASRViews/AsrFileList/Items/AsrFileItem.h"
#include "HXViews/CoreViews/ASRViews/AsrPlayer/MediaPlayerContollerView.h"
#include "HXViews/CoreViews/ASRViews/AsrPlayer/TextListView.h"
#include "../../../Controls/MessageBoxAnswerer.h"
#include "WaveFixtures.h"
#include "hxtest/QtTestMain.h"

#include <HXEventBus/EventBus.h>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>
#include <QtTest>

namespace {

// Info() and WriteResult() share this id, which is how the page finds the transcript that belongs
// to the recording.
const char* kId = "6A1F3C2B-9D8E-4F70-A1B2-C3D4E5F60718";

QString Folder()
{
    return hxtest::TestHome() + "/Recordings";
}

// Writes a mono 16-bit sine tone at 16 kHz and returns its path, or an empty string when sox
// fails. Tests that need real media check for the empty string before they load it.
QString MakeWave(const QString& name, int seconds)
{
    QDir().mkpath(Folder());
    const QString path = Folder() + "/" + name + ".wav";
    if (!wavefix::runSox({"-n", "-r", "16000", "-b", "16", "-c", "1", path.toStdString(), "synth",
                          std::to_string(seconds), "sine", "440", "vol", "0.3"}))
        return QString();
    return path;
}

// AudioDuration stays at 4000 ms whatever the length of the file. The drag test loads an 8 s wave
// and expects a slider maximum of 8000, so the range has to come from the opened media and not
// from this field.
AsrModels::AsrAudioInfo Info(const QString& mixPath)
{
    AsrModels::AsrAudioInfo info;
    info.Id = kId;
    info.Name = "Weekly sync";
    info.CreateTime = "2024-03-05T08:09:10Z";
    info.MixPath = mixPath;
    info.AudioDuration = 4000;
    return info;
}

// Saves a transcript where the page looks for it, creating the folder first. A failing QVERIFY in
// here returns from this helper only, so the calling test runs on, already marked as failed.
void WriteResult(const QString& id, std::vector<AsrModels::AsrUtterance> utterances)
{
    QDir().mkpath(QFileInfo(AsrResultFilePath(id)).path());
    ConfigManager<AsrResultConfig> file(AsrResultFilePath(id));
    auto result = std::make_shared<AsrResultConfig>();
    result->utterances = std::move(utterances);
    file.SetConfig(result);
    QVERIFY(file.SaveConfig());
}

// Times are in milliseconds, the same unit as the player's position, which is compared with them
// to pick the highlighted row.
AsrModels::AsrUtterance Utterance(qint64 start, qint64 end, const QString& text)
{
    AsrModels::AsrUtterance utterance;
    utterance.start_time = start;
    utterance.end_time = end;
    utterance.text = text;
    utterance.type = "up";
    return utterance;
}

// The tests look at the button straight after this call without running the event loop, so they
// depend on subscribers being called within Publish.
void PublishEnabled(bool enabled)
{
    EventModels::TranscribeEnableEvent event;
    event.Enabled = enabled;
    EventBus::Global().Publish(event);
}

} // namespace

class AsrMediaPlayerViewTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void jumps_data();
    void jumps();
    void speedTexts();
    void aDragSeeksOnceAfterItSettles();
    void aMissingWaveSaysFileNotFound();
    void transcribeButtonRules();
    void playingMovesThePositionAndTheTranscript();
    void backStopsAndHides();
};

// Runs before each test and each data row. Files on disk and the last published event outlive a
// test, so a leftover transcript or a disabled state would otherwise change how the transcribe
// button starts in the next one.
void AsrMediaPlayerViewTest::init()
{
    QDir(Folder()).removeRecursively();
    QFile::remove(AsrResultFilePath(kId));
    PublishEnabled(true);
}

// Jumps are 15 s and are clamped to the recording. Back from 10000 gives -5000 and becomes 0, back
// from 15000 lands exactly on 0, and back from 20000 gives 5000. Forward from 50000 gives 65000
// and is cut to the duration of 60000, while 40000 reaches 55000.
void AsrMediaPlayerViewTest::jumps_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<qint64>("target");
    QTest::newRow("back at 10 s") << -1 << qint64(10000) << qint64(60000) << qint64(0);
    QTest::newRow("back at 15 s") << -1 << qint64(15000) << qint64(60000) << qint64(0);
    QTest::newRow("back at 20 s") << -1 << qint64(20000) << qint64(60000) << qint64(5000);
    QTest::newRow("forward 10 s before the end") << 1 << qint64(50000) << qint64(60000) << qint64(60000);
    QTest::newRow("forward 15 s before the end") << 1 << qint64(45000) << qint64(60000) << qint64(60000);
    QTest::newRow("forward 20 s before the end") << 1 << qint64(40000) << qint64(60000) << qint64(55000);
}

void AsrMediaPlayerViewTest::jumps()
{
    QFETCH(int, direction);
    QFETCH(qint64, position);
    QFETCH(qint64, duration);
    QFETCH(qint64, target);
    // The sign of direction makes the offset -15000 or +15000. JumpTarget is static and takes all
    // it needs as arguments, so no page or media is involved.
    QCOMPARE(MediaPlayerContollerView::JumpTarget(position, duration, direction * 15000), target);
}

void AsrMediaPlayerViewTest::speedTexts()
{
    const QString wave = MakeWave("speeds", 2);
    QVERIFY(!wave.isEmpty());
    AsrMediaPlayerView view;
    MediaPlayerContollerView* bar = view.ControlBar();
    const QList<QAction*> actions = bar->RateMenu()->actions();
    QStringList texts;
    for (QAction* action : actions)
        texts << action->text();
    QCOMPARE(texts, (QStringList{"0.5x", "0.75x", "1.0x", "1.25x", "1.5x", "2.0x"}));
    const QStringList shown{"0.5x", "0.75x", "1.0x", "1.25x", "1.5x", "2.0x"};
    const QList<double> rates{0.5, 0.75, 1.0, 1.25, 1.5, 2.0};
    // The menu order ties the three lists together: action i has to show text i on the button and
    // set rate i on the player.
    for (int i = 0; i < actions.size(); ++i) {
        actions.at(i)->trigger();
        QCOMPARE(bar->RateButton()->text(), shown.at(i));
        QCOMPARE(bar->Player()->playbackRate(), rates.at(i));
    }
    // Leaves the bar at 0.75x, so the 1.0x expected below can only come from loading the
    // recording.
    actions.at(1)->trigger();
    // A new recording starts at normal speed.
    view.SetAsrAudio(Info(wave));
    QCOMPARE(bar->RateButton()->text(), QString("1.0x"));
    QCOMPARE(bar->Player()->playbackRate(), 1.0);
}

void AsrMediaPlayerViewTest::aDragSeeksOnceAfterItSettles()
{
    const QString wave = MakeWave("drag", 8);
    QVERIFY(!wave.isEmpty());
    AsrMediaPlayerView view;
    MediaPlayerContollerView* bar = view.ControlBar();
    // Sets the quiet time after the last slider move before the seek is made; the loop below
    // checks that the timer really uses it.
    bar->SetSeekDelay(300);
    view.SetAsrAudio(Info(wave));
    // Paused before the fake sink can run through the file.
    bar->Player()->pause();
    // The range has to be known before the drag, because a slider clamps values to its maximum and
    // 2000 to 6000 would be cut short. The 8 s file gives 8000 ms.
    QTRY_COMPARE_WITH_TIMEOUT(bar->Slider()->maximum(), 8000, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(bar->Player()->state(), QMediaPlayer::PausedState, 20000);
    // On this button checked means the paused look and unchecked means playing, here and in the
    // tests below.
    QVERIFY(bar->PlayButton()->isChecked());
    QSignalSpy seeks(bar->Player(), &QMediaPlayer::positionChanged);
    // Searching by type alone takes the first timer found below the bar. The interval check in the
    // loop confirms that it is the seek timer.
    QTimer* seekTimer = bar->findChild<QTimer*>();
    QVERIFY(seekTimer);
    QSignalSpy fired(seekTimer, &QTimer::timeout);

    for (int value : {2000, 4000, 6000}) {
        bar->Slider()->setValue(value);
        // setValue() does not emit sliderMoved unless the handle is held down, so the signal a
        // real drag would send is emitted by hand.
        emit bar->Slider()->sliderMoved(value);
        QVERIFY(bar->IsDragging());
        QCOMPARE(seekTimer->interval(), 300);
        QVERIFY(seekTimer->isActive());
    }
    // During the drag the player's position does not pull the slider back.
    emit bar->Player()->positionChanged(100);
    // The faked player position of 100 ms must not move the handle from 6000. The time label stays
    // at zero seconds as well, so it does not show the 6 s dragged to.
    QCOMPARE(bar->Slider()->value(), 6000);
    QCOMPARE(bar->CurrentTimeLabel()->text(), QString("00:00:00"));

    // Three moves must end in one timeout, which means each move restarts the wait instead of
    // adding a seek of its own.
    QTRY_COMPARE_WITH_TIMEOUT(fired.size(), 1, 20000);
    QVERIFY(!bar->IsDragging());
    // A seek may land slightly beside the requested place, so anything within 200 ms of 6000
    // counts.
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(bar->Player()->position() - 6000) < 200, 20000);
    // Counted again after the seek has arrived, to catch a timer that keeps firing.
    QCOMPARE(fired.size(), 1);
}

void AsrMediaPlayerViewTest::aMissingWaveSaysFileNotFound()
{
    AsrMediaPlayerView view;
    MediaPlayerContollerView* bar = view.ControlBar();
    view.SetAsrAudio(Info(Folder() + "/gone.wav"));
    // With no media open the hour has one digit, 0:00:00. A loaded recording shows two, as in
    // 00:00:04.
    QCOMPARE(bar->CurrentTimeLabel()->text(), QString("0:00:00"));
    QCOMPARE(bar->TotalTimeLabel()->text(), QString("0:00:00"));
    QCOMPARE(bar->Slider()->maximum(), 0);
    QVERIFY(bar->PlayButton()->isChecked());

    // The answerer has to exist before the click, because the message box opens and is answered
    // while click() is still running.
    kittest::MessageBoxAnswerer answerer({"OK"});
    bar->PlayButton()->click();
    QCOMPARE(answerer.Texts(), QStringList{"We couldn't find the file you want to open in the Recording folder."});
    // The click itself would toggle the button to the playing look, so the page has to set it back
    // to checked.
    QVERIFY(bar->PlayButton()->isChecked());
    QVERIFY(bar->Player()->state() != QMediaPlayer::PlayingState);
}

void AsrMediaPlayerViewTest::transcribeButtonRules()
{
    const QString wave = MakeWave("rules", 1);
    AsrMediaPlayerView view;
    QPushButton* button = view.ControlBar()->TranscribeButton();
    // isVisible() is false while the window is hidden, so the visibility checks mean something
    // only after show().
    view.show();
    view.SetAsrAudio(Info(wave));
    QVERIFY(button->isEnabled());
    QVERIFY(button->isVisible());

    // The page picks up the transcript when a recording is set, so each change of the result file
    // is followed by another SetAsrAudio().
    WriteResult(kId, {Utterance(0, 1000, "hello")});
    view.SetAsrAudio(Info(wave));
    QVERIFY(!button->isEnabled());
    QCOMPARE(view.TextList()->Rows().size(), 1);

    // Unavailable transcription hides it, enabled or not.
    QFile::remove(AsrResultFilePath(kId));
    view.SetAsrAudio(Info(wave));
    QVERIFY(button->isEnabled());
    PublishEnabled(false);
    QVERIFY(!button->isVisible());
    QVERIFY(button->isEnabled());
    PublishEnabled(true);
    QVERIFY(button->isVisible());

    // The page disables it when it starts a transcription.
    view.SetEnableAsrTrans(false);
    QVERIFY(!button->isEnabled());
}

void AsrMediaPlayerViewTest::playingMovesThePositionAndTheTranscript()
{
    const QString wave = MakeWave("playing", 4);
    QVERIFY(!wave.isEmpty());
    // The gap between 900 and 1000 ms separates the rows. At a slider value of 1500 or more
    // playback is inside the second utterance, so row index 1 must be highlighted.
    WriteResult(kId, {Utterance(0, 900, "first"), Utterance(1000, 4000, "second")});
    AsrMediaPlayerView view;
    MediaPlayerContollerView* bar = view.ControlBar();
    // The media back end loads with the first recording played, not with the page.
    bar->Reset();
    QVERIFY(!view.findChild<QMediaPlayer*>());
    view.SetAsrAudio(Info(wave));
    QVERIFY(bar->IsMediaOpen());
    QCOMPARE(view.findChild<QMediaPlayer*>(), bar->Player());
    QCOMPARE(view.TitleLabel()->text(), QString("Weekly sync"));
    // SetAsrAudio() starts playback by itself. The media opens asynchronously and plays in real
    // time, hence the polling with long timeouts.
    QTRY_COMPARE_WITH_TIMEOUT(bar->Player()->state(), QMediaPlayer::PlayingState, 20000);
    QVERIFY(!bar->PlayButton()->isChecked());
    QTRY_COMPARE_WITH_TIMEOUT(bar->TotalTimeLabel()->text(), QString("00:00:04"), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(bar->Slider()->value() >= 1500, 30000);
    QVERIFY(bar->CurrentTimeLabel()->text() != QString("0:00:00"));
    // indexOf() gives -1 while the highlighted row is not in the list, so the wait also covers the
    // time before the first highlight.
    QTRY_COMPARE_WITH_TIMEOUT(view.TextList()->Rows().indexOf(view.TextList()->HighlightedRow()), 1, 20000);

    // The end keeps the position (no rewind) and shows the paused look.
    QTRY_VERIFY_WITH_TIMEOUT(bar->Player()->state() != QMediaPlayer::PlayingState, 30000);
    QVERIFY(bar->PlayButton()->isChecked());
}

void AsrMediaPlayerViewTest::backStopsAndHides()
{
    const QString wave = MakeWave("back", 3);
    QWidget page;
    // The page owns the view as its parent and deletes it when the test ends.
    auto* view = new AsrMediaPlayerView(&page);
    page.show();
    view->show();
    view->SetAsrAudio(Info(wave));
    // Playback must really be running first, or the stopped state checked below would prove
    // nothing.
    QTRY_COMPARE_WITH_TIMEOUT(view->ControlBar()->Player()->state(), QMediaPlayer::PlayingState, 20000);
    QSignalSpy released(view->BackButton(), &QPushButton::released);
    view->BackButton()->click();
    QVERIFY(!view->isVisible());
    QVERIFY(!view->ControlBar()->IsMediaOpen());
    QCOMPARE(view->ControlBar()->Player()->state(), QMediaPlayer::StoppedState);
    // Closing the media also empties the range, leaving the slider as it is for a missing file.
    QCOMPARE(view->ControlBar()->Slider()->maximum(), 0);
}

HX_QTEST_MAIN(AsrMediaPlayerViewTest)
#include "AsrMediaPlayerViewTest.moc"
