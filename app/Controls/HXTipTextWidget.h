#pragma once
// A white explanation pop-up: a title, a picture and a text, with a close button. A click
// outside it closes it, as for any pop-up. The owner fills the texts and the picture.

#include <QWidget>

#include <memory>

class HXTipTextWidget : public QWidget {
    Q_OBJECT
public:
    explicit HXTipTextWidget(QWidget* parent = nullptr);
    ~HXTipTextWidget() override;

    void setTipText(const QString& title, const QString& text);
    // A picture made at three times its display size.
    void setPicture(const QPixmap& picture);
    // A picture made at `scale` times its display size (1 or more).
    void setPicture(const QPixmap& picture, int scale);
    // A picture file at a third of its size, decoded when the tip first shows.
    void setPicture(const QString& picturePath, int scale = 3);

public slots:
    // Hides the tip.
    void on_closeButton_clicked();

private:
    struct Form;
    std::unique_ptr<Form> m_form;
};
