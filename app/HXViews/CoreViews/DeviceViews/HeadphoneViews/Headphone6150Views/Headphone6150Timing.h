#pragma once
// The waits of the dongle headset's pages; tests shorten them.

struct Headphone6150Timing {
    // Between two failed reads of the headset's information.
    int infoRetryMs = 500;
    // After the smart-mute service answered, before the headset is switched.
    int smartMutePauseMs = 5000;
    // From showing the content page to opening the beginner guide.
    int guideDelayMs = 500;
};
