#pragma once
// The upgrade dialog of the 5244 video bar. This form answers the main window's close and
// carries the calls and signals the window uses; the update itself comes with the legacy upgrade
// dialogs.

#include <QDialog>

class QLabel;

class HXFirmwareUpgrade5244 : public QDialog {
    Q_OBJECT
public:
    explicit HXFirmwareUpgrade5244(QWidget* parent = nullptr);

    // delay: wait before asking the service.
    void startToCheckUpdate(bool delay);
    // The reload wait after the device entered its update mode (1500 ms).
    void startWaitToReloadDevice();
    int checkCount() const { return m_checkCount; }

public slots:
    void retranslateUi();

signals:
    void install();
    void cancel();

private:
    QLabel* m_title = nullptr;
    int m_checkCount = 0;
};
