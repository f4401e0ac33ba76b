/*
 * Lays a camera page out as one column without margins. The user manual is a child outside that
 * column, hidden until it is shown over the rest. The page is cut to rounded corners with a bitmap
 * mask.
 */
#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraContentView.h"

#include "HXViews/CoreViews/HXUserManualViewNew.h"

#include <HXDevice/CameraDevice.h>

#include <QBitmap>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

CameraContentView::CameraContentView(std::shared_ptr<CameraDevice> device, QWidget* parent)
    : BaseDeviceContentView(parent), m_device(std::move(device))
{
    m_pageLayout = new QVBoxLayout(this);
    m_pageLayout->setContentsMargins(0, 0, 0, 0);
    m_pageLayout->setSpacing(0);
    m_userManual = new HXUserManualViewNew(this);
    m_userManualView = m_userManual;
    m_userManual->hide();
    if (m_device) {
        m_userManual->SetProductCode(QString::fromStdString(m_device->ProductCode()));
        HideDefaultContent();
    }
}

void CameraContentView::AddWidget(QWidget* widget, int stretch, Qt::Alignment alignment)
{
    m_pageLayout->addWidget(widget, stretch, alignment);
}

void CameraContentView::InsertWidget(int index, QWidget* widget, int stretch, Qt::Alignment alignment)
{
    m_pageLayout->insertWidget(index, widget, stretch, alignment);
}

void CameraContentView::ShowUserManualView()
{
    if (!m_userManual)
        return;
    // Siblings created later lie above the overlay, so it is raised before each showing.
    m_userManual->raise();
    m_userManual->show();
    m_userManual->Reload();
}

void CameraContentView::ApplyRoundedMask()
{
    QBitmap mask(size());
    // Pixels of color0 are cut away by a mask and those of color1 stay, so the bitmap starts fully
    // hidden.
    mask.fill(Qt::color0);
    {
        // The inner scope ends the painter before setMask uses the bitmap.
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath outline;
        outline.addRoundedRect(QRectF(rect()), 8, 8);
        painter.fillPath(outline, Qt::color1);
    }
    setMask(mask);
}
