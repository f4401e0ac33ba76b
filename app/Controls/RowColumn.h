#pragma once
// A column of rows of one height and spacing whose widgets are made only when asked for (Row): a
// long list keeps a record per row and has widgets for the rows it shows (see RowsInView), letting
// go of the others (ReleaseOutside) unless they are kept. The column is as tall as all its rows,
// made or not; the rows take its width, and a removed row's place closes up.

#include <QVector>
#include <QWidget>

#include <functional>

class RowColumn : public QWidget {
    Q_OBJECT
public:
    // Makes the widget of the row at that index, a child of the column.
    using Factory = std::function<QWidget*(int index, QWidget* column)>;

    explicit RowColumn(QWidget* parent = nullptr);

    void SetFactory(Factory make);
    void SetRowHeight(int height);
    void SetSpacing(int spacing);

    // Rows not made yet, after the others.
    void Append(int count);
    // No rows; the widgets made are deleted later.
    void Clear();
    // The row below takes the place; the widget, if made, is deleted later.
    void Remove(int index);

    int Count() const { return m_rows.size(); }
    // The row's widget, made now if it was not; null out of range.
    QWidget* Row(int index);
    // The row stays made wherever the view goes (until it is removed).
    void Keep(int index);
    // Deletes (later) the widgets of the rows outside first..last that are not kept; `letGo`
    // hears of each before.
    void ReleaseOutside(int first, int last, const std::function<void(int index, QWidget* row)>& letGo);
    // Null while not made.
    QWidget* MadeRow(int index) const;
    // How many rows have their widgets.
    int MadeCount() const;
    bool IsMade(int index) const { return MadeRow(index) != nullptr; }
    // The indexes of the rows that meet the rectangle (the column's coordinates), first and
    // last; last < first when none does.
    void RowsIn(const QRect& rect, int* first, int* last) const;
    // Where the row stands in the column.
    QRect RowRect(int index) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int Pitch() const { return m_rowHeight + m_spacing; }
    void FitHeight();
    void PlaceFrom(int index);

    struct Slot {
        QWidget* row = nullptr;
        bool kept = false;
    };
    Factory m_make;
    QVector<Slot> m_rows;
    int m_rowHeight = 0;
    int m_spacing = 0;
};
