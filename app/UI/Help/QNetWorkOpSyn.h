#pragma once
// The FAQ worker of the help page: one process-wide object on a thread of its own that fetches
// the FAQ of a product from the help service, with the category icons, and keeps every FAQ it
// fetched in a cache keyed by product code. Callers never wait: getFaq answers from the cache
// at once and queues the code when it is missing; the caller asks again later.
//
// The cache, the pending codes and the current code are shared by the GUI thread, the page's
// polling task and the worker thread; one mutex guards them and is never held across a network
// wait.

#include "UI/Help/faqSt.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <mutex>

class QNetworkAccessManager;
class QThread;

class QNetWorkOpSyn : public QObject {
    Q_OBJECT
public:
    // The process-wide worker, made on the first call (any thread).
    static QNetWorkOpSyn* GetInstance();

    // The largest icon the worker keeps, its body size and its width and height, are the message
    // centre's picture limits (MessagePictureCache::MaxBytes and MaxSide); a FAQ reply may hold
    // InputLimits::JsonReplyBytes(). A longer body ends its transfer at once.

    // Any thread. A copy of the cached FAQ; else an empty record (loaded false), after queueing
    // the code in front of the pending codes when it is not pending already.
    faqSt getFaq(QString productCode);
    // Empties the cache; a query in progress is queued again so that it runs once more with the
    // new settings.
    void resetFaq();

    // Reads a reply body of the FAQ request into a record (icons not fetched). False, the
    // record untouched, when the body is not a JSON object or its res_code is not 1; iconUrls
    // gets the last non-empty icon address of each category. Categories beyond
    // InputLimits::FaqCategories() and questions beyond InputLimits::FaqQuestions() are dropped,
    // answers cut to InputLimits::FaqAnswerChars(), each with a log line.
    static bool ParseReply(const QByteArray& body, faqSt& faq, QMap<QString, QString>& iconUrls);
    // An icon body as an image: null when the bytes are more than the picture limit, announce a
    // picture larger than the side limit either way, or do not decode.
    static QImage DecodeIcon(const QByteArray& body);

signals:
    void s_queryFaq();
    // Declared for listeners; completion shows through getFaq.
    void s_FinqueryFaq();

public slots:
    void slot_queryFaq();

private:
    QNetWorkOpSyn();
    ~QNetWorkOpSyn() override;

    void queryFaqById(const QString& productCode);
    void parseRtnMsg(const QByteArray& body, bool transferOk, QNetworkAccessManager& manager);
    // GET with a time limit; false on a transfer error, a time-out or a body (announced or
    // received) longer than maxBytes.
    static bool Fetch(QNetworkAccessManager& manager, const QString& url,
                      const QList<QPair<QByteArray, QByteArray>>& headers, qint64 maxBytes, QByteArray& body);

    QThread* m_thread = nullptr;
    std::mutex m_mutex;
    QMap<QString, faqSt> m_cache;
    QString m_currentId;
    QList<QString> m_pendingIds;
    bool m_loopQueued = false;
};
