/*
 * Small helpers that the account dialogs share for marking input fields, showing texts and asking
 * questions. Texts that may come from the service are switched to plain text after the control has
 * been made, because the controls are found through their child widgets. The password helpers take
 * pattern and symbols from QLoginSyn, so the field, the check and the displayed rule rest on one
 * source.
 */
#include "UI/Account/AccountWidgets.h"

#include "UI/Account/QLoginSyn.h"

#include "Common/CUtility.h"
#include "Controls/HXPanelTip.h"
#include "Controls/HXTipWidget.h"
#include "Controls/HXToastControl.h"

#include <QLabel>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QVariant>

namespace AccountWidgets {

void SetErrorState(QWidget* widget, const QString& value)
{
    if (!widget)
        return;
    widget->setProperty("Error", value);
    // The widget's own style re-reads its sheet, whose rules select on the property.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

void ShowToast(QWidget* dialog, const QString& text)
{
    HXToastControl::ShowToast(dialog, text, 2000);
    // The newest toast is the last child.
    const QList<HXToastControl*> toasts = dialog->findChildren<HXToastControl*>(QString(), Qt::FindDirectChildrenOnly);
    if (!toasts.isEmpty())
        toasts.last()->TextLabel()->setTextFormat(Qt::PlainText);
}

void ShowPlainText(HXPanelTip* notice)
{
    // The label is found by its object name; a notice without a "labelText" is left unchanged.
    if (auto* text = notice->findChild<QLabel*>(QStringLiteral("labelText")))
        text->setTextFormat(Qt::PlainText);
}

void Ask(HXTipWidget* tip, const QString& question, const QString& leftText, const QString& rightText)
{
    tip->setDialogMode(true);
    tip->setMaskParent(CUtility::getTopWindow(), true);
    tip->setContent(question, leftText, rightText);
    tip->exec();
}

QValidator* NewPasswordValidator(QObject* parent)
{
    return new QRegularExpressionValidator(
        QRegularExpression(QLatin1Char('^') + QLoginSyn::validPasswordPattern() + QLatin1Char('$')), parent);
}

QString PasswordRuleText(const QString& translatedRule)
{
    // arg() on a text without a place marker logs a warning, so such a translation is returned as
    // it is.
    if (!translatedRule.contains(QLatin1String("%1")))
        return translatedRule;
    return translatedRule.arg(QLoginSyn::passwordSymbols());
}

} // namespace AccountWidgets
