#pragma once
// The user-manual overlay of the headset content pages: the device's manual as page images under
// the title "User Manual", a loading animation while the background service fetches the file,
// and a fading bar along the bottom edge. The service keeps retrying until the manual is current;
// the rendered pages are dropped whenever the view is hidden. GUI thread.

#include "Controls/HXTitleWidget.h"

#include <QString>

class DownloadUserManualService;
class HXAnimationControl;
class HXPDFControl;
class HXWidgetBase;

class HXUserManualView : public HXTitleWidget {
    Q_OBJECT
public:
    explicit HXUserManualView(QWidget* parent = nullptr);

    // The product whose manual is shown; loads it when the view is visible.
    void SetProductCode(const QString& productCode);
    QString ProductCode() const { return m_productCode; }

    HXPDFControl* PdfControl() const { return m_pdfControl; }
    DownloadUserManualService* Service() const { return m_service; }
    HXAnimationControl* LoadingAnimation() const { return m_loadingAnimation; }

    void RetranslateUi() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void LoadManual();
    void OnDownloadFinished();

    HXPDFControl* m_pdfControl = nullptr;
    DownloadUserManualService* m_service = nullptr;
    HXAnimationControl* m_loadingAnimation = nullptr;
    HXWidgetBase* m_bottomBar = nullptr;
    QString m_productCode;
};
