#pragma once
// The first window of a start: the consent window when "needShowPrivacy" in "user.ini" is "1",
// else the main window. Unless the key already says "1", the policy service is asked first, on
// the GUI thread for at most timeoutMs; it rewrites the key when the documents changed. A failed
// request leaves the key as it was, so a first start without network opens the main window.

#include <functional>

class HelmixConnect;

namespace ConsentGate {

enum class FirstWindow { Consent, Main };

// showMainWindow runs now, or once the user accepted in the consent window.
FirstWindow Open(HelmixConnect* consent, int timeoutMs, const std::function<void()>& showMainWindow);

} // namespace ConsentGate
