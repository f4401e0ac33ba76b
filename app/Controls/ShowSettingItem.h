#pragma once
// A settings row that shows a read-only value (device name, MAC address, firmware version) with
// a copy button.

#include "Controls/SettingItemBase.h"

class QPushButton;

class ShowSettingItem : public SettingItemBase {
    Q_OBJECT
public:
    explicit ShowSettingItem(QWidget* parent = nullptr);

    void SetValue(const QString& text);
    QString Value() const;

    QLabel* ValueLabel() const { return m_valueLabel; }
    // Hidden at first; the owner shows it where copying makes sense.
    QPushButton* CopyButton() const { return m_copyButton; }

private:
    QLabel* m_valueLabel = nullptr;
    QPushButton* m_copyButton = nullptr;
};
