/*
 * Builds and tears down a real HXHomeWindow around state that outlives it: the device catalogue,
 * the device selection, stored settings and the core's links. A rig's constructor resets that
 * state, creates the window, installs the links, runs the test's hook and then starts the window;
 * its destructor clears the shared parts before deleting the window. Because that destructor sets
 * the core's main window to null, rigs should not overlap. Pages from MakePage reach the window
 * through the rig.
 */
#include "UiTestSupport.h"

#include "Camera/QCameraSettingSyn.h"
#include "Common/CUtility.h"
#include "Common/CoreLinks.h"
#include "ConfigManager/AppConfig.h"
#include "HXViews/CoreViews/HXControlCenterView.h"
#include "UI/MainWindow/HXHomeWindow.h"
#include "UI/MainWindow/MultiDevSel.h"
#include "WebApi/ServiceHosts.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QStackedWidget>

#include <cstring>

namespace uitest {

// Shared by every kit in the process, so a test that sets it to false has to set it back to true
// for the tests after it.
std::atomic<bool> ScriptedKit::extensionAnswer{true};

std::shared_ptr<TestPage> MakePage(const QString& productCode, const QString& name, const QString& sn,
                                   const QString& usbParent, int viewKind, const QString& firmware)
{
    auto device = std::make_shared<TestDevice>(name.toStdString(), productCode.toStdString(), sn.toStdString(),
                                               firmware.toStdString());
    // Set before the page exists, so the page's construction already sees the parent.
    device->SetUsbParentInfo(usbParent.toStdString());
    return IHXDeviceView::Create<TestPage>(device, viewKind, ":/image/5230@3x.png");
}

QList<CameraListEntry> ScriptedKit::listDevices()
{
    CameraListEntry entry;
    entry.deviceName = kDeviceName;
    entry.description = "Scripted camera";
    return {entry};
}

bool ScriptedKit::extensionGet(int, int, uint8_t* data, int length)
{
    // Zeroes the whole buffer so the caller never reads uninitialised bytes. Reads ignore
    // extensionAnswer, which makes only writes fail.
    std::memset(data, 0, static_cast<size_t>(length));
    return true;
}

namespace {

// Read by both the constructor and the destructor of a rig. Switching it on while a rig is alive
// skips the restore and leaves the tours marked as dismissed.
bool g_keepTourSettings = false;

} // namespace

void WindowRig::keepTourSettings(bool keep)
{
    g_keepTourSettings = keep;
}

void ResetCatalogue()
{
    multiDevInf* catalogue = multiDevInf::GetInstance();
    catalogue->setDeviceType(0);
    // Starts at 1 because type 0 stands for no selection.
    for (int type = 1; type < multiDevInf::kEntryCount; ++type)
        catalogue->setOnline(static_cast<enum_deviceInf>(type), false);
}

WindowRig::WindowRig(bool show, std::function<void()> beforeInit)
{
    // The window starts the camera-settings worker, whose thread would otherwise still run while
    // the process's statics are destroyed; the program releases it at exit as well.
    static const bool releasesTheWorker = (qAddPostRoutine(&QCameraSettingSyn::DestroyInstance), true);
    // The static initialiser runs once per process, so any number of rigs registers the exit
    // routine a single time.
    Q_UNUSED(releasesTheWorker)
    HXHomeWindow::SetExitWatchdog(0, [] {});
    ResetCatalogue();
    CUtility::GetInstance()->setInteractionAllowed(true);
    CUtility::GetInstance()->setRecovery(false);
    // The first start's sign-in prompt (a modal dialog a second after the window shows) only
    // where a test sets "popLogin" itself.
    QString prompted;
    // A value the test stored earlier is kept, since only an empty one is replaced. The destructor
    // does not take the "1" back.
    CUtility::readUserValue("user.ini", "popLogin", prompted);
    if (prompted.isEmpty())
        CUtility::writeUserValue("user.ini", "popLogin", "1");
    if (!g_keepTourSettings) {
        // Tours due while the window starts, as on a first start; dismissed once it is up.
        AppConfig::SetDontShowNoDevConGuidview(false);
        AppConfig::SetDontShowDevConGuidview(false);
        AppConfig::SetDontShowMiniModeGuidview(true);
    }
    m_window = new HXHomeWindow();
    CoreLinks::Links links;
    links.baseUrl = [](int kind) { return GetBaseUrl(kind); };
    links.mainWindowWidget = [window = m_window] { return static_cast<QWidget*>(window); };
    links.deviceSelectionWidget = [] { return static_cast<QWidget*>(MultiDevSel::GetInstance()); };
    // Installed before the hook and onInit, so start-up code that uses the links reaches this
    // window.
    CoreLinks::Install(links);
    CoreLinks::SetMainWindow(m_window);
    if (beforeInit)
        beforeInit();
    m_window->onInit();
    if (show)
        m_window->showWindow();
    if (!g_keepTourSettings) {
        // Deleting a null overlay is harmless, so this also holds when no tour came up.
        delete m_window->guideOverlay();
        AppConfig::SetDontShowNoDevConGuidview(true);
        AppConfig::SetDontShowDevConGuidview(true);
        // The connection a tour makes; without an overlay the answers go on at once.
        QObject::connect(QCameraSettingSyn::GetInstance(), &QCameraSettingSyn::s_FingetDeviceSNandVer, m_window,
                         &HXHomeWindow::onDeviceInfoWhileTour, Qt::UniqueConnection);
    }
}

WindowRig::~WindowRig()
{
    if (!g_keepTourSettings) {
        // Windows made without a rig find the settings of a first start again.
        AppConfig::SetDontShowNoDevConGuidview(false);
        AppConfig::SetDontShowDevConGuidview(false);
        AppConfig::SetDontShowMiniModeGuidview(false);
    }
    MultiDevSel::GetInstance()->updateDeviceViews({});
    ResetCatalogue();
    MultiDevSel::GetInstance()->updateDeviceButtons();
    // The installed link holds a raw window pointer, so it has to go before the window is deleted.
    CoreLinks::SetMainWindow(nullptr);
    CoreLinks::Install(CoreLinks::Links());
    delete m_window;
}

void WindowRig::addPages(const QList<std::shared_ptr<TestPage>>& pages)
{
    for (const auto& page : pages)
        m_window->controlCenter()->AddDeviceView(page);
}

// Adds no page. Calling it twice with one code saves the same serial twice, so distinct devices
// need distinct codes.
void WindowRig::countConnectedDevice(const QString& productCode)
{
    HXDeviceInfo info;
    info.Name = "Helmix " + productCode;
    info.ProductCode = productCode;
    info.SN = "SN-" + productCode;
    info.FWVersion = "1.0";
    AppConfig::SaveConnectedDeviceInfo(info);
    emit m_window->controlCenter()->ConnectDeviceCountChanged();
}

// Gives -1 until the window has its form; after that the form must contain stackedWidgetGlobal.
int WindowRig::globalPage() const
{
    return m_window->form() ? m_window->findChild<QStackedWidget*>("stackedWidgetGlobal")->currentIndex() : -1;
}

// Absent keys read as empty arrays, so each record form passes through the other's loop untouched.
// Duplicates stay: events [{name: a}] with detail [{events: [{type: b}, {type: b}]}] gives a, b,
// b.
QStringList ReceivedEventNames(hxtest::FakeCloud& cloud)
{
    QStringList names;
    const QJsonArray records = cloud.Control(QJsonObject{{"op", "event.records"}}).value("records").toArray();
    for (const auto& entry : records) {
        const QJsonObject record = entry.toObject().value("record").toObject();
        for (const auto& event : record.value("events").toArray())
            names.append(event.toObject().value("name").toString());
        for (const auto& detail : record.value("detail").toArray()) {
            for (const auto& event : detail.toObject().value("events").toArray())
                names.append(event.toObject().value("type").toString());
        }
    }
    return names;
}

} // namespace uitest
