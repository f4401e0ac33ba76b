#pragma once
// The camera frame's live picture: a black pane with one picture label that shows the
// camera-settings worker's preview frames, placed to keep the camera's aspect ratio (the view
// size) and centred in the pane. The pane owns the camera list watcher (QtCamera) and tells the
// worker the label's size, into which the worker scales its frames. GUI thread only.

#include <QSize>
#include <QWidget>

class QCameraSettingSyn;
class QImage;
class QLabel;
class QtCamera;

class HXHomeCaptureView : public QWidget {
    Q_OBJECT
public:
    // worker: the camera-settings worker (the process-wide one when null).
    explicit HXHomeCaptureView(QWidget* parent = nullptr, QCameraSettingSyn* worker = nullptr);
    ~HXHomeCaptureView() override;

    // The capture size of the current camera; its ratio places the picture. Below 1 by 1 the
    // pane lays out as for 1920 by 1080.
    void setViewSize(int width, int height);
    QSize viewSize() const { return m_viewSize; }

    QtCamera* watcher() const { return m_watcher; }
    QLabel* pictureLabel() const { return m_label; }

    // The label's place in a pane of paneSize for a view of viewSize.
    static QRect PictureGeometry(const QSize& paneSize, const QSize& viewSize);

public slots:
    // A frame of the worker (made on its thread); a null one clears the picture.
    void slot_setImage(QImage img);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void LayoutPicture();

    QCameraSettingSyn* m_worker = nullptr;
    QtCamera* m_watcher = nullptr;
    QLabel* m_label = nullptr;
    QSize m_viewSize{0, 0};
};
