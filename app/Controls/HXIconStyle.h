#pragma once
// A proxy style with a fixed small-icon size; menus set it to show larger item icons.

#include <QProxyStyle>

class HXIconStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit HXIconStyle(int iconSize);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
    int m_iconSize;
};
