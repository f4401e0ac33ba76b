#pragma once
// The dongle headset's firmware page: the common simple firmware page without an update of its
// own. Once a newer version is found it tells the user to update from the mobile app.

#include "HXViews/CoreViews/DeviceViews/FirmwareViews/SimpleFirmwareInfoView.h"

class IconLabel;

class Headphone6150FirmwareInfoView : public SimpleFirmwareInfoView {
    Q_OBJECT
public:
    Headphone6150FirmwareInfoView(std::shared_ptr<IDeviceFirmwareUpdate> updateInterface,
                                  std::shared_ptr<IEventTrack> tracker, std::shared_ptr<HXLog::HXLogger> logger,
                                  bool hasBackButton = false, QWidget* parent = nullptr);

    void RetranslateUi() override;

    // Null until a newer version was found.
    IconLabel* NoticeLabel() const { return m_noticeLabel; }

private:
    void ShowNotice();

    IconLabel* m_noticeLabel = nullptr;
};
