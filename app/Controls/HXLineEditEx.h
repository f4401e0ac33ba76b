#pragma once
// A line edit that can grow with its text, can take only letters and digits, and caps the
// number of non-space characters; Enter hands the focus back to its parent. The rules hold for
// every text the edit takes: typed, pasted, dropped or inserted.

#include <QLineEdit>

class HXLineEditEx : public QLineEdit {
    Q_OBJECT
public:
    explicit HXLineEditEx(QWidget* parent = nullptr, bool autoWidth = false);

    void SetAlphanumericOnly(bool alphanumericOnly);
    // The most non-space characters the edit holds.
    void SetMaxCharCount(int count);
    bool IsAlphanumericOnly() const { return m_alphanumericOnly; }
    int MaxCharCount() const { return m_maxCharCount; }

    // `after` with what the rules refuse taken out of the part that differs from `before`;
    // the cursor ends after the kept part.
    QString ApplyRules(const QString& before, const QString& after, int* cursor) const;

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int NonSpaceCount(const QString& text) const;

    bool m_autoWidth = false;
    bool m_alphanumericOnly = false;
    int m_maxCharCount = 9999999;
};
