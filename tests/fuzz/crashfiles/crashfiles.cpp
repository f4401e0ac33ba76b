// The crash reporter's files as the next start reads them: a report ("<id>.crash") when the first
// byte is even, a session record ("<id>.session") when it is odd. A record read back from what the
// reporter would write of it is the same record.
#include "ReportFile.h"
#include "SessionFile.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace HXCrashReport::detail;
using HXCrashReport::UserRecord;

// A value as it reads back once written: cut and escaped, then unescaped.
std::string Stored(const std::string& value)
{
    return UnescapeValue(EscapeValue(value));
}

void Report(const std::string& text)
{
    const std::optional<CrashReportRecord> record = ParseReport(text);
    if (!record)
        return;
    const ReportHead& head = record->head;
    const std::string tail = "time 1\nsignal 11 SIGSEGV\nend\n";
    const std::optional<CrashReportRecord> again = ParseReport(FormatHead(head) + tail);
    if (!again)
        std::abort();
    const ReportHead& back = again->head;
    if (back.eventId != head.eventId || back.release != Stored(head.release) ||
        back.environment != Stored(head.environment) || back.os != Stored(head.os) ||
        back.sessionId != Stored(head.sessionId))
        std::abort();
    UserRecord expected;
    for (const auto& [key, value] : FilterUser(head.user))
        expected.emplace_back(key, Stored(value));
    if (back.user != expected)
        std::abort();
    for (const auto& [key, value] : back.user) {
        if (value.size() > kMaxValueBytes || key.find("token") != std::string::npos)
            std::abort();
    }
}

void Session(const std::string& text)
{
    const std::optional<SessionRecord> record = ParseSession(text);
    if (!record)
        return;
    StatusOf(*record);
    const std::optional<SessionRecord> again = ParseSession(FormatSession(*record));
    if (!again || again->id != record->id || again->processId != record->processId ||
        again->bootId != record->bootId || again->startedSeconds != record->startedSeconds ||
        again->status != record->status)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] & 1)
        Session(text);
    else
        Report(text);
    return 0;
}
