/*
 * Assembles the headset's page from three sub-pages and hands them to the base class as its
 * content, upgrade and control views. One command queue and one tracker are made first and passed
 * on, so the sub-pages share them instead of each making its own. After assembly an identity read
 * is queued when there is a device, and its results go to the firmware page and the tracker.
 * Removal of the device is reported to the queue before the base class handles it.
 */
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6154Views/Headphone6154View.h"

#include "HXViews/CoreViews/DeviceCommandQueue.h"
#include "HXViews/CoreViews/DeviceViews/DeviceIdentity.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6154Views/Headphone6154ContentView.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6154Views/Headphone6154FirmwareInfoView.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6154Views/Headphone6154SettingView.h"
#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/HXEventTrackType.h"
#include "WebApi/IEventTrack.h"

#include <HXDevice/Headphone6154.h>
#include <HXLogger/HXLogger.h>

#include <QPixmap>

// The base class is initialised first and takes a copy of device; only then is the pointer moved
// into m_typedDevice. From there on the parameter is empty, so the body uses the member.
Headphone6154View::Headphone6154View(std::shared_ptr<Headphone6154> device, Headphone6154Timing timing,
                                     std::shared_ptr<IEventTrack> tracker)
    : IHXDeviceView(device, IHXDeviceView::OrdinaryView, nullptr), m_typedDevice(std::move(device)),
      m_tracker(std::move(tracker))
{
    setObjectName(QStringLiteral("Headphone6154View"));
    m_commands = std::make_shared<DeviceCommandQueue>(GetDispatcher(), m_typedDevice);
    // The serial number joins the tracker once the identity has been read.
    if (!m_tracker)
        m_tracker = CreateEventTrack(GetProductCode(), QString(), QString(), QString());

    // Content comes before firmware because the firmware page takes its product name from the
    // content page's Title() below.
    m_content = new Headphone6154ContentView(m_typedDevice, nullptr, m_commands, timing);
    m_settings = new Headphone6154SettingView(m_typedDevice, m_tracker, nullptr, m_commands, timing);
    m_firmware = new Headphone6154FirmwareInfoView(m_typedDevice, m_tracker, HXLog::CreateLogger("Headphone6154Update"),
                                                   true, nullptr, m_commands);
    // The firmware page shows the product as its device page does: its drawing and its name.
    m_firmware->SetDeviceImage(QPixmap(QString::fromLatin1(kProductImage)));
    m_firmware->SetProductName(m_content->Title());
    m_firmware->SetSNVisible(false);
    m_firmware->SetMacVisible(true);

    // A widget without a parent would show as a window of its own, so the three stay hidden while
    // they are handed over.
    m_content->hide();
    m_firmware->hide();
    m_settings->hide();
    SetContentView(m_content.data());
    SetUpgradeView(m_firmware.data());
    SetControlView(m_settings.data());

    // Without a device the page is still built, but nothing is read.
    if (m_typedDevice)
        ReadIdentity();
}

Headphone6154View::~Headphone6154View() = default;

void Headphone6154View::ReadIdentity()
{
    DeviceIdentity::ReadInto<Headphone6154, DeviceIdentity::Mac::Shown>(*m_commands, this, m_tracker, m_firmware.data());
}

Headphone6154ContentView* Headphone6154View::Content() const
{
    return m_content.data();
}

Headphone6154SettingView* Headphone6154View::Settings() const
{
    return m_settings.data();
}

Headphone6154FirmwareInfoView* Headphone6154View::Firmware() const
{
    return m_firmware.data();
}

QPixmap Headphone6154View::GetDeviceMiniImage()
{
    return QPixmap(QString::fromLatin1(kSelectImageMini));
}

QPixmap Headphone6154View::GetDeviceImage()
{
    return QPixmap(QString::fromLatin1(kSelectImage));
}

QString Headphone6154View::GetDeviceImagePath()
{
    return QString::fromLatin1(kSelectImage);
}

bool Headphone6154View::HasUserManualView()
{
    // m_content is a QPointer and turns null once the widget is destroyed, in which case the page
    // reports no manual.
    return m_content && m_content->HasUserManualView();
}

void Headphone6154View::ShowUserManualView()
{
    if (m_content)
        m_content->ShowUserManualView();
}

void Headphone6154View::RevealUpgradeView()
{
    IHXDeviceView::RevealUpgradeView();
    if (m_tracker)
        m_tracker->Track(HXEventTrackType::EARPHONE_SETTING_OTA_CLICK, 0, QVariant());
}

void Headphone6154View::OnDeviceRemoved()
{
    // The sub-pages hold this same queue, so one call covers their commands too. It comes first,
    // so the queue already knows the device is gone when the base class reacts.
    m_commands->DeviceGone();
    IHXDeviceView::OnDeviceRemoved();
}
