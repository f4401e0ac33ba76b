#include "HXViews/GuideViews/GuideText.h"

#include <QStringList>

QString GuideTextHtml(const QString& text)
{
    QString html;
    for (const QString& line : text.split('\n')) {
        // Rich text drops an empty block: a no-break space keeps the empty line's height.
        html += QStringLiteral("<div style=\"line-height:24px\">") + (line.isEmpty() ? QStringLiteral("&nbsp;") : line) +
                QStringLiteral("</div>");
    }
    return html;
}
