/*
 * Lays out one package as two link labels and a Yes or No label; setEntry fills all three and can
 * be called again for another entry.
 */
#include "Controls/HXCopyrightListItem.h"

#include <QGridLayout>
#include <QLabel>

namespace {

QLabel* LinkLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setStyleSheet("font-size: 16px;");
    // Clicking a link opens it through the desktop's handler, so no slot is needed here.
    label->setOpenExternalLinks(true);
    return label;
}

} // namespace

HXCopyrightListItem::HXCopyrightListItem(QWidget* parent) : QWidget(parent)
{
    m_name = LinkLabel(this);
    m_license = LinkLabel(this);
    m_modified = new QLabel(this);
    m_modified->setStyleSheet("color:#FFFFFF;font-size: 16px;");
    auto* grid = new QGridLayout(this);
    // The spans are 3, 3 and 2 of eight columns: 800 pixels, margins and spacing aside, split into
    // 300, 300 and 200.
    grid->addWidget(m_name, 0, 0, 1, 3);
    grid->addWidget(m_license, 0, 3, 1, 3);
    grid->addWidget(m_modified, 0, 6, 1, 2, Qt::AlignCenter);
    // Eight equal columns: the three parts take 3 : 3 : 2, as the header does.
    for (int column = 0; column < 8; ++column)
        grid->setColumnStretch(column, 1);
}

void HXCopyrightListItem::setEntry(const OpenSourceEntry& entry)
{
    m_name->setText(makeLinkText(entry.name, entry.nameUrl));
    m_license->setText(makeLinkText(entry.license, entry.licenseUrl));
    m_modified->setText(entry.modified ? tr("Yes") : tr("No"));
}
