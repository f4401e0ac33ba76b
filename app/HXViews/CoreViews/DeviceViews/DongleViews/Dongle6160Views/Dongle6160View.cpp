/*
 * Assembles the dongle's page from a content, a pairing and a firmware page around one event
 * tracker and one command queue. Both are made before the pages that take them, and the identity
 * is read last, because its results go to the tracker and the firmware page.
 */
#include "HXViews/CoreViews/DeviceViews/DongleViews/Dongle6160Views/Dongle6160View.h"

#include "HXViews/CoreViews/DeviceCommandQueue.h"
#include "HXViews/CoreViews/DeviceViews/DeviceIdentity.h"
#include "HXViews/CoreViews/DeviceViews/DongleViews/Dongle6160Views/Dongle6160ContentView.h"
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/SimpleFirmwareInfoView.h"
#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/IEventTrack.h"

#include <HXDevice/Dongle6160.h>
#include <HXLogger/HXLogger.h>

// The base is initialised first and receives a copy of the pointer, which is then moved into
// m_typedDevice. The body must therefore use m_typedDevice, since device is empty by then.
Dongle6160View::Dongle6160View(std::shared_ptr<Dongle6160> device, Dongle6160Timing timing)
    : IHXDeviceView(device, IHXDeviceView::OrdinaryView, nullptr), m_typedDevice(std::move(device))
{
    setObjectName(QStringLiteral("Dongle6160View"));
    m_commands = std::make_shared<DeviceCommandQueue>(GetDispatcher(), m_typedDevice);
    // The serial number joins the tracker once the identity has been read.
    m_tracker = CreateEventTrack(GetProductCode(), QString(), QString(), QString());

    m_content = new Dongle6160ContentView(nullptr);
    m_settings = new Dongle6160SettingView(m_typedDevice, m_tracker, nullptr, m_commands, timing);
    m_firmware = new SimpleFirmwareInfoView(m_typedDevice, m_tracker, HXLog::CreateLogger("Dongle6160Update"), true,
                                            nullptr);
    m_firmware->SetDeviceImage(QPixmap(QString::fromLatin1(kSelectImage)));
    // It is shown over this page and paints its own background.
    m_firmware->setProperty("coversPage", true);
    m_firmware->setAttribute(Qt::WA_StyledBackground, true);
    m_firmware->hide();

    SetContentView(m_content.data());
    SetUpgradeView(m_firmware.data());
    SetControlView(m_settings.data());

    // Without a device the page is still built, but no identity is read.
    if (m_typedDevice)
        ReadIdentity();
}

Dongle6160View::~Dongle6160View() = default;

void Dongle6160View::ReadIdentity()
{
    // The dongle has no MAC address of its own to show.
    DeviceIdentity::ReadInto<Dongle6160>(*m_commands, this, m_tracker, m_firmware.data());
}

Dongle6160ContentView* Dongle6160View::Content() const
{
    return m_content.data();
}

Dongle6160SettingView* Dongle6160View::Settings() const
{
    return m_settings.data();
}

SimpleFirmwareInfoView* Dongle6160View::Firmware() const
{
    return m_firmware.data();
}

QPixmap Dongle6160View::GetDeviceMiniImage()
{
    return QPixmap(QString::fromLatin1(kSelectImageMini));
}

QPixmap Dongle6160View::GetDeviceImage()
{
    return QPixmap(QString::fromLatin1(kSelectImage));
}

QString Dongle6160View::GetDeviceImagePath()
{
    return QString::fromLatin1(kSelectImage);
}

// A firmware page that no longer exists does not hold the user back.
bool Dongle6160View::CanLeave()
{
    return !(m_firmware && m_firmware->IsUpgrading());
}

// The queue learns of the removal before the base class acts on it.
void Dongle6160View::OnDeviceRemoved()
{
    m_commands->DeviceGone();
    IHXDeviceView::OnDeviceRemoved();
}
