#pragma once
// The main window's form, built in code: the title-bar frame over the global page stack, the
// camera frame with its left button column, side-panel frame and inner page stack, and the
// settings, help and legacy firmware pages.

#include "Controls/OnDemandWidget.h"

#include <functional>

class FeedBack;
class FirmwareUpgrade;
class HXHomeCaptureView;
class HXNotifyToolButton;
class HXSettingWidget;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QMainWindow;
class QPushButton;
class QSpacerItem;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;

struct Ui_HXHomeWindow {
    QWidget* centralwidget = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QFrame* frameTop = nullptr;
    QStackedWidget* stackedWidgetGlobal = nullptr;

    // Global pages 0 to 5.
    QWidget* pageDeviceSel = nullptr;
    QHBoxLayout* horizontalLayout_7 = nullptr;
    QWidget* pageConf = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QWidget* pageSettingsGlo = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    OnDemandWidget<HXSettingWidget> widSettingGlobal;
    // Wires the settings page the moment it is made.
    std::function<void(HXSettingWidget*)> settingsPageMade;
    QWidget* pageHelpGlo = nullptr;
    QHBoxLayout* horizontalLayout_4 = nullptr;
    OnDemandWidget<FeedBack> widgetHelpGlo;
    // Wires the help page the moment it is made.
    std::function<void(FeedBack*)> helpPageMade;
    QWidget* pageOta = nullptr;
    QHBoxLayout* horizontalLayout_5 = nullptr;
    QWidget* wid5110 = nullptr;
    QHBoxLayout* horizontalLayout_6 = nullptr;
    QWidget* pageNetworkConfig = nullptr;

    // The camera frame.
    QFrame* frameBody = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QWidget* widget_left = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    QWidget* widget_left_mid = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QToolButton* buttonDevice = nullptr;
    QToolButton* buttonImage = nullptr;
    QToolButton* buttonLight = nullptr;
    QToolButton* buttonSound = nullptr;
    HXNotifyToolButton* buttonSolution = nullptr;
    QWidget* widget_left_bottom = nullptr;
    QPushButton* pushButton_display = nullptr;
    QFrame* frameSetting = nullptr;
    QStackedWidget* stackedWidget_main = nullptr;
    QWidget* page_home = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    HXHomeCaptureView* widget_captureView = nullptr;
    QWidget* page_setting = nullptr;
    QWidget* page_help = nullptr;
    QWidget* page_empty = nullptr;
    QGridLayout* gridLayout_4 = nullptr;
    QWidget* widget_em = nullptr;
    QLabel* label_empty = nullptr;
    QLabel* label_em = nullptr;
    OnDemandWidget<FirmwareUpgrade> page_update;
    // Wires the firmware page the moment it is made.
    std::function<void(FirmwareUpgrade*)> firmwarePageMade;
    QWidget* page_solution = nullptr;

    void setupUi(QMainWindow* window);
    void retranslateUi(QMainWindow* window);

private:
    void setupGlobalPages();
    void setupCameraFrame();
    void setupLeftColumn();
    void setupInnerPages();
    HXSettingWidget* makeSettingsPage();
    FeedBack* makeHelpPage();
    FirmwareUpgrade* makeFirmwarePage();
};
