#pragma once
// An icon button that can paint a small orange notification dot: at a given position, at the
// end of its text, or in its top-right corner.

#include "Controls/HXIconButton.h"

class HXNotifyButton : public HXIconButton {
    Q_OBJECT
public:
    // styledBackground: also paint the style sheet's background of the button's selector.
    HXNotifyButton(QWidget* parent, bool styledBackground);
    // besideText: the dot sits at the end of the text.
    HXNotifyButton(bool besideText, QWidget* parent);
    explicit HXNotifyButton(QWidget* parent = nullptr) : HXNotifyButton(parent, false) {}

    bool IsNotifyDotShown() const { return m_dotShown; }

public slots:
    void SetShowNotifyDot(bool shown);
    void SetNotifyDotPosition(QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_dotShown = false;
    QPoint m_dotPosition{-1, -1};
    bool m_besideText = false;
    bool m_styledBackground = false;
};

// The dot itself: the ellipse in an 8 x 8 square at topLeft, #EB4F00.
void PaintNotifyDot(QWidget* widget, const QPoint& topLeft);
