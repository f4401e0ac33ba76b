#pragma once
// A text with a small copy button that puts the text on the clipboard (serial numbers, MAC
// addresses), optionally confirming with a toast.

#include "Controls/HXWidgetBase.h"

class HXButton;
class QLabel;

class HXCopyLabel : public HXWidgetBase {
    Q_OBJECT
public:
    explicit HXCopyLabel(QWidget* parent = nullptr);

    QString Text() const;
    QString CopySuccessText() const { return m_copySuccessText; }
    void SetLabelObjectName(const QString& name);

    QLabel* TextLabel() const { return m_textLabel; }
    HXButton* CopyButton() const { return m_copyButton; }

public slots:
    void SetText(const QString& text);
    // Shown as a toast after each copy; empty shows nothing.
    void SetCopySuccessText(const QString& text);

signals:
    // After every copy.
    void clicked();

private:
    void Copy();

    QLabel* m_textLabel = nullptr;
    HXButton* m_copyButton = nullptr;
    QString m_copySuccessText;
};
