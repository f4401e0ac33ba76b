#pragma once
// The body of a request that changes state on the service (a feedback, a sign-in, an upload).
// Qt's HTTP channel sends a request again, rewinding its body, when the connection closes before
// the reply began (a kept connection the server dropped, a proxy that gave up): the service may
// then get the same POST several times. This body cannot be rewound once it was read, so such a
// request ends with QNetworkReply::ContentReSendError after one send; a retry is the user's.

#include <QByteArray>
#include <QIODevice>

class QHttpMultiPart;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

class SendOnceBody : public QIODevice {
    Q_OBJECT
public:
    explicit SendOnceBody(QByteArray bytes, QObject* parent = nullptr);

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_bytes.size(); }
    bool reset() override;
    bool seek(qint64 position) override;

    // POST or PUT of the bytes, sent at most once; the body belongs to the reply.
    static QNetworkReply* Post(QNetworkAccessManager& manager, const QNetworkRequest& request,
                               const QByteArray& bytes);
    static QNetworkReply* Put(QNetworkAccessManager& manager, const QNetworkRequest& request,
                              const QByteArray& bytes);
    // The part bodies of a multipart form as such bodies, owned by the form.
    static void SetPartBody(class QHttpPart& part, const QByteArray& bytes, QHttpMultiPart* form);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    QByteArray m_bytes;
    bool m_read = false;
};
