#pragma once
// The picture of the solutions views: a workspace tile's picture that grows under the pointer,
// or a hot spot on the workspace picture that is dimmed at rest, grows on hover, stays grown
// while selected and may carry an animated click guide. GUI thread.

#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPropertyAnimation>
#include <QRect>

class HXAnimationControl;


class SolutionImageView : public QLabel {
    Q_OBJECT
public:
    // With followOwnHover the view grows under the pointer by itself; otherwise its owner drives
    // hoverEventSlot.
    SolutionImageView(QWidget* parent, bool followOwnHover);

    // With dim the resting picture is shown at 40 % opacity.
    void SetImage(const QImage& image, bool dim);
    void SetSelected(bool selected);
    // A view that is not reselectable ignores hover and clicks while it is selected.
    void SetReselectable(bool reselectable);
    // The resting geometry; a selected view is placed grown by half its hover growth.
    void SetRestGeometry(const QRect& rect);

    bool IsSelected() const { return m_selected; }
    bool IsGrown() const { return m_grown; }
    QRect RestRect() const { return m_restRect; }
    QRect EnlargedRect() const { return m_enlargedRect; }
    QPixmap RestPixmap() const { return m_restPixmap; }
    QPixmap FullPixmap() const { return m_fullPixmap; }
    HXAnimationControl* Guide() const { return m_guide; }
    QPropertyAnimation* Animation() const { return m_animation; }

    // Device category of a hot spot; set and read by the workspace picture.
    int category = 0;
    float growth = 1.08f;

signals:
    void hoverEvent(bool entered);
    // Always sent with true and the view itself.
    void selectEvent(bool selected, SolutionImageView* view);

public slots:
    void hoverEventSlot(bool on);
    void addClickGuide();
    void removeClickGuide();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointer<QPropertyAnimation> m_animation;
    QRect m_restRect;
    QRect m_enlargedRect;
    QPixmap m_restPixmap;
    QPixmap m_fullPixmap;
    bool m_selected = false;
    bool m_reselectable = true;
    bool m_grown = false;
    HXAnimationControl* m_guide = nullptr;
};
