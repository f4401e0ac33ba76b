#pragma once
// A button with a small spinner beside its text, shown while the work it started runs.

#include "Controls/HXButton.h"

class HXAnimationControl;
class QLabel;

class HXLoadingButton : public HXButton {
    Q_OBJECT
public:
    explicit HXLoadingButton(QWidget* parent = nullptr);

    // The label shows the text; it is hidden for an empty text.
    void SetText(const QString& text) override;
    void SetLoadingVisible(bool visible);

    HXAnimationControl* Animation() const { return m_animation; }
    QLabel* TextLabel() const { return m_textLabel; }

private:
    HXAnimationControl* m_animation = nullptr;
    QLabel* m_textLabel = nullptr;
};
