#include "Camera/HXHomeCaptureView.h"

#include <QPainter>

HXHomeCaptureView::HXHomeCaptureView(QWidget* parent) : QWidget(parent)
{
    setObjectName("HXHomeCaptureView");
}

void HXHomeCaptureView::setViewSize(int width, int height)
{
    m_viewSize = QSize(width, height);
    update();
}

void HXHomeCaptureView::showFrame(QImage frame)
{
    m_frame = std::move(frame);
    update();
}

void HXHomeCaptureView::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    if (m_frame.isNull())
        return;
    QPainter painter(this);
    const QSize area = m_viewSize.isValid() ? m_viewSize : size();
    const QSize picture = m_frame.size().scaled(area, Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - picture.width()) / 2, (height() - picture.height()) / 2), picture);
    painter.drawImage(target, m_frame);
}
