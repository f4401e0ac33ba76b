/*
 * Assembles the page of one transmitter and wires its parts together; the parts do not know each
 * other. The settings view sends tab changes, playback requests and state changes, and this page
 * passes them to the content stack, the playback bar and the picture page. Both the picture page
 * and the settings view use the one command queue owned here, which therefore has to exist before
 * they are built. The parts are held in QPointers and tested before most uses, since the widget
 * tree may delete them first.
 */
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/WirelessMic5126TxView.h"

#include "Controls/IconPixmap.h"
#include "HXViews/CoreViews/DeviceCommandQueue.h"
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/OTAFlowFirmwareInfoView.h"
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/AudioManagePage.h"
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/MicSetPageSupport.h"
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/WirelessMic5126TxAudioCtrlView.h"
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/WirelessMic5126TxContentView.h"
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/WirelessMic5126TxSettingView.h"
#include "HXViews/CoreViews/IContentView.h"

#include <HXDevice/WirelessMicDevice5126.h>
#include <HXLogger/HXLogger.h>

#include <QIcon>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The content area: the transmitter's picture or the playback bar.
class TxContentStack : public IContentView {
public:
    // The stack is a public member because the page adds the two widgets itself after
    // construction. The content view is passed in only to answer the user manual calls.
    explicit TxContentStack(WirelessMic5126TxContentView* content) : m_content(content)
    {
        setObjectName(QStringLiteral("WirelessMic5126TxContentStack"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        stack = new QStackedWidget(this);
        layout->addWidget(stack);
    }
    // False once the content view has been deleted, as the QPointer is null then.
    bool HasUserManualView() override { return m_content && m_content->HasUserManualView(); }
    void ShowUserManualView() override
    {
        if (m_content)
            m_content->ShowUserManualView();
    }
    QStackedWidget* stack = nullptr;

private:
    QPointer<WirelessMic5126TxContentView> m_content;
};

} // namespace

WirelessMic5126TxView::WirelessMic5126TxView(std::shared_ptr<WirelessMicDevice5126> device)
    : IHXDeviceView(device, IHXDeviceView::OrdinaryView, nullptr), m_device(std::move(device))
{
    setObjectName(QStringLiteral("WirelessMic5126TxView"));
    SetArrowsEnabled(false);
    // Made before the views, which take the raw pointer in their constructors. The picture page
    // queues its first readings at once.
    m_commands = std::make_unique<DeviceCommandQueue>(GetDispatcher(), m_device);
    m_tracker = MicSetPageSupport::CreateTracker(GetProductCode(), GetSN());

    // Built without a parent, like the playback bar below; addWidget on the stack gives both their
    // parent.
    m_contentView = new WirelessMic5126TxContentView(m_device, m_commands.get(), nullptr);
    m_settingView = new WirelessMic5126TxSettingView(m_device, m_tracker, m_commands.get(), this);
    m_firmwareView = new OTAFlowFirmwareInfoView(m_device, m_tracker, HXLog::CreateLogger("WirelessMicUpdate"), true,
                                                 this);
    emit updateCustomFirmVer();
    m_audioCtrlView = new WirelessMic5126TxAudioCtrlView(nullptr);

    const QString version = GetFirmwareVersion();
    m_firmwareView->SetDeviceInfo(
        MicSetPageSupport::NameWithout(GetDeviceName(), {QStringLiteral("TX1"), QStringLiteral("TX2")}),
        GetProductCode(), version, GetSN(), QString());
    m_firmwareView->SetDeviceImage(QPixmap(QString::fromLatin1(kImage)));
    // An exact text comparison: the restore bar is hidden for the one version in
    // kRestoreHiddenVersion and shown for any other text, an empty one included.
    m_firmwareView->SetRestoreBarVisible(version != QLatin1String(kRestoreHiddenVersion));

    auto* content = new TxContentStack(m_contentView);
    m_contentStack = content->stack;
    // The order has to match the tab ids, because settingPageChanged is used as the stack index
    // unchanged: 0 is the picture, 1 the playback bar.
    m_contentStack->addWidget(m_contentView);
    m_contentStack->addWidget(m_audioCtrlView);
    content->hide();
    m_firmwareView->hide();
    m_settingView->hide();
    SetContentView(content);
    SetUpgradeView(m_firmwareView.data());
    SetControlView(m_settingView.data());

    WirelessMic5126TxAudioCtrlView* audio = m_audioCtrlView;
    // Playback stops on each report, so also when the current tab is clicked again and on the two
    // reports of the first show.
    connect(m_settingView, &WirelessMic5126TxSettingView::settingPageChanged, this, [this](int index) {
        if (m_contentStack)
            m_contentStack->setCurrentIndex(index);
        if (m_audioCtrlView)
            m_audioCtrlView->Stop();
    });
    // The second direct hop after the one inside the settings view. Both must be direct for
    // ComputePeaks to run on the thread that asked; one queued hop would bring the work to the GUI
    // thread.
    connect(m_settingView, &WirelessMic5126TxSettingView::audioCachingWave, audio,
            &WirelessMic5126TxAudioCtrlView::ComputePeaks, Qt::DirectConnection);
    // AbortPeaks returns once the running computation has stopped. With direct hops the sender
    // waits for that too, and may then release what the computation was using.
    connect(m_settingView, &WirelessMic5126TxSettingView::abortCaching, audio,
            &WirelessMic5126TxAudioCtrlView::AbortPeaks, Qt::DirectConnection);
    connect(m_settingView, &WirelessMic5126TxSettingView::audioPlayback, audio, &WirelessMic5126TxAudioCtrlView::Play);
    connect(m_settingView, &WirelessMic5126TxSettingView::audioPlayStop, audio, &WirelessMic5126TxAudioCtrlView::Stop);
    connect(m_settingView, &WirelessMic5126TxSettingView::audioPlayPause, audio,
            &WirelessMic5126TxAudioCtrlView::Pause);
    connect(m_settingView, &WirelessMic5126TxSettingView::micStateChanged, m_contentView,
            &WirelessMic5126TxContentView::onMicStateChanged);
    connect(m_settingView, &WirelessMic5126TxSettingView::recordStateChanged, m_contentView,
            &WirelessMic5126TxContentView::onRECStateChanged);
    connect(this, &IHXDeviceView::upgradeViewHasShown, audio, &WirelessMic5126TxAudioCtrlView::Pause);
    // ShowUserManualView switches the stack to the picture page, so closing the manual has to
    // bring the playback bar back if the recordings tab is active. With the settings tab the
    // picture page is already the right one.
    connect(m_contentView, &WirelessMic5126TxContentView::s_manualViewClosed, this, [this] {
        if (m_settingView && m_settingView->CurrentIndex() == 1 && m_contentStack && m_audioCtrlView)
            m_contentStack->setCurrentWidget(m_audioCtrlView);
    });
    // Each report starts its own timer. The delay is read when the signal arrives, so
    // SetVersionCheckDelayMs still has an effect after construction, and with this as context the
    // timer does nothing once the page is gone.
    connect(m_firmwareView, &OTAFlowFirmwareInfoView::NewFirmwareVersionFound, this, [this](QString, QString, bool) {
        QTimer::singleShot(m_versionCheckDelayMs, this, &WirelessMic5126TxView::CheckPeerVersions);
    });
    RetranslateUi();
}

// Defined here because the unique_ptr needs the complete DeviceCommandQueue to delete it. The
// queue goes with the members, before the base class deletes the remaining child widgets, so a
// child must not use its queue pointer while being destroyed.
WirelessMic5126TxView::~WirelessMic5126TxView() = default;

// Also called at the end of the constructor, where it resolves to this class's version; the
// firmware page must exist by then for its tip text to be set.
void WirelessMic5126TxView::RetranslateUi()
{
    IHXDeviceView::RetranslateUi();
    if (m_firmwareView)
        m_firmwareView->SetUpgradeTipText(
            tr("Do not disconnect the device or close the app during the update, and do not leave the app in the "
               "background, otherwise the update may fail and the device may be damaged."));
}

QPixmap WirelessMic5126TxView::GetDeviceMiniImage()
{
    return LoadIconPixmapScaled(QString::fromLatin1(kMiniImage), 3.0f);
}

QPixmap WirelessMic5126TxView::GetDeviceImage()
{
    return QPixmap(QString::fromLatin1(kImage));
}

QString WirelessMic5126TxView::GetDeviceImagePath()
{
    return QString::fromLatin1(kImage);
}

bool WirelessMic5126TxView::HasUserManualView()
{
    return m_contentView && m_contentView->HasUserManualView();
}

// The manual is a child of the picture page and cannot be seen while the stack shows the playback
// bar, so the stack is switched before the manual is shown. Playback is paused, not stopped.
void WirelessMic5126TxView::ShowUserManualView()
{
    if (m_audioCtrlView)
        m_audioCtrlView->Pause();
    if (m_contentStack && m_contentView)
        m_contentStack->setCurrentWidget(m_contentView);
    if (m_contentView)
        m_contentView->ShowUserManualView();
}

// Never refuses. It is used for what must happen on leaving: playback stops and the selection of
// recordings is cleared.
bool WirelessMic5126TxView::CanLeave()
{
    if (m_audioCtrlView)
        m_audioCtrlView->Stop();
    if (m_settingView)
        m_settingView->AudioPage()->ClearSelection();
    return true;
}

// The firmware page is passed as a plain pointer and may be null if it has been deleted.
void WirelessMic5126TxView::OnUpdateCustomFirmVer()
{
    if (!m_commands)
        return;
    MicSetPageSupport::ListSetVersions(*m_commands, this, m_firmwareView.data());
}

// The queue is told first, before the base class handles the removal.
void WirelessMic5126TxView::OnDeviceRemoved()
{
    if (m_commands)
        m_commands->DeviceGone();
    IHXDeviceView::OnDeviceRemoved();
}

// Reached through the delayed timer of the constructor.
void WirelessMic5126TxView::CheckPeerVersions()
{
    if (!m_commands)
        return;
    MicSetPageSupport::OfferUpdateOfUnitBehind(*m_commands, this, m_device);
}

// This and the accessors below return null once the widget has been deleted, so callers must
// check. They are defined here because QPointer::data casts down from QObject, which needs the
// complete class, and the header only declares it.
WirelessMic5126TxContentView* WirelessMic5126TxView::ContentPage() const
{
    return m_contentView.data();
}

WirelessMic5126TxSettingView* WirelessMic5126TxView::SettingsView() const
{
    return m_settingView.data();
}

WirelessMic5126TxAudioCtrlView* WirelessMic5126TxView::AudioCtrlView() const
{
    return m_audioCtrlView.data();
}

OTAFlowFirmwareInfoView* WirelessMic5126TxView::FirmwarePage() const
{
    return m_firmwareView.data();
}

QStackedWidget* WirelessMic5126TxView::ContentStack() const
{
    return m_contentStack.data();
}
