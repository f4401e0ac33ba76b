#pragma once
// "Export All": asks for the folder into which a transmitter's recordings are exported and
// whether to delete them on the transmitter afterwards. It exports nothing itself: Export hides
// it and emits exportAll, unless the folder picker found the folder unwritable.

#include "Controls/ExportDialogParts.h"
#include "Controls/HXDialogBase.h"

class ExportAllConfirmDialog : public HXDialogBase {
    Q_OBJECT
public:
    explicit ExportAllConfirmDialog(QWidget* parent = nullptr);

    // Probes the folder and shows it (the picker warns when it cannot write there).
    void SetDirectory(const QString& folder);
    QString Directory() const;
    void RetranslateUi() override;

    const ExportDialogParts& Parts() const { return m_parts; }

signals:
    void exportAll(const QString& folder, bool deleteAfterExport = false);
    // The user picked a folder.
    void directoryChanged(const QString& folder);
    // On every hide, whatever hid the dialog.
    void dialogClosed();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void OnExport();

    ExportDialogParts m_parts;
};
