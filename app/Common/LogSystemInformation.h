#pragma once
// Writes the system-information header into the log (as Qt debug messages, which main routes
// there): program version, Qt's system facts, machine code, processor, operating system,
// graphics adapters, total memory and the running processes.

void LogSystemInformation();
