#pragma once
// A text button that can paint the notification dot (the tab button of the text tab row).

#include "Controls/HXButton.h"

class HXTextNotifyButton : public HXButton {
    Q_OBJECT
public:
    explicit HXTextNotifyButton(QWidget* parent = nullptr);

    bool IsNotifyDotShown() const { return m_dotShown; }

public slots:
    void SetShowNotifyDot(bool shown);
    void SetNotifyDotPosition(QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_dotShown = false;
    QPoint m_dotPosition{-1, -1};
};
