#pragma once
// The parts both recording export dialogs share: the centred title, the folder picker, the
// delete option, and the row of the cancel and export buttons. Each dialog sets their texts in
// its own translation context.

#include <QString>

class HXDirectoryControl;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

struct ExportDialogParts {
    // Creates the widgets as children of the dialog.
    explicit ExportDialogParts(QWidget* dialog);

    // Title between two stretches.
    QHBoxLayout* TitleRow() const;
    // Cancel and export between two stretches, 16 px apart.
    QHBoxLayout* ButtonRow() const;

    QLabel* title = nullptr;
    HXDirectoryControl* directory = nullptr;
    // A check that the user can also withdraw: unlike a lone radio button it unchecks on a
    // second click.
    QRadioButton* deleteOption = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* exportButton = nullptr;
};
