#pragma once
// The Helmix program's composition root: it brings the process up in a fixed order (crash
// reporting before any Qt object, the Qt message route into the log, the single-instance check,
// the command-line overrides, the font and the region, the links of the core, the start-up
// routine), shows the consent window or the main window, starts the log upload and the crash
// reports' post, reports the start-up usage events, runs the event loop and tears down in the
// reverse order. Returns the process's exit code.

int RunHelmix(int argc, char** argv);
