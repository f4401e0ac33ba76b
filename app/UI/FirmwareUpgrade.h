#pragma once
// The legacy firmware page of the catalogue webcams (the camera frame's "page_update"). This
// form carries the page's signals and the calls the main window makes; the firmware check,
// download and installation come with the legacy upgrade dialogs.

#include <QDialog>
#include <QUrl>

class QLabel;

class FirmwareUpgrade : public QDialog {
    Q_OBJECT
public:
    explicit FirmwareUpgrade(QWidget* parent = nullptr);

    void startWaitToReloadDevice();
    void showNewVersionState();

    // Written by the main window: the package address and the reload flag.
    QUrl m_downloadUrl;
    bool m_reload = false;

public slots:
    void retranslateUi();
    void startWaitingSpinner();
    void stopWaitingSpinner();
    void setInfo(QString currentVersion, QString latestVersion, QString size, QString updateContent, int fileSize);
    void startToCheckUpdate();

signals:
    void restarted();
    void cancel();
    void download();
    void install();

private:
    QLabel* m_title = nullptr;
    QLabel* m_versions = nullptr;
};
