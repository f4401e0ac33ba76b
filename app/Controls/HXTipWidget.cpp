/*
 * Puts off making the pop-up's widgets until the tip is first shown, and stores what the owner
 * sets before that. Each setter wraps its work in a function and gives it to change, which runs it
 * at once if the panel exists and otherwise queues it in m_pending. Showing the tip calls form,
 * which builds the panel, sets the defaults, connects the buttons and then replays the queue in
 * order. A click closes the tip and lifts the mask before its signal goes out.
 */
#include "Controls/HXTipWidget.h"

#include "Controls/FontHelper.h"
#include "Controls/TipButtonStyle.h"
#include "Controls/TipMask.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

#include <utility>

struct HXTipWidget::Form {
    // Doubles as the mark that Build has run: form and change both test it, so it must stay null
    // until then.
    QWidget* panel = nullptr;
    QLabel* text = nullptr;
    QWidget* buttonRow = nullptr;
    QPushButton* left = nullptr;
    QPushButton* right = nullptr;

    void Build(QDialog* dialog);
};

void HXTipWidget::Form::Build(QDialog* dialog)
{
    // Build runs late, so the owner may already have named the tip; such a name is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName("HXTipWidgetN");
    dialog->setStyleSheet("background-color: rgba(255, 255, 255, 0);");
    auto* outer = new QGridLayout(dialog);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    // The dialog takes the size its content asks for; a longer text makes it taller.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    panel = new QWidget(dialog);
    panel->setObjectName("widget");
    panel->setStyleSheet("#widget{border-radius: 12px; background-color: #444;}");
    auto* grid = new QGridLayout(panel);
    grid->setObjectName("gridLayout_2");
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    // Fixed spacers frame the text cell. Across, 32 + 536 + 32 gives the 600 px the constructor
    // announces; down, 32 + 40 + 40 + 32 takes 144 px besides the text, so a text 24 px high makes
    // 168.
    grid->addItem(new QSpacerItem(20, 32, QSizePolicy::Minimum, QSizePolicy::Fixed), 0, 1);
    grid->addItem(new QSpacerItem(32, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 1, 0);
    grid->addItem(new QSpacerItem(32, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 1, 2);

    text = new QLabel(panel);
    text->setObjectName("label_text");
    text->setMinimumWidth(536);
    text->setWordWrap(true);
    text->setStyleSheet("font-size: 18px; color: #fff;");
    grid->addWidget(text, 1, 1);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Fixed), 2, 1);

    buttonRow = new QWidget(panel);
    buttonRow->setObjectName("widget_2");
    buttonRow->setMaximumHeight(40);
    auto* row = new QHBoxLayout(buttonRow);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    // The two expanding spacers at the ends share the spare width and keep the buttons in the
    // middle.
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    left = new QPushButton(buttonRow);
    left->setObjectName("closeButton_left");
    left->setMinimumSize(120, 40);
    left->setStyleSheet(TipButtonStyle::Outlined(true));
    row->addWidget(left);
    row->addItem(new QSpacerItem(16, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    right = new QPushButton(buttonRow);
    right->setObjectName("closeButton_right");
    right->setMinimumSize(120, 40);
    right->setStyleSheet(TipButtonStyle::Blue());
    row->addWidget(right);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addWidget(buttonRow, 3, 1);
    grid->addItem(new QSpacerItem(20, 32, QSizePolicy::Minimum, QSizePolicy::Fixed), 4, 1);

    outer->addWidget(panel, 0, 0);
    text->setText(QCoreApplication::translate("HXTipWidgetN", "TextLabel123456"));
}

HXTipWidget::HXTipWidget(QWidget* parent) : TipDialog(parent), m_form(std::make_unique<Form>())
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    // The panel's size, also before it is made: owners place the tip by it before showing it.
    resize(600, 168);
    // Holds only until Build installs its layout, which then fixes the size from the content.
    setMinimumSize(600, 168);
}

HXTipWidget::~HXTipWidget() = default;

// Builds on the first call and returns the same parts on later ones. Code that needs the widgets
// to exist must come through here and not read m_form directly.
HXTipWidget::Form& HXTipWidget::form()
{
    if (m_form->panel)
        return *m_form;
    m_form->Build(this);
    QFont font(FontHelper::Instance().Family());
    font.setPixelSize(16);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.29);
    m_form->text->setFont(font);
    // The defaults come before the replay, so an alignment the owner queued wins over this one.
    m_form->text->setAlignment(Qt::AlignCenter);
    connect(m_form->left, &QPushButton::clicked, this, &HXTipWidget::on_closeButton_left_clicked);
    connect(m_form->right, &QPushButton::clicked, this, &HXTipWidget::on_closeButton_right_clicked);
    // The queue is emptied before its steps run, so none is applied twice. Order matters:
    // setContent with a left text followed by setLeftButtonVisible(false) ends with the button
    // hidden, while the reverse order ends with it shown.
    for (const auto& step : std::exchange(m_pending, {}))
        step(*m_form);
    return *m_form;
}

void HXTipWidget::change(std::function<void(Form&)> step)
{
    if (m_form->panel)
        step(*m_form);
    else
        m_pending.push_back(std::move(step));
}

void HXTipWidget::setVisible(bool visible)
{
    // The widgets must exist before the base class shows the dialog, or it would appear empty.
    // Hiding a tip that was never shown builds nothing.
    if (visible)
        form();
    TipDialog::setVisible(visible);
}

void HXTipWidget::setContent(const QString& text, const QString& leftText, const QString& rightText)
{
    // The strings are captured by value because the step may run long after the caller's own are
    // gone.
    change([text, leftText, rightText](Form& parts) {
        parts.text->setText(text);
        parts.left->setText(leftText);
        parts.right->setText(rightText);
        // Sets both visibilities anew, so a later setContent overrides an earlier
        // setLeftButtonVisible or setRightButtonVisible.
        parts.left->setVisible(!leftText.isEmpty());
        parts.right->setVisible(!rightText.isEmpty());
    });
}

void HXTipWidget::setTextAlignment(Qt::Alignment alignment)
{
    change([alignment](Form& parts) { parts.text->setAlignment(alignment); });
}

void HXTipWidget::setLeftButtonVisible(bool visible)
{
    change([visible](Form& parts) { parts.left->setVisible(visible); });
}

void HXTipWidget::setRightButtonVisible(bool visible)
{
    change([visible](Form& parts) { parts.right->setVisible(visible); });
}

void HXTipWidget::on_closeButton_left_clicked()
{
    close();
    if (m_maskEnabled)
        TipMask::Hide(m_mask);
    // Comes last on purpose: the receiver finds the tip closed, and no line after it uses a member
    // if the receiver deletes the tip.
    emit sigLeft();
}

void HXTipWidget::on_closeButton_right_clicked()
{
    if (m_maskEnabled)
        TipMask::Hide(m_mask);
    close();
    emit sigRight();
}

void HXTipWidget::closeEvent(QCloseEvent* event)
{
    TipMask::Hide(m_mask);
    TipDialog::closeEvent(event);
}

// Covers hiding without a close event. The mask is passed on whatever m_maskEnabled says, and a
// close followed by its hide passes it twice.
void HXTipWidget::hideEvent(QHideEvent* event)
{
    TipMask::Hide(m_mask);
    TipDialog::hideEvent(event);
}
