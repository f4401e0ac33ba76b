#pragma once
// A draggable framing rectangle drawn as four edge arrows and four corner marks, blue while the
// mouse is over it.

#include "Controls/HXMouseDraggableBase.h"

#include <QList>

class QLabel;

class CameraDraggableFramingWidget : public HXMouseDraggableBase {
    Q_OBJECT
public:
    explicit CameraDraggableFramingWidget(QWidget* parent = nullptr);

    // Left, top, right, bottom.
    QList<QLabel*> EdgeArrows() const { return m_arrows; }
    // Top-left, top-right, bottom-right, bottom-left.
    QList<QLabel*> Corners() const { return m_corners; }
    bool IsHighlighted() const { return m_highlighted; }

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowPictures(bool highlighted);

    QList<QLabel*> m_arrows;
    QList<QLabel*> m_corners;
    bool m_highlighted = false;
};
