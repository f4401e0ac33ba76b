#pragma once
// What the camera dialogs of the 5240 (and 5238) and the 5244 share beyond the form: the
// online-check timer (its ticks do nothing), the download stall timer, and the slots that are
// the same for both.

#include "UI/FirmwareUpgrade/LegacyUpgradeForm.h"

#include <QTimer>

class LegacyCameraForm : public LegacyUpgradeForm {
    Q_OBJECT
public:
    LegacyCameraForm(const char* objectName, QWidget* parent);

public slots:
    void slot_install();
    void slot_onLine();
    void stopCheckOnLine();
    void on_btn_copy_clicked();

protected:
    void showEvent(QShowEvent* event) override;

    QTimer m_onlineTimer;
    QTimer m_stallTimer;
};
