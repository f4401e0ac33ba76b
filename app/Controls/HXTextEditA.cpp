/*
 * Text changes in a visible box and every show event lead to UpdateForText, which measures the
 * text against the collapsed height, shows or hides the expand button and then has PlaceFades lay
 * the two labels over the box. Toggling the button only swaps the box's fixed height and scroll
 * bar policy, while a resize of the widget moves the fades again. Scrolling decides whether the
 * top fade shows. The button's checked state is the only record of whether the box is expanded.
 */
#include "Controls/HXTextEditA.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
constexpr int kFadeHeightPx = 20;
// At 40 px or less the two 20 px fades would cover the whole height, so both shrink to nothing.
constexpr int kNoFadeBelowPx = 40;
} // namespace

HXTextEditA::HXTextEditA(QWidget* parent) : HXWidgetBase(parent)
{
    m_textEdit = new QTextEdit(this);
    m_textEdit->setReadOnly(true);
    m_textEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_textEdit->setFixedHeight(m_collapsedHeight);

    m_topFade = new QLabel(this);
    m_topFade->setObjectName("TopForgroundLabel");
    // Clicks and wheel turns must reach the text under the label.
    m_topFade->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_topFade->hide();
    m_bottomFade = new QLabel(this);
    m_bottomFade->setObjectName("BottomForgroundLabel");
    m_bottomFade->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_expandButton = new QCheckBox(this);
    m_expandButton->setObjectName("HXTextEditExpandButton");
    m_expandButton->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    m_expandButton->setCheckable(true);
    // Puts the check indicator to the right of the text.
    m_expandButton->setLayoutDirection(Qt::RightToLeft);
    m_expandButton->setCursor(Qt::PointingHandCursor);
    m_expandButton->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_textEdit);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(0);
    buttonRow->addWidget(m_expandButton);
    // Takes the rest of the row, so the button stays at its left end.
    buttonRow->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(buttonRow);

    connect(m_expandButton, &QCheckBox::toggled, this, &HXTextEditA::OnExpandToggled);
    connect(m_textEdit->verticalScrollBar(), &QScrollBar::valueChanged, this, &HXTextEditA::OnScrolled);
    connect(m_textEdit, &QTextEdit::textChanged, this, &HXTextEditA::OnTextChanged);
}

void HXTextEditA::SetExpandButtonText(const QString& text)
{
    m_expandButton->setText(text);
}

void HXTextEditA::OnExpandToggled(bool checked)
{
    if (checked) {
        m_textEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        m_textEdit->setFixedHeight(m_expandedHeight);
    } else {
        m_textEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_textEdit->setFixedHeight(m_collapsedHeight);
    }
}

void HXTextEditA::OnScrolled(int value)
{
    // With a 20 px fade, a scroll offset of 20 keeps it hidden and 21 shows it.
    m_topFade->setVisible(value > m_topFade->height());
}

void HXTextEditA::OnTextChanged()
{
    // A hidden box is not measured here; showEvent does it once the box appears.
    if (isVisible())
        UpdateForText();
}

void HXTextEditA::showEvent(QShowEvent* event)
{
    HXWidgetBase::showEvent(event);
    UpdateForText();
}

void HXTextEditA::UpdateForText()
{
    // Measured only while collapsed: at the expanded 185 px, a 150 px text would seem to fit and
    // the button needed to collapse the box would vanish.
    if (!m_expandButton->isChecked()) {
        // The scroll bar appears only under the as-needed policy, and only for overflowing text.
        m_textEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // Fonts from the style sheet must be in place before the text is measured.
        m_textEdit->ensurePolished();
        // Laying the text out at the viewport's width brings the scroll range up to date before it
        // is read.
        m_textEdit->document()->setTextWidth(m_textEdit->viewport()->width());
        const QScrollBar* bar = m_textEdit->verticalScrollBar();
        m_expandButton->setVisible(bar->maximum() > bar->minimum());
        m_textEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    PlaceFades();
}

void HXTextEditA::resizeEvent(QResizeEvent* event)
{
    HXWidgetBase::resizeEvent(event);
    PlaceFades();
}

void HXTextEditA::PlaceFades()
{
    const int w = width();
    const int h = height();
    if (h <= kNoFadeBelowPx) {
        m_topFade->setGeometry(0, 0, w, 0);
        m_bottomFade->setGeometry(0, h, w, 0);
        return;
    }
    m_topFade->setGeometry(0, 0, w, kFadeHeightPx);
    // In a 130 px widget with a 30 px button the bottom fade starts at 130 - 30 - 20 = 80 and ends
    // at 100, the lower edge of the collapsed box. The size hint is usable even before the layout
    // has placed a button that was just shown.
    const int below = m_expandButton->isVisible() ? m_expandButton->sizeHint().height() : 0;
    m_bottomFade->setGeometry(0, h - below - kFadeHeightPx, w, kFadeHeightPx);
    // The fades are siblings of the text box outside the layout, so only the stacking order keeps
    // them over it.
    m_topFade->raise();
    m_bottomFade->raise();
}
