// Screenshots of the dongle headset's page on a real X server (Xvfb) with a window manager:
// the four settings tabs and the firmware page's notice, in the six languages, over the real
// device objects on the emulated dongle; saved under the build folder's
// screenshots/headset6150/ for a person to look at. Each state is also checked for texts cut by
// the layout.
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150Views/Headphone6150ContentView.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150Views/Headphone6150FirmwareInfoView.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150Views/Headphone6150SettingView.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150Views/Headphone6150View.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150Views/SettingContainerView.h"

#include "ConfigManager/AppConfig.h"
#include "Controls/HXButton.h"
#include "Controls/RollStackWidget.h"
#include "Controls/StyleSheetFiles.h"
#include "Headset6150Bed.h"
#include "hxtest/QtTestMain.h"
#include "hxtest/XvfbWindowManager.h"

#include <HXDevice/BtDevice6150.h>

#include <QAbstractScrollArea>
#include <QDir>
#include <QLabel>
#include <QPropertyAnimation>
#include <QThreadPool>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Renders the page in each language, saves a picture per tab and one of the firmware page, and
// passes every tab page through CutTexts(). initTestCase() prepares the window manager, the
// settings and one connected device, which all language rows share. tabs() then builds a new
// window per language and grabs it only once the device's data has arrived and the page animation
// has stopped. The translator has to be installed before the window is built and stay until the
// window is gone, which the inner block in tabs() ensures.
constexpr int kWaitMs = 15000;

// Falls back to the current directory when HX_BINARY_DIR is not set. The result of mkpath() is not
// checked here; a folder that could not be made shows up as a failed save().
QString ScreenshotFolder()
{
    const QString folder =
        qEnvironmentVariable("HX_BINARY_DIR", QDir::currentPath()) + "/screenshots/headset6150";
    QDir().mkpath(folder);
    return folder;
}

// Texts on one line get the width they ask for; every text stays inside the window.
QStringList CutTexts(QWidget* window)
{
    // Collects one "objectName: text" entry per cut label; an empty list means that everything
    // fits.
    QStringList cut;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // Visibility is judged relative to the given widget, so labels on hidden pages inside it
        // are skipped.
        if (!label->isVisibleTo(window) || label->text().isEmpty())
            continue;
        // Label positions are relative to their parents, so they are mapped into the window's
        // coordinates before being compared with its rectangle.
        const QRect area(label->mapTo(window, QPoint(0, 0)), label->size());
        // A wrapping label is judged by height: if its text needs 60 pixels at the current width
        // and it is 40 high, it is cut. Other labels are judged by width: 120 pixels given against
        // 130 wanted is cut.
        const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                            : label->width() >= label->sizeHint().width();
        // A scrolling list holds rows below its viewport on purpose.
        bool scrolled = false;
        // Walks up the parents but stops before the window itself. A label inside a scroll area is
        // excused only from the bounds check; its text must still fit its own size.
        for (QWidget* up = label->parentWidget(); up && up != window; up = up->parentWidget())
            scrolled = scrolled || qobject_cast<QAbstractScrollArea*>(up) != nullptr;
        if (!fits || (!scrolled && !window->rect().contains(area)))
            cut.append(label->objectName() + ": " + label->text());
    }
    return cut;
}

} // namespace

class Headphone6150Screenshots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void tabs_data();
    void tabs();

private:
    std::unique_ptr<hxtest::XvfbWindowManager> m_windowManager;
    std::unique_ptr<headsettest::Headset6150Bed> m_bed;
    // One connection serves all language rows; each row's page shares it.
    std::shared_ptr<BtDevice6150> m_device;
};

void Headphone6150Screenshots::initTestCase()
{
    m_windowManager = std::make_unique<hxtest::XvfbWindowManager>();
    QVERIFY(m_windowManager->IsRunning());
    AppConfig::Init();
    AppConfig::SetDontShowA6150BeginnerGuidview(true);
    m_bed = std::make_unique<headsettest::Headset6150Bed>();
    QVERIFY(hxtest::UMockdevBed::underWrapper());
    // The values are set before Connect(), so they are in place before the device can read them
    // and every language shows the same state.
    m_bed->Headset().SetSetting(0x192, 1);
    m_bed->Headset().SetSetting(0x199, 1);
    m_bed->Headset().SetSetting(0x195, 1);
    m_bed->Headset().SetNoiseByte(0x21);
    m_bed->Headset().SetEqualizer(5, std::vector<uint8_t>(8, 120));
    m_device = m_bed->Connect();
    QVERIFY(m_device);
}

void Headphone6150Screenshots::cleanupTestCase()
{
    // Pool tasks finish first, then the device goes before the bed it was connected through, and
    // the window manager goes last.
    QThreadPool::globalInstance()->waitForDone();
    m_device.reset();
    m_bed.reset();
    m_windowManager.reset();
}

// The language names both the translation file and the pictures: "de_DE" loads Helmix_de_DE.qm and
// gives, for example, equalizer-de_DE.png.
void Headphone6150Screenshots::tabs_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"en_US", "de_DE", "ja_JP", "ko_KR", "zh_CN", "zh_TW"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void Headphone6150Screenshots::tabs()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(":/Language/Helmix_" + language + ".qm"));
    QCoreApplication::installTranslator(&translator);
    {
        // Lives on the stack of the inner block, so the window and the page inside it are
        // destroyed before the translator is removed.
        QWidget window;
        window.setObjectName("Headset6150Window");
        window.setStyleSheet(LoadStyleSheetsFromDir(":/QSS/QSS/") + "#Headset6150Window{background:#1C1C1C;}");
        window.setAttribute(Qt::WA_StyledBackground, true);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        Headphone6150Timing timing;
        timing.smartMutePauseMs = 0;
        auto* page = new Headphone6150View(m_device, timing);
        // The layout makes the window the page's parent, so the window deletes it.
        layout->addWidget(page);
        page->show();
        window.resize(1280, 760);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        SettingContainerView* container = page->Settings()->Container();
        QTRY_VERIFY_WITH_TIMEOUT(container->IsInfoApplied(), kWaitMs);
        // The content page's name comes in its own reply.
        auto* title = page->Content()->findChild<QLabel*>("TitleLabel", Qt::FindDirectChildrenOnly);
        QVERIFY(title);
        QTRY_VERIFY_WITH_TIMEOUT(!title->text().isEmpty(), kWaitMs);
        // Indexed by the tab number, so the order must follow the order of the tabs.
        const char* const names[] = {"device-settings", "noise-cancelling", "equalizer", "device-information"};
        for (int tab = 0; tab < 4; ++tab) {
            page->Settings()->TabButton(tab)->click();
            RollStackWidget* pages = container->Pages();
            // The index alone is not enough: a grab while the animation is running would catch the
            // page in mid-movement, so its end is awaited as well.
            QTRY_COMPARE_WITH_TIMEOUT(pages->currentIndex(), tab, kWaitMs);
            QTRY_VERIFY_WITH_TIMEOUT(pages->IncomingAnimation()->state() != QAbstractAnimation::Running, kWaitMs);
            const QString path = QString("%1/%2-%3.png").arg(ScreenshotFolder(), names[tab], language);
            QVERIFY(window.grab().save(path));
            qInfo().noquote() << "saved" << path;
            // Checked after saving, so the picture is there to look at when the check fails.
            const QStringList cut = CutTexts(container->Pages()->currentWidget());
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(" | ")));
        }
        // The firmware page with its notice.
        emit page->Firmware()->NewFirmwareVersionFound("2.10", "", false);
        // Moves the firmware page into the window so that it covers the whole area. setParent()
        // hides a widget, which makes the show() below necessary, and raise() puts it above the
        // headset page.
        page->Firmware()->setParent(&window);
        page->Firmware()->setGeometry(window.rect());
        page->Firmware()->show();
        page->Firmware()->raise();
        // Lets pending layout and paint events run before the grab.
        QCoreApplication::processEvents();
        const QString path = QString("%1/firmware-%2.png").arg(ScreenshotFolder(), language);
        QVERIFY(window.grab().save(path));
        qInfo().noquote() << "saved" << path;
        page->Firmware()->hide();
    }
    // Carries out the remaining deleteLater() deletions before the next language builds its
    // window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::removeTranslator(&translator);
}

HX_QTEST_MAIN(Headphone6150Screenshots)
#include "Headphone6150Screenshots.moc"
