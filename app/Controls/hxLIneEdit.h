#pragma once
// The dark text field of the account dialogs. At its right end, inside its frame, it carries a
// clear button (shown while the field holds text), an eye that shows or hides a password (shown
// in password mode), and one further push button that stays hidden until its user shows it.

#include <QLineEdit>
#include <QPushButton>

class QLabel;

class hxLIneEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit hxLIneEdit(QWidget* parent = nullptr);
    ~hxLIneEdit() override;

    // The further push button, right of the eye; the same button every time.
    QPushButton* button();

    // True shows the eye and hides the text; false hides the eye and leaves the echo mode.
    void setPasswordMode(bool passwordMode);
    // True: open eye, text in clear; false: closed eye, text hidden.
    void setPasswordVisible(bool visible);
    // Sets the eye's picture and the echo mode from the eye state.
    void applyEchoMode();
    void setClearButtonVisible(bool visible);

    bool isPasswordMode() const { return m_passwordMode; }
    bool isEyeOpen() const { return m_eyeOpen; }
    QLabel* eyeLabel() const { return m_eyeLabel; }
    QPushButton* clearButton() const { return m_clearButton; }

    // Eye clicks (on release) and the cursor over the clear button; never consumes an event.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_eyeOpen = false;
    QLabel* m_eyeLabel = nullptr;
    QPushButton* m_clearButton = nullptr;
    QPushButton m_button;
    bool m_passwordMode = false;
};
