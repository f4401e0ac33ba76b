#pragma once
// The firmware-update prompt: the release notes in a read-only box under the update icon; the
// OK button reads "Update".

#include "Controls/HXMessageBoxEx.h"

class HXUpdateMessageBox : public QObject {
    Q_OBJECT
public:
    // OK (3) means update now.
    static HXMessageBoxEx::MessageBoxResult Exec(QWidget* parent, const QString& title,
                                                 const QString& releaseNotes, bool showUpdateButton,
                                                 bool showCancelButton);

private:
    HXUpdateMessageBox() = default;
};
