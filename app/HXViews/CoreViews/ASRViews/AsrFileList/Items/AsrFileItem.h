#pragma once
// One stored recording in the recordings list: name (renamed in place), mode badge, date and
// length, a "Transcribe" button or "Transcribed" mark, and the pill and bar of a running
// transcription. Renaming, deleting and transcribing are only asked for; the list and the page
// do the work. GUI thread.

#include "BackService/AsrBackService/AsrAudioInfo.h"
#include "BackService/AsrBackService/AsrTranscribeResult.h"
#include "ConfigManager/EventModels.h"
#include "Controls/HXButton.h"

#include <HXEventBus/EventHandler.h>

#include <QPointer>

namespace HXLog {
class HXLogger;
}
class Dispatcher;
class HXLineEditEx;
class IconLabel;
class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QStackedWidget;

// The transcript of a recording: "AsrResult/<Id>.json" in the configuration folder.
QString AsrResultFilePath(const QString& id);
bool HasAsrResult(const QString& id);

class AsrFileItem : public HXButton, public EventHandler<EventModels::TranscribeEnableEvent> {
    Q_OBJECT
public:
    enum ActionPage { NoActionPage = 0, TranscribePage = 1, TranscribedPage = 2 };
    enum Status { StatusFailed = 0, StatusSucceeded = 1, StatusRunning = 2 };

    explicit AsrFileItem(bool bShowTranscribeButton, QWidget* parent = nullptr);
    ~AsrFileItem() override;

    void SetAudioInfo(const AsrModels::AsrAudioInfo& info);
    const AsrModels::AsrAudioInfo& AudioInfo() const { return m_info; }
    bool IsTranscribing() const { return m_transcribing; }

    void RetranslateUi() override;
    void onEvent(EventModels::TranscribeEnableEvent& event) override;

    // For tests and the screenshot program.
    HXLineEditEx* NameEdit() const { return m_nameEdit; }
    QStackedWidget* ActionStack() const { return m_actionStack; }
    HXButton* TranscribeButton() const { return m_transcribeButton; }
    HXButton* MenuButton() const { return m_menuButton; }
    IconLabel* StatusPill() const { return m_statusLabel; }
    QWidget* StatusStrip() const { return m_statusStrip; }
    QProgressBar* ProgressBar() const { return m_progressBar; }
    QLabel* ModeBadge() const { return m_modeBadge; }
    IconLabel* DateLabel() const { return m_dateLabel; }
    IconLabel* DurationLabel() const { return m_durationLabel; }
    // The row's menu is made when first asked for.
    QMenu* Menu();
    QAction* RenameAction();
    QAction* FolderAction();
    QAction* DeleteAction();
    // Enables Folder as a click on the menu button does, without running the menu.
    void UpdateMenuActions();

public slots:
    void OnTranscribeStart();
    void OnTranscribeProgress(int percent);
    void OnTranscribeFinished(AsrModels::AsrTranscribeResult result);
    void ClearTranscribeStatus();

signals:
    void DeleteAsrFile(const AsrFileItem* item);
    // Emitted on a single click on the row.
    void MouseDoubleClick(AsrModels::AsrAudioInfo info);
    void NameChanged(QString name);
    void RenameButtonReleased();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void InitMenu();
    void SetStatus(Status status);
    void OnNameEdited();
    void ShowMenu();
    int IdlePage() const;
    QString FormattedCreateTime() const;
    void RetranslateMenu();
    const std::shared_ptr<HXLog::HXLogger>& Logger();

    std::shared_ptr<HXLog::HXLogger> m_logger;
    AsrModels::AsrAudioInfo m_info;
    bool m_transcribing = false;
    // The pill's last status; -1 before the first.
    int m_status = -1;
    QPointer<Dispatcher> m_dispatcher;

    QLabel* m_image = nullptr;
    HXLineEditEx* m_nameEdit = nullptr;
    QLabel* m_modeBadge = nullptr;
    IconLabel* m_dateLabel = nullptr;
    IconLabel* m_durationLabel = nullptr;
    QStackedWidget* m_actionStack = nullptr;
    HXButton* m_transcribeButton = nullptr;
    IconLabel* m_transcribedMark = nullptr;
    HXButton* m_menuButton = nullptr;
    QWidget* m_statusStrip = nullptr;
    IconLabel* m_statusLabel = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QMenu* m_menu = nullptr;
    QAction* m_renameAction = nullptr;
    QAction* m_folderAction = nullptr;
    QAction* m_deleteAction = nullptr;
};
