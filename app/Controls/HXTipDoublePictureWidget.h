#pragma once
// Two white explanation panels side by side (title, picture, text each) with a close button;
// a pop-up that a click outside closes. Its owner creates it and keeps it hidden.

#include <QWidget>

#include <memory>

class HXTipDoublePictureWidget : public QWidget {
    Q_OBJECT
public:
    explicit HXTipDoublePictureWidget(QWidget* parent = nullptr);
    ~HXTipDoublePictureWidget() override;

public slots:
    // Hides the tip.
    void on_closeButton_clicked();

private:
    struct Form;
    std::unique_ptr<Form> m_form;
};
