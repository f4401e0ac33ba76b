#pragma once
// An icon beside a text: the kit's labelled icon. The icon is shown at its natural size (or a
// size set beforehand), sharp on dense screens.

#include <QSize>
#include <QWidget>

class QHBoxLayout;
class QLabel;

class IconLabel : public QWidget {
    Q_OBJECT
public:
    explicit IconLabel(QWidget* parent = nullptr);
    // AlignHCenter keeps icon and text together in the middle; any other alignment starts them
    // at the left. The spacing is the gap between icon and text.
    IconLabel(Qt::Alignment alignment, int spacing, QWidget* parent = nullptr);

    QString Text() const;
    // A width or height below 1 stands for the icon's own size; a full size is applied at once.
    void SetIconSize(const QSize& size);
    void SetContentsMargins(int left, int top, int right, int bottom);
    void SetIconAlignment(Qt::Alignment alignment);
    // Names the text label and the control, for style-sheet rules.
    void SetObjectName(const QString& name);
    void SetWordWrap(bool wordWrap);

    QLabel* IconPart() const { return m_iconLabel; }
    QLabel* TextPart() const { return m_textLabel; }

public slots:
    void SetText(const QString& text);
    void SetIcon(const QString& path);

private:
    QLabel* m_iconLabel = nullptr;
    QLabel* m_textLabel = nullptr;
    QHBoxLayout* m_layout = nullptr;
    QSize m_iconSize{-1, -1};
};
