#pragma once
// One row of the gesture picker's list: the entry's text and a check mark on the chosen one.

#include <QWidget>

class QLabel;

class ComboBoxItem : public QWidget {
    Q_OBJECT
public:
    explicit ComboBoxItem(const QString& text, QWidget* parent = nullptr);

    QString Text() const;
    bool IsChosen() const;
    QLabel* CheckLabel() const { return m_checkLabel; }
    QLabel* TextLabel() const { return m_textLabel; }

public slots:
    // Shows the check mark exactly when the text is this row's.
    void setChooseState(const QString& text);

signals:
    void choose(const QString& text);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* m_checkLabel = nullptr;
    QLabel* m_textLabel = nullptr;
};
