#pragma once
// Base of the device pages' settings rows: a title, an optional grey detail text under it and an
// "issue" help button with a text or picture bubble. Each row class adds its control and lays
// the parts out.

#include "Controls/HXWidgetBase.h"

class HXButton;
class QLabel;

class SettingItemBase : public HXWidgetBase {
    Q_OBJECT
public:
    explicit SettingItemBase(QWidget* parent = nullptr);

    void SetTitle(const QString& text);
    QString Title() const;
    // An empty text hides the detail line.
    void SetDetail(const QString& text);
    QString Detail() const;
    // The help button (hidden at first) and its bubble.
    void SetIssueButtonVisible(bool visible);
    void SetIssueToolTip(const QString& text, int maximumWidth, bool wordWrap);
    // 0 left, 1 right, 2 above, 3 below.
    void SetIssueToolTipDirection(int side);
    void SetToolTipPixmap(const QPixmap& pixmap, int width, int height);
    // After a page changed a dynamic property that its rules read.
    void RefreshStyle();

    QLabel* TitleLabel() const { return m_titleLabel; }
    QLabel* DetailLabel() const { return m_detailLabel; }
    HXButton* IssueButton() const { return m_issueButton; }

signals:
    // The help button's bubble was shown.
    void toolTipShow();

protected:
    QLabel* m_titleLabel = nullptr;
    QLabel* m_detailLabel = nullptr;
    HXButton* m_issueButton = nullptr;
};
