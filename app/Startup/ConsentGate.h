#pragma once
// The first window of a start: the consent window when "needShowPrivacy" in "user.ini" is "1",
// else the main window. Unless the key already says "1", the policy service is asked first, for
// at most timeoutMs, on a pool thread while the main window is made; the first window waits for
// its answer. It rewrites the key when the documents changed. A failed request leaves the key as
// it was, so a first start without network opens the main window.

#include <functional>

class HelmixConnect;

namespace ConsentGate {

enum class FirstWindow { Consent, Main };

// makeMainWindow runs once: while the policy request runs, or, when the key already says "1", on the
// event loop's turn after the consent window's first paint, so that the consent window is up
// before the main window is built (at the user's acceptance, should that come first).
// showMainWindow runs now, or once the user accepted in the consent window, always after
// makeMainWindow.
FirstWindow Open(HelmixConnect* consent, int timeoutMs, const std::function<void()>& makeMainWindow,
                 const std::function<void()>& showMainWindow);

} // namespace ConsentGate
