#pragma once
// The flat "Device Switch" button: an icon and a text that collapses to the icon alone when the
// text is empty.

#include <QFrame>

class QHBoxLayout;
class QLabel;

class frameBtn : public QFrame {
    Q_OBJECT
public:
    explicit frameBtn(QWidget* parent = nullptr);

    // Sizes the button to its text: (text width + 48) x 32, or 32 x 32 without a text.
    void adjustToText();
    // Sets the translated text again unless the text was emptied.
    void RetranslateUi();

    QLabel* TextLabel() const { return m_text; }
    QLabel* PictureLabel() const { return m_picture; }

signals:
    void s_click();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QHBoxLayout* m_layout = nullptr;
    QLabel* m_picture = nullptr;
    QLabel* m_text = nullptr;
};
