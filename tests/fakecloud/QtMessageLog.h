#pragma once
// Records every line written through Qt's message handler (qDebug, qWarning, ...) while it
// lives, from any thread, and passes them on to the handler it replaced.

#include <QString>
#include <QStringList>

#include <QtGlobal>

#include <mutex>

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

    // A standard mutex: ThreadSanitizer sees its order (a QMutex only when uncontended).
    mutable std::mutex m_mutex;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

} // namespace hxtest
