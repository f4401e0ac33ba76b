/*
 * Keeps the firmware page in step with the cable. A USB transfer event or a newly found version
 * leads to CheckTransport, which asks the headset through the command queue and hands the answer
 * to ApplyTransport. That method adds or removes the notice and picks the page state, but leaves
 * the state alone while an upgrade runs. m_notice doubles as the flag for the notice being shown,
 * and LayoutNotice fits it to the content width.
 */
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6154Views/Headphone6154FirmwareInfoView.h"

#include "Controls/IconLabel.h"
#include "HXViews/CoreViews/DeviceCommandQueue.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/PagePostGate.h"

#include <HXDevice/Headphone6154.h>

#include <QFontMetrics>
#include <QLabel>

Headphone6154FirmwareInfoView::Headphone6154FirmwareInfoView(std::shared_ptr<Headphone6154> device,
                                                             std::shared_ptr<IEventTrack> tracker,
                                                             std::shared_ptr<HXLog::HXLogger> logger, bool hasBackButton,
                                                             QWidget* parent, std::shared_ptr<DeviceCommandQueue> commands)
    : SimpleFirmwareInfoView(device, std::move(tracker), std::move(logger), hasBackButton, parent),
      m_device(std::move(device)), m_commands(std::move(commands))
{
    setObjectName(QStringLiteral("Headphone6154FirmwareInfoView"));
    // It is shown over the headset page and paints its own background.
    setProperty("coversPage", true);
    setAttribute(Qt::WA_StyledBackground, true);
    m_gate = PagePostGate::Make(GetDispatcher().data());
    if (!m_commands)
        m_commands = std::make_shared<DeviceCommandQueue>(GetDispatcher(), m_device);
    if (m_device) {
        std::shared_ptr<PagePostGate> gate = m_gate;
        m_transfers = m_device->TransferChangedObservable().subscribe(
            [gate, this](const IHXMutilTransferDevice::TransferChangedEvent& event) {
                // Bluetooth changes do not affect where an update can run, so they cause no check.
                if (event.type == HXDeviceType::UsbHid)
                    gate->Post([this] { CheckTransport(); });
            });
    }
    // The notice needs a known newer version, so a check made before one was found has to be
    // repeated.
    connect(this, &IUpgradeView::NewFirmwareVersionFound, this, [this] { CheckTransport(); });
}

Headphone6154FirmwareInfoView::~Headphone6154FirmwareInfoView()
{
    m_gate->Close();
    m_transfers.unsubscribe();
}

void Headphone6154FirmwareInfoView::CheckTransport()
{
    // Asks for the present state instead of using the event's, which may be outdated when the
    // reply arrives.
    if (!m_device)
        return;
    m_commands->Call<Headphone6154>(
        this, [](Headphone6154& device) { return device.IsConnectByHID(); },
        [this](std::optional<bool> usb) {
            if (usb)
                ApplyTransport(*usb);
            // Set without an answer too: it means that the check has ended, not that it succeeded.
            m_checked = true;
        });
}

// With the cable in, an existing notice goes away and the update is offered; with no notice there
// is nothing to do. Without the cable, a notice is created only for a known newer version and
// outside an upgrade.
void Headphone6154FirmwareInfoView::ApplyTransport(bool usb)
{
    if (usb) {
        if (!m_notice)
            return;
        SetNoticeWidget(nullptr, true);
        // Cleared by hand, because a QPointer stays set until the widget is really destroyed, and
        // the next check would take the notice as still shown.
        m_notice = nullptr;
        if (!IsUpgrading() && HasNewVersion())
            SetUpdatableState();
        return;
    }
    if (m_notice) {
        // The notice is already up, but the state is set again, since this check may follow a
        // newly found version.
        if (!IsUpgrading() && HasNewVersion())
            SetNewVersionState();
        return;
    }
    if (IsUpgrading() || !HasNewVersion())
        return;
    auto* notice = new IconLabel(Qt::AlignTop, 8, this);
    notice->SetObjectName(QStringLiteral("GoTOPhoneUpdateLabel"));
    notice->SetIcon(QStringLiteral(":/Images/Images/Common/Icons/GoToPhoneUpdate.svg"));
    notice->SetWordWrap(true);
    notice->SetText(tr("Please update firmware by connecting a USB cable or via the Helmix app."));
    // Must be set before LayoutNotice, which returns at once without a notice.
    m_notice = notice;
    SetNoticeWidget(notice, true);
    SetNewVersionState();
    LayoutNotice();
}

void Headphone6154FirmwareInfoView::LayoutNotice()
{
    if (!m_notice)
        return;
    const QFont font = m_notice->TextPart()->font();
    const int content = GetContentWidth();
    const int textWidth = QFontMetrics(font).horizontalAdvance(
        tr("Please update firmware by connecting a USB cable or via the Helmix app."));
    // With a content width of 400, a text of 371 wraps and one of 370 stays on a single line. The
    // measured string must be the one the notice shows.
    if (textWidth > content - 30) {
        m_notice->SetWordWrap(true);
        m_notice->setMinimumWidth(content);
    } else {
        m_notice->SetWordWrap(false);
        m_notice->setMinimumWidth(0);
    }
}

void Headphone6154FirmwareInfoView::resizeEvent(QResizeEvent* event)
{
    SimpleFirmwareInfoView::resizeEvent(event);
    // The wrap decision depends on the content width, so it is made again after the base has
    // resized.
    LayoutNotice();
}

void Headphone6154FirmwareInfoView::showEvent(QShowEvent* event)
{
    SimpleFirmwareInfoView::showEvent(event);
    LayoutNotice();
}

void Headphone6154FirmwareInfoView::RetranslateUi()
{
    if (m_notice)
        m_notice->SetText(tr("Please update firmware by connecting a USB cable or via the Helmix app."));
    SimpleFirmwareInfoView::RetranslateUi();
    // Runs last because the translated text may have a different width.
    LayoutNotice();
}
