#pragma once
// One row of the open-source notices: the package name linked to its home page, its licence
// linked to the licence text, and whether it was modified; columns in the proportions 3 : 3 : 2.

#include "Controls/OpenSourceEntry.h"

#include <QWidget>

class QLabel;

class HXCopyrightListItem : public QWidget {
    Q_OBJECT
public:
    explicit HXCopyrightListItem(QWidget* parent = nullptr);

    void setEntry(const OpenSourceEntry& entry);

private:
    QLabel* m_name = nullptr;
    QLabel* m_license = nullptr;
    QLabel* m_modified = nullptr;
};
