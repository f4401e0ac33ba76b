#pragma once
// A read-only text box of fixed height that collapses long text behind fading edges; an expand
// button under it, shown only when the text overflows, grows the box and brings back its scroll
// bar.

#include "Controls/HXWidgetBase.h"

class QCheckBox;
class QLabel;
class QTextEdit;

class HXTextEditA : public HXWidgetBase {
    Q_OBJECT
public:
    explicit HXTextEditA(QWidget* parent = nullptr);

    void SetExpandButtonText(const QString& text);

    int CollapsedHeight() const { return m_collapsedHeight; }
    int ExpandedHeight() const { return m_expandedHeight; }
    QCheckBox* ExpandButton() const { return m_expandButton; }
    QLabel* TopFade() const { return m_topFade; }
    QLabel* BottomFade() const { return m_bottomFade; }

    // The text box; its owner fills it (setText, setHtml).
    QTextEdit* m_textEdit = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnExpandToggled(bool checked);
    void OnScrolled(int value);
    void OnTextChanged();
    // Decides whether the expand button is needed, then places the fades.
    void UpdateForText();
    void PlaceFades();

    QCheckBox* m_expandButton = nullptr;
    QLabel* m_topFade = nullptr;
    QLabel* m_bottomFade = nullptr;
    int m_collapsedHeight = 100;
    int m_expandedHeight = 185;
};
