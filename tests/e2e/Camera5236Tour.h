#pragma once
// The 5236 webcam's states in the tour: its live preview, its settings tabs, and its mini window
// reached through the title bar's mini-mode button and left through the window's own button.

#include "TourPages.h"

namespace e2e {

QList<TourState> Camera5236TourStates();

} // namespace e2e
