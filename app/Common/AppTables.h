#pragma once
// Fixed lists and addresses of the application core that pages read: the dongle headsets' product
// codes and the regions the recordings page tells apart, and the object storage of the user
// manuals. Any thread.

#include <QString>
#include <QStringList>

namespace AppTables {

// "A6150", "A6150B", "A6152".
const QStringList& DongleModels();
// "CN", "JP".
const QStringList& Regions();
// The object storage's base address (deployment setting "Storage/BaseUrl"), ending with "/".
QString ObjectStorageBaseUrl();

} // namespace AppTables
