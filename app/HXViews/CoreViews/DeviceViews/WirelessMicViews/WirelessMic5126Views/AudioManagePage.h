#pragma once
// The transmitter's "Audio management" tab: the recordings ("*.WAV" in the root of the
// transmitter's storage) as a list, newest first, each opened as a WaveData; the selected one
// goes to the playback bar through signals. Deletes one or all recordings and exports one (whole
// or between two markers) or all of them to a folder of the user's choice, remembered per
// transmitter. Listing, deleting all and exporting run on the global thread pool and report back
// through queued signals; the opened recordings are shared with them under waveMutex.

#include "Controls/BaseMessageBoxEx.h"
#include "Controls/BlockWidget.h"
#include "Controls/ExportAllConfirmDialog.h"
#include "Controls/ExportOneConfirmDialog.h"
#include "Controls/MaskOwnerRef.h"

#include <QFuture>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVector>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

class AudioItemControl;
class HXAnimationControl;
class HXButton;
class HXListPanel;
class IEventTrack;
class ProgressDialog;
class QAction;
class QLabel;
class QMenu;
class QStackedLayout;
class QTimer;
class RowColumn;
class RowsInView;
#include <HXUtils/WaveData.h>
class WirelessMicDevice5126;

class AudioManagePage : public BlockWidget {
    Q_OBJECT
public:
    static constexpr int kLoadingFallbackMs = 5000;
    static constexpr int kStorageRefreshMs = 1000;
    static constexpr int kRootTries = 5;
    // Free space that must stay beside a copy for a failed export to count as a lack of space.
    static constexpr qint64 kSpareBytes = 29999999;

    AudioManagePage(std::shared_ptr<WirelessMicDevice5126> device, std::shared_ptr<IEventTrack> tracker,
                    QWidget* parent = nullptr);
    ~AudioManagePage() override;

    // The pause between two look-ups of the storage (200 ms).
    static void SetRootRetryMs(int ms);
    // The target of an export: folder/fileName + extension, or with "(k)" before the extension
    // for the first k that does not exist yet.
    static QString FreeTarget(const QString& folder, const QString& fileName, const QString& extension);

    void LoadRecordings();
    void ClearSelection();
    void DeleteRecording(const QString& name, bool showToast);
    void DeleteAllRecordings(bool showToast);
    // Opens the recording unless it is open; true when a new one was stored.
    bool OpenWave(const QString& fileName);

    void RetranslateUi() override;

    // For the pages around it and for tests.
    QStringList ListedNames() const;
    // The recording's row, made now if it was not, and kept made from then on (the list has
    // widgets for the rows it shows).
    AudioItemControl* Item(const QString& name) const;
    // Whether the recording's row is made.
    bool HasRow(const QString& name) const { return m_items.contains(name); }
    WaveData* Wave(const QString& name) const;
    QString RootPath() const;
    int StackIndex() const;
    bool IsOverlayVisible() const;
    HXButton* ExportButton() const { return m_exportButton; }
    HXButton* DeleteButton() const { return m_deleteButton; }
    QMenu* ExportMenu() const { return m_exportMenu; }
    QMenu* DeleteMenu() const { return m_deleteMenu; }
    ProgressDialog* DeleteDialog() const { return m_deleteDialog; }
    ProgressDialog* ExportDialog() const { return m_exportDialog; }
    ExportOneConfirmDialog* ExportOneDialog() const { return m_exportOneDialog; }
    ExportAllConfirmDialog* ExportAllDialog() const { return m_exportAllDialog; }
    BaseMessageBoxEx* ConfirmBox() const { return m_confirmBox; }
    QTimer* LoadingTimer() const { return m_loadingTimer; }
    QTimer* StorageTimer() const { return m_storageTimer; }
    QString SelectedName() const;
    // True while any task of the page runs.
    bool IsBusy() const;

signals:
    void cachingWave(WaveData* wave);
    void abortCaching();
    void playback(QString path, WaveData* wave);
    void playStop();
    void playPause();
    void loadingFinish();
    void refreshDelProgress(int percent, QString name, bool showToast = true);
    void refreshExportOneProgress(QString name, int value, bool deleteAfter);
    void refreshExportAllProgress(int value, bool deleteAfter, QString failedName = QString());
    void refreshStorageUI();

public slots:
    void onExportBtnClicked();
    void onDeleteBtnClicked();
    void onExoprtMenuTriggered(QAction* action);
    void onDeleteMenuTriggered(QAction* action);
    void recreateBtns();
    void onAudioItemClicked(QString name);
    void onExportAll(QString folder, bool deleteAfter);
    void onExportOne(QString name, QString folder, QString fileName, QString extension, int start, int end,
                     bool deleteAfter);
    void onLoadingFinish();
    void onRefreshDelProgress(int percent, QString name, bool showToast = true);
    void onRefreshExportOneProgress(QString name, int value, bool deleteAfter);
    void onRefreshExportAllProgress(int value, bool deleteAfter, QString failedName = QString());
    void onDirectoryChanged(QString folder);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ListingTask();
    void ScheduleStorageRefresh();
    void ShowOverlay(bool visible);
    void ShowConfirm(const QString& content, bool all);
    void ShowOverMask(QWidget* dialog);
    void HideMask();
    void ShowExportFailure(const QString& name, int value, bool all);
    QString ExportKey() const;
    QString SavedFolder() const;
    QString PathOf(const QString& name) const;
    void RemoveRow(const QString& name);
    int IndexOf(const QString& name) const;
    // Every recording listed, in key order.
    QStringList RecordNames() const;
    AudioItemControl* MakeRow(int index, QWidget* column);
    // Makes the rows in the band (the list's viewport coordinates) with their labels, and lets
    // go of the others.
    void BuildRowsInView(const QRect& band);
    void ShowListOrEmpty();

    std::shared_ptr<WirelessMicDevice5126> m_device;
    std::shared_ptr<IEventTrack> m_tracker;
    QString m_productCode;
    int m_subDeviceIndex = 1;
    QString m_subDeviceName;

    // A standard mutex: ThreadSanitizer sees its order (a QMutex only when uncontended).
    mutable std::mutex m_waveMutex;   // m_waves and m_rootPath
    QString m_rootPath;
    QMap<QString, WaveData*> m_waves;
    // The rows listed, in the list's order; a row's widget is made when it comes into view or
    // is asked for (m_items holds the made ones).
    struct Record {
        QString name;
        QString created;
        QString duration;
    };
    QVector<Record> m_records;
    QMap<QString, AudioItemControl*> m_items;
    QString m_selectedName;
    // Rows let go while pressed: made again, they are pressed.
    QSet<QString> m_pressedAway;
    QSet<QString> m_failedDeletions;  // under m_waveMutex
    // The recordings the listing has gone through, newest first, with their creation time and
    // duration as the rows show them; under m_waveMutex.
    std::vector<Record> m_listed;
    QString m_exportFolder;           // the folder chosen in the running export

    std::atomic<bool> m_aborting{false};
    std::atomic<bool> m_loadingFinished{false};
    bool m_loaded = false;
    std::atomic<bool> m_exportAllRunning{false};
    QFuture<void> m_listingFuture;
    QFuture<void> m_deleteAllFuture;
    QFuture<void> m_exportOneFuture;
    QFuture<void> m_exportAllFuture;

    QTimer* m_loadingTimer = nullptr;
    QTimer* m_storageTimer = nullptr;
    QStackedLayout* m_stack = nullptr;
    HXListPanel* m_list = nullptr;
    RowColumn* m_rows = nullptr;
    RowsInView* m_rowsInView = nullptr;
    HXButton* m_exportButton = nullptr;
    HXButton* m_deleteButton = nullptr;
    QLabel* m_emptyLabel = nullptr;
    QWidget* m_overlay = nullptr;
    HXAnimationControl* m_loadingAnimation = nullptr;
    QLabel* m_loadingLabel = nullptr;
    QMenu* m_exportMenu = nullptr;
    QMenu* m_deleteMenu = nullptr;
    QAction* m_exportAction = nullptr;
    QAction* m_exportAllAction = nullptr;
    QAction* m_deleteAction = nullptr;
    QAction* m_deleteAllAction = nullptr;
    ProgressDialog* m_deleteDialog = nullptr;
    ProgressDialog* m_exportDialog = nullptr;
    QPointer<ExportOneConfirmDialog> m_exportOneDialog;
    QPointer<ExportAllConfirmDialog> m_exportAllDialog;
    QPointer<BaseMessageBoxEx> m_confirmBox;
    MaskOwnerRef m_maskWindow;
};
