#pragma once
// The verification-code input: an account field whose built-in button sends a code and then
// counts down 60 seconds ("59s" ... "1s") before it can be pressed again.

#include "Controls/HXWidgetBase.h"
#include "Controls/hxLIneEdit.h"

#include <QHBoxLayout>
#include <QTimer>

class QPushButton;

class hxLineEditVerification : public HXWidgetBase {
    Q_OBJECT
public:
    explicit hxLineEditVerification(QWidget* parent = nullptr);

    // The embedded field, through which owners read and set the code.
    hxLIneEdit* lineEdit();
    // The send-code button, to which owners attach their request.
    QPushButton* button();
    void setButtonVisible(bool visible);
    // Nothing while a countdown runs; otherwise 60 s with the button disabled.
    void startCountdown();
    // Ends the countdown at once.
    void stopCountdown();
    // Enabled, with the ready look.
    void restoreButton();
    void RetranslateUi() override;

    bool IsCounting() const { return m_timer.isActive(); }
    int Remaining() const { return m_remaining; }
    // The time between ticks (1000 ms; tests shorten it).
    void SetTickIntervalMs(int intervalMs) { m_tickIntervalMs = intervalMs; }

public slots:
    void onTimeout();

private:
    QHBoxLayout m_layout;
    hxLIneEdit m_lineEdit;
    QTimer m_timer;
    int m_countdownSeconds = 60;
    int m_remaining = 0;
    int m_tickIntervalMs = 1000;
    QString m_savedText;
};
