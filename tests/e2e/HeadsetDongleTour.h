#pragma once
// The dongle's and the 6154 headset's states in the tour: a serial number checked on the dongle's
// pairing page, the headset's settings tabs on its cable, and both firmware pages.

#include "TourPages.h"

namespace e2e {

QList<TourState> DongleTourStates();
QList<TourState> Headset6154TourStates();

} // namespace e2e
