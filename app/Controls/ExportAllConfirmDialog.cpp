/*
 * Arranges the shared export widgets in a column and turns the Export click into one signal with
 * the folder and the delete choice. Cancel merely hides the dialog. Both ways out pass through
 * hideEvent, which reports the closing.
 */
#include "Controls/ExportAllConfirmDialog.h"

#include "Controls/HXDirectoryControl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// The parts are built before the constructor's body runs, so the layouts and connections below can
// use them.
ExportAllConfirmDialog::ExportAllConfirmDialog(QWidget* parent) : HXDialogBase(parent, false), m_parts(this)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 32, 32, 32);
    layout->setSpacing(0);
    layout->addLayout(m_parts.TitleRow());
    layout->addSpacing(32);
    layout->addWidget(m_parts.directory);
    layout->addSpacing(16);
    layout->addWidget(m_parts.deleteOption);
    layout->addSpacing(40);
    layout->addLayout(m_parts.ButtonRow());

    connect(m_parts.directory, &HXDirectoryControl::directoryChanged, this, &ExportAllConfirmDialog::directoryChanged);
    connect(m_parts.cancelButton, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_parts.exportButton, &QPushButton::clicked, this, &ExportAllConfirmDialog::OnExport);
    RetranslateUi();
}

void ExportAllConfirmDialog::RetranslateUi()
{
    m_parts.title->setText(tr("Export All"));
    m_parts.deleteOption->setText(
        tr("Delete this file in the Tx-end after export Audio file can not recover after delete"));
    m_parts.cancelButton->setText(tr("Cancel"));
    m_parts.exportButton->setText(tr("Export"));
}

void ExportAllConfirmDialog::SetDirectory(const QString& folder)
{
    m_parts.directory->SetDirectory(folder);
}

QString ExportAllConfirmDialog::Directory() const
{
    return m_parts.directory->Directory();
}

void ExportAllConfirmDialog::OnExport()
{
    // An unwritable folder leaves the dialog open, so the user can pick another.
    if (!m_parts.directory->IsDirectoryWritable())
        return;
    // Hiding a visible dialog runs hideEvent at once, so dialogClosed goes out before exportAll;
    // the folder and the option are read after its handlers have run.
    hide();
    emit exportAll(Directory(), m_parts.deleteOption->isChecked());
}

void ExportAllConfirmDialog::hideEvent(QHideEvent* event)
{
    HXDialogBase::hideEvent(event);
    emit dialogClosed();
}
