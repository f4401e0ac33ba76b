#pragma once
// What the camera frame's tests share: the real window on its camera frame for one model of the
// catalogue, its two floating panels, and the usage events the fake cloud received.

#include "UiTestSupport.h"

#include "Camera/multiDevInf.h"
#include "ConfigManager/AppConfig.h"
#include "UI/CameraHome/HXHomeBottomWidget.h"
#include "UI/CameraHome/HXHomeSettingWidget.h"
#include "UI/MainWindow/HXHomeWindow.h"
#include "UI/MainWindow/Ui_HXHomeWindow.h"
#include "WebApi/UserWebApi.h"

#include <QStackedWidget>
#include <QtTest>

#include <memory>

namespace cameraframe {

inline HXHomeBottomWidget* BottomBar(HXHomeWindow& window)
{
    return window.findChild<HXHomeBottomWidget*>();
}

inline HXHomeSettingWidget* SidePanel(HXHomeWindow& window)
{
    return window.homeSettingPanel();
}

// The model's entry online and current, the window on the camera frame's preview.
inline void EnterCameraFrame(HXHomeWindow& window, int type = DEVICE_5230)
{
    multiDevInf::GetInstance()->setOnline(static_cast<enum_deviceInf>(type), true);
    multiDevInf::GetInstance()->setDeviceType(type);
    window.onSNormal(btnCtrl_normal);
    QCOMPARE(window.form()->stackedWidgetGlobal->currentIndex(), 1);
    QCOMPARE(window.form()->stackedWidget_main->currentWidget(), window.form()->page_home);
}

// One fake cloud for the program, its records emptied before each case.
class CloudFixture {
public:
    void StartCloud()
    {
        m_cloud = std::make_unique<hxtest::FakeCloud>();
        QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
        AppConfig::Init();
        UserWebApi::GetInstance()->SetBaseUrl(m_cloud->Url("app", "/v1"));
    }
    hxtest::FakeCloud& Cloud() { return *m_cloud; }
    QStringList Events() { return uitest::ReceivedEventNames(*m_cloud); }

private:
    std::unique_ptr<hxtest::FakeCloud> m_cloud;
};

} // namespace cameraframe
