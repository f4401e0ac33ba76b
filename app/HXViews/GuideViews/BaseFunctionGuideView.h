#pragma once
// A small dialog that explains one feature: a title, a paragraph, an optional detail line and a
// close button. It centres itself over its window whenever it is resized.

#include <QDialog>

class HXButton;
class QLabel;

class BaseFunctionGuideView : public QDialog {
    Q_OBJECT
public:
    explicit BaseFunctionGuideView(QWidget* parent = nullptr);

    // The paragraph; each line break starts a new 24 px line.
    void SetGuideText(const QString& text, Qt::Alignment alignment);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void MoveToWindowCentre();

    QLabel* m_background = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_content = nullptr;
    QLabel* m_detail = nullptr;
    HXButton* m_close = nullptr;
};
