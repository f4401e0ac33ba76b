#pragma once
// The help page's network worker. This form keeps the FAQ cache's state; the FAQ requests come
// with the help page.

#include <QObject>

#include <atomic>

class QNetWorkOpSyn : public QObject {
    Q_OBJECT
public:
    // The process-wide worker, made once on first use.
    static QNetWorkOpSyn* GetInstance();

    // Empties the FAQ cache, so the help page asks again (for another device or language).
    void resetFaq();
    int resetCount() const { return m_resets.load(); }

private:
    QNetWorkOpSyn() = default;

    std::atomic<int> m_resets{0};
};
