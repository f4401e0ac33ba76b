// Screenshots of the camera pages on a real X server with openbox (<build>/screenshots/camera-pages/):
// the 5244 video bar's page on each of its three tabs and in full screen, and the 5248's
// firmware page, in English, German and Simplified Chinese. Texts cut short or outside the
// window are reported as warnings.
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5244Views/Camera5244ContentView.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5244Views/Camera5244SettingView.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5244Views/Camera5244View.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5248View.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraDisplayCtrlToolbar.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraIdentity.h"

#include "CameraPageBed.h"
#include "ConfigManager/AppConfig.h"
#include "Controls/HXButton.h"
#include "Controls/RollStackWidget.h"
#include "Controls/StyleSheetFiles.h"
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/OTAFlowFirmwareInfoView.h"
#include "hxtest/FakeMainWindowServices.h"
#include "hxtest/QtTestMain.h"
#include "hxtest/XvfbWindowManager.h"

#include <HXDevice/CameraDevice5244.h>
#include <HXDevice/CameraDevice5248.h>
#include <hxemu/EmulatedCameraSystem.h>

#include <QAbstractScrollArea>
#include <QButtonGroup>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QThreadPool>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

using namespace camerapagetest;

namespace {

// Without HX_BINARY_DIR the folder goes under the working directory. mkpath creates missing
// parents and accepts a folder that already exists; its result is not checked, so a folder that
// can't be created shows up as a failed save in Save.
QString ScreenshotFolder()
{
    const QString folder = qEnvironmentVariable("HX_BINARY_DIR", QDir::currentPath()) + "/screenshots/camera-pages";
    QDir().mkpath(folder);
    return folder;
}

// Texts on one line get the width they ask for; every text stays inside the window.
QStringList CutTexts(QWidget* window)
{
    // Labels on hidden pages are skipped, because isVisibleTo is false when a parent below the
    // window is hidden. The result holds "objectName: text" entries, and is empty when nothing is
    // cut.
    QStringList cut;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty())
            continue;
        const QRect area(label->mapTo(window, QPoint(0, 0)), label->size());
        // A wrapped label is judged by height, a one-line label by width. For example, a wrapped
        // label that needs 48 pixels at its present width but is 32 high counts as cut.
        const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                            : label->width() >= label->sizeHint().width();
        // A label inside a scroll area may lie beyond the window's edge, since it can be scrolled
        // into view. It must still fit its own text.
        bool scrolled = false;
        for (QWidget* up = label->parentWidget(); up && up != window; up = up->parentWidget())
            scrolled = scrolled || qobject_cast<QAbstractScrollArea*>(up) != nullptr;
        if (!fits || (!scrolled && !window->rect().contains(area)))
            cut.append(label->objectName() + ": " + label->text());
    }
    return cut;
}

// The texts the window's labels show.
QString ShownText(QWidget* window)
{
    QStringList texts;
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisibleTo(window))
            texts.append(label->text());
    return texts.join('\n');
}

} // namespace

// Qt Test runs each test once per language row. A row of videoBar saves five pictures and a row of
// camera5248 one, so a full run over three languages gives 18.
class CameraPagesScreenshots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void videoBar_data();
    void videoBar();
    void camera5248_data();
    void camera5248();

private:
    void Save(QWidget* widget, const QString& name, const QString& language);

    std::unique_ptr<hxtest::XvfbWindowManager> m_windowManager;
    hxtest::FakeMainWindowServices m_window;
};

void CameraPagesScreenshots::initTestCase()
{
    // Every row destroys its window at the end. Closing the last one must not ask the application
    // to quit while later rows still need their event loops.
    QApplication::setQuitOnLastWindowClosed(false);
    m_windowManager = std::make_unique<hxtest::XvfbWindowManager>();
    QVERIFY(m_windowManager->IsRunning());
    m_window.install();
    AppConfig::Init();
}

void CameraPagesScreenshots::cleanupTestCase()
{
    // Pool work has to end before the configuration is released, as a running task could still use
    // it.
    QThreadPool::globalInstance()->waitForDone();
    AppConfig::Release();
    m_windowManager.reset();
}

void CameraPagesScreenshots::Save(QWidget* widget, const QString& name, const QString& language)
{
    // Cut texts only warn; a picture that can't be saved fails the test. QVERIFY returns from Save
    // alone, so the calling test records the failure and goes on to its next picture.
    const QStringList cut = CutTexts(widget);
    if (!cut.isEmpty())
        qWarning().noquote() << name << language << "cut:" << cut.join(" | ");
    QVERIFY(widget->grab().save(QString("%1/%2-%3.png").arg(ScreenshotFolder(), name, language)));
}

void CameraPagesScreenshots::videoBar_data()
{
    QTest::addColumn<QString>("language");
    // The language is both the row's name and the suffix of its pictures, as in
    // "video-bar-light-de_DE.png".
    for (const char* language : {"en_US", "de_DE", "zh_CN"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void CameraPagesScreenshots::videoBar()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(":/Language/Helmix_" + language + ".qm"));
    // The translator goes in before any widget is built, so texts set during construction are
    // already translated. The inner block ends the widgets' lives before the translator is
    // removed.
    QCoreApplication::installTranslator(&translator);
    AppConfig::SetLanguage(language);
    {
        // Declared before the window and the page, so it is destroyed after them: its destructor
        // drops its device reference and uninstalls the video system.
        CameraPageBed<CameraDevice5244> bed(0x5244);
        QVERIFY(bed.Open());
        // Set before the page exists, so the page's first reads already find these values, the
        // same in every language.
        bed.change([](auto& s) {
            s.lightOn = true;
            s.lightValue1 = 1;
            s.lightValue2 = 6;
            s.antiFlicker = 60;
        });
        QWidget window;
        // The style rule below selects by this object name; the dark background depends on the two
        // matching.
        window.setObjectName("CameraPagesWindow");
        window.setStyleSheet(LoadStyleSheetsFromDir(":/QSS/QSS/") + "#CameraPagesWindow{background:#1C1C1C;}");
        window.setAttribute(Qt::WA_StyledBackground, true);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto page = IHXDeviceView::Create<Camera5244View>(bed.device);
        layout->addWidget(page.get());
        page->show();
        window.resize(1280, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The page's first reads must be answered before a tab is clicked, or a picture could show
        // controls not yet filled in.
        QVERIFY(Settle(*page->Commands()));
        Camera5244SettingView* settings = page->Settings();
        const char* const names[] = {"video-bar-video", "video-bar-image", "video-bar-light"};
        // The tab number serves as button id, page index and index into names, so all three must
        // keep the same order.
        for (int tab = 0; tab < 3; ++tab) {
            settings->TabGroup()->button(tab)->click();
            RollStackWidget* stack = settings->PageStack();
            QTRY_COMPARE_WITH_TIMEOUT(stack->currentWidget(), settings->Pages().at(tab), kWaitMs);
            // The new page can be current while it is still rolling in; a grab during the
            // animation would catch it partway.
            QTRY_VERIFY_WITH_TIMEOUT(stack->IncomingAnimation()->state() != QAbstractAnimation::Running, kWaitMs);
            QVERIFY(Settle(*page->Commands()));
            Save(&window, names[tab], language);
        }
        Camera5244ContentView* content = page->Content();
        // The spy exists before the click so no signal is missed. It keeps counting through both
        // changes: 1 after entering full screen, 2 after leaving it.
        QSignalSpy rebuilt(content, &Camera5244ContentView::DisplayRebuilt);
        QTest::mouseClick(content->Toolbar()->FullScreenButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(content->isFullScreen(), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(rebuilt.count(), 1, kWaitMs);
        // The window manager resizes the window asynchronously, so the full-screen state alone
        // doesn't prove the final size.
        QTRY_COMPARE_WITH_TIMEOUT(content->size(), content->screen()->geometry().size(), kWaitMs);
        // The content itself is grabbed here, so CutTexts measures labels against its full-screen
        // area.
        Save(content, "video-bar-full-screen", language);
        QSignalSpy restored(content, &Camera5244ContentView::NormalSizeRestored);
        QTest::keyClick(content->Toolbar(), Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(restored.count(), 1, kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(rebuilt.count(), 2, kWaitMs);
        Save(&window, "video-bar-back", language);
    }
    QCoreApplication::removeTranslator(&translator);
}

void CameraPagesScreenshots::camera5248_data()
{
    videoBar_data();
}

void CameraPagesScreenshots::camera5248()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(":/Language/Helmix_" + language + ".qm"));
    QCoreApplication::installTranslator(&translator);
    AppConfig::SetLanguage(language);
    {
        auto system = std::make_shared<hxemu::EmulatedCameraSystem>();
        system->addCamera("1-5");
        // This test uses no CameraPageBed, so it installs its video system before opening the
        // camera and uninstalls it at the end.
        vexlen::VideoSystem::install(system);
        auto camera = std::make_shared<CameraDevice5248>(0x4B5D, 0x5248, "/dev/video0", "Helmix L50", nullptr);
        QVERIFY(camera->Open());
        QWidget window;
        window.setObjectName("CameraPagesWindow");
        window.setStyleSheet(LoadStyleSheetsFromDir(":/QSS/QSS/") + "#CameraPagesWindow{background:#1C1C1C;}");
        window.setAttribute(Qt::WA_StyledBackground, true);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto page = IHXDeviceView::Create<Camera5248View>(camera);
        // The device container lays a firmware-only page's firmware view over itself.
        QPointer<OTAFlowFirmwareInfoView> firmware = page->Firmware();
        QVERIFY(firmware);
        // addWidget makes the firmware view a child of this window. The page itself is never
        // shown, but it stays alive to drive the view.
        layout->addWidget(firmware);
        page->RevealUpgradeView();
        window.resize(1280, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY_WITH_TIMEOUT(firmware->isVisible(), kWaitMs);
        // The expected version is read from the camera, not written here; the macro evaluates the
        // whole condition again at each poll.
        QTRY_VERIFY_WITH_TIMEOUT(ShownText(&window).contains(CameraIdentity::Read(*camera).firmwareVersion), kWaitMs);
        // The identity arrives after the first layout; let the layouts take the new texts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        Save(&window, "camera-5248", language);
        vexlen::VideoSystem::install(nullptr);
    }
    QCoreApplication::removeTranslator(&translator);
}

HX_QTEST_MAIN(CameraPagesScreenshots)
#include "CameraPagesScreenshots.moc"
