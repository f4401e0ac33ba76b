#pragma once
// A centred title with its own close button above one replaceable content widget, as a plain
// widget (the user-manual pages).

#include "Controls/HXWidgetBase.h"

class HXButton;
class QLabel;
class QVBoxLayout;

class HXTitleWidget : public HXWidgetBase {
    Q_OBJECT
public:
    explicit HXTitleWidget(QWidget* parent = nullptr);

    void SetContentWidget(QWidget* widget);
    QWidget* ContentWidget() const { return m_content; }
    QLabel* TitleLabel() const { return m_title; }
    HXButton* CloseButton() const { return m_closeButton; }

public slots:
    void setWindowTitle(QString title);
    // Another object name selects another title style ("Title4").
    void SetTitleLabelObjectName(QString name);

signals:
    void onCloseButtonPressed();

private:
    QLabel* m_title = nullptr;
    HXButton* m_closeButton = nullptr;
    QWidget* m_content = nullptr;
    QVBoxLayout* m_mainLayout = nullptr;
};
