#pragma once
// The machine code: the upper-case hexadecimal MD5 of the computer's identifiers (the x86
// processor signature, the machine id, the main board's name and serial number where readable).
// Computed once per process, on first use, before any Qt application object needs to exist; no
// command runs.

#include <QString>

class MachineCodeReader {
public:
    struct Identifiers {
        // CPUID leaf 1 as "%08X%08X" of EDX and EAX (empty off x86).
        QString processorId;
        // /etc/machine-id in upper case without leading zeros.
        QString volumeSerial;
        // DMI board name and serial number, joined by a space where both are readable.
        QString board;
    };

    static MachineCodeReader* GetInstance();
    // 32 upper-case hexadecimal digits, fixed for the life of the process.
    static QString GetMachineCode();

    // The identifiers as read now (under the system root).
    static Identifiers ReadIdentifiers();
    static QString ProcessorId();
    // The MD5 of the Latin-1 bytes of the three texts in order.
    static QString MachineCodeOf(const Identifiers& identifiers);

private:
    MachineCodeReader();
    QString m_machineCode;
};
