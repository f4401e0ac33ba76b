#include "HXViews/CoreViews/ASRViews/AsrRecording/AsrLicenseView.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Equal stretches on both sides keep the widgets centred at any width. The row is created without
// a parent; the layout it is added to takes it over.
QHBoxLayout* CentredRow(const char* name, std::initializer_list<QWidget*> widgets)
{
    auto* row = new QHBoxLayout;
    row->setObjectName(name);
    row->setSpacing(6);
    row->addStretch();
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    row->addStretch();
    return row;
}

} // namespace

AsrLicenseView::AsrLicenseView(QWidget* parent) : QDialog(parent)
{
    setObjectName("AsrLicenseView");
    setWindowTitle("AsrLicenseView");
    resize(754, 454);
    // The maximum equals the initial size, so the dialog cannot grow beyond 754 by 454.
    setMaximumSize(754, 454);
    setAutoFillBackground(true);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    // The dialog window itself is made translucent further down, so this child paints the surface
    // the user sees.
    auto* background = new QWidget(this);
    background->setObjectName("BackgroundWidget");
    background->setAttribute(Qt::WA_StyledBackground);
    grid->addWidget(background, 0, 0);

    auto* outer = new QVBoxLayout(background);
    outer->setObjectName("verticalLayout_2");
    outer->setContentsMargins(25, 25, 25, 25);
    auto* column = new QVBoxLayout;
    column->setObjectName("verticalLayout");
    column->setSpacing(20);
    outer->addLayout(column);

    m_title = new QLabel(tr("Usage Agreement"), background);
    m_title->setObjectName("labelUsageAgreement");
    m_title->setAlignment(Qt::AlignCenter);
    m_text = new QTextEdit(background);
    m_text->setObjectName("textEdit");
    m_text->setReadOnly(true);
    m_text->setMaximumHeight(158);
    m_haveRead = new QCheckBox(tr("I have read and understood the terms and want to use the recording function."),
                               background);
    m_haveRead->setObjectName("checkBoxHaveRead");
    m_cancel = new QPushButton(tr("Cancel"), background);
    m_cancel->setObjectName("btnCancel");
    m_cancel->setMinimumSize(160, 56);
    m_confirm = new QPushButton(tr("Confirm"), background);
    m_confirm->setObjectName("btnConfirm");
    m_confirm->setMinimumSize(160, 56);
    m_remember = new QCheckBox(tr("Remember my option in the following use"), background);
    m_remember->setObjectName("checkBoxRemberMyOption");

    column->addWidget(m_title);
    column->addSpacing(10);
    column->addWidget(m_text);
    column->addWidget(m_haveRead);
    column->addSpacing(20);
    column->addLayout(CentredRow("horizontalLayout_3", {m_cancel, m_confirm}));
    column->addLayout(CentredRow("horizontalLayout_4", {m_remember}));

    setWindowOpacity(1.0);
    setAttribute(Qt::WA_TranslucentBackground);
    // The frameless hint is added to the existing flags, which keeps the window a dialog. Without
    // a parent there is no window to keep it in front of, hence the stay-on-top hint.
    Qt::WindowFlags flags = windowFlags() | Qt::FramelessWindowHint;
    if (!parent)
        flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);

    // The style sheets give it the outlined look.
    m_cancel->setObjectName("WhiteButton");
    // Matches the box, which starts unticked; the connection below reacts to later clicks alone.
    m_confirm->setEnabled(false);
    connect(m_confirm, &QAbstractButton::released, this, [this] { done(QDialog::Accepted); });
    connect(m_cancel, &QAbstractButton::released, this, [this] { done(QDialog::Rejected); });
    // clicked carries the new tick state straight into setEnabled. It is not emitted by
    // setChecked, so code that ticks the box itself must enable Confirm as well.
    connect(m_haveRead, &QAbstractButton::clicked, m_confirm, &QWidget::setEnabled);
    RetranslateUi();
}

bool AsrLicenseView::IsAgreed() const
{
    // Stays true when the user ticks the box and then cancels, so callers need the dialog's result
    // too.
    return m_haveRead->isChecked();
}

bool AsrLicenseView::IsRememberChecked() const
{
    return m_remember->isChecked();
}

void AsrLicenseView::RetranslateUi()
{
    m_text->setPlainText(
        tr("User, and not Tolvar, is solely responsible for all User Data and giving all required notices and "
           "obtaining all necessary consents before recording conversations or submitting User Data through or to "
           "the Platform. Users shall not record, submit, upload, email, transmit or otherwise make available "
           "through the Platform any data not owned by the User or for which the User does not have all necessary "
           "authorization to record, submit, upload, email, transmit or otherwise make available through the "
           "Platform."));
}

void AsrLicenseView::mousePressEvent(QMouseEvent* event)
{
    // A press on a bare part of the dialog takes the focus away from the child that had it.
    setFocus(Qt::OtherFocusReason);
    m_drag.Press(this, event);
    QDialog::mousePressEvent(event);
}

void AsrLicenseView::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.Release();
    QDialog::mouseReleaseEvent(event);
}

void AsrLicenseView::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.Move(this, event);
    QDialog::mouseMoveEvent(event);
}

void AsrLicenseView::changeEvent(QEvent* event)
{
    // Qt sends this event when a translator is installed or removed.
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}
