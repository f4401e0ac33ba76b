/*
 * Creates child widgets for a view and works out their positions. Nothing here follows a resize,
 * so the view has to call the placing functions again whenever its size changes.
 */
#include "HXViews/CoreViews/UserManualPlacement.h"

#include "Controls/HXAnimationControl.h"
#include "Controls/HXWidgetBase.h"

namespace UserManualPlacement {

HXAnimationControl* MakeLoadingAnimation(QWidget* view, int side)
{
    auto* animation = new HXAnimationControl(view);
    animation->SetAnimation(QStringLiteral(":/Images/Images/Dongle6150/animations/loading_max.webp"));
    animation->setFixedSize(side, side);
    animation->hide();
    return animation;
}

HXWidgetBase* MakeBottomBar(QWidget* view)
{
    auto* bar = new HXWidgetBase(view);
    bar->setObjectName(QStringLiteral("BottomForground"));
    bar->setFixedHeight(34);
    bar->setAttribute(Qt::WA_TransparentForMouseEvents);
    return bar;
}

void Centre(const QWidget* view, QWidget* widget, int dy)
{
    const int x = (view->width() - widget->width()) / 2;
    // Each half is rounded by itself: heights of 100 and 51 give 50 - 25 = 25, where halving the
    // difference would give 24.
    const int y = view->height() / 2 - widget->height() / 2;
    widget->move(x, y + dy);
}

void PlaceBottomBar(const QWidget* view, QWidget* bar)
{
    bar->setGeometry(0, view->height() - bar->height(), view->width(), bar->height());
    // Raised on each call, so that siblings created later do not cover the bar.
    bar->raise();
}

} // namespace UserManualPlacement
