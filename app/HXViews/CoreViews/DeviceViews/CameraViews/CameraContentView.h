#pragma once
// The upper content area of a camera page: a vertical layout into which the model puts its
// live-picture area and its display toolbar (InitDisplay), and the user-manual overlay, which
// reloads the manual every time it is shown. With a device the page hides the base's default
// picture and title; without one they stay and the overlay has no product code.

#include "HXViews/CoreViews/BaseDeviceContentView.h"

#include <memory>

class CameraDevice;
class CameraDisplayCtrlToolbar;
class CameraDisplayedView;
class HXUserManualViewNew;
class QVBoxLayout;

class CameraContentView : public BaseDeviceContentView {
    Q_OBJECT
public:
    explicit CameraContentView(std::shared_ptr<CameraDevice> device, QWidget* parent = nullptr);

    void AddWidget(QWidget* widget, int stretch = 0, Qt::Alignment alignment = Qt::Alignment());
    void InsertWidget(int index, QWidget* widget, int stretch = 0, Qt::Alignment alignment = Qt::Alignment());
    void ShowUserManualView() override;
    // The model creates its displayed view and toolbar here.
    virtual void InitDisplay() = 0;

    CameraDisplayedView* DisplayedView() const { return m_displayedView; }
    CameraDisplayCtrlToolbar* Toolbar() const { return m_toolbar; }
    HXUserManualViewNew* UserManual() const { return m_userManual; }
    QVBoxLayout* PageLayout() const { return m_pageLayout; }

public slots:
    virtual void startStreaming() {}
    virtual void stopStreaming() {}

protected:
    // Clips the page to its rounded corners; called from the models' resizeEvent.
    void ApplyRoundedMask();

    QVBoxLayout* m_pageLayout = nullptr;
    std::shared_ptr<CameraDevice> m_device;
    CameraDisplayedView* m_displayedView = nullptr;
    CameraDisplayCtrlToolbar* m_toolbar = nullptr;
    HXUserManualViewNew* m_userManual = nullptr;
};
