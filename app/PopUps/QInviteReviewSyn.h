#pragma once
// The worker behind the main window's server-driven pop-ups, on a thread of its own: whether to
// show a review invitation or an image notice, the report of a pressed pop-up button, and
// whether the update feed offers a newer version. Its requests and the wrappers' waits end after
// the web client's request time-out (15 s) at the latest; a request that fails leaves the stored
// answer.
//
// The wrappers are called on the GUI thread. Each waits in a local event loop of its own on the
// calling thread until the worker has answered its own request (or the time-out passed), so a
// wrapper called while another waits gets its own answer.

#include "PopUps/InviteReviewRecords.h"
#include "WebApi/HttpClient.h"

#include <QObject>
#include <QString>
#include <QThread>

#include <deque>
#include <functional>
#include <mutex>
#include <memory>

class QInviteReviewSyn : public QObject {
    Q_OBJECT
public:
    // The process-wide worker, made on first use under a lock and deleted when the application
    // object goes away.
    static QInviteReviewSyn* GetInstance();

    // A worker of its own (tests). feedAddress gives the update feed's address; empty:
    // SparkDeal::AppcastUrl. Registers the six meta types, connects each request signal to its
    // slot and starts the worker thread.
    explicit QInviteReviewSyn(std::function<QString()> feedAddress = {});
    // Aborts the running request, then quits the thread and waits for it.
    ~QInviteReviewSyn() override;

    // Review invitation (kind 1): the answer to this query, or the stored one after the time-out.
    stInviteState queryInviteState(const stInviteStateQue& query);
    // Image notice (kind 2): likewise.
    stRtnIvMsg queryInviteStateAsync(const stInviteStateQue& query);
    // True when the update feed offers a version newer than this one.
    bool querySrvVer();
    // Sends the report and returns at once; nothing reports the outcome.
    void chgPopState(const stInviteStateChg& report);

    // Copies of the stored answers.
    stInviteState lastInviteState() const;
    stRtnIvMsg lastPopState() const;

signals:
    void s_queryInviteState(stInviteStateQue query);
    void s_FinqueryInviteState();
    void s_chgPopState(stInviteStateChg report);
    void s_querySrvVer();
    void s_FinquerySrvVer();

public slots:
    // Run on the worker thread, one request at a time: a request that arrives while another
    // waits for its reply (in the web client's local loop) runs after it.
    void slot_queryInviteState(stInviteStateQue query);
    void slot_chgPopState(stInviteStateChg report);
    void slot_querySrvVer();

private:
    struct Waiter;

    // Runs the work on the worker thread and waits on this thread for its answer.
    void runAndWait(const std::shared_ptr<Waiter>& waiter, std::function<void()> work);
    // On the worker thread: runs the task now, or after the running one when called from
    // inside it.
    void runInTurn(std::function<void()> task);
    void queryInviteStateNow(const stInviteStateQue& query);
    void chgPopStateNow(const stInviteStateChg& report);
    void querySrvVerNow();
    HttpHeaderMap headers(const QString& userAgent) const;
    QString user() const;

    QThread m_thread;
    HttpClient m_client;
    std::function<QString()> m_feedAddress;
    // Worker thread only.
    std::deque<std::function<void()>> m_queue;
    bool m_running = false;
    mutable std::mutex m_answerLock;
    stInviteState m_inviteState;
    stRtnIvMsg m_popState;
    bool m_needUpgrade = false;
};
