#pragma once
// A dark warning dialog: an icon, an orange main text, a white secondary text, "Got it" and an
// optional "No more pop-ups next time" choice. "Got it" closes it and reports the choice.

#include <QDialog>

#include <memory>

class hxWarningTipsWid : public QDialog {
    Q_OBJECT
public:
    explicit hxWarningTipsWid(QWidget* parent = nullptr);
    ~hxWarningTipsWid() override;

    // The form's own texts again; the owner then sets its texts again.
    void retranslate();
    void setTipText(const QString& text);
    void setSubTipText(const QString& text);
    // Shows or removes the choice row; the dialog takes the size of what remains.
    void setNoNextVisible(bool visible);
    bool noNext() const { return m_noNext; }

signals:
    void noNextClicked(bool noNext);

public slots:
    void onBtnOkClicked(bool checked);
    void onBtnNoNextClicked(bool checked);

private:
    struct Form;
    std::unique_ptr<Form> m_form;
    bool m_noNext = false;
};
