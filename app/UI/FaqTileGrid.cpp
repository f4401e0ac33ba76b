#include "UI/FaqTileGrid.h"

#include "UI/FeedbackFAQItem.h"

#include <QDebug>
#include <QWidget>

namespace {

constexpr int kTileStepPx = 170;
constexpr int kTilesPerRow = 5;

QPixmap OrAppIcon(const QPixmap& icon)
{
    return icon.isNull() ? QPixmap(QStringLiteral(":/icon3/icApp.svg")) : icon;
}

} // namespace

FaqTileGrid::FaqTileGrid(QWidget* container, QObject* parent) : QObject(parent), m_container(container) {}

void FaqTileGrid::clear()
{
    for (FeedbackFAQItem* tile : m_container->findChildren<FeedbackFAQItem*>())
        tile->deleteLater();
    m_tiles.clear();
}

void FaqTileGrid::add(const QString& productCode, const QString& category, const QPixmap& icon)
{
    auto* tile = new FeedbackFAQItem(m_container);
    qDebug().noquote() << "setFAQSecondPage_id:" << productCode << category << icon.isNull();
    tile->setData(category, OrAppIcon(icon), productCode);
    const int n = m_tiles.size();
    tile->move((n % kTilesPerRow) * kTileStepPx, (n / kTilesPerRow) * kTileStepPx);
    tile->show();
    connect(tile, &FeedbackFAQItem::sigClicked, this, &FaqTileGrid::tileClicked);
    m_tiles.append(tile);
    m_container->setMinimumHeight((m_tiles.size() / kTilesPerRow + 1) * kTileStepPx);
}

void FaqTileGrid::setIcon(const QString& category, const QPixmap& icon)
{
    qDebug().noquote() << "setFAQPixmap" << icon.isNull();
    for (FeedbackFAQItem* tile : m_tiles) {
        qDebug().noquote() << "setFAQPixmap_id:" << category << " getID:" << tile->getID();
        if (tile->getText() == category)
            tile->setIcon(OrAppIcon(icon));
    }
}
