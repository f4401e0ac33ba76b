/*
 * Builds a simple page with a close button at the top right and a centred title below it, and
 * connects the button's click to cancel.
 */
#include "UI/FeedBack.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FeedBack::FeedBack(QWidget* parent) : QWidget(parent)
{
    setObjectName("FeedBack");
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    // The stretch in front of the button pushes it to the right edge.
    top->addStretch();
    m_close = new QPushButton(this);
    m_close->setObjectName("pushButton_Close");
    m_close->setFixedSize(50, 50);
    m_close->setStyleSheet("QPushButton{background:transparent;image:url(:/icon/ic_cancel_normal.svg);"
                           "border-radius:10px;padding:6px;}"
                           "QPushButton:hover{image:url(:/icon/ic_cancel_hover.svg);}"
                           "QPushButton:pressed{image:url(:/icon/ic_cancel_press.svg);}");
    top->addWidget(m_close);
    layout->addLayout(top);
    m_title = new QLabel(this);
    m_title->setObjectName("label_title");
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setStyleSheet("color:#ffffff;font-size:40px;");
    layout->addWidget(m_title);
    // Takes the remaining height, so the title stays near the top instead of being spread down the
    // page.
    layout->addStretch();
    connect(m_close, &QPushButton::clicked, this, &FeedBack::cancel);
    // Needs m_title to exist, so it comes after the label is created.
    retranslateUi();
}

void FeedBack::showFeedbackPage() {}

void FeedBack::retranslateUi()
{
    m_title->setText(tr("Help & Feedback"));
}

// Just logs the result; the page itself does not change.
void FeedBack::switchedToRecoveryMode(bool ok)
{
    qDebug().noquote() << "FeedBack::switchedToRecoveryMode" << ok;
}
