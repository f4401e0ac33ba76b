/*
 * Keeps a grid of light items whose row widgets come and go. A stored recording's item is either
 * in m_pending, with the data to build its row, or in m_made, with the row standing; RowOf moves
 * it to the second, ReleaseRow back. Files and the recordings config are changed first, and the
 * items follow once that has worked. m_listLock covers short lookups and list edits and is not
 * recursive, so it is let go before a dialog, processEvents or a call that takes it again. A new
 * recording passes through BeginRecording, EndRecording and OnProcessAudioFinished, which swaps
 * its item for a stored one.
 */
#include "HXViews/CoreViews/ASRViews/AsrFileList/AsrFileListView.h"

#include "BackService/AsrBackService/AsrTranscribeTool.h"
#include "BackService/AsrBackService/AsrTranscribeToolManager.h"
#include "BackService/AsrBackService/RecordingFiles.h"
#include "BackService/UserConfig.h"
#include "ConfigManager/DataPath.h"
#include "Controls/BaseMessageBox.h"
#include "Controls/HXLineEditEx.h"
#include "Controls/IconLabel.h"
#include "Controls/IconPixmap.h"
#include "Controls/NoFocusFrameDelegate.h"
#include "Controls/RowsInView.h"
#include "HXViews/CoreViews/ASRViews/AsrFileList/Items/AsrFileItem.h"
#include "HXViews/CoreViews/ASRViews/AsrFileList/Items/AsrRecordingListItem.h"
#include "WebApi/HXEventTrackType.h"
#include "WebApi/IEventTrack.h"

#include <HXEventBus/EventBus.h>
#include <HXLogger/HXLogger.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kItemHeight = 106;
// Rows made as their items are added, before the list has a size: more than a window shows.
constexpr int kRowsAtOnce = 12;
// The Id of a stored recording's item.
constexpr int kIdRole = Qt::UserRole;
// The recording's mode, held on the item so that SetItemDisplayMode can filter recordings whose
// rows are not made.
constexpr int kModeRole = Qt::UserRole + 1;

} // namespace

// Builds both pages, then connects the transcription manager and the event bus. The view starts on
// the empty page and holds no recordings until AddItem is called.
AsrFileListView::AsrFileListView(std::shared_ptr<HXLog::HXLogger> logger,
                                 std::shared_ptr<ConfigManager<AsrAudioInfoConfig>> recordings,
                                 std::shared_ptr<IEventTrack> tracker, QWidget* parent)
    : HXWidgetBase(parent), m_logger(std::move(logger)), m_recordings(std::move(recordings)),
      m_tracker(std::move(tracker))
{
    AsrModels::RegisterAsrMetaTypes();
    // Queued connections find argument types by name, so the type is registered under the
    // spellings that signals may use.
    qRegisterMetaType<AsrModels::AsrAudioInfo>("AsrAudioInfo");
    qRegisterMetaType<AsrModels::AsrAudioInfo>("AsrAudioInfo&");
    if (!m_logger)
        m_logger = HXLog::CreateLogger("AsrView");
    setObjectName("AsrFileListView");

    m_list = new QListWidget(this);
    m_list->setObjectName("AsrFileListWidget");
    m_list->setFlow(QListView::LeftToRight);
    m_list->setWrapping(true);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setDragEnabled(false);
    m_list->setDragDropMode(QAbstractItemView::NoDragDrop);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setSpacing(8);
    m_list->setContentsMargins(0, 0, 0, 0);
    m_list->setAutoScroll(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setItemDelegate(new NoFocusFrameDelegate(m_list));
    // Rows coming into view are made before the list paints them; one line of rows beyond either
    // edge, so that a scroll step finds them made.
    m_rowsInView = new RowsInView(m_list, kItemHeight + 2 * m_list->spacing(),
                                  [this](const QRect& band) { MakeRowsInView(band); }, this);

    m_emptyPage = new QWidget(this);
    m_emptyPage->setObjectName("AsrFileListEmptyPage");
    auto* empty = new QVBoxLayout(m_emptyPage);
    empty->setSpacing(0);
    // The stretches above and below are equal, so the 50 pixel bottom margin lifts the block 25
    // pixels above the middle of the page.
    empty->setContentsMargins(0, 0, 0, 50);
    m_emptyImage = new QLabel(m_emptyPage);
    const QString picture = QStringLiteral(":/Images/Images/Dongle6150/icons/norecording@3x.png");
    // Decoded when first shown: the list is built at start, hidden.
    SetScaledPictureOnFirstShow(m_emptyImage, picture);
    m_emptyImage->setScaledContents(true);
    // The bitmap is three times the size it is shown at: one 480 pixels wide gives a label of 160
    // by 160.
    const int side = BitmapSize(picture).width() / 3;
    m_emptyImage->setFixedSize(side, side);
    m_emptyText = new QLabel(m_emptyPage);
    m_emptyText->setObjectName("AsrFileListEmptyText");
    m_emptyText->setStyleSheet("font-size: 16px;font-weight: 400;");
    m_emptyLink = new QLabel(m_emptyPage);
    m_emptyLink->setObjectName("AsrFileListEmptyLink");
    m_emptyLink->setOpenExternalLinks(true);
    empty->addStretch();
    empty->addWidget(m_emptyImage, 0, Qt::AlignHCenter);
    empty->addSpacing(16);
    empty->addWidget(m_emptyText, 0, Qt::AlignHCenter);
    empty->addSpacing(8);
    empty->addWidget(m_emptyLink, 0, Qt::AlignHCenter);
    empty->addStretch();

    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(4, 0, 8, 0);
    m_stack->addWidget(m_list);
    m_stack->addWidget(m_emptyPage);
    // This blank item stays last for the life of the list. It has no Id, so lookups pass it by,
    // and a count of 1 means that there are no recordings.
    m_list->addItem(new QListWidgetItem);
    m_stack->setCurrentIndex(1);
    RetranslateUi();

    AsrTranscribeToolManager* manager = AsrTranscribeToolManager::GetInstance();
    // The job signals name a recording by Id. RowOf makes its row if it is still pending and marks
    // it kept, so that the job's status has a widget to live in and is not dropped by scrolling.
    connect(manager, &AsrTranscribeToolManager::TranscribeStart, this, [this](QString id) {
        std::lock_guard<std::mutex> lock(m_listLock);
        if (AsrFileItem* row = RowOf(FindItem(id)))
            row->OnTranscribeStart();
    });
    connect(manager, &AsrTranscribeToolManager::TranscribeProgress, this, [this](QString id, int percent) {
        std::lock_guard<std::mutex> lock(m_listLock);
        if (AsrFileItem* row = RowOf(FindItem(id)))
            row->OnTranscribeProgress(percent);
    });
    connect(manager, &AsrTranscribeToolManager::TranscribeFinished, this,
            [this](QString id, AsrModels::AsrTranscribeResult result) {
                {
                    // The lock covers only the row's update; it is released before the tracker is
                    // called.
                    std::lock_guard<std::mutex> lock(m_listLock);
                    if (AsrFileItem* row = RowOf(FindItem(id)))
                        row->OnTranscribeFinished(result);
                }
                // A stopped job is reported neither as success nor as failure. Other results count
                // as failures and send the result's number as the value.
                if (result == AsrModels::Success)
                    Track(HXEventTrackType::RECORDING_TRANSLIT_SUCCESS, 1);
                else if (result != AsrModels::Stopped)
                    Track(HXEventTrackType::RECORDING_TRANSLIT_FAIL, 1, QString::number(int(result)));
            });
    connect(manager, &AsrTranscribeToolManager::Uinited, this, [this] {
        std::lock_guard<std::mutex> lock(m_listLock);
        // Rows not made yet have no status to clear.
        for (int i = 0; i < m_list->count(); ++i) {
            // The cast gives null for the recording row, and for the blank item, which has no
            // widget, so both are passed over.
            if (auto* row = qobject_cast<AsrFileItem*>(m_list->itemWidget(m_list->item(i))))
                row->ClearTranscribeStatus();
        }
    });
    // From here on onEvent can be called; the destructor ends this with RemoveRegistrations.
    EventBus::Global().AddHandler<EventModels::TranscribeEnableEvent>(*this);
}

AsrFileListView::~AsrFileListView()
{
    // No rows are made while the view goes.
    delete m_rowsInView;
    m_rowsInView = nullptr;
    // Done in the destructor's body, while m_pending, which onEvent writes, still exists.
    RemoveRegistrations();
}

// Does the storing half of OnProcessAudioFinished. With no recording item, or when FinishAtExit
// has no result to give, the config is left as it is and false is returned; otherwise the result
// is that of the config update.
bool AsrFileListView::StoreProcessingAtExit()
{
    AsrRecordingListItem* row = RecordingRow();
    AsrModels::AsrAudioInfo info;
    if (!row || !row->FinishAtExit(info))
        return false;
    return m_recordings->UpdateConfig(
        [&info](AsrAudioInfoConfig& config) { config.AsrAudioInfos.insert(config.AsrAudioInfos.begin(), info); });
}

// Only pending entries are changed here; rows that exist are not touched by this handler.
void AsrFileListView::onEvent(EventModels::TranscribeEnableEvent& event)
{
    // The rows made later start as the made ones are now.
    for (PendingRow& pending : m_pending)
        pending.showTranscribe = event.Enabled;
}

void AsrFileListView::RetranslateUi()
{
    m_emptyText->setText(tr("No Recordings yet."));
    const QString address = tr("https://www.example.com/helmix/how-to-record");
    // The three values go in with a single arg call, so a percent sign in the translated address
    // or text is not taken for a placeholder. Both are escaped because a translation may hold
    // characters that mean something in HTML.
    m_emptyLink->setText(QString("<a style=\"text-decoration:none;color:%1\" href=\"%2\">%3</a>")
                             .arg("#128fff", address.toHtmlEscaped(), (tr("How to start recording?") + " >>").toHtmlEscaped()));
}

int AsrFileListView::CurrentPage() const
{
    return m_stack->currentIndex();
}

// Null when no recording runs or is processed, so callers can use the result as their test for
// that.
AsrRecordingListItem* AsrFileListView::RecordingRow() const
{
    return m_recordingItem ? qobject_cast<AsrRecordingListItem*>(m_list->itemWidget(m_recordingItem)) : nullptr;
}

// Each row is fetched with RowOf's default keep, so after this call no row standing at that moment
// is let go by scrolling. The blank and recording items give null and are left out.
QList<AsrFileItem*> AsrFileListView::Rows()
{
    QList<AsrFileItem*> rows;
    for (int i = 0; i < m_list->count(); ++i) {
        if (AsrFileItem* row = RowOf(m_list->item(i)))
            rows << row;
    }
    return rows;
}

bool AsrFileListView::HasRow(const QString& audioId) const
{
    return FindItem(audioId) != nullptr;
}

// Finds the row in three steps: a made item returns its widget, a pending one is built now, and an
// item in neither set, such as the blank or the recording one, gives null.
AsrFileItem* AsrFileListView::RowOf(QListWidgetItem* item, bool keep)
{
    if (!item)
        return nullptr;
    AsrFileItem* row = nullptr;
    if (m_made.contains(item)) {
        row = qobject_cast<AsrFileItem*>(m_list->itemWidget(item));
    } else {
        const auto pending = m_pending.find(item);
        if (pending == m_pending.end())
            return nullptr;
        // Copied out first, because erasing the entry destroys the value that MakeRow needs.
        // Erasing before making also keeps the item from being in both sets.
        const PendingRow made = pending.value();
        m_pending.erase(pending);
        row = MakeRow(item, made.info, made.showTranscribe);
    }
    // A kept item stays exempt from ReleaseRow until its recording is deleted. MakeRowsInView
    // passes false, so rows that were merely scrolled past can go again.
    if (row && keep)
        m_kept.insert(item);
    return row;
}

// Builds the widget for an item that is already in the list, since setItemWidget needs the item's
// place there. The caller sees to it that the item is not in m_pending.
AsrFileItem* AsrFileListView::MakeRow(QListWidgetItem* item, const AsrModels::AsrAudioInfo& info, bool showTranscribe)
{
    auto* row = new AsrFileItem(showTranscribe, m_list);
    // Filled before the connections below are made, so nothing the row emits while it is filled
    // can start a rename or a deletion.
    row->SetAudioInfo(info);
    m_list->setItemWidget(item, row);
    m_made.insert(item);
    // All these connections have the view as receiver, the lambdas too, which lets ReleaseRow cut
    // them with one disconnect.
    connect(row, &AsrFileItem::DeleteAsrFile, this, &AsrFileListView::OnDeleteRequested);
    connect(row, &AsrFileItem::MouseDoubleClick, this, [this](AsrModels::AsrAudioInfo played) {
        Track(HXEventTrackType::RECORDING_FILE_CLICK, 0);
        emit PlayAsrAudio(played);
    });
    connect(row, &AsrFileItem::NameChanged, this, [this, row] { OnNameChanged(row); });
    connect(row, &AsrFileItem::RenameButtonReleased, this,
            [this] { Track(HXEventTrackType::RECORDING_RENAME_CLICK, 0); });
    return row;
}

// The reverse of RowOf's making step: saves what MakeRow needs and returns the item to m_pending.
// State beyond the recording and the transcribe choice is lost, so the caller must pick rows that
// hold none.
void AsrFileListView::ReleaseRow(QListWidgetItem* item, AsrFileItem* row)
{
    // Made again as it is now: its recording (renamed or not) and whether it offers transcribing.
    m_pending.insert(item, PendingRow{row->AudioInfo(),
                                      row->ActionStack()->currentIndex() != AsrFileItem::NoActionPage});
    m_made.remove(item);
    // The widget lives on until its deferred deletion; cut off now, it can no longer send requests
    // for an item that counts as pending.
    row->disconnect(this);
    // Deletes the row later.
    m_list->removeItemWidget(item);
}

// Works in two passes: first makes pending rows that meet the band, then, if too many stand,
// releases those far from it. The rectangles are in viewport coordinates, as visualItemRect gives
// them.
void AsrFileListView::MakeRowsInView(const QRect& view)
{
    if (m_stack->currentIndex() != 0)
        return;
    // Gathered first, because RowOf erases from m_pending, which must not change while it is
    // walked.
    QList<QListWidgetItem*> inView;
    for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it) {
        if (!it.key()->isHidden() && m_list->visualItemRect(it.key()).intersects(view))
            inView << it.key();
    }
    // No lock: the scroll bar may move while a caller holds it, on this same thread.
    for (QListWidgetItem* item : qAsConst(inView))
        RowOf(item, false);

    // Rows within two pages of the band stay, so that a step back finds them made; the others go
    // once more rows are made than that region holds.
    const int pages = 2 * m_list->viewport()->height();
    // With a viewport 600 high and a band 844 high, the kept region reaches 1200 further each way
    // and is 3244 high.
    const QRect keep = view.adjusted(0, -pages, 0, pages);
    const int line = kItemHeight + 2 * m_list->spacing();
    // The inner limit avoids dividing by zero or a negative width when the list is very narrow;
    // the outer one keeps at least one column, so the budget cannot be zero.
    const int columns = std::max(1, m_list->viewport()->width() / std::max(1, ItemSize().width() + 2 * m_list->spacing()));
    // For that region, 3244 / 122 gives 26 full lines; one more for the cut line makes 27, and
    // with two columns the budget is 54 rows. Kept rows are not counted against it.
    const int budget = (keep.height() / line + 1) * columns;
    // Nothing is out of view before the list is shown and laid out.
    if (!m_list->isVisible() || m_made.size() - m_kept.size() <= budget)
        return;
    QWidget* focus = QApplication::focusWidget();
    // Gathered first here too: ReleaseRow removes items from m_made, the set being walked.
    QList<QPair<QListWidgetItem*, AsrFileItem*>> away;
    for (QListWidgetItem* item : qAsConst(m_made)) {
        // Rows the filter hides keep theirs: they come back at once.
        if (m_kept.contains(item) || item->isHidden() || m_list->visualItemRect(item).intersects(keep))
            continue;
        auto* row = qobject_cast<AsrFileItem*>(m_list->itemWidget(item));
        // These states live in the widget alone and PendingRow cannot carry them: a running job, a
        // visible status, a press in progress or a name being typed would vanish with the row.
        if (!row || row->IsTranscribing() || row->isDown() || row->StatusPill()->isVisibleTo(row) ||
            (focus && focus == row->NameEdit()))
            continue;
        away.append({item, row});
    }
    for (const auto& gone : qAsConst(away))
        ReleaseRow(gone.first, gone.second);
}

QString AsrFileListView::TranscriptTextPath(const QString& mixPath)
{
    return AsrTranscribeTool::TranscriptPath(mixPath);
}

// Does nothing without a tracker, so callers need not check for one.
void AsrFileListView::Track(int eventId, int operation, const QVariant& value)
{
    if (m_tracker)
        m_tracker->Track(eventId, operation, value);
}

void AsrFileListView::resizeEvent(QResizeEvent* event)
{
    HXWidgetBase::resizeEvent(event);
    // The hints depend on the list's width, so they are renewed before the rows in view are asked
    // for.
    UpdateItemSizes();
    // After the list has laid its items out at the new size.
    m_rowsInView->Request();
}

QSize AsrFileListView::ItemSize() const
{
    // Leaves room for two columns: in a list 850 wide an item is 400, or 416 with 8 of spacing on
    // both sides. Two take 832, and the 18 left over do not depend on the width, save for
    // rounding.
    return QSize(m_list->width() / 2 - 25, kItemHeight);
}

// Covers the recording and blank items as well, since the row budget in MakeRowsInView reckons
// with one size for all.
void AsrFileListView::UpdateItemSizes()
{
    const QSize hint = ItemSize();
    for (int i = 0; i < m_list->count(); ++i) {
        if (m_list->item(i)->sizeHint() != hint)
            m_list->item(i)->setSizeHint(hint);
    }
}

// The blank item accounts for the 1. Items hidden by the filter and a running recording count too,
// so a filter that hides every row leaves the list page up.
void AsrFileListView::itemCountChanged()
{
    m_stack->setCurrentIndex(m_list->count() <= 1 ? 1 : 0);
}

QListWidgetItem* AsrFileListView::FindItem(const QString& audioId) const
{
    // The blank item's Id reads as an empty string, so an empty search must end here or it would
    // match that item.
    if (audioId.isEmpty())
        return nullptr;
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem* item = m_list->item(i);
        // The recording item is ruled out by pointer, as it carries no Id of its own. If two items
        // had the same Id, the first in display order would be returned.
        if (item != m_recordingItem && item->data(kIdRole).toString() == audioId)
            return item;
    }
    return nullptr;
}

QListWidgetItem* AsrFileListView::getItem(QString audioId)
{
    return FindItem(audioId);
}

// Asking for a row this way makes it if needed and keeps it made from then on.
AsrFileItem* AsrFileListView::getAsrFileItem(QString audioId)
{
    return RowOf(FindItem(audioId));
}

// Takes m_listLock itself, so it must not be called with the lock held. The item joins the list
// first and is then given a row or an entry in m_pending.
void AsrFileListView::AddItem(AsrModels::AsrAudioInfo asrAudioInfo, bool bShowTranscribeButton, bool bfirst)
{
    // Filled before it joins the list: changes after would each tell the view.
    auto* item = new QListWidgetItem;
    item->setData(kIdRole, asrAudioInfo.Id);
    item->setData(kModeRole, asrAudioInfo.RecordingMode);
    const QSize hint = ItemSize();
    item->setSizeHint(hint);
    {
        std::lock_guard<std::mutex> lock(m_listLock);
        // Without bfirst the item goes just before the blank one: in a list of 5 items it gets
        // index 4 and the blank moves to 5.
        m_list->insertItem(bfirst ? 0 : m_list->count() - 1, item);
    }
    // The first rows and one added on top are made now; the others when they come into view.
    if (bfirst || m_list->count() - int(m_pending.size()) <= kRowsAtOnce + 1) {
        // The count includes the new item and the blank one, hence the extra 1. With no recording
        // running, the twelfth row gives 13 and is made at once; the thirteenth gives 14 and
        // waits.
        MakeRow(item, asrAudioInfo, bShowTranscribeButton);
    } else {
        m_pending.insert(item, PendingRow{asrAudioInfo, bShowTranscribeButton});
        m_rowsInView->Request();
    }
    itemCountChanged();
    // Every item has the same size: the blank last one too.
    QListWidgetItem* blank = m_list->item(m_list->count() - 1);
    if (blank->sizeHint() != hint)
        blank->setSizeHint(hint);
}

void AsrFileListView::BeginRecording(std::shared_ptr<AsrModels::AsrRecordingInfo> asrRecordingInfo)
{
    // One recording at a time: the item stays until processing has finished, and a call before
    // then is ignored.
    if (m_recordingItem)
        return;
    m_recordingItem = new QListWidgetItem;
    auto* row = new AsrRecordingListItem(m_list);
    row->BeginRecording(std::move(asrRecordingInfo));
    row->SetRecodState(Ready);
    connect(row, &AsrRecordingListItem::ProcessAudioFinished, this, &AsrFileListView::OnProcessAudioFinished);
    {
        std::lock_guard<std::mutex> lock(m_listLock);
        m_list->insertItem(0, m_recordingItem);
    }
    // Comes after the insertion, because the list can attach a widget only to an item it already
    // holds.
    m_list->setItemWidget(m_recordingItem, row);
    // The recording item makes the count at least 2, so the list page is right even with no stored
    // recordings.
    m_stack->setCurrentIndex(0);
    UpdateItemSizes();
}

void AsrFileListView::OnRecordingStatusChanged(RecordingState state)
{
    if (AsrRecordingListItem* row = RecordingRow())
        row->SetRecodState(state);
}

void AsrFileListView::OnRecordingNameChanged(QString name)
{
    if (AsrRecordingListItem* row = RecordingRow())
        row->SetName(name);
}

void AsrFileListView::EndRecording(bool bShowTranscribeButton)
{
    // Remembered because the stored row is made only later, when OnProcessAudioFinished passes it
    // to AddItem.
    m_showTranscribe = bShowTranscribeButton;
    if (AsrRecordingListItem* row = RecordingRow())
        row->EndRecording();
}

bool AsrFileListView::IsProcessing()
{
    return m_recordingItem != nullptr;
}

// Expects m_recordingItem to be set, and takes the lock itself.
void AsrFileListView::RemoveRecordingRow()
{
    QWidget* widget = m_list->itemWidget(m_recordingItem);
    std::lock_guard<std::mutex> lock(m_listLock);
    // Deferred, since the row's own finished signal leads here and the row may still be in the
    // middle of emitting it.
    if (widget)
        widget->deleteLater();
    m_list->removeItemWidget(m_recordingItem);
    // takeItem hands the item back to the caller, so it has to be deleted here. Clearing the
    // pointer afterwards is what lets BeginRecording accept the next recording.
    delete m_list->takeItem(m_list->row(m_recordingItem));
    m_recordingItem = nullptr;
}

// On failure nothing is stored and the recording row simply goes. The signal at the end is emitted
// in either case, after the item is gone, so a listener that asks IsProcessing then gets false.
void AsrFileListView::OnProcessAudioFinished(bool ret, AsrModels::AsrAudioInfo asrInfo)
{
    if (m_recordingItem) {
        if (ret) {
            m_recordings->UpdateConfig([&asrInfo](AsrAudioInfoConfig& config) {
                config.AsrAudioInfos.insert(config.AsrAudioInfos.begin(), asrInfo);
            });
            // Added before the recording row is removed, so the count stays above 1 and the view
            // does not flip to the empty page in between.
            AddItem(asrInfo, m_showTranscribe, true);
        }
        RemoveRecordingRow();
    }
    itemCountChanged();
    UpdateItemSizes();
    emit ProcessAudioFinished();
}

void AsrFileListView::SetItemDisplayMode(QList<AsrModels::AsrRecordingMode> modes)
{
    // Decided under the lock; applied one by one outside it, since the events processed between
    // two rows may reach the handlers that take the lock.
    QStringList ids;
    {
        std::lock_guard<std::mutex> lock(m_listLock);
        for (int i = 0; i < m_list->count(); ++i) {
            QListWidgetItem* item = m_list->item(i);
            // The recording row and the blank item are not collected, so no filter hides them.
            if (item != m_recordingItem && !item->data(kIdRole).toString().isEmpty())
                ids << item->data(kIdRole).toString();
        }
    }
    for (const QString& id : qAsConst(ids)) {
        bool changed = false;
        {
            std::lock_guard<std::mutex> lock(m_listLock);
            // Looked up again by Id in each round: events processed after an earlier row may have
            // deleted this item, and a stored pointer would dangle.
            QListWidgetItem* item = FindItem(id);
            if (!item)
                continue;
            // A recording stays visible only if its mode is in the list, so an empty list hides
            // all stored recordings.
            const bool hide = !modes.contains(AsrModels::AsrRecordingMode(item->data(kModeRole).toInt()));
            if (item->isHidden() != hide) {
                item->setHidden(hide);
                changed = true;
            }
        }
        if (changed)
            QCoreApplication::processEvents();
    }
    // Rows the filter brought into view or took out of it.
    m_rowsInView->Request();
}

void AsrFileListView::OnDeleteRequested(const AsrFileItem* row)
{
    if (!row)
        return;
    // Copied before the dialog opens: its event loop may destroy the row, so from there on only
    // the copy is used.
    const AsrModels::AsrAudioInfo info = row->AudioInfo();
    Track(HXEventTrackType::RECORDING_DEL_FILE_CLICK, 0);
    HXLOG_INFO(m_logger, "AsrFileListView: delete asked for {}", info.Name.toStdString());
    BaseMessageBox box(this, tr("Recording cannot be stored once you delete it"), tr("Warning"),
                       BaseMessageBox::Yes | BaseMessageBox::No, 0,
                       Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    const int answer = ExecDialogWithMask(&box);
    if (answer == BaseMessageBox::ResultYes || answer == BaseMessageBox::ResultYesTicked) {
        DeleteAudio(info.Id);
        return;
    }
    HXLOG_INFO(m_logger, "AsrFileListView: delete of {} cancelled", info.Name.toStdString());
    Track(HXEventTrackType::RECORDING_DEL_FILE_CANCEL, 0);
}

// Takes the recording off the disk and out of the config, then out of the list. If the mix file
// cannot be removed, the item stays, so the user can try again.
void AsrFileListView::DeleteAudio(QString audioId)
{
    QListWidgetItem* item = FindItem(audioId);
    if (!item)
        return;
    // A row not made yet has no transcription running.
    auto* row = qobject_cast<AsrFileItem*>(m_list->itemWidget(item));
    const auto pending = m_pending.constFind(item);
    if (!row && pending == m_pending.constEnd())
        return;
    // A pending recording is deleted from its saved data; no row is built just to be removed.
    const AsrModels::AsrAudioInfo info = row ? row->AudioInfo() : pending.value().info;
    HXLOG_INFO(m_logger, "AsrFileListView::DeleteAudio: deleting {}", info.Id.toStdString());
    if (row && row->IsTranscribing()) {
        HXLOG_WARN(m_logger, "AsrFileListView::DeleteAudio: {} is being transcribed", info.Id.toStdString());
        ShowMessageBox(this, tr("Unable to delete file while transcribing"), tr("Warning"));
        return;
    }
    if (!OnDeleteAsrFile(info)) {
        HXLOG_WARN(m_logger, "AsrFileListView::DeleteAudio: {} not deleted", info.Id.toStdString());
        return;
    }
    Track(HXEventTrackType::RECORDING_DEL_FILE_SUCCESS, 0);
    HXLOG_INFO(m_logger, "AsrFileListView::DeleteAudio: {} deleted", info.Id.toStdString());
    {
        std::lock_guard<std::mutex> lock(m_listLock);
        // The box above ran an event loop: look the row up again.
        item = FindItem(audioId);
        if (item) {
            // Deferred, because a deletion asked for from the row starts in that row's own signal.
            if (QWidget* widget = m_list->itemWidget(item))
                widget->deleteLater();
            m_list->removeItemWidget(item);
            // The pointer leaves all three containers before the item is deleted; a stale one
            // would be dereferenced by the next MakeRowsInView.
            m_pending.remove(item);
            m_made.remove(item);
            m_kept.remove(item);
            delete m_list->takeItem(m_list->row(item));
        }
        if (m_list->count() <= 1)
            m_stack->setCurrentIndex(1);
    }
    // The rows below moved up into view.
    m_rowsInView->Request();
    // The states go by the recording's Id: a state without an AsrID yet belongs to no other one.
    if (UserConfig::IsLoggedIn())
        UserConfig::RemoveAsrTranscribeInfosOfRecording(info.Id);
}

bool AsrFileListView::OnDeleteAsrFile(AsrModels::AsrAudioInfo asrInfo)
{
    // A path that is empty or no longer exists counts as removed, so a recording whose files are
    // partly gone can still be deleted.
    auto removeLogged = [this](const QString& path) {
        if (path.isEmpty() || !QFileInfo::exists(path))
            return true;
        QFile file(path);
        if (file.remove())
            return true;
        HXLOG_WARN(m_logger, "AsrFileListView: cannot remove {}: {}", path.toStdString(),
                   file.errorString().toStdString());
        return false;
    };
    removeLogged(asrInfo.UpPath);
    removeLogged(asrInfo.DownPath);
    // Only the mix decides: if it cannot be removed, the config entry is left in place. Failures
    // on the other files are just logged.
    if (!removeLogged(asrInfo.MixPath)) {
        ShowMessageBox(this,
                       tr("Sorry, you cannot delete the recording because it has been opened in other softwares, "
                          "please close it and try it again."),
                       tr("Warning"));
        return false;
    }
    removeLogged(asrInfo.ZipPath);
    removeLogged(AsrResultFilePath(asrInfo.Id));
    // The transcript's path is derived from the mix's, so without a mix there is none to look for.
    if (!asrInfo.MixPath.isEmpty())
        removeLogged(TranscriptTextPath(asrInfo.MixPath));
    m_recordings->UpdateConfig([&asrInfo](AsrAudioInfoConfig& config) {
        auto& infos = config.AsrAudioInfos;
        const auto found = std::find_if(infos.begin(), infos.end(),
                                        [&asrInfo](const auto& entry) { return entry.Id == asrInfo.Id; });
        // A recording that is not in the config changes nothing there, and the deletion still
        // counts as done.
        if (found != infos.end())
            infos.erase(found);
    });
    return true;
}

// On entry the row already holds the new name while the config still has the old one. The WAV is
// renamed first, then the transcript, then the config; if the WAV is missing or its rename fails,
// the row is set back to the stored entry.
void AsrFileListView::OnNameChanged(AsrFileItem* sender)
{
    if (!sender)
        return;
    HXLOG_INFO(m_logger, "AsrFileListView: renaming starts");
    const AsrModels::AsrAudioInfo renamed = sender->AudioInfo();
    const auto config = m_recordings->GetConfig();
    const auto found = std::find_if(config->AsrAudioInfos.begin(), config->AsrAudioInfos.end(),
                                    [&renamed](const auto& entry) { return entry.Id == renamed.Id; });
    if (found == config->AsrAudioInfos.end())
        return;
    // Built on the stored entry, so that only the name and the mix path change and no other field
    // is taken from the row.
    AsrModels::AsrAudioInfo entry = *found;
    HXLOG_INFO(m_logger, "AsrFileListView: renaming {} to {}", entry.Name.toStdString(), renamed.Name.toStdString());
    if (!QFileInfo::exists(entry.MixPath)) {
        HXLOG_WARN(m_logger, "AsrFileListView: {} is gone", entry.MixPath.toStdString());
        sender->SetAudioInfo(entry);
        ShowMessageBox(this, tr("Sorry, you cannot rename the recording because the local files have been deleted."),
                       tr("Warning"));
        return;
    }
    const QString folder = QFileInfo(entry.MixPath).absolutePath();
    // For a mix at /rec/a.wav and the new name b this gives /rec/b.wav.
    const QString newMix = folder + "/" + renamed.Name + ".wav";
    // A transcription that ends meanwhile writes its text under the name the list holds.
    std::unique_lock<std::mutex> names(RecordingNamesLock());
    QFile wave(entry.MixPath);
    // QFile::rename refuses a target that exists, so taking another recording's name does not
    // overwrite its file; it ends in the failure branch.
    if (!wave.rename(newMix)) {
        // Released before the message box, which waits for the user and would hold up whoever
        // needs the names.
        names.unlock();
        HXLOG_WARN(m_logger, "AsrFileListView: cannot rename {}: {}", entry.MixPath.toStdString(),
                   wave.errorString().toStdString());
        ShowMessageBox(this,
                       tr("Sorry, you cannot rename the recording because it has been opened in other softwares, "
                          "please close it and try it again."),
                       tr("Warning"));
        sender->SetAudioInfo(entry);
        return;
    }
    const QString oldText = TranscriptTextPath(entry.MixPath);
    if (QFileInfo::exists(oldText))
        QFile::rename(oldText, TranscriptTextPath(newMix));
    entry.MixPath = newMix;
    entry.Name = renamed.Name;
    // Still under the names lock, so code that takes the lock does not find the file renamed but
    // the config unchanged.
    m_recordings->UpdateConfig([&entry](AsrAudioInfoConfig& records) {
        for (auto& record : records.AsrAudioInfos) {
            if (record.Id == entry.Id) {
                record = entry;
                break;
            }
        }
    });
    names.unlock();
    // Gives the row the new mix path as well; without it a later deletion from this row would look
    // for the old file.
    sender->SetAudioInfo(entry);
    HXLOG_INFO(m_logger, "AsrFileListView: renamed to {}", newMix.toStdString());
}
