/*
 * Builds one clickable row per entry of the controller's solutions and forwards a row's click as
 * the dialog's own signal. A row keeps its category rather than its texts, and looks the title up
 * in the controller each time it is translated. A choice closes the dialog, and the close handler
 * announces every close event, with or without a choice, so the owner can restore whatever it
 * changed while the list was open.
 */
#include "HXViews/SolutionViews/SolutionPopDialog.h"

#include "HXViews/SolutionViews/SolutionController.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <spdlog/spdlog.h>

SolutionPopupItemView::SolutionPopupItemView(std::shared_ptr<SolutionController> controller,
                                             SolutionModle::SolutionCategory category, QWidget* parent)
    : HXWidgetBase(parent), m_controller(std::move(controller)), m_category(category)
{
    setAttribute(Qt::WA_StyledBackground);
    setCursor(Qt::PointingHandCursor);
    auto* layout = new QHBoxLayout(this);
    // A little room on the right so that a long title does not touch the edge.
    layout->setContentsMargins(16, 0, 12, 0);
    layout->setSpacing(8);
    auto* picture = new QLabel(this);
    picture->setFixedSize(80, 80);
    picture->setScaledContents(true);
    picture->setPixmap(QPixmap(m_controller->GetSolutions()[m_category].image));
    layout->addWidget(picture);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("QuickSwitchBtn"));
    m_titleLabel->setWordWrap(true);
    layout->addWidget(m_titleLabel);
    setObjectName(QStringLiteral("popupitemView"));
    RetranslateUi();
}

void SolutionPopupItemView::RetranslateUi()
{
    m_titleLabel->setText(m_controller->GetSolutions()[m_category].title);
}

void SolutionPopupItemView::mouseReleaseEvent(QMouseEvent*)
{
    emit clicked(m_category);
}

SolutionPopDialog::SolutionPopDialog(std::shared_ptr<SolutionController> controller, QWidget* parent)
    : QDialog(parent), m_controller(std::move(controller))
{
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_StyledBackground);
    auto* background = new HXWidgetBase(this);
    background->setObjectName(QStringLiteral("popbackgroundView"));
    // The fixed height is three rows of 100 plus the 8 pixel margins above and below, 316 in
    // total; another number of rows needs a new height here and in the resize below.
    background->setGeometry(0, 0, 284, 316);
    auto* layout = new QVBoxLayout(background);
    layout->setContentsMargins(0, 8, 0, 8);
    layout->setSpacing(0);
    const auto solutions = m_controller->GetSolutions();
    for (const auto& solution : solutions) {
        const auto category = static_cast<SolutionModle::SolutionCategory>(solution.first);
        auto* item = new SolutionPopupItemView(m_controller, category, this);
        item->setParent(background);
        item->setFixedSize(284, 100);
        layout->addWidget(item);
        m_items.append(item);
        connect(item, &SolutionPopupItemView::clicked, this, [this](SolutionModle::SolutionCategory chosen) {
            // The choice goes out before the close, so directly connected receivers handle the
            // workspace first and closeWindow second.
            emit clicked(chosen);
            close();
        });
    }
    resize(284, 316);
}

void SolutionPopDialog::closeEvent(QCloseEvent* event)
{
    spdlog::info("SolutionPopDialog close");
    // Emitted before the base class handles the event, while the dialog is still open.
    emit closeWindow();
    QDialog::closeEvent(event);
}
