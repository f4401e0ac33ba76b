#pragma once
// The row of small device buttons at the top of the control centre's device area: one 56 x 56
// button with the model's small picture per device page, the current page's button checked.
// A click on a device with a settings page asks for that page (DeviceClick), also when its
// button was checked already; the 5110 speakerphone goes to the camera application's device
// selection (the main window's services); a device without software settings (view kind 2)
// only shows a short notice under its button.

#include <QList>
#include <QWidget>

#include <memory>

class HXButton;
class IHXDeviceView;
class QButtonGroup;
class QHBoxLayout;
class QLabel;

class HXDeviceSelectMiniControl : public QWidget {
    Q_OBJECT
public:
    // How long the notice of a device without settings stays.
    static constexpr int kNoticeMs = 2000;

    explicit HXDeviceSelectMiniControl(QWidget* parent = nullptr);
    ~HXDeviceSelectMiniControl() override;

    // One button per page, in order.
    void SetDevices(const QList<std::shared_ptr<IHXDeviceView>>& pages);
    // Removes and deletes every button; the pages stay held until the next SetDevices.
    void ClearDevices();
    // Checks the button of that page (by identity), without DeviceClick; null does nothing.
    void SetCurrentDevice(const std::shared_ptr<IHXDeviceView>& page);

    QLabel* TitleLabel() const { return m_title; }
    const QList<HXButton*>& Buttons() const { return m_buttons; }
    QButtonGroup* Group() const { return m_group; }

signals:
    void DeviceClick(std::shared_ptr<IHXDeviceView> page);

private:
    void OnClicked(int index, HXButton* button, bool checked);
    void RetranslateUi();

    QLabel* m_title = nullptr;
    QHBoxLayout* m_buttonRow = nullptr;
    QList<std::shared_ptr<IHXDeviceView>> m_pages;
    QList<HXButton*> m_buttons;
    QButtonGroup* m_group = nullptr;
    // Set while a click is handled: a button cleared then is deleted once its click is over.
    bool m_inClick = false;
};
