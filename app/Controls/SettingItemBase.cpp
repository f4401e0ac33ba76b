/*
 * Provides the parts that setting rows share: a title, a detail text and an issue button with a
 * tooltip. They are created here without a layout, so placing them is left to the code that builds
 * on this class. The setters pass their values straight to these widgets, which hold the state
 * themselves.
 */
#include "Controls/SettingItemBase.h"

#include "Controls/HXButton.h"

#include <QLabel>
#include <QStyle>

SettingItemBase::SettingItemBase(QWidget* parent) : HXWidgetBase(parent)
{
    // Without this attribute a QWidget subclass does not paint a background given by a style
    // sheet.
    setAttribute(Qt::WA_StyledBackground);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName("SettingItemTitleLabel");
    m_detailLabel = new QLabel(this);
    m_detailLabel->setObjectName("SettingItemDetailLabel");
    m_detailLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_detailLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_detailLabel->setWordWrap(true);
    // Shown by SetDetail once there is a text.
    m_detailLabel->hide();
    m_issueButton = new HXButton(this);
    m_issueButton->setObjectName("TooltipIssueButton");
    m_issueButton->setFixedSize(16, 16);
    // Setting a tooltip does not show the button; SetIssueButtonVisible does.
    m_issueButton->hide();
    connect(m_issueButton, &HXButton::toolTipShow, this, &SettingItemBase::toolTipShow);
}

void SettingItemBase::SetTitle(const QString& text)
{
    m_titleLabel->setText(text);
    // Fits the label to its new text even when no layout manages it.
    m_titleLabel->adjustSize();
}

QString SettingItemBase::Title() const
{
    return m_titleLabel->text();
}

void SettingItemBase::SetDetail(const QString& text)
{
    m_detailLabel->setVisible(!text.isEmpty());
    m_detailLabel->setText(text);
    // Lifts any fixed height set on the label before, so a longer text can take more lines.
    m_detailLabel->setMinimumHeight(0);
    m_detailLabel->setMaximumHeight(999);
}

QString SettingItemBase::Detail() const
{
    return m_detailLabel->text();
}

void SettingItemBase::SetIssueButtonVisible(bool visible)
{
    m_issueButton->setVisible(visible);
}

void SettingItemBase::SetIssueToolTip(const QString& text, int maximumWidth, bool wordWrap)
{
    m_issueButton->SetToolTip(text, maximumWidth, wordWrap);
}

void SettingItemBase::SetIssueToolTipDirection(int side)
{
    m_issueButton->SetToolTipDirection(side);
}

void SettingItemBase::SetToolTipPixmap(const QPixmap& pixmap, int width, int height)
{
    m_issueButton->SetToolTipPixmap(pixmap, width, height);
}

void SettingItemBase::RefreshStyle()
{
    // The casts give both pointers one type, which the braced list needs.
    for (QWidget* widget : {static_cast<QWidget*>(m_issueButton), static_cast<QWidget*>(m_titleLabel)}) {
        // Style sheet rules that depend on a property are not evaluated again when it changes;
        // unpolish and polish force that.
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
        widget->update();
    }
}
