/*
 * Assembles the headset's page from a content view, a settings view and a firmware view, and hands
 * the three to the base class. The constructor first makes the command queue and the tracker,
 * because the sub-pages receive them, and then starts the identity and usage reads if there is a
 * device. It also picks the device pictures by product code. When the device is removed, the queue
 * hears of it before the base class does.
 */
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150Views/Headphone6150View.h"

#include "HXViews/CoreViews/DeviceCommandQueue.h"
#include "HXViews/CoreViews/DeviceViews/DeviceIdentity.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150Views/Headphone6150ContentView.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150Views/Headphone6150FirmwareInfoView.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150Views/Headphone6150SettingView.h"
#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/HXEventTrackType.h"
#include "WebApi/IEventTrack.h"

#include <HXDevice/BtDevice6150.h>
#include <HXLogger/HXLogger.h>

#include <QByteArray>

#include <vector>

// The base class is initialised first and gets a copy of the pointer; only then is the parameter
// moved into m_typedDevice, so the body must use the member and not the emptied parameter.
Headphone6150View::Headphone6150View(std::shared_ptr<BtDevice6150> device, Headphone6150Timing timing)
    : IHXDeviceView(device, IHXDeviceView::OrdinaryView, nullptr), m_typedDevice(std::move(device))
{
    setObjectName(QStringLiteral("Headphone6150View"));
    m_commands = std::make_shared<DeviceCommandQueue>(GetDispatcher(), m_typedDevice);
    // The serial number joins the tracker once the identity has been read.
    m_tracker = CreateEventTrack(GetProductCode(), QString(), QString(), QString());

    m_content = new Headphone6150ContentView(m_typedDevice, nullptr, m_commands, timing);
    m_settings = new Headphone6150SettingView(m_typedDevice, m_tracker, nullptr, m_commands, timing);
    // The null first argument leaves this page without an update interface, as it only shows
    // information and the notice about the mobile app.
    m_firmware = new Headphone6150FirmwareInfoView(nullptr, m_tracker, HXLog::CreateLogger("Headphone6150Update"), true,
                                                   nullptr);
    // A virtual call inside a constructor resolves to this class's own version, which needs
    // nothing but the product code.
    m_firmware->SetDeviceImage(QPixmap(GetDeviceImagePath()));
    m_firmware->SetSNVisible(false);
    m_firmware->SetMacVisible(true);

    // The views have no parent yet, and a parentless widget would open as a window of its own if
    // shown, so they are hidden before being handed over.
    m_content->hide();
    m_firmware->hide();
    m_settings->hide();
    SetContentView(m_content.data());
    SetUpgradeView(m_firmware.data());
    SetControlView(m_settings.data());

    // Without a device the page is still built, but nothing is read. The identity is requested
    // first because it completes the tracker that the statistics are reported through.
    if (m_typedDevice) {
        ReadIdentity();
        ReportUsageStatistics();
    }
}

Headphone6150View::~Headphone6150View() = default;

// The three accessors are defined here because QPointer needs the full class to convert its
// pointer, and the header only declares the views. They return null once the view has been
// destroyed.
Headphone6150ContentView* Headphone6150View::Content() const
{
    return m_content.data();
}

Headphone6150SettingView* Headphone6150View::Settings() const
{
    return m_settings.data();
}

Headphone6150FirmwareInfoView* Headphone6150View::Firmware() const
{
    return m_firmware.data();
}

void Headphone6150View::ReadIdentity()
{
    DeviceIdentity::ReadInto<BtDevice6150, DeviceIdentity::Mac::Shown>(*m_commands, this, m_tracker, m_firmware.data());
}

void Headphone6150View::ReportUsageStatistics()
{
    // The first function makes the device call; the second gets its result as an optional.
    m_commands->Call<BtDevice6150>(
        this, [](BtDevice6150& device) { return device.GetHeadphoneEventInfo(); },
        [this](std::optional<std::vector<uint8_t>> bytes) {
            // No result and an empty result are treated alike: no event is sent.
            if (!bytes || bytes->empty())
                return;
            // The bytes travel as upper-case hex text, two digits each: 0x0A 0xFF becomes "0AFF".
            const QByteArray raw(reinterpret_cast<const char*>(bytes->data()), static_cast<int>(bytes->size()));
            m_tracker->Track(HXEventTrackType::DEVICE_USE_DATA, 1, QString::fromLatin1(raw.toHex().toUpper()));
        });
}

QString Headphone6150View::SelectionImageFolder(const QString& productCode)
{
    // This code must match exactly, while the B variant may sit inside a longer text. Any other
    // code, the empty one included, falls through to the plain 6150 folder.
    if (productCode == QLatin1String("A6152"))
        return QStringLiteral("Headphone6152");
    if (productCode.contains(QLatin1String("A6150B")))
        return QStringLiteral("Headphone6150B");
    return QStringLiteral("Headphone6150");
}

QString Headphone6150View::SelectionImage(const char* file) const
{
    return QStringLiteral(":/Images/Images/Common/DeviceImage/") + SelectionImageFolder(GetProductCode()) +
           QLatin1Char('/') + QLatin1String(file);
}

QPixmap Headphone6150View::GetDeviceMiniImage()
{
    return QPixmap(SelectionImage("DeviceSelectImageMini@3x.png"));
}

QPixmap Headphone6150View::GetDeviceImage()
{
    return QPixmap(SelectionImage("DeviceSelectImage@3x.png"));
}

QString Headphone6150View::GetDeviceImagePath()
{
    return SelectionImage("DeviceSelectImage@3x.png");
}

bool Headphone6150View::HasUserManualView()
{
    // The QPointer turns null when the content view is destroyed, and the page then reports that
    // it has no manual.
    return m_content && m_content->HasUserManualView();
}

void Headphone6150View::ShowUserManualView()
{
    if (m_content)
        m_content->ShowUserManualView();
}

void Headphone6150View::OnDeviceRemoved()
{
    // The queue is told first, so that it already knows the device is gone while the base class
    // handles the removal.
    m_commands->DeviceGone();
    IHXDeviceView::OnDeviceRemoved();
}
