#pragma once
// A camera page's settings host: a row of tab buttons over a sliding page stack, one page per
// settings area. Clicking a tab to the right of the current one slides its page in forward,
// one to the left slides it in backward. The model host creates its tabs and pages (InitPages)
// and hands each page the device and the page's command queue.

#include "Controls/HXWidgetBase.h"

#include <QList>

#include <memory>

class CameraDevice;
class DeviceCommandQueue;
class HXButton;
class IEventTrack;
class QAbstractButton;
class QButtonGroup;
class QHBoxLayout;
class RollStackWidget;

class CameraControlView : public HXWidgetBase {
    Q_OBJECT
public:
    // The tracker is not kept: tab clicks are reported through the global tracker. Without
    // commands the host makes a queue of its own.
    CameraControlView(std::shared_ptr<CameraDevice> device, std::shared_ptr<IEventTrack> tracker,
                      QWidget* parent = nullptr, std::shared_ptr<DeviceCommandQueue> commands = nullptr);

    // Adds a page with its tab; a null page or button, or a page already added, changes nothing.
    void AddPage(QWidget* page, QAbstractButton* button);
    virtual void RefreshPages() {}
    virtual void InitPages() = 0;

    QList<QWidget*> Pages() const { return m_pages; }
    RollStackWidget* PageStack() const { return m_pageStack; }
    QButtonGroup* TabGroup() const { return m_tabGroup; }
    QWidget* TabRow() const { return m_tabRow; }

public slots:
    void onGroupBtnClicked(int id);

protected:
    // Adds a page with an icon tab whose clicks are reported (eventId) through the global
    // tracker; returns the tab.
    HXButton* AddTab(QWidget* page, const char* icon, bool checked, int eventId);

    std::shared_ptr<CameraDevice> m_device;
    std::shared_ptr<DeviceCommandQueue> m_commands;

private:
    QButtonGroup* m_tabGroup = nullptr;
    QHBoxLayout* m_tabRowLayout = nullptr;
    QWidget* m_tabRow = nullptr;
    RollStackWidget* m_pageStack = nullptr;
    QList<QWidget*> m_pages;
};
