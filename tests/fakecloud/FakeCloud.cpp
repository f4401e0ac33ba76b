/*
 * Runs a Python fake cloud as a child process and points this test process at it. Construction
 * starts the server, takes its ports and CA from the ready line, then writes a settings file from
 * them and makes it the current one; destruction undoes this in this process. Control calls write
 * one JSON line to the child's stdin and wait for the reply with the same id, and the recorded
 * requests come back that way too. The default SSL configuration is shared by the whole process,
 * so objects whose lifetimes overlap must be destroyed in reverse order of creation.
 */
#include "FakeCloud.h"

#include "Common/DeploymentSettings.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QSslCertificate>
#include <QUrl>

#include <algorithm>

namespace hxtest {
namespace {

// Applied twice in Start, first to the launch and then to each wait for the ready line.
constexpr int kReadyTimeoutMs = 30000;
// Limits each wait for control output, and in the destructor each wait for the server to exit.
constexpr int kControlTimeoutMs = 10000;

// Host: "127.0.0.1:port"; Url: "https://127.0.0.1:port"; Base: the same URL ending with "/".
enum class Form { Host, Url, Base };

struct HostSetting {
    const char* key;
    const char* host;
    Form form;
};

// Every host setting of the web client and the logical host of the fake cloud that stands in
// for it. Add a row for each new host setting.
const HostSetting kHostSettings[] = {
    {"WebHosts/AppApiChinaCi", "app", Form::Host},
    {"WebHosts/AppApiChinaMp", "app", Form::Host},
    {"WebHosts/AppApiCi", "app", Form::Host},
    {"WebHosts/AppApiBeta", "app", Form::Host},
    {"WebHosts/AppApiMp", "app", Form::Host},
    {"WebHosts/EventLogChinaCi", "event", Form::Host},
    {"WebHosts/EventLogChinaMp", "event", Form::Host},
    {"WebHosts/EventLogCi", "event", Form::Host},
    {"WebHosts/EventLogMp", "event", Form::Host},
    {"WebLegal/DocumentHost", "storage", Form::Host},
    {"WebBusiness/ConsoleChinaCi", "business", Form::Url},
    {"WebBusiness/ConsoleChinaBeta", "business", Form::Url},
    {"WebBusiness/ConsoleChinaMp", "business", Form::Url},
    {"WebBusiness/ConsoleCi", "business", Form::Url},
    {"WebBusiness/ConsoleBeta", "business", Form::Url},
    {"WebBusiness/ConsoleMp", "business", Form::Url},
    {"WebBusiness/ApiChinaCi", "business", Form::Url},
    {"WebBusiness/ApiChinaBeta", "business", Form::Url},
    {"WebBusiness/ApiChinaMp", "business", Form::Url},
    {"WebBusiness/ApiCi", "business", Form::Url},
    {"WebBusiness/ApiBeta", "business", Form::Url},
    {"WebBusiness/ApiMp", "business", Form::Url},
    {"WebShop/ServiceCi", "shop", Form::Url},
    {"WebShop/ServiceMp", "shop", Form::Url},
    {"WebShop/StoreDomainCi", "shop", Form::Host},
    {"WebShop/StoreDomainMp", "shop", Form::Host},
    {"WebShop/StoreDomainMpAu", "shop", Form::Host},
    {"WebShop/PageHostMp", "shop", Form::Host},
    {"Storage/BaseUrl", "storage", Form::Base},
};

// "Group/Key" values of a deployment settings file in file order, read by the same rules as the
// program's reader: "[Group]" lines, "Key=Value" lines, ';' and '#' comments, optional quotes.
QList<QPair<QString, QString>> ReadSettings(const QString& path)
{
    QList<QPair<QString, QString>> values;
    QFile file(path);
    // An unreadable file gives the same empty list as an empty one, so callers cannot tell the two
    // apart.
    if (!file.open(QIODevice::ReadOnly))
        return values;
    QString group;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        // Trimming also drops the '\r' of files with Windows line ends.
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            group = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const int equals = line.indexOf('=');
        // Skips lines without '=' and lines that start with it, since both lack a key.
        if (equals <= 0)
            continue;
        QString value = line.mid(equals + 1).trimmed();
        // Quotes go only as a pair and after trimming, so blanks inside them survive: Key = " a "
        // gives " a ". A ';' or '#' after the value is not a comment and stays part of it.
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        const QString key = line.left(equals).trimmed();
        values.append({group.isEmpty() ? key : group + '/' + key, value});
    }
    return values;
}

bool WriteSettingsFile(const QString& path, const QList<QPair<QString, QString>>& values)
{
    // Groups keep the order of their first appearance, which the sorted map alone would lose.
    // Entries of a group that is split up in the input end up under one heading.
    QStringList groups;
    QMap<QString, QStringList> lines;
    for (const auto& entry : values) {
        const QString group = entry.first.section('/', 0, 0);
        if (!groups.contains(group))
            groups.append(group);
        lines[group].append(entry.first.section('/', 1) + "=\"" + entry.second + '"');
    }
    QByteArray text;
    for (const QString& group : groups)
        text += "[" + group.toUtf8() + "]\n" + lines[group].join('\n').toUtf8() + "\n\n";
    QFile file(path);
    // A short write counts as failure too, so true means the file took the whole text.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

// Replaces the first entry with this key in place, or appends a new one. Later duplicates of the
// key are left as they are.
void SetIn(QList<QPair<QString, QString>>& values, const QString& key, const QString& value)
{
    for (auto& entry : values) {
        if (entry.first == key) {
            entry.second = value;
            return;
        }
    }
    values.append({key, value});
}

// Headers arrive as [name, value] pairs rather than as an object, so that order and repeated names
// are kept.
HeaderList HeadersOf(const QJsonValue& value)
{
    HeaderList headers;
    for (const QJsonValue& pair : value.toArray())
        headers.append({pair.toArray().at(0).toString(), pair.toArray().at(1).toString()});
    return headers;
}

QString HeaderIn(const HeaderList& headers, const QString& name)
{
    for (const auto& header : headers) {
        // Null is reserved for an absent header. A header that is present but empty must return a
        // non-null string, because HasHeader tests only for null.
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second.isNull() ? QStringLiteral("") : header.second;
    }
    return QString();
}

RecordedRequest RequestOf(const QJsonObject& record)
{
    RecordedRequest request;
    request.seq = record.value("seq").toInt();
    request.host = record.value("host").toString();
    request.method = record.value("method").toString();
    request.target = record.value("target").toString();
    request.headers = HeadersOf(record.value("headers"));
    // Goes through a variant because toInt would return 0 for a length beyond the int range.
    request.bodyLength = record.value("body_length").toVariant().toLongLong();
    request.bodyMd5 = record.value("body_md5").toString();
    request.body = QByteArray::fromBase64(record.value("body_b64").toString().toLatin1());
    request.bodyTruncated = record.value("body_truncated").toBool();
    request.peerPort = quint16(record.value("peer_port").toInt());
    // Depends on the key being there, not on its content, so a multipart body with no parts still
    // counts as multipart.
    request.multipart = record.contains("parts");
    for (const QJsonValue& value : record.value("parts").toArray()) {
        const QJsonObject object = value.toObject();
        RecordedPart part;
        part.headers = HeadersOf(object.value("headers"));
        part.bodyLength = object.value("body_length").toVariant().toLongLong();
        part.bodyMd5 = object.value("body_md5").toString();
        part.body = QByteArray::fromBase64(object.value("body_b64").toString().toLatin1());
        request.parts.append(part);
    }
    return request;
}

} // namespace

QString RecordedPart::Header(const QString& name) const
{
    return HeaderIn(headers, name);
}

QString RecordedRequest::Header(const QString& name) const
{
    return HeaderIn(headers, name);
}

bool RecordedRequest::HasHeader(const QString& name) const
{
    return !Header(name).isNull();
}

QStringList RecordedRequest::HeaderNames() const
{
    QStringList names;
    for (const auto& header : headers)
        names.append(header.first);
    return names;
}

QString RecordedRequest::Path() const
{
    return target.section('?', 0, 0);
}

QJsonObject RecordedRequest::JsonBody() const
{
    // A body that is not valid JSON, was cut off at the cap, or holds an array at the top gives an
    // empty object.
    return QJsonDocument::fromJson(body).object();
}

FakeCloud::FakeCloud() : FakeCloud(Options()) {}

FakeCloud::FakeCloud(Options options) : m_options(std::move(options))
{
    // Start must come first, as WriteSettings uses the ports and the CA it learns. When Start
    // fails, no settings are written and m_error keeps its reason.
    m_ready = Start() && WriteSettings();
    if (!m_ready)
        qWarning("fake cloud: %s", qPrintable(m_error));
}

FakeCloud::~FakeCloud()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.closeWriteChannel(); // the server exits when its stdin closes
        if (!m_process.waitForFinished(kControlTimeoutMs)) {
            m_process.kill();
            m_process.waitForFinished(kControlTimeoutMs);
        }
    }
    // Set only if Start replaced the default configuration, which may have happened even when the
    // object never became ready.
    if (m_previousSsl)
        QSslConfiguration::setDefaultConfiguration(*m_previousSsl);
    // The settings path was switched only if m_ready is true. It is put back here in the body,
    // before the members are destroyed and the temporary folder goes with them.
    if (m_ready)
        DeploymentSettings::SetFilePath(m_previousSettings);
}

bool FakeCloud::Start()
{
    if (!m_folder.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    // The server's error output goes straight to this process's own, which leaves stdout to the
    // JSON lines that ReadLine parses.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral(HX_PYTHON3),
                    {QStringLiteral(HX_FAKECLOUD_DIR "/fakecloud.py"), QStringLiteral("--hosts"),
                     m_options.hosts.join(',')});
    if (!m_process.waitForStarted(kReadyTimeoutMs)) {
        m_error = QStringLiteral("python3 did not start: ") + m_process.errorString();
        return false;
    }
    QJsonObject ready;
    // Only one line is read, so the ready line has to be the first thing on stdout. Text that is
    // not a JSON object fails here as well, because "ready" is then missing.
    if (!ReadLine(ready, kReadyTimeoutMs) || !ready.value("ready").toBool()) {
        m_error = QStringLiteral("no ready line");
        return false;
    }
    const QJsonObject ports = ready.value("ports").toObject();
    for (auto it = ports.begin(); it != ports.end(); ++it)
        m_ports.insert(it.key(), static_cast<quint16>(it.value().toInt()));
    m_caFile = ready.value("ca").toString();
    m_caKeyId = ready.value("ca_key_id").toString();
    if (m_options.trustInProcess) {
        const QList<QSslCertificate> ca = QSslCertificate::fromPath(m_caFile, QSsl::Pem);
        if (ca.isEmpty()) {
            m_error = QStringLiteral("unreadable CA file ") + m_caFile;
            return false;
        }
        // Saved before the change. The pointer also tells the destructor that there is something
        // to restore.
        m_previousSsl = std::make_unique<QSslConfiguration>(QSslConfiguration::defaultConfiguration());
        QSslConfiguration configuration = *m_previousSsl;
        // setCaCertificates replaces the list, so the system certificates are passed along to keep
        // other hosts verifiable.
        configuration.setCaCertificates(QSslConfiguration::systemCaCertificates() + ca);
        QSslConfiguration::setDefaultConfiguration(configuration);
    }
    return true;
}

bool FakeCloud::WriteSettings()
{
    // Starts from the real deployment settings, so keys not overridden below keep their normal
    // values.
    m_settings = ReadSettings(QStringLiteral(HX_DEPLOYMENT_SETTINGS));
    for (const HostSetting& row : kHostSettings) {
        const QString host = QString::fromLatin1(row.host);
        // Hosts the server was not started for have no port, and their rows are left alone. With
        // only "app" in the options, for example, Storage/BaseUrl keeps the value from the file.
        if (m_ports.contains(host))
            SetIn(m_settings, QString::fromLatin1(row.key),
                  row.form == Form::Host  ? Host(host)
                  : row.form == Form::Url ? Url(host)
                                          : Url(host, QStringLiteral("/")));
    }
    SetIn(m_settings, QStringLiteral("WebSecurity/CertificateKeyId"), m_caKeyId);
    // The host lookup that stands for "the network is there" answers without a name server.
    SetIn(m_settings, QStringLiteral("Account/OnlineCheckHost"), QStringLiteral("localhost"));
    // Written in both cases, so that a value from the deployment file is not carried over.
    SetIn(m_settings, QStringLiteral("WebSecurity/ExtraCaFile"),
          m_options.trustInProcess ? QString() : m_caFile);
    if (!WriteSettingsFile(SettingsFile(), m_settings)) {
        m_error = QStringLiteral("cannot write ") + SettingsFile();
        return false;
    }
    // Switched only after the file is written: on failure above, the program's settings path is
    // still the old one.
    m_previousSettings = DeploymentSettings::FilePath();
    DeploymentSettings::SetFilePath(SettingsFile());
    return true;
}

// Rewrites the whole file from m_settings, so earlier changes persist. A failed write gives only a
// warning, and the new value stays in m_settings for the next write.
void FakeCloud::SetSetting(const QString& key, const QString& value)
{
    SetIn(m_settings, key, value);
    if (!WriteSettingsFile(SettingsFile(), m_settings))
        qWarning("fake cloud: cannot write %s", qPrintable(SettingsFile()));
    DeploymentSettings::SetFilePath(SettingsFile()); // read again
}

QString FakeCloud::SettingsFile() const
{
    return m_folder.filePath(QStringLiteral("deployment.ini"));
}

quint16 FakeCloud::Port(const QString& host) const
{
    return m_ports.value(host);
}

QString FakeCloud::Host(const QString& host) const
{
    return QStringLiteral("127.0.0.1:%1").arg(Port(host));
}

QString FakeCloud::Url(const QString& host, const QString& path) const
{
    // The path is appended as it is, so it must begin with '/' and already be escaped where the
    // test needs that.
    return QStringLiteral("https://") + Host(host) + path;
}

// Waits until a full line is buffered, since output may arrive in pieces. The timeout covers each
// wait, not the total. False means a timeout or a finished process; a malformed line returns true
// with an empty object.
bool FakeCloud::ReadLine(QJsonObject& line, int timeoutMs)
{
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(timeoutMs))
            return false;
    }
    line = QJsonDocument::fromJson(m_process.readLine()).object();
    return true;
}

QJsonObject FakeCloud::Control(QJsonObject command)
{
    if (m_process.state() != QProcess::Running)
        return {{"ok", false}, {"error", "the fake cloud is not running"}};
    // Ids start at 1, so a line without an id, which reads as 0, never matches a command.
    const int id = m_nextId++;
    command.insert("id", id);
    // Compact JSON contains no raw line breaks, so each command is exactly one line.
    m_process.write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
    QJsonObject reply;
    while (ReadLine(reply, kControlTimeoutMs)) {
        // Skips replies to commands that timed out earlier. If command 4 got no answer in time and
        // its reply arrives while 5 is waiting, it is dropped here and 5 still gets its own.
        if (reply.value("id").toInt() == id)
            return reply;
    }
    return {{"ok", false}, {"error", "no answer from the fake cloud"}};
}

bool FakeCloud::Script(const QJsonObject& rule)
{
    return Control({{"op", "script"}, {"rule", rule}}).value("ok").toBool();
}

bool FakeCloud::Script(const QJsonArray& rules)
{
    // The whole array travels in one command, which keeps the rules in their order.
    return Control({{"op", "script"}, {"rules", rules}}).value("ok").toBool();
}

QList<RecordedRequest> FakeCloud::Requests(const QString& host)
{
    QJsonObject command{{"op", "requests"}};
    if (!host.isEmpty())
        command.insert("host", host);
    QList<RecordedRequest> requests;
    // A failed command has no "requests" and so looks the same as an empty log.
    for (const QJsonValue& record : Control(command).value("requests").toArray())
        requests.append(RequestOf(record.toObject()));
    return requests;
}

QList<RecordedRequest> FakeCloud::RequestsUnder(const QString& pathPrefix)
{
    QList<RecordedRequest> requests = Requests();
    // Compares plain text over all hosts, so "/v1/t" also matches "/v1/test". The arrival order is
    // kept.
    requests.erase(std::remove_if(requests.begin(), requests.end(),
                                  [&pathPrefix](const RecordedRequest& request) {
                                      return !request.Path().startsWith(pathPrefix);
                                  }),
                   requests.end());
    return requests;
}

bool FakeCloud::Clear()
{
    return Control({{"op", "clear"}}).value("ok").toBool();
}

} // namespace hxtest
