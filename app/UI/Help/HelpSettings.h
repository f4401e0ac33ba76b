#pragma once
// The help page's deployment settings: the support contacts of the chat message and the
// WhatsApp chat, and the largest device log a feedback carries.

#include <QString>

namespace HelpSettings {

QString SupportPhone();
QString SupportEmail();
// The chat link of the WhatsApp button (https).
QString WhatsAppLink();
// The largest device log block, in bytes ("Help/LogLimitBytes", 64 MiB when missing).
qint64 LogLimitBytes();

} // namespace HelpSettings
