/*
 * Lays out FAQ tiles in rows of five and creates them in short slices, so a long list does not
 * block the GUI thread. addAll queues the categories and addSlice turns them into tiles until the
 * rows reach wantedBottom. A slice cut short by time continues through a zero-interval timer,
 * while categories below the wanted rows stay in m_pending until scrolling calls addSlice again.
 */
#include "UI/Help/FaqTileGrid.h"

#include "UI/Help/FeedbackFAQItem.h"

#include <QAbstractScrollArea>
#include <QDebug>
#include <QScrollBar>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int kTileStepPx = 170;
constexpr int kTilesPerRow = 5;
// Tiles are added for about this long before the event loop gets its turn.
constexpr int kSliceMs = 8;
// Rows made before the container is seen: more than its view shows.
constexpr int kFirstRows = 3;

// The tiles' look, parsed once on their container rather than once per tile.
const char* const kTileSheet = R"(
FeedbackFAQItem > QLabel#label_text { color: rgb(255, 255, 255); }
FeedbackFAQItem > QPushButton#pushButton {
    background-color: rgba(255, 255, 255, 30);
    border-style: inset;
    border-width: 0px;
    border-radius: 20px;
    border-color: rgba(0, 0, 0, 0);
    color: rgb(255, 255, 255);
    padding: 6px;
}
FeedbackFAQItem > QPushButton#pushButton:hover { background-color: rgba(255, 255, 255, 40); }
FeedbackFAQItem > QPushButton#pushButton:pressed { background-color: rgba(255, 255, 255, 50); }
)";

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
    m_container->setStyleSheet(m_container->styleSheet() + QLatin1String(kTileSheet));
    m_sliceTimer = new QTimer(this);
    m_sliceTimer->setSingleShot(true);
    m_sliceTimer->setInterval(0);
    connect(m_sliceTimer, &QTimer::timeout, this, &FaqTileGrid::addSlice);
    // Only the nearest scroll area is connected, and the search runs once, so the container must
    // already sit inside it.
    for (QWidget* ancestor = m_container->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(ancestor)) {
            connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
                // An active timer means a slice is already due.
                if (!m_pending.isEmpty() && !m_sliceTimer->isActive())
                    addSlice();
            });
            break;
        }
    }
}

bool FaqTileGrid::isAdding() const
{
    return m_sliceTimer->isActive();
}

int FaqTileGrid::wantedBottom() const
{
    // The region is in container coordinates, so its bottom grows with scrolling; one extra row is
    // made ahead. A hidden container has an empty region and gets 3 x 170 = 510.
    const QRect visible = m_container->visibleRegion().boundingRect();
    return qMax(kFirstRows * kTileStepPx, visible.isEmpty() ? 0 : visible.bottom() + kTileStepPx);
}

void FaqTileGrid::fitHeight()
{
    // A count of 12 gives 12 / 5 + 1 = 3 rows, 510 pixels; a count of 10 also gives 3, the last
    // one empty.
    m_container->setMinimumHeight((count() / kTilesPerRow + 1) * kTileStepPx);
}

void FaqTileGrid::clear()
{
    m_sliceTimer->stop();
    m_pending.clear();
    m_pendingIcons.clear();
    // deleteLater keeps a tile valid until control returns to the event loop, so a tile's own
    // click may lead here.
    for (FeedbackFAQItem* tile : m_container->findChildren<FeedbackFAQItem*>())
        tile->deleteLater();
    m_tiles.clear();
}

void FaqTileGrid::add(const QString& productCode, const QString& category, const QPixmap& icon)
{
    auto* tile = new FeedbackFAQItem(m_container);
    tile->setData(category, OrAppIcon(icon), productCode);
    const int n = m_tiles.size();
    // Tile 7 goes to column 2 of row 1, at (340, 170).
    tile->move((n % kTilesPerRow) * kTileStepPx, (n / kTilesPerRow) * kTileStepPx);
    tile->show();
    connect(tile, &FeedbackFAQItem::sigClicked, this, &FaqTileGrid::tileClicked);
    m_tiles.append(tile);
    fitHeight();
}

void FaqTileGrid::addAll(const QString& productCode, const QList<QString>& categories,
                         const QMap<QString, QImage>& icons)
{
    qDebug().noquote() << "FAQ tiles of" << productCode << ":" << categories.size();
    m_pendingCode = productCode;
    // Categories are appended while the code and icons are replaced, so tiles still pending from
    // an earlier call take the new ones.
    m_pending += categories;
    m_pendingIcons = icons;
    fitHeight();
    addSlice();
}

void FaqTileGrid::addSlice()
{
    QElapsedTimer slice;
    slice.start();
    const int wanted = wantedBottom();
    // The test uses the top of the next tile's row: with 510 wanted, it stops at 15 tiles, since
    // 15 / 5 x 170 is no longer below 510.
    while (!m_pending.isEmpty() && (m_tiles.size() / kTilesPerRow) * kTileStepPx < wanted) {
        const QString category = m_pending.takeFirst();
        const auto icon = m_pendingIcons.constFind(category);
        add(m_pendingCode, category, icon == m_pendingIcons.constEnd() ? QPixmap() : QPixmap::fromImage(*icon));
        // Checked after adding, so each slice that enters the loop makes at least one tile.
        if (slice.elapsed() >= kSliceMs)
            break;
    }
    // More of the rows in view to come: after the events that wait.
    if (!m_pending.isEmpty() && (m_tiles.size() / kTilesPerRow) * kTileStepPx < wanted)
        m_sliceTimer->start();
    if (m_pending.isEmpty())
        m_pendingIcons.clear();
}

void FaqTileGrid::setIcon(const QString& category, const QPixmap& icon)
{
    // A pending category has no tile yet, so its icon is stored for addSlice to pick up.
    if (m_pending.contains(category))
        m_pendingIcons.insert(category, icon.toImage());
    for (FeedbackFAQItem* tile : m_tiles) {
        if (tile->getText() == category)
            tile->setIcon(OrAppIcon(icon));
    }
}
