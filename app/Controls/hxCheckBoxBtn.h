#pragma once
// A dark row with a text and a check mark at its right; groups where exactly one row is chosen
// check one row and uncheck the others themselves. A click only reports (s_click).

#include <QFrame>

class QHBoxLayout;
class QLabel;

class hxCheckBoxBtn : public QFrame {
    Q_OBJECT
public:
    explicit hxCheckBoxBtn(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const;
    // Shows the check mark and sets the "checked" property the style reacts to.
    void setChecked(bool checked);
    bool isChecked() const { return m_checked; }

    QLabel* CheckMark() const { return m_checkMark; }
    QLabel* TextLabel() const { return m_textLabel; }

signals:
    void s_click();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_checked = false;
    QLabel* m_checkMark = nullptr;
    QLabel* m_textLabel = nullptr;
    QHBoxLayout* m_layout = nullptr;
};
