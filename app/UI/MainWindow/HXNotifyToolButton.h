#pragma once
// A tool button that paints an 8 x 8 orange notification dot 20 px left of its right edge and
// 13 px below its top (the stored position does not move it).

#include <QPoint>
#include <QToolButton>

class HXNotifyToolButton : public QToolButton {
    Q_OBJECT
public:
    explicit HXNotifyToolButton(QWidget* parent = nullptr);

    bool isNotifyDotShown() const { return m_showDot; }
    // The dot's square: from (width - 20, 13) to (width - 13, 20).
    QRect notifyDotRect() const;

public slots:
    void SetShowNotifyDot(bool shown);
    void SetNotifyDotPosition(QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_showDot = false;
    QPoint m_dotPosition{0, 0};
};
