// Screenshots of the device shell under a real X server, for a person to look at: the container
// without devices, a group of three pages with the middle one shown, a firmware-only page with
// its firmware page, the firmware prompt, the close warning during an update and the version
// mismatch prompt. Saved as PNG under <build>/screenshots/shell/.
#include "ShellDeviceFactory.h"
#include "ShellShotPages.h"
#include "ShellTestPages.h"
#include "ShellTestSupport.h"

#include "ConfigManager/AppConfig.h"
#include "ConfigManager/DataPath.h"
#include "ConfigManager/EventModels.h"
#include "Controls/BaseMessageBoxEx.h"
#include "Controls/HXButton.h"
#include "Controls/HXMaskMainWindow.h"
#include "Controls/StyleSheetFiles.h"
#include "HXViews/CoreViews/BaseDeviceContentView.h"
#include "HXViews/CoreViews/HXDeviceContainerView.h"

#include "hxtest/FakeMainWindowServices.h"
#include "hxtest/QtTestMain.h"

#include <HXEventBus/EventBus.h>

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QtTest>

using namespace shelltest;

namespace {

// Each test slot puts a device container into a top-level window, gives it scripted pages where it
// needs them, brings it into one state and saves a picture. Where a prompt blocks the call that
// opens it, SaveModal is armed beforehand and later takes the picture and answers the prompt from
// a timer. The slots share the fake main window services and the product picture that initTestCase
// prepares. The pictures are not compared with anything; the one assertion is that an update in
// progress cancels the close event.
QString Folder()
{
    return ShotFolder("shell");
}

void Save(QWidget* window, const QString& name)
{
    SaveShot(window, Folder(), name, "HXDialogBase");
}

// Call this before the action that opens the box, since that action returns only once the box is
// answered; the timer fires in the box's own event loop. The captures are copies because this
// function has long returned by then, and window must live until the shot is taken.
void SaveModal(QWidget* window, const QString& name, const QString& answer)
{
    auto* timer = new QTimer;
    timer->setInterval(50);
    QObject::connect(timer, &QTimer::timeout, [timer, window, name, answer] {
        QWidget* box = QApplication::activeModalWidget();
        // With no box up yet the tick does nothing, and the next one, 50 ms later, looks again.
        if (!box)
            return;
        // Stopped before saving, so a further timeout cannot start a second shot. The timer is
        // deleted later because its own signal is still being handled.
        timer->stop();
        timer->deleteLater();
        Save(window, name);
        // The answer must be the exact text of a visible button, as the click is what closes the
        // box and lets the blocked caller go on.
        for (HXButton* button : box->findChildren<HXButton*>())
            if (button->text() == answer && button->isVisibleTo(box)) {
                button->click();
                return;
            }
    });
    timer->start();
}

} // namespace

class DeviceShellScreenshots : public QObject {
    Q_OBJECT

    QString m_picture;
    std::unique_ptr<hxtest::FakeMainWindowServices> m_window;

    // The caller owns the returned window. The container comes back through the reference but is
    // the window's central widget, so it may be used only while the window lives.
    std::unique_ptr<HXMaskMainWindow> Host(HXDeviceContainerView*& container)
    {
        auto host = std::make_unique<HXMaskMainWindow>();
        host->setStyleSheet(LoadStyleSheetsFromDir(":/QSS/QSS/") + "HXMaskMainWindow { background: #282828; }");
        container = new HXDeviceContainerView(nullptr);
        // Set before the window is shown, so no picture has to wait out the container's delays.
        container->SetDelays(0, 0);
        host->setCentralWidget(container);
        host->resize(1280, 760);
        host->move(40, 40);
        host->show();
        return host;
    }

    // The device type is the same for each page; pages differ only by name, code, colour and kind.
    // m_picture must be set first.
    std::shared_ptr<ShotPage> Page(const QString& name, const QString& code, const QColor& colour, int kind = 0)
    {
        auto device = std::make_shared<ScriptedDevice>(HXDeviceType::Headset6150, name.toStdString(),
                                                       code.toStdString(), "SN0001", "1.0.0");
        return IHXDeviceView::Create<ShotPage>(device, kind, colour, m_picture);
    }

private slots:
    void initTestCase()
    {
        FreshConfiguration(true); // no tour holds a device unless a test says so
        m_window = std::make_unique<hxtest::FakeMainWindowServices>();
        m_window->install();
        // The file has to exist before the first Page call hands its path to a view. In Qt's
        // naming, @3x marks an image with three pixels per logical pixel.
        m_picture = Folder() + "/product@3x.png";
        Drawn(1200, QColor("#128FFF")).save(m_picture);
    }

    void noDevice()
    {
        HXDeviceContainerView* container = nullptr;
        auto host = Host(container);
        Save(host.get(), "container-no-device");
    }

    void groupOfThree()
    {
        HXDeviceContainerView* container = nullptr;
        auto host = Host(container);
        auto dongle = Page("Bluetooth Dongle", "Dongle-A6150", QColor("#BABABA"));
        auto headset = Page("Helmix E33 Mono", "A6154", QColor("#128FFF"));
        auto speaker = Page("Helmix R18", "A5120", QColor("#EB4F00"));
        // The link is made in both directions, parent to child and child to parent. The headset is
        // added first, which puts it between the dongle and the speaker.
        for (const auto& child : {headset, speaker}) {
            dongle->AddChildView(child);
            child->SetParentView(dongle);
        }
        // Page gives each device version 1.0.0, so 1.1.0 counts as a newer one.
        headset->firmware->latest = "1.1.0";
        container->SetCurrentDeviceView(headset);
        Save(host.get(), "container-group-middle");
        container->ShowUpgradeView();
        Save(host.get(), "container-firmware-page");
    }

    void firmwarePrompt()
    {
        HXDeviceContainerView* container = nullptr;
        auto host = Host(container);
        auto headset = Page("Helmix E33 Mono", "A6154", QColor("#128FFF"));
        headset->firmware->latest = "1.2.0";
        headset->firmware->description = "Improved call quality.\nLonger battery life in standby.";
        container->SetCurrentDeviceView(headset);
        // Emitted by hand, as no update check runs here. This prompt does not block, so Save can
        // follow directly.
        emit headset->firmware->NewFirmwareVersionFound("1.2.0", QString(), false);
        Save(host.get(), "prompt-firmware-update");
    }

    void closeWarningDuringAnUpdate()
    {
        HXDeviceContainerView* container = nullptr;
        auto host = Host(container);
        auto headset = Page("Helmix E33 Mono", "A6154", QColor("#128FFF"));
        container->SetCurrentDeviceView(headset);
        headset->firmware->upgrading = true;
        SaveModal(host.get(), "prompt-close-during-update", "Cancel");
        EventModels::CloseMainWindowsEvent event;
        // Publish returns only after the timer has pressed Cancel in the warning, so the event
        // already carries the refusal on the next line.
        EventBus::Global().Publish(event);
        QVERIFY(event.IsCanceled());
        // Cleared while the host still stands, so that taking it down does not meet a running
        // update.
        headset->firmware->upgrading = false;
    }

    void versionMismatch()
    {
        HXDeviceContainerView* container = nullptr;
        auto host = Host(container);
        auto receiver = Page("Helmix W40 RX", "A5126", QColor("#128FFF"));
        container->SetCurrentDeviceView(receiver);
        // The picture is taken of the services' main widget instead of the host, so that widget
        // needs the same style sheet and position and has to be shown.
        QWidget* mainWindow = m_window->mainWidget();
        mainWindow->setStyleSheet(LoadStyleSheetsFromDir(":/QSS/QSS/") + "QWidget#FakeMainWindow { background: #282828; }");
        mainWindow->move(40, 40);
        mainWindow->show();
        SaveModal(mainWindow, "prompt-version-mismatch", "Cancel");
        container->ShowDeviceOtaView(receiver->GetDevice());
        // The widget belongs to the shared services and outlives this slot, so it is hidden again
        // for the slots that follow.
        mainWindow->hide();
    }
};

HX_QTEST_MAIN(DeviceShellScreenshots)
#include "DeviceShellScreenshots.moc"
