/*
 * Draws one device card that switches between two looks: a button with the time of the last
 * configuration, or a progress row with an abort button. Clicking changes the look and emits a
 * signal with the product code and serial number; progress and outcome come in through SetProgress
 * and SetConfigured. With a layoutCount of 1 or 2 the object is a blank filler without child
 * widgets, and the updating methods return early through IsFiller.
 */
#include "Controls/HXNetworkConfigDevControl.h"

#include "Controls/HXButton.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Qt does not re-evaluate the property selectors of a style sheet when a dynamic property changes;
// unpolish followed by polish makes it do so.
void Repolish(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

QLabel* CentredLabel(const char* objectName, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

HXNetworkConfigDevControl::HXNetworkConfigDevControl(const QString& productCode, const QString& serialNumber,
                                                     const QString& picturePath, const QString& deviceName,
                                                     int configTime, int layoutCount, QWidget* parent)
    : HXWidgetBase(parent)
{
    if (layoutCount == 1 || layoutCount == 2) {
        setObjectName("HXNetworkConfigDevControlBlank");
        // A filler is at least 256 - 8 = 248 wide for 1 and 128 - 16 = 112 for 2. Build is never
        // reached, so no labels or buttons exist.
        setMinimumSize(256 / layoutCount - 8 * layoutCount, 273);
        return;
    }
    setObjectName("HXNetworkConfigDevControl");
    setMinimumSize(256, 273);
    // 1 and 2 have returned above, so this holds for 0 and below.
    if (layoutCount < 3)
        setMaximumWidth(469);
    // Must come first: the connections and texts below use the widgets created there.
    Build(picturePath, deviceName);
    m_productCode = productCode;
    m_serialNumber = serialNumber;
    connect(m_configButton, &HXButton::clicked, this, &HXNetworkConfigDevControl::onBtnClicked);
    connect(m_abortButton, &HXButton::clicked, this, &HXNetworkConfigDevControl::onAbortBtnClicked);
    SetConfigured(configTime);
    // Needed after SetConfigured, which does not fill the status label.
    RetranslateUi();
}

void HXNetworkConfigDevControl::Build(const QString& picturePath, const QString& deviceName)
{
    auto* picture = new QLabel(this);
    picture->setFixedSize(160, 160);
    picture->setScaledContents(true);
    picture->setPixmap(QPixmap(picturePath));
    picture->setAlignment(Qt::AlignCenter);
    m_nameLabel = CentredLabel("Content1", this);
    m_nameLabel->setText(deviceName);
    m_timeTitleLabel = CentredLabel("ConfigTimeTitle", this);
    m_timeLabel = CentredLabel("ConfigTimeLab", this);

    m_configButton = new HXButton(this);
    m_configButton->setObjectName("ConfigNetworkBtn");
    m_configButton->setFixedHeight(32);
    m_configButton->setMinimumWidth(80);
    m_progressRow = new QWidget(this);
    m_statusLabel = new QLabel(m_progressRow);
    m_statusLabel->setObjectName("Content1");
    m_progressLabel = new QLabel("0%", m_progressRow);
    m_progressLabel->setObjectName("Content1");
    m_abortButton = new HXButton(m_progressRow);
    m_abortButton->setObjectName("ConfigAbortBtn");
    m_abortButton->setFixedSize(16, 16);
    auto* progressLayout = new QHBoxLayout(m_progressRow);
    progressLayout->setContentsMargins(0, 0, 0, 0);
    progressLayout->setSpacing(0);
    progressLayout->addWidget(m_statusLabel);
    progressLayout->addWidget(m_progressLabel);
    progressLayout->addSpacing(8);
    progressLayout->addWidget(m_abortButton);

    auto* bottomRow = new QHBoxLayout;
    bottomRow->setContentsMargins(0, 0, 0, 0);
    bottomRow->setSpacing(0);
    // The two stretching spacers centre whichever of button and progress row is visible, since a
    // hidden widget takes no room in a layout.
    bottomRow->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    bottomRow->addWidget(m_configButton);
    bottomRow->addWidget(m_progressRow);
    bottomRow->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 16);
    layout->setSpacing(0);
    layout->addWidget(picture, 0, Qt::AlignHCenter);
    layout->addSpacing(4);
    layout->addWidget(m_nameLabel);
    layout->addSpacing(4);
    layout->addWidget(m_timeTitleLabel);
    layout->addSpacing(2);
    layout->addWidget(m_timeLabel);
    layout->addItem(new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));
    layout->addLayout(bottomRow);
    m_progressRow->hide();
}

bool HXNetworkConfigDevControl::IsConfiguring() const
{
    // isHidden reflects the explicit hide or show, whereas isVisible would also be false while the
    // window is not shown. The null test covers fillers, which never get a row.
    return m_progressRow && !m_progressRow->isHidden();
}

void HXNetworkConfigDevControl::ShowConfiguring(bool configuring)
{
    m_configButton->setVisible(!configuring);
    m_progressRow->setVisible(configuring);
}

void HXNetworkConfigDevControl::SetProgress(int percent)
{
    if (IsFiller())
        return;
    // Shown as passed, without a range check, and the row's visibility is left alone.
    m_progressLabel->setText(QString::number(percent) + "%");
}

void HXNetworkConfigDevControl::SetConfigured(int configTime)
{
    if (IsFiller())
        return;
    m_configTime = configTime;
    ApplyConfigTexts();
    ShowConfiguring(false);
}

void HXNetworkConfigDevControl::ApplyConfigTexts()
{
    // Zero stands for never configured; other values are seconds since the Unix epoch, shown as a
    // local date.
    if (m_configTime != 0) {
        m_timeTitleLabel->setProperty("hadConfigTime", "true");
        m_timeLabel->setText(QDateTime::fromSecsSinceEpoch(m_configTime).toString("yyyy-MM-dd"));
        m_timeTitleLabel->setText(tr("Last network configuration time"));
        m_configButton->setProperty("ConfigState", "hadConfig");
        m_configButton->setText(tr("Reconfigure network"));
    } else {
        m_timeTitleLabel->setProperty("hadConfigTime", "false");
        m_timeTitleLabel->setText(tr("Network unconfigured"));
        m_timeLabel->clear();
        m_configButton->setProperty("ConfigState", "notConfig");
        m_configButton->setText(tr("Network Configuration"));
    }
    Repolish(m_timeTitleLabel);
    Repolish(m_configButton);
}

void HXNetworkConfigDevControl::RetranslateUi()
{
    if (IsFiller())
        return;
    ApplyConfigTexts();
    m_statusLabel->setText(tr("In Network Configuration") + "...");
}

void HXNetworkConfigDevControl::onBtnClicked()
{
    if (IsFiller())
        return;
    m_progressLabel->setText(QString::number(0) + "%");
    // The look changes before the signal goes out, so a directly connected slot that calls
    // SetConfigured has the last word.
    ShowConfiguring(true);
    emit configBtnClicked(m_productCode, m_serialNumber);
}

void HXNetworkConfigDevControl::onAbortBtnClicked()
{
    if (IsFiller())
        return;
    // Emitted while the row still shows, so a directly connected slot sees IsConfiguring as true.
    // SetConfigured then reads m_configTime afresh: the old date returns, or a newer one if the
    // slot has set it.
    emit configAbortBtnClicked(m_productCode, m_serialNumber);
    ShowConfiguring(false);
    SetConfigured(m_configTime);
}
