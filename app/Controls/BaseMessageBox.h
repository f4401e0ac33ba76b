#pragma once
// The classic message box: title, text, up to four fixed buttons chosen by flags and an optional
// "Don't show again." check box. Its result tells the button and whether the box was ticked.

#include "Controls/DialogDragState.h"

#include <QDialog>

class HXButton;
class QCheckBox;
class QLabel;

class BaseMessageBox : public QDialog {
    Q_OBJECT
public:
    // Button flags; Notify is the check box.
    enum Flag { Yes = 0x1, No = 0x2, Ok = 0x4, Cancel = 0x8, Notify = 0x10 };
    // Results by button, with the check box clear or ticked. Escape gives ResultNo.
    enum Result {
        ResultNo = 0, ResultYes = 1, ResultOk = 2, ResultCancel = 3,
        ResultYesTicked = 4, ResultNoTicked = 5, ResultOkTicked = 6, ResultCancelTicked = 7
    };

    // reserved has no effect (callers pass 0).
    BaseMessageBox(QWidget* parent, const QString& text, const QString& title, int buttons,
                   int reserved = 0, Qt::WindowFlags flags = Qt::WindowFlags());

    virtual void RetranslateUi();

public slots:
    void onBtnYesClicked();
    void onBtnNoClicked();
    void onBtnOkClicked();
    void onBtnCancelClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Finish(int clear, int ticked);
    void CentreOnWindow();

    DialogDragState m_drag;
    QLabel* m_title = nullptr;
    QLabel* m_info = nullptr;
    HXButton* m_yes = nullptr;
    HXButton* m_no = nullptr;
    HXButton* m_ok = nullptr;
    HXButton* m_cancel = nullptr;
    QCheckBox* m_notNotify = nullptr;
    int m_buttons = 0;
    QLabel* m_background = nullptr;
};

// Runs the dialog modally while the first window above it that is a BaseMaskWidget is dimmed;
// returns exec's result (0 for a null dialog).
int ExecDialogWithMask(QDialog* dialog);

// An OK-only BaseMessageBox run with ExecDialogWithMask; 0 when the box is gone after it ran.
int ShowMessageBox(QWidget* parent, const QString& text, const QString& title);
