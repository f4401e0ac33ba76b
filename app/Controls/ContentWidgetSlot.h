#pragma once
// The one replaceable content widget of the title dialogs and title widgets.

class QBoxLayout;
class QWidget;

// Replaces content (removed from the layout, deleted later) with replacement, which becomes a
// child of owner, expands both ways and is appended to the layout. A null replacement is ignored.
void ReplaceContentWidget(QBoxLayout* layout, QWidget*& content, QWidget* replacement, QWidget* owner);
