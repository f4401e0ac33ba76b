#pragma once
// The dimming mask a tip owns: shown and hidden with the tip, but only once it has been
// attached to the window it dims (an unattached mask is a parentless frame of its own and must
// never appear as a window). A mask never attached is freed with its tip; an attached one belongs
// to its window, which frees it.

class MaskWin;

namespace TipMask {

// Shows the mask when it is attached to a window.
void Show(MaskWin* mask);
// Hides the mask; a null mask is ignored.
void Hide(MaskWin* mask);
// The tip is going away: a mask never attached is deleted, an attached one is hidden.
void Release(MaskWin* mask);

} // namespace TipMask
