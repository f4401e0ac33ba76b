#pragma once
// Helpers of the web API tests: the signed-token check, the default headers every app API call
// carries, and waiting for the fake cloud to record a request.

#include "Common/DeploymentSettings.h"
#include "FakeCloud.h"

#include <QCryptographicHash>
#include <QString>
#include <QStringList>
#include <QTest>

namespace webtest {

inline const char* kTokenSaltKey = "Security/TokenSalt";

// The signed token is read just before the time stamp: it belongs to that second or the one
// before.
inline bool IsSignedToken(const QString& token, const QString& timestamp)
{
    const QString salt = DeploymentSettings::Value(kTokenSaltKey);
    for (qint64 seconds : {timestamp.toLongLong(), timestamp.toLongLong() - 1}) {
        const QByteArray text = (QString::number(seconds) + salt).toLatin1();
        if (token == QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex()))
            return true;
    }
    return false;
}

// The names of the eight default headers of the app API, as the client sends them.
inline QStringList DefaultHeaderNames()
{
    return {"Content-Type", "User-Agent", "country", "language", "terminal-id", "timestamp", "token", "uid"};
}

// Waits until the fake cloud recorded a request under the prefix (at most about ten seconds).
inline QList<hxtest::RecordedRequest> WaitForRequests(hxtest::FakeCloud& cloud, const QString& prefix,
                                                      int count = 1)
{
    QList<hxtest::RecordedRequest> sent;
    for (int i = 0; i < 500; ++i) {
        sent = cloud.RequestsUnder(prefix);
        if (sent.size() >= count)
            break;
        QTest::qWait(20);
    }
    return sent;
}

} // namespace webtest
