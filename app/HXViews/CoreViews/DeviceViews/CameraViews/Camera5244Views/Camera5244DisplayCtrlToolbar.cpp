#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5244Views/Camera5244DisplayCtrlToolbar.h"

#include "Controls/HXButton.h"

#include <QGridLayout>
#include <QHBoxLayout>

Camera5244DisplayCtrlToolbar::Camera5244DisplayCtrlToolbar(std::shared_ptr<CameraDevice> device, QWidget* parent)
    : CameraDisplayCtrlToolbar(std::move(device), parent)
{
    setObjectName(QStringLiteral("Camera5244DisplayCtrlToolbar"));
    InitUi();
    InitConnections();
    RetranslateUi();
}

void Camera5244DisplayCtrlToolbar::InitCenterButtons()
{
    m_gridLayout->addWidget(new QWidget(m_gridContainer), 0, 1, Qt::AlignCenter);
}

void Camera5244DisplayCtrlToolbar::InitRightButtons()
{
    auto* group = new QWidget(m_gridContainer);
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(0, 0, 12, 0);
    row->setSpacing(8);
    m_fullScreenButton = new HXButton(group);
    m_fullScreenButton->setObjectName(QStringLiteral("fullScreenButton"));
    m_fullScreenButton->setCheckable(true);
    m_fullScreenButton->SetToolTip(CameraDisplayCtrlToolbar::tr("Full Screen"), 200, false);
    m_fullScreenButton->SetToolTipDirection(2);
    m_fullScreenButton->SetToolTipEnabled(true);
    row->addWidget(m_fullScreenButton, 0, Qt::AlignRight);
    m_gridLayout->addWidget(group, 0, 2, Qt::AlignRight);
}
