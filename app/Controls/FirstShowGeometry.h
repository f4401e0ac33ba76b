#pragma once
// A top-level window polished, laid out and sized before its native window is made.
//
// Qt makes the native window at the start of the first show and only then sizes the widget, so
// the show ends with a move or resize of the still unmapped X window. Qt reads the notice of it
// late on a busy machine, after a reparenting window manager has taken the mapped window into a
// new frame that still stands at the screen's corner; asking the server where the window is, Qt
// then takes that corner for its place and keeps it. A native window made at its final
// geometry gets no such notice.

class QWidget;

// Does nothing for a child widget or once the native window exists.
void SizeBeforeNativeWindow(QWidget* window);
