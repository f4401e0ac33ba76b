/*
 * Lays out the bar and links the title button to the quick-switch pop-up, which is created once
 * and reused for each opening. A choice updates the title and is passed on as solutionSelected;
 * the switch itself is left to the receiver. The arrow shows the pop-up's state: it changes on
 * opening and is restored by the pop-up's closeWindow signal.
 */
#include "HXViews/SolutionViews/SolutionWorkSpaceTitleView.h"

#include "Controls/HXButton.h"
#include "HXViews/SolutionViews/SolutionController.h"
#include "HXViews/SolutionViews/SolutionPopDialog.h"
#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/HXEventTrackType.h"

#include <QFrame>
#include <QHBoxLayout>

#include <spdlog/spdlog.h>

namespace {
const char* const kExpand = ":/Images/Images/Solution/SL_Expend.png";
const char* const kCollapse = ":/Images/Images/Solution/SL_Collapse.png";
} // namespace

SolutionWorkSpaceTitleView::SolutionWorkSpaceTitleView(std::shared_ptr<SolutionController> controller, QWidget* parent)
    : HXWidgetBase(parent), m_controller(std::move(controller))
{
    InitUi();
    // Needs the widgets made by InitUi, since it connects their signals.
    InitConnections();
    m_titleButton->setText(m_controller->GetCurrentSolution().title);
}

SolutionWorkSpaceTitleView::~SolutionWorkSpaceTitleView()
{
    // The pop-up is also a child of this widget; deleting it removes it from the child list, so
    // the base destructor does not delete it a second time.
    delete m_popup;
}

void SolutionWorkSpaceTitleView::InitUi()
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 10, 0);
    m_backButton = new HXButton(this);
    m_backButton->setObjectName(QStringLiteral("BackButton"));
    m_backButton->setContentsMargins(0, 0, 0, 0);
    m_backButton->setFixedSize(40, 40);
    layout->addWidget(m_backButton);
    layout->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_titleButton = new HXButton(this);
    m_titleButton->setObjectName(QStringLiteral("TitleButton"));
    m_titleButton->setIcon(QIcon(QString::fromLatin1(kExpand)));
    m_titleButton->setIconSize(QSize(32, 7));
    // Puts the arrow to the right of the text.
    m_titleButton->setLayoutDirection(Qt::RightToLeft);
    layout->addWidget(m_titleButton);
    layout->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // As wide as the back button, so that the two equal spacers leave the title midway between
    // them.
    auto* balance = new QFrame(this);
    balance->setFixedWidth(40);
    layout->addWidget(balance);
    m_popup = new SolutionPopDialog(m_controller, this);
}

void SolutionWorkSpaceTitleView::ShowPopup()
{
    m_titleButton->setIcon(QIcon(QString::fromLatin1(kCollapse)));
    const QPoint corner = m_titleButton->mapToGlobal(QPoint(0, 0));
    // Placed before it shows: a Wayland compositor places a pop-up only when it is mapped.
    const QPoint at(corner.x() - (m_popup->width() - m_titleButton->width()) / 2, corner.y() + m_titleButton->height());
    m_popup->move(at);
    m_popup->show();
    // Repeated in case showing the pop-up moved it.
    m_popup->move(at);
}

void SolutionWorkSpaceTitleView::InitConnections()
{
    connect(m_backButton, &QPushButton::clicked, this, &SolutionWorkSpaceTitleView::clickback);
    connect(m_titleButton, &QPushButton::clicked, this, &SolutionWorkSpaceTitleView::ShowPopup);
    connect(m_popup, &SolutionPopDialog::clicked, this, [this](SolutionModle::SolutionCategory category) {
        spdlog::info("SolutionWorkSpaceTitleView switch to workspace {}", static_cast<int>(category));
        TrackEvent(HXEventTrackType::APP_SOLUTION_WORKSPACE_SWITCH, 0, QString::number(category));
        // Looked up by the chosen category, because nothing in this handler has changed the
        // controller's current solution yet.
        m_titleButton->setText(m_controller->GetSolutions()[category].title);
        emit solutionSelected(category);
    });
    connect(m_popup, &SolutionPopDialog::closeWindow, this,
            [this] { m_titleButton->setIcon(QIcon(QString::fromLatin1(kExpand))); });
}

void SolutionWorkSpaceTitleView::RetranslateUi()
{
    m_titleButton->setText(m_controller->GetCurrentSolution().title);
}
