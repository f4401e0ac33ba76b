#pragma once
// A square pop-up with an icon and a short text that confirms a finished action and hides
// itself 2 seconds after the last showTip.

#include <QDialog>

#include <memory>

class QTimer;

class HXPanelTip : public QDialog {
    Q_OBJECT
public:
    explicit HXPanelTip(QWidget* parent = nullptr);
    ~HXPanelTip() override;

    // The text and the icon, shown at its own size in the middle of the 99 x 99 icon label.
    void setContent(const QString& text, const QString& iconPath);
    // Shows the tip (raised) and (re)starts the hide timer.
    void showTip();

    // How long the tip stays after showTip; 2000 ms unless a test shortens it.
    void setHideDelayMs(int delayMs) { m_hideDelayMs = delayMs; }
    QTimer* hideTimer() const { return m_hideTimer; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void HideStep();

    struct Form;
    std::unique_ptr<Form> m_form;
    QTimer* m_hideTimer = nullptr;
    int m_hideDelayMs = 2000;
};
