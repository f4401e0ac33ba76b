#pragma once
// A dialog with a centred title above one replaceable content widget.

#include "Controls/HXDialogBase.h"

class QLabel;
class QVBoxLayout;

class HXTitleDialogBase : public HXDialogBase {
    Q_OBJECT
public:
    explicit HXTitleDialogBase(QWidget* parent = nullptr);

    // The new content replaces (and deletes later) the old one; null is ignored.
    void SetContentWidget(QWidget* widget);
    QWidget* ContentWidget() const { return m_content; }
    QLabel* TitleLabel() const { return m_title; }

public slots:
    void setWindowTitle(QString title);

private:
    QLabel* m_title = nullptr;
    QWidget* m_content = nullptr;
    QVBoxLayout* m_mainLayout = nullptr;
};
