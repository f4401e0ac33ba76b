#pragma once
// The dongle page's serial-number row: a title, the field for the headset's 16-character serial
// number (letters and digits only), the "Connect" button with its busy animation, the error
// line under the field and a grey note. The button is enabled exactly at 16 characters.

#include "Controls/HXWidgetBase.h"

class HXErrorLabel;
class HXLineEditEx;
class HXLoadingButton;
class QLabel;

class SNInputBox : public HXWidgetBase {
    Q_OBJECT
public:
    explicit SNInputBox(QWidget* parent = nullptr);

    void SetTitle(const QString& text);
    // The grey, word-wrapped note under the row.
    void SetDescription(const QString& text);
    // The error line; an empty text hides it.
    void SetTipText(const QString& text);
    // 1 connecting (no text, busy animation), 0 idle ("Connect"); other values change nothing.
    // The button's enabled state is left alone.
    void SetConnectState(int state);
    void RetranslateUi() override;

    QLabel* TitleLabel() const { return m_titleLabel; }
    HXLineEditEx* SerialField() const { return m_serialField; }
    HXLoadingButton* ConnectButton() const { return m_connectButton; }
    HXErrorLabel* ErrorLabel() const { return m_errorLabel; }
    QLabel* NoteLabel() const { return m_noteLabel; }
    int ConnectState() const { return m_connectState; }

signals:
    // The field's text, when the connect button is clicked.
    void ButtonClicked(const QString text);

private:
    void ApplyButtonText();

    QLabel* m_titleLabel = nullptr;
    HXLineEditEx* m_serialField = nullptr;
    HXLoadingButton* m_connectButton = nullptr;
    HXErrorLabel* m_errorLabel = nullptr;
    QLabel* m_noteLabel = nullptr;
    int m_connectState = 0;
};
