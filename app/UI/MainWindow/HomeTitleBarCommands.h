#pragma once
// What the title bar's commands do in the main window (device switch, help, settings, sign-in,
// account, messages, mini mode), and the ways into a device's frame: the device chosen in the
// device selection, the close of the settings or help page, the switch to a newly plugged device.

#include "UI/MainWindow/QTitleBar.h"

class HXHomeWindow;
class HXTipWidget;
class HomeFrameLayout;
class HomePopUps;
class LegacyUpgradeViews;

class HomeTitleBarCommands {
public:
    HomeTitleBarCommands(HXHomeWindow& window, HomeFrameLayout& frameLayout, LegacyUpgradeViews& upgradeViews,
                         HomePopUps& popUps);

    // The window buttons (minimise, maximise, close) and the commands of the title bar.
    void connectTitleBar(QTitleBar* titleBar);
    void onClicked(btnCtrl_type type);
    // The choice of the title bar or the device selection: help and settings pages, the frame of
    // the chosen catalogue device (btnCtrl_normal), or back to the device selection.
    void onChoice(btnCtrl_type type);
    // Back from the settings or help page to the frame of the current catalogue device.
    void closePublicPage();
    void onPublicPageClosed();
    // The new-device tip: a device plugged in while a camera frame or its firmware page shows
    // offers the switch to it (made hidden, once).
    void makeNewDeviceTip();
    HXTipWidget* newDeviceTip() const { return m_newDeviceTip; }
    // The tip's Yes: back to the device selection with the devices read again.
    void switchToNewDevice();
    void retranslate();
    // The title bar's mini-mode switch out of full screen waits this long (1500 ms).
    void setMiniModeDelayMs(int delayMs) { m_miniModeDelayMs = delayMs; }

private:
    void runMiniMode();

    HXHomeWindow& m_window;
    HomeFrameLayout& m_frameLayout;
    LegacyUpgradeViews& m_upgradeViews;
    HomePopUps& m_popUps;
    int m_miniModeDelayMs = 1500;
    HXTipWidget* m_newDeviceTip = nullptr;
};
