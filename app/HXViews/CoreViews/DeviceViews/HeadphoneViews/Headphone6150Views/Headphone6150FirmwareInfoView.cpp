/*
 * Extends the simple firmware page with a notice that sends the user to the mobile app. The base
 * page's NewFirmwareVersionFound signal leads to ShowNotice, which builds the row on first use and
 * hands it to the base through SetNoticeWidget. From then on the label pointer is set, and
 * RetranslateUi keeps its text in the current language.
 */
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150Views/Headphone6150FirmwareInfoView.h"

#include "Controls/IconLabel.h"

#include <QHBoxLayout>

Headphone6150FirmwareInfoView::Headphone6150FirmwareInfoView(std::shared_ptr<IDeviceFirmwareUpdate> updateInterface,
                                                             std::shared_ptr<IEventTrack> tracker,
                                                             std::shared_ptr<HXLog::HXLogger> logger,
                                                             bool hasBackButton, QWidget* parent)
    : SimpleFirmwareInfoView(std::move(updateInterface), std::move(tracker), std::move(logger), hasBackButton, parent)
{
    // The page covers the headset page it is shown over.
    setAttribute(Qt::WA_StyledBackground, true);
    // The signal's three arguments are dropped because the notice reads the same whatever version
    // was found.
    connect(this, &IUpgradeView::NewFirmwareVersionFound, this, [this](QString, QString, bool) { ShowNotice(); });
}

void Headphone6150FirmwareInfoView::ShowNotice()
{
    // The label pointer doubles as the "already built" mark, so a second find keeps the first
    // notice instead of stacking another.
    if (m_noticeLabel)
        return;
    auto* notice = new QWidget(this);
    notice->setObjectName(QStringLiteral("GoToPhoneUpdateNotice"));
    auto* layout = new QHBoxLayout(notice);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignRight);
    m_noticeLabel = new IconLabel(Qt::AlignLeft, 8, notice);
    m_noticeLabel->SetObjectName(QStringLiteral("GoTOPhoneUpdateLabel"));
    m_noticeLabel->SetIcon(QStringLiteral(":/Images/Images/Common/Icons/GoToPhoneUpdate.svg"));
    m_noticeLabel->SetText(tr("Please go to the Helmix mobile app to update."));
    layout->addWidget(m_noticeLabel);
    SetNoticeWidget(notice, false);
}

void Headphone6150FirmwareInfoView::RetranslateUi()
{
    // Before a version is found there is no label to translate; ShowNotice calls tr itself when it
    // builds one later.
    if (m_noticeLabel)
        m_noticeLabel->SetText(tr("Please go to the Helmix mobile app to update."));
    SimpleFirmwareInfoView::RetranslateUi();
}
