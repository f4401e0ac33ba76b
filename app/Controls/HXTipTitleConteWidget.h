#pragma once
// A question tip with a title, a longer content text and two wide answer buttons. Its signals
// come before it closes, so a receiver still finds it open. Attached to a window with the mask
// flag set, showing it dims the window; closing or hiding it lifts the dim.

#include "Controls/TipDialog.h"

#include <memory>

class HXTipTitleConteWidget : public TipDialog {
    Q_OBJECT
public:
    explicit HXTipTitleConteWidget(QWidget* parent = nullptr);
    ~HXTipTitleConteWidget() override;

    // The four texts; the buttons stay visible whatever their texts.
    void setContent(const QString& title, const QString& content, const QString& leftText,
                    const QString& rightText);

signals:
    void sigLeft();
    void sigRight();

public slots:
    // Emit the button's signal, lift the mask, then close the tip.
    void on_closeButton_left_clicked();
    void on_closeButton_right_clicked();

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The answer's signal goes out while the tip is still open; then the mask lifts and it closes.
    void Answer(void (HXTipTitleConteWidget::*signal)());

    struct Form;
    std::unique_ptr<Form> m_form;
};
