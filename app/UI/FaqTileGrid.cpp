/*
 * Places tiles at computed positions on the container and spreads a long list over several turns
 * of the event loop. addAll fills the queue and runs the first addSlice, which calls add until the
 * time is used up and then restarts the timer for the rest. When the queue is empty, allAdded is
 * emitted. clear drops both the placed tiles and the queue.
 */
#include "UI/FaqTileGrid.h"

#include "UI/FeedbackFAQItem.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int kTileStepPx = 170;
constexpr int kTilesPerRow = 5;
// Tiles are added for about this long before the event loop gets its turn.
constexpr int kSliceMs = 8;

QPixmap OrAppIcon(const QPixmap& icon)
{
    if (!icon.isNull())
        return icon;
    // Rendered once (GUI thread only).
    static const QPixmap appIcon(QStringLiteral(":/icon3/icApp.svg"));
    return appIcon;
}

} // namespace

FaqTileGrid::FaqTileGrid(QWidget* container, QObject* parent) : QObject(parent), m_container(container)
{
    m_sliceTimer = new QTimer(this);
    m_sliceTimer->setSingleShot(true);
    // An interval of 0 fires once the event loop has handled what is already waiting, so input and
    // painting get in between slices.
    m_sliceTimer->setInterval(0);
    connect(m_sliceTimer, &QTimer::timeout, this, &FaqTileGrid::addSlice);
}

void FaqTileGrid::clear()
{
    // Stopped first, so that no slice left over from the old list runs afterwards and emits
    // allAdded.
    m_sliceTimer->stop();
    m_pending.clear();
    m_pendingIcons.clear();
    for (FeedbackFAQItem* tile : m_container->findChildren<FeedbackFAQItem*>())
        tile->deleteLater();
    m_tiles.clear();
}

void FaqTileGrid::add(const QString& productCode, const QString& category, const QPixmap& icon)
{
    auto* tile = new FeedbackFAQItem(m_container);
    tile->setData(category, OrAppIcon(icon), productCode);
    const int n = m_tiles.size();
    // Tile n = 7 lands in column 2 of row 1, at x 340 and y 170.
    tile->move((n % kTilesPerRow) * kTileStepPx, (n / kTilesPerRow) * kTileStepPx);
    tile->show();
    connect(tile, &FeedbackFAQItem::sigClicked, this, &FaqTileGrid::tileClicked);
    m_tiles.append(tile);
    m_container->setMinimumHeight((m_tiles.size() / kTilesPerRow + 1) * kTileStepPx);
}

void FaqTileGrid::addAll(const QString& productCode, const QList<QString>& categories,
                         const QMap<QString, QImage>& icons)
{
    qDebug().noquote() << "FAQ tiles of" << productCode << ":" << categories.size();
    m_pendingCode = productCode;
    m_pending += categories;
    m_pendingIcons = icons;
    addSlice();
}

void FaqTileGrid::addSlice()
{
    QElapsedTimer slice;
    slice.start();
    while (!m_pending.isEmpty()) {
        const QString category = m_pending.takeFirst();
        const auto icon = m_pendingIcons.constFind(category);
        add(m_pendingCode, category, icon == m_pendingIcons.constEnd() ? QPixmap() : QPixmap::fromImage(*icon));
        // Checked after a tile is added, so each slice makes progress even if one tile takes
        // longer than the limit.
        if (slice.elapsed() >= kSliceMs)
            break;
    }
    if (!m_pending.isEmpty()) {
        m_sliceTimer->start();
        return;
    }
    m_pendingIcons.clear();
    // For a short or empty list this is reached inside addAll itself, so receivers must be
    // connected before that call.
    emit allAdded();
}

void FaqTileGrid::setIcon(const QString& category, const QPixmap& icon)
{
    // Updates every placed tile with this text; with no match nothing happens.
    for (FeedbackFAQItem* tile : m_tiles) {
        if (tile->getText() == category)
            tile->setIcon(OrAppIcon(icon));
    }
}
