#pragma once
// Progress of a check: looking for updates, downloading (bytes and a bar), verifying. Cancel
// and closing the window emit cancelRequested once.

#include <QDialog>
#include <QLocale>

class QLabel;
class QProgressBar;
class QPushButton;

namespace AppUpdate {

class ProgressDialog : public QDialog {
    Q_OBJECT
public:
    ProgressDialog(const QString& appName, const QLocale& locale, QWidget* parent = nullptr);

    void ShowChecking();
    // totalBytes -1 when unknown.
    void ShowDownloading(qint64 receivedBytes, qint64 totalBytes);
    void ShowVerifying();

signals:
    void cancelRequested();

public slots:
    void reject() override;

private:
    QString m_appName;
    QLocale m_locale;
    QLabel* m_status;
    QLabel* m_bytes;
    QProgressBar* m_bar;
    QPushButton* m_cancel;
    bool m_cancelled = false;
};

} // namespace AppUpdate
