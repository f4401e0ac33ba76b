#pragma once
// Records every line written through Qt's message handler (qDebug, qWarning, ...) while it
// lives, from any thread, and passes them on to the handler it replaced.

#include <QMutex>
#include <QString>
#include <QStringList>

#include <QtGlobal>

namespace hxtest {

class QtMessageLog {
public:
    QtMessageLog();
    ~QtMessageLog();
    QtMessageLog(const QtMessageLog&) = delete;
    QtMessageLog& operator=(const QtMessageLog&) = delete;

    QStringList Lines() const;
    // Whether any line contains the text.
    bool Contains(const QString& text) const;
    void Clear();

private:
    static void Handler(QtMsgType type, const QMessageLogContext& context, const QString& text);

    mutable QMutex m_mutex;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

} // namespace hxtest
