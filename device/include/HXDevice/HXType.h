#pragma once
// Kinds of connection events shared by the device manager and the dongle.

namespace HXType {

enum ConnectEventType : int {
    Connected = 0,      // connected or added
    Disconnected = 1,   // disconnected or removed
    TransferChanged = 2 // a composite gained or lost a transport
};

} // namespace HXType
