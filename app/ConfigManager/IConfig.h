#pragma once
// Marker base of the configuration records that a ConfigManager keeps in a file. A record is a
// plain structure (public fields, default-constructible, copyable) that also derives from
// Json::IJsonObject.

class IConfig {
protected:
    IConfig() = default;
    IConfig(const IConfig&) = default;
    IConfig& operator=(const IConfig&) = default;
    ~IConfig() = default;
};
