#pragma once

#include <QImage>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QString>

class FeedbackFAQItem;
class QTimer;
class QWidget;

// The FAQ category tiles of one product, laid out row by row on their container. The container
// takes the height of every row at once; a tile is made when its row comes near the visible part
// of the container (the first rows at once, the others as the list scrolls), in slices between
// events.
class FaqTileGrid : public QObject {
    Q_OBJECT
public:
    explicit FaqTileGrid(QWidget* container, QObject* parent = nullptr);

    void clear();
    // A tile without a picture shows the application icon until its picture comes.
    void add(const QString& productCode, const QString& category, const QPixmap& icon = QPixmap());
    // Adds a tile per category, each with its icon if it has one.
    void addAll(const QString& productCode, const QList<QString>& categories, const QMap<QString, QImage>& icons);
    void setIcon(const QString& category, const QPixmap& icon);
    // Tiles near the visible part are still being made.
    bool isAdding() const;
    // The tiles made so far and those still to come.
    int count() const { return m_tiles.size() + m_pending.size(); }
    QList<FeedbackFAQItem*> tiles() const { return m_tiles; }

signals:
    void tileClicked(const QString& productCode, const QString& category);

private:
    void addSlice();
    // The bottom (container coordinates) down to which tiles are wanted now.
    int wantedBottom() const;
    void fitHeight();

    QWidget* m_container;
    QList<FeedbackFAQItem*> m_tiles;
    QTimer* m_sliceTimer = nullptr;
    QString m_pendingCode;
    QList<QString> m_pending;
    QMap<QString, QImage> m_pendingIcons;
};
