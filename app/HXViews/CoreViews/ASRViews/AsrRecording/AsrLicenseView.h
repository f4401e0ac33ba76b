#pragma once
// The usage agreement shown before a recording starts: the user alone answers for the recorded
// data and the consent of the people recorded. Confirm works only while "I have read ..." is
// ticked; the page reads "Remember my option" after an accepted run.

#include "Controls/DialogDragState.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QTextEdit;

class AsrLicenseView : public QDialog {
    Q_OBJECT
public:
    explicit AsrLicenseView(QWidget* parent = nullptr);

    bool IsAgreed() const;
    bool IsRememberChecked() const;
    // Sets the agreement text again in the current language.
    virtual void RetranslateUi();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QLabel* m_title = nullptr;
    QTextEdit* m_text = nullptr;
    QCheckBox* m_haveRead = nullptr;
    QCheckBox* m_remember = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_confirm = nullptr;
    DialogDragState m_drag;
};
