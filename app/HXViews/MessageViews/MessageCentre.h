#pragma once
// The message centre's side that runs from start: the message store, the badge service and the
// dots it raised. The dialog is made the first time it is asked for; until then the service's
// flags light the title bar's dot and are kept for the tabs, which take them when it is made.

#include "HXViews/MessageViews/UserMessageConfig.h"

#include <QObject>
#include <QPointer>

#include <memory>

class HXMessageView;
class MessageService;
class QWidget;

class MessageCentre : public QObject {
    Q_OBJECT
public:
    // The dialog is made inside dialogParent, which also owns the centre.
    explicit MessageCentre(QWidget* dialogParent);
    ~MessageCentre() override;

    // The dialog, made now if it was not yet.
    HXMessageView* View();
    // The dialog if it was made, without making it.
    HXMessageView* MadeView() const { return m_view.data(); }
    MessageService* Service() const { return m_service; }
    std::shared_ptr<UserMessageStore> Store() const { return m_store; }

signals:
    // The service flags unread messages while the dialog is closed: the title bar shows its dot.
    void ShowMessageRedDot();

private:
    void MessageTimeout(bool redDot, bool sysRedDot, bool topRedDot);

    QWidget* m_dialogParent;
    std::shared_ptr<UserMessageStore> m_store;
    MessageService* m_service = nullptr;
    QPointer<HXMessageView> m_view;
    bool m_topDot = false;
    bool m_systemDot = false;
};
