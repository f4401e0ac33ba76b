#pragma once
// Base of a camera's settings page (video, image, light, sound): a scrolling list of setting
// items bound to the camera. A model page builds it in a fixed order (InitUi, InitConnections,
// LoadDeviceValues, RetranslateUi; the light page and the video bar's video page load first).
// Every device call goes through the page's command queue; a load shows what it read with the
// items' signals blocked, so that loading never writes back, and then emits DeviceValuesShown.

#include "Controls/HXWidgetBase.h"

#include <QPointer>
#include <QSize>
#include <QString>

#include <memory>

class CameraDevice;
class DeviceCommandQueue;
class HXHelpTipDiolog;
class HXListPanel;
class QDialog;
class QPushButton;

class CameraPageView : public HXWidgetBase {
    Q_OBJECT
public:
    // Without commands the page makes a queue of its own.
    CameraPageView(std::shared_ptr<CameraDevice> device, QWidget* parent = nullptr,
                   std::shared_ptr<DeviceCommandQueue> commands = nullptr);
    ~CameraPageView() override;

    void AddItem(QWidget* item);
    virtual void InitUi() = 0;
    virtual void LoadDeviceValues() = 0;
    virtual void InitConnections() = 0;

    std::shared_ptr<CameraDevice> Device() const { return m_device; }
    std::shared_ptr<DeviceCommandQueue> Commands() const { return m_commands; }
    HXListPanel* ItemList() const { return m_itemList; }

    // A hidden help dialog over the main window (no parent while there is none); the page
    // deletes the dialogs it made.
    HXHelpTipDiolog* MakeHelpDialog(const QString& title, const QString& picture, const QString& text);
    // Runs a help dialog modally with the window's dimming mask.
    static void RunHelpDialog(QDialog* dialog);
    // The thin line between two rows: top and bottom margins around one pixel.
    static QWidget* MakeSeparatorLine(QWidget* parent, int top, int bottom);
    // The row under a page with its centred "Reset" button (no icon yet).
    static QWidget* MakeResetRow(QWidget* parent, QPushButton*& button);
    // The stream size the camera has stored (on the queue's thread).
    static QSize StoredSize(CameraDevice& camera);
    // One usage event (operation 0) through the global tracker.
    static void Track(int eventId, const QString& value = QString());

signals:
    // A load's values are on the page.
    void DeviceValuesShown();

protected:
    // Builds the page in the usual order: InitUi, InitConnections, LoadDeviceValues, RetranslateUi
    // (from the model page's constructor, so that its own overrides run).
    void BuildPage();

    std::shared_ptr<CameraDevice> m_device;
    std::shared_ptr<DeviceCommandQueue> m_commands;
    HXListPanel* m_itemList = nullptr;

private:
    QList<QPointer<HXHelpTipDiolog>> m_helpDialogs;
};
