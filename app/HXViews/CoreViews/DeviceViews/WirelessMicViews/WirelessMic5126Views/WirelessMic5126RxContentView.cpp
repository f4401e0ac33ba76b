/*
 * Shows the receiver's picture, battery level and two mode icons. The constructor builds the
 * widgets first and then queues one device call: its first function reads the device into an
 * RxStatus, its second puts the values that arrived on the widgets. Later changes come in through
 * the two mode slots, which the first reading uses too, so an icon has one path however its mode
 * became known. Without a command queue nothing is read and the icons stay empty until a slot is
 * called.
 */
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/WirelessMic5126RxContentView.h"

#include "Controls/HXBatteryControl.h"
#include "Controls/IconPixmap.h"
#include "HXViews/CoreViews/DeviceCommandQueue.h"
#include "HXViews/CoreViews/HXUserManualViewNew.h"

#include <HXDevice/WirelessMicDevice5126.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

#include <optional>

namespace {

// Carries one reading from the device function to the page. An empty member means that its getter
// failed, which keeps a failed reading apart from a real 0.
struct RxStatus {
    std::optional<int> battery;
    std::optional<int> noiseMode;
    std::optional<int> soundMode;
};

} // namespace

WirelessMic5126RxContentView::WirelessMic5126RxContentView(std::shared_ptr<WirelessMicDevice5126> device,
                                                           DeviceCommandQueue* commands, QWidget* parent)
    : BaseDeviceContentView(parent), m_device(std::move(device))
{
    setObjectName(QStringLiteral("WirelessMic5126RxContentView"));
    m_statusRow = new QWidget(this);
    m_statusRow->setFixedHeight(32);
    auto* status = new QHBoxLayout(m_statusRow);
    status->setContentsMargins(0, 0, 0, 0);
    status->setSpacing(16);
    m_battery = new HXBatteryControl(m_statusRow, 5);
    m_noiseIcon = new QLabel(m_statusRow);
    m_noiseIcon->setObjectName(QStringLiteral("NoiseModeIcon"));
    m_soundIcon = new QLabel(m_statusRow);
    m_soundIcon->setObjectName(QStringLiteral("SoundModeIcon"));
    status->addWidget(m_battery);
    status->addWidget(m_noiseIcon);
    status->addWidget(m_soundIcon);
    status->addStretch(1);

    m_manualView = new HXUserManualViewNew(this);
    m_manualView->hide();
    // The inherited pointer and m_manualView refer to the same hidden view.
    m_userManualView = m_manualView;
    if (m_device) {
        m_manualView->SetProductCode(QString::fromStdString(m_device->ProductCode()));
        SetTitle(QString::fromStdString(m_device->Name()));
    }
    SetDeviceImage(QStringLiteral(":/Images/Images/Common/DeviceImage/WirelessMic5126/ProductImage@3x.png"), 3);

    if (commands) {
        commands->Call<WirelessMicDevice5126>(
            this,
            [](WirelessMicDevice5126& mic) {
                RxStatus status;
                uint8_t level = 0;
                if (mic.GetBatteryInfo(level))
                    status.battery = level;
                WirelessMicDevice5126::Mic::NoiseModes noise{};
                if (mic.GetNoiseMode(noise))
                    status.noiseMode = int(noise);
                WirelessMicDevice5126::Mic::SoundModeType sound{};
                if (mic.GetSoundMode(sound))
                    status.soundMode = int(sound);
                return status;
            },
            [this](std::optional<RxStatus> status) {
                // No status at all means the call itself brought no result; the widgets then stay
                // as they are.
                if (!status)
                    return;
                if (status->battery)
                    m_battery->SetBattery(*status->battery, QStringLiteral(":/Images/Images/Common/Icons/"));
                if (status->noiseMode)
                    onNoiseModeChanged(uchar(*status->noiseMode));
                if (status->soundMode)
                    onSoundModeChanged(uchar(*status->soundMode));
            });
    }
}

QString WirelessMic5126RxContentView::NoiseIconName(int mode)
{
    switch (mode) {
    case 1:
        return QStringLiteral("home.svg");
    case 2:
        return QStringLiteral("outdoor.svg");
    default:
        return QStringLiteral("nature.svg");
    }
}

QString WirelessMic5126RxContentView::SoundIconName(int mode)
{
    // Only 1 is mono, so a value such as 7 shows the stereo icon.
    return mode == 1 ? QStringLiteral("mono.svg") : QStringLiteral("stereo.svg");
}

void WirelessMic5126RxContentView::onSoundModeChanged(uchar mode)
{
    SetIcon(m_soundIcon, SoundIconName(mode));
}

void WirelessMic5126RxContentView::onNoiseModeChanged(uchar mode)
{
    SetIcon(m_noiseIcon, NoiseIconName(mode));
}

void WirelessMic5126RxContentView::SetIcon(QLabel* label, const QString& fileName)
{
    const QString path = QString::fromLatin1(kIconFolder) + fileName;
    const QPixmap pixmap = LoadIconPixmapScaled(path, 3.0f);
    // The pixmap is loaded for three times the size and the label is then fixed at a third of it,
    // so a 72 by 72 pixmap fills a 24 by 24 label and stays sharp on dense screens.
    label->setPixmap(pixmap);
    label->setScaledContents(true);
    label->setFixedSize(pixmap.size() / 3);
    label->setProperty("iconPath", path);
}

void WirelessMic5126RxContentView::resizeEvent(QResizeEvent* event)
{
    // The status row belongs to no layout, so it has to be placed again at each resize. Its fixed
    // height of 32 overrides the height passed below.
    BaseDeviceContentView::resizeEvent(event);
    UpdateImageLayout();
    // Below the device name.
    m_statusRow->setGeometry(24, 116, width() - 24, m_statusRow->sizeHint().height());
}
