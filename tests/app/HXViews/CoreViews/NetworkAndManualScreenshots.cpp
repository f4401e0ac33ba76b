// Screenshots under a real X server with a window manager, for a person to look at: the user
// manual overlay in each state, the network-configuration page with 0, 1 and 4 cards and its
// setup steps, in English, German and simplified Chinese. Saved as PNG under
// <build>/screenshots/network/.
#include "ShellDeviceFactory.h"
#include "ShellShotPages.h"
#include "ShellTestSupport.h"

#include "Common/CUtility.h"
#include "ConfigManager/AppConfig.h"
#include "ConfigManager/EventModels.h"
#include "Controls/FlatRadioButton.h"
#include "Controls/HXButton.h"
#include "Controls/HXLoginLineEdit.h"
#include "Controls/HXMaskMainWindow.h"
#include "Controls/HXNetworkConfigDevControl.h"
#include "Controls/LoginEditItem.h"
#include "Controls/StyleSheetFiles.h"
#include "HXViews/CoreViews/BaseDeviceContentView.h"
#include "HXViews/CoreViews/HXConfigDevNetworkView.h"
#include "HXViews/CoreViews/HXUserManualViewNew.h"
#include "HXViews/CoreViews/NetSelectWidget.h"
#include "HXViews/CoreViews/PrivateLoginWidget.h"
#include "BackService/DownloadUserManualServiceNew.h"
#include "Controls/HXAnimationControl.h"
#include "Controls/HXPDFControl.h"

#include "hxtest/FakeMainWindowServices.h"
#include "hxtest/QtTestMain.h"
#include "hxtest/XvfbWindowManager.h"

#include "FakeCloud.h"

#include <HXEventBus/EventBus.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

using hxtest::FakeCloud;
using namespace shelltest;

namespace {

QString Folder()
{
    return ShotFolder("network");
}

void Save(QWidget* window, const QString& name)
{
    SaveShot(window, Folder(), name, "HXDialogBase");
}

// Runs the steps on the modal boxes as they open: each gets the box and ends it.
void OnBoxes(QList<std::function<void(QWidget*)>> steps)
{
    // Must be called before the action that opens the first box, because that action blocks until
    // the box ends. The list needs at least one step, since takeFirst() requires a non-empty list.
    auto* timer = new QTimer;
    timer->setInterval(50);
    auto remaining = std::make_shared<QList<std::function<void(QWidget*)>>>(std::move(steps));
    QObject::connect(timer, &QTimer::timeout, [timer, remaining] {
        QWidget* box = QApplication::activeModalWidget();
        // A box is marked, not remembered by address: a new box may take a freed one's.
        if (!box || box->property("onBoxesHandled").toBool())
            return;
        box->setProperty("onBoxesHandled", true);
        auto step = remaining->takeFirst();
        // The timer goes away with the last step, so a list must hold exactly one step for each
        // box expected; a box beyond that is left unanswered.
        if (remaining->isEmpty()) {
            timer->stop();
            timer->deleteLater();
        }
        // Run from a fresh event rather than inside the timer's handler, as a step may spin the
        // event loop itself while saving a shot. With the box as context, the call is dropped if
        // the box is destroyed first.
        QTimer::singleShot(0, box, [step, box] { step(box); });
    });
    timer->start();
}

// Clicks the first visible button with exactly this text and returns, because the click may
// destroy the box and its buttons. Without a match nothing happens and the box stays open.
void Press(QWidget* box, const QString& text)
{
    for (HXButton* button : box->findChildren<HXButton*>())
        if (button->text() == text && button->isVisibleTo(box)) {
            button->click();
            return;
        }
}

// Makes a one-page A4 manual in memory. The temporary folder goes away on return, after the bytes
// have been read.
QByteArray MakePdf()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("manual.pdf");
    {
        // The inner scope matters: the painter is destroyed first, then the writer, and only then
        // is the PDF complete on disk and ready to be read back.
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QSizeF(595, 842), QPageSize::Point));
        QPainter painter(&writer);
        QFont font = painter.font();
        font.setPointSize(28);
        painter.setFont(font);
        // Drawing uses the writer's device units, not points, so the rectangles are fractions of
        // its width and height.
        painter.drawText(QRect(0, 0, writer.width(), writer.height() / 3), Qt::AlignCenter, "Helmix W40");
        font.setPointSize(12);
        painter.setFont(font);
        painter.drawText(QRect(writer.width() / 10, writer.height() / 3, writer.width() * 8 / 10, writer.height() / 2),
                         Qt::TextWordWrap, "1. Charge the transmitters in the receiver.\n2. Connect the receiver to the "
                                           "computer.\n3. Clip a transmitter to your collar and speak.");
    }
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Puts the overlay into the base class's own manual slot, so that ShowUserManualView and
// UpdateImageLayout act on it. The overlay becomes a child of this widget and is deleted with it.
class ManualHost : public BaseDeviceContentView {
public:
    explicit ManualHost(QWidget* overlay)
    {
        overlay->setParent(this);
        m_userManualView = overlay;
        overlay->hide();
    }
};

// Announces a device as plugged in or removed. The serial number comes from the device, and the
// page's cards are looked up by that same number.
void Notify(bool connected, const std::shared_ptr<IHXDevice>& device)
{
    EventModels::DeviceDetectedEvent event;
    event.Detected = connected;
    event.ProductCode = "A5120";
    event.SN = device->SN();
    event.Device = device;
    EventBus::Global().Publish(event);
}

} // namespace

class NetworkAndManualScreenshots : public QObject {
    Q_OBJECT

    std::unique_ptr<hxtest::XvfbWindowManager> m_windowManager;
    std::unique_ptr<FakeCloud> m_cloud;
    std::unique_ptr<hxtest::FakeMainWindowServices> m_window;
    std::unique_ptr<QTranslator> m_translator;

    // Call this before building the widgets, so that they pick up the right texts from the start.
    void UseLanguage(const QString& code)
    {
        // Only one translator stays installed; otherwise a text missing in the new language would
        // fall back to the previous one.
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator.get());
        m_translator = std::make_unique<QTranslator>();
        // The code is copied because replace() changes a string in place: "de-DE" loads
        // ":/Language/Helmix_de_DE.qm", while AppConfig below still gets the form with the hyphen.
        QVERIFY(m_translator->load(":/Language/Helmix_" + QString(code).replace('-', '_') + ".qm"));
        QCoreApplication::installTranslator(m_translator.get());
        AppConfig::SetLanguage(code);
    }

    // The window takes over the central widget, so resetting the returned pointer deletes the page
    // along with it.
    std::unique_ptr<HXMaskMainWindow> Host(QWidget* central)
    {
        auto host = std::make_unique<HXMaskMainWindow>();
        host->setStyleSheet(LoadStyleSheetsFromDir(":/QSS/QSS/") + "HXMaskMainWindow { background: #282828; }");
        host->setCentralWidget(central);
        host->resize(1280, 760);
        host->move(40, 40);
        host->show();
        // QVERIFY contains a bare return, which would not compile in a function that returns a
        // value; the lambda gives it a void one. A failure is recorded, but the host is still
        // returned.
        [&] { QVERIFY(QTest::qWaitForWindowExposed(host.get())); }();
        return host;
    }

private slots:
    void initTestCase()
    {
        // The window manager has to be running before the first window is shown.
        m_windowManager = std::make_unique<hxtest::XvfbWindowManager>();
        FreshConfiguration(true);
        m_cloud = std::make_unique<FakeCloud>();
        // A failure in initTestCase makes Qt Test skip the test functions, so none of them runs
        // without its fake server.
        QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
        m_window = std::make_unique<hxtest::FakeMainWindowServices>();
        m_window->install();
        CUtility::setRegionAbbr("US");
    }

    void cleanupTestCase()
    {
        m_window.reset();
        m_translator.reset();
    }

    void manualStates_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en-US", "de-DE", "zh-CN"})
            QTest::newRow(language) << language;
    }

    void manualStates()
    {
        QFETCH(QString, language);
        UseLanguage(language);
        // For de-DE this is "/mp/help/um/UM_A5126_de_DE.pdf". It has to match the product code set
        // on the view below and the current language, or the stored manual would not be found.
        const QString remote = "/mp/help/um/UM_A5126_" + QString(language).replace('-', '_') + ".pdf";
        struct State {
            const char* name;
            QJsonObject rule;
        };
        // The manual is stored in the cloud for every state; only the scripted answer differs. An
        // empty rule serves the file normally, 403 stands for a missing manual and a dropped reply
        // for a network failure. The 4000 ms delay keeps the loading state on screen long enough
        // for its shot.
        const QList<State> states{
            {"loading", QJsonObject{{"host", "storage"}, {"method", "GET"}, {"delay_ms", 4000}, {"status", 500}}},
            {"manual", QJsonObject()},
            {"not-available", QJsonObject{{"host", "storage"}, {"method", "GET"}, {"status", 403}}},
            {"network-error", QJsonObject{{"host", "storage"}, {"method", "GET"}, {"drop", "no_reply"}}},
            // An older manual on disk, the newer one not fetched: shown with the retry over it.
            {"older-manual", QJsonObject{{"host", "storage"}, {"method", "GET"}, {"drop", "no_reply"}}},
        };
        for (const State& state : states) {
            QVERIFY(m_cloud->Clear());
            QVERIFY(m_cloud->Control({{"op", "storage.put"}, {"path", remote},
                                      {"body_b64", QString::fromLatin1(MakePdf().toBase64())}})
                        .value("ok")
                        .toBool());
            if (!state.rule.isEmpty())
                QVERIFY(m_cloud->Script(state.rule));
            auto* view = new HXUserManualViewNew;
            auto* content = new ManualHost(view);
            auto host = Host(content);
            // The product code comes first, since the local path is asked for right after it. The
            // folder is then emptied, because a manual downloaded in an earlier state would
            // otherwise be found on disk and change what the later ones show.
            view->SetProductCode("A5126");
            QDir(QFileInfo(view->Service()->GetLocalFilePath()).path()).removeRecursively();
            const bool older = QString(state.name) == "older-manual";
            if (older) {
                const QString path = view->Service()->GetLocalFilePath();
                QDir().mkpath(QFileInfo(path).path());
                QFile file(path);
                // Other bytes than the stored one, so that it is not taken as current.
                QVERIFY(file.open(QIODevice::WriteOnly) && file.write(MakePdf() + "% older copy\n") > 0);
            }
            content->ShowUserManualView();
            content->UpdateImageLayout();
            view->Reload();
            // MakePdf draws a single page, so one page size together with no rendering in progress
            // means that the picture is complete.
            if (QString(state.name) == "manual" || older)
                QTRY_VERIFY_WITH_TIMEOUT(view->PdfControl()->PageSizes().size() == 1 && !view->PdfControl()->IsRendering(),
                                         15000);
            // Each state waits for its own end: the older manual for the retry bar, the others for
            // the loading animation to vanish. "loading" does not wait, as the animation is the
            // thing to be captured.
            if (older)
                QTRY_VERIFY_WITH_TIMEOUT(view->RetryBar()->isVisible(), 15000);
            else if (QString(state.name) != "loading")
                QTRY_VERIFY_WITH_TIMEOUT(!view->LoadingAnimation()->isVisible(), 15000);
            Save(host.get(), QString("manual-%1-%2").arg(state.name, language));
            // Ends the view before the next round clears and scripts the cloud again, so two views
            // never compete for the same answer.
            host.reset();
        }
    }

    void networkPage_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en-US", "de-DE", "zh-CN"})
            QTest::newRow(language) << language;
    }

    void networkPage()
    {
        QFETCH(QString, language);
        UseLanguage(language);
        // Blanks the saved deployment first, because the previous language's run left Germany in
        // user.ini and the first shot needs the unset state.
        for (const char* key : {"NetworkDeployType", "DeployAddress", "RegionToB", "RegionAbbrToB"})
            CUtility::writeUserValue("user.ini", key, QString());
        auto* page = new HXConfigDevNetworkView;
        auto host = Host(page);
        Save(host.get(), "network-none-unset-" + language);
        CUtility::writeUserValue("user.ini", "NetworkDeployType", "public");
        CUtility::writeUserValue("user.ini", "DeployAddress", "Germany");
        CUtility::writeUserValue("user.ini", "RegionToB", "Germany");
        CUtility::writeUserValue("user.ini", "RegionAbbrToB", "DE");
        // Called after the settings are written, so that the open page can show the new deployment
        // without being built again.
        page->RetranslateUi();
        std::vector<std::shared_ptr<ScriptedDevice>> devices;
        // The serial numbers run from SP5120000040 to SP5120000043; the lookups below use the
        // second and third of them.
        for (int i = 0; i < 4; ++i)
            devices.push_back(std::make_shared<ScriptedDevice>(HXDeviceType::Speakerphone5120, "Helmix Speak 5120",
                                                               "A5120", "SP51200000" + std::to_string(40 + i), "2.0.7"));
        Notify(true, devices[0]);
        QTRY_COMPARE(page->Cards().size(), 3);
        Save(host.get(), "network-one-card-" + language);
        for (int i = 1; i < 4; ++i)
            Notify(true, devices[i]);
        QTRY_COMPARE(page->Cards().size(), 4);
        // The cards' first reading of the device (none for these devices) comes first.
        QTest::qWait(200);
        page->Cards().value("SP5120000041")->SetConfigured(1700000000);
        // A run that waits for the platform shows its progress.
        QVERIFY(m_cloud->Script(QJsonObject{{"path", "/app/api/v1/public/device/net_configuration"},
                                            {"delay_ms", 3000}, {"json", QJsonObject{{"code", 0}}}}));
        // A short interval makes progress visible in time: the 600 ms wait below leaves room for
        // about 30 steps of 20 ms, yet ends well before the reply delayed by 3000 ms, so the shot
        // catches the run under way.
        page->SetProgressIntervalMs(20);
        page->Cards().value("SP5120000042")->ConfigButton()->click();
        QTest::qWait(600);
        Save(host.get(), "network-four-cards-" + language);
        // The run has to finish before the devices are unplugged, so that no card is removed in
        // the middle of its task.
        QTRY_VERIFY_WITH_TIMEOUT(page->RunningTasks() == 0, 10000);
        for (const auto& device : devices)
            Notify(false, device);
        QTRY_VERIFY(page->Cards().isEmpty());
        Save(host.get(), "network-none-set-" + language);

        // The setup steps: choice, region (with its confirmation), private server.
        OnBoxes({[host = host.get(), language](QWidget* box) {
                     Save(host, "setup-choice-" + language);
                     // The texts are translated in the page's own context, so they match the
                     // buttons in whichever language is installed.
                     Press(box, HXConfigDevNetworkView::tr("Next"));
                 },
                 [host = host.get(), language](QWidget* box) {
                     Save(host, "setup-region-" + language);
                     Press(box, HXConfigDevNetworkView::tr("Cancel"));
                 }});
        // This click returns only when the boxes have ended, so the steps above must already be
        // armed. "Next" in the first box leads to the second, which is cancelled.
        page->SettingButton()->click();
        // The second pass takes the private-server branch: one step for each of its three boxes,
        // the last of which is cancelled.
        OnBoxes({[](QWidget* box) {
                     box->findChild<NetSelectWidget*>()->PrivateButton()->setChecked(true);
                     Press(box, HXConfigDevNetworkView::tr("Next"));
                 },
                 [host = host.get(), language](QWidget* box) {
                     // Confirming with an empty address must leave the box open, since the shot
                     // and the input below still use it.
                     Press(box, HXConfigDevNetworkView::tr("Confirm"));
                     Save(host, "setup-private-empty-" + language);
                     box->findChild<PrivateLoginWidget*>()->AddressRow()->Input()->setText("mqtt.corp.example");
                     Press(box, QString::fromUtf8("上一步"));
                 },
                 [](QWidget* box) { Press(box, HXConfigDevNetworkView::tr("Cancel")); }});
        page->SettingButton()->click();
        host.reset();
    }
};

HX_QTEST_MAIN(NetworkAndManualScreenshots)
#include "NetworkAndManualScreenshots.moc"
