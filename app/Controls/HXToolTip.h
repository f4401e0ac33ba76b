#pragma once
// The kit's hint bubble: a translucent window with an arrow pointing at the widget it explains,
// on any of its four sides. Its background is a nine-patch picture per side, stretched to the
// bubble; its content is a text, a picture or any widget.

#include <QImage>
#include <QPointer>
#include <QWidget>

class QGridLayout;
class QLabel;

class HXToolTip : public QWidget {
    Q_OBJECT
public:
    // Sides: where the bubble stands relative to its anchor.
    enum Side { Left = 0, Right = 1, Above = 2, Below = 3 };

    explicit HXToolTip(QWidget* owner);

    void SetBackgroundImages(const QImage& left, const QImage& top, const QImage& right,
                             const QImage& bottom);
    void SetDirection(int side);
    int Direction() const { return m_side; }

    // Replaces the content with a white 12 px label "ToolTipLabel" (maximumWidth above 0 limits it).
    void SetText(const QString& text, int maximumWidth, bool wordWrap);
    void SetPixmap(const QPixmap& pixmap, int width, int height);
    void SetWidget(QWidget* widget);
    // Changes the text of the content label; nothing when the content is not a text.
    void UpdateText(const QString& text);
    QWidget* Content() const { return m_content; }

    // Shows the bubble beside the anchor on that side, moved by the offsets.
    void ShowAt(QWidget* anchor, int side);
    void ShowAt(QWidget* anchor, int side, int xOffset, int yOffset);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ReplaceContent(QWidget* content);
    void UpdateBackground();
    QImage SideImage(int side) const;

    QPointer<QWidget> m_content;
    QPointer<QLabel> m_textLabel;
    QLabel* m_background = nullptr;
    QGridLayout* m_layout = nullptr;
    int m_side = -1;
    // Where the arrow stands along its side, in pixels from the bubble's left or top edge; -1 in
    // the middle. Off the middle when the bubble was moved to stay in the window.
    int m_arrowAt = -1;
    QImage m_current;
    QImage m_left;
    QImage m_top;
    QImage m_right;
    QImage m_bottom;
};
