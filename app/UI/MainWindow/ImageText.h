#pragma once
// The device selection's picture button: an icon from its style sheet, a caption painted in a
// band above the bottom margin, and s_clicked on every mouse release that reaches the button.

#include <QPushButton>
#include <QString>

class ImageText : public QPushButton {
    Q_OBJECT
public:
    ImageText(int width, int height, int captionBottomMargin, QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const { return m_caption; }
    // The button's sheet: the icon at 160 px over #444444 (hover style, lighter when hovered
    // and pressed) or a transparent background; applied when the button shows.
    void setPixmapUrl(const QString& url, bool hoverStyle);
    // Where the caption is painted: the button's width, 18 px high, its top at
    // height - bottom margin - 14.
    QRect captionRect() const;

    // The sheet setPixmapUrl makes.
    static QString StyleSheetFor(const QString& url, bool hoverStyle);

signals:
    void s_clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void applyPendingSheet();

    QString m_pendingSheet;
    QString m_caption;
    int m_captionBottomMargin;
};
