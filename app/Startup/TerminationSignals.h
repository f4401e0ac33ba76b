#pragma once
// SIGTERM, SIGINT and SIGHUP (a logout, Ctrl+C, a closed terminal) end the event loop as a quit
// does, so the exit sequence runs; the handler only writes a byte into a pipe that the GUI thread
// watches.

namespace TerminationSignals {

// After the application object exists; the signals' earlier handlers are replaced.
void QuitOnTermination();

} // namespace TerminationSignals
