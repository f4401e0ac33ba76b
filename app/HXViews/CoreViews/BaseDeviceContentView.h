#pragma once
// The common content area of a device page: a dark background picture, the product picture
// fitted and centred, the product-title artwork with the device's name above it, and an overlay
// (the device's user manual) that covers the whole area when shown. Positions come from code, not
// from a layout: every resize re-applies them. GUI thread.

#include "HXViews/CoreViews/IContentView.h"

#include <QSize>
#include <QString>

class QLabel;
class QPixmap;

class BaseDeviceContentView : public IContentView {
    Q_OBJECT
public:
    explicit BaseDeviceContentView(QWidget* parent = nullptr);

    // True when an overlay is installed.
    bool HasUserManualView() override;
    // Raises and shows the overlay, when there is one.
    void ShowUserManualView() override;
    virtual bool IsUserManualViewVisible();

    // The product picture from a resource path, at 1/scale of its pixel size until the next resize.
    void SetDeviceImage(const QString& path, int scale);
    // The device's name without "Helmix ".
    void SetTitle(const QString& deviceName);
    QString Title() const;
    // Hides the pictures and the title lines (for pages that draw their own content).
    void HideDefaultContent();
    // Re-fits and re-centres both pictures and stretches the overlay over the page.
    void UpdateImageLayout();

    // The size a picture of pictureSize takes on a page of pageSize: its own size when it is
    // smaller in both directions, else scaled to the page's height (the page is relatively
    // wider) or width, keeping its aspect ratio.
    static QSize FittedSize(const QSize& pageSize, const QSize& pictureSize);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QLabel* m_titleLabel = nullptr;
    QLabel* m_titlePrefixLabel = nullptr;
    QLabel* m_backgroundLabel = nullptr;
    QLabel* m_deviceImageLabel = nullptr;
    // Always positive; every family passes 3.
    int m_imageScale = 1;
    // The family's user-manual page; null when the family has none.
    QWidget* m_userManualView = nullptr;
    QString m_backgroundImagePath;
    // The background picture's pixel size; the picture itself is decoded when first shown.
    QSize m_backgroundSize;
    QString m_deviceImagePath;

private:
    void FitAndCentre(QLabel* label, const QSize& pictureSize);
};
