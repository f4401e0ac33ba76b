/*
 * Shows the list of finished recordings and takes a new one from the button press to a stored row.
 * A press passes the device and agreement checks, the recording bar then records, its finish makes
 * the list process the channel files, and the end of that processing brings the button back. A
 * record file on disk marks a recording that is not stored yet: it is removed once the row exists
 * or no audio is left, and one found at start is repaired on a separate thread and fed into the
 * same processing. The page also filters, opens and deletes recordings, starts transcriptions, and
 * announces over the event bus whether device and region allow them.
 */
#include "HXViews/CoreViews/ASRViews/AsrView.h"

#include "BackService/AsrBackService/AsrRecordingInfoConfig.h"
#include "BackService/AsrBackService/AsrTranscribeToolManager.h"
#include "BackService/AsrBackService/RecordingFiles.h"
#include "BackService/AsrBackService/RecordingProcessing.h"
#include "BackService/AsrBackService/RecordingSalvage.h"
#include "BackService/UserConfig.h"
#include "Common/AppTables.h"
#include "Common/CoreLinks.h"
#include "Common/Dispatcher.h"
#include "ConfigManager/AppConfig.h"
#include "ConfigManager/DataPath.h"
#include "Controls/BaseMessageBox.h"
#include "Controls/HXButton.h"
#include "Controls/HXIconButton.h"
#include "Controls/HXIconStyle.h"
#include "Controls/HXLoadingControl.h"
#include "Controls/HXMessageBoxEx.h"
#include "Controls/RecordingStateBox.h"
#include "Controls/ShowInExplorer.h"
#include "HXViews/CoreViews/ASRViews/AsrFileList/AsrFileListView.h"
#include "HXViews/CoreViews/ASRViews/AsrFileList/Items/AsrFileItem.h"
#include "HXViews/CoreViews/ASRViews/AsrOrder/AsrOrderView.h"
#include "HXViews/CoreViews/ASRViews/AsrPlayer/AsrMediaPlayerView.h"
#include "HXViews/CoreViews/ASRViews/AsrPlayer/MediaPlayerContollerView.h"
#include "HXViews/CoreViews/ASRViews/AsrRecording/AsrLicenseView.h"
#include "HXViews/CoreViews/ASRViews/AsrRecording/AsrRecordingButton.h"
#include "HXViews/CoreViews/ASRViews/AsrRecording/AsrRecordingView.h"
#include "UI/MainWindowServices/IMainWindowServices.h"
#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/HXEventTrackType.h"
#include "WebApi/IEventTrack.h"

#include <HXEventBus/EventBus.h>
#include <HXLogger/HXLogger.h>
#include <HXMultimedia/IHXAudioDevice.h>

#include <QAction>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QResizeEvent>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <chrono>

namespace {

// A channel file has to be larger than this to count as audio: 44 bytes is an empty recording, 45
// is not.
constexpr qint64 kWaveHeaderBytes = 44;

// The recording bar and this page share this one path. Whether the file exists is what decides at
// start if there is something to salvage.
QString RecordFilePath()
{
    return AsrRecordingView::GetRecordingInfoConfigPath();
}

// Whether any channel file of the recording still holds audio.
bool HoldsAudio(const AsrModels::AsrRecordingInfo& record)
{
    // A channel without a path or without a file is passed over, so one channel with audio is
    // enough.
    for (const QString& path : {record.UpPath, record.DownPath}) {
        const QFileInfo info(path);
        if (!path.isEmpty() && info.isFile() && info.size() > kWaveHeaderBytes)
            return true;
    }
    return false;
}

} // namespace

// The order matters: the logger, tracker and recordings list are handed to the child widgets in
// BuildLayout, the texts need the menu actions, and the rows need the list widget. The bus
// handlers come after that because they use those widgets.
AsrView::AsrView(QWidget* parent) : HXMaskWidget(parent)
{
    setObjectName("AsrView");
    setAttribute(Qt::WA_StyledBackground);
    m_logger = HXLog::CreateLogger("AsrView");
    m_tracker = CreateEventTrack(QString(), QString(), QString(), QString());

    m_recordings = std::make_shared<ConfigManager<AsrAudioInfoConfig>>(DataPath::GetConfigsPath() +
                                                                       "/AsrAudioInfoConfig.json");
    // A list file that does not exist is the normal first start and leaves the list empty; the
    // branch is for a file that is there but fails to load.
    if (QFileInfo::exists(m_recordings->FilePath()) && !m_recordings->LoadConfig()) {
        // Kept aside: the next recording's save would replace it with a list of one.
        const QString aside = KeepUnreadableFile(m_recordings->FilePath());
        HXLOG_ERROR(m_logger, "AsrView: the recordings list {} cannot be read; kept as {}",
                    m_recordings->FilePath().toStdString(), aside.toStdString());
    }

    BuildLayout();
    InitMenu();
    InitConnections();
    RetranslateUi();
    LoadRecordings();

    EventBus& bus = EventBus::Global();
    bus.AddHandler<EventModels::RegionChangedEvent>(*this);
    bus.AddHandler<EventModels::AsrTranscribeEvent>(*this);
    bus.AddHandler<EventModels::LoginEvent>(*this);
    bus.AddHandler<EventModels::CloseMainWindowsEvent>(*this);

    // Set from the stored devices and region, so transcription can be offered before
    // SetAudioDevice has been called. The publish that follows tells the widgets built above.
    m_supportedDevice = RecordedTranscribeDevice();
    m_supportedRegion = IsTranscribeRegionCode(AppConfig::GetCountry());
    UpdateTranscribeEnabled();
}

// Teardown runs in a fixed order: no more bus events, then the salvage thread ends, then the file
// list stores what it can. The thread uses the list and the recordings config, so it has to be
// joined before either goes.
AsrView::~AsrView()
{
    EventHandler<EventModels::RegionChangedEvent>::RemoveRegistrations();
    EventHandler<EventModels::AsrTranscribeEvent>::RemoveRegistrations();
    EventHandler<EventModels::LoginEvent>::RemoveRegistrations();
    EventHandler<EventModels::CloseMainWindowsEvent>::RemoveRegistrations();
    // Set before the wait below, so that the salvage's steps on this thread return at their first
    // check instead of touching the list.
    m_closing = true;
    if (m_salvage.joinable()) {
        // The salvage's GUI steps wait for this thread: serve them (they are skipped now).
        QEventLoop loop;
        bool wait = false;
        {
            // The lock makes the done flag and the loop pointer one decision. Either the thread
            // has finished and no loop is run, or it will find the loop and quit it. Its quit is
            // queued, so it still works when posted just before exec starts.
            std::lock_guard<std::mutex> lock(m_salvageLock);
            if (!m_salvageDone) {
                m_salvageWait = &loop;
                wait = true;
            }
        }
        if (wait)
            loop.exec();
        // The loop object is still in scope here, so it outlives the thread's last use of it.
        m_salvage.join();
    }
    // A processing that ends now is stored now; one that does not is salvaged at the next start.
    if (m_fileList->StoreProcessingAtExit())
        QFile::remove(RecordFilePath());
    m_audioDevice.reset();
}

bool AsrView::IsTranscribeProductCode(const QString& productCode)
{
    return AppTables::DongleModels().contains(productCode);
}

// The table lists the regions without transcription, so a code that is missing from it counts as
// supported.
bool AsrView::IsTranscribeRegionCode(const QString& region)
{
    return !AppTables::Regions().contains(region);
}

// Reads the devices kept in the configuration, not m_audioDevice, so one supported entry is enough
// even while nothing is connected.
bool AsrView::RecordedTranscribeDevice()
{
    for (const HXDeviceInfo& info : AppConfig::GetConnectDeviceInfos()) {
        if (IsTranscribeProductCode(info.ProductCode))
            return true;
    }
    return false;
}

// Works out both conditions afresh for the given region, without the page's own flags.
bool AsrView::OffersTranscription(const QString& region)
{
    return RecordedTranscribeDevice() && IsTranscribeRegionCode(region);
}

// The first code matches anywhere in the string, the second has to match whole: "A6150X" is
// accepted, "A6152X" is not. This is a separate test from IsTranscribeProductCode, so a device can
// pass one and fail the other.
bool AsrView::IsRecordingProductCode(const QString& productCode)
{
    return productCode.contains(QLatin1String("A6150")) || productCode == QLatin1String("A6152");
}

void AsrView::BuildLayout()
{
    m_fileList = new AsrFileListView(m_logger, m_recordings, m_tracker, this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 32, 8, 32);
    layout->setSpacing(0);
    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 28, 0);
    m_title = new QLabel(this);
    m_title->setObjectName("TitleLabel");
    m_title->setContentsMargins(8, 0, 0, 0);
    m_filterButton = new HXIconButton(this, 8);
    m_filterButton->setObjectName("FilterButton");
    m_filterButton->SetIcon(":/Images/Images/Dongle6150/icons/filter.svg");
    m_filterButton->setMinimumSize(89, 32);
    m_filterButton->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Minimum);
    titleRow->addWidget(m_title);
    titleRow->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    titleRow->addWidget(m_filterButton);
    layout->addLayout(titleRow);
    layout->addSpacing(28);
    layout->addWidget(m_fileList);

    // The button and the bar stay out of the layout because they float over the list; resizeEvent
    // places them. Being created after the list, they are stacked above it.
    m_recordingButton = new AsrRecordingButton(this);
    m_recordingView = new AsrRecordingView(m_logger, m_tracker, this);
    m_recordingView->hide();
    // The player is built when it is first needed; code that must not build it asks made()
    // instead, as resizeEvent does.
    m_player.setMaker([this] { return MakePlayer(); });
}

AsrMediaPlayerView* AsrView::Player() const
{
    return m_player.get();
}

// Takes the page's current size itself, because earlier resize events had no player to resize. It
// stays hidden until OpenRecording shows it.
AsrMediaPlayerView* AsrView::MakePlayer()
{
    auto* player = new AsrMediaPlayerView(this);
    player->hide();
    player->setGeometry(0, 0, width(), height());
    // The availability announced before the player was made.
    if (auto* controls = player->findChild<MediaPlayerContollerView*>()) {
        // Handed straight to the new controls rather than published, so the other subscribers are
        // not told again what they already know.
        EventModels::TranscribeEnableEvent event;
        event.Enabled = TranscriptionAvailable();
        controls->onEvent(event);
    }
    return player;
}

void AsrView::InitMenu()
{
    if (m_menu)
        return;
    m_menu = new QMenu(this);
    m_menu->setObjectName("CheckMenu");
    auto* style = new HXIconStyle(24);
    // setStyle does not take ownership, so the menu is made the parent and deletes the style with
    // itself.
    style->setParent(m_menu);
    m_menu->setStyle(style);
    m_menu->setWindowFlags(m_menu->windowFlags() | Qt::Popup | Qt::FramelessWindowHint);
    m_menu->setAttribute(Qt::WA_TranslucentBackground);
    // All three start checked, which matches a list that shows both kinds.
    for (QAction** action : {&m_allAction, &m_voiceMemoAction, &m_meetingAction}) {
        *action = m_menu->addAction(QString());
        (*action)->setCheckable(true);
        (*action)->setChecked(true);
    }
    connect(m_menu, &QMenu::triggered, this, &AsrView::OnFilterActionTriggered);
}

void AsrView::InitConnections()
{
    connect(m_recordingView, &AsrRecordingView::NameChanged, m_fileList, &AsrFileListView::OnRecordingNameChanged);
    connect(m_recordingView, &AsrRecordingView::RecordingStatusChanged, m_fileList,
            &AsrFileListView::OnRecordingStatusChanged);
    // From the bar's worker thread: queued to this page.
    connect(m_recordingView, &AsrRecordingView::RecordingFinished, this, &AsrView::OnRecordingFinished);
    connect(m_recordingButton, &AsrRecordingButton::RecordingButtonPressed, this, &AsrView::OnRecordingButtonPressed);
    connect(m_fileList, &AsrFileListView::ProcessAudioFinished, this, &AsrView::OnProcessAudioFinished);
    connect(m_fileList, &AsrFileListView::PlayAsrAudio, this, &AsrView::OpenRecording);
    connect(m_filterButton, &QAbstractButton::released, this, [this] {
        Track(HXEventTrackType::TRANSLITER_FILTER_CLICK, 0);
        // The point is in button coordinates: the menu's right edge meets the button's left edge,
        // 4 pixels below its bottom. With a menu 160 wide and a button 32 high it is (-160, 36).
        // The choice itself arrives through the menu's triggered signal.
        m_menu->exec(m_filterButton->mapToGlobal(QPoint(-m_menu->sizeHint().width(), m_filterButton->height() + 4)));
    });
}

void AsrView::RetranslateUi()
{
    m_title->setText(tr("My Recordings"));
    m_filterButton->SetText(tr("Filter"));
    m_allAction->setText(tr("All"));
    m_voiceMemoAction->setText(tr("Voice Memo"));
    m_meetingAction->setText(tr("Meeting Record"));
}

void AsrView::Track(int eventId, int operation, const QVariant& value)
{
    if (m_tracker)
        m_tracker->Track(eventId, operation, value);
}

// Fills the list from the stored entries, then looks for a record file left by a recording that
// did not get stored. Without one the page is ready at once; with one the salvage thread takes
// over.
void AsrView::LoadRecordings()
{
    const auto config = m_recordings->GetConfig();
    for (const AsrModels::AsrAudioInfo& info : config->AsrAudioInfos)
        m_fileList->AddItem(info, TranscriptionAvailable());
    Track(HXEventTrackType::RECORDING_FILE_LIST, 1, QString::number(config->AsrAudioInfos.size()));
    if (!QFileInfo::exists(RecordFilePath()))
        return;
    // Hidden until the salvage is settled, so that no new recording can be started from it while
    // the old one's record file is still needed.
    m_recordingButton->hide();
    m_salvaging = true;
    // The page waits for the thread, so its dispatcher outlives it.
    Dispatcher* dispatcher = GetDispatcher().data();
    m_salvage = std::thread([this, dispatcher] { RecoverInterruptedRecording(dispatcher); });
}

// Runs on the salvage thread and sorts the leftover record into one outcome: already listed, fully
// processed, repairable, or not usable. The slow file work stays here, while widgets and page
// state are changed in the two invoke blocks. These capture locals by reference, so each must have
// finished before the thread goes on.
void AsrView::RecoverInterruptedRecording(Dispatcher* dispatcher)
{
    ConfigManager<AsrRecordingInfoConfig> file(RecordFilePath());
    const bool loaded = file.LoadConfig();
    auto record = std::make_shared<AsrModels::AsrRecordingInfo>();
    // Failed is the starting value so that a record that cannot be read is logged and its file
    // left on disk.
    SalvageOutcome outcome = SalvageOutcome::Failed;
    QString error = "the record cannot be read";
    if (loaded) {
        *record = file.GetConfig()->AsrRecordingInfo;
        HXLOG_WARN(m_logger, "AsrView: the last recording {} ended abnormally and is saved now",
                   record->Id.toStdString());
        const AsrModels::AsrAudioInfo processing = file.GetConfig()->Processing;
        bool listed = false;
        for (const AsrModels::AsrAudioInfo& entry : m_recordings->GetConfig()->AsrAudioInfos)
            listed = listed || (!record->Id.isEmpty() && entry.Id == record->Id);
        if (listed) {
            // Stored just before the end: only the record of the recording in progress is left.
            HXLOG_WARN(m_logger, "AsrView: {} is listed already", record->Id.toStdString());
            // NoAudio is reused because its last step removes the record file, which is just what
            // a recording that is already stored needs.
            outcome = SalvageOutcome::NoAudio;
        } else if (!record->Id.isEmpty() && processing.Id == record->Id && ProcessedFilesComplete(processing)) {
            // A processing that had written both its files needs no channel: the row lists it.
            outcome = SalvageOutcome::Ready;
        } else {
            // The repair gets the record by reference, so the row made below works with whatever
            // it corrected there.
            outcome = RepairInterruptedChannels(*record, &error);
        }
    }
    bool handedOver = false;
    if (outcome == SalvageOutcome::Ready) {
        // The processing writes into the recording folder, which may have gone meanwhile.
        const QString cache = AppConfig::GetRecordingPath() + "/Cache";
        // A folder that cannot be created is only logged; the recording is still handed over, and
        // the outcome of its processing decides whether the record file is kept.
        if (!QDir().mkpath(cache))
            HXLOG_ERROR(m_logger, "AsrView: cannot create {}", cache.toStdString());
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Dispatcher::invoke(dispatcher, [&] {
            // m_closing is set and read on the GUI thread, so it cannot change in the middle of
            // this step.
            if (m_closing)
                return;
            // Set before the list starts, because OnProcessAudioFinished takes the record from
            // here. The two list calls are the ones a live recording makes at its start and end,
            // here back to back with no recording bar.
            m_processingRecord = record;
            m_fileList->BeginRecording(record);
            m_fileList->EndRecording(TranscriptionAvailable());
            handedOver = true;
        });
    } else if (outcome == SalvageOutcome::NoAudio) {
        HXLOG_WARN(m_logger, "AsrView: the interrupted recording {} holds no audio", record->Id.toStdString());
    } else {
        HXLOG_ERROR(m_logger, "AsrView: the interrupted recording {} is kept as it is: {}", record->Id.toStdString(),
                    error.toStdString());
    }
    Dispatcher::invoke(dispatcher, [&] {
        if (m_closing)
            return;
        // Cleared for every outcome, unlike the button, which a handed-over recording gets back
        // from OnProcessAudioFinished.
        m_salvaging = false;
        // A handed-over recording's processing shows the button and takes the record file.
        if (handedOver)
            return;
        m_recordingButton->show();
        m_recordingButton->raise();
        // A record that cannot be processed, ever, goes; one whose files could not be repaired
        // waits for the next start.
        if (outcome == SalvageOutcome::NoAudio || outcome == SalvageOutcome::UnknownMode)
            QFile::remove(RecordFilePath());
    });
    // Has to come after both GUI steps: once the flag is set the destructor no longer runs a loop
    // to serve them, and a blocking call would then never return.
    std::lock_guard<std::mutex> lock(m_salvageLock);
    m_salvageDone = true;
    if (m_salvageWait)
        QMetaObject::invokeMethod(m_salvageWait, "quit", Qt::QueuedConnection);
}

void AsrView::UpdateTranscribeEnabled()
{
    EventModels::TranscribeEnableEvent event;
    event.Enabled = TranscriptionAvailable();
    EventBus::Global().Publish(event);
}

void AsrView::onEvent(EventModels::RegionChangedEvent& event)
{
    m_supportedRegion = IsTranscribeRegionCode(event.Region);
    UpdateTranscribeEnabled();
}

// Null means the device is gone; null after null changes nothing and returns early. The old
// device's signals are cut before the pointer is replaced, since others may keep that object
// alive, and passing the same device twice does not connect it twice. The bar gets the device too
// and ends a running recording.
void AsrView::SetAudioDevice(std::shared_ptr<IHXAudioDevice> device)
{
    if (m_audioDevice)
        disconnect(m_audioDevice.get(), nullptr, this, nullptr);
    else if (!device)
        return;
    m_audioDevice = std::move(device);
    m_recordingView->SetAudioDevice(m_audioDevice);
    OnAudioDeviceChanged();
    if (m_audioDevice)
        connect(m_audioDevice.get(), &IHXAudioDevice::DeviceConnectedChanged, this, &AsrView::OnAudioDeviceChanged);
}

void AsrView::OnAudioDeviceChanged()
{
    // Clears the identity so that later events are not reported under a device that is no longer
    // connected.
    if (!m_audioDevice || !m_audioDevice->Connected()) {
        m_tracker->SetProductCode(QString());
        m_tracker->SetSn(QString());
        m_tracker->SetMac(QString());
        return;
    }
    const QString productCode = m_audioDevice->ProductCode();
    if (IsTranscribeProductCode(productCode)) {
        // Set here but not cleared on disconnect: once a supported device has been seen,
        // transcription stays available for existing recordings.
        m_supportedDevice = true;
        UpdateTranscribeEnabled();
    }
    m_tracker->SetProductCode(productCode);
    m_tracker->SetSn(m_audioDevice->SN());
    m_tracker->SetMac(QString::fromLatin1(m_audioDevice->MacAddress()));
}

// Returns true when recording must not start, after telling the user why. The null check has to
// stay first, as the later checks call the device.
bool AsrView::RefuseRecording()
{
    const QString unavailable = tr("Inavailable Access");
    if (!m_audioDevice) {
        HXLOG_WARN(m_logger, "dongle is not connected ");
        ShowMessageBox(this, tr("Sorry, recording is unavailable. Please connect a device."), unavailable);
        return true;
    }
    if (!m_audioDevice->Connected()) {
        HXLOG_WARN(m_logger, "headphone is not connected ");
        ShowMessageBox(this, tr("Sorry, recording is unavailable. Please connect a device."), unavailable);
        return true;
    }
    if (m_audioDevice->IsUpdating()) {
        HXLOG_WARN(m_logger, "AsrView: the audio device is being updated");
        ShowMessageBox(this, tr("Firmware update in progress. The recording function is unavailable at this time."),
                       unavailable);
        return true;
    }
    const QString productCode = m_audioDevice->ProductCode();
    if (!IsRecordingProductCode(productCode)) {
        HXLOG_WARN(m_logger, "AsrView: {} does not support recording", productCode.toStdString());
        ShowMessageBox(this, tr("Please connect the device that supports recording and then record."), unavailable);
        return true;
    }
    return false;
}

bool AsrView::AcceptUsageAgreement()
{
    // The dialog runs its own event loop, in which it can be destroyed along with its parent, so
    // it is held by a QPointer and tested before each use afterwards.
    QPointer<AsrLicenseView> agreement = new AsrLicenseView(this);
    agreement->setModal(true);
    const int result = ExecDialogWithMask(agreement);
    if (agreement && agreement->IsAgreed())
        Track(HXEventTrackType::TRANSLITER_LEGAL_CHECK, 1);
    // Ticking the agreement is tracked above even if the dialog is then cancelled; what counts as
    // consent is result 1.
    const bool confirmed = agreement && result == 1;
    if (confirmed) {
        const bool remember = agreement->IsRememberChecked();
        Track(HXEventTrackType::TRANSLITER_LEGAL_CONFIRM, 0);
        // Stored on confirmation only. If the box was left unticked, false is stored and the next
        // recording asks again.
        AppConfig::SetDontShowAsrLicense(remember);
        HXLOG_INFO(m_logger, "AsrView: usage agreement confirmed, remembered: {}", remember);
    } else {
        HXLOG_INFO(m_logger, "AsrView: the user refused the usage agreement");
        Track(HXEventTrackType::TRANSLITER_LEGAL_CANCEL, 0);
    }
    delete agreement.data();
    return confirmed;
}

// Each call needs one HideLoading with the returned pointer, which removes the mask and deletes
// the control. Without a main window there is nothing to mask, and the control stays hidden.
HXLoadingControl* AsrView::ShowLoading()
{
    auto* loading = new HXLoadingControl(this, QString(), 100, 100, QSize(50, 50));
    if (IMainWindowServices* window = CoreLinks::MainWindow())
        window->showMask(loading, true);
    else
        loading->hide();
    return loading;
}

// The mask is taken off before the delete, while the window can still use the control; the
// caller's pointer is dead afterwards.
void AsrView::HideLoading(HXLoadingControl* loading)
{
    if (IMainWindowServices* window = CoreLinks::MainWindow())
        window->hidMask(loading);
    loading->hide();
    delete loading;
}

// Runs the checks, then starts the bar and gives the same record object to the list, so that the
// row and the bar work on one recording. The button stays hidden from here until the processing
// ends, not just until the recording ends.
void AsrView::OnRecordingButtonPressed(AsrModels::AsrRecordingMode mode)
{
    HXLOG_INFO(m_logger, "AsrView: the recording button was pressed ({})", int(mode));
    if (RefuseRecording())
        return;
    // A remembered consent skips the dialog; otherwise a refusal ends the start here, before
    // anything is hidden or created.
    if (!AppConfig::GetDontShowAsrLicense() && !AcceptUsageAgreement())
        return;
    Track(mode == AsrModels::Meeting ? HXEventTrackType::TRANSLITER_MEETING_CLICK
                                     : HXEventTrackType::TRANSLITER_VOICE_CLICK,
          0);
    HXLoadingControl* loading = ShowLoading();
    setFocus(Qt::OtherFocusReason);
    m_recordingButton->hide();
    std::shared_ptr<AsrModels::AsrRecordingInfo> record = m_recordingView->BeginRecoder(mode);
    if (record) {
        // Kept for OnProcessAudioFinished, which needs the Id and channel paths to decide about
        // the record file.
        m_processingRecord = record;
        m_recordingView->show();
        m_recordingView->raise();
        m_recordingView->setFocus(Qt::OtherFocusReason);
        m_fileList->BeginRecording(record);
    } else {
        // BeginRecoder has already shown the reason, so only the button has to come back.
        m_recordingButton->show();
    }
    HideLoading(loading);
}

// The channel files are final at this point, so the list can start processing them. The recording
// button is not shown yet; OnProcessAudioFinished does that.
void AsrView::OnRecordingFinished()
{
    m_recordingView->hide();
    setFocus(Qt::OtherFocusReason);
    m_fileList->EndRecording(TranscriptionAvailable());
}

// Ends the cycle for live and salvaged recordings alike: the button returns, the record file is
// removed or kept, and the filter is reset.
void AsrView::OnProcessAudioFinished()
{
    m_recordingButton->show();
    m_recordingButton->raise();
    // The move leaves m_processingRecord empty, so a later call cannot judge the same recording
    // again.
    const std::shared_ptr<AsrModels::AsrRecordingInfo> record = std::move(m_processingRecord);
    // Without a record this is true, which also keeps the test below from dereferencing null. With
    // one, a row means the file can go; no row but channel files of 44 bytes or less means the
    // same; no row and real audio keeps the file.
    bool stored = !record;
    if (record)
        stored = m_fileList->HasRow(record->Id);
    // A failed processing keeps the record and its channel files for the next start.
    if (stored || !HoldsAudio(*record))
        QFile::remove(RecordFilePath());
    else
        HXLOG_WARN(m_logger, "AsrView: {} was not processed; it is kept for the next start", record->Id.toStdString());
    m_allAction->setChecked(true);
    // setChecked does not emit triggered, so the signal is sent by hand to run the filter and make
    // the new row visible whatever was selected before.
    emit m_menu->triggered(m_allAction);
}

// Qt has already toggled the action when this runs, so isChecked gives the new state. If all are
// checked and Meeting is clicked, All and Meeting are off and the list gets VoiceMemo alone;
// clicking All off instead passes an empty list.
void AsrView::OnFilterActionTriggered(QAction* action)
{
    HXLoadingControl* loading = ShowLoading();
    m_filterButton->setEnabled(false);
    if (action == m_allAction) {
        const bool all = m_allAction->isChecked();
        m_voiceMemoAction->setChecked(all);
        m_meetingAction->setChecked(all);
    } else {
        // All is cleared by a click on either kind; the filter below reads just the two kinds. As
        // setChecked does not emit triggered, this does not come back here.
        m_allAction->setChecked(false);
    }
    QList<AsrModels::AsrRecordingMode> modes;
    if (m_voiceMemoAction->isChecked())
        modes << AsrModels::VoiceMemo;
    if (m_meetingAction->isChecked())
        modes << AsrModels::Meeting;
    m_fileList->SetItemDisplayMode(modes);
    m_filterButton->setEnabled(true);
    HideLoading(loading);
}

// Opens the player if there is either a transcription result or the mixed audio, so text can still
// be read after its audio file is gone. With neither, the user is offered the folder or a
// deletion.
void AsrView::OpenRecording(const AsrModels::AsrAudioInfo& info)
{
    if (HasAsrResult(info.Id) || QFileInfo::exists(info.MixPath)) {
        setFocus(Qt::OtherFocusReason);
        m_player->show();
        m_player->raise();
        m_player->SetAsrAudio(info);
        return;
    }
    auto* link = new HXButton(tr("Open the folder") + " >");
    link->setObjectName("LinkButton");
    link->setFixedWidth(link->sizeHint().width());
    link->setCursor(Qt::PointingHandCursor);
    // The link's handler keeps its own copy of the path and does not depend on the caller's info.
    const QString mixPath = info.MixPath;
    connect(link, &QAbstractButton::released, link, [mixPath] { ShowInExplorer(mixPath); });
    const HXMessageBoxEx::ButtonTexts deleteTexts{{BaseMessageBox::Ok, tr("Delete")}};
    const auto found = HXMessageBoxEx::Exec(this, tr("File Not Found"),
                                            tr("We couldn't find the file you want to open in the Recording folder."),
                                            link, BaseMessageBox::Ok | BaseMessageBox::Cancel, deleteTexts, false,
                                            HXMessageBoxEx::Callback());
    // Deleting takes two confirmations: Ok is labelled Delete in this box, and the next one warns
    // of what is lost.
    if (found != HXMessageBoxEx::OK)
        return;
    const auto sure = HXMessageBoxEx::Exec(
        this, tr("Delete"), tr("You won't be able to use this file again in Helmix,including recording and transcribed text."),
        BaseMessageBox::Ok | BaseMessageBox::Cancel, deleteTexts);
    if (sure == HXMessageBoxEx::OK)
        m_fileList->DeleteAudio(info.Id);
}

void AsrView::onEvent(EventModels::AsrTranscribeEvent& event)
{
    // Copied because the dialogs below run event loops, and the work must go on with the same
    // recording throughout.
    const AsrModels::AsrAudioInfo info = event.AudioInfo;
    Track(HXEventTrackType::RECORDING_TRANSLIT_CLICK, 0);
    HXLOG_INFO(m_logger, "AsrView: transcription asked for {}", info.MixPath.toStdString());
    if (!QFileInfo::exists(info.ZipPath) || !QFileInfo::exists(info.MixPath)) {
        HXLOG_WARN(m_logger, "Transcription file does not exist");
        ShowMessageBox(this, tr("Transcription file does not exist"), tr("Warning"));
        return;
    }
    // Opened just to find out whether it can be read, so the user hears of a locked or forbidden
    // file before the order dialog appears; it is closed again at once.
    QFile archive(info.ZipPath);
    if (!archive.open(QIODevice::ReadOnly)) {
        HXLOG_ERROR(m_logger, "AsrView: cannot open {}: {}", info.ZipPath.toStdString(),
                    archive.errorString().toStdString());
        ShowMessageBox(this, tr("Unknown error, please try again"), tr("Warning"));
        return;
    }
    archive.close();
    if (!UserConfig::IsLoggedIn()) {
        HXLOG_INFO(m_logger, "AsrView: nobody is signed in");
        const auto answer = HXMessageBoxEx::Exec(this, tr("Warning"), tr("Please log in to Helmix"),
                                                 BaseMessageBox::Ok | BaseMessageBox::Cancel,
                                                 {{BaseMessageBox::Ok, tr("Log in")}, {BaseMessageBox::Cancel, tr("Not now")}});
        // Signing in does not resume the request: the method returns either way, and the user has
        // to ask for the transcription again.
        if (answer == HXMessageBoxEx::OK) {
            if (const auto& showSignIn = CoreLinks::Get().showSignIn)
                showSignIn();
        }
        return;
    }
    HXLOG_INFO(m_logger, "AsrView: transcribing {} of {}", info.MixPath.toStdString(),
               RecordingStateBox::FormatDuration(info.AudioDuration).toStdString());
    auto* order = new AsrOrderView(info, m_tracker, this);
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    // The expanding spacer takes the free width and pushes the dialog to the right edge of the
    // mask.
    layout->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(order);
    showMask(layout);
    // Exec runs an event loop in which the dialog may be destroyed; the QPointer turns null then,
    // and the delete at the end does nothing.
    QPointer<AsrOrderView> dialog = order;
    const int result = order->Exec();
    if (result == 1) {
        HXLOG_INFO(m_logger, "AsrView: transcription started in {}", dialog->GetLanguage().toStdString());
        // Keeps the player from offering another transcription now that one has been started.
        m_player->SetEnableAsrTrans(false);
    } else {
        HXLOG_INFO(m_logger, "AsrView: the user closed the transcription dialog");
    }
    hidMask(layout);
    // Deleting a layout does not delete the widgets in it, so the dialog is deleted separately.
    layout->deleteLater();
    delete dialog.data();
}

void AsrView::onEvent(EventModels::LoginEvent& event)
{
    ApplySignIn(GetDispatcher().data(), event.IsLogout != 0);
}

void AsrView::ApplySignIn(Dispatcher* dispatcher, bool signedOut)
{
    // Posted, so the tools are set up or torn down after the event's delivery. The lambda captures
    // just the flag and does not need the page to exist when it runs.
    Dispatcher::post(dispatcher, [signedOut] {
        AsrTranscribeToolManager* manager = AsrTranscribeToolManager::GetInstance();
        if (signedOut)
            manager->UninitTranscribeTools();
        else
            manager->InitTranscribeTools();
    });
}

// True means the switch may go ahead. Declining leaves the recording running.
bool AsrView::TryToDeviceSwitchView()
{
    if (!m_recordingView->IsRecording())
        return true;
    BaseMessageBox box(this, tr("The recording will be stopped if switch to another device."), tr("Warning"),
                       BaseMessageBox::Ok | BaseMessageBox::Cancel, 0, Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    if (ExecDialogWithMask(&box) != BaseMessageBox::ResultOk)
        return false;
    // Returns before the channel files are finished; RecordingFinished brings the rest of the flow
    // later.
    m_recordingView->EndRecording();
    return true;
}

// Asks while recording and also while the list still processes, as both would be cut short.
// Accepting does nothing here: the close goes on, and the destructors finish or store what they
// can.
void AsrView::onEvent(EventModels::CloseMainWindowsEvent& event)
{
    if (!m_recordingView->IsRecording() && !m_fileList->IsProcessing())
        return;
    const auto answer = HXMessageBoxEx::Exec(this, tr("Warning"),
                                             tr("While recording, audio will not be saved if the software is closed."),
                                             BaseMessageBox::Ok | BaseMessageBox::Cancel,
                                             {{BaseMessageBox::Ok, tr("Exit")}});
    if (answer != HXMessageBoxEx::OK)
        event.SetCanceled(true);
}

void AsrView::resizeEvent(QResizeEvent* event)
{
    // Keeps the button in the bottom right corner: on a 900 by 600 page a 120 by 80 button goes to
    // (780, 520).
    m_recordingButton->move(width() - m_recordingButton->width(), height() - m_recordingButton->height());
    // made() gives null until the player exists, so resizing the page does not build it.
    if (AsrMediaPlayerView* player = m_player.made())
        player->setGeometry(0, 0, width(), height());
    m_recordingView->setGeometry(0, 0, width(), height());
    HXMaskWidget::resizeEvent(event);
}

void AsrView::showEvent(QShowEvent* event)
{
    // Static, so the number of recordings is reported once per run of the program, even if the
    // page is shown again or created anew.
    static bool shownInProcess = false;
    if (!shownInProcess) {
        shownInProcess = true;
        TrackEvent(HXEventTrackType::USER_USE_RESOLUTION, 1,
                   QString::number(m_recordings->GetConfig()->AsrAudioInfos.size()));
    }
    HXMaskWidget::showEvent(event);
}
