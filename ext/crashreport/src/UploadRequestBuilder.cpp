/*
 * Builds the HTTP POST for one crash report: the address and key come from the DSN, the JSON body
 * from the record. BuildReportBody assembles the JSON as text from the top down and takes the
 * nested parts from User and Exception, which in turn calls Frames. Strings taken from the record
 * go through JsonQuoted, so new fields must do the same to keep the body valid JSON.
 */
#include "UploadRequestBuilder.h"

#include "JsonText.h"

#include <cinttypes>
#include <cstdio>
#include <ctime>

namespace HXCrashReport::detail {
namespace {

std::string HexAddress(uint64_t value)
{
    // Room for the longest result: "0x", 16 digits and the terminator take 19 characters.
    char text[24];
    std::snprintf(text, sizeof(text), "0x%" PRIx64, value);
    return text;
}

// Takes seconds since the epoch and gives UTC, so 0 becomes 1970-01-01T00:00:00Z.
std::string Rfc3339(int64_t seconds)
{
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm utc {};
    gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof(text), "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

const char* SignalDescription(const std::string& name)
{
    if (name == "SIGSEGV")
        return "Segmentation fault";
    if (name == "SIGBUS")
        return "Bus error";
    if (name == "SIGILL")
        return "Illegal instruction";
    if (name == "SIGFPE")
        return "Floating-point exception";
    if (name == "SIGABRT")
        return "Aborted";
    return "Fatal signal";
}

const ModuleMapping* ModuleOf(const CrashReportRecord& record, uint64_t address)
{
    for (const ModuleMapping& module : record.modules) {
        // The end address is exclusive: where two mappings touch, the shared border belongs to the
        // one that starts there.
        if (address >= module.start && address < module.end)
            return &module;
    }
    return nullptr;
}

// Outermost first, the crashing frame last. A frame inside a mapped file names the file and
// the address the file was loaded at, so that the offset into the file can be recovered.
std::string Frames(const CrashReportRecord& record)
{
    std::string json = "[";
    // The test comes before the decrement, so the unsigned index runs from size - 1 down to 0 and
    // an empty list gives "[]".
    for (size_t i = record.frames.size(); i-- > 0;) {
        const uint64_t address = record.frames[i];
        json += "{\"instruction_addr\":" + JsonQuoted(HexAddress(address));
        if (const ModuleMapping* module = ModuleOf(record, address)) {
            json += ",\"package\":" + JsonQuoted(module->path);
            // The mapping begins fileOffset bytes into the file, so subtracting that gives the
            // address of the file's first byte: start 0x7f0000003000 with offset 0x3000 gives
            // 0x7f0000000000.
            json += ",\"image_addr\":" + JsonQuoted(HexAddress(module->start - module->fileOffset));
        }
        json += i == 0 ? "}" : "},";
    }
    return json + "]";
}

std::string User(const CrashReportRecord& record)
{
    std::string json = "{";
    for (const auto& [key, value] : FilterUser(record.head.user)) {
        // More than the opening brace means a pair is already there and a comma is due.
        if (json.size() > 1)
            json += ",";
        json += JsonQuoted(key) + ":" + JsonQuoted(value);
    }
    return json + "}";
}

std::string Exception(const CrashReportRecord& record)
{
    // A SIGSEGV with fault address 16 reads "Segmentation fault at 0x10".
    const std::string description = std::string(SignalDescription(record.signalName)) + " at "
        + HexAddress(record.faultAddress);
    return "{\"values\":[{\"type\":" + JsonQuoted(record.signalName) + ",\"value\":" + JsonQuoted(description)
        + ",\"mechanism\":{\"type\":\"signalhandler\",\"handled\":false,\"meta\":{\"signal\":{\"number\":"
        + std::to_string(record.signalNumber) + ",\"code\":" + std::to_string(record.signalCode)
        + ",\"name\":" + JsonQuoted(record.signalName) + "}}},\"stacktrace\":{\"frames\":" + Frames(record)
        + "}}]}";
}

} // namespace

std::string BuildReportBody(const CrashReportRecord& record)
{
    const ReportHead& head = record.head;
    std::string json = "{\"event_id\":" + JsonQuoted(head.eventId);
    json += ",\"timestamp\":" + JsonQuoted(Rfc3339(record.timeSeconds));
    json += ",\"platform\":\"native\",\"level\":\"fatal\"";
    json += ",\"release\":" + JsonQuoted(head.release);
    json += ",\"environment\":" + JsonQuoted(head.environment);
    json += ",\"user\":" + User(record);
    json += ",\"contexts\":{\"os\":{\"raw_description\":" + JsonQuoted(head.os) + "}}";
    json += ",\"tags\":{\"signal\":" + JsonQuoted(record.signalName);
    // The tags object is still open here and is closed together with the start of the exception
    // part; without a session the tag is left out rather than sent empty.
    if (!head.sessionId.empty())
        json += ",\"session\":" + JsonQuoted(head.sessionId);
    json += "},\"exception\":" + Exception(record);
    return json + "}";
}

UploadRequest BuildUploadRequest(const CrashDsn& dsn, const CrashReportRecord& record)
{
    UploadRequest request;
    request.method = "POST";
    request.url = dsn.StoreUrl();
    request.headers = {
        {"Content-Type", "application/json"},
        {"User-Agent", kClientName},
        {"X-Sentry-Auth", std::string("Sentry sentry_version=7, sentry_client=") + kClientName
                              + ", sentry_key=" + dsn.PublicKey()},
    };
    request.body = BuildReportBody(record);
    // Taken from the same record as the body, so it equals the event_id inside the JSON.
    request.eventId = record.head.eventId;
    return request;
}

} // namespace HXCrashReport::detail
