#pragma once
// A titled input of a sign-in form with an error line under it: the owner reports a problem
// (SetErrorText), which shows the error and marks the input; both clear as soon as the user
// edits the text.

#include <QWidget>

class HXErrorLabel;
class HXLoginLineEdit;
class QLabel;

class LoginEditItem : public QWidget {
    Q_OBJECT
public:
    explicit LoginEditItem(QWidget* parent = nullptr);

    void SetTitle(const QString& text);
    // An empty text hides the error and unmarks the input.
    void SetErrorText(const QString& text);
    QString Text() const;

    QLabel* TitleLabel() const { return m_title; }
    HXLoginLineEdit* Input() const { return m_input; }
    HXErrorLabel* ErrorLabel() const { return m_error; }

private:
    QLabel* m_title = nullptr;
    HXLoginLineEdit* m_input = nullptr;
    HXErrorLabel* m_error = nullptr;
};
