/*
 * Builds all widgets of the card once in the constructor; afterwards setters change them in place.
 * Clicks leave by signals, except that the play button opens the video itself. m_device is the
 * state they share: SetPrice and SetDevice write it, and the click handlers read it. Button
 * captions come from m_stateTexts, which RetranslateUi fills, so that must run before
 * SetAddBtnState.
 */
#include "HXViews/SolutionViews/SolutionDeviceContentControl.h"

#include "Controls/HXButton.h"
#include "Controls/HXIconButton.h"
#include "Controls/IconPixmap.h"
#include "HXViews/SolutionViews/SolutionCouponControl.h"
#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/HXEventTrackType.h"

#include <QDesktopServices>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

SolutionDeviceContentControl::SolutionDeviceContentControl(int solutionCategory, SolutionDeviceModle device,
                                                           QWidget* parent)
    : HXWidgetBase(parent), m_solutionCategory(solutionCategory), m_device(std::move(device))
{
    // Queued connections copy their arguments through the meta-type system, so the types this
    // card's signals carry are registered before one can be sent.
    qRegisterMetaType<SolutionDeviceModle>("SolutionDeviceModle");
    qRegisterMetaType<std::string>("std::string");
    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(16, 16, 16, 16);
    root->setSpacing(16);
    root->addWidget(BuildPicturePanel());
    root->addWidget(BuildInfoColumn());
    // Both builders must have run by here: RetranslateUi writes to the labels and buttons they
    // create, and the connections below need the button pointers.
    RetranslateUi();
    connect(m_addButton, &QPushButton::clicked, this, &SolutionDeviceContentControl::onAddBtnClicked);
    connect(m_linkButton, &QPushButton::clicked, this, &SolutionDeviceContentControl::onLinkBtnClicked);
    connect(m_playButton, &QPushButton::clicked, this, &SolutionDeviceContentControl::onPlayBtnClicked);
}

QWidget* SolutionDeviceContentControl::BuildPicturePanel()
{
    auto* panel = new QWidget(this);
    panel->setFixedSize(170, 170);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_picture = new QLabel(panel);
    m_picture->setObjectName(QStringLiteral("DevicePictureLab"));
    m_picture->setPixmap(QPixmap(QString::fromStdString(m_device.image)));
    layout->addWidget(m_picture);

    // The badge and the play button are children of the picture label and belong to no layout, so
    // they lie on top of the image. m_currencySymbol is still empty here; SetCoupon later supplies
    // the text with its symbol.
    m_coupon = new SolutionCouponControl(m_picture);
    m_coupon->setVisible(!m_device.coupon.empty());
    m_coupon->SetText(QString::fromStdString(m_currencySymbol + m_device.coupon));

    m_playButton = new HXButton(m_picture);
    m_playButton->setObjectName(QStringLiteral("PlayVideoBtn"));
    m_playButton->setFixedSize(32, 32);
    // Placed by hand: 130 + 32 = 162, which leaves 8 pixels to the right and bottom edges of the
    // 170 pixel panel.
    m_playButton->setGeometry(130, 130, 32, 32);
    m_playButton->setVisible(!m_device.videoUrl.empty());
    return panel;
}

namespace {
constexpr int kInfoHeight = 170;
} // namespace

QWidget* SolutionDeviceContentControl::BuildInfoColumn()
{
    auto* column = new QWidget(this);
    column->setFixedHeight(kInfoHeight);
    auto* layout = new QVBoxLayout(column);
    m_infoLayout = layout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    auto* nameRow = new QHBoxLayout;
    nameRow->setContentsMargins(0, 0, 0, 0);
    nameRow->setSpacing(8);
    m_name = new QLabel(column);
    m_name->setObjectName(QStringLiteral("DeviceNameLab"));
    m_name->setTextFormat(Qt::PlainText);
    m_connectionIcon = new QLabel(column);
    m_connectionIcon->setPixmap(LoadIconPixmap(QStringLiteral(":/Images/Images/Solution/connection.png"), 75, 17));
    m_connectionIcon->hide();
    m_connected = new QLabel(column);
    m_connected->setStyleSheet(QStringLiteral("color:#36E754"));
    m_connected->hide();
    nameRow->addWidget(m_name);
    nameRow->addWidget(m_connectionIcon);
    nameRow->addWidget(m_connected);
    nameRow->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(nameRow);

    m_brief = new QLabel(column);
    m_brief->setObjectName(QStringLiteral("DeviceBriefLab"));
    layout->addWidget(m_brief);
    m_detail = new QTextEdit(column);
    m_detail->setObjectName(QStringLiteral("DeviceDetailEdit"));
    m_detail->setReadOnly(true);
    m_detail->setFrameShape(QFrame::NoFrame);
    layout->addWidget(m_detail);
    // Takes the height FitDetail leaves over after rounding to whole lines, which keeps the button
    // row at the bottom.
    layout->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(16);
    m_addButton = new HXIconButton(column, 8);
    m_addButton->setObjectName(QStringLiteral("DeviceAddBtn"));
    m_addButton->setMinimumSize(106, 32);
    m_addButton->SetContentsMargins(12, 0, 12, 0);
    m_price = new QLabel(column);
    m_price->setObjectName(QStringLiteral("DevicePriceLab"));
    m_price->setTextFormat(Qt::PlainText);
    m_linkButton = new HXButton(column);
    m_linkButton->setObjectName(QStringLiteral("DeviceLinkBtn"));
    buttonRow->addWidget(m_addButton);
    buttonRow->addWidget(m_price);
    buttonRow->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttonRow->addWidget(m_linkButton);
    layout->addLayout(buttonRow);
    return column;
}

void SolutionDeviceContentControl::showEvent(QShowEvent* event)
{
    HXWidgetBase::showEvent(event);
    FitDetail(); // in the window's fonts
}

// The column has five items, so spacing takes 4 * 8 = 32 pixels. If the name row, tagline and
// button row need 72 together, room is 170 - 72 - 32 = 66. With a 16 pixel line and 8 pixels of
// chrome, (66 - 8) / 16 gives 3 lines, and the box becomes 3 * 16 + 8 = 56 pixels high.
void SolutionDeviceContentControl::FitDetail()
{
    int others = 0;
    int items = 0;
    for (int i = 0; i < m_infoLayout->count(); ++i) {
        QLayoutItem* item = m_infoLayout->itemAt(i);
        // Style sheet fonts arrive with polishing; sizes read before that could come from another
        // font.
        if (item->widget())
            item->widget()->ensurePolished();
        ++items;
        // Spacers add no height here, yet they count as items because the layout puts its spacing
        // beside them too.
        if (item->widget() != m_detail && !item->spacerItem())
            others += item->sizeHint().height();
    }
    const int room = kInfoHeight - others - (items - 1) * m_infoLayout->spacing();
    const int line = QFontMetrics(m_detail->font()).lineSpacing();
    const int chrome = 2 * int(m_detail->document()->documentMargin()) + 2 * m_detail->frameWidth();
    // A zero line height would divide by zero below; with room for one line or less the box keeps
    // the height it has.
    if (line <= 0 || room <= chrome + line)
        return;
    m_detail->setFixedHeight((room - chrome) / line * line + chrome);
}

void SolutionDeviceContentControl::RetranslateUi()
{
    m_name->setText(QString::fromStdString(m_device.name));
    m_brief->setText(m_device.brief);
    m_detail->setPlainText(m_device.detail);
    m_addButton->SetText(tr("Replace In Bundle"));
    m_linkButton->setText(tr("Learn More"));
    m_connected->setText(tr("Connected"));
    m_stateTexts[AddToBundle] = tr("Add To Bundle");
    m_stateTexts[RemoveFromBundle] = tr("Remove");
    m_stateTexts[ReplaceInBundle] = tr("Replace In Bundle");
    m_stateTexts[SoldOut] = tr("Sold Out");
}

void SolutionDeviceContentControl::SetAddBtnState(int state)
{
    m_addBtnState = state;
    QString property;
    if (state == AddToBundle || state == ReplaceInBundle)
        property = QStringLiteral("NotSelected");
    else if (state == RemoveFromBundle)
        property = QStringLiteral("Selected");
    else if (state == SoldOut)
        property = QStringLiteral("SoldOut");
    // Style sheet rules that select on a property are not evaluated again when it changes;
    // unpolish and polish make the button take the new look. A state outside the enum gets an
    // empty property and an empty caption.
    m_addButton->setProperty("addBtnState", property);
    style()->unpolish(m_addButton);
    style()->polish(m_addButton);
    m_addButton->SetText(m_stateTexts.value(state));
    m_addButton->SetIcon(state == RemoveFromBundle ? QStringLiteral(":/Images/Images/Solution/deleteDevice.png")
                                                   : QString());
}

void SolutionDeviceContentControl::SetPrice(std::string price, std::string currencySymbol)
{
    m_device.price = std::move(price);
    m_currencySymbol = std::move(currencySymbol);
    // The placeholder is for display only; m_device.price stays empty. With "$", the price
    // "129.00" shows as "$ 129.00" and an empty one as "$ --.--".
    const std::string shown = m_device.price.empty() ? std::string("--.--") : m_device.price;
    m_price->setText(QString::fromStdString(m_currencySymbol + " " + shown));
}

void SolutionDeviceContentControl::SetCoupon(std::string coupon, std::string currencySymbol)
{
    m_coupon->setVisible(!coupon.empty());
    m_coupon->SetText(QString::fromStdString(currencySymbol + coupon));
}

void SolutionDeviceContentControl::SetConnected(bool connected)
{
    m_connectionIcon->setVisible(connected);
    m_connected->setVisible(connected);
}

void SolutionDeviceContentControl::SetDevice(SolutionDeviceModle device)
{
    // GetDeviceCode and the click signals use the new record at once, before the labels follow.
    m_device = std::move(device);
}

void SolutionDeviceContentControl::onAddBtnClicked()
{
    if (m_addBtnState == SoldOut)
        return;
    // The flag is false just for RemoveFromBundle; AddToBundle and ReplaceInBundle both ask to put
    // the device in. The button keeps its state until the owner calls SetAddBtnState.
    emit deviceSelected(m_device, m_addBtnState != RemoveFromBundle);
}

void SolutionDeviceContentControl::onLinkBtnClicked()
{
    TrackEvent(HXEventTrackType::APP_SOLUTION_WORKSPACE_LEARN_MORE_CLICK, 0,
               QString::number(m_solutionCategory) + "," + QString::fromStdString(m_device.code));
    emit deviceLinkBtnClicked(m_device.code);
}

void SolutionDeviceContentControl::onPlayBtnClicked()
{
    // The result of openUrl is not looked at, so the click is tracked even if nothing opens.
    QDesktopServices::openUrl(QUrl(QString::fromStdString(m_device.videoUrl), QUrl::TolerantMode));
    TrackEvent(HXEventTrackType::APP_SOLUTION_WORKSPACE_VIDEO_CLICK, 0, QString::number(m_solutionCategory));
}
