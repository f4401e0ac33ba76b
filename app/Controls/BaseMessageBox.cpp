/*
 * Builds a frameless dialog that owns all four buttons and the check box from the start and shows
 * those whose flags are set. A released button reaches its slot, which hands Finish two result
 * codes; Finish picks one by the check box and passes it to done(), and exec() returns it.
 * Dragging is handled here too, since the window has no frame to pull. ExecDialogWithMask dims the
 * owning window around exec(), and ShowMessageBox uses it to build, run and dispose of a box.
 */
#include "Controls/BaseMessageBox.h"

#include "Controls/BaseMaskWidget.h"
#include "Controls/HXButton.h"
#include "Controls/MaskOwnerRef.h"
#include "Controls/ScreenArea.h"
#include "Controls/StyleSheetFiles.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {

HXButton* MakeButton(const char* name, const QFont& font, QWidget* parent)
{
    auto* button = new HXButton(parent);
    button->setObjectName(name);
    button->setFont(font);
    button->setFocusPolicy(Qt::NoFocus);
    button->hide();
    return button;
}

} // namespace

BaseMessageBox::BaseMessageBox(QWidget* parent, const QString& text, const QString& title,
                               int buttons, int reserved, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_buttons(buttons)
{
    Q_UNUSED(reserved);
    setObjectName("BaseMessageBox");
    setWindowOpacity(1.0);
    setAttribute(Qt::WA_TranslucentBackground);
    Qt::WindowFlags windowType = windowFlags() | Qt::FramelessWindowHint;
    // Without a parent there is no window for the box to stay above, so it stays above all.
    if (!parent)
        windowType |= Qt::WindowStaysOnTopHint;
    setWindowFlags(windowType);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(ReadStyleSheet(":/QSS/QSS/HXMessageBox.css"));
    // Made before the other children, so it lies beneath them; it is in no layout and gets its
    // size from resizeEvent.
    m_background = new QLabel(this);
    m_background->setObjectName("BackgroundLabel");

    QFont titleFont = font();
    titleFont.setWeight(63);
    titleFont.setPixelSize(32);
    QFont textFont = font();
    textFont.setWeight(63);
    textFont.setPixelSize(24);

    m_title = new QLabel(title, this);
    m_title->setObjectName("LabelTitle");
    m_title->setWordWrap(true);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setFont(titleFont);
    m_title->setMinimumWidth(534);
    m_title->setMaximumWidth(700);
    m_info = new QLabel(text, this);
    m_info->setObjectName("LabelInfo");
    m_info->setWordWrap(true);
    m_info->setAlignment(Qt::AlignCenter);
    m_info->setFont(textFont);
    m_info->setMinimumWidth(534);
    m_info->setMaximumWidth(700);

    m_yes = MakeButton("msgBoxYesBtn", textFont, this);
    m_no = MakeButton("msgBoxNoBtn", textFont, this);
    m_ok = MakeButton("msgBoxOkBtn", textFont, this);
    m_cancel = MakeButton("msgBoxCancelBtn", textFont, this);
    m_notNotify = new QCheckBox(this);
    m_notNotify->setObjectName("msgBoxCkbNotNotify");
    m_notNotify->setFont(textFont);
    m_notNotify->setFocusPolicy(Qt::NoFocus);
    m_notNotify->setChecked(false);
    m_notNotify->hide();
    connect(m_yes, &QAbstractButton::released, this, &BaseMessageBox::onBtnYesClicked);
    connect(m_no, &QAbstractButton::released, this, &BaseMessageBox::onBtnNoClicked);
    connect(m_ok, &QAbstractButton::released, this, &BaseMessageBox::onBtnOkClicked);
    connect(m_cancel, &QAbstractButton::released, this, &BaseMessageBox::onBtnCancelClicked);

    auto* textRow = new QHBoxLayout;
    textRow->setContentsMargins(10, 5, 0, 10);
    textRow->addWidget(m_info);
    auto* checkRow = new QHBoxLayout;
    checkRow->setContentsMargins(10, 0, 0, 0);
    checkRow->addWidget(m_notNotify);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(20);
    buttonRow->setAlignment(Qt::AlignCenter);
    // The order of adding is the order on screen, whatever the flags: Yes | No (0x3) shows No
    // before Yes.
    buttonRow->addWidget(m_cancel);
    buttonRow->addWidget(m_no);
    buttonRow->addWidget(m_yes);
    buttonRow->addWidget(m_ok);
    m_no->setVisible(buttons & No);
    m_cancel->setVisible(buttons & Cancel);
    m_yes->setVisible(buttons & Yes);
    m_ok->setVisible(buttons & Ok);
    m_notNotify->setVisible(buttons & Notify);

    auto* main = new QVBoxLayout;
    // The layout fixes the dialog at its size hint, so a longer caption after a language change
    // resizes the box, and resizeEvent centres it again.
    main->setSizeConstraint(QLayout::SetFixedSize);
    main->setContentsMargins(32, 32, 32, 32);
    main->addWidget(m_title);
    main->addSpacing(5);
    main->addLayout(textRow);
    main->addSpacing(5);
    main->addLayout(checkRow);
    main->addSpacing(30);
    main->addLayout(buttonRow);
    setLayout(main);

    setWindowTitle(title);
    // Called from a constructor, the virtual call runs this class's version; a subclass must set
    // its own texts itself.
    RetranslateUi();
    resize(600, 400);
    setMinimumSize(480, 240);
}

void BaseMessageBox::RetranslateUi()
{
    m_yes->SetText(tr("Yes"));
    m_ok->SetText(tr("Confirm"));
    m_no->SetText(tr("No"));
    m_cancel->SetText(tr("Cancel"));
    m_notNotify->setText(tr("Don't show again."));
}

// The codes differ for each button and tick, so one int carries both: Yes gives 1, or 4 when
// ticked. With Notify unset the box stays hidden and clear, so the first code is used. Escape
// bypasses this through reject(), whose 0 equals ResultNo.
void BaseMessageBox::Finish(int clear, int ticked)
{
    done(m_notNotify->isChecked() ? ticked : clear);
}

void BaseMessageBox::onBtnYesClicked()
{
    Finish(ResultYes, ResultYesTicked);
}

void BaseMessageBox::onBtnNoClicked()
{
    Finish(ResultNo, ResultNoTicked);
}

void BaseMessageBox::onBtnOkClicked()
{
    Finish(ResultOk, ResultOkTicked);
}

void BaseMessageBox::onBtnCancelClicked()
{
    Finish(ResultCancel, ResultCancelTicked);
}

void BaseMessageBox::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::OtherFocusReason);
    m_drag.Press(this, event);
    QWidget::mousePressEvent(event);
}

void BaseMessageBox::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.Move(this, event);
    QWidget::mouseMoveEvent(event);
}

void BaseMessageBox::mouseReleaseEvent(QMouseEvent*)
{
    m_drag.Release();
}

// Takes the nearest window above the dialog, else the available screen area. A box 600 wide over a
// window 1000 wide at x = 100 lands at (1000 - 600) / 2 + 100 = 300.
void BaseMessageBox::CentreOnWindow()
{
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (w->isWindow()) {
            move((w->width() - width()) / 2 + w->pos().x(), (w->height() - height()) / 2 + w->pos().y());
            return;
        }
    }
    const QRect area = AvailableScreenArea(this);
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void BaseMessageBox::resizeEvent(QResizeEvent* event)
{
    m_background->resize(size());
    CentreOnWindow();
    QDialog::resizeEvent(event);
}

void BaseMessageBox::paintEvent(QPaintEvent*) {}

void BaseMessageBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}

int ExecDialogWithMask(QDialog* dialog)
{
    if (!dialog)
        return 0;
    // The search starts at the parent, so the dialog never dims itself.
    const MaskOwnerRef owner(BaseMaskWidget::FindParentMaskWidget(dialog->parentWidget()));
    if (!owner.Get())
        return dialog->exec();
    owner.Get()->showMask();
    const int result = dialog->exec();
    // The window may have gone while the dialog ran.
    if (BaseMaskWidget* window = owner.Get())
        window->hidMask();
    return result;
}

int ShowMessageBox(QWidget* parent, const QString& text, const QString& title)
{
    // The parent may delete the box while its event loop runs; the QPointer then reads null, and
    // deleteLater is not called on a dead object.
    QPointer<BaseMessageBox> box = new BaseMessageBox(
        parent, text, title, BaseMessageBox::Ok, 0, Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    const int result = ExecDialogWithMask(box);
    if (!box)
        return 0;
    box->deleteLater();
    return result;
}
