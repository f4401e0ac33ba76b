#pragma once
// For a list that makes its rows as they come into view: hands the list the part of its scroll
// area that is in view, one line beyond either edge, whenever rows not made yet may have come
// into it. At once when the scroll bar moves (before the area paints what it brought), and on
// the next pass of the event loop, after the layouts, when the area's viewport is shown or
// resized, the scroll range changes or the list asks (a filter, a delete, rows added).

#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>

class QAbstractScrollArea;
class QTimer;

class RowsInView : public QObject {
    Q_OBJECT
public:
    // `make` gets the viewport's rectangle, in the viewport's coordinates, grown by `line` above
    // and below.
    RowsInView(QAbstractScrollArea* area, int line, std::function<void(const QRect& band)> make,
               QObject* parent = nullptr);

    // On the next pass of the event loop; several requests make one call.
    void Request();
    void MakeNow();
    QRect Band() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QAbstractScrollArea> m_area;
    int m_line = 0;
    std::function<void(const QRect&)> m_make;
    QTimer* m_timer = nullptr;
};
