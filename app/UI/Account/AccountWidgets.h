#pragma once
// What the two account dialogs (sign-in and account information) do alike with their widgets:
// the error mark of an input field, toasts and notices that may carry the service's texts, and
// their questions.

class HXPanelTip;
class HXTipWidget;
class QObject;
class QString;
class QValidator;
class QWidget;

namespace AccountWidgets {

// The icons of the notices: no network, and every other failure or message.
inline constexpr char kNetErrorIcon[] = ":/icon/netError@3x.png";
inline constexpr char kWarningIcon[] = ":/icon/warning@3x.png";

// Writes the dynamic property "Error" ("true" or "false") and re-polishes the widget, whose
// style sheet selects on it; nothing for a null widget.
void SetErrorState(QWidget* widget, const QString& value);
// A 2-second toast over the dialog, its text shown as plain text.
void ShowToast(QWidget* dialog, const QString& text);
// The notice shows its texts as they stand, never read as markup.
void ShowPlainText(HXPanelTip* notice);
// Asks the question in a dialog over the program's top window, which it dims, and returns once
// it is answered; a button shows exactly when its text is not empty.
void Ask(HXTipWidget* tip, const QString& question, const QString& leftText, const QString& rightText);
// What a password field lets the user type: the relaxed password rule (at most 20 characters).
QValidator* NewPasswordValidator(QObject* parent);
// The translated strong-password rule ("stronger_password_rule") with the symbols it names in
// place of its "%1".
QString PasswordRuleText(const QString& translatedRule);

} // namespace AccountWidgets
