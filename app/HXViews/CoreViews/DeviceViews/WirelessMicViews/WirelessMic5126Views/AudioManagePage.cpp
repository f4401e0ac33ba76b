/*
 * Lists the WAV recordings on a microphone's storage and lets the user select, export and delete
 * them. File work runs on the thread pool: ListingTask opens the recordings into m_waves and
 * m_listed, and queued signals bring results back to slots that change rows and dialogs on the GUI
 * thread. m_waveMutex guards m_waves, m_listed, m_rootPath and m_failedDeletions, which both sides
 * use; m_records, m_items and the selection belong to the GUI thread. Row widgets exist just for
 * part of the list, so m_records, not the widgets, says what is listed.
 */
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/AudioManagePage.h"

#include "Common/HandOff.h"

#include "Common/CUtility.h"
#include "Controls/AudioItemControl.h"
#include "Controls/BaseMaskWidget.h"
#include "Controls/BaseMessageBoxEx.h"
#include "Controls/ExportAllConfirmDialog.h"
#include "Controls/ExportOneConfirmDialog.h"
#include "Controls/HXAnimationControl.h"
#include "Controls/HXButton.h"
#include "Controls/HXListPanel.h"
#include "Controls/HXScrollArea.h"
#include "Controls/HXMessageBoxEx.h"
#include "Controls/HXToastControl.h"
#include "Controls/IconPixmap.h"
#include "Controls/ProgressDialog.h"
#include "Controls/RecordingStateBox.h"
#include "Controls/RowColumn.h"
#include "Controls/RowsInView.h"
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/MicSetPageSupport.h"

#include <HXDevice/WirelessMicDevice5126.h>
#include <HXLogger/HXLogger.h>
#include <HXUtils/WaveData.h>

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStackedLayout>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {

// Atomic because SetRootRetryMs may write it while ListingTask reads it on a pool thread.
std::atomic<int> g_rootRetryMs{200};
// Together with the spacing this gives 85 + 8 = 93 pixels from the top of one row to the top of
// the next, the step handed to RowsInView.
constexpr int kRowHeight = 85;
constexpr int kRowSpacing = 8;

// The logger is made on the first call; a function-local static is initialised once even when the
// GUI thread and a pool thread arrive together.
std::shared_ptr<HXLog::HXLogger> Logger()
{
    static const std::shared_ptr<HXLog::HXLogger> logger = HXLog::CreateLogger("WirelessMic5126AudioManage");
    return logger;
}

// QDir::Time puts the latest modified file first. The rows are appended in this order, although
// the date they show comes from CreationTime.
QFileInfoList Recordings(const QString& root)
{
    return QDir(root).entryInfoList({QStringLiteral("*.WAV")}, QDir::Files, QDir::Time);
}

// Lets the owner delete the file later; best effort.
void ClearReadOnly(const QString& path)
{
    // Adds the write bit to the permissions the file already has, so the others stay. The result
    // is not looked at; a file that is still protected shows up later as a failed removal.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
}

// Not every file system records a birth time; Qt then gives an invalid QDateTime, and the
// modification time stands in for it.
QDateTime CreationTime(const QFileInfo& info)
{
    const QDateTime birth = info.birthTime();
    return birth.isValid() ? birth : info.lastModified();
}

} // namespace

void AudioManagePage::SetRootRetryMs(int ms)
{
    g_rootRetryMs = ms;
}

// Tries the plain name, then numbers it until no such file exists: with a.WAV and a(1).WAV in the
// folder the result is a(2).WAV. The extension must bring its own dot. Nothing is created here, so
// the name is free just at the moment of the test.
QString AudioManagePage::FreeTarget(const QString& folder, const QString& fileName, const QString& extension)
{
    QString target = folder + "/" + fileName + extension;
    for (int k = 1; QFileInfo::exists(target); ++k)
        target = folder + "/" + fileName + QStringLiteral("(%1)").arg(k) + extension;
    return target;
}

AudioManagePage::AudioManagePage(std::shared_ptr<WirelessMicDevice5126> device, std::shared_ptr<IEventTrack> tracker,
                                 QWidget* parent)
    : BlockWidget(parent), m_device(std::move(device)), m_tracker(std::move(tracker))
{
    setObjectName(QStringLiteral("AudioManagePage"));
    // Without a device the product code and role name keep their defaults, and ListingTask finds
    // no storage path.
    if (m_device) {
        m_productCode = QString::fromStdString(m_device->ProductCode());
        m_subDeviceIndex = m_device->GetSubDeviceType();
        m_subDeviceName = QString::fromStdString(m_device->GetRoleName());
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 0, 0, 0);
    layout->setSpacing(0);
    // The order of adding fixes the indexes used elsewhere: 0 is the list page and 1 the "No audio
    // files" page.
    m_stack = new QStackedLayout;
    layout->addLayout(m_stack);

    auto* listPage = new QWidget(this);
    listPage->setMinimumHeight(510);
    listPage->setAttribute(Qt::WA_StyledBackground);
    auto* listLayout = new QVBoxLayout(listPage);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(0);
    m_list = new HXListPanel(listPage);
    m_list->SetContentsMargins(0, 0, 8, 0);
    m_list->SetItemMargins(0, 0, 5, 0);
    m_list->SetItemSpacing(8);
    listLayout->addWidget(m_list, 1);
    // One item in the list: the column of the rows, whose widgets are made as they come into
    // view (with a row beyond either edge) or are asked for.
    m_rows = new RowColumn;
    m_rows->SetRowHeight(kRowHeight);
    m_rows->SetSpacing(kRowSpacing);
    m_rows->SetFactory([this](int index, QWidget* column) { return MakeRow(index, column); });
    m_list->AddItem(m_rows);
    m_rowsInView = new RowsInView(m_list->ScrollArea(), kRowHeight + kRowSpacing,
                                  [this](const QRect& band) { BuildRowsInView(band); }, this);
    auto* bar = new QWidget(listPage);
    bar->setFixedHeight(56);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(0, 0, 16, 0);
    barLayout->setSpacing(8);
    barLayout->addStretch(1);
    // The buttons start hidden; onLoadingFinish shows them and LoadRecordings hides them again
    // before a new listing.
    auto makeButton = [bar](const char* name, const char* icon) {
        auto* button = new HXButton(bar);
        button->setObjectName(QString::fromLatin1(name));
        button->setIcon(QIcon(LoadIconPixmapScaled(QString::fromLatin1(icon), 3.0f)));
        button->setIconSize(QSize(24, 24));
        button->setFixedSize(40, 40);
        button->setCursor(Qt::PointingHandCursor);
        button->hide();
        return button;
    };
    m_exportButton = makeButton("ExportFileBtn", ":/Images/Images/WirelessMic5126/icons/export.svg");
    m_deleteButton = makeButton("DeleteFileBtn", ":/Images/Images/WirelessMic5126/icons/delete.svg");
    barLayout->addWidget(m_exportButton);
    barLayout->addWidget(m_deleteButton);
    listLayout->addWidget(bar);
    m_stack->addWidget(listPage);

    auto* emptyPage = new QWidget(this);
    emptyPage->setMinimumHeight(510);
    auto* emptyLayout = new QVBoxLayout(emptyPage);
    emptyLayout->addStretch(1);
    auto* block = new QWidget(emptyPage);
    block->setFixedHeight(180);
    auto* blockLayout = new QVBoxLayout(block);
    blockLayout->setSpacing(40);
    auto* picture = new QLabel(block);
    const QPixmap empty(QStringLiteral(":/Images/Images/WirelessMic5126/icons/empty.png"));
    picture->setPixmap(empty);
    picture->setScaledContents(true);
    // The label is a third of the pixmap's pixel size and scaledContents shrinks the picture into
    // it, so a 300 pixel wide image shows at 100.
    picture->setFixedSize(empty.size() / 3);
    picture->setAlignment(Qt::AlignCenter);
    m_emptyLabel = new QLabel(block);
    m_emptyLabel->setObjectName(QStringLiteral("Content1Grey"));
    m_emptyLabel->setAlignment(Qt::AlignCenter);
    blockLayout->addWidget(picture, 0, Qt::AlignHCenter);
    blockLayout->addWidget(m_emptyLabel, 0, Qt::AlignHCenter);
    emptyLayout->addWidget(block);
    emptyLayout->addStretch(1);
    m_stack->addWidget(emptyPage);

    // The overlay is a child of the page but in none of its layouts, so that it can lie over the
    // stack. ShowOverlay and resizeEvent therefore place it by hand.
    m_overlay = new QWidget(this);
    m_overlay->setObjectName(QStringLiteral("LoadingOverlay"));
    m_overlay->setFixedWidth(468);
    m_overlay->setMinimumHeight(510);
    auto* overlayLayout = new QVBoxLayout(m_overlay);
    overlayLayout->addStretch(1);
    m_loadingAnimation = new HXAnimationControl(m_overlay);
    m_loadingAnimation->setFixedSize(80, 80);
    m_loadingAnimation->SetAnimation(QStringLiteral(":/Images/Images/Dongle6150/animations/loading_max.webp"));
    overlayLayout->addWidget(m_loadingAnimation, 0, Qt::AlignHCenter);
    m_loadingLabel = new QLabel(m_overlay);
    m_loadingLabel->setAlignment(Qt::AlignCenter);
    overlayLayout->addWidget(m_loadingLabel, 0, Qt::AlignHCenter);
    overlayLayout->addStretch(1);
    m_overlay->hide();

    auto makeMenu = [this] {
        auto* menu = new QMenu(this);
        menu->setObjectName(QStringLiteral("ExportMenu"));
        menu->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
        menu->setAttribute(Qt::WA_TranslucentBackground);
        return menu;
    };
    m_exportMenu = makeMenu();
    // The actions are made without text; RetranslateUi fills them in at the end of the
    // constructor.
    m_exportAction = m_exportMenu->addAction(QString());
    m_exportAllAction = m_exportMenu->addAction(QString());
    m_deleteMenu = makeMenu();
    m_deleteAction = m_deleteMenu->addAction(QString());
    m_deleteAllAction = m_deleteMenu->addAction(QString());

    auto makeProgress = [this] {
        auto* dialog = new ProgressDialog(this);
        dialog->setFixedWidth(600);
        dialog->setObjectName(QStringLiteral("UserDialog"));
        dialog->setWindowFlag(Qt::WindowStaysOnTopHint);
        dialog->hide();
        return dialog;
    };
    m_deleteDialog = makeProgress();
    m_exportDialog = makeProgress();

    m_loadingTimer = new QTimer(this);
    m_loadingTimer->setSingleShot(true);
    m_loadingTimer->setInterval(kLoadingFallbackMs);
    // Both this fallback and ListingTask may end the loading. exchange(true) returns the old
    // value, so whichever comes first emits loadingFinish and the other finds the flag set.
    connect(m_loadingTimer, &QTimer::timeout, this, [this] {
        if (!m_loadingFinished.exchange(true))
            emit loadingFinish();
    });
    m_storageTimer = new QTimer(this);
    m_storageTimer->setSingleShot(true);
    m_storageTimer->setInterval(kStorageRefreshMs);
    connect(m_storageTimer, &QTimer::timeout, this, [this] {
        if (!m_aborting)
            emit refreshStorageUI();
    });

    connect(m_exportButton, &HXButton::clicked, this, &AudioManagePage::onExportBtnClicked);
    connect(m_deleteButton, &HXButton::clicked, this, &AudioManagePage::onDeleteBtnClicked);
    connect(m_exportMenu, &QMenu::triggered, this, &AudioManagePage::onExoprtMenuTriggered);
    connect(m_deleteMenu, &QMenu::triggered, this, &AudioManagePage::onDeleteMenuTriggered);
    connect(m_exportMenu, &QMenu::aboutToHide, this, &AudioManagePage::recreateBtns);
    connect(m_deleteMenu, &QMenu::aboutToHide, this, &AudioManagePage::recreateBtns);
    // These signals are emitted from pool threads, while their slots change widgets. The queued
    // connection makes the slots run later in the GUI thread's event loop, and outside any lock
    // the sender holds.
    HandOff::ConnectOwn(this, &AudioManagePage::loadingFinish, &AudioManagePage::onLoadingFinish, Qt::QueuedConnection);
    HandOff::ConnectOwn(this, &AudioManagePage::refreshDelProgress, &AudioManagePage::onRefreshDelProgress,
                        Qt::QueuedConnection);
    HandOff::ConnectOwn(this, &AudioManagePage::refreshExportAllProgress, &AudioManagePage::onRefreshExportAllProgress,
                        Qt::QueuedConnection);
    HandOff::ConnectOwn(this, &AudioManagePage::refreshExportOneProgress, &AudioManagePage::onRefreshExportOneProgress,
                        Qt::QueuedConnection);
    RetranslateUi();
}

// The order matters: set the abort flag, stop making rows, hide the dialogs, ask the readers to
// stop, wait for the tasks, and take the recordings away last, because the tasks use them and the
// page's members.
AudioManagePage::~AudioManagePage()
{
    m_aborting = true;
    // No rows are made while the page goes.
    delete m_rowsInView;
    m_rowsInView = nullptr;
    // These are guarded pointers, null when a dialog was never made or is already gone. The mask
    // is lifted just for a dialog that still exists.
    for (QWidget* dialog : {static_cast<QWidget*>(m_exportOneDialog.data()),
                            static_cast<QWidget*>(m_exportAllDialog.data()), static_cast<QWidget*>(m_confirmBox.data())})
        if (dialog) {
            dialog->hide();
            HideMask();
        }
    // Stops the peak computation before the recordings go.
    emit abortCaching();
    if (m_deleteDialog->isVisible())
        m_deleteDialog->hide();
    if (m_exportDialog->isVisible())
        m_exportDialog->hide();
    // The four tasks capture this, so the page may not go before they have ended. A future that
    // was never given a task counts as finished and returns at once.
    m_listingFuture.waitForFinished();
    m_deleteAllFuture.waitForFinished();
    m_exportOneFuture.waitForFinished();
    m_exportAllFuture.waitForFinished();
    // The pointers are moved out under the lock and deleted outside it. The deleting task captures
    // this list and not the page, so it may outlive the page.
    QList<WaveData*> waves;
    {
        std::lock_guard<std::mutex> lock(m_waveMutex);
        waves = m_waves.values();
        m_waves.clear();
    }
    // Closed on the pool: each recording closes its file and may wait for its reader.
    if (!waves.isEmpty())
        QtConcurrent::run(HandOff::Post([waves] { qDeleteAll(waves); }));
}

// Returns a copy, since ListingTask writes the path on a pool thread. The path is empty until the
// storage has been found. std::mutex is not recursive: code that already holds m_waveMutex must
// read m_rootPath directly, as OpenWave does, or it would deadlock here.
QString AudioManagePage::RootPath() const
{
    std::lock_guard<std::mutex> lock(m_waveMutex);
    return m_rootPath;
}

QString AudioManagePage::PathOf(const QString& name) const
{
    return RootPath() + "/" + name;
}

// Gives null for a recording that is not open. The lock covers the lookup and not the use of the
// pointer, which ends when DeleteRecording, the delete-all task or the destructor takes the
// recording away.
WaveData* AudioManagePage::Wave(const QString& name) const
{
    std::lock_guard<std::mutex> lock(m_waveMutex);
    return m_waves.value(name);
}

QStringList AudioManagePage::ListedNames() const
{
    QStringList names;
    names.reserve(m_records.size());
    for (const Record& record : m_records)
        names << record.name;
    return names;
}

// Sorted by name, unlike the rows, which keep the listing's newest-first order. Delete all and
// export all work through the files in this order.
QStringList AudioManagePage::RecordNames() const
{
    QStringList names = ListedNames();
    std::sort(names.begin(), names.end());
    return names;
}

// The index is that of m_records and equally of the row in m_rows; the two must be changed
// together for this to hold. An unlisted name gives -1.
int AudioManagePage::IndexOf(const QString& name) const
{
    for (int i = 0; i < m_records.size(); ++i)
        if (m_records[i].name == name)
            return i;
    return -1;
}

// Row() may have to make the widget first, so the result can be a row outside the visible band.
// Keep() is told of the index before the widget is fetched.
AudioItemControl* AudioManagePage::Item(const QString& name) const
{
    const int index = IndexOf(name);
    m_rows->Keep(index);
    return qobject_cast<AudioItemControl*>(m_rows->Row(index));
}

// The factory of m_rows. It reads m_records by row index, so a record must be in place before the
// column learns of its row.
AudioItemControl* AudioManagePage::MakeRow(int index, QWidget* column)
{
    const Record& record = m_records[index];
    // Without its labels: those of the rows in view are made by the list, the others' when one
    // is asked for.
    auto* item = new AudioItemControl(record.name, record.created, record.duration, column, true);
    // A row whose widget was released while pressed comes back pressed. remove() tells whether the
    // name was noted and drops the note in the same step.
    if (m_pressedAway.remove(record.name))
        item->SetPressed(true);
    // m_items holds just the rows that have a widget now; BuildRowsInView and RemoveRow take the
    // entry out before the widget goes, so that no stale pointer is left.
    m_items.insert(record.name, item);
    connect(item, &AudioItemControl::clicked, this, &AudioManagePage::onAudioItemClicked);
    return item;
}

int AudioManagePage::StackIndex() const
{
    return m_stack->currentIndex();
}

// isHidden() reflects the overlay's own state. isVisible() would also be false whenever the page
// itself is not on screen.
bool AudioManagePage::IsOverlayVisible() const
{
    return !m_overlay->isHidden();
}

QString AudioManagePage::SelectedName() const
{
    return m_selectedName;
}

bool AudioManagePage::IsBusy() const
{
    return m_listingFuture.isRunning() || m_deleteAllFuture.isRunning() || m_exportOneFuture.isRunning()
        || m_exportAllFuture.isRunning();
}

// Sub-device 1 gives "ExportTX1", so each transmitter index of a product has an export folder of
// its own.
QString AudioManagePage::ExportKey() const
{
    return QStringLiteral("ExportTX%1").arg(m_subDeviceIndex);
}

// The folder stays empty when no value is read; callers test for that and then leave the dialog's
// own directory alone.
QString AudioManagePage::SavedFolder() const
{
    QString folder;
    CUtility::readDeviceValue(m_productCode, ExportKey(), folder);
    return folder;
}

void AudioManagePage::ShowOverlay(bool visible)
{
    m_overlay->setVisible(visible);
    if (visible) {
        // Raised above the stack and centred: on a page 600 wide the 468 wide overlay starts at
        // (600 - 468) / 2 = 66.
        m_overlay->raise();
        m_overlay->move((width() - m_overlay->width()) / 2, 0);
    }
}

void AudioManagePage::showEvent(QShowEvent* event)
{
    BlockWidget::showEvent(event);
    // BuildRowsInView gives up while the list is not visible, so the rows have to be asked for
    // again when the page appears.
    m_rowsInView->Request();
}

void AudioManagePage::resizeEvent(QResizeEvent* event)
{
    BlockWidget::resizeEvent(event);
    // The overlay covers the whole page height but never less than 510, the minimum height of the
    // pages below it.
    m_overlay->setGeometry((width() - m_overlay->width()) / 2, 0, m_overlay->width(), qMax(510, height()));
    m_rowsInView->Request();
}

// Starts a listing unless m_loaded is set, in which case just the selection is cleared. m_waves is
// not emptied here: OpenWave leaves a recording that is still open as it is, while m_listed is
// built anew.
void AudioManagePage::LoadRecordings()
{
    if (m_loaded) {
        ClearSelection();
        return;
    }
    ShowOverlay(true);
    m_loaded = true;
    // The column is emptied before m_records, because its factory reads the records by row index.
    m_rows->Clear();
    m_records.clear();
    m_items.clear();
    m_selectedName.clear();
    m_pressedAway.clear();
    {
        std::lock_guard<std::mutex> lock(m_waveMutex);
        m_listed.clear();
    }
    m_exportButton->hide();
    m_deleteButton->hide();
    // The flags are reset before the task starts, since ListingTask reads m_aborting from its
    // first loop on and m_loadingFinished at its end.
    m_aborting = false;
    m_loadingFinished = false;
    m_loadingTimer->start();
    // Two listings must not run side by side: both would append to m_listed and list the files
    // twice.
    if (!m_listingFuture.isRunning())
        m_listingFuture = QtConcurrent::run(HandOff::Post([this] { ListingTask(); }));
    ScheduleStorageRefresh();
}

// Runs on a pool thread and touches no widget. It finds the storage path, opens the files one by
// one while collecting what their rows show, hands each open recording on through cachingWave and
// then reports the end of loading.
void AudioManagePage::ListingTask()
{
    HXLOG_INFO(Logger(), "[file] read start");
    QString root = RootPath();
    // The device may not know its storage path yet, so it is asked up to kRootTries times with a
    // pause after each empty answer. A path kept from an earlier listing skips the loop, and an
    // abort ends it before the next try.
    for (int i = 0; root.isEmpty() && i < kRootTries && !m_aborting; ++i) {
        HXLOG_INFO(Logger(), "[file] try get root path");
        if (m_device)
            root = QString::fromStdString(m_device->GetStoragePath());
        if (root.isEmpty())
            QThread::msleep(g_rootRetryMs.load());
    }
    if (root.isEmpty()) {
        HXLOG_INFO(Logger(), "root path is empty");
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_waveMutex);
        m_rootPath = root;
    }
    HXLOG_INFO(Logger(), "root path {}", root.toStdString());
    for (const QFileInfo& info : Recordings(root)) {
        HXLOG_INFO(Logger(), "[file] {}", info.fileName().toStdString());
        if (m_aborting)
            break;
        ClearReadOnly(info.absoluteFilePath());
        // OpenWave locks m_waveMutex itself, so it has to run before the lock taken below for the
        // same file.
        OpenWave(info.fileName());
        // What the rows show, read here rather than on the GUI thread.
        Record listed{info.fileName(), CreationTime(info).toString(QStringLiteral("yyyy-MM-dd hh:mm")), QString()};
        std::lock_guard<std::mutex> lock(m_waveMutex);
        // The recording is missing when the file has vanished or an abort came while it was being
        // opened. The entry then has no duration, and onLoadingFinish leaves it out because
        // m_waves does not know it.
        if (const WaveData* wave = m_waves.value(listed.name))
            listed.duration = RecordingStateBox::FormatDuration(wave->getDurationMsec());
        m_listed.push_back(listed);
    }
    // Copied under the lock and emitted outside it, so that a directly connected slot may call
    // methods that take the same mutex.
    QList<WaveData*> waves;
    {
        std::lock_guard<std::mutex> lock(m_waveMutex);
        waves = m_waves.values();
    }
    for (WaveData* wave : waves) {
        if (m_aborting)
            return;
        emit cachingWave(wave);
    }
    if (!m_loadingFinished.exchange(true))
        emit loadingFinish();
}

// Called by ListingTask on the pool and by onAudioItemClicked on the GUI thread. The lock is held
// from the lookup to the insertion, so that the two cannot open the same file twice. Returns false
// for a recording that is already open or a file that is not there.
bool AudioManagePage::OpenWave(const QString& fileName)
{
    std::lock_guard<std::mutex> lock(m_waveMutex);
    if (m_waves.contains(fileName)) {
        HXLOG_INFO(Logger(), "[file] tile exsited");
        return false;
    }
    const QString path = m_rootPath + "/" + fileName;
    if (m_rootPath.isEmpty() || !QFileInfo::exists(path)) {
        HXLOG_INFO(Logger(), "[file] file not exsited");
        return false;
    }
    auto* wave = new WaveData(QFile::encodeName(path).constData(), [](const char* message) {
        HXLOG_DEBUG(Logger(), "[WaveData] {}", message ? message : "");
    });
    // A recording with an error is logged and still kept, so it gets a row; the export of a single
    // file checks existError() again.
    if (wave->existError())
        HXLOG_INFO(Logger(), "[file] file error {} {} {}", wave->getSampleRate(), wave->getDurationMsec(),
                   wave->getMaxiValue());
    // The flag may have been set while the file was being opened. The recording is then dropped,
    // so that the map gains nothing during an abort.
    if (m_aborting) {
        delete wave;
        return true;
    }
    m_waves.insert(fileName, wave);
    return true;
}

// Adds the rows for what ListingTask has collected. It may run while the listing is still going
// on, when the fallback timer came first, hence the copy of m_listed made under the lock.
void AudioManagePage::onLoadingFinish()
{
    const QString root = RootPath();
    if (root.isEmpty())
        return;
    // The recordings the listing has opened so far, newest first, as it read them from the
    // drive: the GUI thread reads nothing of the drive itself.
    std::vector<Record> listed;
    {
        std::lock_guard<std::mutex> lock(m_waveMutex);
        listed.reserve(m_listed.size());
        for (const Record& entry : m_listed)
            if (m_waves.contains(entry.name))
                listed.push_back(entry);
    }
    // Names already listed are skipped, and a name is added to the set as soon as it is taken, so
    // a duplicate within the new entries makes no second row.
    QSet<QString> known;
    for (const Record& record : qAsConst(m_records))
        known.insert(record.name);
    // The column is told just the number of new rows: with 4 records held and 6 listed, 4 of them
    // known, it appends 2. The records go in first because MakeRow reads them.
    const int before = m_records.size();
    for (Record& entry : listed) {
        if (known.contains(entry.name))
            continue;
        HXLOG_INFO(Logger(), "[file2] {}", entry.name.toStdString());
        // The name must be noted before the next line moves the entry away.
        known.insert(entry.name);
        m_records.push_back(std::move(entry));
    }
    m_rows->Append(m_records.size() - before);
    // The rows in view are made once the list has placed them.
    m_rowsInView->Request();
    m_stack->setCurrentIndex(m_records.isEmpty() ? 1 : 0);
    ShowOverlay(false);
    ClearSelection();
    // The buttons appear even when the list is empty; their click handlers then return without
    // opening a menu.
    m_exportButton->show();
    m_deleteButton->show();
}

// Brings the row widgets in line with the visible band: rows outside it are released, and missing
// ones inside it are made and given their labels.
void AudioManagePage::BuildRowsInView(const QRect& band)
{
    if (!m_list->isVisible() || m_rows->Count() == 0)
        return;
    // The band is in viewport coordinates and the rows are in the column's. With the column
    // scrolled up by 186 pixels, mapTo gives y = -186, so a band starting at 0 becomes one
    // starting at 186, the top of row 2 (2 * 93).
    const QRect inColumn = band.translated(-m_rows->mapTo(m_list->ScrollArea()->viewport(), QPoint(0, 0)));
    // 0 to -1 is an empty range, so the loop at the end does nothing unless RowsIn finds rows.
    int first = 0;
    int last = -1;
    m_rows->RowsIn(inColumn, &first, &last);
    // The callback has to read the title and the pressed state while the widget still exists. Both
    // are kept by name, because the index of a row changes when a row above it is deleted.
    m_rows->ReleaseOutside(first, last, [this](int, QWidget* row) {
        auto* item = static_cast<AudioItemControl*>(row);
        if (item->IsPressed())
            m_pressedAway.insert(item->Title());
        m_items.remove(item->Title());
    });
    for (int i = first; i <= last; ++i)
        if (auto* item = qobject_cast<AudioItemControl*>(m_rows->Row(i)))
            item->Build();
}

// An empty name matches no row, so the click handler releases every pressed row, forgets the
// selection and emits no playback.
void AudioManagePage::ClearSelection()
{
    onAudioItemClicked(QString());
}

// Keeps at most one row pressed and starts playback of a newly chosen recording.
void AudioManagePage::onAudioItemClicked(QString name)
{
    for (auto it = m_items.constBegin(); it != m_items.constEnd(); ++it)
        if (it.key() != name)
            it.value()->SetPressed(false);
    // The loop above reaches just the rows that have a widget. Pressed states noted for released
    // rows are dropped here too, except that of the clicked name, so that no old row comes back
    // pressed.
    const bool pressedAway = m_pressedAway.contains(name);
    m_pressedAway.clear();
    if (pressedAway)
        m_pressedAway.insert(name);
    if (name.isEmpty()) {
        m_selectedName.clear();
        return;
    }
    // A name no longer listed is ignored, and a second click on the selected recording does not
    // start its playback again.
    if (IndexOf(name) < 0 || name == m_selectedName)
        return;
    // Does nothing when the listing has opened the recording already. The result is not needed,
    // because the lookup in the next line tells whether there is something to play.
    OpenWave(name);
    if (WaveData* wave = Wave(name)) {
        emit playback(PathOf(name), wave);
        m_selectedName = name;
    }
}

void AudioManagePage::onExportBtnClicked()
{
    if (m_stack->currentIndex() == 1)
        return;
    // Places the menu above the button with the right edges in line and a gap of 4 pixels. For the
    // 40 wide button and a menu of 120 x 80 the point is (40 - 120, -80 - 4) = (-80, -84), and -80
    // + 120 is the button's right edge again.
    const QSize hint = m_exportMenu->sizeHint();
    m_exportMenu->popup(m_exportButton->mapToGlobal(QPoint(m_exportButton->width() - hint.width(),
                                                           -hint.height() - 4)));
}

void AudioManagePage::onDeleteBtnClicked()
{
    if (m_stack->currentIndex() == 1)
        return;
    const QSize hint = m_deleteMenu->sizeHint();
    m_deleteMenu->popup(m_deleteButton->mapToGlobal(QPoint(m_deleteButton->width() - hint.width(),
                                                           -hint.height() - 4)));
}

void AudioManagePage::recreateBtns()
{
}

void AudioManagePage::ShowOverMask(QWidget* dialog)
{
    // The window is remembered so that HideMask lifts the mask from the same one. If none is
    // found, the dialog is shown without a mask.
    if (BaseMaskWidget* window = BaseMaskWidget::FindParentMaskWidget(dialog, true)) {
        window->showMask();
        m_maskWindow = MaskOwnerRef(window);
    }
    // Changing a window flag hides the widget in Qt, so show() has to come after it.
    dialog->setWindowFlag(Qt::WindowStaysOnTopHint);
    dialog->show();
}

void AudioManagePage::HideMask()
{
    if (BaseMaskWidget* window = m_maskWindow.Get())
        window->hidMask();
}

void AudioManagePage::ShowConfirm(const QString& content, bool all)
{
    // A box left from an earlier question is replaced; deleting a null pointer does nothing.
    delete m_confirmBox.data();
    auto* no = new HXButton(tr("No"));
    no->setObjectName(QStringLiteral("ButtonStyle1"));
    auto* yes = new HXButton(tr("Yes"));
    QPointer<AudioManagePage> self(this);
    QPointer<HXButton> yesGuard(yes);
    // The name is fixed when the question is asked, so a later change of selection cannot turn the
    // answer against another recording.
    const QString name = SelectedName();
    // The callback holds guarded pointers, because it may be called when the page or the button is
    // already gone.
    m_confirmBox = new BaseMessageBoxEx(this, {no, yes}, [self, yesGuard, all, name](HXButton* button) {
        if (!self)
            return true;
        // The box and its mask go before the deletion starts, since deleting everything opens a
        // progress dialog of its own.
        if (self->m_confirmBox)
            self->m_confirmBox->hide();
        self->HideMask();
        if (button == yesGuard.data()) {
            if (all)
                self->DeleteAllRecordings(true);
            else
                self->DeleteRecording(name, true);
        }
        return true;
    });
    m_confirmBox->SetTitle(tr("Warning"), Qt::AlignCenter);
    m_confirmBox->SetContent(content, Qt::AlignHCenter);
    ShowOverMask(m_confirmBox);
}

void AudioManagePage::onDeleteMenuTriggered(QAction* action)
{
    if (action == m_deleteAction) {
        if (m_selectedName.isEmpty()) {
            HXToastControl::ShowToast(this, tr("Please select the file you want to delete before performing the operation"),
                                      2000);
            return;
        }
        ShowConfirm(tr("Audio file can not be recovered after deleted.Are you sure you want to delete this audio?"),
                    false);
    } else if (action == m_deleteAllAction) {
        ShowConfirm(tr("Audios can not be recovered after deleted.Are you sure you want to delete all audios on this"),
                    true);
    }
}

// Takes one recording out of every GUI-side list. An unlisted name is ignored, which covers the
// empty name that onRefreshDelProgress gets when there was nothing to delete.
void AudioManagePage::RemoveRow(const QString& name)
{
    const int index = IndexOf(name);
    if (index < 0)
        return;
    m_items.remove(name);
    m_pressedAway.remove(name);
    if (name == m_selectedName)
        m_selectedName.clear();
    // The list keeps the other rows in their order and never a row that is gone.
    m_records.remove(index);
    m_rows->Remove(index);
    // The rows below moved up into view.
    m_rowsInView->Request();
}

void AudioManagePage::ShowListOrEmpty()
{
    m_stack->setCurrentIndex(m_records.isEmpty() ? 1 : 0);
}

// The name is a reference, and ClearSelection empties m_selectedName before the path is built. A
// caller must therefore pass a copy of its own, as ShowConfirm does, and not m_selectedName
// itself.
void AudioManagePage::DeleteRecording(const QString& name, bool showToast)
{
    emit playStop();
    emit abortCaching();
    ClearSelection();
    const QString path = PathOf(name);
    bool removed = false;
    {
        // The file and its open recording go under one lock. OpenWave takes the same lock and
        // tests that the file exists, so it cannot open the file again in between.
        std::lock_guard<std::mutex> lock(m_waveMutex);
        removed = QFile::remove(path);
        // A recording that cannot be removed stays listed and open.
        if (removed)
            delete m_waves.take(name);
    }
    HXLOG_INFO(Logger(), "delete {} {}", name.toStdString(), removed);
    if (removed) {
        RemoveRow(name);
        ScheduleStorageRefresh();
        ShowListOrEmpty();
    }
    if (showToast)
        HXToastControl::ShowToast(this,
                                  removed ? tr("Delete successfully")
                                          : tr("Deletion failed, the file may be occupied by a third party application, "
                                               "please check and try again."),
                                  2000);
}

// Runs on the GUI thread and leaves the removal to a pool task, which reports every file through
// refreshDelProgress. The abort flag makes a running listing stop and keeps OpenWave from adding
// recordings meanwhile.
void AudioManagePage::DeleteAllRecordings(bool showToast)
{
    m_aborting = true;
    emit abortCaching();
    m_deleteDialog->SetProgress(0);
    m_deleteDialog->show();
    emit playStop();
    ClearSelection();
    if (m_deleteAllFuture.isRunning())
        return;
    // The names are copied here, because m_records belongs to the GUI thread and loses rows while
    // the task runs.
    const QStringList names = RecordNames();
    {
        std::lock_guard<std::mutex> lock(m_waveMutex);
        m_failedDeletions.clear();
    }
    // With no files the task would never report 100, so the final step is called directly.
    if (names.isEmpty()) {
        onRefreshDelProgress(100, QString(), showToast);
        return;
    }
    ProgressDialog* dialog = m_deleteDialog;
    m_deleteAllFuture = QtConcurrent::run(HandOff::Post([this, names, showToast, dialog] {
        const int n = names.size();
        for (int i = 0; i < n; ++i) {
            // The dialog is asked before each file. Once it is no longer active the task ends;
            // files removed until then stay removed.
            dialog->Sync();
            if (!dialog->IsActive())
                return;
            const QString& name = names[i];
            {
                // Locked per file rather than for the whole run, so that the GUI thread can get at
                // the recordings in between. A failure is noted before the signal below, so the
                // slot will find it.
                std::lock_guard<std::mutex> lock(m_waveMutex);
                if (QFile::remove(m_rootPath + "/" + name))
                    delete m_waves.take(name);
                else
                    m_failedDeletions.insert(name);
            }
            // For 3 files the values are 33, 66 and 100. The last is exactly 100 because n / n is
            // 1, and the slot relies on that to finish.
            emit refreshDelProgress(int(float(i + 1) / n * 100), name, showToast);
        }
    }));
}

void AudioManagePage::onRefreshDelProgress(int percent, QString name, bool showToast)
{
    bool failed = false;
    bool anyFailed = false;
    {
        std::lock_guard<std::mutex> lock(m_waveMutex);
        failed = m_failedDeletions.contains(name);
        anyFailed = !m_failedDeletions.isEmpty();
    }
    // A file that could not be removed keeps its row and its open recording.
    if (!failed)
        RemoveRow(name);
    m_deleteDialog->SetProgress(percent);
    ScheduleStorageRefresh();
    if (percent < 100)
        return;
    ShowListOrEmpty();
    // One failure in the run is enough for the failure message, even if the other files were
    // deleted.
    if (showToast)
        HXToastControl::ShowToast(this,
                                  anyFailed ? tr("Deletion failed, the file may be occupied by a third party "
                                                 "application, please check and try again.")
                                            : tr("Delete successfully"),
                                  2000);
}

void AudioManagePage::ScheduleStorageRefresh()
{
    // start() on a running single-shot timer begins the interval anew, so calls in quick
    // succession end in one timeout, kStorageRefreshMs after the last of them.
    m_storageTimer->start();
}

void AudioManagePage::onExoprtMenuTriggered(QAction* action)
{
    if (action == m_exportAction) {
        if (m_selectedName.isEmpty()) {
            HXToastControl::ShowToast(this, tr("Please select the file you want to export before performing the operation"),
                                      2000);
            return;
        }
        const QString name = m_selectedName;
        WaveData* wave = Wave(name);
        // The dialog needs the markers and the length of the recording, so nothing opens for one
        // that is not open or has an error.
        if (!wave || wave->existError())
            return;
        delete m_exportOneDialog.data();
        m_exportOneDialog = new ExportOneConfirmDialog(this);
        m_exportOneDialog->setFixedWidth(600);
        m_exportOneDialog->setObjectName(QStringLiteral("UserDialog"));
        // The saved folder is set before directoryChanged is connected, so this call cannot lead
        // to writing the same value back.
        const QString saved = SavedFolder();
        if (!saved.isEmpty())
            m_exportOneDialog->SetDirectory(saved);
        connect(m_exportOneDialog, &ExportOneConfirmDialog::exportFile, this, &AudioManagePage::onExportOne);
        connect(m_exportOneDialog, &ExportOneConfirmDialog::directoryChanged, this,
                &AudioManagePage::onDirectoryChanged);
        // The lambda holds a guarded pointer, since the dialog it belongs to may have been deleted
        // and replaced by the time it runs.
        QPointer<ExportOneConfirmDialog> dialog = m_exportOneDialog;
        connect(m_exportOneDialog, &ExportOneConfirmDialog::dialogClosed, this,
                [this, dialog] {
                    if (dialog)
                        dialog->hide();
                    HideMask();
                },
                Qt::DirectConnection);
        m_exportOneDialog->SetFileName(name, m_subDeviceName);
        m_exportOneDialog->SetMarkers(wave->getMarkList(), int(wave->getDataLength()), int(wave->getDurationMsec()));
        ShowOverMask(m_exportOneDialog);
    } else if (action == m_exportAllAction) {
        delete m_exportAllDialog.data();
        m_exportAllDialog = new ExportAllConfirmDialog(this);
        m_exportAllDialog->setFixedWidth(600);
        m_exportAllDialog->setObjectName(QStringLiteral("UserDialog"));
        m_exportAllDialog->hide();
        const QString saved = SavedFolder();
        if (!saved.isEmpty())
            m_exportAllDialog->SetDirectory(saved);
        connect(m_exportAllDialog, &ExportAllConfirmDialog::exportAll, this, &AudioManagePage::onExportAll);
        connect(m_exportAllDialog, &ExportAllConfirmDialog::directoryChanged, this,
                &AudioManagePage::onDirectoryChanged);
        QPointer<ExportAllConfirmDialog> dialog = m_exportAllDialog;
        connect(m_exportAllDialog, &ExportAllConfirmDialog::dialogClosed, this, [this, dialog] {
            // Hiding waits 100 ms after the dialog reports its closing. With this as context the
            // call is dropped if the page goes first, and the guarded pointer covers the dialog.
            QTimer::singleShot(100, this, [this, dialog] {
                if (dialog)
                    dialog->hide();
                HideMask();
            });
        });
        ShowOverMask(m_exportAllDialog);
    }
}

// The export dialogs share one folder: a change in either reaches whichever of them exists and is
// stored for this product and sub-device, where SavedFolder finds it next time.
void AudioManagePage::onDirectoryChanged(QString folder)
{
    if (m_exportOneDialog)
        m_exportOneDialog->SetDirectory(folder);
    if (m_exportAllDialog)
        m_exportAllDialog->SetDirectory(folder);
    CUtility::writeDeviceValue(m_productCode, ExportKey(), folder);
}

// Exports from start to end of one recording on a pool thread. A second request while one is
// running is ignored.
void AudioManagePage::onExportOne(QString name, QString folder, QString fileName, QString extension, int start,
                                  int end, bool deleteAfter)
{
    emit playPause();
    WaveData* wave = Wave(name);
    if (!wave || m_exportOneFuture.isRunning())
        return;
    // Kept for ShowExportFailure, which measures the free space of this folder.
    m_exportFolder = folder;
    m_exportDialog->SetProgress(0);
    m_exportDialog->show();
    // Only a whole recording may be removed after its export.
    const bool whole = start <= 0 && end >= int(wave->getDataLength());
    // For a data length of 1000, the range 0 to 1000 is whole and 10 to 1000 is not; the latter
    // keeps the recording even when deleteAfter is set.
    const bool removeAfter = deleteAfter && whole;
    ProgressDialog* dialog = m_exportDialog;
    m_exportOneFuture = QtConcurrent::run(HandOff::Post([this, wave, name, folder, fileName, extension, start, end, removeAfter,
                                           dialog] {
        const QString target = FreeTarget(folder, fileName, extension);
        // Progress is capped at 99 because the slot takes 100 as success, shows the message and
        // may delete the recording. That must wait until the result is known.
        const int result = wave->exportWavePart(QFile::encodeName(target).constData(), start, end,
                                                [this, name, removeAfter, dialog](int percent) {
                                                    // 100 follows the task's own result.
                                                    emit refreshExportOneProgress(name, qMin(percent, 99), removeAfter);
                                                    dialog->Sync();
                                                    return dialog->IsActive();
                                                });
        // 1 is the one result taken as success.
        if (result == 1) {
            emit refreshExportOneProgress(name, 100, removeAfter);
            return;
        }
        // The slot recognises a failure by a negative value, so a negative result is passed on as
        // it is and others become -1: -3 stays -3, and 0 gives -1.
        emit refreshExportOneProgress(name, result < 0 ? result : -1, false);
        // Removes what a failed export may have left. FreeTarget chose a name that was not in use,
        // so this is not meant to touch a file from before.
        QFile::remove(target);
    }));
}

void AudioManagePage::onExportAll(QString folder, bool deleteAfter)
{
    emit playPause();
    m_exportFolder = folder;
    m_exportDialog->SetProgress(0);
    m_exportDialog->show();
    // Set here and cleared by the task when it ends; a second request finds it set and starts
    // nothing.
    if (m_exportAllRunning.exchange(true))
        return;
    const QStringList names = RecordNames();
    const QString root = RootPath();
    ProgressDialog* dialog = m_exportDialog;
    m_exportAllFuture = QtConcurrent::run(HandOff::Post([this, names, root, folder, deleteAfter, dialog] {
        const int n = names.size();
        // The loop is left with break and not with return, so that the running flag below is
        // cleared on every way out. After a cancel 100 is not reported, so no recordings are
        // deleted.
        for (int i = 0; i < n; ++i) {
            dialog->Sync();
            if (!dialog->IsActive())
                break;
            const QString& name = names[i];
            // The extension is cut off so that the number goes before it: if a.WAV exists in the
            // folder, the copy is named a(1).WAV.
            QString base = name;
            if (base.endsWith(QStringLiteral(".WAV"), Qt::CaseSensitive))
                base.chop(4);
            QString target = folder + "/" + name;
            for (int k = 1; QFileInfo::exists(target); ++k)
                target = folder + "/" + base + QStringLiteral("(%1)").arg(k) + QStringLiteral(".WAV");
            // QFile::copy does not overwrite. The first failure ends the run with -2 and the
            // file's name; copies already made stay in the folder.
            if (!QFile::copy(root + "/" + name, target)) {
                emit refreshExportAllProgress(-2, false, name);
                break;
            }
            emit refreshExportAllProgress(int(float(i + 1) / n * 100), deleteAfter, QString());
        }
        // With no recordings the loop reports nothing, so the end is reported here.
        if (n == 0)
            emit refreshExportAllProgress(100, deleteAfter, QString());
        m_exportAllRunning = false;
    }));
}

// 100 means finished, a negative value is an error code and anything else is progress. The
// deletion after an export is told to show no message of its own.
void AudioManagePage::onRefreshExportOneProgress(QString name, int value, bool deleteAfter)
{
    if (value == 100) {
        m_exportDialog->SetProgress(100);
        HXToastControl::ShowToast(this, tr("Audio export successfully!"), 2000);
        if (deleteAfter)
            DeleteRecording(name, false);
    } else if (value < 0) {
        m_exportDialog->hide();
        HXLOG_INFO(Logger(), "export error code: {}", value);
        ShowExportFailure(name, value, false);
    } else {
        m_exportDialog->SetProgress(value);
    }
}

void AudioManagePage::onRefreshExportAllProgress(int value, bool deleteAfter, QString failedName)
{
    if (value == 100) {
        m_exportDialog->SetProgress(100);
        HXToastControl::ShowToast(this, tr("Audio export successfully!"), 2000);
        // Reached just when every file was copied, since a failure or a cancel ends the task
        // before it reports 100.
        if (deleteAfter)
            DeleteAllRecordings(false);
    } else if (value < 0) {
        m_exportDialog->hide();
        ShowExportFailure(failedName, value, true);
    } else {
        m_exportDialog->SetProgress(value);
    }
}

void AudioManagePage::ShowExportFailure(const QString& name, int value, bool all)
{
    QString message = tr("Audio export failed,please keep USB connection in stable and try again");
    // A single export is always measured. For export all, the failed file must be known and the
    // folder must still exist, or there would be nothing to compare.
    const bool measure = !all || (!name.isEmpty() && QFileInfo(m_exportFolder).isDir());
    if (measure) {
        const qint64 freeBytes = MicSetPageSupport::FreeBytes(m_exportFolder);
        const qint64 size = QFileInfo(PathOf(name)).size();
        HXLOG_INFO(Logger(), "export fail file: {} Export path free size: {} {} {} {}", name.toStdString(), freeBytes,
                   size, value, freeBytes - size);
        // With 40 MB free and a 50 MB file, 40 <= 50 selects the disk space message. For -2, the
        // code of a failed copy, it is also chosen when no more than kSpareBytes would be left
        // over. The size is that of the whole recording, even if a part was exported.
        if (freeBytes <= size || (value == -2 && freeBytes - size <= kSpareBytes))
            message = tr("There is not enough disk space, please clean up the disk space or change the file save path "
                         "and re-export.");
    }
    const QPixmap icon(QStringLiteral(":/Images/Images/Common/Icons/MessageBoxIcon/Warning.svg"));
    HXMessageBoxEx::ExecWithIcon(this, icon, icon.width(), icon.height(), QString(), message, 4);
}

// Uses labels, actions and dialogs without testing them, so the constructor calls it after making
// them all.
void AudioManagePage::RetranslateUi()
{
    m_emptyLabel->setText(tr("No audio files"));
    m_exportAction->setText(tr("Export"));
    m_exportAllAction->setText(tr("Export All"));
    m_deleteAction->setText(tr("Delete"));
    m_deleteAllAction->setText(tr("Delete All"));
    m_loadingLabel->setText(tr("Loading"));
    m_deleteDialog->SetMessage(tr("Deleting"));
    m_exportDialog->SetMessage(tr("Exporting"));
}
