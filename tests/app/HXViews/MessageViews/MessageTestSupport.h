#pragma once
// Helpers of the message centre's tests: message objects as the service sends them, pictures as
// bytes, the fake cloud pointed at by the user web API, and the store's folder reset.

#include "HXViews/MessageViews/HXMessageContentView.h"
#include "HXViews/MessageViews/UserMessageConfig.h"
#include "HXViews/MessageViews/UserMessageConfigPath.h"

#include "ConfigManager/AppConfig.h"
#include "ConfigManager/DataPath.h"
#include "WebApi/UserWebApi.h"

#include "FakeCloud.h"

#include <HXLogger/HXLogger.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace messagetest {

// One message of the service; empty addresses leave the picture out.
struct Message {
    qint64 id = 0;
    qint64 popUpId = 0;
    qint64 createdAt = 0;
    QString msgType = "1";
    QString text;
    QString title;
    QString img;
    QString thumbnail;
    QString link;
    qint64 endTime = 0;

    QJsonObject Json() const
    {
        QJsonObject content{{"sender_name", "Helmix"},
                            {"sender_id", "s1"},
                            {"action", 0},
                            {"action_obj", ""},
                            {"action_obj_id", 0},
                            {"title", title},
                            {"detail_btn", ""},
                            {"content", text},
                            {"msg_type", msgType},
                            {"img", QJsonObject{{"url", img}, {"width", 552}, {"height", 200}}},
                            {"thumbnail", QJsonObject{{"url", thumbnail}, {"width", 40}, {"height", 40}}},
                            {"link", QJsonObject{{"copy_writer", ""}, {"url", QJsonObject{{"web", link}, {"app", ""}}}}},
                            {"share", QJsonObject{{"url", ""}}}};
        if (popUpId != 0)
            content.insert("pop_up_id", popUpId);
        return QJsonObject{{"id", id}, {"type", 1}, {"created_at", createdAt}, {"end_time", endTime},
                           {"content", content}};
    }
};

inline QJsonArray Items(const QList<Message>& messages)
{
    QJsonArray array;
    for (const Message& message : messages)
        array.append(message.Json());
    return array;
}

// A picture of the format ("PNG", "JPEG", ...) in one colour with a stripe.
inline QByteArray PictureBytes(int width, int height, QColor colour, const char* format = "PNG")
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.fillRect(0, height / 3, width, height / 3, colour.darker(160));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// The fake cloud with the user web API pointed at it, and the store's folder removed.
class Fixture {
public:
    bool Start()
    {
        m_cloud = std::make_unique<hxtest::FakeCloud>();
        if (!m_cloud->IsReady()) {
            qWarning() << m_cloud->Error();
            return false;
        }
        AppConfig::Init();
        UserWebApi::GetInstance()->SetBaseUrl(m_cloud->Url("app", "/v1"));
        return true;
    }

    bool Reset()
    {
        QDir(DataPath::GetConfigsPath() + "/UserMessage").removeRecursively();
        return m_cloud->Clear();
    }

    hxtest::FakeCloud& Cloud() { return *m_cloud; }

    bool SetMessages(int msgCategory, const QJsonArray& items)
    {
        return m_cloud->Control(QJsonObject{{"op", "user.messages"}, {"msg_category", msgCategory}, {"items", items}})
            .value("ok")
            .toBool();
    }

    // Places a picture on the storage host; its https address.
    QString PutPicture(const QString& path, const QByteArray& bytes)
    {
        m_cloud->Control(QJsonObject{{"op", "storage.put"},
                                     {"path", path},
                                     {"body_b64", QString::fromLatin1(bytes.toBase64())},
                                     {"content_type", "image/png"}});
        return m_cloud->Url("storage", path);
    }

    // The requests of the path by method.
    int Count(const QString& method, const QString& path)
    {
        int count = 0;
        for (const hxtest::RecordedRequest& request : m_cloud->RequestsUnder(path))
            count += request.method == method && request.Path() == path ? 1 : 0;
        return count;
    }

private:
    std::unique_ptr<hxtest::FakeCloud> m_cloud;
};

inline std::shared_ptr<UserMessageStore> NewStore()
{
    auto store = std::make_shared<UserMessageStore>(UserMessageConfigPath());
    store->LoadConfig();
    return store;
}

inline std::shared_ptr<HXLog::HXLogger> Logger()
{
    return HXLog::CreateLogger("HXMessageView");
}

// Starts a load of the page and waits for its end; the load's result.
inline bool Load(HXMessageContentView& page, int timeoutMs = 20000)
{
    QSignalSpy finished(&page, &HXMessageContentView::LoadFinished);
    page.StartLoad();
    if (!finished.wait(timeoutMs))
        return false;
    return finished.first().first().toBool();
}

// Waits until the page's rows are all built.
inline bool WaitBuilt(HXMessageContentView& page, int timeoutMs = 20000)
{
    if (!page.IsBuilding())
        return true;
    QSignalSpy built(&page, &HXMessageContentView::ListBuilt);
    return built.wait(timeoutMs);
}

} // namespace messagetest
