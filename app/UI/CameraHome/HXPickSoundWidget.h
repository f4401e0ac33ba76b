#pragma once
// The side panel's sound page: how the camera's microphones pick up sound, omni-directional or
// directional (90 degrees). A choice goes straight to the camera through the worker; the mode
// the camera reports only sets the check marks (60 degrees shows as none).

#include "Controls/HXWidgetBase.h"

#include <memory>

namespace GlobalDefine {
enum PickUpAngleStatus { PickUpOmni = 0, PickUp60 = 1, PickUp90 = 2 };
}
Q_DECLARE_METATYPE(GlobalDefine::PickUpAngleStatus)

class HXPickSoundWidget : public HXWidgetBase {
    Q_OBJECT
public:
    explicit HXPickSoundWidget(QWidget* parent = nullptr);
    ~HXPickSoundWidget() override;

    void RetranslateUi() override;

signals:
    void sigPickUpGuide();
    void sigPickUpAngleStatus(GlobalDefine::PickUpAngleStatus status);

public slots:
    void on_button_pick_up_guide_clicked();
    void on_checkBox_close_clicked();
    void on_checkBox_60_clicked();
    void on_checkBox_90_clicked();
    void onsetSoundPickUpModeFromDevice(int mode);

private:
    struct Form;
    void choose(GlobalDefine::PickUpAngleStatus mode, bool omni, bool wide, const char* usageValue);

    std::unique_ptr<Form> m_form;
};
