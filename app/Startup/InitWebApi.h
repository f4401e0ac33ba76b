#pragma once
// Gives the web API singletons (user, transcription, device, app and firmware, in this order)
// the base address of the current region and environment: the app API's base followed by
// "/v1". Run by start-up and again after the user picked another region.

void InitWebApi();
