#pragma once
// The per-camera settings file "datainfo_<product code>.ini": one section per camera
// ("<serial number>_config") and the model's shared section "config", which every write
// updates too. The application's own pages write the same file, so every change is a locked
// read-modify-write of the whole file (a lock file beside it), written aside and renamed.
// Reads answer from the copy in memory and never touch the disk. Thread-safe.
#include <HXDevice/HXDeviceExport.h>

#include <HXUtils/RWIniFile.h>

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace HXCamera {

class HXDEVICE_EXPORT CameraConfigFile {
public:
    using Defaults = std::vector<std::pair<std::string, std::string>>;

    static constexpr const char* kSharedSection = "config";

    // A device text made fit for a file or section name: only A-Z, a-z, 0-9, '.', '_' and '-'
    // stay, every other byte becomes '_'.
    static std::string safeName(const std::string& text);
    // The application-data folder of Helmix below the XDG folder; empty when there is none.
    static std::string folder();
    // folder()/datainfo_<safe product code>.ini
    static std::string pathFor(const std::string& productCode);
    // The camera section of a serial number: "<safe serial number>_config".
    static std::string sectionFor(const std::string& serialNumber);
    // The number at the start of a value ("-12abc" gives -12); 0 when there is none.
    static long long toNumber(const std::string& value);

    // Loads (or creates) the file at path for the camera section: a file without that section
    // takes over "config", a file without either gets defaults in both. Writes the file back.
    // False when the file cannot be written (the memory copy still holds the values).
    bool load(const std::string& path, const std::string& section, const Defaults& defaults);
    // Both sections become exactly the defaults; other keys go.
    bool restore(const Defaults& defaults);
    // The value in the camera section; empty when absent or nothing was loaded.
    std::string read(const std::string& key) const;
    // Sets the key in the camera section and in "config", then writes the file (unless it
    // already holds the value in both).
    bool write(const std::string& key, const std::string& value);

    // Names the camera section before any load (writes then stay in memory: no path yet).
    void prepare(const std::string& section);

    std::string path() const;
    std::string section() const;
    // A copy of the memory model (tests and diagnostics).
    RWIniFile model() const;

private:
    // Under the file lock: the file's current text merged with what this object holds, edited
    // by change, written back; the result becomes the memory copy.
    template <typename Change>
    bool modify(Change change);

    mutable std::mutex m_mutex;
    RWIniFile m_model;
    std::string m_path;
    std::string m_section;
};

} // namespace HXCamera
