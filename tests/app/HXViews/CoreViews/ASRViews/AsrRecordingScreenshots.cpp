// Screenshots of the recording views on a real X server with a window manager, for a person to
// look at: the record button with its fan open, the bar recording and paused (compact and
// expanded), the usage agreement, and the row of a recording being processed with its retry
// question. Saved as PNG under <build>/screenshots/recording/; each shot also checks that no
// label or button text is cut.

#include "HXViews/CoreViews/ASRViews/AsrFileList/Items/AsrRecordingListItem.h"
#include "HXViews/CoreViews/ASRViews/AsrRecording/AsrLicenseView.h"
#include "HXViews/CoreViews/ASRViews/AsrRecording/AsrRecordingButton.h"
#include "HXViews/CoreViews/ASRViews/AsrRecording/AsrRecordingView.h"

#include "BackService/AsrBackService/WaveFile.h"
#include "ConfigManager/AppConfig.h"
#include "Controls/HXButton.h"
#include "Controls/RecordingStateBox.h"
#include "Controls/StyleSheetFiles.h"
#include "ScriptedAudioDevice.h"
#include "../../../Controls/MessageBoxAnswerer.h"
#include "hxtest/QtTestMain.h"
#include "hxtest/SignalWait.h"
#include "hxtest/XvfbWindowManager.h"

#include <HXLogger/HXLogger.h>

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <QtEndian>
#include <QtTest>

namespace {

// Makes the folder on first use. Without HX_BINARY_DIR the shots land below the current directory,
// and a later run overwrites those of the same name.
QString ShotPath(const QString& name)
{
    const QString folder = qEnvironmentVariable("HX_BINARY_DIR", QDir::currentPath()) + "/screenshots/recording";
    QDir().mkpath(folder);
    return folder + "/" + name + ".png";
}

// Compares each visible text's width in the widget's own font with the widget's width. Wrapped and
// rich text is left out, since its single-line width says nothing about the space it needs.
// Buttons must have 8 pixels to spare: a text of 60 passes at 68 and is reported at 67.
QStringList CutTexts(QWidget* window)
{
    QStringList cut;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText)
            continue;
        if (label->width() < label->fontMetrics().horizontalAdvance(label->text()))
            cut.append(label->objectName() + " " + label->text());
    }
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->isVisible() && !button->text().isEmpty() &&
            button->width() < button->fontMetrics().horizontalAdvance(button->text()) + 8)
            cut.append(button->objectName() + " " + button->text());
    }
    return cut;
}

// The condition is tested before the clock, so one that already holds returns true at once. Events
// are processed in between, because the awaited change may depend on them.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// A sine scaled by an envelope between 0 and 1, so samples stay within 12000 either way. The seed
// shifts just the envelope: passing the byte offset of a block carries it on from the block
// before. An odd last byte stays zero.
QByteArray Speech(int bytes, int seed)
{
    QByteArray pcm(bytes, '\0');
    for (int i = 0; i + 1 < bytes; i += 2) {
        const double envelope = 0.5 + 0.5 * std::sin((i + seed) / 3000.0);
        qToLittleEndian(qint16(envelope * 12000 * std::sin(i / 9.0)), pcm.data() + i);
    }
    return pcm;
}

// The page the views sit on.
struct Host : QWidget {
    Host()
    {
        // The style rule below selects by this name, which keeps the background off the child
        // widgets.
        setObjectName("Backdrop");
        setStyleSheet(LoadStyleSheetsFromDir(":/QSS/QSS/") + "#Backdrop { background: #1C1C1C; }");
        resize(1100, 700);
        move(40, 40);
    }
};

} // namespace

// The views test runs once per language and goes through four blocks, one per kind of view. Each
// builds its own Host, which is destroyed with its views at the end of the block, so the next one
// starts with a fresh window. UseLanguage has to come first because the texts depend on the
// installed translator. Save is the common exit: it checks the texts, then writes the picture.
class AsrRecordingScreenshots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void views_data();
    void views();

private:
    void UseLanguage(const QString& code);
    void Save(QWidget* window, const QString& name);

    std::unique_ptr<hxtest::XvfbWindowManager> m_windowManager;
    std::unique_ptr<QTranslator> m_translator;
};

void AsrRecordingScreenshots::initTestCase()
{
    // Kept in a member, so that the window manager runs for all languages; a local would be gone
    // before the first shot.
    m_windowManager = std::make_unique<hxtest::XvfbWindowManager>();
    QVERIFY2(m_windowManager->IsRunning(), "openbox did not start");
    AppConfig::Init();
    AppConfig::SetRecordingPath(hxtest::TestHome() + "/Recordings");
}

void AsrRecordingScreenshots::UseLanguage(const QString& code)
{
    // The old translator is taken out of the application before the assignment below destroys it.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator = std::make_unique<QTranslator>();
    // The code de-DE becomes Helmix_de_DE.qm in the resources.
    QVERIFY(m_translator->load(":/Language/Helmix_" + QString(code).replace('-', '_') + ".qm"));
    QCoreApplication::installTranslator(m_translator.get());
    AppConfig::SetLanguage(code);
}

void AsrRecordingScreenshots::Save(QWidget* window, const QString& name)
{
    // Pending layout and language events must be handled first, or old sizes would be measured.
    QCoreApplication::processEvents();
    // A failure returns from Save alone: the caller goes on to its next shot, though the row
    // counts as failed.
    QVERIFY2(CutTexts(window).isEmpty(), qPrintable(name + ": " + CutTexts(window).join(", ")));
    QVERIFY(window->grab().save(ShotPath(name)));
}

void AsrRecordingScreenshots::views_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"en-US", "de-DE", "ja-JP", "zh-CN"})
        QTest::newRow(language) << QString(language);
}

void AsrRecordingScreenshots::views()
{
    QFETCH(QString, language);
    UseLanguage(language);
    QDir(AppConfig::GetRecordingPath()).removeRecursively();
    const QString suffix = "-" + language;

    {
        Host host;
        auto* button = new AsrRecordingButton(&host);
        button->move(host.width() - 316 - 20, host.height() - 316 - 20);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        Save(&host, "fan-closed" + suffix);
        button->findChild<HXButton*>("AsrRecordingStartButton")->click();
        Save(&host, "fan-open" + suffix);
    }

    {
        Host host;
        auto device = std::make_shared<asrtest::ScriptedAudioDevice>();
        auto* bar = new AsrRecordingView(HXLog::CreateLogger("AsrView"), nullptr, &host);
        bar->setGeometry(0, 0, host.width(), host.height());
        bar->SetAudioDevice(device);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QVERIFY(bar->BeginRecoder(AsrModels::Meeting));
        auto* box = bar->findChild<RecordingStateBox*>();
        // Each round is 3200 bytes per channel, a tenth of a second at 16 kHz and 16 bits, so 40
        // rounds make 4 seconds. Tick is called by hand, so the display advances with each round.
        for (int i = 0; i < 40; ++i) {
            device->Block(1, Speech(3200, i * 3200));
            device->Block(0, Speech(3200, i * 1700));
            box->Tick();
        }
        QVERIFY(WaitUntil([&] { return !bar->IsFinishing(); }));
        device->Block(1, Speech(3200, 0));
        box->Tick();
        Save(&host, "bar-recording" + suffix);
        bar->findChild<QPushButton*>("AsrRecordingStopButton")->click();
        Save(&host, "bar-paused" + suffix);
        // The same button resumes, so the expanded view is shown recording.
        bar->findChild<QPushButton*>("AsrRecordingStopButton")->click();
        bar->findChild<QPushButton*>("BtnExpand")->click();
        QLabel* state = bar->findChild<QLabel*>("AsrRecordingStateLabel");
        QVERIFY(WaitUntil([&] { return state->isVisible(); }));
        device->Block(1, Speech(3200, 0));
        Save(&host, "bar-expanded-recording" + suffix);
        QSignalSpy finished(bar, &AsrRecordingView::RecordingFinished);
        bar->EndRecording();
        // Waits for the end, so that the host and its bar are not destroyed before it has been
        // announced.
        QVERIFY(hxtest::WaitForSignals(finished, 10000));
    }

    {
        Host host;
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // Declared after the host and so destroyed before it; otherwise the host would delete a
        // child that lives on the stack.
        AsrLicenseView agreement(&host);
        agreement.show();
        QVERIFY(QTest::qWaitForWindowExposed(&agreement));
        Save(&agreement, "agreement" + suffix);
    }

    {
        Host host;
        auto* row = new AsrRecordingListItem(&host);
        row->move(40, 40);
        row->resize(520, 100);
        const QString cache = AppConfig::GetRecordingPath() + "/Cache";
        QDir().mkpath(cache);
        auto record = std::make_shared<AsrModels::AsrRecordingInfo>();
        record->Id = "3F2504E0-4F89-41D3-9A0C-0305E82C3301";
        record->Name = "Meeting 2024-03-05 (1)";
        record->RecordingMode = AsrModels::VoiceMemo;
        record->UpPath = cache + "/UP";
        WaveFile file(16, 1, 16000);
        QVERIFY(file.Create(record->UpPath) && file.AppendPcm(Speech(64000, 0)) && file.Finalise());
        QStringList ids{"ZIP", "TMP"};
        row->SetIdSource([&ids] { return ids.isEmpty() ? QString("SPARE") : ids.takeFirst(); });
        // A file where the temporary folder goes: the first attempt fails and asks to retry.
        QFile obstacle(cache + "/TMP");
        QVERIFY(obstacle.open(QIODevice::WriteOnly));
        obstacle.close();
        row->BeginRecording(record);
        row->SetRecodState(Recording);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        Save(&host, "row-recording" + suffix);
        kittest::MessageBoxAnswerer answerer({"msgBoxCancelBtn"});
        answerer.SetBeforeAnswer([&] {
            // Taken from here because the box closes once this callback has returned and the
            // answer is given.
            Save(&host, "row-processing" + suffix);
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->isVisible() && window->objectName() == "BaseMessageBox")
                    Save(window, "processing-failed" + suffix);
            }
        });
        QSignalSpy done(row, &AsrRecordingListItem::ProcessAudioFinished);
        row->EndRecording();
        QVERIFY(done.wait(20000));
    }
}

HX_QTEST_MAIN(AsrRecordingScreenshots)
#include "AsrRecordingScreenshots.moc"
