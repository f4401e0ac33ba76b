// The transcription language dialog, offscreen, against the fake cloud: the language choice,
// Continue disabling the dialog until the start's result, the message of every result, and a
// dialog destroyed while its start runs.
#include "HXViews/CoreViews/ASRViews/AsrOrder/AsrOrderView.h"

#include "BackService/AsrBackService/AsrTranscribeTool.h"
#include "BackService/AsrBackService/AsrTranscribeToolManager.h"
#include "BackService/UserConfig.h"
#include "Common/CUtility.h"
#include "WebApi/AsrWebApi.h"
#include "WebApi/IEventTrack.h"
#include "WebApi/WebTimeouts.h"

#include "../../../Controls/MessageBoxAnswerer.h"
#include "FakeCloud.h"
#include "hxtest/FakeMainWindowServices.h"
#include "hxtest/QtTestMain.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <memory>

using namespace AsrModels;
using hxtest::FakeCloud;

namespace {

// Takes the tracking calls of the dialog and drops them, so the tests need no tracking service.
class NullTracker : public IEventTrack {
public:
    void SetProductCode(QString) override {}
    void SetSn(QString) override {}
    void SetDeviceId(QString) override {}
    void SetMac(QString) override {}
    void Track(int, int, QVariant) override {}
};

} // namespace

// The tests share one fake cloud, one fake main window and the program's singletons. init()
// therefore clears the cloud and waits for old jobs, and each recording gets an id of its own.
class AsrOrderViewTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void englishIsTickedAndTheChoiceIsExclusive();
    void continueDisablesTheDialogUntilTheJobStarted();
    void eachResultShowsItsMessage_data();
    void eachResultShowsItsMessage();
    void aDeletedRecordingIsReportedAndTheDialogStaysOpen();
    void aDialogDestroyedMidStartDropsTheResult();
    void closeFinishesWithMinusOne();

private:
    AsrAudioInfo Recording(bool withFile = true);

    std::unique_ptr<FakeCloud> m_cloud;
    // Records the calls made to the main window, so the tests can count showMask and hidMask and
    // see which widgets lie on the mask.
    hxtest::FakeMainWindowServices m_window;
    QTemporaryDir m_files;
};

void AsrOrderViewTest::initTestCase()
{
    m_cloud = std::make_unique<FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    CUtility::setRegionAbbr("US");
    m_window.install();
    // Cuts the waits between polls and retries to between 10 and 30 ms, so that jobs end quickly
    // in the tests.
    AsrTranscribeTool::Waits waits;
    waits.pollMs = 30;
    waits.retryMs = 30;
    waits.prepareRetryMs = 10;
    waits.sliceMs = 10;
    AsrTranscribeTool::SetWaits(waits);
    LoginUserInfo user;
    user.UserId = "ada";
    user.Email = "ada@example.com";
    user.Token = "token-ada";
    UserConfig::SetCurrentUser(user);
    // The web API holds its own copy of the token, separate from the current user, so both are
    // given the same value.
    AsrWebApi::GetInstance()->SetUserToken(user.Token);
    AsrTranscribeToolManager::GetInstance()->InitTranscribeTools();
}

void AsrOrderViewTest::init()
{
    QVERIFY(m_cloud->Clear());
    WebTimeouts::Reset();
    AsrWebApi::GetInstance()->SetBaseUrl(m_cloud->Url("app", "/v1"));
    // A job goes on after its dialog has finished. Waiting for none to be left keeps the jobs of
    // one test from sending requests during the next.
    QTRY_COMPARE_WITH_TIMEOUT(AsrTranscribeToolManager::GetInstance()->LiveJobCount(), 0, 60000);
}

// As the program does at quit: the start tasks' threads are joined before the process ends.
void AsrOrderViewTest::cleanupTestCase()
{
    AsrTranscribeToolManager::StopInstance();
    QCOMPARE(AsrTranscribeToolManager::GetInstance()->RunningStartTasks(), 0);
}

// Builds a recording with a fresh upper-case id, so paths and jobs of different tests never meet.
// With withFile false nothing is written at ZipPath, which is how a deleted recording looks to the
// start.
AsrAudioInfo AsrOrderViewTest::Recording(bool withFile)
{
    AsrAudioInfo recording;
    recording.Id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    recording.Name = "Weekly meeting";
    recording.DeviceProduct = "Parleo E55";
    recording.ZipPath = m_files.filePath(recording.Id);
    recording.MixPath = m_files.filePath(recording.Id + ".wav");
    recording.AudioDuration = 3725000;
    if (withFile) {
        QFile zip(recording.ZipPath);
        if (zip.open(QIODevice::WriteOnly))
            zip.write(QByteArray(4000, 'z'));
    }
    return recording;
}

void AsrOrderViewTest::englishIsTickedAndTheChoiceIsExclusive()
{
    AsrOrderView view(Recording(), std::make_shared<NullTracker>());
    view.show();
    QCOMPARE(view.GetLanguage(), QString("en-US"));
    QVERIFY(view.EnglishButton()->isChecked());
    view.JapaneseButton()->click();
    QCOMPARE(view.GetLanguage(), QString("ja-JP"));
    // Choosing Chinese after Japanese has to untick both other buttons, not only the one ticked by
    // default.
    view.ChineseButton()->click();
    QCOMPARE(view.GetLanguage(), QString("zh-CN"));
    QVERIFY(!view.EnglishButton()->isChecked());
    QVERIFY(!view.JapaneseButton()->isChecked());
    QCOMPARE(view.findChild<QLabel*>("labelAudioName")->text(), QString("Weekly meeting"));
    // 3725000 ms are 3725 s, that is 3600 + 120 + 5, shown as 01:02:05.
    QCOMPARE(view.findChild<QLabel*>("labelRecordingTime")->text(), QString("01:02:05"));
    QVERIFY(!view.findChild<QLabel*>("labelEstimatedTime")->isVisible());
    // Setting the texts again must not put the form's placeholders back over the recording's name
    // and length.
    view.RetranslateUi();
    QCOMPARE(view.findChild<QLabel*>("labelAudioName")->text(), QString("Weekly meeting"));
    QCOMPARE(view.findChild<QLabel*>("labelRecordingTime")->text(), QString("01:02:05"));
}

void AsrOrderViewTest::continueDisablesTheDialogUntilTheJobStarted()
{
    // The preparation waits a moment at the service, long enough to see the dialog disabled.
    QVERIFY(m_cloud->Script(QJsonObject{{"path", "/v1/asr/multipart_size"}, {"times", 1}, {"delay_ms", 500},
                                        {"json", QJsonObject{{"res_code", 1}, {"part_size", 5}, {"size", 10}}}}));
    const AsrAudioInfo recording = Recording();
    AsrOrderView view(recording, std::make_shared<NullTracker>());
    view.show();
    view.ChineseButton()->click();
    QSignalSpy finished(&view, &BlockWidget::finished);
    view.ContinueButton()->click();
    // Checked straight after the click, while the scripted delay of 500 ms still holds the start
    // back.
    QVERIFY(!view.isEnabled());
    QVERIFY(!view.CloseButton()->isEnabled());
    QVERIFY(view.LoadingIndicator());
    QCOMPARE(m_window.widgetsOnMask(), QList<QWidget*>{view.LoadingIndicator()});
    QCOMPARE(m_window.argsOf("showMask").last().value(1).toBool(), true);
    // The result comes from a start task on another thread, so the event loop has to run until the
    // dialog reports that it finished.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
    QCOMPARE(view.Result(), 1);
    QVERIFY(view.isEnabled());
    QVERIFY(!view.LoadingIndicator());
    QVERIFY(m_window.widgetsOnMask().isEmpty());
    QCOMPARE(m_cloud->RequestsUnder("/v1/asr/get_asr_presign_url").size(), 1);
    // This request follows after the dialog has closed, so it needs a wait of its own. Its body
    // shows that the language chosen in the dialog reached the service.
    QTRY_VERIFY_WITH_TIMEOUT(!m_cloud->RequestsUnder("/v1/asr/async").isEmpty(), 60000);
    QCOMPARE(m_cloud->RequestsUnder("/v1/asr/async")[0].JsonBody()["audio_language"].toString(), QString("zh-CN"));
}

// Lists start results with the message each one shows; an empty message means that no box appears.
// The code 1001 belongs to polling and not to the start, so it falls back to the unknown error.
void AsrOrderViewTest::eachResultShowsItsMessage_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("message");
    QTest::newRow("sign-in expired") << 2 << "Login expired. Please log in again.";
    QTest::newRow("refused") << 3 << "Something went wrong, please try again.";
    QTest::newRow("network") << -1 << "Network errors";
    QTest::newRow("stopped") << -2 << "";
    QTest::newRow("unreadable") << -3 << "Unknown error, please try again";
    QTest::newRow("deleted") << -4 << "The recording file has been deleted.";
    QTest::newRow("step failed") << 0 << "Unknown error, please try again";
    QTest::newRow("polling result") << 1001 << "Unknown error, please try again";
}

void AsrOrderViewTest::eachResultShowsItsMessage()
{
    QFETCH(int, result);
    QFETCH(QString, message);
    AsrOrderView view(Recording(), std::make_shared<NullTracker>());
    view.show();
    view.JapaneseButton()->click();
    // Puts the dialog in the state Continue leaves behind, so OnStartResult() can be called
    // directly and has to enable it again without any request being made.
    view.setEnabled(false);
    QSignalSpy finished(&view, &BlockWidget::finished);
    kittest::MessageBoxAnswerer answerer({"msgBoxOkBtn"});
    view.OnStartResult(result);
    // For the stopped result the expected list is empty, which rules out a box with blank text as
    // well.
    QCOMPARE(answerer.Texts(), message.isEmpty() ? QStringList() : QStringList{message});
    QVERIFY(view.isEnabled());
    QCOMPARE(finished.count(), 0);
    // Result() keeps its initial -1 because the dialog has not finished, and the chosen language
    // is still there for another try.
    QCOMPARE(view.Result(), -1);
    QCOMPARE(view.GetLanguage(), QString("ja-JP"));
}

void AsrOrderViewTest::aDeletedRecordingIsReportedAndTheDialogStaysOpen()
{
    AsrOrderView view(Recording(false), std::make_shared<NullTracker>());
    view.show();
    kittest::MessageBoxAnswerer answerer({"msgBoxOkBtn"});
    view.ContinueButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(answerer.Texts(), QStringList{"The recording file has been deleted."}, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(view.isEnabled(), 60000);
    QVERIFY(view.isVisible());
    QCOMPARE(view.Result(), -1);
    // The missing file has to be noticed before an upload address is requested.
    QVERIFY(m_cloud->RequestsUnder("/v1/asr/get_asr_presign_url").isEmpty());
}

void AsrOrderViewTest::aDialogDestroyedMidStartDropsTheResult()
{
    // The long delay leaves time to destroy the dialog while the request is open. The reply is a
    // refusal because that result would show a message if anyone still listened.
    QVERIFY(m_cloud->Script(QJsonObject{{"path", "/v1/asr/multipart_size"}, {"times", 1}, {"delay_ms", 1500},
                                        {"json", QJsonObject{{"res_code", 40001}, {"message", "refused"}}}}));
    auto view = std::make_unique<AsrOrderView>(Recording(), std::make_shared<NullTracker>());
    view->show();
    kittest::MessageBoxAnswerer answerer({"msgBoxOkBtn"});
    view->ContinueButton()->click();
    // Waits until the request has reached the service, so the start is certainly under way when
    // the dialog goes.
    QTRY_VERIFY_WITH_TIMEOUT(!m_cloud->RequestsUnder("/v1/asr/multipart_size").isEmpty(), 60000);
    QCOMPARE(m_window.widgetsOnMask().size(), 1);
    // The count is taken just before the dialog is destroyed, so the one extra hidMask can only
    // come from its destructor.
    const int taken = m_window.count("hidMask");
    view.reset();
    // The window is not left dimmed.
    QCOMPARE(m_window.count("hidMask"), taken + 1);
    QVERIFY(m_window.widgetsOnMask().isEmpty());
    // The refusal comes back to nobody: no message, no crash.
    QTRY_COMPARE_WITH_TIMEOUT(AsrTranscribeToolManager::GetInstance()->RunningStartTasks(), 0, 60000);
    // A result queued for the main thread would be delivered here, so the check for messages comes
    // after this and not right after the task has ended.
    QCoreApplication::processEvents();
    QVERIFY(answerer.Texts().isEmpty());
}

void AsrOrderViewTest::closeFinishesWithMinusOne()
{
    AsrOrderView view(Recording(), std::make_shared<NullTracker>());
    // Exec() does not return until the dialog finishes, so the click on Close is queued beforehand
    // and runs inside its event loop.
    QTimer::singleShot(0, &view, [&view] { view.CloseButton()->click(); });
    QCOMPARE(view.Exec(), -1);
    QVERIFY(!view.isVisible());
}

HX_QTEST_MAIN(AsrOrderViewTest)
#include "AsrOrderViewTest.moc"
