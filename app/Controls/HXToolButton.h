#pragma once
// A checkable square button with a caption below it; pages group several as a choice of modes
// and style the inner button and the caption through their own selectors.

#include <QWidget>

class HXButton;
class QLabel;

class HXToolButton : public QWidget {
    Q_OBJECT
public:
    explicit HXToolButton(QWidget* parent = nullptr);
    // The alignment of the inner button within the control.
    explicit HXToolButton(Qt::Alignment alignment, QWidget* parent = nullptr);

    // Checks the inner button (an auto-exclusive button is unchecked by checking another).
    void SetChecked(bool checked);
    bool IsChecked() const;
    void SetText(const QString& text);
    QString Text() const;

    HXButton* InnerButton() const { return m_button; }
    QLabel* Caption() const { return m_caption; }

signals:
    void pressed();
    void toggled(bool checked);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    HXButton* m_button = nullptr;
    QLabel* m_caption = nullptr;
};
