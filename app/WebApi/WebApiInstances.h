#pragma once
// The web API singletons are made on first use and never freed, so that no thread that may
// still call one outlives it. At exit AbortAll ends the calls waiting on their clients and makes
// every later call return at once.

class HttpClient;

namespace WebApiInstances {

// Remembers the client of a new singleton; aborts it at once when AbortAll already ran.
void Keep(HttpClient& client);
// Aborts the clients of every singleton made so far and of those made later.
void AbortAll();

} // namespace WebApiInstances
