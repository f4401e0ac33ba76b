#pragma once
// The camera frame's preview pane. This form keeps the preview area's size and paints the last
// picture it was given; the camera list watcher and the worker's frames come with the preview.

#include <QImage>
#include <QSize>
#include <QWidget>

class HXHomeCaptureView : public QWidget {
    Q_OBJECT
public:
    explicit HXHomeCaptureView(QWidget* parent = nullptr);

    // The size of the preview area inside the pane.
    void setViewSize(int width, int height);
    QSize viewSize() const { return m_viewSize; }

public slots:
    void showFrame(QImage frame);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize m_viewSize;
    QImage m_frame;
};
