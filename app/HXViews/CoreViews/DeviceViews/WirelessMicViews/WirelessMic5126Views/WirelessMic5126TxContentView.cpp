/*
 * Builds a transmitter's picture page with a status row and a user manual over it, then fills the
 * row from one batch of device readings. The batch is queued at the end of the constructor, and
 * its reply goes through the same two state slots that later state changes use, so each icon is
 * drawn in one place. Each slot also keeps the raw state on its icon as a dynamic property.
 */
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/WirelessMic5126TxContentView.h"

#include "Controls/HXBatteryControl.h"
#include "Controls/IconPixmap.h"
#include "HXViews/CoreViews/DeviceCommandQueue.h"
#include "HXViews/CoreViews/HXUserManualViewNew.h"

#include <HXDevice/WirelessMicDevice5126.h>

#include <QHBoxLayout>
#include <QLabel>

#include <optional>

namespace {

// One optional per reading: a getter that fails leaves its field empty, and the display then keeps
// what it had while the other readings still count.
struct TxStatus {
    std::optional<int> battery;
    std::optional<int> micState;
    std::optional<int> recordState;
};

} // namespace

WirelessMic5126TxContentView::WirelessMic5126TxContentView(std::shared_ptr<WirelessMicDevice5126> device,
                                                           DeviceCommandQueue* commands, QWidget* parent)
    : BaseDeviceContentView(parent), m_device(std::move(device))
{
    setObjectName(QStringLiteral("WirelessMic5126TxContentView"));
    m_statusBar = new QWidget(this);
    m_statusBar->setFixedHeight(32);
    auto* status = new QHBoxLayout(m_statusBar);
    status->setContentsMargins(0, 0, 0, 0);
    status->setSpacing(16);
    m_battery = new HXBatteryControl(m_statusBar, 5);
    m_micIcon = new QLabel(m_statusBar);
    m_micIcon->setObjectName(QStringLiteral("MicStateIcon"));
    m_recIcon = new QLabel(m_statusBar);
    m_recIcon->setObjectName(QStringLiteral("RecStateIcon"));
    status->addWidget(m_battery);
    status->addWidget(m_micIcon);
    status->addWidget(m_recIcon);
    status->addStretch(1);

    m_manualView = new HXUserManualViewNew(this);
    m_manualView->hide();
    m_userManualView = m_manualView;
    connect(m_manualView, &HXUserManualViewNew::onCloseButtonPressed, this,
            &WirelessMic5126TxContentView::s_manualViewClosed);
    if (m_device) {
        m_manualView->SetProductCode(QString::fromStdString(m_device->ProductCode()));
        SetTitle(QString::fromStdString(m_device->Name()));
    }
    SetDeviceImage(QStringLiteral(":/Images/Images/Common/DeviceImage/WirelessMic5126/ProductImageTx@3x.png"), 3);

    // Without a queue nothing is read, and both icons stay blank until one of the state slots is
    // called.
    if (!commands)
        return;
    // The first function fills a local TxStatus and touches no widget; the widgets are left to the
    // reply function. An empty reply changes nothing.
    commands->Call<WirelessMicDevice5126>(
        this,
        [](WirelessMicDevice5126& mic) {
            TxStatus status;
            HXDeviceInterface5126::AudioFuncState state{};
            if (mic.GetMicState(state))
                status.micState = int(state);
            if (mic.GetRecordState(state))
                status.recordState = int(state);
            uint8_t level = 0;
            if (mic.GetBatteryInfo(level))
                status.battery = level;
            return status;
        },
        [this](std::optional<TxStatus> status) {
            if (!status)
                return;
            if (status->micState)
                onMicStateChanged(uchar(*status->micState));
            if (status->recordState)
                onRECStateChanged(uchar(*status->recordState));
            if (status->battery)
                m_battery->SetBattery(*status->battery, QStringLiteral(":/Images/Images/Common/Icons/"));
        });
}

void WirelessMic5126TxContentView::ShowUserManualView()
{
    m_manualView->raise();
    m_manualView->show();
    m_manualView->Reload();
}

void WirelessMic5126TxContentView::onMicStateChanged(uchar state)
{
    // Only 1 shows the microphone icon; any other value shows the mute picture.
    const QPixmap pixmap = state == 1
        ? LoadIconPixmapScaled(QStringLiteral(":/Images/Images/WirelessMic5126/icons/mic.svg"), 3.0f)
        : QPixmap(QStringLiteral(":/Images/Images/WirelessMic5126/icons/mute.png"));
    m_micIcon->setPixmap(pixmap);
    m_micIcon->setScaledContents(true);
    // The label is a third of the pixmap, which is loaded at scale 3: a pixmap of 72 by 72 gives a
    // label of 24 by 24, with the contents scaled to fit.
    m_micIcon->setFixedSize(pixmap.size() / 3);
    m_micIcon->setProperty("micState", int(state));
}

void WirelessMic5126TxContentView::onRECStateChanged(uchar state)
{
    if (state == 1) {
        const QPixmap pixmap = LoadIconPixmapScaled(QStringLiteral(":/Images/Images/WirelessMic5126/icons/REC.svg"), 3.0f);
        m_recIcon->setPixmap(pixmap);
        m_recIcon->setScaledContents(true);
        m_recIcon->setFixedSize(pixmap.size() / 3);
    } else {
        // Only the picture is cleared. The label keeps the fixed size set by an earlier state of
        // 1.
        m_recIcon->setPixmap(QPixmap());
    }
    m_recIcon->setProperty("recordState", int(state));
}

// The status row is in no layout, so it is placed by hand on each resize, from 24 to the right
// edge: a page 400 wide gives a row of 376.
void WirelessMic5126TxContentView::resizeEvent(QResizeEvent* event)
{
    BaseDeviceContentView::resizeEvent(event);
    UpdateImageLayout();
    // Below the device name.
    m_statusBar->setGeometry(24, 116, width() - 24, m_statusBar->sizeHint().height());
}
