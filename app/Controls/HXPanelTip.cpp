/*
 * Builds a fixed 210 x 210 frameless pop-up whose widgets are reached through Form, and hides it
 * by timer. setContent fills the text and icon; showTip starts the countdown and shows the window.
 * The countdown ends in HideStep, or earlier in closeEvent, and both stop the timer.
 */
#include "Controls/HXPanelTip.h"

#include "Controls/FontHelper.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>

struct HXPanelTip::Form {
    QLabel* icon = nullptr;
    QLabel* text = nullptr;

    void Build(QDialog* tip);
};

// Creates the widgets as children of the tip, so Qt's parent ownership frees them and Form keeps
// plain pointers. It must run before icon or text is used, since both are null until then.
void HXPanelTip::Form::Build(QDialog* tip)
{
    tip->setObjectName("panelTipWid");
    tip->setFixedSize(210, 210);
    tip->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    tip->setStyleSheet("background-color: rgba(255, 255, 255, 0);");
    auto* grid = new QGridLayout(tip);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QFrame(tip);
    panel->setObjectName("frameCon");
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Raised);
    // The transparent background set on the tip also reaches its children; this id selector gives
    // the panel its own grey and depends on the object name above.
    panel->setStyleSheet("#frameCon{border-radius: 15px; background-color: #555;}");
    auto* column = new QVBoxLayout(panel);
    column->setSpacing(0);
    column->setContentsMargins(0, 5, 0, 5);

    auto* iconFrame = new QFrame(panel);
    iconFrame->setObjectName("frame");
    iconFrame->setFrameShape(QFrame::NoFrame);
    iconFrame->setLineWidth(0);
    iconFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    iconFrame->setFixedHeight(105);
    auto* iconRow = new QHBoxLayout(iconFrame);
    iconRow->setSpacing(0);
    iconRow->setContentsMargins(0, 0, 0, 0);
    icon = new QLabel(iconFrame);
    icon->setObjectName("labelPix");
    icon->setFixedSize(99, 99);
    icon->setLineWidth(0);
    icon->setScaledContents(false);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(QPixmap(":/icon/panelSuc.png"));
    iconRow->addWidget(icon);
    column->addWidget(iconFrame);

    text = new QLabel(panel);
    text->setObjectName("labelText");
    text->setFixedHeight(65);
    text->setStyleSheet("font-size: 16px; color: #fff;");
    text->setScaledContents(false);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    column->addWidget(text);
    grid->addWidget(panel, 0, 0);

    tip->setWindowTitle(QCoreApplication::translate("panelTipWid", "Form"));
    text->setText(QCoreApplication::translate("panelTipWid", "Please check the service agreement"));
}

HXPanelTip::HXPanelTip(QWidget* parent) : QDialog(parent), m_form(std::make_unique<Form>())
{
    m_form->Build(this);
    // Without it the corners outside the panel's 15 px radius would not be see-through.
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    QFont font(FontHelper::Instance().Family());
    font.setPixelSize(15);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.19);
    m_form->text->setFont(font);
    m_hideTimer = new QTimer(this);
    // Exactly the delay after the last showTip, not a coarse approximation of it.
    m_hideTimer->setTimerType(Qt::PreciseTimer);
    connect(m_hideTimer, &QTimer::timeout, this, &HXPanelTip::HideStep);
}

HXPanelTip::~HXPanelTip() = default;

void HXPanelTip::setContent(const QString& text, const QString& iconPath)
{
    m_form->text->setText(text);
    m_form->icon->setPixmap(QPixmap(iconPath));
}

void HXPanelTip::showTip()
{
    // Starting a running timer restarts it: at the default delay, a second call after 1.5 s keeps
    // the tip up until 3.5 s. A changed delay counts from the next call.
    m_hideTimer->start(m_hideDelayMs);
    raise();
    show();
}

void HXPanelTip::closeEvent(QCloseEvent* event)
{
    m_hideTimer->stop();
    QDialog::closeEvent(event);
}

void HXPanelTip::HideStep()
{
    // The timer is not single-shot and would otherwise fire again after each delay.
    m_hideTimer->stop();
    if (isVisible())
        hide();
}
