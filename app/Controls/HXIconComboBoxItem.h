#pragma once
// The widget over one row of an HXIconComboBox's list: a check mark at the row's right end.

#include "Controls/HXWidgetBase.h"

class QLabel;

class HXIconComboBoxItem : public HXWidgetBase {
    Q_OBJECT
public:
    explicit HXIconComboBoxItem(QWidget* parent = nullptr);

    bool IsChecked() const;
    QLabel* CheckMark() const { return m_checkMark; }

public slots:
    void setChecked(bool checked);

private:
    QLabel* m_checkMark = nullptr;
};
