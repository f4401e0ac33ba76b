#pragma once

struct xcb_connection_t;

// On X with GLX, Qt makes every widget window GL-capable, and the first window's visual comes from
// GLX: that loads the GL driver (Mesa's, with LLVM, takes some 40 ms) before anything shows, though
// only the camera preview draws with GL. Where the server offers GL on the visual a raster window
// takes, windows are made raster-only instead; the preview turns its window to GL when it first
// shows there, and the driver loads then.
namespace RasterFirstWindows {

// After the application object exists, before any window. True when windows are made raster-only.
bool Install();

// Whether the visual an opaque raster window takes on the screen (Qt's xcb rule: the first by id
// with blue in the lowest bits) offers double-buffered RGBA GL of 8 bits a channel.
bool RasterVisualTakesGl(xcb_connection_t* connection, int screenNumber);

} // namespace RasterFirstWindows
