/*
 * Builds a card from a fixed-height header above a column that takes the caller's widgets. The
 * constructor makes the whole frame, so the other methods can use its parts without checks; they
 * only fill the title row or the content column, or pass settings on to the help button.
 */
#include "Controls/HXCardControl.h"

#include "Controls/HXButton.h"
#include "Controls/IconLabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
constexpr int kHeaderHeightPx = 40;
}

HXCardControl::HXCardControl(QWidget* parent) : HXWidgetBase(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 16);
    layout->setSpacing(0);

    m_header = new HXWidgetBase(this);
    m_header->setObjectName("TitleBackgroundLabel");
    m_header->setFixedHeight(kHeaderHeightPx);
    m_titleRow = new QHBoxLayout(m_header);
    m_titleRow->setContentsMargins(16, 0, 16, 0);
    m_titleRow->setSpacing(8);

    // The title and the help button start as children of the card; adding them to the title row
    // moves them into the header.
    m_title = new IconLabel(Qt::AlignLeft, 8, this);
    m_title->SetObjectName("TitleIconLabel");
    m_issueButton = new HXButton(this);
    m_issueButton->setObjectName("GreyTooltipIssueButton");
    m_issueButton->setFixedSize(16, 16);
    m_issueButton->hide();
    m_titleRow->addWidget(m_title);
    m_titleRow->addWidget(m_issueButton);
    // This stretch takes the spare width, so widgets added after it are pushed to the right end.
    m_titleRow->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_content = new QVBoxLayout;
    m_content->setContentsMargins(0, 0, 0, 0);
    m_content->setSpacing(0);
    layout->addWidget(m_header);
    layout->addLayout(m_content);
    m_title->SetIcon(":/Images/Images/Common/Icons/CardControlTitleIcon.svg");
}

void HXCardControl::SetTitle(const QString& text)
{
    m_title->SetText(text);
}

QString HXCardControl::Title() const
{
    return m_title->Text();
}

void HXCardControl::AddTitleWidget(QWidget* widget)
{
    if (!widget)
        return;
    widget->setParent(this);
    m_titleRow->addWidget(widget);
}

void HXCardControl::AddWidget(QWidget* widget)
{
    if (widget)
        m_content->addWidget(widget, 0);
}

void HXCardControl::AddWidget(QWidget* widget, Qt::Alignment alignment)
{
    if (widget)
        m_content->addWidget(widget, 0, alignment);
}

void HXCardControl::InsertWidget(int index, QWidget* widget, Qt::Alignment alignment)
{
    // A negative index appends, as QBoxLayout defines it.
    if (widget)
        m_content->insertWidget(index, widget, 0, alignment);
}

void HXCardControl::RemoveWidget(QWidget* widget)
{
    // The widget stays a child of its parent at its last place, so the caller has to hide, move or
    // delete it.
    m_content->removeWidget(widget);
}

void HXCardControl::SetIssueButtonVisible(bool visible)
{
    m_issueButton->setVisible(visible);
}

void HXCardControl::SetIssueToolTip(const QString& text, int maximumWidth, bool wordWrap)
{
    // Works while the button is still hidden, as the text waits there for the first hover.
    m_issueButton->SetToolTip(text, maximumWidth, wordWrap);
}

void HXCardControl::SetIssueToolTipDirection(int side)
{
    m_issueButton->SetToolTipDirection(side);
}
