#pragma once
// The help and feedback page (the main window's global page 3). This form carries the page's
// signals and the calls the main window makes; the FAQ, the feedback form and the log upload
// come with the help page.

#include <QWidget>

class QLabel;
class QPushButton;

class FeedBack : public QWidget {
    Q_OBJECT
public:
    explicit FeedBack(QWidget* parent = nullptr);

    // Shows the feedback form, the page's first sub-page.
    void showFeedbackPage();

public slots:
    void retranslateUi();
    // The answer to switchToRecoveryMode.
    void switchedToRecoveryMode(bool ok);

signals:
    void switchToRecoveryMode();
    void cancel();

private:
    QLabel* m_title = nullptr;
    QPushButton* m_close = nullptr;
};
