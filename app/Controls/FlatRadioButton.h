#pragma once
// A radio button drawn as a flat selectable row whose text is a word-wrapping label; the
// indicator stands at the right end (style sheet).

#include <QRadioButton>

class QLabel;

class FlatRadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit FlatRadioButton(QWidget* parent = nullptr);

    void SetText(const QString& text);
    QString Text() const;
    QLabel* TextLabel() const { return m_textLabel; }

private:
    QLabel* m_textLabel = nullptr;
};
