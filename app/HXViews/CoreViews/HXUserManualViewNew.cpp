/*
 * Shows the product manual in a PDF control and switches between a loading state, a network-error
 * panel, a not-available panel and a retry bar laid over an older manual. Reload clears the view
 * and starts the service if it has stopped; one of three service signals then picks the next
 * state. The states are separate child widgets, so each handler hides the ones that must not stay
 * and places the rest by hand. The flag m_reportShown links a finished download to the later
 * DocumentShown signal, so that the usage event is sent for that load and not for the fallback to
 * an older file.
 */
#include "HXViews/CoreViews/HXUserManualViewNew.h"

#include "BackService/DownloadUserManualServiceNew.h"
#include "Controls/HXAnimationControl.h"
#include "Controls/HXPDFControl.h"
#include "Controls/IconPixmap.h"
#include "HXViews/CoreViews/UserManualPlacement.h"
#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/HXEventTrackType.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The fixed width makes long or translated text wrap and grow downwards instead of widening the
// panel.
QLabel* MakeGreyText(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("Content1Grey"));
    label->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    label->setWordWrap(true);
    label->setFixedWidth(300);
    label->setMinimumHeight(20);
    return label;
}

} // namespace

HXUserManualViewNew::HXUserManualViewNew(QWidget* parent) : HXTitleWidget(parent)
{
    setObjectName(QStringLiteral("HXUserManualViewNew"));
    m_pdfControl = new HXPDFControl(this);
    SetContentWidget(m_pdfControl);
    SetTitleLabelObjectName(QStringLiteral("Title4"));

    m_service = new DownloadUserManualServiceNew(this);
    connect(m_service, &DownloadUserManualService::DownloadFinished, this, &HXUserManualViewNew::OnDownloadFinished);
    connect(m_service, &DownloadUserManualServiceNew::ContentAccessDenied, this,
            &HXUserManualViewNew::OnContentAccessDenied);
    connect(m_service, &DownloadUserManualServiceNew::NetworkError, this, &HXUserManualViewNew::OnNetworkError);

    m_loadingAnimation = UserManualPlacement::MakeLoadingAnimation(this, 56);
    m_bottomBar = UserManualPlacement::MakeBottomBar(this);
    // Created without a parent; MakePanel reparents it to the network-error panel, which then owns
    // it.
    m_retryButton = new QPushButton;
    m_retryButton->setObjectName(QStringLiteral("ButtonStyle1"));
    m_retryButton->setCursor(Qt::PointingHandCursor);
    m_retryButton->setContentsMargins(8, 0, 8, 0);
    m_retryButton->setFixedSize(120, 40);
    connect(m_retryButton, &QPushButton::clicked, this, &HXUserManualViewNew::Reload);
    m_networkErrorPanel =
        MakePanel(QStringLiteral(":/Images/Images/WirelessMic5126/icons/netError.png"), m_networkErrorLabel, m_retryButton);
    m_notAvailablePanel =
        MakePanel(QStringLiteral(":/Images/Images/WirelessMic5126/icons/fileNull.png"), m_notAvailableLabel, nullptr);
    m_loadingLabel = MakeGreyText(this);
    m_loadingLabel->hide();
    MakeRetryBar();
    connect(m_pdfControl, &HXPDFControl::DocumentShown, this, &HXUserManualViewNew::OnDocumentShown);
    connect(m_pdfControl, &HXPDFControl::DocumentFailed, this, &HXUserManualViewNew::OnDocumentFailed);

    // Has to come after the panels and the retry bar are built, because it writes to their labels
    // and buttons without null checks.
    RetranslateUi();
    connect(this, &HXTitleWidget::onCloseButtonPressed, m_pdfControl, &HXPDFControl::ClearPages);
}

// Builds a hidden column of picture, text and optional button. The new label is handed back
// through the text reference, so the caller's member is set by the call; a null button leaves out
// both the button and the gap above it.
HXWidgetBase* HXUserManualViewNew::MakePanel(const QString& picturePath, QLabel*& text, QPushButton* button)
{
    auto* panel = new HXWidgetBase(this);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Ties the panel's size to its layout, so it follows the text when the language changes.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    const QPixmap picture = LoadIconPixmapScaled(picturePath, 1.0f);
    auto* pictureLabel = new QLabel(panel);
    // A third of the pixel width is used for both sides: a picture 300 pixels wide gives a label
    // of 100 by 100. A picture that is not square would be stretched to fit.
    const int side = picture.width() / 3;
    pictureLabel->setFixedSize(side, side);
    pictureLabel->setScaledContents(true);
    pictureLabel->setPixmap(picture);
    layout->addWidget(pictureLabel, 0, Qt::AlignHCenter);
    layout->addSpacing(16);
    text = MakeGreyText(panel);
    layout->addWidget(text, 0, Qt::AlignHCenter);
    if (button) {
        layout->addSpacing(48);
        button->setParent(panel);
        layout->addWidget(button, 0, Qt::AlignHCenter);
    }
    panel->hide();
    return panel;
}

// Builds the hidden bar that offers a retry while an older manual stays readable. Its texts are
// left empty here and filled in by RetranslateUi, and its button runs the same Reload as the one
// in the error panel.
void HXUserManualViewNew::MakeRetryBar()
{
    m_retryBar = new HXWidgetBase(this);
    m_retryBar->setObjectName(QStringLiteral("UserManualRetryBar"));
    auto* layout = new QHBoxLayout(m_retryBar);
    layout->setContentsMargins(16, 8, 8, 8);
    layout->setSpacing(16);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_retryBarLabel = new QLabel(m_retryBar);
    m_retryBarLabel->setObjectName(QStringLiteral("Content1Grey"));
    layout->addWidget(m_retryBarLabel, 0, Qt::AlignVCenter);
    m_retryBarButton = new QPushButton(m_retryBar);
    m_retryBarButton->setObjectName(QStringLiteral("ButtonStyle1"));
    m_retryBarButton->setCursor(Qt::PointingHandCursor);
    m_retryBarButton->setMinimumSize(120, 32);
    layout->addWidget(m_retryBarButton, 0, Qt::AlignVCenter);
    connect(m_retryBarButton, &QPushButton::clicked, this, &HXUserManualViewNew::Reload);
    m_retryBar->hide();
}

// Only passes the code on; no download starts and the page on screen stays until Reload runs.
void HXUserManualViewNew::SetProductCode(const QString& productCode)
{
    m_productCode = productCode;
    m_service->SetProductCode(productCode);
}

void HXUserManualViewNew::Reload()
{
    HideStates();
    m_pdfControl->ClearPages();
    // Retry pressed again while the first attempt runs starts nothing more.
    if (m_service->IsStopped()) {
        m_service->Trigger();
        m_service->Start();
    }
    // Shown even when the service was already running, because the running attempt will still end
    // in one of the handlers that hide it.
    m_loadingAnimation->show();
    m_loadingAnimation->raise();
    m_loadingLabel->show();
    m_loadingLabel->raise();
}

void HXUserManualViewNew::RetranslateUi()
{
    HXTitleWidget::setWindowTitle(tr("User Manual"));
    m_networkErrorLabel->setText(tr("Network abnormality, please try again."));
    m_notAvailableLabel->setText(tr("We are in the final stages of editing our User Manual. Please check later."));
    m_retryButton->setText(tr("Retry"));
    m_retryBarLabel->setText(tr("Network abnormality, please try again."));
    m_retryBarButton->setText(tr("Retry"));
    m_retryBar->adjustSize();
    m_loadingLabel->setText(tr("loading"));
    // The file name follows the language.
    if (isVisible())
        Reload();
}

void HXUserManualViewNew::resizeEvent(QResizeEvent* event)
{
    HXTitleWidget::resizeEvent(event);
    PlaceWidgets();
}

// Also drops a pending usage report, so a document loaded before the reload is not counted
// afterwards.
void HXUserManualViewNew::HideStates()
{
    m_loadingAnimation->hide();
    m_loadingLabel->hide();
    m_networkErrorPanel->hide();
    m_notAvailablePanel->hide();
    m_retryBar->hide();
    m_reportShown = false;
}

// Positions come from the current sizes, so this runs on each resize and again after a panel or
// the bar changes size. With a view of 1000 by 700, a bottom bar 60 high and a retry bar of 300 by
// 48, the retry bar lands at x 350, y 592.
void HXUserManualViewNew::PlaceWidgets()
{
    UserManualPlacement::Centre(this, m_notAvailablePanel);
    UserManualPlacement::Centre(this, m_networkErrorPanel);
    UserManualPlacement::Centre(this, m_loadingAnimation);
    UserManualPlacement::Centre(this, m_loadingLabel, 60);
    UserManualPlacement::PlaceBottomBar(this, m_bottomBar);
    // Over the foot of the manual, above the fading bar.
    m_retryBar->move((width() - m_retryBar->width()) / 2, height() - m_bottomBar->height() - m_retryBar->height());
    m_retryBar->raise();
}

void HXUserManualViewNew::OnDownloadFinished()
{
    m_loadingAnimation->hide();
    m_loadingLabel->hide();
    const QString path = m_service->GetLocalFilePath();
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        // The storage could not be asked and no manual is on disk.
        ShowNetworkErrorPanel();
        return;
    }
    // Set before Load so that it is already in place whenever DocumentShown arrives.
    m_reportShown = true;
    m_pdfControl->Load(path);
}

void HXUserManualViewNew::OnContentAccessDenied()
{
    m_loadingAnimation->hide();
    m_loadingLabel->hide();
    m_networkErrorPanel->hide();
    m_notAvailablePanel->show();
    m_notAvailablePanel->raise();
    // The panel's size follows its layout once shown.
    m_notAvailablePanel->adjustSize();
    PlaceWidgets();
}

// Has two outcomes: with no manual on disk the error panel takes the whole view, otherwise the
// local file is loaded and the retry bar is put over it.
void HXUserManualViewNew::OnNetworkError()
{
    m_loadingAnimation->hide();
    m_loadingLabel->hide();
    m_notAvailablePanel->hide();
    const QString path = m_service->GetLocalFilePath();
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        ShowNetworkErrorPanel();
        return;
    }
    // The older manual, with the retry over it.
    m_reportShown = false;
    m_pdfControl->Load(path);
    // The bar must have its final size before PlaceWidgets, which works out its position from its
    // width and height.
    m_retryBar->adjustSize();
    m_retryBar->show();
    PlaceWidgets();
}

// Shared end state for a failed download without a local file and for a document that could not be
// displayed. It hides the other states itself, so callers need no particular state beforehand.
void HXUserManualViewNew::ShowNetworkErrorPanel()
{
    m_loadingAnimation->hide();
    m_loadingLabel->hide();
    m_notAvailablePanel->hide();
    m_retryBar->hide();
    m_networkErrorPanel->show();
    m_networkErrorPanel->raise();
    m_networkErrorPanel->adjustSize();
    PlaceWidgets();
}

void HXUserManualViewNew::OnDocumentShown()
{
    if (!m_reportShown)
        return;
    // Cleared before reporting, so one finished download yields at most one event even if the
    // signal comes again.
    m_reportShown = false;
    TrackEvent(HXEventTrackType::APP_USER_MANUAL_SUCCESS_CLICK, 0, QString());
}

// A file that exists but cannot be shown ends in the same panel as a network failure, which gives
// the user the Retry button.
void HXUserManualViewNew::OnDocumentFailed()
{
    m_reportShown = false;
    ShowNetworkErrorPanel();
}
