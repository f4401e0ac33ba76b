/*
 * Answers FAQ requests from a cache and fills that cache on a worker thread. getFaq queues a
 * missing product code and emits s_queryFaq, and slot_queryFaq works through the queue until it is
 * empty. For each code queryFaqById downloads the reply, ParseReply turns it into a record, and
 * parseRtnMsg adds the icons and stores the result. m_currentId ties these steps together: it
 * names the code being fetched and is the key under which the record is cached.
 */
#include "UI/Help/QNetWorkOpSyn.h"

#include "Common/CUtility.h"
#include "Common/CheckedPicture.h"
#include "Common/HandOff.h"
#include "Common/InputLimits.h"
#include "HXViews/MessageViews/MessagePictureCache.h"
#include "Common/HttpsAddress.h"
#include "ConfigManager/AppConfig.h"
#include "WebApi/ThreadNetwork.h"
#include "WebApi/WebBase.h"
#include "WebApi/WebSecurity.h"
#include "WebApi/WebTimeouts.h"

#include <QDebug>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <memory>

QNetWorkOpSyn* QNetWorkOpSyn::GetInstance()
{
    static std::mutex creation;
    static QNetWorkOpSyn* instance = nullptr;
    // Two threads making the first call together still get one object.
    std::lock_guard<std::mutex> lock(creation);
    if (!instance) {
        qRegisterMetaType<faqSt>("faqSt");
        instance = new QNetWorkOpSyn();
    }
    return instance;
}

QNetWorkOpSyn::QNetWorkOpSyn()
{
    m_thread = new QThread();
    m_thread->setObjectName(QStringLiteral("QNetWorkOpSyn"));
    // Runs while the object still belongs to the creating thread, as Qt requires, and before the
    // new thread starts.
    moveToThread(m_thread);
    HandOff::ConnectOwn(this, &QNetWorkOpSyn::s_queryFaq, &QNetWorkOpSyn::slot_queryFaq);
    m_thread->start(QThread::InheritPriority);
}

QNetWorkOpSyn::~QNetWorkOpSyn()
{
    m_thread->quit();
    // Waits for a slot still running to return; destroying a QThread that is still running would
    // abort the program.
    m_thread->wait();
    delete m_thread;
}

faqSt QNetWorkOpSyn::getFaq(QString productCode)
{
    bool start = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto cached = m_cache.constFind(productCode);
        if (cached != m_cache.constEnd())
            return *cached;
        if (!m_pendingIds.contains(productCode)) {
            // The newest request goes to the front, so the product asked for last is fetched next.
            m_pendingIds.prepend(productCode);
            // One loop at a time: a loop already queued or running takes the new code too.
            if (m_currentId.isEmpty() && !m_loopQueued) {
                m_loopQueued = true;
                start = true;
            }
        }
    }
    // Emitted after the lock is released, because slot_queryFaq takes the same non-recursive
    // mutex.
    if (start)
        emit s_queryFaq();
    return faqSt();
}

void QNetWorkOpSyn::resetFaq()
{
    qDebug().noquote() << "InterqueryFaq....";
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cache.clear();
    // The running code is still in the list, so this adds a second entry. slot_queryFaq removes
    // one when the query ends, and the other brings the repeat: [A] becomes [A, A], then [A].
    if (!m_currentId.isEmpty())
        m_pendingIds.prepend(m_currentId);
}

void QNetWorkOpSyn::slot_queryFaq()
{
    for (;;) {
        QString id;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_pendingIds.isEmpty()) {
                // Finding the queue empty and ending the loop are one step: a code queued now
                // starts a new loop.
                m_currentId.clear();
                m_loopQueued = false;
                break;
            }
            // The code stays in the list while it is fetched, so getFaq does not queue it a second
            // time.
            id = m_pendingIds.first();
            m_currentId = id;
        }
        qDebug().noquote() << "slot_queryFaq start";
        queryFaqById(id);
        std::lock_guard<std::mutex> lock(m_mutex);
        // Removed by value, since getFaq may have put another code in front meanwhile. A failed
        // query is removed too, and the next getFaq for that code queues it again.
        m_pendingIds.removeOne(id);
    }
    qDebug().noquote() << "slot_queryFaq end";
}

// Makes the asynchronous request look synchronous by running a local event loop, which ends when
// the reply finishes, the deadline passes or the body grows too long. The body argument is written
// only on success.
bool QNetWorkOpSyn::Fetch(QNetworkAccessManager& manager, const QString& url,
                          const QList<QPair<QByteArray, QByteArray>>& headers, qint64 maxBytes, QByteArray& body)
{
    QNetworkRequest request{QUrl(url)};
    request.setSslConfiguration(QSslConfiguration::defaultConfiguration());
    for (const auto& header : headers)
        request.setRawHeader(header.first, header.second);
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    bool tooLong = false;
    connect(reply.get(), &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64 total) {
        // An unknown total is reported as -1 and passes, so such a reply is judged by the bytes
        // received.
        if (received <= maxBytes && total <= maxBytes)
            return;
        tooLong = true;
        loop.quit();
    });
    // A reply that has already finished will not signal again, and the loop would sit until the
    // deadline.
    if (!reply->isFinished()) {
        deadline.start(WebTimeouts::RequestMs());
        loop.exec();
    }
    // bytesAvailable also catches a long body that no progress signal reported.
    if (tooLong || reply->bytesAvailable() > maxBytes) {
        qDebug().noquote() << "FAQ: the reply of" << MessagePictureCache::LoggedUrl(url) << "is longer than"
                           << maxBytes << "bytes";
        // abort emits finished, so the connections are cut first.
        reply->disconnect();
        reply->abort();
        return false;
    }
    // Still unfinished at this point means the deadline ended the loop.
    if (!reply->isFinished()) {
        reply->disconnect();
        reply->abort();
        return false;
    }
    if (reply->error() != QNetworkReply::NoError)
        return false;
    body = reply->readAll();
    return true;
}

void QNetWorkOpSyn::queryFaqById(const QString& productCode)
{
    WebSecurity::TrustConfiguredCa();
    const QString url = CUtility::getApiBaseUrl() + QStringLiteral("help/faq/bar/") +
                        WebBase::PathSegment(productCode);
    qDebug().noquote() << "__queryFaqById__" + url;
    // One timestamp serves both the token and its own header, so the two belong together.
    const QString timestamp = CUtility::getTimestamp();
    const QList<QPair<QByteArray, QByteArray>> headers{
        {"Content-Type", "application/json"},
        {"token", CUtility::getSignToken(timestamp).toLatin1()},
        {"language", AppConfig::GetLanguage().toLocal8Bit()},
        {"timestamp", timestamp.toLatin1()},
        {"user-agent", CUtility::getUserAgent().toLatin1()},
    };
    QNetworkAccessManager& manager = ThreadNetwork::Manager();
    QByteArray body;
    const bool ok = Fetch(manager, url, headers, InputLimits::JsonReplyBytes(), body);
    parseRtnMsg(body, ok, manager);
}

bool QNetWorkOpSyn::ParseReply(const QByteArray& body, faqSt& faq, QMap<QString, QString>& iconUrls)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return false;
    const QJsonObject root = document.object();
    const QJsonValue code = root.value(QStringLiteral("res_code"));
    // The code must be a JSON number; the string "1" is refused.
    if (!code.isDouble() || code.toDouble() != 1.0) {
        qDebug().noquote() << "update fail!";
        return false;
    }
    faqSt parsed;
    const int maxCategories = InputLimits::FaqCategories();
    const int maxQuestions = InputLimits::FaqQuestions();
    const int maxAnswer = InputLimits::FaqAnswerChars();
    // A missing or non-array data gives an empty array, so the reply still counts as read, with no
    // categories.
    const QJsonArray categories = root.value(QStringLiteral("data")).toArray();
    if (categories.size() > maxCategories)
        qDebug().noquote() << "FAQ: kept the first" << maxCategories << "of" << categories.size() << "categories";
    int droppedQuestions = 0;
    int cutAnswers = 0;
    for (int index = 0; index < qMin(categories.size(), maxCategories); ++index) {
        const QJsonObject category = categories.at(index).toObject();
        const QString name = category.value(QStringLiteral("category")).toString();
        const QString iconUrl = category.value(QStringLiteral("icon_url")).toString();
        if (!iconUrl.isEmpty())
            iconUrls[name] = iconUrl;
        // Creates the entry even for a category without questions. A name that occurs twice shares
        // one map but is listed twice in categories.
        QMap<QString, QString>& questions = parsed.items[name];
        for (const QJsonValue& item : category.value(QStringLiteral("faq_item")).toArray()) {
            const QJsonObject pair = item.toObject();
            const QString question = pair.value(QStringLiteral("question")).toString();
            // A repeated question passes even when the category is full, because it replaces an
            // answer and adds no entry.
            if (!questions.contains(question) && questions.size() >= maxQuestions) {
                ++droppedQuestions;
                continue;
            }
            QString answer = pair.value(QStringLiteral("answer")).toObject().value(QStringLiteral("text")).toString();
            if (answer.size() > maxAnswer) {
                // Avoids cutting a surrogate pair in half: with a limit of 100 and a high
                // surrogate at index 99, 99 units are kept.
                answer.truncate(answer.at(maxAnswer - 1).isHighSurrogate() ? maxAnswer - 1 : maxAnswer);
                ++cutAnswers;
            }
            questions[question] = answer;
        }
        parsed.categories.append(name);
    }
    if (droppedQuestions > 0)
        qDebug().noquote() << "FAQ: dropped" << droppedQuestions << "questions beyond" << maxQuestions
                           << "in a category";
    if (cutAnswers > 0)
        qDebug().noquote() << "FAQ: cut" << cutAnswers << "answers to" << maxAnswer << "characters";
    faq = parsed;
    return true;
}

QImage QNetWorkOpSyn::DecodeIcon(const QByteArray& body)
{
    const qint64 maxBytes = MessagePictureCache::MaxBytes();
    const int maxSide = MessagePictureCache::MaxSide();
    if (body.size() > maxBytes)
        return QImage();
    return CheckedPicture::Decode(body, maxSide);
}

void QNetWorkOpSyn::parseRtnMsg(const QByteArray& body, bool transferOk, QNetworkAccessManager& manager)
{
    if (!transferOk)
        return;
    faqSt faq;
    QMap<QString, QString> iconUrls;
    if (!ParseReply(body, faq, iconUrls))
        return;
    const QList<QPair<QByteArray, QByteArray>> iconHeaders{{"user-agent", CUtility::getUserAgent().toLatin1()}};
    for (const QString& category : faq.categories) {
        const auto url = iconUrls.constFind(category);
        // A category listed twice gets its icon once, and addresses that are not https are
        // skipped.
        if (url == iconUrls.constEnd() || faq.icons.contains(category) || !HttpsAddress::IsHttps(*url))
            continue;
        QByteArray iconBody;
        // A failed icon costs only that icon; the FAQ is still cached.
        if (!Fetch(manager, *url, iconHeaders, MessagePictureCache::MaxBytes(), iconBody))
            continue;
        QImage icon = DecodeIcon(iconBody);
        // The tiles draw icons at 60 x 60: a larger one is scaled here, not on the GUI thread.
        constexpr int kShownSide = 120;
        // The proportions stay: 240 x 120 becomes 120 x 60. A null image has zero width and height
        // and passes by.
        if (icon.width() > kShownSide || icon.height() > kShownSide)
            icon = icon.scaled(kShownSide, kShownSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (!icon.isNull())
            faq.icons.insert(category, icon);
    }
    // Tells a fetched FAQ, even an empty one, from the blank record getFaq returns for a missing
    // code.
    faq.loaded = true;
    // Locked only after the icon downloads, so getFaq is not held up by the network.
    std::lock_guard<std::mutex> lock(m_mutex);
    // slot_queryFaq set m_currentId before this query and changes it only after the query returns,
    // so it is still the code that was asked for.
    if (!m_currentId.isEmpty())
        m_cache.insert(m_currentId, faq);
}
