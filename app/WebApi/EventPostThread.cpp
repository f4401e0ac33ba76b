#include "WebApi/EventPostThread.h"

#include "Common/HandOff.h"

#include "WebApi/EventLogService.h"
#include "WebApi/HttpExchange.h"
#include "WebApi/QtNetworkTeardown.h"
#include "WebApi/SendOnceBody.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>
#include <QThread>

// Lives on the network thread: sends each record and logs its reply.
class EventPostWorker : public QObject {
public:
    explicit EventPostWorker(std::atomic<int>& inFlight) : m_inFlight(inFlight) {}

    void Send(const EventRecord& record)
    {
        const QString url = EventLogService::Url();
        const HttpHeaderMap headers = EventLogService::Headers();
        const QNetworkRequest request =
            HttpExchange::BuildRequest(url, headers, QNetworkRequest::ManualRedirectPolicy);
        if (!m_manager)
            m_manager = new QNetworkAccessManager(this);
        QNetworkReply* reply =
            SendOnceBody::Post(*m_manager, request, QJsonDocument(record.ToJson()).toJson(QJsonDocument::Indented));
        qDebug() << "hdfs REQUEST" << url;
        m_replies.insert(reply);
        const QString name = record.name;
        QObject::connect(
            reply, &QNetworkReply::finished, reply,
            [this, reply, name] { Finished(reply, name); },
            Qt::DirectConnection);
    }

    void AbortAll()
    {
        const QSet<QNetworkReply*> running = m_replies;
        for (QNetworkReply* reply : running)
            reply->abort();
    }

private:
    void Finished(QNetworkReply* reply, const QString& name)
    {
        qDebug() << "[Event Type]" << name << "finished";
        if (reply->error() != QNetworkReply::NoError)
            qDebug() << "mark event fail" << HttpExchange::ErrorTextForLog(reply);
        else
            qDebug().noquote() << "mark event success" << HttpExchange::ReplyForLog(reply, reply->readAll());
        m_replies.remove(reply);
        reply->deleteLater();
        --m_inFlight;
    }

    std::atomic<int>& m_inFlight;
    // One manager for every post: it runs a few connections at a time and queues the rest, so a
    // burst of events while the network hangs cannot use up the process's file descriptors.
    QNetworkAccessManager* m_manager = nullptr;
    QSet<QNetworkReply*> m_replies;
};

EventPostThread& EventPostThread::Instance()
{
    static EventPostThread* const instance = new EventPostThread;
    return *instance;
}

EventPostThread::EventPostThread()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) {
        m_closed = true;
        return;
    }
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("usage events"));
    m_worker = new EventPostWorker(m_inFlight);
    m_worker->moveToThread(m_thread);
    QObject::connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    // Made on whichever thread reported first: the thread object belongs to the main thread.
    m_thread->moveToThread(application->thread());
    QObject::connect(application, &QCoreApplication::aboutToQuit, m_thread,
                     [this] { Shutdown(); }, Qt::DirectConnection);
    // Also when the application object goes without an event loop's end (tests, a failed start),
    // before Qt tears down what the thread's network manager is connected to.
    QtNetworkTeardown::MakeConfigurationManagerFirst();
    qAddPostRoutine([] { Instance().Shutdown(); });
    m_thread->start();
}

void EventPostThread::Post(EventRecord record)
{
    if (m_closed) {
        qDebug() << "[Event Type]" << record.name << "mark event fail: the application is quitting";
        return;
    }
    ++m_inFlight;
    EventPostWorker* worker = m_worker;
    QMetaObject::invokeMethod(
        worker, HandOff::Post([worker, record = std::move(record)] { worker->Send(record); }),
        Qt::QueuedConnection);
}

void EventPostThread::Shutdown()
{
    if (m_closed.exchange(true) || !m_thread)
        return;
    EventPostWorker* worker = m_worker;
    QMetaObject::invokeMethod(worker, [worker] { worker->AbortAll(); },
                              Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
}
