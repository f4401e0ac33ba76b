#pragma once
// TLS settings of the web client, from the deployment settings.

#include <QString>

namespace WebSecurity {

// The authority key identifier the server certificate must carry when a request asks for the
// certificate check: 40 lower-case hexadecimal digits.
QString ExpectedAuthorityKeyId();

// When the settings name an extra CA certificate file, adds its certificates to the process's
// default SSL configuration (beside the system CAs) the first time it is seen. TLS stays
// verified; this only widens whom it trusts.
void TrustConfiguredCa();

} // namespace WebSecurity
