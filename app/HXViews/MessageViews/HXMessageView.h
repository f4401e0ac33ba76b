#pragma once
// The message centre, run modally from the main window's title bar: the Top and System tabs over
// one shared message store, a fade strip along the bottom, and the badge service whose red dots
// it turns into tab dots and the title bar's dot. Every opening reloads both tabs. Made alone it
// owns its store and service; the main window's is made over the ones its MessageCentre runs.

#include "HXViews/MessageViews/UserMessageConfig.h"

#include "Controls/HXTitleDialogBase.h"

#include <memory>

namespace HXLog {
class HXLogger;
}
class HXMessageContentView;
class HXTextTabControl;
class MessageService;

class HXMessageView : public HXTitleDialogBase {
    Q_OBJECT
public:
    static constexpr int kBottomStripHeight = 48;

    explicit HXMessageView(QWidget* parent = nullptr);
    // Over a store and a started service it neither owns nor listens to: their owner passes the
    // service's flags to MessageTimeout.
    HXMessageView(std::shared_ptr<UserMessageStore> store, MessageService* service, QWidget* parent);
    ~HXMessageView() override;

    void RetranslateUi() override;

    HXTextTabControl* Tabs() const { return m_tabs; }
    HXMessageContentView* TopPage() const { return m_topPage; }
    HXMessageContentView* SystemPage() const { return m_systemPage; }
    QWidget* BottomStrip() const { return m_bottom; }
    MessageService* Service() const { return m_service; }
    std::shared_ptr<UserMessageStore> Store() const { return m_store; }

public slots:
    // The badge service's flags: the title bar's dot while the dialog is closed, and the dot of
    // each flagged tab that is not the one in view.
    void MessageTimeout(bool redDot, bool sysRedDot, bool topRedDot);

signals:
    // The service flags unread messages: the title bar shows its dot.
    void ShowMessageRedDot();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Build();

    std::shared_ptr<HXLog::HXLogger> m_logger;
    std::shared_ptr<UserMessageStore> m_store;
    HXMessageContentView* m_topPage = nullptr;
    HXMessageContentView* m_systemPage = nullptr;
    HXTextTabControl* m_tabs = nullptr;
    QWidget* m_bottom = nullptr;
    MessageService* m_service = nullptr;
};
