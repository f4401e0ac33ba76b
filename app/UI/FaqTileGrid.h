#pragma once

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QString>

class FeedbackFAQItem;
class QWidget;

// The FAQ category tiles of one product, laid out row by row on their container.
class FaqTileGrid : public QObject {
    Q_OBJECT
public:
    explicit FaqTileGrid(QWidget* container, QObject* parent = nullptr);

    void clear();
    // A tile without a picture shows the application icon until its picture comes.
    void add(const QString& productCode, const QString& category, const QPixmap& icon = QPixmap());
    void setIcon(const QString& category, const QPixmap& icon);
    QList<FeedbackFAQItem*> tiles() const { return m_tiles; }

signals:
    void tileClicked(const QString& productCode, const QString& category);

private:
    QWidget* m_container;
    QList<FeedbackFAQItem*> m_tiles;
};
