/*
 * Wraps umockdev's C testbed, a fake sysfs tree, in an object that owns it and takes C++ strings.
 * Devices are added singly or from a text description, and the sysfs path that addDevice returns
 * is what the attribute, property, event and removal calls take. The two free functions at the end
 * help to compose such descriptions.
 */
#include <hxtest/UMockdevBed.h>

#include <umockdev.h>

#include <cstdlib>
#include <stdexcept>

namespace hxtest {

UMockdevBed::UMockdevBed()
{
    m_bed = umockdev_testbed_new();
    if (!m_bed)
        throw std::runtime_error("umockdev_testbed_new failed");
}

UMockdevBed::~UMockdevBed()
{
    if (m_bed)
        g_object_unref(m_bed);
}

// True when the umockdev preload library is active in this process, which is what redirects file
// access to the fake tree.
bool UMockdevBed::underWrapper() { return umockdev_in_mock_environment(); }

std::string UMockdevBed::sysRoot() const
{
    gchar* dir = umockdev_testbed_get_sys_dir(m_bed);
    std::string s = dir ? dir : "";
    // The library hands over ownership of the string, so it is copied and then released with
    // GLib's own free.
    g_free(dir);
    return s;
}

std::string UMockdevBed::addDevice(const std::string& subsystem, const std::string& name,
                                   const std::string& parent,
                                   const std::vector<std::pair<std::string, std::string>>& attributes,
                                   const std::vector<std::pair<std::string, std::string>>& properties)
{
    // The C call wants one flat array of alternating names and values ended by a null: the pair
    // {"idVendor", "1234"} becomes "idVendor", "1234", null. The pointers borrow from the caller's
    // strings, which outlive the call.
    std::vector<const gchar*> attrs;
    for (const auto& a : attributes) {
        attrs.push_back(a.first.c_str());
        attrs.push_back(a.second.c_str());
    }
    attrs.push_back(nullptr);
    std::vector<const gchar*> props;
    for (const auto& p : properties) {
        props.push_back(p.first.c_str());
        props.push_back(p.second.c_str());
    }
    props.push_back(nullptr);
    gchar* path = umockdev_testbed_add_devicev(m_bed, subsystem.c_str(), name.c_str(),
                                               parent.empty() ? nullptr : parent.c_str(),
                                               const_cast<gchar**>(attrs.data()),
                                               const_cast<gchar**>(props.data()));
    // An empty result tells the caller that the device was not added.
    std::string s = path ? path : "";
    g_free(path);
    return s;
}

bool UMockdevBed::addFromString(const std::string& description)
{
    GError* error = nullptr;
    gboolean ok = umockdev_testbed_add_from_string(m_bed, description.c_str(), &error);
    // Only success or failure is passed on; the error object belongs to the caller of the library
    // and is freed here.
    if (error)
        g_error_free(error);
    return ok;
}

void UMockdevBed::setAttribute(const std::string& sysPath, const std::string& name,
                               const std::string& value)
{
    umockdev_testbed_set_attribute(m_bed, sysPath.c_str(), name.c_str(), value.c_str());
}

void UMockdevBed::setBinaryAttribute(const std::string& sysPath, const std::string& name,
                                     const std::vector<unsigned char>& value)
{
    // The explicit length lets the value contain zero bytes, which would end the text taken by
    // setAttribute. The cast is there because the C signature lacks const.
    umockdev_testbed_set_attribute_binary(m_bed, sysPath.c_str(), name.c_str(),
                                          const_cast<guint8*>(reinterpret_cast<const guint8*>(value.data())),
                                          static_cast<gint>(value.size()));
}

void UMockdevBed::setProperty(const std::string& sysPath, const std::string& name,
                              const std::string& value)
{
    umockdev_testbed_set_property(m_bed, sysPath.c_str(), name.c_str(), value.c_str());
}

void UMockdevBed::removeDevice(const std::string& sysPath)
{
    umockdev_testbed_remove_device(m_bed, sysPath.c_str());
}

void UMockdevBed::uevent(const std::string& sysPath, const std::string& action)
{
    umockdev_testbed_uevent(m_bed, sysPath.c_str(), action.c_str());
}

// Lets byte dumps be written in readable groups: "12 01 00" becomes "120100". Only the space
// character is dropped; tabs and newlines stay.
std::string hexWithoutSpaces(const char* hex)
{
    std::string s;
    for (const char* p = hex; *p; ++p)
        if (*p != ' ')
            s += *p;
    return s;
}

std::string usbDeviceRecord(const std::string& path, const std::string& attributes)
{
    // The attributes are whole lines, each ending in a newline; the last newline added here then
    // forms the blank line that separates this record from the next when several are joined.
    return "P: " + path + "\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\n" + attributes + "\n";
}

} // namespace hxtest
