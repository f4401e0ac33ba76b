/*
 * Shows the manual of the current product in a PDF control, with a loading animation over it until
 * the file is on disk. A change of product or language starts the service again and, when the view
 * is visible, runs LoadManual, as does showing the view. LoadManual either loads the local file at
 * once or leaves the animation up, in which case the service's DownloadFinished signal leads to
 * OnDownloadFinished, which looks the path up again and loads it.
 */
#include "HXViews/CoreViews/HXUserManualView.h"

#include "BackService/DownloadUserManualService.h"
#include "Controls/HXAnimationControl.h"
#include "Controls/HXPDFControl.h"
#include "HXViews/CoreViews/UserManualPlacement.h"

#include <QFileInfo>

HXUserManualView::HXUserManualView(QWidget* parent) : HXTitleWidget(parent)
{
    setObjectName(QStringLiteral("HXUserManualView"));
    m_pdfControl = new HXPDFControl(this);
    SetContentWidget(m_pdfControl);
    SetTitleLabelObjectName(QStringLiteral("Title4"));

    m_service = new DownloadUserManualService(this);
    connect(m_service, &DownloadUserManualService::DownloadFinished, this, &HXUserManualView::OnDownloadFinished);

    m_loadingAnimation = UserManualPlacement::MakeLoadingAnimation(this, 100);
    m_bottomBar = UserManualPlacement::MakeBottomBar(this);

    HXTitleWidget::setWindowTitle(tr("User Manual"));
    m_service->Trigger();
    m_service->Start();
    if (isVisible())
        LoadManual();
}

void HXUserManualView::SetProductCode(const QString& productCode)
{
    m_productCode = productCode;
    m_service->SetProductCode(productCode);
    m_service->Start();
    if (isVisible())
        LoadManual();
}

void HXUserManualView::RetranslateUi()
{
    HXTitleWidget::setWindowTitle(tr("User Manual"));
    // The file name follows the language.
    m_service->Trigger();
    m_service->Start();
    if (isVisible())
        LoadManual();
}

void HXUserManualView::showEvent(QShowEvent* event)
{
    HXTitleWidget::showEvent(event);
    LoadManual();
}

void HXUserManualView::hideEvent(QHideEvent* event)
{
    HXTitleWidget::hideEvent(event);
    // Nothing is kept for the next show: showEvent runs LoadManual, which reads the file from disk
    // again.
    m_pdfControl->ClearPages();
}

void HXUserManualView::resizeEvent(QResizeEvent* event)
{
    HXTitleWidget::resizeEvent(event);
    UserManualPlacement::Centre(this, m_loadingAnimation);
    UserManualPlacement::PlaceBottomBar(this, m_bottomBar);
}

void HXUserManualView::LoadManual()
{
    // Both are reset first, so the early return below leaves just the manual on screen.
    m_loadingAnimation->hide();
    m_pdfControl->ClearPages();
    const QString path = m_service->GetLocalFilePath();
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        m_pdfControl->Load(path);
        return;
    }
    // A service that is still running is left alone, since its DownloadFinished signal will bring
    // the file in.
    if (m_service->IsStopped())
        m_service->Start();
    m_loadingAnimation->show();
    m_loadingAnimation->raise();
}

void HXUserManualView::OnDownloadFinished()
{
    m_loadingAnimation->hide();
    const QString path = m_service->GetLocalFilePath();
    if (!path.isEmpty() && QFileInfo::exists(path))
        m_pdfControl->Load(path);
}
