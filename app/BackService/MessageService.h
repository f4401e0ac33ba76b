#pragma once
// Refreshes the message centre's badges every 600 s for as long as it runs: each step asks for
// the user menu and, when the reply succeeds, emits its three red dots. Failed requests are
// skipped; the service never ends by itself.

#include "BackService/BackServiceBase.h"

class MessageService : public BackServiceBase {
    Q_OBJECT
public:
    explicit MessageService(QObject* parent = nullptr);
    ~MessageService() override;

signals:
    void MessageRedDot(bool redDot, bool sysRedDot, bool topRedDot);

protected:
    bool DoService() override;
};
