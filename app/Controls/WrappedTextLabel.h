#pragma once
// A word-wrapping plain-text label that lays its text out once for each width and keeps that
// layout for its height and its paint, where QLabel lays a wrapped text out again for each size
// question and each paint (a long text took several of those on every show). Sizes and pixels
// are those of a QLabel with the same text, font, margins and style. A short text (it is cheap),
// a rich text, a label that does not wrap, has a frame or a picture behaves as a QLabel.

#include <QLabel>
#include <QHash>
#include <QString>
#include <QTextLayout>

#include <memory>

class WrappedTextLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrappedTextLabel(QWidget* parent = nullptr);
    ~WrappedTextLabel() override;

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool LaysOutItself() const;
    QMargins Extra(bool forPaint) const;
    // The height the text's lines take at that width of text, laid out once for each width.
    int TextHeight(int textWidth) const;
    // The text laid out in lines of that width, for the paint.
    const QTextLayout& LayOut(int textWidth) const;
    // Drops what was laid out for another text or font.
    void Follow() const;

    mutable std::unique_ptr<QTextLayout> m_layout;
    mutable QString m_laidText;
    mutable QFont m_laidFont;
    mutable int m_laidWidth = -1;
    mutable QHash<int, int> m_heights;
};
