// The AppStream data offers Helmix for exactly the USB devices of the device tables, so that a
// software centre proposes it when one of them is plugged in.

#include <HXDevice/DeviceTables.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

std::string Modalias(uint16_t vid, uint16_t pid)
{
    char text[32];
    std::snprintf(text, sizeof text, "usb:v%04Xp%04Xd*", vid, pid);
    return text;
}

// Every model of the tables; the hub of the microphone set's receiver is no device of ours.
std::set<std::string> FromDeviceTables()
{
    std::set<std::string> aliases;
    for (const auto& entry : DeviceTables::SpeakerModelTable())
        aliases.insert(Modalias(entry.second.Vid, entry.second.Pid));
    for (const auto& entry : DeviceTables::CameraModelTable())
        aliases.insert(Modalias(entry.second.Vid, entry.second.Pid));
    for (const auto& entry : DeviceTables::HidModelTable())
        aliases.insert(Modalias(entry.second.Vid, entry.second.Pid));
    return aliases;
}

std::set<std::string> FromMetainfo(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    const std::string xml = text.str();
    const std::regex modalias("<modalias>([^<]*)</modalias>");
    std::set<std::string> aliases;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), modalias); it != std::sregex_iterator(); ++it)
        aliases.insert((*it)[1].str());
    return aliases;
}

TEST(DesktopModaliasTest, AppStreamDataProvidesEveryModelOfTheDeviceTables)
{
    const char* source = std::getenv("HX_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const std::set<std::string> expected = FromDeviceTables();
    ASSERT_FALSE(expected.empty());
    const std::set<std::string> listed = FromMetainfo(std::string(source) + "/package/Helmix.metainfo.xml.in");

    std::string block;
    for (const std::string& alias : expected)
        block += "    <modalias>" + alias + "</modalias>\n";
    EXPECT_EQ(listed, expected) << "the <provides> list of package/Helmix.metainfo.xml.in should read:\n" << block;
}

} // namespace
