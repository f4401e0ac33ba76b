#pragma once
#include <string>
#include <vector>

typedef struct _UMockdevTestbed UMockdevTestbed;

namespace hxtest {

// A umockdev test bed (the test must run under umockdev-wrapper: hx_test(... UMOCKDEV)).
// Devices are added by sysfs path with attributes and udev properties, as name/value pairs.
class UMockdevBed {
public:
    UMockdevBed();
    ~UMockdevBed();
    UMockdevBed(const UMockdevBed&) = delete;
    UMockdevBed& operator=(const UMockdevBed&) = delete;

    UMockdevTestbed* raw() const { return m_bed; }
    // Root of the emulated /sys tree.
    std::string sysRoot() const;

    // Adds a device; returns its sysfs path ("/sys/devices/..."); parent may be empty.
    std::string addDevice(const std::string& subsystem, const std::string& name,
                          const std::string& parent,
                          const std::vector<std::pair<std::string, std::string>>& attributes,
                          const std::vector<std::pair<std::string, std::string>>& properties);
    // Loads a device description in umockdev-record format.
    bool addFromString(const std::string& description);
    void setAttribute(const std::string& sysPath, const std::string& name, const std::string& value);
    void setBinaryAttribute(const std::string& sysPath, const std::string& name,
                            const std::vector<unsigned char>& value);
    void setProperty(const std::string& sysPath, const std::string& name, const std::string& value);
    void removeDevice(const std::string& sysPath);
    // Emits a uevent ("add", "remove", "change") that libudev monitors receive.
    void uevent(const std::string& sysPath, const std::string& action);

    static bool underWrapper();

private:
    UMockdevTestbed* m_bed = nullptr;
};

// A report descriptor written as hex with spaces for reading, as a "report_descriptor" value.
std::string hexWithoutSpaces(const char* hex);
// The umockdev-record lines of a USB device node at path, followed by its attribute lines.
std::string usbDeviceRecord(const std::string& path, const std::string& attributes);

} // namespace hxtest
