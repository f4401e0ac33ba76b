#pragma once
// The upgrade dialog of the 5114 and 5116 speakerphones (by product id), shown in the main
// window's firmware page. This form answers the main window's close and carries the calls the
// window makes; the update itself comes with the legacy upgrade dialogs.

#include <QDialog>

class QLabel;

class FirmwareUpgradeWrenly5114 : public QDialog {
    Q_OBJECT
public:
    FirmwareUpgradeWrenly5114(int productId, QWidget* parent = nullptr);

    int productId() const { return m_productId; }
    // delay: wait before asking the service.
    void startToCheckUpdate(bool delay);
    int checkCount() const { return m_checkCount; }

public slots:
    void retranslateUi();

private:
    QLabel* m_title = nullptr;
    const int m_productId;
    int m_checkCount = 0;
};
