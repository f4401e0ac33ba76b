/*
 * Passes the parent on and makes showing the manual a no-op until a page overrides it.
 */
#include "HXViews/CoreViews/IContentView.h"

IContentView::IContentView(QWidget* parent) : HXMaskWidget(parent) {}

void IContentView::ShowUserManualView() {}
