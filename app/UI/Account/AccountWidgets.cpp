#include "UI/Account/AccountWidgets.h"

#include "Common/CUtility.h"
#include "Controls/HXPanelTip.h"
#include "Controls/HXTipWidget.h"
#include "Controls/HXToastControl.h"

#include <QLabel>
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

} // namespace AccountWidgets
