#pragma once
// The upgrade dialog of the 5110 speakerphone, shown in the main window's firmware page. This
// form answers the main window's close and carries the calls the window makes; the update
// itself comes with the legacy upgrade dialogs.

#include <QDialog>

class QLabel;

class FirmwareUpgradeWrenly : public QDialog {
    Q_OBJECT
public:
    explicit FirmwareUpgradeWrenly(QWidget* parent = nullptr);

    // delay: wait before asking the service.
    void startToCheckUpdate(bool delay);
    int checkCount() const { return m_checkCount; }

public slots:
    void retranslateUi();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_title = nullptr;
    int m_checkCount = 0;
};
