#pragma once
// The input of sign-in forms: a clear button and, for passwords, an eye button that reveals the
// text, both inside the edit at its right end. existError marks the field as wrong (orange
// border) until the user types again.

#include <QLineEdit>

class HXButton;

class HXLoginLineEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(bool existError READ ExistError WRITE SetExistError)
public:
    explicit HXLoginLineEdit(QWidget* parent = nullptr, bool passwordMode = false);

    void SetPasswordMode(bool passwordMode);
    bool IsPasswordMode() const { return m_passwordMode; }
    bool ExistError() const { return m_existError; }
    void SetExistError(bool existError);

    HXButton* ClearButton() const { return m_clearButton; }
    HXButton* EyeButton() const { return m_eyeButton; }

private:
    void OnTextChanged(const QString& text);

    HXButton* m_clearButton = nullptr;
    HXButton* m_eyeButton = nullptr;
    bool m_passwordMode = false;
    bool m_existError = false;
};
