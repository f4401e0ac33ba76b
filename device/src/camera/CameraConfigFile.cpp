/*
 * Keeps the settings of a camera in an INI file per product code, with one section per serial
 * number and a shared section that seeds cameras not seen before. Reads are answered from a model
 * in memory. Changes go through modify, which reads the file again, applies the change, updates
 * the model and writes back. The public methods that use the model, path or section take m_mutex,
 * and modify relies on its caller holding it.
 */
#ifdef HXDEVICE_HAVE_CAMERAS
#include <HXDevice/CameraConfigFile.h>

#include <HXUtils/Common.h>
#include <HXUtils/ConfigFileLock.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace HXCamera {

namespace {

SubNode toNode(const CameraConfigFile::Defaults& defaults)
{
    SubNode node;
    for (const auto& pair : defaults)
        node[pair.first] = pair.second;
    return node;
}

} // namespace

// Replaces byte by byte, so the length stays the same: "SN/01" becomes "SN_01", and a three-byte
// UTF-8 character becomes three underscores.
std::string CameraConfigFile::safeName(const std::string& text)
{
    std::string out = text;
    for (char& c : out) {
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                          c == '.' || c == '_' || c == '-';
        if (!keep)
            c = '_';
    }
    // "." and ".." alone would name a folder, not a file part.
    if (out == "." || out == "..")
        out.assign(out.size(), '_');
    return out;
}

std::string CameraConfigFile::folder()
{
    const std::string base = Common::getAppDataPath();
    return base.empty() ? std::string() : base + "/Helmix";
}

std::string CameraConfigFile::pathFor(const std::string& productCode)
{
    return folder() + "/datainfo_" + safeName(productCode) + ".ini";
}

std::string CameraConfigFile::sectionFor(const std::string& serialNumber)
{
    return safeName(serialNumber) + "_config";
}

// Text without a leading number gives 0; a number out of range gives the nearest long long limit.
long long CameraConfigFile::toNumber(const std::string& value)
{
    // strtoll skips leading blanks and reads the optional sign and digits; the rest is ignored.
    return std::strtoll(value.c_str(), nullptr, 10);
}

// Returns true when the file holds the result. With an empty path or a failed write it returns
// false, but the model in memory has still changed.
template <typename Change>
bool CameraConfigFile::modify(Change change)
{
    // Held until the return, so that reading, changing and writing form one step.
    ConfigFileLock lock(m_path);
    RWIniFile current;
    const bool fromFile = !m_path.empty() && current.ReadINI(m_path) == 1;
    if (!fromFile)
        current = m_model;
    // Copied before lost sections are put back, so that restoring one counts as a difference and
    // gets written.
    const RWIniFile onDisk = current;
    // Sections the file lost keep what this camera knew.
    for (const std::string& name : {m_section, std::string(kSharedSection)}) {
        SubNode held;
        if (!current.SectionIsInFile(name) && m_model.GetAllNodeFromSection(name, held))
            current.SetSection(name, held);
    }
    change(current);
    m_model = current;
    // A file that already holds every value stays as it is.
    if (fromFile && current == onDisk)
        return true;
    return !m_path.empty() && current.WriteINI(m_path) == 1;
}

bool CameraConfigFile::load(const std::string& path, const std::string& section,
                            const Defaults& defaults)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_path = path;
    m_section = section;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A failure to create the folder lands in ec instead of being thrown; the result of load is
    // that of WriteINI.
    std::error_code ec;
    if (!parent.empty())
        std::filesystem::create_directories(parent, ec);

    ConfigFileLock lock(m_path);
    RWIniFile model;
    if (model.ReadINI(m_path) == 1) {
        SubNode shared;
        if (model.SectionIsInFile(m_section)) {
            // nothing to add
        } else if (model.GetAllNodeFromSection(kSharedSection, shared)) {
            // A camera new to this file starts with the shared values, not the defaults.
            model.SetSection(m_section, shared);
        } else {
            model.SetSection(kSharedSection, toNode(defaults));
            model.SetSection(m_section, toNode(defaults));
        }
    } else {
        model.SetSection(kSharedSection, toNode(defaults));
        model.SetSection(m_section, toNode(defaults));
    }
    m_model = model;
    return model.WriteINI(m_path) == 1;
}

// Puts the defaults into this camera's section and the shared one; sections of other cameras are
// not touched.
bool CameraConfigFile::restore(const Defaults& defaults)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    const SubNode node = toNode(defaults);
    return modify([&](RWIniFile& model) {
        model.SetSection(kSharedSection, node);
        model.SetSection(m_section, node);
    });
}

std::string CameraConfigFile::read(const std::string& key) const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    // No section is set before load or prepare, so the answer is empty.
    if (m_section.empty())
        return std::string();
    return m_model.GetValue(m_section, key);
}

bool CameraConfigFile::write(const std::string& key, const std::string& value)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    // The shared section gets the value too, so a camera whose section is created later by load
    // starts with the latest settings.
    return modify([&](RWIniFile& model) {
        model.SetValue(m_section, key, value);
        model.SetValue(kSharedSection, key, value);
    });
}

// Names the section so that values can be held in memory before load; a section already set stays.
// A later load replaces both section and model.
void CameraConfigFile::prepare(const std::string& section)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (m_section.empty())
        m_section = section;
}

std::string CameraConfigFile::path() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_path;
}

std::string CameraConfigFile::section() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_section;
}

// Returns a copy taken under the mutex; changing it does not affect the stored settings.
RWIniFile CameraConfigFile::model() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_model;
}

} // namespace HXCamera
#endif
