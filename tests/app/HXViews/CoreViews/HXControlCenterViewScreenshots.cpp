// Screenshots of the control centre under a real X server with a window manager, for a person to
// look at: a device group (a dongle with a headset and a speakerphone, the headset shown) with the
// sidebar, the sidebar's tooltip, the recordings page (empty, and with four recordings) and the
// solutions page. Saved as PNG under
// <build>/screenshots/control-centre/.

#include "Controls/StyleSheetFiles.h"
#include "ShellDeviceFactory.h"
#include "ShellShotPages.h"
#include "ShellTestPages.h"
#include "ShellTestSupport.h"
#include "ViewManagerRig.h"

#include "BackService/AsrBackService/AsrAudioInfoConfig.h"
#include "BackService/AsrBackService/WaveFile.h"
#include "Common/CUtility.h"
#include "ConfigManager/ConfigManager.h"
#include "ConfigManager/DataPath.h"
#include "ConfigManager/AppConfig.h"
#include "Controls/HXButton.h"
#include "HXViews/CoreViews/ASRViews/AsrView.h"
#include "HXViews/CoreViews/HXControlCenterView.h"
#include "hxtest/FakeMainWindowServices.h"
#include "hxtest/QtTestMain.h"
#include "hxtest/XvfbWindowManager.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTranslator>
#include <QtTest>

using namespace shelltest;

namespace {

QString Folder()
{
    return ShotFolder("control-centre");
}

// Shared by both tests, so all shots land in the folder that also holds the product picture.
void Save(QWidget* window, const QString& name)
{
    SaveShot(window, Folder(), name, "HXToolTip");
}

// Four stored recordings with their files, one of them transcribed.
void StoreFourRecordings()
{
    const QString folder = AppConfig::GetRecordingPath();
    // mkpath also creates missing parents and succeeds when the folder exists, so repeated calls
    // are fine. QFile::open creates no folders, so without these two lines the files below would
    // be skipped silently.
    QDir().mkpath(folder + "/Cache");
    QDir().mkpath(DataPath::GetConfigsPath() + "/AsrResult");
    struct Entry {
        const char* name;
        int mode;
        int seconds;
        bool transcribed;
    };
    // The lengths range from 9 s to 3725 s, which is 1 h 2 min 5 s, and one name contains a dot
    // that ends up in its file name.
    const Entry entries[] = {{"Weekly team sync", 0, 3725, true},
                             {"Idea for the launch", 1, 42, false},
                             {"Customer call v2.1", 0, 1260, false},
                             {"Shopping list", 1, 9, false}};
    auto config = std::make_shared<AsrAudioInfoConfig>();
    int index = 0;
    for (const Entry& entry : entries) {
        AsrModels::AsrAudioInfo info;
        // index is raised here, before its use in CreateTime, and padded to two digits: the first
        // entry's id ends in 01, the last in 04.
        info.Id = QString("5A1E0C3B-0000-4000-8000-0000000000%1").arg(++index, 2, 10, QChar('0'));
        info.Name = entry.name;
        info.RecordingMode = entry.mode;
        // Both %1 take the same index, so the third entry gets day 03 and minute 13. The pattern
        // holds for one digit only, so for at most nine entries.
        info.CreateTime = QString("2024-03-0%1T09:1%1:00Z").arg(index);
        info.MixPath = folder + "/" + info.Name + ".wav";
        info.ZipPath = folder + "/Cache/" + info.Id;
        // Seconds become milliseconds, 42 to 42000. The value is set independently of the wave
        // file, which holds only 3200 zero bytes.
        info.AudioDuration = qint64(entry.seconds) * 1000;
        WaveFile wave(16, 1, 16000);
        if (wave.Create(info.MixPath)) {
            wave.AppendPcm(QByteArray(3200, '\0'));
            wave.Finalise();
        }
        // Filler bytes, not a real archive: the file exists but cannot be unpacked.
        QFile zip(info.ZipPath);
        if (zip.open(QIODevice::WriteOnly))
            zip.write(QByteArray(64, 'z'));
        if (entry.transcribed) {
            QFile result(DataPath::GetConfigsPath() + "/AsrResult/" + info.Id + ".json");
            if (result.open(QIODevice::WriteOnly))
                result.write("{}");
        }
        config->AsrAudioInfos.push_back(info);
    }
    // The list is built anew on each call with the same ids and paths, so the next language row
    // writes the same four entries again.
    ConfigManager<AsrAudioInfoConfig> file(DataPath::GetConfigsPath() + "/AsrAudioInfoConfig.json");
    file.SetConfig(config);
    file.SaveConfig();
}

} // namespace

// initTestCase builds the surroundings once; each data row then switches the language and opens
// its own window. Qt Test runs the slots in declaration order, and the configuration is not reset
// between them. deviceGroup therefore has to stay ahead of recordingsPageWithFourRecordings, or
// its recordings page would no longer be empty.
class HXControlCenterViewScreenshots : public QObject {
    Q_OBJECT

    std::unique_ptr<hxtest::XvfbWindowManager> m_windowManager;
    // Supplies the devices each centre is built on, so it must outlive every centre.
    std::unique_ptr<ViewManagerRig> m_rig;
    std::unique_ptr<hxtest::FakeMainWindowServices> m_window;
    // Qt does not take ownership of an installed translator, so it is kept here while in use.
    std::unique_ptr<QTranslator> m_translator;
    QString m_picture;

    // Call this before building widgets, since tr() picks its text at the moment it is called.
    // "de-DE" loads ":/Language/Helmix_de_DE.qm".
    void UseLanguage(const QString& code)
    {
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator.get());
        m_translator = std::make_unique<QTranslator>();
        QVERIFY(m_translator->load(":/Language/Helmix_" + QString(code).replace('-', '_') + ".qm"));
        QCoreApplication::installTranslator(m_translator.get());
        AppConfig::SetLanguage(code);
    }

    // Every page, dongle and speakerphone included, gets the same device type; only name, codes,
    // colour and serial differ. Code "A6154" gives serial "SN-A6154", matching the device saved in
    // initTestCase.
    std::shared_ptr<ShotPage> Page(const QString& name, const QString& code, const QColor& colour)
    {
        auto device = std::make_shared<ScriptedDevice>(HXDeviceType::Headset6150, name.toStdString(),
                                                       code.toStdString(), "SN-" + code.toStdString());
        return IHXDeviceView::Create<ShotPage>(device, IHXDeviceView::OrdinaryView, colour, m_picture);
    }

    std::unique_ptr<HXControlCenterView> ShownCentre()
    {
        auto centre = std::make_unique<HXControlCenterView>(m_rig->devices, nullptr);
        centre->resize(1280, 760);
        centre->move(40, 40);
        centre->show();
        // QVERIFY expands to a plain return, which would not compile in a function returning a
        // value. The lambda takes that return: a failure is recorded and the centre is still
        // handed back.
        [&] { QVERIFY(QTest::qWaitForWindowExposed(centre.get())); }();
        return centre;
    }

private slots:
    void initTestCase()
    {
        m_windowManager = std::make_unique<hxtest::XvfbWindowManager>();
        // The program's style sheets, as the main window applies them.
        qApp->setStyleSheet(LoadStyleSheetsFromDir(":/QSS/QSS/"));
        m_rig = std::make_unique<ViewManagerRig>();
        FreshConfiguration(true);
        m_window = std::make_unique<hxtest::FakeMainWindowServices>();
        m_window->install();
        CUtility::setRegionAbbr("US");
        HXDeviceInfo headset;
        headset.Name = "Helmix E33 Mono";
        headset.ProductCode = "A6154";
        headset.SN = "SN-A6154";
        headset.FWVersion = "1.0.0";
        AppConfig::SaveConnectedDeviceInfo(headset);
        // Qt reads "@3x" as three pixels per logical pixel, so a side of 1200 pixels counts as
        // 400.
        m_picture = Folder() + "/product@3x.png";
        Drawn(1200, QColor("#128FFF")).save(m_picture);
    }

    void cleanupTestCase()
    {
        // Torn down in reverse order of creation, the window manager last.
        m_window.reset();
        m_rig.reset();
        m_windowManager.reset();
    }

    void deviceGroup_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* code : {"en-US", "de-DE", "ja-JP", "ko-KR", "zh-CN", "zh-TW"})
            QTest::newRow(code) << QString(code);
    }

    void deviceGroup()
    {
        QFETCH(QString, language);
        UseLanguage(language);
        auto centre = ShownCentre();
        auto dongle = Page("Bluetooth Dongle", "Dongle-A6150", QColor("#BABABA"));
        auto headset = Page("Helmix E33 Mono", "A6154", QColor("#128FFF"));
        auto speaker = Page("Helmix R18", "A5120", QColor("#EB4F00"));
        for (const auto& child : {headset, speaker}) {
            // The link is set from both sides; the children are also added to the centre
            // themselves below.
            dongle->AddChildView(child);
            child->SetParentView(dongle);
        }
        centre->AddDeviceView(dongle);
        centre->AddDeviceView(headset);
        centre->AddDeviceView(speaker);
        centre->SetCurrentDeviceView(headset);
        Save(centre.get(), "control-centre-group-" + language);
        // The Transcribe button's tip on its right side.
        HXButton* transcribe = centre->findChild<HXButton*>("TranscribeButton");
        QVERIFY(!transcribe->isHidden());
        QTest::mouseMove(transcribe, transcribe->rect().center());
        // The event is sent straight to the button, so the tip does not depend on the X server
        // reporting the pointer's entry.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(transcribe, &enter);
        Save(centre.get(), "control-centre-tooltip-" + language);
        // Ends the hover before the click, so that the tip does not carry over into the recordings
        // shot.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(transcribe, &leave);
        transcribe->click();
        Save(centre.get(), "control-centre-recordings-" + language);
        // With the button hidden, the row passes without a solutions picture.
        if (!centre->findChild<HXButton*>("SolutionButton")->isHidden()) {
            centre->ShowSolutionPage();
            Save(centre.get(), "control-centre-solutions-" + language);
        }
    }

    void recordingsPageWithFourRecordings_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* code : {"en-US", "de-DE", "ja-JP"})
            QTest::newRow(code) << QString(code);
    }

    // With a headset that transcribes among the recorded devices, so the rows offer it.
    void recordingsPageWithFourRecordings()
    {
        QFETCH(QString, language);
        UseLanguage(language);
        HXDeviceInfo headset;
        headset.Name = "Helmix E55";
        headset.ProductCode = "A6150B";
        headset.SN = "SN-A6150B";
        headset.FWVersion = "1.0.0";
        AppConfig::SaveConnectedDeviceInfo(headset);
        // The recordings and the headset are stored before the centre is created, so they are
        // already there when its pages are built.
        StoreFourRecordings();
        auto centre = ShownCentre();
        // The sidebar's button; the rows have buttons of that name too.
        for (HXButton* button : centre->findChildren<HXButton*>("TranscribeButton")) {
            // findChildren searches the whole tree, so buttons inside the recordings view are left
            // out and only the sidebar's is clicked.
            if (!centre->asrView()->isAncestorOf(button))
                button->click();
        }
        // Keeps the event loop running for 200 ms so pending layout and painting can finish; no
        // condition is checked.
        QTest::qWait(200);
        Save(centre.get(), "control-centre-recordings-four-" + language);
    }
};

// The class is defined in a .cpp file, so its moc output has to be included here, after the
// definition.
HX_QTEST_MAIN(HXControlCenterViewScreenshots)
#include "HXControlCenterViewScreenshots.moc"
