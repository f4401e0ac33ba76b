// The device container's prompts: the firmware-update prompt (when it is due, its history in
// NormalConfig.json across runs, once per product code per run, its answers and usage event) and
// the receiver/transmitter version-mismatch prompt.
#include "ShellDeviceFactory.h"
#include "ShellTestPages.h"
#include "ShellTestSupport.h"

#include "ConfigManager/AppConfig.h"
#include "ConfigManager/DataPath.h"
#include "Controls/BaseMessageBoxEx.h"
#include "Controls/HXButton.h"
#include "Controls/HXMaskControl.h"
#include "Controls/HXMaskMainWindow.h"
#include "Controls/HXNotifyButton.h"
#include "HXViews/CoreViews/HXDeviceContainerView.h"
#include "WebApi/HXEventTrackType.h"

#include "hxtest/FakeMainWindowServices.h"
#include "hxtest/QtTestMain.h"
#include "hxtest/WatchedMaskWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

using namespace shelltest;

namespace {

// Builds a scripted headset with its page. The serial number comes from the name, so Page("rx",
// "A5126") and Page("tx", "A5126") are two devices, SN-rx and SN-tx, that share one product code.
std::shared_ptr<TestDeviceView> Page(const QString& name, const QString& productCode = "A6150", int kind = 0)
{
    auto device = std::make_shared<ScriptedDevice>(HXDeviceType::Headset6150, name.toStdString(),
                                                   productCode.toStdString(), ("SN-" + name).toStdString());
    auto page = IHXDeviceView::Create<TestDeviceView>(device, kind);
    page->GiveContent();
    page->GiveFirmwarePage();
    return page;
}

// Collects button captions in the order findChildren yields them, which the caller compares as a
// list. isVisibleTo judges visibility relative to the box, so a button that was hidden inside it
// is left out. The close button is skipped by its object name.
QStringList ButtonTexts(QWidget* box)
{
    QStringList texts;
    for (HXButton* button : box->findChildren<HXButton*>())
        if (button->isVisibleTo(box) && button->objectName() != "CloseButton")
            texts << button->text();
    return texts;
}

// Gives nullptr when no visible button has that text. The tests call click() on the result
// directly, so they check first that the box is there; AnswerNextModal uses the null to keep
// waiting.
HXButton* Button(QWidget* box, const QString& text)
{
    for (HXButton* button : box->findChildren<HXButton*>())
        if (button->text() == text && button->isVisibleTo(box))
            return button;
    return nullptr;
}

// Clicks the button with that text in the next modal box and notes the box's parent.
void AnswerNextModal(const QString& text, QWidget** parent, bool* shown)
{
    // The timer must be armed before the call that opens the box: a modal box runs its own event
    // loop inside that call, and a zero interval lets this timer fire there. The lambda writes
    // through parent and shown, so both must outlive the wait.
    auto* timer = new QTimer;
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [timer, text, parent, shown] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || !Button(box, text))
            return;
        // Stopped before the click, because the click may run events and must not be repeated by
        // another timeout. deleteLater is used since the timer is still emitting the signal that
        // runs this lambda.
        timer->stop();
        timer->deleteLater();
        *shown = true;
        *parent = box->parentWidget();
        Button(box, text)->click();
    });
    timer->start();
}

// Reads the file itself and not AppConfig, so a test sees what was really saved. A file that is
// missing or does not parse gives an empty object, whose lookups end in empty strings.
QJsonObject NormalConfig()
{
    QFile file(DataPath::GetConfigsPath() + "/NormalConfig.json");
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

} // namespace

// Each test makes a page current, emits its firmware signal as a device would, and reads the
// outcome through Prompt, MaskShown, CheckInvCalls and the recorded events. Fixtures are rebuilt
// for every test and data row.
class HXDeviceFirmwarePromptsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TrackingRecorder> tracking;
    std::unique_ptr<hxtest::FakeMainWindowServices> window;
    std::unique_ptr<hxtest::WatchedMaskWindow> host;
    // Belongs to host once it is the central widget. After host.reset() the pointer dangles until
    // MakeContainer sets it again.
    HXDeviceContainerView* container = nullptr;

    // Called by init, and again by the test that plays a second run. The window has to be really
    // shown, because isVisible() is false for any child of a hidden window and MaskShown depends
    // on it.
    void MakeContainer()
    {
        host = std::make_unique<hxtest::WatchedMaskWindow>();
        container = new HXDeviceContainerView(nullptr);
        // Zero delays spare the tests real waiting, yet a delayed prompt still comes only once the
        // event loop runs.
        container->SetDelays(0, 0);
        host->setCentralWidget(container);
        host->resize(1280, 800);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    }

    // Looks only below the container, so a box parented to the main window, as the mismatch prompt
    // is, is not found here. The visibility check passes over boxes that are closed but not yet
    // deleted.
    BaseMessageBoxEx* Prompt()
    {
        for (BaseMessageBoxEx* box : container->findChildren<BaseMessageBoxEx*>())
            if (box->isVisible())
                return box;
        return nullptr;
    }

    bool MaskShown() { return host->GetMaskControl()->isVisible(); }
    // Counts since the last clearCalls(), which the tests call just before the step they measure.
    int CheckInvCalls() { return window->count("checkInvReviewAndNotif"); }

private slots:
    // The configuration is reset first so that nothing is built on settings from an earlier test,
    // and the fakes are in place before the container exists.
    void init()
    {
        FreshConfiguration(true); // no tour holds a device unless a test says so
        tracking = std::make_unique<TrackingRecorder>();
        window = std::make_unique<hxtest::FakeMainWindowServices>();
        window->install();
        MakeContainer();
    }

    // Reverse order of init: the container goes while the fakes it may still call are alive. The
    // last line carries out pending deleteLater calls, so no widget lingers into the next test.
    void cleanup()
    {
        host.reset();
        window.reset();
        tracking.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A row that prompts expects no main window pop-up. A row that does not prompt expects one
    // checkInvReviewAndNotif call, unless a tour is pending or the firmware page is open, where
    // neither happens.
    void theFirmwarePromptIsShownWhenDue_data()
    {
        QTest::addColumn<bool>("guidesDone");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("latest");
        QTest::addColumn<bool>("forced");
        QTest::addColumn<QString>("history");
        QTest::addColumn<bool>("firmwareShown");
        QTest::addColumn<bool>("prompted");
        QTest::addColumn<int>("mainWindowPopUps");
        QTest::newRow("a new version") << true << 0 << "1.1.0" << false << "" << false << true << 0;
        // The history blocks a prompt only for the version it names: 1.0.5 recorded and 1.1.0
        // offered prompts, while 1.1.0 recorded and 1.1.0 offered does not.
        QTest::newRow("an older prompt") << true << 0 << "1.1.0" << false << "1.0.5" << false << true << 0;
        QTest::newRow("a guide tour pending") << false << 0 << "1.1.0" << false << "" << false << false << 0;
        QTest::newRow("a firmware-only page") << true << 1 << "1.1.0" << false << "" << false << false << 1;
        QTest::newRow("prompted in an earlier run") << true << 0 << "1.1.0" << false << "1.1.0" << false << false << 1;
        QTest::newRow("no latest version") << true << 0 << "" << false << "" << false << false << 1;
        // A forced update overrides the history, but not an open firmware page, as the last row
        // shows.
        QTest::newRow("forced, prompted earlier") << true << 0 << "1.1.0" << true << "1.1.0" << false << true << 0;
        QTest::newRow("a firmware page shown") << true << 0 << "1.1.0" << false << "" << true << false << 0;
        QTest::newRow("forced, a firmware page shown") << true << 0 << "1.1.0" << true << "" << true << false << 0;
    }

    void theFirmwarePromptIsShownWhenDue()
    {
        QFETCH(bool, guidesDone);
        QFETCH(int, kind);
        QFETCH(QString, latest);
        QFETCH(bool, forced);
        QFETCH(QString, history);
        QFETCH(bool, firmwareShown);
        QFETCH(bool, prompted);
        QFETCH(int, mainWindowPopUps);
        AppConfig::SetDontShowDevConGuidview(guidesDone);
        if (!history.isEmpty())
            AppConfig::SetShowFirmwareUpdateMessageBoxHistory("A6150", history);
        auto page = Page("headset", "A6150", kind);
        page->firmware->latest = latest;
        page->firmware->newVersion = true;
        page->firmware->description = "notes";
        container->SetCurrentDeviceView(page);
        if (firmwareShown && !container->IsUpgradeViewShown())
            container->ShowUpgradeView();
        // Set only after the page is current and, where the row asks for it, the firmware page is
        // open, so neither of those steps sees a forced update.
        page->firmware->forced = forced;
        // Drops the calls made while the page became current, so that the count below covers the
        // prompt decision alone.
        window->clearCalls();
        // A firmware-only page is prompted for after the tour (its firmware page is shown at once).
        if (kind == 1)
            container->ShowFirmwareUpdateMessageBox();
        else
            emit page->firmware->NewFirmwareVersionFound(latest, "notes", forced);
        QCOMPARE(Prompt() != nullptr, prompted);
        QCOMPARE(CheckInvCalls(), mainWindowPopUps);
        // The dot marks a new version even where the prompt is held back, for example by the
        // history. Rows with the firmware page open are exempt.
        if (kind == 0)
            QVERIFY(container->findChild<HXNotifyButton*>()->IsNotifyDotShown() || firmwareShown);
        if (!prompted)
            return;
        BaseMessageBoxEx* box = Prompt();
        // A forced update offers no way to decline, so Cancel must be missing.
        const QStringList expectedButtons = forced ? QStringList{"Update"} : QStringList{"Cancel", "Update"};
        QCOMPARE(ButtonTexts(box), expectedButtons);
        QVERIFY(box->findChild<QTextEdit*>());
        QCOMPARE(box->findChild<QTextEdit*>()->toPlainText(), QString("notes"));
        QCOMPARE(box->findChild<QTextEdit*>()->size(), QSize(536, 110));
        // The title is found by its exact text among all labels, for example "Firmware version
        // :1.1.0".
        bool titled = false;
        for (QLabel* label : box->findChildren<QLabel*>())
            titled = titled || label->text() == "Firmware version :" + latest;
        QVERIFY(titled);
        QVERIFY(box->windowFlags() & Qt::WindowStaysOnTopHint);
        // Since the box is not modal, the emit above returned with the box still up, and it can be
        // inspected here without AnswerNextModal.
        QVERIFY(!box->isModal());
        QVERIFY(MaskShown());
        // The version is recorded when the prompt is shown; nothing has been answered at this
        // point.
        QCOMPARE(AppConfig::GetShowFirmwareUpdateMessageBoxHistory("A6150"), latest);
    }

    // "confirm" needs both the Update button and a device that can upgrade now. Pressing Update
    // with canUpgrade false counts like Cancel: "cancellation", no firmware page, and the main
    // window's pop-ups get their turn.
    void theAnswerIsReported_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("canUpgrade");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("firmwareShown");
        QTest::addColumn<int>("mainWindowPopUps");
        QTest::newRow("update") << "Update" << true << "confirm" << true << 0;
        QTest::newRow("update, not possible now") << "Update" << false << "cancellation" << false << 1;
        QTest::newRow("cancel") << "Cancel" << true << "cancellation" << false << 1;
    }

    void theAnswerIsReported()
    {
        QFETCH(QString, button);
        QFETCH(bool, canUpgrade);
        QFETCH(QString, value);
        QFETCH(bool, firmwareShown);
        QFETCH(int, mainWindowPopUps);
        auto page = Page("headset");
        page->firmware->latest = "1.1.0";
        page->firmware->canUpgrade = canUpgrade;
        container->SetCurrentDeviceView(page);
        window->clearCalls();
        emit page->firmware->NewFirmwareVersionFound("1.1.0", "notes", false);
        QVERIFY(Prompt());
        Button(Prompt(), button)->click();
        // No events are processed since the click, so the prompt and the mask must be gone by the
        // time click() returns.
        QVERIFY(!Prompt());
        QVERIFY(!MaskShown());
        const auto answers = tracking->EventsOf(HXEventTrackType::OTA_POPU_UP_CLICK);
        QCOMPARE(int(answers.size()), 1);
        QVERIFY(answers[0].global);
        QCOMPARE(answers[0].operation, 0);
        QCOMPARE(answers[0].value.toString(), value);
        QCOMPARE(container->IsUpgradeViewShown(), firmwareShown);
        QCOMPARE(CheckInvCalls(), mainWindowPopUps);
    }

    void aProductCodeIsPromptedOncePerRunAndRememberedAcrossRuns()
    {
        auto page = Page("headset");
        page->firmware->latest = "1.1.0";
        container->SetCurrentDeviceView(page);
        emit page->firmware->NewFirmwareVersionFound("1.1.0", "", false);
        QVERIFY(Prompt());
        Button(Prompt(), "Cancel")->click();
        // A newer version in the same run: the product code was prompted already.
        page->firmware->latest = "1.2.0";
        emit page->firmware->NewFirmwareVersionFound("1.2.0", "", false);
        QVERIFY(!Prompt());
        // Another product is prompted on its own.
        auto other = Page("speaker", "A5102");
        other->firmware->latest = "3.0.0";
        container->SetCurrentDeviceView(other);
        emit other->firmware->NewFirmwareVersionFound("3.0.0", "", false);
        QVERIFY(Prompt());
        Button(Prompt(), "Cancel")->click();
        // Still 1.1.0 on disk: version 1.2.0 was held back, and a prompt that is not shown leaves
        // the history alone.
        QCOMPARE(NormalConfig().value("ShowFirmwareUpdateMessageBoxHistory").toObject().value("A6150").toString(),
                 QString("1.1.0"));

        // The next run: the history comes from the file.
        host.reset();
        // Dropping and reloading the configuration stands for a restart. The container is
        // destroyed before this, and a new one is made after it; the page is reused.
        AppConfig::Release();
        AppConfig::Init();
        MakeContainer();
        page->firmware->latest = "1.1.0";
        container->SetCurrentDeviceView(page);
        emit page->firmware->NewFirmwareVersionFound("1.1.0", "", false);
        // Held back by the saved 1.1.0. That does not use up this run's one prompt for A6150, so
        // 1.2.0 is still prompted below.
        QVERIFY(!Prompt());
        page->firmware->latest = "1.2.0";
        emit page->firmware->NewFirmwareVersionFound("1.2.0", "", false);
        QVERIFY(Prompt());
    }

    void theTourEndAsksForThePromptLater()
    {
        auto page = Page("headset");
        page->firmware->latest = "1.1.0";
        AppConfig::SetDontShowNoDevConGuidview(false);
        container->SetCurrentDeviceView(page);
        emit page->firmware->NewFirmwareVersionFound("1.1.0", "", false);
        QVERIFY(!Prompt()); // the tour runs
        AppConfig::SetDontShowNoDevConGuidview(true);
        // The firmware signal is not emitted again: the container itself must come back to the
        // waiting version once the tour is over. It does so from the event loop, hence no prompt
        // right after the call and QTRY_VERIFY below.
        container->ResetCurrentDeviceState();
        QVERIFY(!Prompt());
        QTRY_VERIFY(Prompt());
    }

    void aPageDeletedWhileItsPromptWaitsTakesThePromptDown()
    {
        auto page = Page("headset");
        page->firmware->latest = "1.1.0";
        container->SetCurrentDeviceView(page);
        emit page->firmware->NewFirmwareVersionFound("1.1.0", "", false);
        QVERIFY(Prompt());
        QVERIFY(MaskShown());
        // The container has to let go of the page first, or its reference would keep the page
        // alive after page.reset(). The deletion is then carried out by sendPostedEvents.
        container->SetCurrentDeviceView(nullptr);
        page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Prompt());
        QVERIFY(!MaskShown());
        // A prompt taken down with its page is not an answer, so no click event may be recorded.
        QVERIFY(tracking->EventsOf(HXEventTrackType::OTA_POPU_UP_CLICK).empty());
    }

    void theWindowGoingFirstIsNotReachedByThePromptsTeardown()
    {
        auto page = Page("headset");
        page->firmware->latest = "1.1.0";
        container->SetCurrentDeviceView(page);
        emit page->firmware->NewFirmwareVersionFound("1.1.0", "", false);
        QVERIFY(Prompt());
        QVERIFY(MaskShown());
        // The counter is static and outlives the windows, so it is cleared to cover only the
        // teardown below. cleanup later finds host already empty, which is harmless for reset().
        hxtest::WatchedMaskWindow::reachesWhileGoing = 0;
        host.reset(); // the container goes with its window, the prompt still shown
        QCOMPARE(hxtest::WatchedMaskWindow::reachesWhileGoing, 0);
    }

    void theMismatchPromptLeadsToTheDevicesFirmwarePage()
    {
        auto receiver = Page("rx", "A5126");
        auto transmitter = Page("tx", "A5126");
        // The two pages are linked in both directions and both announced to the container, so a
        // request sent by the receiver can lead to the transmitter's page.
        receiver->AddPeerView(transmitter);
        transmitter->AddPeerView(receiver);
        container->DeviceViewChanged(HXType::Connected, receiver);
        container->DeviceViewChanged(HXType::Connected, transmitter);
        QWidget* parent = nullptr;
        bool shown = false;
        AnswerNextModal("Upgrade Now", &parent, &shown);
        emit receiver->showDeviceUpdateView(transmitter->GetDevice());
        QVERIFY(shown);
        // This box hangs on the main window's widget, not on the container, unlike the firmware
        // prompt.
        QCOMPARE(parent, window->mainWidget());
        QCOMPARE(container->GetCurrentDeviceView(), std::static_pointer_cast<IHXDeviceView>(transmitter));
        QVERIFY(container->IsUpgradeViewShown());
        QVERIFY(transmitter->firmware->isVisible());
        // At most once per run.
        shown = false;
        // No answering timer is armed this time, so a modal box opened here would keep the emit
        // from returning.
        emit receiver->showDeviceUpdateView(receiver->GetDevice());
        QVERIFY(!shown);
    }

    void theMismatchPromptYieldsToTheFirmwarePrompt_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("firmwareShown");
        QTest::newRow("nothing before, cancel") << "" << "Cancel" << true << false;
        QTest::newRow("a firmware prompt answered") << "answered" << "" << false << false;
        QTest::newRow("its product code prompted") << "prompted" << "" << false << false;
    }

    // "answered" closes the firmware prompt with Cancel, while "prompted" leaves it open. Either
    // way the mismatch prompt must stay away, since the product code has had its prompt in this
    // run.
    void theMismatchPromptYieldsToTheFirmwarePrompt()
    {
        QFETCH(QString, before);
        QFETCH(QString, answer);
        QFETCH(bool, shown);
        QFETCH(bool, firmwareShown);
        auto receiver = Page("rx", "A5126");
        receiver->firmware->latest = "2.0.0";
        container->DeviceViewChanged(HXType::Connected, receiver);
        if (!before.isEmpty()) {
            emit receiver->firmware->NewFirmwareVersionFound("2.0.0", "", false);
            QVERIFY(Prompt());
            if (before == "answered")
                Button(Prompt(), "Cancel")->click();
        }
        QWidget* parent = nullptr;
        bool asked = false;
        // Armed only for the row that expects a box; in the others ShowDeviceOtaView has to return
        // without one.
        if (!answer.isEmpty())
            AnswerNextModal(answer, &parent, &asked);
        container->ShowDeviceOtaView(receiver->GetDevice());
        QCOMPARE(asked, shown);
        QCOMPARE(container->IsUpgradeViewShown(), firmwareShown);
    }
};

HX_QTEST_MAIN(HXDeviceFirmwarePromptsTest)
#include "HXDeviceFirmwarePromptsTest.moc"
