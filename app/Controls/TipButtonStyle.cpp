/*
 * Supplies two style sheet strings for push buttons and a function that fixes a button's size from
 * its text. The caller sets the text and the sheet first, since the size is computed once and
 * later changes do not alter it.
 */
#include "Controls/TipButtonStyle.h"

#include <QFontMetrics>
#include <QPushButton>

#include <algorithm>

namespace TipButtonStyle {

QString Outlined(bool insetBorder)
{
    return QStringLiteral("QPushButton{background-color: transparent; color: #fff; font-size: 18px;"
                          " border: 1px %1 #bababa; border-radius: 8px; padding: 0px 16px;}"
                          "QPushButton:hover{background-color: #333;}"
                          "QPushButton:pressed{background-color: #444;}")
        .arg(insetBorder ? QStringLiteral("inset") : QStringLiteral("solid"));
}

QString Blue()
{
    return QStringLiteral("QPushButton{background-color: #128FFF; color: #fff; font-size: 18px;"
                          " border: none; border-radius: 8px; padding: 0px 16px;}"
                          "QPushButton:hover{background-color: #4aa9ff;}"
                          "QPushButton:pressed{background-color: #69b8ff;}");
}

void FitToText(QPushButton* button)
{
    constexpr int kPaddingPx = 48;
    constexpr int kMinimumWidthPx = 180;
    constexpr int kHeightPx = 48;
    // The style sheet sets the font: measure with it.
    button->ensurePolished();
    // With a text 100 px wide the sum is 148, so the 180 px minimum applies; a text 150 px wide
    // gives 198.
    const int textWidth = QFontMetrics(button->font()).horizontalAdvance(button->text());
    button->setFixedSize(std::max(textWidth + kPaddingPx, kMinimumWidthPx), kHeightPx);
}

} // namespace TipButtonStyle
