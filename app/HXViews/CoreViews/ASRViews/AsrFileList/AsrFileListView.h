#pragma once
// The recordings list of the recordings page: the running recording's row on top while one
// runs or is processed, then a row per stored recording in a two-column grid, or an empty page.
// It stores a processed recording, deletes and renames recordings on disk and in
// "AsrAudioInfoConfig.json", filters the rows by kind and routes the transcription jobs'
// signals to the rows. GUI thread.

#include "BackService/AsrBackService/AsrAudioInfo.h"
#include "BackService/AsrBackService/AsrAudioInfoConfig.h"
#include "BackService/AsrBackService/AsrRecordingInfo.h"
#include "BackService/AsrBackService/AsrRecordingMode.h"
#include "BackService/AsrBackService/AsrTranscribeResult.h"
#include "ConfigManager/ConfigManager.h"
#include "ConfigManager/EventModels.h"
#include "Controls/HXWidgetBase.h"
#include "HXViews/CoreViews/ASRViews/AsrRecording/RecordingState.h"

#include <HXEventBus/EventHandler.h>

#include <QHash>
#include <QList>
#include <QSet>

#include <memory>
#include <mutex>

namespace HXLog {
class HXLogger;
}
class AsrFileItem;
class AsrRecordingListItem;
class IEventTrack;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QStackedLayout;
class RowsInView;

// Rows of stored recordings are made when they first come into view (the first few at once), so
// that a long list opens as fast as a short one; lookups go by the items' Id. Once more rows are
// made than two pages either side of the view hold, those beyond are let go and made again from
// their recording when they come back, unless they were asked for (Rows(), a lookup, a transcription job) or hold a state of their own
// (a job's status, a name being edited, pressed).
class AsrFileListView : public HXWidgetBase, public EventHandler<EventModels::TranscribeEnableEvent> {
    Q_OBJECT
public:
    AsrFileListView(std::shared_ptr<HXLog::HXLogger> logger,
                    std::shared_ptr<ConfigManager<AsrAudioInfoConfig>> recordings,
                    std::shared_ptr<IEventTrack> tracker, QWidget* parent = nullptr);
    ~AsrFileListView() override;

    // At the end of the program: waits for a processing that runs and stores the recording it
    // made, without showing or emitting anything; true when one was stored.
    bool StoreProcessingAtExit();

    void RetranslateUi() override;
    void onEvent(EventModels::TranscribeEnableEvent& event) override;

    QListWidget* ListWidget() const { return m_list; }
    // 0 the list, 1 the empty page.
    int CurrentPage() const;
    QLabel* EmptyText() const { return m_emptyText; }
    QLabel* EmptyLink() const { return m_emptyLink; }
    AsrRecordingListItem* RecordingRow() const;
    // The stored recordings' rows in display order; makes the rows not made yet.
    QList<AsrFileItem*> Rows();
    // Whether a stored recording of that Id has an item, its row made or not.
    bool HasRow(const QString& audioId) const;
    // Stored recordings whose rows are not made yet.
    int PendingRows() const { return m_pending.size(); }
    // The transcript text file beside a recording's WAV.
    static QString TranscriptTextPath(const QString& mixPath);

signals:
    void PlayAsrAudio(AsrModels::AsrAudioInfo asrAudioInfo);
    void ProcessAudioFinished();

public slots:
    void OnRecordingStatusChanged(RecordingState state);
    void BeginRecording(std::shared_ptr<AsrModels::AsrRecordingInfo> asrRecordingInfo);
    void OnRecordingNameChanged(QString name);
    void EndRecording(bool bShowTranscribeButton);
    void AddItem(AsrModels::AsrAudioInfo asrAudioInfo, bool bShowTranscribeButton, bool bfirst = false);
    void SetItemDisplayMode(QList<AsrModels::AsrRecordingMode> modes);
    void DeleteAudio(QString audioId);
    bool IsProcessing();

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    bool OnDeleteAsrFile(AsrModels::AsrAudioInfo asrInfo);
    void OnNameChanged(AsrFileItem* sender);
    AsrFileItem* getAsrFileItem(QString audioId);
    QListWidgetItem* getItem(QString audioId);
    void itemCountChanged();
    void OnProcessAudioFinished(bool ret, AsrModels::AsrAudioInfo asrInfo);

private:
    void OnDeleteRequested(const AsrFileItem* row);
    QSize ItemSize() const;
    void UpdateItemSizes();
    void Track(int eventId, int operation, const QVariant& value = QVariant());
    void RemoveRecordingRow();
    // The row of a stored recording's item, made now if it was not yet (null for other items);
    // `keep` keeps it made while it is out of view.
    AsrFileItem* RowOf(QListWidgetItem* item, bool keep = true);
    AsrFileItem* MakeRow(QListWidgetItem* item, const AsrModels::AsrAudioInfo& info, bool showTranscribe);
    // Makes the rows of the shown items that meet the band (the viewport's coordinates) and lets
    // go of those more than two pages beyond it.
    void MakeRowsInView(const QRect& view);
    void ReleaseRow(QListWidgetItem* item, AsrFileItem* row);
    // Lookup without the lock; callers hold it.
    QListWidgetItem* FindItem(const QString& audioId) const;

    std::shared_ptr<HXLog::HXLogger> m_logger;
    std::shared_ptr<ConfigManager<AsrAudioInfoConfig>> m_recordings;
    std::shared_ptr<IEventTrack> m_tracker;
    QListWidget* m_list = nullptr;
    QStackedLayout* m_stack = nullptr;
    QWidget* m_emptyPage = nullptr;
    QLabel* m_emptyImage = nullptr;
    QLabel* m_emptyText = nullptr;
    QLabel* m_emptyLink = nullptr;
    QListWidgetItem* m_recordingItem = nullptr;
    std::mutex m_listLock;
    struct PendingRow {
        AsrModels::AsrAudioInfo info;
        bool showTranscribe = true;
    };
    QHash<QListWidgetItem*, PendingRow> m_pending;
    // Items whose rows exist, and those of them kept made out of view.
    QSet<QListWidgetItem*> m_made;
    QSet<QListWidgetItem*> m_kept;
    RowsInView* m_rowsInView = nullptr;
    bool m_showTranscribe = true;
};
