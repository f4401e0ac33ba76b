/*
 * Shows the bundle's devices as a column of picture rows above the total and the cart button. The
 * owner calls AddDevice and RemoveDevice; a click in a row only emits a signal, and the row stays
 * until the owner answers with RemoveDevice. A category has at most one row, found through
 * m_rowsByCategory, while m_rowsInOrder holds the display order, and the two must change together.
 * The total is read from the controller, so the bundle has to be changed there before the row is.
 */
#include "HXViews/SolutionViews/SolutionAddToCartView.h"

#include "ConfigManager/AppConfig.h"
#include "Controls/HXButton.h"
#include "HXViews/SolutionViews/SolutionController.h"
#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/HXEventTrackType.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

QIcon DeviceIcon(const std::string& image, const QSize& size)
{
    const QPixmap picture(QString::fromStdString(image));
    // A picture that cannot be loaded gives an empty icon, and the row still appears.
    if (picture.isNull())
        return QIcon();
    return QIcon(picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace

SolutionAddToCartView::SolutionAddToCartView(std::shared_ptr<SolutionController> controller, QWidget* parent)
    : HXWidgetBase(parent), m_controller(std::move(controller))
{
    // Lets a style sheet paint the background, which a QWidget subclass does not do by itself.
    setAttribute(Qt::WA_StyledBackground);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 8, 0, 8);
    outer->setSpacing(0);
    m_deviceList = new QVBoxLayout;
    m_deviceList->setContentsMargins(16, 0, 0, 0);
    m_deviceList->setSpacing(0);
    outer->addLayout(m_deviceList);
    auto* bottom = new QVBoxLayout;
    bottom->setContentsMargins(8, 0, 8, 0);
    bottom->setSpacing(8);
    m_totalLabel = new QLabel(this);
    m_totalLabel->setObjectName(QStringLiteral("TotalPriceLab"));
    m_totalLabel->setAlignment(Qt::AlignCenter);
    // Keeps the title and currency symbol from being read as markup.
    m_totalLabel->setTextFormat(Qt::PlainText);
    m_cartButton = new HXButton(this);
    m_cartButton->setObjectName(QStringLiteral("AddToCartBtn"));
    m_cartButton->setFixedSize(96, 32);
    m_cartButton->SetToolTipDirection(3);
    bottom->addWidget(m_totalLabel);
    bottom->addWidget(m_cartButton);
    outer->addLayout(bottom);
    ApplyRegion();
    connect(m_cartButton, &QPushButton::clicked, this, &SolutionAddToCartView::onAddToCartBtnClicked);
    // UpdateTotal puts m_title into the label, so the title is set before the call, here as in
    // RetranslateUi.
    m_title = tr("Total");
    UpdateTotal();
    m_cartButton->SetToolTip(tr("Add To Cart"), -1, true);
}

void SolutionAddToCartView::RetranslateUi()
{
    m_title = tr("Total");
    UpdateTotal();
    m_cartButton->SetToolTip(tr("Add To Cart"), -1, true);
}

// Also called on each price change, so a changed country takes effect along with its prices.
void SolutionAddToCartView::ApplyRegion()
{
    // No cart link can be started in the Australian store.
    m_cartButton->setVisible(AppConfig::GetCountry() != QLatin1String("AU"));
}

QWidget* SolutionAddToCartView::BuildRow(const SolutionDeviceModle& device)
{
    auto* row = new QWidget(this);
    row->setFixedWidth(92);
    // This name is data: AddDevice compares it and the click handlers read the device code back
    // from it.
    row->setObjectName(QString::fromStdString(device.code));
    auto* layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(4);
    auto* plus = new QLabel(row);
    plus->setObjectName(QStringLiteral("PlusSignLab"));
    plus->setPixmap(QPixmap(QStringLiteral(":/Images/Images/Solution/plusSign.png")));
    plus->setAlignment(Qt::AlignCenter);
    plus->setFixedWidth(80);
    layout->addWidget(plus);
    auto* container = new QWidget(row);
    container->setFixedSize(92, 80);
    auto* picture = new HXButton(container);
    picture->setObjectName(QStringLiteral("CartDeviceLab"));
    picture->setFixedSize(80, 80);
    picture->move(0, 0);
    picture->setIcon(DeviceIcon(device.image, QSize(80, 80)));
    picture->setIconSize(QSize(80, 80));
    auto* remove = new HXButton(container);
    remove->setObjectName(QStringLiteral("CartDeleteBtn"));
    remove->setFixedSize(24, 24);
    // The container has no layout, so the buttons may overlap. The delete button starts at x = 92
    // - 24 = 68, covering the last 12 pixels of the 80 wide picture and standing out by 12; being
    // created later, it lies on top.
    remove->move(container->width() - 24, 0);
    layout->addWidget(container);

    // The handlers capture the category, not the code, because AddDevice may point this row at
    // another device. The code is looked up at the click.
    const int category = device.category;
    connect(picture, &QPushButton::clicked, this, [this, category] {
        QWidget* shown = m_rowsByCategory.value(category);
        if (!shown)
            return;
        // A copy, since a receiver of the signal may rename or remove the row before the code is
        // used for tracking.
        const QString code = shown->objectName();
        emit deviceSelected(code.toStdString());
        TrackEvent(HXEventTrackType::APP_SOLUTION_WORKSPACE_CART_CLICK, 0,
                   QString::number(m_controller->GetCurrentSolutionCategory()) + "," + code);
    });
    connect(remove, &QPushButton::clicked, this, [this, category] {
        QWidget* shown = m_rowsByCategory.value(category);
        if (shown)
            emit deviceRemoved(shown->objectName().toStdString());
    });
    return row;
}

void SolutionAddToCartView::AddDevice(const SolutionDeviceModle& device)
{
    // Undoes the hide that RemoveDevice does with the last row.
    show();
    const QString code = QString::fromStdString(device.code);
    if (QWidget* row = m_rowsByCategory.value(device.category)) {
        if (row->objectName() == code)
            return;
        // Reusing the row keeps its place in the column when a device is swapped for another of
        // its category. The picture button is found by the object name BuildRow gave it.
        row->setObjectName(code);
        if (auto* picture = row->findChild<HXButton*>(QStringLiteral("CartDeviceLab"))) {
            picture->setIcon(DeviceIcon(device.image, picture->size()));
            picture->setIconSize(picture->size());
        }
        UpdatePlusSigns();
        UpdateTotal();
        return;
    }
    QWidget* row = BuildRow(device);
    m_deviceList->addWidget(row);
    m_rowsByCategory[device.category] = row;
    m_rowsInOrder.append(row);
    UpdatePlusSigns();
    UpdateTotal();
}

void SolutionAddToCartView::RemoveDevice(int category)
{
    QWidget* row = m_rowsByCategory.value(category);
    if (!row)
        return;
    m_rowsInOrder.removeAll(row);
    // The row leaves both containers before UpdatePlusSigns runs, so the next row already counts
    // as the first one.
    m_rowsByCategory.remove(category);
    // The row's own delete button may be the one whose click is being handled.
    row->hide();
    m_deviceList->removeWidget(row);
    row->deleteLater();
    UpdatePlusSigns();
    UpdateTotal();
    if (m_rowsInOrder.isEmpty())
        hide();
}

void SolutionAddToCartView::UpdatePlusSigns()
{
    if (m_rowsInOrder.isEmpty())
        return;
    // Rows are built with a plus sign, and just the first hides its own. No sign has to be shown
    // again, because new rows go to the end and a row never moves back from first place.
    if (auto* plus = m_rowsInOrder.first()->findChild<QLabel*>(QStringLiteral("PlusSignLab")))
        plus->hide();
}

void SolutionAddToCartView::UpdateTotal()
{
    m_total = m_controller->GetTotalPrice();
    // A zero total is shown as a placeholder. Six significant digits hide the rounding of the
    // float: 199.98, stored as about 199.979996, is shown as "199.98". Trailing zeros are dropped,
    // so 129.90 reads "129.9".
    const QString amount = m_total == 0 ? QStringLiteral("--.--") : QString::number(double(m_total), 'g', 6);
    m_totalLabel->setText(m_title + ": " + QString::fromStdString(m_controller->GetCurrencySymbol()) + amount);
}

void SolutionAddToCartView::onPriceChanged()
{
    UpdateTotal();
    ApplyRegion();
}

void SolutionAddToCartView::onAddToCartBtnClicked()
{
    // The tracked value is the workspace category followed by one comma and value per selected
    // device.
    QString value = QString::number(m_controller->GetCurrentSolutionCategory());
    for (const auto& entry : m_controller->GetSelectedDevices())
        value += "," + QString::fromStdString(entry.second);
    TrackEvent(HXEventTrackType::APP_SOLUTION_WORKSPACE_ADD_CART_CLICK, 0, value);
    m_controller->OpenCart();
}
