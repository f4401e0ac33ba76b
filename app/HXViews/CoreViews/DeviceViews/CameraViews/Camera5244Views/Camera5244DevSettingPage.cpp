#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5244Views/Camera5244DevSettingPage.h"

Camera5244DevSettingPage::Camera5244DevSettingPage(std::shared_ptr<CameraDevice> device, QWidget* parent,
                                                   std::shared_ptr<DeviceCommandQueue> commands)
    : CameraDevSettingPage(std::move(device), parent, std::move(commands))
{
    setObjectName(QStringLiteral("Camera5244DevSettingPage"));
    // The page has the default rows: their reads start on the queue's thread while the rows are
    // built, and the reply fills them once the page is done.
    LoadValuesOf(DefaultRows());
    InitUi();
    Q_ASSERT(RowsShown() == DefaultRows());
    InitConnections();
    RetranslateUi();
}
