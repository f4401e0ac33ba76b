/*
 * Posts one JSON record per usage event and logs how the exchange ended. SendEvent takes the
 * address and base headers from EventLogService, builds the endpoint code and the record with the
 * static helpers, and sends them through a network manager it keeps for later events. The helpers
 * depend only on their arguments, except that BuildRecord also reads the current model code.
 */
#include "WebApi/HXEventTrackManager.h"

#include "Common/CUtility.h"
#include "WebApi/EventLogService.h"
#include "WebApi/HttpExchange.h"
#include "WebApi/SendOnceBody.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSysInfo>

HXEventTrackManager::HXEventTrackManager(QObject* parent)
    : QObject(parent)
{
}

void HXEventTrackManager::SendEvent(const HXEventTrackBase& event, const QString& valueString,
                                    int value)
{
    qDebug() << "event type :" << event.GetEventName();
    qDebug() << "event string :" << valueString;
    qDebug() << "event language :" << event.Language();
    const QString url = EventLogService::Url();
    HttpHeaderMap headers = EventLogService::Headers();
    headers.insert(QStringLiteral("http_user_agent"), CUtility::getUserAgent());
    const QString endpoint = EndpointCode(event.EndpointPrefix(), QSysInfo::productVersion(),
                                          CUtility::GetInstance()->appVersion());
    qDebug() << "endpoint :" << endpoint;
    const QByteArray body =
        QJsonDocument(BuildRecord(event, valueString, value, endpoint)).toJson(QJsonDocument::Indented);
    // The parent set here deletes the manager together with the tracker, so replies still running
    // then are not waited for.
    if (!m_manager)
        m_manager = new QNetworkAccessManager(this);
    // With the manual policy a redirect is not followed; it ends the exchange as an ordinary
    // reply.
    QNetworkReply* reply = SendOnceBody::Post(
        *m_manager, HttpExchange::BuildRequest(url, headers, QNetworkRequest::ManualRedirectPolicy), body);
    qDebug() << "hdfs REQUEST" << url;
    // The lambda uses nothing but the reply, which is also the connection's context, so it cannot
    // run on a deleted object.
    connect(
        reply, &QNetworkReply::finished, reply,
        [reply] {
            qDebug() << "hdfs REQUEST finished";
            if (reply->error() != QNetworkReply::NoError)
                qDebug() << "hdfs REQUEST ERROR" << HttpExchange::ErrorTextForLog(reply);
            else
                qDebug().noquote() << "hdfs REQUEST success" << HttpExchange::ReplyForLog(reply, reply->readAll());
            // The reply is still emitting finished at this point, so it must be deleted later from
            // the event loop and not directly.
            reply->deleteLater();
        },
        Qt::DirectConnection);
}

QJsonObject HXEventTrackManager::BuildRecord(const HXEventTrackBase& event,
                                             const QString& valueString, int value,
                                             const QString& endpoint)
{
    const QJsonObject detailEvent{{QStringLiteral("type"), event.GetEventName()},
                                  {QStringLiteral("value"), value},
                                  {QStringLiteral("value_string"), valueString}};
    // The product code is read at this call, while the language, firmware version and serial
    // number were fixed when the event was made.
    const QJsonObject detail{{QStringLiteral("app_language"), event.Language()},
                             {QStringLiteral("events"), QJsonArray{detailEvent}},
                             {QStringLiteral("firmware_version"), event.FirmwareVersion()},
                             {QStringLiteral("product_code"), CUtility::getCurrentModelCode()},
                             {QStringLiteral("sn"), event.Sn()}};
    return QJsonObject{{QStringLiteral("detail"), QJsonArray{detail}},
                       {QStringLiteral("endpoint"), endpoint}};
}

QString HXEventTrackManager::EndpointCode(const QString& prefix, const QString& systemVersion,
                                          const QString& appVersion)
{
    const QString system = SystemVersionCode(systemVersion);
    qDebug() << "sysver : " << system;
    QString app = appVersion;
    app.remove(QLatin1Char('.'));
    // For system version "10" and application version "5.2.30" the text after the prefix is "02",
    // "0010", "0", "5230", "0008", that is 020010052300008. The application part has no fixed
    // width, so the total length varies with it.
    return prefix + QStringLiteral("02") + system + QStringLiteral("0") + app +
           QStringLiteral("0008");
}

QString HXEventTrackManager::SystemVersionCode(const QString& systemVersion)
{
    QString code = systemVersion;
    code.remove(QLatin1Char('.'));
    // "10.0.19045" becomes "10019045" and is cut to "1001"; "11" is too short and becomes "0011".
    if (code.size() > 4)
        code.truncate(4);
    return code.rightJustified(4, QLatin1Char('0'));
}
