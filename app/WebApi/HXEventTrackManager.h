#pragma once
// The older usage-event tracker of the camera home, the main window and the help page: posts one
// record per event to the event-log service through its own network manager (made at the first
// event: a window that sends none never loads the network stack), without waiting;
// the reply is only logged. Used on the thread that made it (a window's, the GUI thread).

#include "WebApi/HXEventTrackBase.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

class QNetworkAccessManager;

class HXEventTrackManager : public QObject {
    Q_OBJECT
public:
    explicit HXEventTrackManager(QObject* parent = nullptr);

    // value goes out as the number "value" (1 unless given).
    void SendEvent(const HXEventTrackBase& event, const QString& valueString, int value = 1);

    // The record posted for the event: "detail" with the one event, and "endpoint".
    static QJsonObject BuildRecord(const HXEventTrackBase& event, const QString& valueString,
                                   int value, const QString& endpoint);
    // The prefix, "02", the system version code, "0" + the application version without dots,
    // "0008".
    static QString EndpointCode(const QString& prefix, const QString& systemVersion,
                                const QString& appVersion);
    // The system version without dots, cut to four characters or padded with leading zeros.
    static QString SystemVersionCode(const QString& systemVersion);

private:
    QNetworkAccessManager* m_manager = nullptr;
};
