#pragma once
// The fixed time-outs of the web client, in one place so that tests can shorten them.

namespace WebTimeouts {

// A call of the app API and the business platform: 15000 ms.
int RequestMs();
// A price call of the web store and the network-configuration call: 5000 ms.
int ShortRequestMs();
// A download, upload or HEAD that moves no byte for this long ends like a time-out: 60000 ms.
int TransferIdleMs();

// Tests only: replace the three values (any value <= 0 keeps its default).
void Set(int requestMs, int shortRequestMs, int transferIdleMs);
void Reset();

} // namespace WebTimeouts
