/*
 * Shows the connected networkable devices as cards and takes a clicked card through one
 * configuration run. Arrivals and removals are passed through queued signals to the GUI thread,
 * where they change the device, image and queue maps and cause the card grid to be rebuilt. A run
 * reads the saved settings, asks for missing ones in modal steps, posts a request on the thread
 * pool and writes the answer through the device's command queue. The count of running tasks and
 * the marker of an open setup decide whether a device change is applied at once or held. Each
 * counted run has to end in FinishRun, which stops the progress, lowers the count and applies what
 * was held.
 */
#include "HXViews/CoreViews/HXConfigDevNetworkView.h"

#include "Common/CUtility.h"
#include "Common/CoreLinks.h"
#include "Common/HandOff.h"
#include "Common/SecretStore.h"
#include "ConfigManager/AppConfig.h"
#include "Controls/HXButton.h"
#include "Controls/HXListPanel.h"
#include "Controls/HXMessageBoxEx.h"
#include "Controls/HXNetworkConfigDevControl.h"
#include "Controls/IconPixmap.h"
#include "Controls/HXToastControl.h"
#include "Controls/SafeLinkOpener.h"
#include "Controls/StyleSheetFiles.h"
#include "HXViews/CoreViews/AreaSelectWidget.h"
#include "HXViews/CoreViews/DeviceCommandQueue.h"
#include "HXViews/CoreViews/DeviceUsageTracking.h"
#include "HXViews/CoreViews/NetSelectWidget.h"
#include "HXViews/CoreViews/NetworkConfigInfo.h"
#include "HXViews/CoreViews/NetworkConfigRequest.h"
#include "HXViews/CoreViews/NetworkDeviceFeed.h"
#include "HXViews/CoreViews/PrivateLoginWidget.h"
#include "UI/MainWindowServices/IMainWindowServices.h"
#include "WebApi/HXEventTrackType.h"
#include "WebApi/NetworkConfigWebApi.h"
#include "WebApi/ServiceHosts.h"

#include <HXDevice/IHXDevice.h>
#include <HXEventBus/EventBus.h>
#include <HXLogger/HXLogger.h>

#include <QFutureWatcher>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QtConcurrentRun>


const char* const HXConfigDevNetworkView::kPrivateUserKey = "NetworkConfigPrivateUser";
const char* const HXConfigDevNetworkView::kPrivatePasswordKey = "NetworkConfigPrivatePassword";

namespace {

const QString kUserFile = QStringLiteral("user.ini");
// The one product code that gets a card. The cards are also created with this code, so it is what
// a click hands back to onConfigBtnClicked.
const QString kNetworkableProduct = QStringLiteral("A5120");
const QString kDevicePicture = QStringLiteral(":/Images/Images/Common/DeviceImage/Speakerphone5120/DeviceSelectImage@3x.png");
const int kToastMs = 2000;

// Nothing is cached here, so a read made after a setup step sees what that step has just saved.
QString ReadUser(const QString& key)
{
    QString value;
    CUtility::readUserValue(kUserFile, key, value);
    return value;
}

// What the pool task brings back to the GUI thread. info is used only when ok is true.
struct RequestOutcome {
    bool ok = false;
    NetworkConfigInfo info;
};

// Created on first use rather than at program start; later calls share the same logger.
std::shared_ptr<HXLog::HXLogger> Logger()
{
    static const std::shared_ptr<HXLog::HXLogger> logger = HXLog::CreateLogger("HXConfigDevNetworkView");
    return logger;
}

} // namespace

HXConfigDevNetworkView::HXConfigDevNetworkView(QWidget* parent)
    : HXMaskWidget(parent), m_webApi(std::make_shared<NetworkConfigWebApi>())
{
    Build();
    // Registered after Build, because an event can come from here on and onEvent relies on the
    // deviceNotify connection made there.
    EventBus::Global().AddHandler<EventModels::DeviceDetectedEvent>(*this);
}

HXConfigDevNetworkView::HXConfigDevNetworkView(NetworkDeviceFeed& feed, QWidget* parent)
    : HXMaskWidget(parent), m_webApi(std::make_shared<NetworkConfigWebApi>())
{
    Build();
    // Also after Build: the feed may hand over devices it already holds, and applying one needs
    // the placeholder, the list and the grid.
    feed.Attach(this);
}

void HXConfigDevNetworkView::Build()
{
    // A queued connection has to copy its arguments, so Qt must know this type under the name the
    // signal's signature uses.
    qRegisterMetaType<std::shared_ptr<IHXDevice>>("std::shared_ptr<IHXDevice>");
    setObjectName(QStringLiteral("HXConfigDevNetworkView"));
    BuildLayout();
    setStyleSheet(LoadStyleSheetsFromDir(QStringLiteral(":/QSS/QSS/")));
    connect(m_backButton, &QPushButton::clicked, this, &HXConfigDevNetworkView::onBackBtnClicked);
    connect(m_settingButton, &QPushButton::clicked, this, &HXConfigDevNetworkView::onSetupBtnClicked);
    // Queued because onEvent may emit from another thread, while the slot changes widgets and maps
    // that belong to the GUI thread.
    HandOff::ConnectOwn(this, &HXConfigDevNetworkView::deviceNotify, &HXConfigDevNetworkView::onDeviceNotify,
                        Qt::QueuedConnection);
    // Queued as well, so a slot call can still be waiting when its run has ended or the cards have
    // been rebuilt. onRefreshConfigProgress therefore looks up the device and the card again.
    HandOff::ConnectOwn(this, &HXConfigDevNetworkView::refreshConfigProgress,
                        &HXConfigDevNetworkView::onRefreshConfigProgress, Qt::QueuedConnection);
    // Last, since it writes into the labels and buttons that BuildLayout creates and reads the
    // saved settings for them.
    RetranslateUi();
}

HXConfigDevNetworkView::~HXConfigDevNetworkView()
{
    // First, so that no bus event enters the page while the rest of it is being taken apart.
    RemoveRegistrations();
    // Requests still running end at once; their answers reach nobody.
    m_webApi->Abort();
    // Cleared here by hand, so the queues end while the page's other members still exist.
    m_commands.clear();
}

// Creates the widgets without their visible texts. RetranslateUi fills those in, so a change of
// language does not need a new layout.
void HXConfigDevNetworkView::BuildLayout()
{
    auto* page = new QHBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addSpacing(236);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 32, 0, 32);
    column->setSpacing(0);
    page->addLayout(column);
    page->addSpacing(236);

    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("Title0"));
    m_backButton = new HXButton(this);
    m_backButton->setObjectName(QStringLiteral("BackButton"));
    m_backButton->setFixedSize(40, 40);
    titleRow->addStretch();
    titleRow->addWidget(m_titleLabel);
    titleRow->addStretch();
    titleRow->addWidget(m_backButton);
    auto* titleHolder = new QWidget(this);
    titleHolder->setFixedHeight(45);
    titleHolder->setLayout(titleRow);
    column->addWidget(titleHolder);

    column->addSpacing(24);
    auto* commentRow = new QHBoxLayout;
    commentRow->addSpacing(60);
    m_commentLabel = new QLabel(this);
    m_commentLabel->setObjectName(QStringLiteral("CommentLab"));
    m_commentLabel->setWordWrap(true);
    m_commentLabel->setAlignment(Qt::AlignHCenter);
    SafeLinkOpener::Attach(m_commentLabel);
    commentRow->addWidget(m_commentLabel);
    commentRow->addSpacing(60);
    column->addLayout(commentRow);

    column->addSpacing(16);
    auto* settingHolder = new QWidget(this);
    settingHolder->setObjectName(QStringLiteral("SettingHolder"));
    settingHolder->setFixedHeight(56);
    auto* settingRow = new QHBoxLayout(settingHolder);
    settingRow->setContentsMargins(16, 0, 16, 0);
    settingRow->setSpacing(0);
    m_hintLabel = new QLabel(settingHolder);
    m_hintLabel->setObjectName(QStringLiteral("Content1"));
    settingRow->addWidget(m_hintLabel);
    // The summary shares the row with the hint label. UpdateDeploySettings hides the hint once
    // settings are saved and shows the split line between the two summary texts.
    auto* summary = new QHBoxLayout;
    summary->setSpacing(8);
    m_deployTypeLabel = new QLabel(settingHolder);
    m_deployTypeLabel->setObjectName(QStringLiteral("Content1"));
    m_splitLine = new QWidget(settingHolder);
    m_splitLine->setObjectName(QStringLiteral("SplitLine"));
    m_splitLine->setFixedSize(1, 24);
    m_regionLabel = new QLabel(settingHolder);
    m_regionLabel->setObjectName(QStringLiteral("Content1"));
    summary->addWidget(m_deployTypeLabel);
    summary->addWidget(m_splitLine);
    summary->addWidget(m_regionLabel);
    settingRow->addLayout(summary);
    settingRow->addStretch();
    m_settingButton = new HXButton(settingHolder);
    m_settingButton->setObjectName(QStringLiteral("SettingBtn"));
    m_settingButton->setFixedHeight(32);
    settingRow->addWidget(m_settingButton);
    auto* settingLine = new QHBoxLayout;
    settingLine->setContentsMargins(0, 0, 8, 0);
    settingLine->addWidget(settingHolder);
    column->addLayout(settingLine);

    column->addSpacing(16);
    auto* deviceArea = new QWidget(this);
    // Takes the height left over by the fixed rows above, for either the placeholder or the device
    // list.
    deviceArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* deviceLayout = new QVBoxLayout(deviceArea);
    deviceLayout->setContentsMargins(0, 0, 0, 0);
    m_placeholder = new QWidget(deviceArea);
    auto* placeholderLayout = new QVBoxLayout(m_placeholder);
    placeholderLayout->setContentsMargins(0, 0, 0, 0);
    placeholderLayout->setSpacing(16);
    placeholderLayout->addSpacing(75);
    auto* picture = new QLabel(m_placeholder);
    picture->setFixedSize(220, 180);
    picture->setScaledContents(true);
    SetScaledPictureOnFirstShow(picture, QStringLiteral(":/Images/Images/Common/NoNetworkConfigDev.png"));
    placeholderLayout->addWidget(picture, 0, Qt::AlignHCenter);
    m_placeholderLabel = new QLabel(m_placeholder);
    m_placeholderLabel->setObjectName(QStringLiteral("Content1Grey"));
    m_placeholderLabel->setAlignment(Qt::AlignCenter);
    placeholderLayout->addWidget(m_placeholderLabel, 0, Qt::AlignHCenter);
    placeholderLayout->addStretch();
    deviceLayout->addWidget(m_placeholder);

    m_deviceList = new HXListPanel(deviceArea);
    m_deviceList->SetContentsMargins(0, 0, 0, 0);
    m_deviceList->SetItemMargins(0, 0, 4, 0);
    m_deviceList->SetItemSpacing(0);
    // Parent of the cards and fillers. RebuildCards replaces those, while the holder and its grid
    // stay for the life of the page.
    m_gridHolder = new QWidget;
    m_grid = new QGridLayout(m_gridHolder);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setSpacing(16);
    m_deviceList->AddItem(m_gridHolder);
    // The page starts with no devices, so only the placeholder shows. ApplyNotification later
    // keeps exactly one of the two visible.
    m_deviceList->hide();
    deviceLayout->addWidget(m_deviceList);
    column->addWidget(deviceArea);
}

void HXConfigDevNetworkView::SetBackPageIndex(int index)
{
    m_backPageIndex = index;
}

QPushButton* HXConfigDevNetworkView::backButton() const
{
    return m_backButton;
}

bool HXConfigDevNetworkView::IsNetworkable(const QString& productCode)
{
    return productCode == kNetworkableProduct;
}

void HXConfigDevNetworkView::AdoptDevice(const QString& productCode, const QString& sn,
                                         std::shared_ptr<IHXDevice> device)
{
    // Goes past the hold in onDeviceNotify and is applied at once. The log flag is off because
    // this arrival was already logged.
    ApplyNotification({true, productCode, sn, device}, false);
}

QString HXConfigDevNetworkView::RandomString(int length)
{
    static const QString characters =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    // bounded(62) gives an index from 0 to 61, which stays inside the 62 characters. A length of 0
    // gives an empty text.
    QString text;
    text.reserve(length);
    // One generator for the process, seeded once: two ids of one millisecond differ.
    for (int i = 0; i < length; ++i)
        text.append(characters.at(static_cast<int>(QRandomGenerator::global()->bounded(characters.size()))));
    return text;
}

void HXConfigDevNetworkView::RetranslateUi()
{
    // Also run by onDeploySettingChanged, so saving new settings refreshes the summary and the
    // comment in the same way as a language change.
    UpdateDeploySettings();
    m_titleLabel->setText(tr("Device Network Configuration"));
    UpdateCommentText();
    m_hintLabel->setText(tr("Please complete the relevant settings before Network Configuration"));
    m_placeholderLabel->setText(tr("No network-configured device connection yet"));
    for (HXNetworkConfigDevControl* card : m_cards)
        card->RetranslateUi();
}

// Chooses between the summary and the hint from the saved values. For example, type "public" with
// region "Germany" gives "Country/Region: Germany" in an untranslated interface, while "private"
// shows the saved server address instead. If the type or the value to show is empty, the hint
// appears and the button leads to the settings.
void HXConfigDevNetworkView::UpdateDeploySettings()
{
    const QString type = ReadUser(QStringLiteral("NetworkDeployType"));
    const QString region = ReadUser(QStringLiteral("RegionToB"));
    const bool isPublic = type == QLatin1String("public");
    const bool isPrivate = type == QLatin1String("private");
    // A private deployment names its server; the region is the public platform's.
    const QString shown = isPrivate ? ReadUser(QStringLiteral("DeployAddress")) : region;
    if (!type.isEmpty() && !shown.isEmpty()) {
        m_settingButton->setText(tr("Change"));
        m_hintLabel->hide();
        m_splitLine->show();
        QString typeText;
        if (isPublic)
            typeText = tr("Public Deployment");
        else if (isPrivate)
            typeText = tr("Private Deployment");
        m_deployTypeLabel->setText(tr("Deployment Type") + ": " + typeText);
        QString prefix;
        if (isPublic)
            prefix = tr("Country") + "/" + tr("Region") + ": ";
        else if (isPrivate)
            prefix = tr("Server Address") + ": ";
        QString value = shown;
        // The saved region is the key into the country list, and its "chinese" entry is the text
        // shown. A region the list does not have gives an empty text after the prefix. In other
        // languages the saved value is shown as it is.
        if (isPublic && AppConfig::GetLanguage() == QLatin1String("zh-CN")) {
            const QMap<QString, QVariant> countries = CUtility::getCountryList();
            value = countries.value(region).toMap().value(QStringLiteral("chinese")).toString();
        }
        m_regionLabel->setText(prefix + value);
    } else {
        m_settingButton->setText(tr("Go to Settings"));
        m_hintLabel->show();
        m_splitLine->hide();
    }
    SetRegionToB(ReadUser(QStringLiteral("RegionAbbrToB")));
}

void HXConfigDevNetworkView::UpdateCommentText()
{
    const QString url = NetworkConfigWebApi::GetBaseUrl();
    const QString name = tr("Helmix device management platform");
    // The plain name stays when the address is empty or has another scheme. For a link, both
    // values go in through one arg call, so a sequence such as %2F inside the address is not taken
    // for a place marker.
    QString link = name.toHtmlEscaped();
    // Only a secure console address becomes a link.
    if (QUrl(url).scheme() == QLatin1String("https"))
        link = QStringLiteral("<a style=\"text-decoration:none;color:#128fff;\" href=\"%1\">%2</a>")
                   .arg(url.toHtmlEscaped(), name.toHtmlEscaped());
    m_commentLabel->setText(
        tr("If you are an enterprise user and want to associate networkable devices to the %1, please perform "
           "device networking to complete server validation first.If you do not have such a need, you can "
           "ignore the networking operation.")
            .arg(link));
}

void HXConfigDevNetworkView::onBackBtnClicked()
{
    emit backPage(m_backPageIndex);
}

void HXConfigDevNetworkView::onEvent(EventModels::DeviceDetectedEvent& event)
{
    // Only emits and touches no member, because this may run outside the GUI thread. The queued
    // signal carries copies of the values to onDeviceNotify.
    emit deviceNotify(event.Detected, QString::fromStdString(event.ProductCode), QString::fromStdString(event.SN),
                      event.Device);
}

void HXConfigDevNetworkView::onDeviceNotify(bool isConnected, QString productCode, QString sn,
                                            std::shared_ptr<IHXDevice> device)
{
    if (sn.isEmpty())
        return;
    if (m_runningTasks.load() > 0 || m_setupOwner) {
        // The tables and cards stay as they are while a configuration or the setup runs; a
        // device that went fails its queued calls now.
        if (!isConnected) {
            // A call that fails this way comes back without a value, which the run takes as
            // DeviceFailed. The run can then end and let the held removal be applied.
            if (DeviceCommandQueue* commands = CommandsOf(sn))
                commands->DeviceGone();
        }
        // Kept in order of arrival, so a device that was unplugged and plugged in again during a
        // run is first removed and then added with a new queue. The entry has only a weak pointer
        // and does not keep the device alive.
        m_heldNotifications.append({isConnected, productCode, sn, device});
        return;
    }
    ApplyNotification({isConnected, productCode, sn, device});
}

// Brings one arrival or removal into the maps and then rebuilds the cards. A notification that
// changes nothing returns before the rebuild, so the present cards stay.
void HXConfigDevNetworkView::ApplyNotification(const Notification& notification, bool log)
{
    const QString& sn = notification.sn;
    if (log)
        HXLOG_INFO(Logger(), "[DeviceNotify] {} {}", notification.isConnected, sn.toStdString());
    if (notification.isConnected) {
        // A second arrival of a known serial number is ignored, which keeps the existing queue and
        // the calls waiting in it.
        if (m_devices.contains(sn) || !IsNetworkable(notification.productCode))
            return;
        // The device may have been released since the notification was made, above all when it was
        // held during a run. Such an arrival adds nothing.
        std::shared_ptr<IHXDevice> device = notification.device.lock();
        if (!device)
            return;
        m_devices.insert(sn, device);
        m_images.insert(sn, kDevicePicture);
        // One queue for each serial number. OnRequestFinished and ReadConfigTime reach the device
        // only through it, so the GUI thread does not wait for device calls.
        m_commands[sn] = std::make_unique<DeviceCommandQueue>(GetDispatcher(), device);
        if (IMainWindowServices* window = CoreLinks::MainWindow())
            window->updateDeviceViewsActivity();
    } else {
        // Removals also come for devices that never got a card, such as those of another product.
        if (!m_devices.contains(sn))
            return;
        m_devices.remove(sn);
        m_images.remove(sn);
        m_commands.erase(sn);
    }
    const bool any = !m_devices.isEmpty();
    m_placeholder->setVisible(!any);
    m_deviceList->setVisible(any);
    RebuildCards();
}

// Replaces the whole set of cards, because both the places in the grid and the width arguments
// depend on the number of devices.
void HXConfigDevNetworkView::RebuildCards()
{
    for (HXNetworkConfigDevControl* card : m_cards) {
        m_grid->removeWidget(card);
        // Deletion waits for the event loop, so the old card is hidden now; otherwise it would
        // still show over the new one in the same cell.
        card->hide();
        // Later: a card's own click may be what led here.
        card->deleteLater();
    }
    m_cards.clear();
    const int count = m_devices.size();
    // The keys of a QMap are sorted, so cards stand in the order of their serial numbers and not
    // in the order of arrival.
    const QStringList serials = m_devices.keys();
    // With one or two devices the fillers take the count (which makes them fillers) and the
    // device cards 0, which keeps them at most 469 px wide between the fillers.
    auto makeFiller = [this, count] {
        return new HXNetworkConfigDevControl(QString(), QString(), QString(), QString(), 0, count, m_gridHolder);
    };
    auto makeCard = [this, count](const QString& sn, const QString& name) {
        return new HXNetworkConfigDevControl(kNetworkableProduct, sn, m_images.value(sn), name, 0,
                                             count >= 3 ? count : 0, m_gridHolder);
    };
    // Places one device card and asks for its configuration time. If the device object has gone
    // meanwhile, the card is still made, with an empty name.
    auto addDevice = [&](const QString& sn, int row, int column) {
        std::shared_ptr<IHXDevice> device = m_devices.value(sn).lock();
        const QString name = device ? QString::fromStdString(device->Name()) : QString();
        HXNetworkConfigDevControl* card = makeCard(sn, name);
        m_grid->addWidget(card, row, column);
        // Entered under its serial number, since later answers and progress ticks look the card up
        // by that and do not keep a pointer to it.
        m_cards.insert(sn, card);
        connect(card, &HXNetworkConfigDevControl::configBtnClicked, this, &HXConfigDevNetworkView::onConfigBtnClicked);
        ReadConfigTime(sn);
    };
    // One device stands in column 1 between fillers in columns 0 and 2; two devices stand in
    // columns 1 and 2, with fillers in 0 and 3. From three on the rows have three columns: the
    // fifth device, i = 4, goes to row 1, column 1. With none, the other branch adds nothing.
    if (count == 1 || count == 2) {
        HXNetworkConfigDevControl* first = makeFiller();
        m_grid->addWidget(first, 0, 0);
        m_cards.insert(QStringLiteral("blank1"), first);
        for (int i = 0; i < count; ++i)
            addDevice(serials.at(i), 0, i + 1);
        HXNetworkConfigDevControl* last = makeFiller();
        m_grid->addWidget(last, 0, count + 1);
        m_cards.insert(QStringLiteral("blank2"), last);
    } else {
        for (int i = 0; i < count; ++i)
            addDevice(serials.at(i), i / 3, i % 3);
    }
}

// Null when the device has no queue. The map owns the queue and a removal deletes it, so fetch the
// pointer for each use and do not store it.
DeviceCommandQueue* HXConfigDevNetworkView::CommandsOf(const QString& sn)
{
    const auto it = m_commands.find(sn);
    return it == m_commands.end() ? nullptr : it->second.get();
}

void HXConfigDevNetworkView::ReadConfigTime(const QString& sn)
{
    DeviceCommandQueue* commands = CommandsOf(sn);
    if (!commands)
        return;
    // The first function runs on the device's queue and touches only the device; the second brings
    // the answer to the page. It finds the card by serial number, so after a rebuild the new card
    // gets the time, and without a card the answer is dropped. A failed call counts as time 0.
    commands->Call(this,
        [](IHXDevice& device) {
            unsigned int time = 0;
            device.getNetworkConfigInfo(time);
            return time;
        },
        [this, sn](std::optional<unsigned int> time) {
            if (HXNetworkConfigDevControl* card = m_cards.value(sn))
                card->SetConfigured(static_cast<int>(time.value_or(0)));
        });
}

void HXConfigDevNetworkView::onSetupBtnClicked()
{
    RunSetupSequence();
}

bool HXConfigDevNetworkView::RunSetupSequence()
{
    // The steps run modal with their own event loop, so a click can lead here again while a
    // sequence is open. The second call ends without a change.
    if (m_setupOwner)
        return false;
    auto* choice = new NetSelectWidget(this);
    auto* area = new AreaSelectWidget(this);
    auto* login = new PrivateLoginWidget(this);
    // From here on onDeviceNotify holds device changes, so cards and tables do not move under the
    // open steps.
    m_setupOwner = choice;
    for (QWidget* step : {static_cast<QWidget*>(choice), static_cast<QWidget*>(area), static_cast<QWidget*>(login)})
        step->hide();
    connect(area, &AreaSelectWidget::checkNetwork, this, &HXConfigDevNetworkView::onCheckNetwork);
    bool saved = false;
    // Runs again only when the login step asks to go back. Choosing private, going back, then
    // choosing public and confirming a region goes through the loop twice and saves once. The step
    // widgets live through the whole loop, so they can be shown again.
    for (;;) {
        if (ExecNetSelectDialog(choice) != 0)
            break;
        if (choice->IsPrivateSelected()) {
            const int result = ExecPrivateLoginDialog(login);
            if (result == 1)
                continue;
            if (result != 0)
                break;
            // Not waited for: a slow Secret Service must not hold the window.
            SecretStore::WriteAsync(QString::fromLatin1(kPrivateUserKey), login->UserName());
            SecretStore::WriteAsync(QString::fromLatin1(kPrivatePasswordKey), login->Password());
            // The widget lives on until the event loop deletes it, so its password is cleared as
            // soon as it has been handed over.
            login->ClearPassword();
            onDeploySettingChanged(PrivateDeployment, login->ServerAddress());
        } else {
            if (ExecAreaSelectDialog(area) != 0)
                break;
            onDeploySettingChanged(PublicDeployment, area->CurrentRegion());
        }
        saved = true;
        break;
    }
    // Must be reset before ApplyHeldNotifications, which returns at once while a setup is marked
    // as open.
    m_setupOwner = nullptr;
    choice->deleteLater();
    area->deleteLater();
    login->deleteLater();
    ApplyHeldNotifications();
    return saved;
}

namespace {

// The box takes the step widget as its own child; the step goes back to the page before the box
// is deleted, so that the next step of the sequence can show it again.
HXMessageBoxEx::MessageBoxResult ExecStep(QWidget* page, const QString& title, QWidget* step,
                                          const HXMessageBoxEx::ButtonTexts& texts,
                                          const HXMessageBoxEx::Callback& callback)
{
    // Exec runs an event loop in which the step can be deleted. The guard then becomes null and
    // the step is not touched again.
    QPointer<QWidget> guard = step;
    // 4 and 8 are the two buttons, and the same numbers are the keys of their captions in texts.
    const auto result = HXMessageBoxEx::Exec(page, title, QString(), step, 4 | 8, texts, true, callback);
    if (guard) {
        guard->hide();
        guard->setParent(page);
    }
    return result;
}

} // namespace

int HXConfigDevNetworkView::ExecNetSelectDialog(NetSelectWidget* widget)
{
    const auto result = ExecStep(this, QStringLiteral("设备配网"), widget, {{4, tr("Next")}, {8, tr("Cancel")}},
                                 HXMessageBoxEx::Callback());
    // Only the Next button goes on; cancelling or closing the box gives -1 and ends the sequence.
    return result == HXMessageBoxEx::OK ? 0 : -1;
}

int HXConfigDevNetworkView::ExecAreaSelectDialog(AreaSelectWidget* widget)
{
    // Taken before the box opens, since the user changes the region inside the widget itself. It
    // is put back when the step is not confirmed.
    const QString remembered = widget->CurrentRegion();
    QPointer<AreaSelectWidget> area = widget;
    // Returns true directly unless the user confirms a changed region. In that case a second box
    // asks about the place of residence, and its answer is the result.
    auto confirm = [area](QWidget* box, HXMessageBoxEx::MessageBoxResult pressed) {
        if (pressed != HXMessageBoxEx::OK || !area || !area->IsRegionChanged())
            return true;
        const auto answer = HXMessageBoxEx::Exec(
            box, QString(),
            tr("In order to protect your data and comply with local laws, please ensure you select the region that "
               "you currently live in."),
            4 | 8, {{4, tr("Switch")}});
        // Checked again, because the widget can have been deleted while the second box was open.
        if (area)
            area->setWindowTitle(QString());
        return answer == HXMessageBoxEx::OK;
    };
    const auto result =
        ExecStep(this, tr("Network Setup"), widget, {{4, tr("Confirm")}, {8, tr("Cancel")}}, confirm);
    if (result == HXMessageBoxEx::OK)
        return 0;
    if (area)
        area->RestoreRegion(remembered);
    return -1;
}

int HXConfigDevNetworkView::ExecPrivateLoginDialog(PrivateLoginWidget* widget)
{
    QPointer<PrivateLoginWidget> login = widget;
    // The input is checked only when the confirm button is pressed, so going back works with empty
    // or wrong fields.
    auto check = [login](QWidget*, HXMessageBoxEx::MessageBoxResult pressed) {
        return pressed != HXMessageBoxEx::OK || !login || login->CheckInput();
    };
    const auto result = ExecStep(this, QStringLiteral("设备配网"), widget,
                                 {{4, tr("Confirm")}, {8, QStringLiteral("上一步")}}, check);
    if (result == HXMessageBoxEx::OK)
        return 0;
    // The second button gives 1, which sends RunSetupSequence back to the deployment choice. A box
    // closed in another way gives -1 and ends the sequence.
    return result == HXMessageBoxEx::Cancel ? 1 : -1;
}

void HXConfigDevNetworkView::onDeploySettingChanged(HXConfigDevNetworkView::DeploymentType deployType,
                                                    QString deployAddr)
{
    if (deployType == PublicDeployment)
        CUtility::writeUserValue(kUserFile, QStringLiteral("NetworkDeployType"), QStringLiteral("public"));
    else if (deployType == PrivateDeployment)
        CUtility::writeUserValue(kUserFile, QStringLiteral("NetworkDeployType"), QStringLiteral("private"));
    // Holds the server address for a private deployment and the chosen region for a public one.
    // The page reads RegionToB and RegionAbbrToB but does not write them.
    CUtility::writeUserValue(kUserFile, QStringLiteral("DeployAddress"), deployAddr);
    RetranslateUi();
}

void HXConfigDevNetworkView::onConfigBtnClicked(QString productCode, QString sn)
{
    // The progress timer exists from StartProgress to FinishRun and so also marks a running
    // configuration. A second click on the same card does nothing, while other devices can run at
    // the same time.
    if (!m_devices.contains(sn) || m_progressTimers.contains(sn))
        return;
    QString type = ReadUser(QStringLiteral("NetworkDeployType"));
    const QString address = ReadUser(QStringLiteral("DeployAddress"));
    QString region = ReadUser(QStringLiteral("RegionAbbrToB"));
    SetRegionToB(region);
    // Only a public deployment needs the region abbreviation, because it goes into the signature.
    // A private one with a server address goes on without it.
    if (type.isEmpty() || address.isEmpty() || (type == QLatin1String("public") && region.isEmpty())) {
        RunSetupSequence();
        // The saved settings decide what follows, not the return value of the sequence, so they
        // are read again here.
        type = ReadUser(QStringLiteral("NetworkDeployType"));
        region = ReadUser(QStringLiteral("RegionAbbrToB"));
        SetRegionToB(region);
        if (type.isEmpty() || (type == QLatin1String("public") && region.isEmpty())) {
            // No run has been counted or tracked yet, so this returns without FinishRun. The slot
            // then reads the configuration time again for the card.
            emit refreshConfigProgress(sn, NotSetUp);
            return;
        }
    }
    // The sequence runs modal: the device may have gone meanwhile.
    if (!m_devices.contains(sn)) {
        // The sequence applied the held removals before it returned, so m_devices is up to date at
        // this check.
        emit refreshConfigProgress(sn, NotSetUp);
        return;
    }
    // Trace id and timestamp are made once and used both in the signature and in the request, so
    // that the signature matches what is sent.
    const QString traceId = RandomString(8);
    const QString timestamp = NetworkConfigRequest::Timestamp();
    const bool isPublic = type == QLatin1String("public");
    const bool isPrivate = type == QLatin1String("private");
    // Only public requests are signed; a private deployment sends an empty signature.
    const QByteArray signature =
        isPublic ? NetworkConfigRequest::Signature(GetNetworkConfigSignConstant(), productCode, traceId, region,
                                                   timestamp, sn)
                 : QByteArray();
    const NetworkConfigRequest::Request request =
        NetworkConfigRequest::Build(signature, traceId, region, timestamp, productCode, sn);

    // Counted before the request starts, so device changes are held from now on. The matching
    // decrement is in FinishRun, which a failed request, a bad answer and a finished device call
    // each reach once.
    ++m_runningTasks;
    StartProgress(sn);
    // The task takes its own share of the API object and not the page, so it can finish after the
    // page is gone.
    std::shared_ptr<NetworkConfigWebApi> api = m_webApi;
    // The outcome is read here from the pool thread's store.
    auto* watcher = new QFutureWatcher<HandOff::Carried<RequestOutcome>>(this);
    // Connected before setFuture, so that even a request that ends at once is noticed. The watcher
    // is a child of the page, so after the page's end nothing is delivered.
    connect(watcher, &QFutureWatcher<HandOff::Carried<RequestOutcome>>::finished, this, [this, watcher, sn, isPrivate] {
        const RequestOutcome outcome = *watcher->result();
        watcher->deleteLater();
        OnRequestFinished(sn, outcome.ok, outcome.info, isPrivate);
    });
    watcher->setFuture(QtConcurrent::run(HandOff::Post([api, request]() -> HandOff::Carried<RequestOutcome> {
        RequestOutcome outcome;
        outcome.ok = api->PostConfiguration(request.headers, request.body, outcome.info, QString());
        return outcome;
    })));
}

// Second half of a run, on the GUI thread: checks the answer, then queues one call that writes
// certificate and server. Each way out leads to FinishRun with the same serial number.
void HXConfigDevNetworkView::OnRequestFinished(const QString& sn, bool ok, const NetworkConfigInfo& info,
                                               bool isPrivate)
{
    if (!ok) {
        FinishRun(sn, RequestFailed, isPrivate);
        return;
    }
    // Removals are held while a run is counted, so the queue of a device that went normally still
    // exists here and fails the call itself.
    DeviceCommandQueue* commands = CommandsOf(sn);
    // The whole answer is checked before the first write: the device is never left half set.
    const QString fault = info.Fault();
    if (!commands || !fault.isEmpty()) {
        HXLOG_INFO(Logger(), "network configuration of {} not written: {}", sn.toStdString(),
                   commands ? "bad " + fault.toStdString() + " in the platform's answer" : std::string("no device"));
        FinishRun(sn, DeviceFailed, isPrivate);
        return;
    }
    const int port = info.PortNumber();
    // The values are copied out of info because the device call runs later, when info no longer
    // exists.
    const QByteArray certificate = info.certificate.toLatin1();
    const std::string host = info.host.toStdString();
    const std::string user = info.userName.toStdString();
    // Held by the call only until the device has it.
    auto password = std::make_shared<std::string>(info.password.toStdString());
    // The certificate goes first and the server last: the server write is what the device
    // connects by and what stamps its configuration time, so a certificate the device refuses
    // leaves it on its previous server, and configured as it was. It cannot be read back.
    commands->Call(this,
        [host, port, user, password, certificate](IHXDevice& device) mutable {
            // The device call wants a pointer to writable bytes, so it gets a copy of its own.
            QByteArray bytes = certificate;
            bool written = device.configCertification(reinterpret_cast<unsigned char*>(bytes.data()),
                                                      static_cast<short>(bytes.size()));
            // The port is passed through 16 bits into a signed short. Port 40000 arrives as
            // -25536, which has the same bits, so ports above 32767 keep their value on the wire
            // side of the cast.
            if (written)
                written = device.configServer(host, static_cast<short>(static_cast<quint16>(port)), user, *password);
            // clear alone only sets the length to zero and leaves the characters in the buffer, so
            // they are overwritten first.
            password->assign(password->size(), '\0');
            password->clear();
            return written;
        },
        [this, sn, isPrivate](std::optional<bool> written) {
            // A refused write gives false and a call that did not run gives no value; both end as
            // DeviceFailed.
            FinishRun(sn, written.value_or(false) ? 100 : DeviceFailed, isPrivate);
        });
}

void HXConfigDevNetworkView::FinishRun(const QString& sn, int result, bool isPrivate)
{
    // Stopped before the result is sent: without the timer, onRefreshConfigProgress ignores ticks
    // that are still queued.
    StopProgress(sn);
    if (result == 100)
        DeviceUsageTracking::TrackEvent(HXEventTrackType::DEVICE_NETWORK_SUCCESS, 1, isPrivate ? 1 : 0);
    // Sent for each counted run, whether it worked or not, while the success event above comes
    // only with result 100.
    DeviceUsageTracking::TrackEvent(HXEventTrackType::DEVICE_NETWORK_CLICK, 0,
                                    result == 100 ? QStringLiteral("SUCCESS") : QStringLiteral("FAIL"));
    emit refreshConfigProgress(sn, result);
    // Must come before ApplyHeldNotifications, which does nothing while the count is above 0. The
    // result emitted above is queued, so its slot runs after the cards have been rebuilt.
    --m_runningTasks;
    ApplyHeldNotifications();
}

void HXConfigDevNetworkView::ApplyHeldNotifications()
{
    // With two runs going, the end of the first leaves the count at 1 and returns here; the end of
    // the second applies the list.
    if (m_runningTasks.load() > 0 || m_setupOwner)
        return;
    // Works on a copy with the member already cleared, so the loop does not depend on what is
    // added to the list meanwhile.
    const QList<Notification> held = m_heldNotifications;
    m_heldNotifications.clear();
    for (const Notification& notification : held)
        ApplyNotification(notification);
}

// The progress shown is only a clock and does not measure the request. At the default 10 ms it
// goes up by 1 per tick, reaches 99 after about a second and stays there until FinishRun reports
// the result.
void HXConfigDevNetworkView::StartProgress(const QString& sn)
{
    auto* timer = new QTimer(this);
    timer->setInterval(m_progressIntervalMs);
    // Shared with the timer's handler, which needs the counter after this method has returned. It
    // goes when the connection goes.
    auto progress = std::make_shared<int>(0);
    connect(timer, &QTimer::timeout, this, [this, sn, progress] {
        *progress = std::min(*progress + 1, 99);
        emit refreshConfigProgress(sn, *progress);
    });
    m_progressTimers.insert(sn, timer);
    timer->start();
}

void HXConfigDevNetworkView::StopProgress(const QString& sn)
{
    // take removes the entry as it returns it, so a new run can start for this device. Without an
    // entry it gives null and nothing happens.
    if (QTimer* timer = m_progressTimers.take(sn)) {
        timer->stop();
        timer->deleteLater();
    }
}

void HXConfigDevNetworkView::onRefreshConfigProgress(QString sn, int progress)
{
    // The device may have gone between the emit and this queued call. Its result is then dropped,
    // without a message.
    if (!m_devices.contains(sn) || !m_cards.contains(sn))
        return;
    // A tick queued before the run's end must not bring the progress back.
    if (progress >= 0 && progress <= 99) {
        if (m_progressTimers.contains(sn))
            m_cards.value(sn)->SetProgress(progress);
        return;
    }
    // Reached with 100 or a negative result. The card is not set from the result but from the time
    // the device itself reports, so after a failed write it shows what the device still has.
    ReadConfigTime(sn);
    if (progress == RequestFailed)
        HXToastControl::ShowToast(nullptr, tr("Network abnormality, please try again."), kToastMs);
}

// Asks the platform with a fixed product code and serial number whether the region just picked can
// be reached. No device is written, and the check is not counted as a run, so it holds back no
// device changes.
void HXConfigDevNetworkView::onCheckNetwork(QString areaAbbr)
{
    const QString traceId = RandomString(8);
    const QString timestamp = NetworkConfigRequest::Timestamp();
    const QString productCode = NetworkConfigRequest::CheckProductCode();
    const QString sn = NetworkConfigRequest::CheckSerialNumber();
    const NetworkConfigRequest::Request request = NetworkConfigRequest::Build(
        NetworkConfigRequest::Signature(GetNetworkConfigSignConstant(), productCode, traceId, areaAbbr, timestamp, sn),
        traceId, areaAbbr, timestamp, productCode, sn);
    std::shared_ptr<NetworkConfigWebApi> api = m_webApi;
    // Off the GUI thread: the region list stays usable while the platform is asked.
    auto* watcher = new QFutureWatcher<bool>(this);
    // Only a failure is shown to the user; a reachable region gives no message. The returned
    // configuration is thrown away in the task.
    connect(watcher, &QFutureWatcher<bool>::finished, this, [this, watcher] {
        const bool ok = watcher->result();
        watcher->deleteLater();
        if (!ok)
            HXToastControl::ShowToast(nullptr, tr("Network abnormality, please try again."), kToastMs);
    });
    watcher->setFuture(QtConcurrent::run([api, request, areaAbbr] {
        NetworkConfigInfo ignored;
        return api->PostConfiguration(request.headers, request.body, ignored, areaAbbr);
    }));
}
