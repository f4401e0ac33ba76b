#pragma once
// One feedback upload to the help service: the e-mail address, the comment, the versions and an
// optional device log, as a multipart POST to "/help/feedback/file/<product>/<serial>". The
// request runs in the submit slot on the task's thread; finished reports the outcome once.

#include <QByteArray>
#include <QObject>
#include <QString>

class TaskSubmitLog : public QObject {
    Q_OBJECT
public:
    explicit TaskSubmitLog(QObject* parent = nullptr);

    // The bytes the submit call's log pointer points into: the task keeps a share of them, so
    // they stay valid for the upload whatever their owner does meanwhile. Call before submit.
    void setLogBlock(const QByteArray& block) { m_block = block; }

    // "TolvarParleoigV31" + local time as yyyy.MM.dd hh:mm:ss.zzz + ".txt".
    static QString LogFileName();

public slots:
    // type goes to the log only; ext is not used.
    void submit(QString deviceSN, QString deviceVersion, QString productCode, QString email, QString feedback,
                QString type, QString ext, const char* log, qlonglong logLength);

signals:
    void finished(bool ok, QString msg);

private:
    QByteArray m_block;
};
