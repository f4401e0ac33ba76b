#include "HXViews/CoreViews/ASRViews/AsrView.h"

#include "ConfigManager/AppConfig.h"

#include <HXEventBus/EventBus.h>
#include <HXLogger/HXLogger.h>
#include <HXMultimedia/IHXAudioDevice.h>

#include <QLabel>
#include <QVBoxLayout>

namespace {

bool RegionOffersTranscription(const QString& region)
{
    return region != QLatin1String("CN") && region != QLatin1String("JP");
}

} // namespace

AsrView::AsrView(QWidget* parent) : HXMaskWidget(parent)
{
    setObjectName("AsrView");
    setAttribute(Qt::WA_StyledBackground);
    m_logger = HXLog::CreateLogger("AsrView");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    m_title = new QLabel(this);
    m_title->setObjectName("TitleLabel");
    layout->addWidget(m_title);
    layout->addStretch();
    RetranslateUi();
    EventBus::Global().AddHandler<EventModels::RegionChangedEvent>(*this);
    for (const HXDeviceInfo& info : AppConfig::GetConnectDeviceInfos()) {
        if (IsTranscribeProductCode(info.ProductCode)) {
            m_supportedDevice = true;
            break;
        }
    }
    m_supportedRegion = RegionOffersTranscription(AppConfig::GetCountry());
    UpdateTranscribeEnabled();
}

AsrView::~AsrView()
{
    RemoveRegistrations();
}

bool AsrView::IsTranscribeProductCode(const QString& productCode)
{
    return productCode == QLatin1String("A6150") || productCode == QLatin1String("A6150B") ||
           productCode == QLatin1String("A6152");
}

void AsrView::RetranslateUi()
{
    m_title->setText(tr("My Recordings"));
}

void AsrView::onEvent(EventModels::RegionChangedEvent& event)
{
    m_supportedRegion = RegionOffersTranscription(event.Region);
    UpdateTranscribeEnabled();
}

void AsrView::SetAudioDevice(std::shared_ptr<IHXAudioDevice> device)
{
    if (m_audioDevice)
        disconnect(m_audioDevice.get(), nullptr, this, nullptr);
    m_audioDevice = std::move(device);
    OnAudioDeviceChanged();
    if (m_audioDevice)
        connect(m_audioDevice.get(), &IHXAudioDevice::DeviceConnectedChanged, this,
                [this] { OnAudioDeviceChanged(); });
}

bool AsrView::TryToDeviceSwitchView()
{
    return true;
}

void AsrView::OnAudioDeviceChanged()
{
    if (m_audioDevice && m_audioDevice->Connected() && IsTranscribeProductCode(m_audioDevice->ProductCode())) {
        m_supportedDevice = true;
        UpdateTranscribeEnabled();
    }
}

void AsrView::UpdateTranscribeEnabled()
{
    EventModels::TranscribeEnableEvent event;
    event.Enabled = m_supportedDevice && m_supportedRegion;
    EventBus::Global().Publish(event);
}
