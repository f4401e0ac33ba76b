/*
 * Builds the tiles from the controller's solutions and turns a click on one into a delayed report
 * of its category. A tile handles its own hover, show and press events and passes them on as
 * signals; the page listens to these to disable the neighbouring pictures and to start the delay.
 * Tile and solution are tied together by the category number stored in the tile, which is also how
 * the texts are found again after a language change. Tile sizes follow the page's width alone.
 */
#include "HXViews/SolutionViews/SolutionSelectionView.h"

#include "Common/CoreLinks.h"
#include "Controls/HXLoadingControl.h"
#include "HXViews/SolutionViews/SolutionController.h"
#include "HXViews/SolutionViews/SolutionImageView.h"
#include "UI/MainWindowServices/IMainWindowServices.h"
#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/HXEventTrackType.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

SolutionHomeItemView::SolutionHomeItemView(QWidget* parent) : HXWidgetBase(parent)
{
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_StyledBackground);
    setCursor(Qt::PointingHandCursor);
    // The tile filters its own events, so hover and show are seen before its normal event
    // handling.
    installEventFilter(this);
    setObjectName(QStringLiteral("homeItemView"));
    m_picture = new SolutionImageView(this, false);
    m_picture->setScaledContents(true);
    // The tile is not visible yet, so this only stores the path; a later SetImageFile before the
    // first show replaces it and the default is never decoded.
    SetImageFile(QStringLiteral(":/Images/Images/Solution/DedicatedWorkspace.png"));
    m_titleLabel = new QLabel(tr("DEDICATED WORKSPACE"), this);
    m_titleLabel->setObjectName(QStringLiteral("titlelabel"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_descriptionLabel = new QLabel(tr("I’ve got a fixed desk and leave everything where it is when i’m done"), this);
    m_descriptionLabel->setObjectName(QStringLiteral("subTitlelabel"));
    m_descriptionLabel->setAlignment(Qt::AlignHCenter);
    m_descriptionLabel->setWordWrap(true);
    connect(this, &SolutionHomeItemView::hoverEvent, m_picture, &SolutionImageView::hoverEventSlot);
}

void SolutionHomeItemView::SetImage(const QImage& image)
{
    // Drops a file still waiting to be decoded, which would otherwise replace this image at the
    // next show.
    m_pendingImage.clear();
    m_picture->SetImage(image, false);
}

void SolutionHomeItemView::SetImageFile(const QString& path)
{
    if (isVisible()) {
        SetImage(QImage(path));
        return;
    }
    m_pendingImage = path;
}

void SolutionHomeItemView::SetTitle(const QString& title)
{
    m_titleLabel->setText(title);
}

void SolutionHomeItemView::SetSubTitle(const QString& subTitle)
{
    m_descriptionLabel->setText(subTitle);
}

void SolutionHomeItemView::SetCategory(int category)
{
    m_category = category;
}

bool SolutionHomeItemView::eventFilter(QObject* watched, QEvent* event)
{
    // SetImage also clears the pending path, so the file is decoded once and later shows skip this
    // step.
    if (watched == this && event->type() == QEvent::Show && !m_pendingImage.isEmpty())
        SetImage(QImage(m_pendingImage));
    if (watched == this && event->type() == QEvent::HoverEnter)
        emit hoverEvent(true);
    else if (watched == this && event->type() == QEvent::HoverLeave)
        emit hoverEvent(false);
    // The event is passed on, not consumed, so the tile still receives it.
    return HXWidgetBase::eventFilter(watched, event);
}

void SolutionHomeItemView::mousePressEvent(QMouseEvent*)
{
    // Ends the hover state first: the page re-enables the other pictures before the click is
    // handled, even though the pointer is still over the tile.
    emit hoverEvent(false);
    emit clickEvent(this);
}

void SolutionHomeItemView::resizeEvent(QResizeEvent* event)
{
    HXWidgetBase::resizeEvent(event);
    const int w = event->size().width();
    // All positions derive from the width. At 330 the picture is a 270 square at x 30, the title
    // starts at y 290 and the sentence runs from y 330 to 410.
    m_picture->setGeometry(30, 0, w - 60, w - 60);
    m_titleLabel->setGeometry(20, w - 40, w - 40, 36);
    m_descriptionLabel->setGeometry(20, w, w - 40, 80);
}

SolutionSelectionView::SolutionSelectionView(std::shared_ptr<SolutionController> controller, QWidget* parent)
    : HXWidgetBase(parent), m_controller(std::move(controller))
{
    InitUi();
    RetranslateUi();
}

void SolutionSelectionView::InitUi()
{
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("TitleLabel"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setWordWrap(false);
    m_titleLabel->setFixedHeight(45);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(56, 31, 126, 137);
    root->setSpacing(0);
    root->addWidget(m_titleLabel);
    m_tileRow = new HXWidgetBase(this);
    // The tiles follow the page's width; their fixed sizes must not widen the page in turn.
    m_tileRow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto* row = new QHBoxLayout(m_tileRow);
    row->setContentsMargins(10, 0, 10, 0);
    row->setSpacing(20);
    // Must come before the loop below, which places and connects the tiles created here.
    CreateItems();
    for (SolutionHomeItemView* tile : m_tiles) {
        tile->setParent(m_tileRow);
        tile->setFixedSize(330, 420);
        row->addWidget(tile);
        connect(tile, &SolutionHomeItemView::clickEvent, this, &SolutionSelectionView::slotElementClicked);
        connect(tile, &SolutionHomeItemView::hoverEvent, this, [this, tile](bool hovered) {
            for (SolutionHomeItemView* other : m_tiles)
                if (other != tile)
                    other->Picture()->setDisabled(hovered);
        });
    }
    root->addWidget(m_tileRow);
}

void SolutionSelectionView::CreateItems()
{
    const auto solutions = m_controller->GetSolutions();
    m_tiles.resize(static_cast<int>(solutions.size()));
    int index = 0;
    // The position in m_tiles is just the order of iteration; code that needs a tile's solution
    // must go by its category, not by its index.
    for (const auto& solution : solutions) {
        auto* tile = new SolutionHomeItemView(this);
        tile->SetImageFile(solution.second.image);
        tile->SetTitle(solution.second.title);
        tile->SetSubTitle(solution.second.description);
        tile->SetCategory(solution.first);
        m_tiles[index++] = tile;
    }
}

void SolutionSelectionView::resizeEvent(QResizeEvent* event)
{
    HXWidgetBase::resizeEvent(event);
    for (SolutionHomeItemView* tile : m_tiles) {
        // A page 1000 wide gives tiles of 275 by 349, the height being 349.25 cut to a whole
        // number.
        const double w = event->size().width() * 0.275;
        const double h = w * 1.27;
        tile->setFixedSize(static_cast<int>(w), static_cast<int>(h));
    }
}

void SolutionSelectionView::slotElementClicked(SolutionHomeItemView* tile)
{
    // Read now and captured by value, so the delayed handler does not need the tile any more.
    const int category = tile->GetCategory();
    TrackEvent(HXEventTrackType::APP_SOLUTION_WORKSPACE_CLICK, 0, QString::number(category));
    auto* loading = new HXLoadingControl(100, 100, this);
    if (IMainWindowServices* window = CoreLinks::MainWindow())
        window->showMask(loading, true);
    // The view owns the timer, so destroying the view within the second cancels the report.
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    // A coarse timer may fire up to 5 % early.
    timer->setTimerType(Qt::PreciseTimer);
    // The loading control may be deleted before the timer fires; the guarded pointer is then null
    // and the clean-up is skipped, but the workspace is still reported.
    const QPointer<HXLoadingControl> control(loading);
    connect(timer, &QTimer::timeout, this, [this, timer, control, category] {
        // Deferred, because the timer is still emitting its signal here.
        timer->deleteLater();
        if (control) {
            // The mask is taken down before the report, so receivers act on an uncovered window.
            if (IMainWindowServices* window = CoreLinks::MainWindow())
                window->hidMask(control);
            control->hide();
            control->deleteLater();
        }
        emit solutionSelected(static_cast<SolutionModle::SolutionCategory>(category));
    });
    timer->start(1000);
}

void SolutionSelectionView::RetranslateUi()
{
    m_titleLabel->setText(tr("Whats Your Setup?"));
    const auto solutions = m_controller->GetSolutions();
    // The tiles' own RetranslateUi does nothing, so the page sets their texts. A category missing
    // from the solutions gets empty texts.
    for (SolutionHomeItemView* tile : m_tiles) {
        const auto found = solutions.find(tile->GetCategory());
        tile->SetTitle(found != solutions.end() ? found->second.title : QString());
        tile->SetSubTitle(found != solutions.end() ? found->second.description : QString());
    }
}
