/*
 * Passes the parent on to EqualizerView, which does all the work.
 */
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6154EqualizerView.h"

Headphone6154EqualizerView::Headphone6154EqualizerView(QWidget* parent) : EqualizerView(parent) {}
