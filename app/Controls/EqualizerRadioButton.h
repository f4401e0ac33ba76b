#pragma once
// One preset tile of the equaliser: its picture comes from the owner's style sheet, its caption
// from an inner word-wrapping label (the button's own text stays empty); the check mark sits at
// the right, where the label leaves room.

#include <QRadioButton>

class QLabel;

class EqualizerRadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit EqualizerRadioButton(QWidget* parent = nullptr);

    // The caption.
    void SetText(const QString& text);
    QString Text() const;
    QLabel* Caption() const { return m_caption; }

protected:
    // The whole tile takes the click, not only the check mark (the button has no text of its own).
    bool hitButton(const QPoint& position) const override;

private:
    QLabel* m_caption = nullptr;
};
