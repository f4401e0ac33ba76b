#pragma once
// The control centre's vertical side bar: a column of entries, centred horizontally and pushed
// to the top.

#include <QWidget>

class QVBoxLayout;

class LogicSiderBarView : public QWidget {
    Q_OBJECT
public:
    explicit LogicSiderBarView(QWidget* parent = nullptr);

    // Appends the entry, centred; a null widget is ignored.
    void AddWidget(QWidget* widget);

private:
    QVBoxLayout* m_entries = nullptr;
};
