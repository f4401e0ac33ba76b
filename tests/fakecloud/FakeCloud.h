#pragma once
// The fake cloud for the program's tests: starts tests/fakecloud/fakecloud.py, waits for its
// ready line, trusts its CA in this process, writes deployment settings that point every host of
// the web client at it, and talks to it through its JSON-line control. Use it from the thread
// that made it; the servers themselves answer any thread.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QPair>
#include <QProcess>
#include <QSslConfiguration>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace hxtest {

using HeaderList = QList<QPair<QString, QString>>;

// One part of a recorded multipart body.
struct RecordedPart {
    HeaderList headers;
    qint64 bodyLength = 0;
    QString bodyMd5;
    QByteArray body; // up to the server's cap

    QString Header(const QString& name) const;
};

// One request as the fake cloud received it.
struct RecordedRequest {
    int seq = 0;
    QString host; // logical host: "app", "event", "business", "shop", "storage", "untrusted"
    QString method;
    QString target; // the raw request target, query included
    HeaderList headers; // in arrival order, names as sent
    qint64 bodyLength = 0;
    QString bodyMd5;
    QByteArray body; // up to the server's cap
    bool bodyTruncated = false;
    quint16 peerPort = 0; // the client's port: requests over one connection share it
    bool multipart = false;
    QList<RecordedPart> parts;

    // The first value of a header whose name matches in any case; null when absent.
    QString Header(const QString& name) const;
    bool HasHeader(const QString& name) const;
    QStringList HeaderNames() const;
    QString Path() const; // the target without its query
    QJsonObject JsonBody() const;
};

class FakeCloud {
public:
    struct Options {
        QStringList hosts{"app", "event", "business", "shop", "storage", "untrusted"};
        // Add the CA to this process's default SSL configuration. Without it the CA file is named
        // in the settings as the extra CA instead.
        bool trustInProcess = true;
    };

    FakeCloud();
    explicit FakeCloud(Options options);
    ~FakeCloud();
    FakeCloud(const FakeCloud&) = delete;
    FakeCloud& operator=(const FakeCloud&) = delete;

    bool IsReady() const { return m_ready; }
    QString Error() const { return m_error; }

    quint16 Port(const QString& host) const;
    // "127.0.0.1:<port>" of a logical host.
    QString Host(const QString& host) const;
    // "https://127.0.0.1:<port>" + path.
    QString Url(const QString& host, const QString& path = QString()) const;
    QString CaFile() const { return m_caFile; }
    QString CaKeyId() const { return m_caKeyId; }
    QString SettingsFile() const;

    // Changes one key of the test deployment settings ("Group/Key").
    void SetSetting(const QString& key, const QString& value);

    // Script rules (see tests/fakecloud/README.md), tried before the routes in the order added.
    bool Script(const QJsonObject& rule);
    bool Script(const QJsonArray& rules);
    // The requests received so far, of one logical host or of all.
    QList<RecordedRequest> Requests(const QString& host = QString());
    // The requests whose path (without the query) starts with the prefix. A transfer that a
    // test cancelled may reach the server after the next test began: tests that count requests
    // count those of their own paths.
    QList<RecordedRequest> RequestsUnder(const QString& pathPrefix);
    // Forgets requests, rules and the routes' state.
    bool Clear();
    // Any control command; the reply line ("ok" false and "error" on failure).
    QJsonObject Control(QJsonObject command);

private:
    bool Start();
    bool WriteSettings();
    bool ReadLine(QJsonObject& line, int timeoutMs);

    Options m_options;
    QProcess m_process;
    QTemporaryDir m_folder;
    QMap<QString, quint16> m_ports;
    QString m_caFile;
    QString m_caKeyId;
    QString m_previousSettings;
    QList<QPair<QString, QString>> m_settings;
    std::unique_ptr<QSslConfiguration> m_previousSsl;
    bool m_ready = false;
    QString m_error;
    int m_nextId = 1;
};

} // namespace hxtest
