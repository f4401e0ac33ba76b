/*
 * Passes the parent on and leaves all behaviour to QScrollArea.
 */
#include "Controls/HXScrollArea.h"

HXScrollArea::HXScrollArea(QWidget* parent) : QScrollArea(parent) {}
