#pragma once
// What the legacy upgrade dialogs of the speakerphones, the 5240 and 5238 cameras and the 5244
// video bar share in this form: their title, the update check the main window starts, and the
// answer to the main window's close: unless the dialog is updating, it ends the application
// itself. The firmware check, download and installation come with the legacy upgrade dialogs.

#include <QDialog>

class QLabel;

class LegacyUpgradeDialog : public QDialog {
    Q_OBJECT
public:
    // Connects the main window's s_close (nothing while no main window is installed): logs
    // "mainwin exit()...", sets the application-exiting flag and quits.
    LegacyUpgradeDialog(const char* objectName, QWidget* parent);

    // delay: wait before asking the service.
    void startToCheckUpdate(bool delay);
    int checkCount() const { return m_checkCount; }

public slots:
    void retranslateUi();

private:
    QLabel* m_title = nullptr;
    int m_checkCount = 0;
};
