#pragma once
// Qt's network configuration manager (behind every QNetworkAccessManager) is made by the first
// manager and torn down by a routine the application object runs as it goes. Made on another
// thread, it registers that routine late, after the routines that join the web client's own
// threads (the usage-event thread, the pool's threads), and so runs before them: the managers on
// those threads, and their network threads, outlive what they are connected to and are destroyed
// after it. The library therefore makes it on the main thread as the application object is
// constructed, so that its teardown routine is registered first and runs last.

namespace QtNetworkTeardown {

// Makes the configuration manager on the main thread now if the application object exists and
// this is its thread (the start-up routine already did so when this library was linked).
// Call before registering a post routine that joins threads owning network managers.
void MakeConfigurationManagerFirst();

} // namespace QtNetworkTeardown
