#pragma once
// The waits of the 6154 headset's pages; tests shorten them.

struct Headphone6154Timing {
    // For the headset's partner event that confirms a connection or a disconnection.
    int confirmWaitMs = 10000;
    // How long the partner flows' toasts stay.
    int toastMs = 2000;
    // Between the content page's status reads.
    int statusPauseMs = 500;
};
