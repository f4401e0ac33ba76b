/*
 * Asks a question in a dialog of fixed size and reports the answer by one of two signals. A click
 * reaches its slot, which hands the address of the matching signal to Answer; Answer emits it,
 * lifts the mask and closes. The close and hide handlers lift the mask as well, so the window does
 * not stay dimmed when the tip goes away without an answer. The mask and its flag are not declared
 * in this class but come from TipDialog.
 */
#include "Controls/HXTipTitleConteWidget.h"

#include "Controls/TipButtonStyle.h"
#include "Controls/TipMask.h"

#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

struct HXTipTitleConteWidget::Form {
    QLabel* title = nullptr;
    QLabel* content = nullptr;
    QPushButton* left = nullptr;
    QPushButton* right = nullptr;

    void Build(QDialog* dialog);
};

void HXTipTitleConteWidget::Form::Build(QDialog* dialog)
{
    dialog->setObjectName("HXTipContentWidget");
    dialog->setFixedSize(600, 376);
    dialog->setStyleSheet("background-color: rgba(255, 255, 255, 0);");
    auto* outer = new QGridLayout(dialog);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    auto* panel = new QWidget(dialog);
    panel->setObjectName("widget");
    panel->setStyleSheet("#widget{border-radius: 12px; background-color: #444;}");
    auto* column = new QVBoxLayout(panel);
    column->setObjectName("verticalLayout");
    // Of the 376 px height, 112 go to these margins, 56 to the button row and 32 to the two gaps,
    // which leaves 176 px for title and content together. A longer text cannot make the dialog
    // grow.
    column->setContentsMargins(32, 56, 32, 56);
    column->setSpacing(16);

    title = new QLabel(panel);
    title->setObjectName("labelTitle");
    title->setStyleSheet("font-size: 24px; font-weight: 500; color: #fff;");
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    title->setWordWrap(true);
    // The font is changed on a copy and set back. The style sheet gives the size and the font
    // object adds the letter spacing.
    QFont titleFont = title->font();
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.29);
    title->setFont(titleFont);
    column->addWidget(title);

    content = new QLabel(panel);
    content->setObjectName("labelContent");
    content->setStyleSheet("font-size: 16px; color: #bababa;");
    content->setWordWrap(true);
    // The content takes the room left, below the title; the buttons stay at the bottom.
    content->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    content->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    QFont contentFont = content->font();
    contentFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.19);
    content->setFont(contentFont);
    column->addWidget(content);

    auto* buttonRow = new QWidget(panel);
    buttonRow->setObjectName("widget_2");
    buttonRow->setFixedHeight(56);
    auto* row = new QHBoxLayout(buttonRow);
    row->setSpacing(16);
    row->setContentsMargins(0, 0, 0, 0);
    left = new QPushButton(buttonRow);
    left->setObjectName("closeButton_left");
    // Two buttons of 260 px and the gap of 16 make 536 px, exactly the 600 px dialog less its side
    // margins of 32. Change one of these numbers and the others have to follow.
    left->setFixedSize(260, 56);
    left->setStyleSheet(TipButtonStyle::Outlined(true));
    row->addWidget(left);
    right = new QPushButton(buttonRow);
    right->setObjectName("closeButton_right");
    right->setFixedSize(260, 56);
    right->setStyleSheet(TipButtonStyle::Blue());
    row->addWidget(right);
    column->addWidget(buttonRow);

    outer->addWidget(panel, 0, 0);
}

HXTipTitleConteWidget::HXTipTitleConteWidget(QWidget* parent)
    : TipDialog(parent), m_form(std::make_unique<Form>())
{
    m_form->Build(this);
    // Without this the corners outside the panel's rounded border would be painted as a filled
    // rectangle.
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    connect(m_form->left, &QPushButton::clicked, this, &HXTipTitleConteWidget::on_closeButton_left_clicked);
    connect(m_form->right, &QPushButton::clicked, this, &HXTipTitleConteWidget::on_closeButton_right_clicked);
}

HXTipTitleConteWidget::~HXTipTitleConteWidget() = default;

void HXTipTitleConteWidget::setContent(const QString& title, const QString& content,
                                       const QString& leftText, const QString& rightText)
{
    m_form->title->setText(title);
    m_form->content->setText(content);
    m_form->left->setText(leftText);
    m_form->right->setText(rightText);
}

void HXTipTitleConteWidget::on_closeButton_left_clicked()
{
    Answer(&HXTipTitleConteWidget::sigLeft);
}

void HXTipTitleConteWidget::on_closeButton_right_clicked()
{
    Answer(&HXTipTitleConteWidget::sigRight);
}

void HXTipTitleConteWidget::Answer(void (HXTipTitleConteWidget::*signal)())
{
    // A receiver may delete the tip.
    const QPointer<HXTipTitleConteWidget> self(this);
    // Directly connected receivers run to their end inside this line, so the tip may be hidden or
    // gone when it returns. After a deletion even reading m_maskEnabled would touch freed memory,
    // hence the check before going on.
    emit(this->*signal)();
    if (!self)
        return;
    if (m_maskEnabled)
        TipMask::Hide(m_mask);
    // Closing leads to the close and hide handlers below, so one answer can pass the same mask to
    // TipMask::Hide several times.
    close();
}

void HXTipTitleConteWidget::closeEvent(QCloseEvent* event)
{
    qDebug() << "HXTipWidget_close........";
    if (m_maskEnabled)
        TipMask::Hide(m_mask);
    TipDialog::closeEvent(event);
}

// A plain hide() sends no close event, so the mask has to be lifted here too.
void HXTipTitleConteWidget::hideEvent(QHideEvent* event)
{
    if (m_maskEnabled)
        TipMask::Hide(m_mask);
    TipDialog::hideEvent(event);
}
