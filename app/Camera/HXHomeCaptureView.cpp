/*
 * Shows camera pictures in a label that keeps the view's aspect ratio, centred on a black pane.
 * Images arrive through the worker's s_frameAvailable signal and become the label's pixmap. In the
 * other direction, resize and show events pass the label's size to the worker. LayoutPicture()
 * places the label whenever the widget is resized or the view size is set.
 */
#include "Camera/HXHomeCaptureView.h"

#include "Camera/QCameraSettingSyn.h"
#include "Camera/QtCamera.h"

#include <QDebug>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QThread>

namespace {

const QSize kDefaultView(1920, 1080);

} // namespace

// Without a worker the view uses the one from GetInstance().
HXHomeCaptureView::HXHomeCaptureView(QWidget* parent, QCameraSettingSyn* worker)
    : QWidget(parent), m_worker(worker ? worker : QCameraSettingSyn::GetInstance())
{
    setObjectName("HXHomeCaptureView");
    setAttribute(Qt::WA_MouseTracking);
    m_watcher = new QtCamera(this, m_worker);
    connect(m_worker, &QCameraSettingSyn::s_frameAvailable, this, &HXHomeCaptureView::slot_setImage);
    qDebug().noquote() << "=====================" << QThread::currentThreadId();
    m_label = new QLabel(this);
    m_label->setObjectName("HXHomeCapturePicture");
    QPalette palette = m_label->palette();
    // All three groups are set, so the label stays black in an inactive window or when disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Window, Qt::black);
    m_label->setPalette(palette);
    m_label->setAutoFillBackground(true);
}

HXHomeCaptureView::~HXHomeCaptureView() = default;

void HXHomeCaptureView::setViewSize(int width, int height)
{
    qDebug().noquote() << "setViewSize view_W :" << width << "view_H : " << height;
    m_viewSize = QSize(width, height);
    LayoutPicture();
}

// Fits the largest picture of the view's shape into the pane. For a 1920x1080 view, a 1000x500
// pane gives an 888x500 picture at x = 500 - 444 = 56, and an 800x600 pane gives 800x450 at y =
// 300 - 225 = 75.
QRect HXHomeCaptureView::PictureGeometry(const QSize& paneSize, const QSize& viewSize)
{
    const QSize view = viewSize.width() < 1 || viewSize.height() < 1 ? kDefaultView : viewSize;
    const int width = paneSize.width();
    const int height = paneSize.height();
    // A pane wider than the picture: full height, centred across.
    if (height > 0 && double(width) / double(height) > double(view.width()) / double(view.height())) {
        // The product is taken in 64 bits, so large sizes can't overflow int before the division.
        const int pictureWidth = int(qint64(height) * view.width() / view.height());
        return QRect(width / 2 - pictureWidth / 2, 0, pictureWidth, height);
    }
    // Also reached by a pane of zero height, which the test above keeps from dividing by zero.
    const int pictureHeight = int(qint64(width) * view.height() / view.width());
    return QRect(0, height / 2 - pictureHeight / 2, width, pictureHeight);
}

void HXHomeCaptureView::LayoutPicture()
{
    const QSize view = m_viewSize.width() < 1 || m_viewSize.height() < 1 ? kDefaultView : m_viewSize;
    qDebug().noquote() << "view:" << view << width() << height();
    const QRect picture = PictureGeometry(size(), view);
    m_label->setGeometry(picture);
    // Repeats the comparison of PictureGeometry() only to log which case applied.
    const bool wider = height() > 0 && double(width()) / double(height()) > double(view.width()) / double(view.height());
    qDebug().noquote() << (wider ? "1:" : "2:") << picture.topLeft() << picture.size();
}

void HXHomeCaptureView::slot_setImage(QImage img)
{
    // A null image clears the label back to its black background.
    m_label->setPixmap(img.isNull() ? QPixmap() : QPixmap::fromImage(img));
    update();
}

void HXHomeCaptureView::resizeEvent(QResizeEvent* event)
{
    qDebug().noquote() << "this.size:" << event->size();
    // Must come before setPixSize(), which would otherwise pass on the label's old size.
    LayoutPicture();
    m_worker->setPixSize(m_label->size());
    QWidget::resizeEvent(event);
}

void HXHomeCaptureView::showEvent(QShowEvent* event)
{
    // Showing the view needn't bring a resize, so the size is sent here too.
    m_worker->setPixSize(m_label->size());
    QWidget::showEvent(event);
}

void HXHomeCaptureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // Paints the bars beside the picture; the label is a child and is drawn on top.
    painter.drawRect(rect());
}
