/*
 * Shows one device page at a time out of a group of related pages, with a firmware page over it
 * when asked for and a picture when there is no device. Reports enter at DeviceViewChanged, which
 * picks a target for SetCurrentDeviceView; that rebuilds the group and ends in ActivateDeviceView.
 * Choices on the strip and the arrows go through SelectDeviceViewChanged instead, which first asks
 * the current page whether it can be left. The page whose firmware is shown is held apart from the
 * current page, so a running update can outlast a switch or a disconnect. Firmware prompts and the
 * guide tour's device hold follow from these changes.
 */
#include "HXViews/CoreViews/HXDeviceContainerView.h"

#include "Common/CoreLinks.h"
#include "ConfigManager/AppConfig.h"
#include "Controls/BaseMaskWidget.h"
#include "Controls/BaseMessageBoxEx.h"
#include "Controls/DeviceHelperButtonBox.h"
#include "Controls/HXButton.h"
#include "Controls/DeviceSwitch/HXDeviceSelectMiniControl.h"
#include "Controls/HXMessageBoxEx.h"
#include "Controls/IconPixmap.h"
#include "HXViews/CoreViews/DeviceGroup.h"
#include "HXViews/CoreViews/DeviceTourHold.h"
#include "HXViews/CoreViews/DeviceUsageTracking.h"
#include "HXViews/CoreViews/IContentView.h"
#include "HXViews/CoreViews/IHXDeviceView.h"
#include "HXViews/CoreViews/IUpgradeView.h"
#include "UI/MainWindowServices/IMainWindowServices.h"
#include "WebApi/HXEventTrackType.h"
#include "WebApi/IEventTrack.h"

#include <HXDevice/IHXDevice.h>
#include <HXLogger/HXLogger.h>
#include <HXMultimedia/IHXAudioDevice.h>
#include <HXMultimedia/IHXAudioDeviceFactory.h>

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QSpacerItem>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <chrono>

namespace {

const char* const kEmptyImage = ":/image/empty@3x.png";
const char* const kPromptTitleImage = ":/Images/Images/Common/Icons/FirmwareUpdateBoxTitleImage.svg";
const char* const kCamera5236 = "A5236";

// Each page is dereferenced unchecked, so the list must hold no null.
QString NamesOf(const QList<std::shared_ptr<IHXDeviceView>>& pages)
{
    QStringList names;
    for (const auto& page : pages)
        names << page->GetDeviceName();
    return names.join(QStringLiteral(","));
}

std::string Text(const QString& text)
{
    return text.toStdString();
}

} // namespace

HXDeviceContainerView::HXDeviceContainerView(std::shared_ptr<IHXAudioDeviceFactory> factory, QWidget* parent)
    : HXWidgetBase(parent), m_audioFactory(std::move(factory)), m_tourHold(std::make_unique<DeviceTourHold>())
{
    qRegisterMetaType<std::shared_ptr<IHXAudioDevice>>("std::shared_ptr<IHXAudioDevice>");
    m_tracker = DeviceUsageTracking::CreateTracker();
    m_logger = HXLog::CreateLogger("HXDeviceContainerView");
    // A steady clock, so that setting the system time cannot distort the measured time of use.
    m_clock = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
    BuildWidgets();
    connect(m_switcher, &HXDeviceSelectMiniControl::DeviceClick, this, &HXDeviceContainerView::SelectDeviceViewChanged);
    connect(m_buttonBox, &DeviceHelperButtonBox::UpgradeButtonClick, this, &HXDeviceContainerView::ShowUpgradeView);
    connect(m_buttonBox, &DeviceHelperButtonBox::UserManualButtonClick, this,
            &HXDeviceContainerView::ShowUserNanualView);
    RetranslateUi();
    resizeEvent(nullptr);
    // The same picture UpdateVisibility gives with neither a current page nor a firmware page.
    m_buttonBox->hide();
    m_switcher->hide();
    m_emptyImage->show();
    m_noDeviceLabel->show();
}

HXDeviceContainerView::~HXDeviceContainerView()
{
    // The clean-up below would otherwise send signals to a parent that may itself be in its
    // destructor.
    blockSignals(true);
    DeactivateDeviceView(m_currentView);
    // Needed besides the deactivation, which leaves a firmware page up while its update runs.
    HideUpgradeView();
    m_currentView.reset();
    m_groupViews.clear();
    m_switcher->ClearDevices();
    ReleaseTourHold();
    HidePrompt();
    // Pages belong to their shared owners, never to the widget tree.
    for (IHXDeviceView* page : findChildren<IHXDeviceView*>(QString(), Qt::FindDirectChildrenOnly))
        page->setParent(nullptr);
    blockSignals(false);
}

void HXDeviceContainerView::BuildWidgets()
{
    m_switcher = new HXDeviceSelectMiniControl(this);
    m_switcher->setFixedSize(468, 80);
    m_buttonBox = new DeviceHelperButtonBox(this);
    m_buttonBox->setFixedHeight(55);
    // Each page shows the buttons it has.
    m_buttonBox->SetUpgradeButtonVisible(false);
    m_buttonBox->SetUserManualButtonVisible(false);
    // The layout places only the strip and the button box. Device and firmware pages are outside
    // it and get their geometry in resizeEvent.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(16);
    auto* left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    left->addWidget(m_switcher);
    left->addItem(new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(16);
    right->addWidget(m_buttonBox);
    right->addItem(new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));
    layout->addLayout(left);
    layout->addLayout(right);

    m_noDeviceLabel = new QLabel(this);
    m_noDeviceLabel->setObjectName(QStringLiteral("NoDeviceConnectedLabel"));
    m_emptyImage = new QLabel(this);
    // Decoded on the pool from now, scaled when first shown: the page shows at start without a device.
    const QSize empty = BitmapSize(QString::fromLatin1(kEmptyImage));
    SetFixedSizePictureDecodedAhead(m_emptyImage, QString::fromLatin1(kEmptyImage));
    // The bitmap holds three pixels per unit: one of 600 by 450 gives a label of 200 by 150. The
    // fixed size also gives resizeEvent a width to centre before the picture is decoded.
    m_emptyImage->setFixedSize(empty.width() / 3, empty.height() / 3);
    m_noDeviceLabel->lower();
    m_emptyImage->lower();
}

void HXDeviceContainerView::RetranslateUi()
{
    m_switcher->TitleLabel()->setText(tr("Device Setting"));
    m_noDeviceLabel->setText(tr("Please connect your device to the computer"));
    resizeEvent(nullptr);
}

// An empty function is ignored, as m_clock is called without a test.
void HXDeviceContainerView::SetClock(std::function<qint64()> nowMs)
{
    if (nowMs)
        m_clock = std::move(nowMs);
}

// Applies to timers started from now on; one already running keeps its delay.
void HXDeviceContainerView::SetDelays(int tourHoldMs, int promptAfterTourMs)
{
    m_tourHoldDelayMs = tourHoldMs;
    m_promptAfterTourMs = promptAfterTourMs;
}

// Also called with null to place everything again without a real resize; only a real event goes to
// the base class.
void HXDeviceContainerView::resizeEvent(QResizeEvent* event)
{
    if (event)
        HXWidgetBase::resizeEvent(event);
    const int w = width();
    const int h = height();
    // In a container of 1000 by 700, a picture of 200 by 100 lands at (400, 290): centred, then
    // raised by 10. The label goes to y 600.
    m_emptyImage->move((w - m_emptyImage->width()) / 2, (h - m_emptyImage->height()) / 2 - 10);
    const int labelWidth = m_noDeviceLabel->sizeHint().width();
    m_noDeviceLabel->setGeometry((w - labelWidth) / 2, h - 100, labelWidth, m_noDeviceLabel->height());
    if (m_currentView)
        m_currentView->setGeometry(0, 0, w, h);
    // The owner of the firmware page may differ from the current page, so both are sized.
    if (m_upgradeOwner && m_upgradeOwner->GetUpgradeView())
        m_upgradeOwner->GetUpgradeView()->setGeometry(0, 0, w, h);
}

// Chooses the page to show after a report. A null target passed on at the end empties the
// container.
void HXDeviceContainerView::DeviceViewChanged(HXType::ConnectEventType type, std::shared_ptr<IHXDeviceView> page)
{
    std::shared_ptr<IHXDeviceView> target;
    {
        // The lock covers the choice only and ends before SetCurrentDeviceView. DeviceDisconnected
        // is emitted inside it, so a directly connected slot must not come back into this method:
        // the mutex is not recursive.
        std::lock_guard<std::mutex> lock(m_groupMutex);
        if (type == HXType::Disconnected) {
            if (page) {
                disconnect(page.get(), &IHXDeviceView::showDeviceUpdateView, this,
                           &HXDeviceContainerView::ShowDeviceOtaView);
                // A device that leaves must not stay held for the guide tour.
                if (page->GetDevice() && page->GetDevice() == m_tourHold->Held())
                    ReleaseTourHold();
            }
            m_groupViews.removeAll(page);
            // The page has already been taken out of the group, so the first hosted page left
            // replaces it. If none is left, the signal goes out while m_currentView still names
            // the departed page.
            if (page && page == m_currentView) {
                const auto hosted = DeviceGroup::Hosted(m_groupViews);
                if (!hosted.isEmpty())
                    target = hosted.first();
                else
                    emit DeviceDisconnected();
            } else {
                // Another page left: the current one is set again, so that the strip and the
                // arrows match the smaller group.
                target = m_currentView;
            }
        } else if (type == HXType::Connected) {
            // The unique connection keeps a page reported twice from opening the update question
            // twice.
            if (page)
                connect(page.get(), &IHXDeviceView::showDeviceUpdateView, this,
                        &HXDeviceContainerView::ShowDeviceOtaView, Qt::UniqueConnection);
            // A newcomer never takes the place of a current page. One from the same group only
            // refreshes the group, one from elsewhere is left alone, and with nothing shown it
            // becomes the target.
            if (m_currentView) {
                if (!DeviceGroup::Of(m_currentView).contains(page))
                    return;
                target = m_currentView;
            } else {
                target = page;
            }
        } else if (type == HXType::TransferChanged) {
            // The page stays, but its group and which members are hosted are worked out afresh.
            target = m_currentView;
        }
    }
    SetCurrentDeviceView(target);
}

// Makes the page's group the current one and shows a hosted member of it. It does not ask
// CanLeave, so callers that act for the user must do that first.
void HXDeviceContainerView::SetCurrentDeviceView(std::shared_ptr<IHXDeviceView> page)
{
    if (page) {
        if (page->parentWidget() != this)
            page->setParent(this);
        HXLOG_INFO(m_logger, "current device page: {}", Text(page->GetDeviceName()));
    }
    m_groupViews = DeviceGroup::Of(page);
    HXLOG_INFO(m_logger, "device group: {}", Text(NamesOf(m_groupViews)));
    m_switcher->SetDevices(m_groupViews);
    const auto hosted = DeviceGroup::Hosted(m_groupViews);
    // Covers null as well as a group with no hosted page: both end in the empty state.
    if (hosted.isEmpty()) {
        ActivateDeviceView(nullptr);
        m_groupViews.clear();
    } else {
        // A page that is not hosted cannot be shown itself, so the first hosted page of its group
        // stands in for it.
        const std::shared_ptr<IHXDeviceView> target = DeviceGroup::IsHosted(page) ? page : hosted.first();
        m_switcher->SetCurrentDevice(target);
        ActivateDeviceView(target);
    }
    StartTourHold(page);
    ChooseAudioSource();
}

// Does nothing once the guides are switched off. The mini mode guide counts only for an A5236
// page; the other two count for every product and even without a page.
void HXDeviceContainerView::StartTourHold(const std::shared_ptr<IHXDeviceView>& page)
{
    const bool guidesPending = !AppConfig::GetDontShowNoDevConGuidview() || !AppConfig::GetDontShowDevConGuidview();
    const bool miniGuidePending = page && !AppConfig::GetDontShowMiniModeGuidview() &&
                                  page->GetProductCode() == QLatin1String(kCamera5236);
    if (!guidesPending && !miniGuidePending)
        return;
    // A weak pointer, so that the waiting timer does not keep a disconnected page alive.
    std::weak_ptr<IHXDeviceView> carried = page;
    QTimer::singleShot(m_tourHoldDelayMs, this, [this, carried] {
        const auto page = carried.lock();
        // Everything is tested again because the delay leaves time for the page to go or the
        // window to be hidden.
        if (!m_currentView || !isVisible() || !page || page->GetViewKind() != IHXDeviceView::OrdinaryView)
            return;
        emit setCurrentView();
        // Listeners of the signal above run at once and may have cleared the current page.
        if (m_currentView)
            m_tourHold->Hold(m_currentView->GetDevice());
    });
}

void HXDeviceContainerView::ReleaseTourHold()
{
    const std::shared_ptr<IHXDevice> held = m_tourHold->Held();
    bool updating = false;
    // The current page is added to the group because SetCurrentDeviceView may already have
    // replaced the group while the old page is still current.
    QList<std::shared_ptr<IHXDeviceView>> pages = m_groupViews;
    if (m_currentView)
        pages.append(m_currentView);
    for (const auto& page : pages)
        if (held && page->GetDevice() == held && page->GetUpgradeView() && page->GetUpgradeView()->IsUpgrading())
            updating = true;
    // Release is told whether the held device is in the middle of an update.
    m_tourHold->Release(updating);
}

// Keeps the earlier source while its page is still in the group, so moving between pages of one
// group emits nothing. Otherwise the first page in group order for which the factory returns a
// device is taken.
void HXDeviceContainerView::ChooseAudioSource()
{
    const auto remembered = m_audioSourceView.lock();
    if (remembered && m_groupViews.contains(remembered))
        return;
    m_audioSourceView.reset();
    std::shared_ptr<IHXAudioDevice> source;
    if (m_audioFactory) {
        for (const auto& page : m_groupViews) {
            source = m_audioFactory->Create(page->GetDevice());
            if (source) {
                m_audioSourceView = page;
                break;
            }
        }
    }
    // Emitted with null too, which tells listeners that the former source is gone.
    emit CurrentAudioDeviceChanged(source);
}

void HXDeviceContainerView::ActivateDeviceView(std::shared_ptr<IHXDeviceView> page)
{
    HXLOG_INFO(m_logger, "switching the shown device page");
    // The same page again is a refresh: it is shown anew and a forced update is reopened, but no
    // new use is counted. The arrows are redone because the group may have grown or shrunk.
    if (page == m_currentView) {
        if (page && page->GetViewKind() == IHXDeviceView::OrdinaryView && page->GetContentView()) {
            page->OnShowView();
            const QPointer<IUpgradeView> firmware = page->GetUpgradeView();
            if (firmware && firmware->IsForceUpdate())
                ShowUpgradeView();
        }
        UpdateArrowButtons();
        return;
    }
    // The old page gets OnHideView only when nothing follows it, not on a switch to another page.
    if (!page && m_currentView && m_currentView->GetContentView())
        m_currentView->OnHideView();
    // Must run before m_shownSinceMs is set below, since the old page's time of use is measured
    // from it.
    DeactivateDeviceView(m_currentView);
    m_currentView = page;
    if (page) {
        connect(page.get(), &IHXDeviceView::leftArrowButtonClick, this,
                &HXDeviceContainerView::onLeftArrowButtonClicked, Qt::UniqueConnection);
        connect(page.get(), &IHXDeviceView::rightArrowButtonClick, this,
                &HXDeviceContainerView::onRightArrowButtonClicked, Qt::UniqueConnection);
        m_tracker->SetProductCode(page->GetProductCode());
        m_tracker->SetSn(page->GetSN());
        m_tracker->Track(HXEventTrackType::DEVICE_START_USE, 1, page->GetFirmwareVersion());
        m_shownSinceMs = m_clock();
        if (page->GetViewKind() == IHXDeviceView::OrdinaryView)
            ShowPageOfKindZero(page);
        else if (page->GetViewKind() == IHXDeviceView::FirmwareOnlyView)
            ShowUpgradeView();
    }
    UpdateVisibility();
    UpdateArrowButtons();
    // The new page has had no resize from this container yet; this gives it the full size.
    resizeEvent(nullptr);
    HXLOG_INFO(m_logger, "device page switched");
}

void HXDeviceContainerView::ShowPageOfKindZero(const std::shared_ptr<IHXDeviceView>& page)
{
    if (page->GetContentView())
        page->OnShowView();
    const QPointer<IUpgradeView> firmware = page->GetUpgradeView();
    m_buttonBox->SetUpgradeButtonVisible(!firmware.isNull());
    m_buttonBox->SetUserManualButtonVisible(page->HasUserManualView());
    // setParent hides a widget, so the show below has to follow it.
    if (page->parentWidget() != this)
        page->setParent(this);
    // The page covers the whole container, so it goes to the bottom and leaves the strip and the
    // button box above it.
    page->lower();
    page->show();
    if (!firmware)
        return;
    connect(firmware.data(), &IUpgradeView::NewFirmwareVersionFound, this, &HXDeviceContainerView::OnNewFirmwareVersion,
            Qt::UniqueConnection);
    // The signal reports only later finds; a version found before the page was shown is read here.
    m_buttonBox->SetUpgradeNotifyDot(firmware->HasNewVersion());
    if (firmware->IsForceUpdate())
        ShowUpgradeView();
}

void HXDeviceContainerView::OnNewFirmwareVersion()
{
    // The dot is set whether or not FirmwarePromptDue then allows the box.
    m_buttonBox->SetUpgradeNotifyDot(true);
    ShowFirmwareUpdateMessageBox();
}

void HXDeviceContainerView::DeactivateDeviceView(const std::shared_ptr<IHXDeviceView>& page)
{
    if (!page)
        return;
    disconnect(page.get(), &IHXDeviceView::leftArrowButtonClick, this, &HXDeviceContainerView::onLeftArrowButtonClicked);
    disconnect(page.get(), &IHXDeviceView::rightArrowButtonClick, this,
               &HXDeviceContainerView::onRightArrowButtonClicked);
    const QPointer<IUpgradeView> firmware = page->GetUpgradeView();
    // A firmware page with a running update stays up, and m_upgradeOwner keeps its device page
    // alive. OnUpdateStstusChanged hides it at the end if that page has left the group by then.
    if (page == m_upgradeOwner && firmware && !firmware->IsUpgrading())
        HideUpgradeView();
    // Whole seconds, rounded down: 7900 ms are reported as 7.
    const qint64 shownSeconds = (m_clock() - m_shownSinceMs) / 1000;
    m_tracker->Track(HXEventTrackType::DEVICE_USE_TIME, 1, QString::number(shownSeconds));
    if (firmware)
        disconnect(firmware.data(), &IUpgradeView::NewFirmwareVersionFound, this,
                   &HXDeviceContainerView::OnNewFirmwareVersion);
    if (page->GetDevice() && page->GetDevice() == m_tourHold->Held())
        ReleaseTourHold();
    page->hide();
    // Off until ShowPageOfKindZero turns on what the next page has; a page that is only its
    // firmware leaves them off.
    m_buttonBox->SetUpgradeButtonVisible(false);
    m_buttonBox->SetUserManualButtonVisible(false);
}

// A page that is its firmware page alone covers the container: the device strip would sit over
// its title, and with one device it offers no switch.
bool HXDeviceContainerView::SwitcherWanted() const
{
    // The firmware page lies on top, so its owner decides before the current page does.
    const std::shared_ptr<IHXDeviceView> shown = m_upgradeOwner ? m_upgradeOwner : m_currentView;
    return !shown || shown->GetViewKind() != IHXDeviceView::FirmwareOnlyView ||
           DeviceGroup::Hosted(m_groupViews).size() > 1;
}

void HXDeviceContainerView::UpdateVisibility()
{
    // An update that outlasts its device keeps the container in use, even with no current page.
    const bool showing = m_currentView || m_upgradeOwner;
    m_buttonBox->setVisible(showing);
    m_switcher->setVisible(showing && SwitcherWanted());
    m_emptyImage->setVisible(!showing);
    m_noDeviceLabel->setVisible(!showing);
}

// The position among hosted pages, not in the whole group; -1 without a current page or when it is
// no longer hosted.
int HXDeviceContainerView::HostedIndexOfCurrent() const
{
    return m_currentView ? DeviceGroup::Hosted(m_groupViews).indexOf(m_currentView) : -1;
}

void HXDeviceContainerView::UpdateArrowButtons()
{
    if (!m_currentView)
        return;
    // Cleared first, so that a page no longer hosted shows neither arrow.
    m_currentView->SetLeftArrowVisible(false);
    m_currentView->SetRightArrowVisible(false);
    const int position = HostedIndexOfCurrent();
    if (position < 0)
        return;
    const int count = DeviceGroup::Hosted(m_groupViews).size();
    // With three hosted pages, position 0 has only the right arrow, 1 has both and 2 only the
    // left; a single page has none.
    m_currentView->SetLeftArrowVisible(position > 0);
    m_currentView->SetRightArrowVisible(position < count - 1);
}

void HXDeviceContainerView::SelectDeviceViewChanged(std::shared_ptr<IHXDeviceView> page)
{
    if (!page || page->GetViewKind() == IHXDeviceView::HiddenView)
        return;
    if (!m_currentView || page == m_currentView || m_currentView->CanLeave()) {
        ActivateDeviceView(page);
        m_switcher->SetCurrentDevice(page);
    } else {
        // The page refused to be left, so the strip is set back to the page that is still shown.
        m_switcher->SetCurrentDevice(m_currentView);
    }
}

// The index counts the whole group, hidden pages included, so it is not the position the arrows
// use.
void HXDeviceContainerView::SelectDeviceIndexChanged(int index)
{
    if (index < 0 || index >= m_groupViews.size())
        return;
    const std::shared_ptr<IHXDeviceView> page = m_groupViews.at(index);
    if (m_currentView && page != m_currentView && !m_currentView->CanLeave()) {
        m_switcher->SetCurrentDevice(m_currentView);
        return;
    }
    ActivateDeviceView(page);
    m_switcher->SetCurrentDevice(page);
}

void HXDeviceContainerView::onLeftArrowButtonClicked()
{
    const int position = HostedIndexOfCurrent();
    // Goes through the same choice as the strip, so the current page can refuse here too.
    if (position > 0)
        SelectDeviceViewChanged(DeviceGroup::Hosted(m_groupViews).at(position - 1));
}

void HXDeviceContainerView::onRightArrowButtonClicked()
{
    const auto hosted = DeviceGroup::Hosted(m_groupViews);
    const int position = HostedIndexOfCurrent();
    if (position >= 0 && position + 1 < hosted.size())
        SelectDeviceViewChanged(hosted.at(position + 1));
}

// Shows the firmware page of the current device, or of a peer when only the peer has a new
// version. If the current page itself has an update, the peers are not looked at.
void HXDeviceContainerView::ShowUpgradeView()
{
    if (!m_currentView)
        return;
    const QPointer<IUpgradeView> own = m_currentView->GetUpgradeView();
    if (own && !own->HasNewVersion() && m_currentView->GetDevice()) {
        for (const auto& peer : m_currentView->GetDevice()->PeerDevice()) {
            // Walks a copy, because SetCurrentDeviceView replaces m_groupViews inside the loop.
            for (const auto& page : QList<std::shared_ptr<IHXDeviceView>>(m_groupViews)) {
                const QPointer<IUpgradeView> firmware = page->GetUpgradeView();
                if (page->GetDevice() != peer.second || !firmware || !firmware->HasNewVersion())
                    continue;
                HXLOG_INFO(m_logger, "{} needs no update; its peer {} is taken", Text(m_currentView->GetDeviceName()),
                           Text(page->GetDeviceName()));
                SetCurrentDeviceView(page);
            }
        }
    }
    // Read after the search, which may have made the peer's page current. It must be set before
    // resizeEvent, which sizes the firmware page through it.
    m_upgradeOwner = m_currentView;
    const QPointer<IUpgradeView> firmware = m_upgradeOwner->GetUpgradeView();
    if (firmware) {
        if (firmware->parentWidget() != this)
            firmware->setParent(this);
        resizeEvent(nullptr);
        m_upgradeOwner->RevealUpgradeView();
        // This method can run again while the firmware page is up; unique connections keep each
        // signal from arriving twice.
        connect(firmware.data(), &IUpgradeView::UpdateStstusChanged, this, &HXDeviceContainerView::OnUpdateStstusChanged,
                Qt::UniqueConnection);
        connect(firmware.data(), &BlockWidget::finished, this, &HXDeviceContainerView::HideUpgradeView,
                Qt::UniqueConnection);
    }
    UpdateVisibility();
}

// Does nothing without an owner, so it may be called whether or not a firmware page is up.
void HXDeviceContainerView::HideUpgradeView()
{
    if (!m_upgradeOwner)
        return;
    HXLOG_INFO(m_logger, "hiding the firmware page of {}", Text(m_upgradeOwner->GetDeviceName()));
    const QPointer<IUpgradeView> firmware = m_upgradeOwner->GetUpgradeView();
    if (firmware) {
        disconnect(firmware.data(), &IUpgradeView::UpdateStstusChanged, this,
                   &HXDeviceContainerView::OnUpdateStstusChanged);
        disconnect(firmware.data(), &BlockWidget::finished, this, &HXDeviceContainerView::HideUpgradeView);
        // Taking the page out must not look like an event of its own to listeners. The former
        // blocking state is put back afterwards, since it may already have been blocked.
        const bool blocked = firmware->blockSignals(true);
        // Without a parent here, the firmware page is not deleted along with the container.
        firmware->setParent(nullptr);
        firmware->hide();
        firmware->blockSignals(blocked);
    }
    m_upgradeOwner.reset();
    UpdateVisibility();
}

bool HXDeviceContainerView::IsUpgradeViewShown() const
{
    return m_upgradeOwner && m_upgradeOwner->GetUpgradeView();
}

void HXDeviceContainerView::OnUpdateStstusChanged(int state)
{
    // The update is over and its page has already left the group, so nothing else would take the
    // firmware page down. It is hidden before the signal, so listeners find the final state.
    if (state == 1 && m_upgradeOwner && !m_groupViews.contains(m_upgradeOwner))
        HideUpgradeView();
    emit UpdateStstusChanged(state);
}

bool HXDeviceContainerView::SwitchToDeviceSelection()
{
    HXLOG_INFO(m_logger, "asked to leave for the device selection");
    // The firmware page's owner is asked first, since it is the one on top and may be updating.
    const std::shared_ptr<IHXDeviceView> page = m_upgradeOwner ? m_upgradeOwner : m_currentView;
    if (page && !page->CanLeave()) {
        HXLOG_INFO(m_logger, "{} cannot be left now", Text(page->GetDeviceName()));
        return false;
    }
    HXLOG_INFO(m_logger, "leaving for the device selection");
    // Hidden explicitly, because clearing the current page does not touch a firmware page that
    // belongs to another one.
    HideUpgradeView();
    SetCurrentDeviceView(nullptr);
    return true;
}

void HXDeviceContainerView::ResetCurrentDeviceState()
{
    ReleaseTourHold();
    if (!m_currentView)
        return;
    // The page is looked up when the timer fires, not now, so a switch during the delay prompts
    // for the new page.
    QTimer::singleShot(m_promptAfterTourMs, this, &HXDeviceContainerView::ShowFirmwareUpdateMessageBox);
}

// Takes the caller's word instead of looking at the current page; the next UpdateVisibility
// overrides it.
void HXDeviceContainerView::OnExistDeviceConnectChanged(bool exists)
{
    m_buttonBox->setVisible(exists);
    m_switcher->setVisible(exists && SwitcherWanted());
    m_emptyImage->setVisible(!exists);
    m_noDeviceLabel->setVisible(!exists);
}

void HXDeviceContainerView::ShowUserNanualView()
{
    if (m_currentView)
        m_currentView->ShowUserManualView();
}

bool HXDeviceContainerView::IsUpgrading() const
{
    if (!m_upgradeOwner)
        return false;
    // The firmware page may have been deleted while its owner is still held, hence the guarded
    // pointer.
    const QPointer<IUpgradeView> firmware = m_upgradeOwner->GetUpgradeView();
    return firmware && firmware->IsUpgrading();
}

QPoint HXDeviceContainerView::HighlightUpgradeButton()
{
    return m_buttonBox->HighlightUpgradeButton();
}

void HXDeviceContainerView::SetUpgradeButtonStyle(const QString& styleSheet)
{
    m_buttonBox->SetUpgradeButtonStyle(styleSheet);
}

void HXDeviceContainerView::CheckInvReviewAndNotif()
{
    if (IMainWindowServices* window = CoreLinks::MainWindow())
        window->checkInvReviewAndNotif();
}

// More than a test: where it finds no new prompt to show, it may start the main window's
// CheckInvReviewAndNotif instead.
bool HXDeviceContainerView::FirmwarePromptDue(const std::shared_ptr<IHXDeviceView>& page)
{
    // Both guides must be switched off first, so that the box does not open over them.
    if (!isVisible() || !page || !AppConfig::GetDontShowNoDevConGuidview() || !AppConfig::GetDontShowDevConGuidview())
        return false;
    if (page->GetViewKind() == IHXDeviceView::FirmwareOnlyView) {
        CheckInvReviewAndNotif();
        return false;
    }
    const QPointer<IUpgradeView> firmware = page->GetUpgradeView();
    if (!firmware || !firmware->HasNewVersion())
        return false;
    const QString latest = firmware->GetLatestVersion();
    if (!firmware->IsForceUpdate()) {
        // The history holds the last version prompted for a product. After a prompt for 1.2, a
        // second find of 1.2 stops here, while 1.3 goes on to the next test.
        if (latest.isEmpty() || latest == AppConfig::GetShowFirmwareUpdateMessageBoxHistory(page->GetProductCode())) {
            CheckInvReviewAndNotif();
            return false;
        }
        // One optional prompt per product for the life of this container: 1.3 found after a prompt
        // for 1.2 waits for the next one. A forced update skips both tests.
        if (m_promptedProductCodes.contains(page->GetProductCode()))
            return false;
    }
    return !m_upgradeOwner;
}

void HXDeviceContainerView::ShowFirmwareUpdateMessageBox()
{
    // This copy keeps the page alive while the box is set up.
    const std::shared_ptr<IHXDeviceView> page = m_currentView;
    if (!FirmwarePromptDue(page))
        return;
    const QPointer<IUpgradeView> firmware = page->GetUpgradeView();
    const QString latest = firmware->GetLatestVersion();
    HXLOG_INFO(m_logger, "firmware prompt for {}: {}", Text(page->GetProductCode()), Text(latest));
    // Stored when the box opens, not when it is answered, so a box left unanswered counts as shown
    // too.
    AppConfig::SetShowFirmwareUpdateMessageBoxHistory(page->GetProductCode(), latest);
    OpenFirmwarePrompt(page, latest, firmware->IsForceUpdate());
    m_promptAnswered = false;
    m_promptedProductCodes.append(page->GetProductCode());
}

void HXDeviceContainerView::OpenFirmwarePrompt(const std::shared_ptr<IHXDeviceView>& page, const QString& latest,
                                               bool forced)
{
    QList<HXButton*> buttons;
    // A forced update offers no way to decline.
    if (!forced) {
        auto* cancel = new HXButton(tr("Cancel"));
        cancel->setObjectName(QStringLiteral("ButtonStyle1"));
        buttons << cancel;
    }
    auto* update = new HXButton(tr("Update"));
    buttons << update;
    // An answered box is only hidden, so the previous one is deleted here; deleting null does
    // nothing.
    delete m_firmwarePrompt.data();
    const QPointer<IUpgradeView> firmware = page->GetUpgradeView();
    // The firmware page may be gone by the time of the answer. Update then counts as a cancel, as
    // it does when CanUpgrade says no.
    m_firmwarePrompt = new BaseMessageBoxEx(this, buttons, [this, update, firmware](HXButton* clicked) {
        return OnFirmwarePromptAnswer(clicked == update && firmware && firmware->CanUpgrade());
    });
    // The box goes when its page does. The box is the context of the connection, so the connection
    // ends with it.
    connect(page.get(), &QObject::destroyed, m_firmwarePrompt.data(),
            [this] {
                if (!m_promptAnswered)
                    HidePrompt();
            },
            Qt::DirectConnection);
    const QPixmap title = LoadIconPixmapScaled(QString::fromLatin1(kPromptTitleImage), 3.0f);
    m_firmwarePrompt->SetIcon(title, title.width() / 3, title.height() / 3, Qt::AlignCenter);
    auto* notes = new QTextEdit;
    notes->setReadOnly(true);
    notes->setFixedSize(536, 110);
    notes->setContentsMargins(0, 0, 0, 0);
    notes->setPlainText(firmware->GetVersionDescription());
    m_firmwarePrompt->SetWidget(notes, QMargins(0, 0, 0, 0));
    m_firmwarePrompt->SetTitle(tr("Firmware version") + " :" + latest, Qt::AlignCenter);
    // Remembered so that HidePrompt lifts the mask from the same widget that received it.
    m_promptMaskOwner = MaskOwnerRef(BaseMaskWidget::FindParentMaskWidget(this));
    if (BaseMaskWidget* owner = m_promptMaskOwner.Get())
        owner->showMask();
    m_firmwarePrompt->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    m_firmwarePrompt->show();
}

void HXDeviceContainerView::HidePrompt()
{
    if (m_firmwarePrompt)
        m_firmwarePrompt->hide();
    if (BaseMaskWidget* owner = m_promptMaskOwner.Get())
        owner->hidMask();
    // Cleared so that a second call does not lift a mask that someone else has put up since.
    m_promptMaskOwner.Clear();
}

bool HXDeviceContainerView::OnFirmwarePromptAnswer(bool update)
{
    // The box and the mask go first, so that the firmware page does not come up beneath them.
    HidePrompt();
    if (update) {
        DeviceUsageTracking::TrackEvent(HXEventTrackType::OTA_POPU_UP_CLICK, 0, QStringLiteral("confirm"));
        HXLOG_INFO(m_logger, "firmware prompt: to the firmware page");
        // If a firmware page came up while the box was open, it is kept.
        if (!m_upgradeOwner)
            ShowUpgradeView();
    } else {
        DeviceUsageTracking::TrackEvent(HXEventTrackType::OTA_POPU_UP_CLICK, 0, QStringLiteral("cancellation"));
        HXLOG_INFO(m_logger, "firmware prompt: cancelled");
        CheckInvReviewAndNotif();
    }
    // From here on ShowDeviceOtaView stays quiet, until another prompt opens and resets the flag.
    m_promptAnswered = true;
    return true;
}

// Asks once per container about differing firmware versions, and not at all for a product already
// prompted for or after an answered prompt.
void HXDeviceContainerView::ShowDeviceOtaView(std::shared_ptr<IHXDevice> device)
{
    if (!device || m_promptAnswered || m_mismatchPromptTime != 0 ||
        m_promptedProductCodes.contains(QString::fromStdString(device->ProductCode())))
        return;
    // Set before the box opens: Exec waits for the answer, and another report arriving meanwhile
    // must not open a second box.
    m_mismatchPromptTime = static_cast<unsigned int>(QDateTime::currentSecsSinceEpoch());
    IMainWindowServices* window = CoreLinks::MainWindow();
    QWidget* parent = window && window->mainWidget() ? window->mainWidget() : this->window();
    const int answer = HXMessageBoxEx::Exec(
        parent, QString(),
        tr("The current RX and TX firmware versions are not consistent, which may cause some functions tobe used "
           "abnormally. it is recommended to update RX and TX to the latest and same version."),
        4 | 8, {{4, tr("Upgrade Now")}});
    if (answer != HXMessageBoxEx::OK)
        return;
    // The group is read after the answer, since the device may have left while the box was open;
    // then nothing matches and nothing happens. It is a copy because SetCurrentDeviceView replaces
    // the list.
    for (const auto& page : QList<std::shared_ptr<IHXDeviceView>>(m_groupViews)) {
        if (page->GetDevice() != device)
            continue;
        SetCurrentDeviceView(page);
        ShowUpgradeView();
    }
}
