/*
 * Answers the small-icon metric with the size given at construction and leaves other metrics to
 * the proxied style.
 */
#include "Controls/HXIconStyle.h"

HXIconStyle::HXIconStyle(int iconSize) : QProxyStyle(), m_iconSize(iconSize) {}

int HXIconStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    if (metric == QStyle::PM_SmallIconSize)
        return m_iconSize;
    return QProxyStyle::pixelMetric(metric, option, widget);
}
