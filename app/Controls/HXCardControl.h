#pragma once
// A rounded card with a titled 40 px header row and a content column; settings pages group
// their rows in such cards.

#include "Controls/HXWidgetBase.h"

class HXButton;
class IconLabel;
class QHBoxLayout;
class QVBoxLayout;

class HXCardControl : public HXWidgetBase {
    Q_OBJECT
public:
    explicit HXCardControl(QWidget* parent = nullptr);

    void SetTitle(const QString& text);
    QString Title() const;
    // Title widgets line up at the right end of the header, in the order added.
    void AddTitleWidget(QWidget* widget);
    void AddWidget(QWidget* widget);
    void AddWidget(QWidget* widget, Qt::Alignment alignment);
    void InsertWidget(int index, QWidget* widget, Qt::Alignment alignment);
    // Takes the widget out of the content column; it is neither hidden nor deleted.
    void RemoveWidget(QWidget* widget);

    // The help button beside the title (hidden at first) and its hover bubble.
    void SetIssueButtonVisible(bool visible);
    void SetIssueToolTip(const QString& text, int maximumWidth, bool wordWrap);
    // 0 left, 1 right, 2 above, 3 below.
    void SetIssueToolTipDirection(int side);

    IconLabel* TitleLabel() const { return m_title; }
    HXButton* IssueButton() const { return m_issueButton; }
    QWidget* Header() const { return m_header; }
    QHBoxLayout* TitleRow() const { return m_titleRow; }
    QVBoxLayout* ContentLayout() const { return m_content; }

private:
    IconLabel* m_title = nullptr;
    HXButton* m_issueButton = nullptr;
    HXWidgetBase* m_header = nullptr;
    QHBoxLayout* m_titleRow = nullptr;
    QVBoxLayout* m_content = nullptr;
};
