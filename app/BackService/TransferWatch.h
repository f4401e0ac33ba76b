#pragma once
// Watches a blocking transfer of an HttpClient from the thread that runs it: every tick it
// aborts the client once the owner asked to stop, or once no byte moved for the idle limit. The
// transfer's local event loop runs the ticks. An aborted client stays aborted, so each transfer
// gets a client of its own.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

class HttpClient;

class TransferWatch : public QObject {
public:
    // idleLimitMs 0: no idle limit (the client's own limits still apply).
    TransferWatch(HttpClient& client, std::function<bool()> stopRequested, int idleLimitMs);

    // Bytes moved: the idle time starts again.
    void Moved();
    // Whether the watch ended the transfer for lack of progress.
    bool Stalled() const { return m_stalled; }

private:
    void Check();

    HttpClient& m_client;
    std::function<bool()> m_stopRequested;
    const int m_idleLimitMs;
    QElapsedTimer m_sinceMove;
    QTimer m_timer;
    bool m_stalled = false;
};
