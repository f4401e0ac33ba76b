#pragma once
// Logs the computer going to sleep and waking up, from logind's PrepareForSleep signal on the
// system bus ("System sleep" as the computer suspends, "System wake up" as it resumes). Nothing
// else: no preview is stopped or restarted. Without a system bus it stays silent.

#include <QObject>

class SystemSleepWatcher : public QObject {
    Q_OBJECT
public:
    explicit SystemSleepWatcher(QObject* parent = nullptr);
    ~SystemSleepWatcher() override;

    bool IsConnected() const { return m_connected; }

private slots:
    void OnPrepareForSleep(bool sleeping);

private:
    bool m_connected = false;
};
