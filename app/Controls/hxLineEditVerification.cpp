/*
 * Wraps an account field in a widget and runs a countdown on the field's further button.
 * startCountdown() disables the button and starts the timer, each tick lowers the remaining count
 * and shows it, and the last tick or stopCountdown() brings back the ready look and the saved
 * text. The owner starts the countdown itself, since a press on the button is not connected to it
 * here.
 */
#include "Controls/hxLineEditVerification.h"

#include <QPushButton>

namespace {

// The Error rules match a dynamic property of the field. Code that changes the property has to
// polish the field's style again before the red border appears or goes.
const char* const kFieldStyle =
    "QLineEdit{ color: rgb(255, 255, 255); border-radius: 4px; background-color: #1b1b1b; padding-left: 16px }"
    " QLineEdit[Error=\"false\"]{ border-color: #1b1b1b; color: rgb(255, 255, 255); border-radius: 4px;"
    " background-color: #1b1b1b; padding-left: 16px }"
    " QLineEdit[Error=\"true\"]{ border: 1px solid #f23333; color: rgb(255, 255, 255); border-radius: 4px;"
    " background-color: #1b1b1b; padding-left: 16px}";

const char* const kReadyStyle =
    "QPushButton{ border-radius: 4px; background-color: #128FFF; font-size: 14px; text-align: center;"
    " color: #fff; outline:0px; padding:4px; }"
    " QPushButton:hover{ background-color: #4aa9ff; } QPushButton:pressed{ background-color: #69b8ff;}";

const char* const kCountingStyle =
    "QPushButton{ border-radius: 4px; background-color: rgba(18, 143, 255, 66); font-size: 14px;"
    " text-align: center; color: #fff; outline:0px; padding:4px; }";

} // namespace

hxLineEditVerification::hxLineEditVerification(QWidget* parent) : HXWidgetBase(parent), m_lineEdit(this)
{
    setAttribute(Qt::WA_StyledBackground);
    m_lineEdit.setStyleSheet(kFieldStyle);
    m_lineEdit.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Kept apart from the button because the countdown overwrites the button's text.
    m_savedText = tr("Verification code");
    button()->setText(m_savedText);
    m_layout.setContentsMargins(0, 0, 0, 0);
    m_layout.setSpacing(0);
    setLayout(&m_layout);
    restoreButton();
    button()->setFixedHeight(32);
    button()->setMinimumWidth(86);
    m_layout.addWidget(&m_lineEdit);
    connect(&m_timer, &QTimer::timeout, this, &hxLineEditVerification::onTimeout);
}

hxLIneEdit* hxLineEditVerification::lineEdit()
{
    return &m_lineEdit;
}

QPushButton* hxLineEditVerification::button()
{
    return m_lineEdit.button();
}

void hxLineEditVerification::setButtonVisible(bool visible)
{
    // The field hides this button when it is built, so it stays out of sight until it is shown
    // here.
    button()->setVisible(visible);
}

void hxLineEditVerification::RetranslateUi()
{
    m_savedText = tr("Verification code");
    // During a countdown the next tick puts the seconds back on the button.
    button()->setText(m_savedText);
}

void hxLineEditVerification::restoreButton()
{
    button()->setEnabled(true);
    button()->setStyleSheet(kReadyStyle);
}

void hxLineEditVerification::startCountdown()
{
    // A second call must not set the count back to its start.
    if (m_timer.isActive())
        return;
    m_remaining = m_countdownSeconds;
    // The interval is read here, so a new one set during a countdown counts from the next start.
    // The button keeps its text until the first tick.
    m_timer.start(m_tickIntervalMs);
    button()->setEnabled(false);
    button()->setStyleSheet(kCountingStyle);
}

void hxLineEditVerification::onTimeout()
{
    // Counting from 60, the first tick shows "59s" and the 59th shows "1s". The 60th reaches 0 and
    // restores the button, so "0s" is never shown.
    --m_remaining;
    if (m_remaining < 1) {
        m_timer.stop();
        restoreButton();
        button()->setText(m_savedText);
        return;
    }
    button()->setText(QString::number(m_remaining) + "s");
}

void hxLineEditVerification::stopCountdown()
{
    // Stopping an idle timer does nothing, so this may be called without a countdown. The
    // remaining count keeps its last value, and IsCounting() tells whether one runs.
    m_timer.stop();
    restoreButton();
    button()->setText(m_savedText);
}
