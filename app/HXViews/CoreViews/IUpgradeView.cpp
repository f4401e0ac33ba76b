/*
 * Only hands the parent to BlockWidget; the update state comes from the implementing pages.
 */
#include "HXViews/CoreViews/IUpgradeView.h"

IUpgradeView::IUpgradeView(QWidget* parent) : BlockWidget(parent) {}
