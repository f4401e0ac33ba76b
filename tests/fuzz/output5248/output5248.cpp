// The lines the camera-module library prints while it installs a 5248 package, as the
// controller reads them. Input: per print one byte that picks one of the library's formats, then
// its arguments: texts as a length byte and that many bytes (what the camera answered: names,
// serial numbers, paths), numbers as four bytes. Every line is the printed text cut to 511
// bytes, and the upgrade counts as done only when a line said the package upgrade completed and
// none said an error or a time-out.
#include "camera5248/XuflashOutput.h"

#include "FuzzInput.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// How a format takes its arguments.
enum class Arguments { None, Texts, Numbers, Percent, NumberTexts, Product };

struct Format {
    const char* text;
    Arguments arguments;
};

// Formats the library prints, the three that end the upgrade among them.
const Format kFormats[] = {
    {"PKG Upgrade Complete!\n", Arguments::None},
    {"Upgrade error!\n", Arguments::None},
    {"Upgrade Timout!\n", Arguments::None},
    {"PKG Upgrade ...\n", Arguments::None},
    {"PKG Upgrade Error!\n", Arguments::None},
    {"Please wait for the upgrade to complete ...\n", Arguments::None},
    {"%s\n", Arguments::Texts},
    {"%s.%s %s\n", Arguments::Texts},
    {"<%s", Arguments::Texts},
    {"Set SN:%s\n", Arguments::Texts},
    {"device model error! FileName:%s, device model:%s\n", Arguments::Texts},
    {"receive file:%s\n", Arguments::Texts},
    {"Soc Version:%d.%d.%d\n", Arguments::Numbers},
    {"USB VID:0x%x PID:0x%x\n", Arguments::Numbers},
    {"chip:0x%x, flash size:%dM\n", Arguments::Numbers},
    {"\rsend file:%d%%", Arguments::Numbers},
    {"\rflash write:%0.1f%%\n", Arguments::Percent},
    {"device %d name:%s, path:%s\n", Arguments::NumberTexts},
    {"file size:%d, MD5:%s\n", Arguments::NumberTexts},
    {"%s SN:%s vid:0x%04x pid:0x%04x bcd:0x%04x usb speed max:%s\n", Arguments::Product},
};

std::string Text(hxfuzz::Input& input)
{
    size_t count = input.byte();
    const uint8_t* bytes = input.take(count);
    return std::string(reinterpret_cast<const char*>(bytes), count);
}

int Number(hxfuzz::Input& input)
{
    const uint32_t low = input.u16();
    const uint32_t high = input.u16();
    return int(low | (high << 16));
}

// One print call as the library makes it: the line the controller reads, and the whole text.
struct Printed {
    std::string line;
    std::string whole;
};

Printed Print(const char* format, ...)
{
    Printed printed;
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    printed.line = HXOTA::XuflashOutput::Line(format, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    va_end(args);
    if (length < 0)
        std::abort();
    va_start(args, format);
    std::vector<char> whole(size_t(length) + 1);
    std::vsnprintf(whole.data(), whole.size(), format, args);
    va_end(args);
    printed.whole = whole.data();
    return printed;
}

Printed PrintOne(const Format& format, hxfuzz::Input& input)
{
    switch (format.arguments) {
    case Arguments::None:
        return Print(format.text);
    case Arguments::Texts: {
        const std::string a = Text(input), b = Text(input), c = Text(input);
        return Print(format.text, a.c_str(), b.c_str(), c.c_str());
    }
    case Arguments::Numbers: {
        const int a = Number(input), b = Number(input), c = Number(input);
        return Print(format.text, a, b, c);
    }
    case Arguments::Percent:
        return Print(format.text, double(Number(input)) / 1000.0);
    case Arguments::NumberTexts: {
        const int n = Number(input);
        const std::string a = Text(input), b = Text(input);
        return Print(format.text, n, a.c_str(), b.c_str());
    }
    case Arguments::Product: {
        const std::string product = Text(input), serial = Text(input), speed = Text(input);
        const unsigned vendor = input.u16(), productId = input.u16(), bcd = input.u16();
        return Print(format.text, product.c_str(), serial.c_str(), vendor, productId, bcd, speed.c_str());
    }
    }
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    hxfuzz::Input input(data, size);
    HXOTA::XuflashOutput output;
    bool complete = false, failed = false;
    constexpr size_t kFormatCount = sizeof kFormats / sizeof kFormats[0];
    while (input.size()) {
        const Printed printed = PrintOne(kFormats[input.byte() % kFormatCount], input);
        const std::string& line = printed.line;
        if (line.size() >= HXOTA::XuflashOutput::kLineBytes || printed.whole.compare(0, line.size(), line) != 0 ||
            (printed.whole.size() < HXOTA::XuflashOutput::kLineBytes && line != printed.whole))
            std::abort();
        output.read(line.c_str());
        complete = complete || line == "PKG Upgrade Complete!\n";
        failed = failed || line == "Upgrade error!\n" || line == "Upgrade Timout!\n";
    }
    if (output.succeeded() != (complete && !failed))
        std::abort();
    output.clear();
    if (output.succeeded())
        std::abort();
    return 0;
}
