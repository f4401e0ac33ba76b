#pragma once
// The waits of the legacy upgrade dialogs, in one place so that tests can scale them. Every
// dialog reads the values current when it starts a wait.

struct LegacyUpgradeTiming {
    int reloadTickMs = 1000;      // one step of the reload waits (webcam, 5240, 5110)
    int reloadTick5244Ms = 1500;  // the 5244's first period
    int answerUnitMs = 1000;      // the 5244's period after a device answer: (120 / (100 - count)) units
    int watchdogTickMs = 1000;    // the download watchdog's tick (ten without new bytes end it)
    int stallMs = 15000;          // the 5244's download stall timer
    int checkDelayMs = 3000;      // a delayed check
    int shortDelayMs = 100;       // the 5244's and the speakerphones' short check delay
    int pauseMs = 1000;           // the pause before the application quits or the page is left
    int deviceErrorDelayMs = 1000; // the 5114's device-error tip
    int waitProgressMs = 500;     // the climbing bar of the 5114 and the 5240's progress wait
    int onlineTickMs = 500;       // the online-check timers (their ticks do nothing)
    // How long the 5110's serial update may go without any progress of the device before it
    // counts as failed ("Firmware/InstallSilenceLimitSeconds" of the deployment settings).
    int installSilenceMs = 600 * 1000;

    static LegacyUpgradeTiming Get();
    static void Set(const LegacyUpgradeTiming& timing);
};
