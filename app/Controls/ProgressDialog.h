#pragma once
// The progress window of a long USB transfer that a worker runs: a message, a bar with its
// percentage, the warning to keep the USB connection stable, and "Stop". The worker polls: per
// step it calls Sync, then IsActive, and stops once the dialog is no longer active. Stop asks
// for confirmation while holding the dialog's mutex, so a worker waits in Sync until the user
// has answered.
//
// Active from show until hide, whatever hid the dialog (SetProgress at 100, a confirmed Stop,
// its owner); every hide also resets the bar. Escape asks as Stop does.

#include "Controls/HXDialogBase.h"

#include <atomic>
#include <mutex>

class QLabel;
class QProgressBar;
class QPushButton;

class ProgressDialog : public HXDialogBase {
    Q_OBJECT
public:
    explicit ProgressDialog(QWidget* parent = nullptr);

    // Shown as the title when the dialog shows and on retranslation.
    void SetMessage(const QString& message);
    // Bar and "<value>%"; above 99 the dialog closes. GUI thread.
    void SetProgress(int value);
    // Any thread.
    bool IsActive() const;
    // Returns once no Stop confirmation is open. Any thread but the GUI thread.
    void Sync();
    void RetranslateUi() override;

    QLabel* TitleLabel() const { return m_title; }
    QProgressBar* Bar() const { return m_bar; }
    QLabel* PercentLabel() const { return m_percent; }
    QLabel* WarningLabel() const { return m_warning; }
    QPushButton* StopButton() const { return m_stopButton; }

public slots:
    void onStopBtnClicked();

protected:
    // Escape asks as Stop does.
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QString m_message;
    QLabel* m_title = nullptr;
    QProgressBar* m_bar = nullptr;
    QLabel* m_percent = nullptr;
    QLabel* m_warning = nullptr;
    QPushButton* m_stopButton = nullptr;
    std::atomic<bool> m_active{false};
    std::mutex m_mutex;
    bool m_asking = false;
};
