#pragma once
// The commonest question pop-up: a text and up to two answer buttons on a dark rounded panel.
// The owner sets every text; an empty button text hides that button. Attached to a window with
// the mask flag set, showing the tip dims the window and hiding or closing it lifts the dim.

#include "Controls/TipDialog.h"

#include <functional>
#include <memory>
#include <vector>

class HXTipWidget : public TipDialog {
    Q_OBJECT
public:
    explicit HXTipWidget(QWidget* parent = nullptr);
    ~HXTipWidget() override;

    // The text and the button texts; each button is shown exactly when its text is not empty.
    // The left button is the secondary answer, the right one the primary answer.
    void setContent(const QString& text, const QString& leftText, const QString& rightText);
    void setTextAlignment(Qt::Alignment alignment);
    void setLeftButtonVisible(bool visible);
    void setRightButtonVisible(bool visible);

    // The panel and its buttons are made when the tip is first shown; what the owner set before
    // is applied to them then, in order.
    void setVisible(bool visible) override;

signals:
    void sigLeft();
    void sigRight();

public slots:
    // Close the tip, lift the mask, then emit the button's signal.
    void on_closeButton_left_clicked();
    void on_closeButton_right_clicked();

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Form;
    Form& form();
    // Applies the change now when the panel exists, else when it is made.
    void change(std::function<void(Form&)> step);

    std::unique_ptr<Form> m_form;
    std::vector<std::function<void(Form&)>> m_pending;
};
