#pragma once
// One tab of the message centre: the rows of one message category from the shared store, a
// loading row above them while a load runs, and an empty state when the category holds nothing.
// A load runs on the global thread pool and reaches the page only through the GUI thread, where
// the page is checked to be alive; a page that goes mid-load leaves its load to end by itself
// without touching the store. Rows are built in slices from the event loop.

#include "HXViews/MessageViews/MessageCategory.h"
#include "HXViews/MessageViews/UserMessageConfig.h"

#include "Controls/HXWidgetBase.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QPointer>

#include <atomic>
#include <memory>
#include <vector>

namespace HXLog {
class HXLogger;
}
class HXAnimationControl;
class HXListPanel;
class QLabel;
class QTimer;

class HXMessageContentView : public HXWidgetBase {
    Q_OBJECT
public:
    HXMessageContentView(MessageCategory category, std::shared_ptr<UserMessageStore> store,
                         std::shared_ptr<HXLog::HXLogger> logger, QWidget* parent = nullptr);
    ~HXMessageContentView() override;

    // Starts a load unless the previous one still runs.
    void StartLoad();
    // Rebuilds the rows from the store when the stored list changed or a rebuild was asked for;
    // otherwise only the empty state follows the list. A refresh during a build restarts it.
    void RefreshList();
    void RetranslateUi() override;

    MessageCategory Category() const { return m_category; }
    bool IsLoading() const { return m_loading; }
    bool IsBuilding() const { return m_building; }
    HXListPanel* List() const { return m_list; }
    QWidget* LoadingRow() const { return m_loadingRow; }
    QWidget* EmptyState() const { return m_emptyState; }
    QLabel* EmptyText() const { return m_emptyText; }

signals:
    // A load ended (the rows refreshed when it succeeded, the loading row hidden).
    void LoadFinished(bool succeeded);
    // Every row of a build is in the list.
    void ListBuilt();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildEmptyState();
    void AddRowSlice();
    void SignLater(const std::shared_ptr<const UserMessageConfig>& config);
    void FinishLoad(bool succeeded);

    MessageCategory m_category;
    std::shared_ptr<UserMessageStore> m_store;
    std::shared_ptr<HXLog::HXLogger> m_logger;
    std::shared_ptr<std::atomic<bool>> m_abort;
    bool m_loading = false;

    QByteArray m_signature;
    // The stored record last signed and its category's signature (empty until known), and the
    // record the rows were built from.
    std::weak_ptr<const UserMessageConfig> m_signedConfig;
    QByteArray m_configSignature;
    std::weak_ptr<const UserMessageConfig> m_builtConfig;
    bool m_rebuild = false;
    bool m_building = false;
    bool m_endMarker = false;
    std::vector<UserMessageItemEx> m_pending;
    std::size_t m_next = 0;
    QTimer* m_sliceTimer = nullptr;
    // Since the last slice ended: the rest of the event loop's pass (layout, paint) between two.
    QElapsedTimer m_sinceSlice;

    QWidget* m_loadingRow = nullptr;
    HXAnimationControl* m_loadingAnimation = nullptr;
    QLabel* m_loadingLabel = nullptr;
    HXListPanel* m_list = nullptr;
    QWidget* m_emptyState = nullptr;
    QLabel* m_emptyPicture = nullptr;
    QLabel* m_emptyText = nullptr;
};
