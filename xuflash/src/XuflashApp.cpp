/*
 * Turns a command line into work on one camera. Parsing fills m_options, which the later steps
 * read, so it must finish before the camera search. The search takes the first camera that passes
 * the filters, opens and has the wanted index, and runs the commands on it in a fixed order. After
 * a successful image or package upgrade, run waits until at least as many module cameras are
 * listed as before. Listing and filtering both rely on the text made by cameraPath.
 */
#include "XuflashApp.h"

#include "UVCXU.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace xuflash {

namespace {

// The leading '-' makes getopt return a word that is no option as code 1. applyOption refuses that
// code, so a stray word leads to the usage text.
const char kOptionString[] = "-hld:I:M:P:C:S:U:D:L:rsip:";

std::string lower(std::string text)
{
    // Taking unsigned char keeps bytes above 0x7F from reaching tolower as negative values, which
    // it does not accept.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// "*" any, "-" no device, hexadecimal digits the id, anything else any.
long parseId(const char* text, const char* end)
{
    if (text == end)
        return -1;
    if (*text == '*')
        return -1;
    // 0x10000 is one above the largest 16-bit id, so the pattern built from it matches no camera.
    if (*text == '-')
        return 0x10000;
    // The copy ends where the part ends, so strtoul cannot read on into the text after it. "12a"
    // gives 0x12A, while "12345" is above 0xFFFF and gives 0x10000.
    const std::string part(text, end);
    char* stop = nullptr;
    const unsigned long value = std::strtoul(part.c_str(), &stop, 16);
    if (stop == part.c_str())
        return -1;
    return value > 0xFFFF ? 0x10000 : static_cast<long>(value);
}

// The option parser's state belongs to the process: it is saved, reset and given back.
class GetoptScope {
public:
    GetoptScope() : m_optind(optind), m_opterr(opterr), m_optopt(optopt), m_optarg(optarg)
    {
        // Zero, not 1, makes GNU getopt start afresh, re-reading the option string's leading '-'
        // and dropping any position left inside an earlier argument list.
        optind = 0;
        opterr = 1;
    }
    ~GetoptScope()
    {
        optind = m_optind;
        opterr = m_opterr;
        optopt = m_optopt;
        optarg = m_optarg;
    }

private:
    int m_optind, m_opterr, m_optopt;
    char* m_optarg;
};

} // namespace

// The printer is copied, but the pace is held by reference and must outlive this object.
XuflashApp::XuflashApp(std::shared_ptr<vexlen::IVideoSystem> system, const Printer& print, Pace& pace)
    : m_system(std::move(system)), m_print(print), m_pace(pace)
{
}

void XuflashApp::printUsage()
{
    std::fputs("Usage: xuflash [options] ...\n  -h --help\t\t\t\tPrint this help message\n  -l "
               "--list\t\t\t\tList UVC devices\n\n",
               stderr);
    std::fputs(
        "  -d --device <vendor>:<product>\t[Vendor/Product ID(s) of UVC device]\n  -I --Index <-l "
        "devices index>\t\tSpecify the UVC devices number\n  -M --MTD upgrade <file.img>\t\tupgrade "
        "firmware from <file> into device\n  -P --PKG upgrade <file.pkg>\t\tupgrade firmware from "
        "<file> into device\n  -C --Config upgrade <file.tar.gz>\tupgrade config from <file> into "
        "device\n  -S --SN upgrade <strings>\t\tupgrade serial number from <options> into device\n  "
        "-U --upload <file name>\t\tReceive file from device\n  -D --download <file>\t\t\tWrite "
        "firmware from <file> into device\n  -L --get log <path>\t\t\tGet log from device into "
        "<path>\n  -r --reset\t\t\t\tReset device\n  -s --device status\t\t\tQuery the status of the "
        "device\n  -i --device info\t\t\tQuery the information of the device\n",
        stderr);
}

std::string XuflashApp::cameraPath(const vexlen::VideoNodeFacts& facts)
{
    // Without a USB device the path is just the device node, so usbCameras drops it unless that
    // name itself contains "usb".
    if (facts.usbDeviceSysPath.empty())
        return lower(facts.devNode);
    char ids[64];
    // Ids 0x1234 and 0x5678 on interface 0 give "usb#vid_1234&pid_5678&mi_00#". A negative
    // interface number is also written as 00.
    std::snprintf(ids, sizeof ids, "usb#vid_%04x&pid_%04x&mi_%02x#", facts.vendorId, facts.productId,
                  facts.interfaceNumber < 0 ? 0 : facts.interfaceNumber);
    return lower(ids + facts.usbInterfaceName + "#" + facts.devNode);
}

// Reads the first vendor:product pair; a comma ends it. "1234:5678,9abc:def0" gives 0x1234 and
// 0x5678, and a missing part stays -1, meaning any.
void XuflashApp::parseDeviceFilter(const char* text, long& vendor, long& product)
{
    vendor = product = -1;
    if (!text || *text == ',')
        return;
    const char* colon = std::strchr(text, ':');
    const char* comma = std::strchr(text, ',');
    const char* vendorEnd = colon ? colon : text + std::strlen(text);
    if (comma && comma < vendorEnd)
        vendorEnd = comma;
    vendor = parseId(text, vendorEnd);
    // A colon behind the comma belongs to a later pair: "1234,5678:1" sets the vendor only.
    if (colon && (!comma || comma > colon)) {
        const char* productEnd = comma ? comma : colon + std::strlen(colon);
        product = parseId(colon + 1, productEnd);
    }
}

void XuflashApp::parseIndex(const char* text)
{
    // strtol does not clear errno on success, so an old value would look like a failure.
    errno = 0;
    char* end = nullptr;
    // Base 0 takes decimal, 0x hexadecimal and leading-zero octal, so "010" means index 8.
    const long value = std::strtol(text, &end, 0);
    const bool failed = (errno == ERANGE) || (errno != 0 && value == 0) || *end != '\0' ||
                        value > INT_MAX || value < INT_MIN;
    if (failed)
        m_print("Something went wrong with the argument of --%s\n", "intf");
    if (end == text)
        m_print("No digits were found from the argument of --%s\n", "intf");
    m_options.flags |= kIndex;
    m_options.index = value;
}

bool XuflashApp::applyOption(int option, const char* argument)
{
    // optarg is null for an option without an argument, and a string must not be built from null.
    const std::string text = argument ? argument : "";
    Options& o = m_options;
    switch (option) {
    // Prints at once, while parsing, and sets no flag; the run then goes on to the camera search.
    case 'l': listCameras(true); break;
    case 'd': o.flags |= kDevice; parseDeviceFilter(argument, o.vendor, o.product); break;
    case 'I': parseIndex(argument); break;
    case 'M': o.flags |= kImage; o.image = text; break;
    case 'P': o.flags |= kPackage; o.package = text; break;
    case 'C': o.flags |= kConfig; o.config = text; break;
    case 'S': o.flags |= kSerial; o.serial = text; break;
    case 'U': o.flags |= kReceive; o.receiveName = text; break;
    case 'D': o.flags |= kSend; o.sendPath = text; break;
    case 'L': o.flags |= kLog; o.logDirectory = text; break;
    case 'r': o.flags |= kReboot; break;
    case 's': o.flags |= kStatusQuery; break;
    case 'i': o.flags |= kInfo; break;
    // Lowered because cameraPath yields lower-case text and the search is case-sensitive.
    case 'p': o.flags |= kPath; o.pathFilter = lower(text); break;
    // Reached by '?' for an unknown option or missing argument, and by code 1 for a stray word.
    default: return false;
    }
    return true;
}

XuflashApp::Parse XuflashApp::parseOptions(int argc, char** argv)
{
    GetoptScope scope;
    int option;
    // Options act in the order given, and the first 'h' or refused one stops the loop; a listing
    // asked for before it has already been printed.
    while ((option = getopt(argc, argv, kOptionString)) != -1) {
        if (option == 'h')
            return Parse::Help;
        if (!applyOption(option, optarg))
            return Parse::Usage;
    }
    return Parse::Run;
}

std::vector<vexlen::VideoNodeFacts> XuflashApp::usbCameras()
{
    std::vector<vexlen::VideoNodeFacts> cameras;
    if (!m_system)
        return cameras;
    for (auto& facts : m_system->listNodes()) {
        // The facts are moved only after both tests have read them.
        if (facts.isCapture() && cameraPath(facts).find("usb") != std::string::npos)
            cameras.push_back(std::move(facts));
    }
    return cameras;
}

int XuflashApp::listCameras(bool verbose)
{
    int count = 0;
    for (const auto& facts : usbCameras()) {
        // Looks at the descriptors without opening the node, so counting does not depend on
        // whether a camera can be opened.
        if (!UVCXU::hasModuleUnit(*m_system, facts))
            continue;
        if (verbose) {
            const std::string& name = facts.card.empty() ? facts.product : facts.card;
            m_print("device %d name:%s, path:%s\n", count, name.c_str(), cameraPath(facts).c_str());
        }
        ++count;
    }
    if (verbose)
        m_print("Find %d UVC devices\n", count);
    return count;
}

HResult XuflashApp::findAndRun(bool& upgraded)
{
    char vendorPattern[16] = "", productPattern[16] = "";
    // Printed in the same form as in cameraPath, so a plain text search compares the ids: 0x12A
    // becomes "vid_012a".
    if (m_options.vendor != -1)
        std::snprintf(vendorPattern, sizeof vendorPattern, "vid_%04lx", m_options.vendor);
    if (m_options.product != -1)
        std::snprintf(productPattern, sizeof productPattern, "pid_%04lx", m_options.product);
    CBtlUvcUpgrade device(m_print, m_pace);
    device.setLimits(m_limits);
    long number = 0;
    for (const auto& facts : usbCameras()) {
        const std::string path = cameraPath(facts);
        // Without -p the path filter is an empty string, which find locates in any path.
        if (path.find(vendorPattern) == std::string::npos ||
            path.find(productPattern) == std::string::npos ||
            path.find(m_options.pathFilter) == std::string::npos)
            continue;
        int error = 0;
        auto node = m_system->open(facts.devNode, error);
        if (!node || device.Open(*m_system, facts, node) != kOk)
            continue;
        // The number counts only cameras that passed the filters and opened, so it can differ from
        // the number in the listing. With index 1 the first such camera gets 0 and is released,
        // and the second runs the commands. A negative index matches none.
        if (number++ != m_options.index) {
            device.ReleaseControl();
            continue;
        }
        const HResult result = runCommands(device, upgraded);
        if (result != kOk)
            m_print("run cmd error!\n");
        device.ReleaseControl();
        // The chosen camera ends the search whatever its result; a failed command is not tried on
        // another one.
        return result;
    }
    // No camera was chosen, which run reports as a failure.
    return kFail;
}

void XuflashApp::printInformation(const CBtlUvcUpgrade& device)
{
    const DeviceAttributes& a = device.attributes();
    const std::string text0 = a.softwareText(0), model = a.model(), text64 = a.softwareText(64);
    const std::string product = a.productText(), serial = a.serialNumber();
    // Bit 2 of the status flags: 0x14 gives 1, 0x08 gives 0.
    const int streaming = (a.statusFlags() >> 2) & 1;
    m_print("Soc Version:%d.%d.%d\n", a.socVersion(0), a.socVersion(1), a.socVersion(2));
    m_print("%s.%s %s\n", model.c_str(), text64.c_str(), text0.c_str());
    m_print("%d\n", streaming);
    // The shift turns bytes into units of 1048576: 0x1000000 prints as 16M.
    m_print("chip:0x%x, flash size:%dM\n", a.chipId(), int(a.flashBytes() >> 20));
    m_print("%s SN:%s vid:0x%04x pid:0x%04x bcd:0x%04x usb speed max:%s\n", product.c_str(),
            serial.c_str(), a.vendorId(), a.productId(), a.releaseNumber(),
            DeviceAttributes::speedName(a.maxSpeed()));
    // From here the values are printed again as one line, opened by '<', split by '|' and closed
    // by '>'. The order of the calls is the order of the fields.
    m_print("<%s", product.c_str());
    m_print("|%d.%d.%d", a.socVersion(0), a.socVersion(1), a.socVersion(2));
    m_print("|%s.%s", model.c_str(), text64.c_str());
    m_print("|%d", streaming);
    m_print("|0x%04x", a.vendorId());
    m_print("|0x%04x", a.productId());
    m_print("|0x%04x", a.releaseNumber());
    m_print("|%s", serial.c_str());
    m_print("|%x.%02x", a.versionMajor(), a.versionMinor());
    m_print("|%s>", text0.c_str());
}

// The streaming bits come from the status record, but the USB record decides which lines appear.
// With flags 0x14 and both functions present, video shows 1, microphone 0 and speaker 1.
void XuflashApp::printStatus(const CBtlUvcUpgrade& device)
{
    const DeviceAttributes& a = device.attributes();
    m_print("device stauts:\n");
    m_print("usb speed:%s\n", DeviceAttributes::speedName(a.currentSpeed()));
    if (a.hasVideo())
        m_print("uvc stream:%d\n", int((a.statusFlags() >> 2) & 1));
    if (a.hasAudio()) {
        m_print("uac mic stream:%d\n", int((a.statusFlags() >> 3) & 1));
        m_print("uac speak stream:%d\n", int((a.statusFlags() >> 4) & 1));
    }
}

HResult XuflashApp::runCommands(CBtlUvcUpgrade& device, bool& upgraded)
{
    const Options& o = m_options;
    const DeviceAttributes& a = device.attributes();
    // The version bytes are printed in hexadecimal: major 1 and minor 0x10 show as 1.10.
    m_print("device upgrade version:%x.%02x\n", a.versionMajor(), a.versionMinor());
    if (o.flags & kIndex)
        m_print("UVC Index:%d\n", int(o.index));
    if (o.flags & kDevice)
        m_print("USB VID:0x%x PID:0x%x\n", unsigned(o.vendor), unsigned(o.product));
    if (o.flags & kInfo)
        printInformation(device);
    if (o.flags & kStatusQuery)
        printStatus(device);
    // File commands come before the reboot so that it cannot interrupt them; if one fails, the
    // reboot is skipped.
    if (HResult r = runFileCommands(device, upgraded))
        return r;
    if (o.flags & kReboot) {
        m_print("Device Reboot\n");
        if (HResult r = device.DeviceReboot()) {
            m_print("DeviceReboot Error!\n");
            return r;
        }
    }
    return kOk;
}

// The order is fixed here, whatever the order on the command line. The first failure returns at
// once and leaves the effects of earlier commands in place. A command whose argument is empty is
// skipped without an error.
HResult XuflashApp::runFileCommands(CBtlUvcUpgrade& device, bool& upgraded)
{
    const Options& o = m_options;
    HResult r = kOk;
    // The call is the last operand, so it runs only when the flag and the argument are set;
    // otherwise r stays kOk.
    if ((o.flags & kLog) && !o.logDirectory.empty() && (r = device.GetDeviceLog(o.logDirectory))) {
        m_print("GetDeviceLog Error!\n");
        return r;
    }
    if ((o.flags & kSend) && !o.sendPath.empty() && (r = device.SendFileToDevice(0x23, o.sendPath))) {
        m_print("SendFileToDevice Error!\n");
        return r;
    }
    if ((o.flags & kReceive) && !o.receiveName.empty()) {
        m_print("Receive File\n");
        if ((r = device.ReceiveFile("./", o.receiveName))) {
            m_print("ReceiveFile Error!\n");
            return r;
        }
    }
    if ((o.flags & kSerial) && !o.serial.empty()) {
        m_print("Set SN:%s\n", o.serial.c_str());
        if ((r = device.SetUsbSn(o.serial.c_str()))) {
            m_print("SetUsbSn Error!\n");
            return r;
        }
    }
    // A configuration upgrade leaves upgraded as it was, so on its own it causes no wait for the
    // camera.
    if ((o.flags & kConfig) && !o.config.empty()) {
        m_print("Config Upgrade ...\n");
        if ((r = device.ConfigUpgrade(o.config))) {
            m_print("Config Upgrade Error!\n");
            return r;
        }
    }
    // The image takes precedence: once -M is given, -P is not looked at, even if the image name is
    // empty.
    if (o.flags & kImage) {
        if (!o.image.empty()) {
            m_print("MTD Upgrade ...\n");
            if ((r = device.MTD_Upgrade(o.image))) {
                m_print("MTD Upgrade Error!\n");
                return r;
            }
            // Set only after success; it makes run wait for the camera to come back.
            upgraded = true;
        }
    } else if ((o.flags & kPackage) && !o.package.empty()) {
        m_print("PKG Upgrade ...\n");
        if ((r = device.PkgUpgrade(o.package))) {
            m_print("PKG Upgrade Error!\n");
            return r;
        }
        upgraded = true;
    }
    return kOk;
}

bool XuflashApp::waitForCamera(int count)
{
    m_print("Please wait for the upgrade to complete ...\n");
    // Nothing is counted during the first ten seconds. A camera that had not yet left the bus
    // would satisfy the count and end the wait too early.
    if (!m_pace.sleepMs(10000))
        return false;
    for (int sleeps = 0; listCameras(false) < count;) {
        if (!m_pace.sleepMs(1000))
            return false;
        // Gives up right after the 301st one-second sleep without counting again, so the sleeps
        // add up to at most 311 seconds, with the listing time on top.
        if (++sleeps >= 301) {
            m_print("Upgrade Timout!\n");
            return false;
        }
    }
    return true;
}

int XuflashApp::run(int argc, char** argv)
{
    // Clears flags and texts left by an earlier call, since parsing only adds to them.
    m_options = Options();
    m_print("BTL UVC Upgrade Version:%x.%02x\n", 1, 1);
    m_print("\n");
    if (argc < 2 || !argv) {
        printUsage();
        return -1;
    }
    const Parse parse = parseOptions(argc, argv);
    if (parse != Parse::Run) {
        printUsage();
        return parse == Parse::Help ? 0 : -1;
    }
    // Taken before any command runs, because an upgraded camera may be gone for a while; this is
    // the number waitForCamera waits to see again.
    const int count = listCameras(false);
    bool upgraded = false;
    if (findAndRun(upgraded) != kOk) {
        m_print("Upgrade error!\n");
        return -1;
    }
    // Only an upgrade that ran is awaited and reported complete; a wait that timed out or was
    // stopped is a failed upgrade.
    if (upgraded) {
        if (!waitForCamera(count)) {
            m_print("Upgrade error!\n");
            return -1;
        }
        // The flag is enough to tell the two apart, because a package is written only when kImage
        // is not set.
        m_print((m_options.flags & kImage) ? "MTD Upgrade Complete!\n" : "PKG Upgrade Complete!\n");
    }
    m_print("\nexit\n");
    return 0;
}

} // namespace xuflash
