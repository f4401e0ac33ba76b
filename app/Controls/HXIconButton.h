#pragma once
// A button showing an icon and a text side by side; its size hint comes from both.

#include "Controls/HXButton.h"

class QHBoxLayout;
class QLabel;

class HXIconButton : public HXButton {
    Q_OBJECT
public:
    // Icon first.
    HXIconButton(QWidget* parent, int spacing);
    // Text first when textFirst is set.
    HXIconButton(bool textFirst, int spacing, QWidget* parent = nullptr);

    // Loads the icon at twice its displayed size; a missing file collapses the icon to 0 x 0.
    void SetIcon(const QString& path);
    void SetIconMargins(int left, int top, int right, int bottom);
    void SetContentsMargins(int left, int top, int right, int bottom);
    void SetText(const QString& text) override;
    QString Text() const;
    QSize sizeHint() const override;
    // The text label's geometry within the button.
    QRect TextGeometry() const;

    QLabel* IconLabel() const { return m_iconLabel; }
    QLabel* TextLabel() const { return m_textLabel; }

private:
    void Build(bool textFirst);
    void FixIconLabelSize();

    QLabel* m_iconLabel = nullptr;
    QLabel* m_textLabel = nullptr;
    QHBoxLayout* m_layout = nullptr;
    int m_spacing = 0;
    QString m_iconPath;
    QPixmap m_pixmap;
    int m_iconScaleDivisor = 2;
};
