/*
 * Shows a transfer's progress and lets the user stop it, while a worker on another thread follows
 * along. The two sides share an atomic flag, set on show and cleared on hide, and a mutex held
 * while the Stop question is open. Each way of closing ends in hideEvent, so the worker has one
 * state to poll. It has to call Sync before IsActive: in the other order it could read the flag as
 * still set, wait out a confirmed Stop and then carry on with a step.
 */
#include "Controls/ProgressDialog.h"

#include "Controls/BaseMessageBox.h"
#include "Controls/HXMessageBoxEx.h"
#include "Controls/IconPixmap.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QHBoxLayout* CentredRow(QWidget* widget)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // An equal expanding spacer on either side keeps the widget in the middle.
    row->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(widget);
    row->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return row;
}

} // namespace

ProgressDialog::ProgressDialog(QWidget* parent) : HXDialogBase(parent, false)
{
    m_title = new QLabel(this);
    m_title->setObjectName("Title1");
    m_bar = new QProgressBar(this);
    m_bar->setObjectName("ProgressDialog");
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    m_bar->setTextVisible(false);
    m_bar->setFixedSize(485, 8);
    m_bar->setAttribute(Qt::WA_StyledBackground);
    m_percent = new QLabel("0%", this);
    m_percent->setObjectName("ProgressStatusLabel");
    m_percent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_warning = new QLabel(this);
    m_warning->setObjectName("WarningContent");
    m_stopButton = new QPushButton(this);
    m_stopButton->setObjectName("ButtonStyle1");
    m_stopButton->setFixedSize(120, 40);

    auto* barRow = new QHBoxLayout;
    barRow->setContentsMargins(0, 0, 0, 0);
    barRow->setSpacing(16);
    barRow->addWidget(m_bar);
    barRow->addWidget(m_percent);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 32, 32, 32);
    layout->setSpacing(0);
    layout->addLayout(CentredRow(m_title));
    layout->addSpacing(32);
    layout->addLayout(barRow);
    layout->addSpacing(24);
    layout->addLayout(CentredRow(m_warning));
    layout->addSpacing(40);
    layout->addLayout(CentredRow(m_stopButton));

    connect(m_stopButton, &QPushButton::clicked, this, &ProgressDialog::onStopBtnClicked);
    RetranslateUi();
}

void ProgressDialog::RetranslateUi()
{
    m_title->setText(m_message);
    m_warning->setText(tr("Please keep USB in stable!"));
    m_stopButton->setText(tr("Stop"));
}

void ProgressDialog::SetMessage(const QString& message)
{
    // Only stored: a dialog already on screen keeps its old title until RetranslateUi runs or it
    // shows again.
    m_message = message;
}

void ProgressDialog::SetProgress(int value)
{
    m_bar->setValue(value);
    m_percent->setText(QString::number(value) + "%");
    // 99 leaves the dialog open, 100 closes it; the hide that follows clears the active flag, just
    // as a confirmed Stop does.
    if (value > 99)
        close();
}

bool ProgressDialog::IsActive() const
{
    return m_active.load();
}

void ProgressDialog::Sync()
{
    // Nothing is guarded here; taking the lock is the wait itself, and it is released on return.
    std::lock_guard<std::mutex> lock(m_mutex);
}

void ProgressDialog::onStopBtnClicked()
{
    // One confirmation at a time (the mutex is not recursive).
    if (m_asking)
        return;
    m_asking = true;
    {
        // Held for as long as the question is open, which keeps a worker inside Sync. The inner
        // block releases it before m_asking is cleared, so the next question never meets a mutex
        // this one still holds.
        std::lock_guard<std::mutex> lock(m_mutex);
        const QPixmap icon = LoadIconPixmapScaled(":/Images/Images/Common/Icons/MessageBoxIcon/Warning.svg", 3.0f);
        const auto answer = HXMessageBoxEx::ExecWithIcon(this, icon, icon.width() / 3, icon.height() / 3, QString(),
                                                         tr("Are you sure you want to cancel it?"),
                                                         BaseMessageBox::Yes | BaseMessageBox::No);
        // Closing while the lock is held runs hideEvent first, so a worker released from Sync
        // already finds IsActive false.
        if (answer == HXMessageBoxEx::Yes)
            close();
    }
    m_asking = false;
}

void ProgressDialog::keyPressEvent(QKeyEvent* event)
{
    // Plain Escape ends here and does not reach the base class, so it cannot bypass the question;
    // with a modifier it is passed on.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        onStopBtnClicked();
        return;
    }
    HXDialogBase::keyPressEvent(event);
}

void ProgressDialog::showEvent(QShowEvent* event)
{
    m_active = true;
    // Picks up a message set while the dialog was hidden.
    m_title->setText(m_message);
    HXDialogBase::showEvent(event);
}

void ProgressDialog::hideEvent(QHideEvent* event)
{
    m_active = false;
    m_bar->setValue(0);
    HXDialogBase::hideEvent(event);
}
