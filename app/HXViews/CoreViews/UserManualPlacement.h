#pragma once
// What the two user-manual overlays share: their loading animation, the fading bar along the
// bottom edge, and where both go on a resize.

class HXAnimationControl;
class HXWidgetBase;
class QWidget;

namespace UserManualPlacement {

// The loading spinner, side x side, hidden.
HXAnimationControl* MakeLoadingAnimation(QWidget* view, int side);
// "BottomForground": 34 px high, transparent for the mouse.
HXWidgetBase* MakeBottomBar(QWidget* view);
// x = (W - w) / 2, y = H / 2 - h / 2 in the view, plus dy.
void Centre(const QWidget* view, QWidget* widget, int dy = 0);
// The full width of the view, its bottom edge on the view's.
void PlaceBottomBar(const QWidget* view, QWidget* bar);

} // namespace UserManualPlacement
