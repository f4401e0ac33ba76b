#pragma once
// The core's links to the account: the account worker with its signed-in user (for the user
// configuration), the sign-in dialog's agreement refresh (for the privacy-consent window) and
// the sign-in dialog itself (for the recordings page).
// `main` fills them into the links it installs.

#include "Common/CoreLinks.h"

namespace AccountLinks {

void Fill(CoreLinks::Links& links);

} // namespace AccountLinks
