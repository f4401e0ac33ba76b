#pragma once
// The user-manual overlay of the camera and microphone content pages: the device's manual as
// page images under the title "User Manual", and while there is none a loading state, a
// not-yet-published state, or a network error with a Retry button. When a newer manual cannot be
// fetched but an older one is on disk, the older one is shown with the error and Retry in a bar
// over it. A manual that cannot be shown is a network error too. The owning content page calls
// Reload each time it shows the overlay; each Reload runs the download service once. Closing the
// overlay drops the rendered pages. GUI thread.

#include "Controls/HXTitleWidget.h"

#include <QString>

class DownloadUserManualServiceNew;
class HXAnimationControl;
class HXPDFControl;
class HXWidgetBase;
class QLabel;
class QPushButton;

class HXUserManualViewNew : public HXTitleWidget {
    Q_OBJECT
public:
    explicit HXUserManualViewNew(QWidget* parent = nullptr);

    // The product whose manual is shown; starts nothing.
    void SetProductCode(const QString& productCode);
    QString ProductCode() const { return m_productCode; }
    // Back to the loading state, fetching the manual again unless a fetch runs.
    void Reload();

    HXPDFControl* PdfControl() const { return m_pdfControl; }
    DownloadUserManualServiceNew* Service() const { return m_service; }
    HXAnimationControl* LoadingAnimation() const { return m_loadingAnimation; }
    QLabel* LoadingLabel() const { return m_loadingLabel; }
    HXWidgetBase* NetworkErrorPanel() const { return m_networkErrorPanel; }
    HXWidgetBase* NotAvailablePanel() const { return m_notAvailablePanel; }
    QPushButton* RetryButton() const { return m_retryButton; }
    // Shown over an older manual when the newer one could not be fetched.
    HXWidgetBase* RetryBar() const { return m_retryBar; }
    QPushButton* RetryBarButton() const { return m_retryBarButton; }

    void RetranslateUi() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // A centred column of a picture, 16 px, the text and, for the network error, 48 px and Retry.
    HXWidgetBase* MakePanel(const QString& picturePath, QLabel*& text, QPushButton* button);
    void MakeRetryBar();
    void HideStates();
    void PlaceWidgets();
    void OnDownloadFinished();
    void OnContentAccessDenied();
    void OnNetworkError();
    void ShowNetworkErrorPanel();
    void OnDocumentShown();
    void OnDocumentFailed();

    HXPDFControl* m_pdfControl = nullptr;
    DownloadUserManualServiceNew* m_service = nullptr;
    HXAnimationControl* m_loadingAnimation = nullptr;
    HXWidgetBase* m_networkErrorPanel = nullptr;
    HXWidgetBase* m_notAvailablePanel = nullptr;
    QLabel* m_networkErrorLabel = nullptr;
    QLabel* m_notAvailableLabel = nullptr;
    QLabel* m_loadingLabel = nullptr;
    QPushButton* m_retryButton = nullptr;
    HXWidgetBase* m_retryBar = nullptr;
    QLabel* m_retryBarLabel = nullptr;
    QPushButton* m_retryBarButton = nullptr;
    // The manual being loaded is the current one: its showing is reported as a success.
    bool m_reportShown = false;
    HXWidgetBase* m_bottomBar = nullptr;
    QString m_productCode;
};
