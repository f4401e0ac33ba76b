/*
 * Creates the widgets for an export dialog and hands out two ready rows for its layout. The struct
 * holds plain pointers: the dialog, as parent, deletes the widgets.
 */
#include "Controls/ExportDialogParts.h"

#include "Controls/HXDirectoryControl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

ExportDialogParts::ExportDialogParts(QWidget* dialog)
{
    title = new QLabel(dialog);
    title->setObjectName("Title1");
    directory = new HXDirectoryControl(dialog);
    deleteOption = new QRadioButton(dialog);
    deleteOption->setObjectName("RadioBtnContent");
    deleteOption->setAutoExclusive(false);
    cancelButton = new QPushButton(dialog);
    cancelButton->setObjectName("ButtonStyle1");
    cancelButton->setFixedSize(120, 40);
    exportButton = new QPushButton(dialog);
    exportButton->setFixedSize(120, 40);
}

// Each call makes a new row without a parent, which the caller must add to a layout to give it an
// owner. Call it once per dialog, since the row places the same title widget each time.
QHBoxLayout* ExportDialogParts::TitleRow() const
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Equal expanding spacers on both sides keep the title centred.
    row->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(title);
    row->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return row;
}

QHBoxLayout* ExportDialogParts::ButtonRow() const
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    row->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(cancelButton);
    row->addWidget(exportButton);
    row->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return row;
}
