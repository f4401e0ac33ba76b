/*
 * Stacks widgets in an inner layout that sits above an expanding spacer.
 */
#include "Controls/LogicSiderBarView.h"

#include <QVBoxLayout>

LogicSiderBarView::LogicSiderBarView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    setObjectName("LogicSiderBarView");
    m_entries = new QVBoxLayout;
    m_entries->setSpacing(10);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 38, 0, 10);
    layout->addLayout(m_entries);
    // The spacer follows the inner layout rather than the entries themselves, so an entry appended
    // later still lands above it.
    layout->addItem(new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void LogicSiderBarView::AddWidget(QWidget* widget)
{
    if (!widget)
        return;
    m_entries->addWidget(widget, 0, Qt::AlignHCenter);
}
