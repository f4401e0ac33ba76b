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

// The FAQ category tiles of one product, laid out row by row on their container. A long list is
// added in slices between events, the first slice at once.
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
    bool isAdding() const { return !m_pending.isEmpty(); }
    QList<FeedbackFAQItem*> tiles() const { return m_tiles; }

signals:
    void tileClicked(const QString& productCode, const QString& category);
    // The last tile of addAll is on the container.
    void allAdded();

private:
    void addSlice();

    QWidget* m_container;
    QList<FeedbackFAQItem*> m_tiles;
    QTimer* m_sliceTimer = nullptr;
    QString m_pendingCode;
    QList<QString> m_pending;
    QMap<QString, QImage> m_pendingIcons;
};
