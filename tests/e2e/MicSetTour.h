#pragma once
// The microphone set's states in the tour: the receiver's settings, a transmitter's recordings
// on a drive of sox recordings, and one of them playing with its waveform and markers.

#include "TourPages.h"

namespace e2e {

QList<TourState> MicSetTourStates();

} // namespace e2e
