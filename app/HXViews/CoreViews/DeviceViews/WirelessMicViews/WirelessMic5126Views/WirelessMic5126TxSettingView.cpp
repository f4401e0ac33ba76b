/*
 * Puts two icon tabs over a stack of two pages and passes the pages' signals on as its own, so
 * that the owner connects to this view alone. A tab click switches the stack, lists the recordings
 * if their tab was clicked, and then reports the tab id through settingPageChanged. Tab id, stack
 * index and reported number are the same: 0 for the settings, 1 for the recordings.
 */
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/WirelessMic5126TxSettingView.h"

#include "Controls/HXButton.h"
#include "Controls/IconPixmap.h"
#include "Controls/RollStackWidget.h"
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/AudioManagePage.h"
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/TxSettingPage.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QVBoxLayout>

WirelessMic5126TxSettingView::WirelessMic5126TxSettingView(std::shared_ptr<WirelessMicDevice5126> device,
                                                           std::shared_ptr<IEventTrack> tracker,
                                                           DeviceCommandQueue* commands, QWidget* parent)
    : HXWidgetBase(parent)
{
    setObjectName(QStringLiteral("WirelessMic5126TxSettingView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->setSpacing(8);
    auto* tabBar = new QWidget(this);
    tabBar->setFixedHeight(40);
    auto* tabs = new QHBoxLayout(tabBar);
    tabs->setContentsMargins(16, 0, 16, 0);
    tabs->setSpacing(4);
    m_tabGroup = new QButtonGroup(this);
    m_tabGroup->setExclusive(true);
    auto makeTab = [this, tabBar, tabs](const char* icon, int id) {
        auto* tab = new HXButton(tabBar);
        tab->setObjectName(QStringLiteral("ControlToolButton"));
        tab->setCheckable(true);
        tab->setIcon(QIcon(LoadIconPixmapScaled(QString::fromLatin1(icon), 3.0f)));
        tab->setIconSize(QSize(24, 24));
        tab->setFixedSize(40, 40);
        tab->setCursor(Qt::PointingHandCursor);
        m_tabGroup->addButton(tab, id);
        tabs->addWidget(tab);
        return tab;
    };
    m_settingsTab = makeTab(":/Images/Images/WirelessMic5126/icons/txSetting.svg", 0);
    m_audioTab = makeTab(":/Images/Images/WirelessMic5126/icons/fileManage.svg", 1);
    tabs->addStretch(1);
    layout->addWidget(tabBar);
    m_pageStack = new RollStackWidget(this);
    m_settingPage = new TxSettingPage(device, tracker, commands, this);
    m_audioPage = new AudioManagePage(device, tracker, this);
    // The order of these two calls fixes the indices: onGroupBtnClicked selects the recordings
    // page by index 1, and the transmitter page compares CurrentIndex with 1.
    m_pageStack->addWidget(m_settingPage);
    m_pageStack->addWidget(m_audioPage);
    layout->addWidget(m_pageStack, 1);
    // This reports no page change, as idClicked comes from clicks and not from setChecked.
    m_settingsTab->setChecked(true);

    connect(m_tabGroup, &QButtonGroup::idClicked, this, &WirelessMic5126TxSettingView::onGroupBtnClicked);
    // Direct, so that the receiver runs on the thread that emits. An automatic connection would
    // queue an emit from a worker thread and move the peak computation to the GUI thread.
    connect(m_audioPage, &AudioManagePage::cachingWave, this, &WirelessMic5126TxSettingView::audioCachingWave,
            Qt::DirectConnection);
    // Direct as well, so that the emit returns only after the abort has.
    connect(m_audioPage, &AudioManagePage::abortCaching, this, &WirelessMic5126TxSettingView::abortCaching,
            Qt::DirectConnection);
    connect(m_audioPage, &AudioManagePage::playback, this, &WirelessMic5126TxSettingView::audioPlayback);
    connect(m_audioPage, &AudioManagePage::playStop, this, &WirelessMic5126TxSettingView::audioPlayStop);
    connect(m_audioPage, &AudioManagePage::playPause, this, &WirelessMic5126TxSettingView::audioPlayPause);
    connect(m_settingPage, &TxSettingPage::micStateChanged, this, &WirelessMic5126TxSettingView::micStateChanged);
    connect(m_settingPage, &TxSettingPage::recordStateChanged, this,
            &WirelessMic5126TxSettingView::recordStateChanged);
    // Queued, so the settings page refreshes later from its event loop and not inside the call
    // that emitted.
    connect(m_audioPage, &AudioManagePage::refreshStorageUI, m_settingPage, &TxSettingPage::onRefreshStorageUI,
            Qt::QueuedConnection);
    RetranslateUi();
}

// The recordings page stops the peak computation as it goes; it goes while this
// view is whole, so that signal still reaches the playback view.
WirelessMic5126TxSettingView::~WirelessMic5126TxSettingView()
{
    // Deleting a child takes it off its parent's list, so the base destructor does not delete it a
    // second time.
    delete m_audioPage;
    m_audioPage = nullptr;
}

int WirelessMic5126TxSettingView::CurrentIndex() const
{
    return m_pageStack->currentIndex();
}

// A click on the tab that is already checked also arrives here: it lists the recordings again and
// reports the same id again.
void WirelessMic5126TxSettingView::onGroupBtnClicked(int id)
{
    if (id == 0) {
        m_pageStack->setCurrentWidget(m_settingPage, true);
    } else {
        m_pageStack->setCurrentIndex(1, false);
        m_audioPage->LoadRecordings();
    }
    emit settingPageChanged(id);
}

void WirelessMic5126TxSettingView::showEvent(QShowEvent* event)
{
    HXWidgetBase::showEvent(event);
    // Only the first show reports, 1 and then 0, which takes the owner's content stack to the
    // playback bar and back to the picture. The 0 must come last because the settings tab starts
    // checked. Later shows keep the tab in use.
    if (!m_firstShow)
        return;
    m_firstShow = false;
    emit settingPageChanged(1);
    emit settingPageChanged(0);
}

// Uses both tabs, so the constructor calls it only after they are made.
void WirelessMic5126TxSettingView::RetranslateUi()
{
    m_settingsTab->setToolTip(tr("Device Setting"));
    m_audioTab->setToolTip(tr("Audio management"));
}
