// The 5126 interface on the production HID path: enumeration from a umockdev device tree, the
// transport opened by path, reports through the fake HID device to the receiver emulator.
#include "Mic5126Rig.h"

#include <HXDeviceInterface/HXDeviceInterface5126.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Mic = HXDeviceInterface5126;

TEST(Mic5126HidTest, OpensByPathAndRunsCommandsThroughReports)
{
    hxemu::Mic5126Rig rig;
    std::vector<std::string> log;
    Mic mic(std::string("hidraw7"), 3, [&](std::string line) { log.push_back(line); });
    EXPECT_EQ(mic.getVid(), 0x4B5D);
    EXPECT_EQ(mic.getPid(), 0x5126);
    ASSERT_TRUE(mic.open());
    EXPECT_EQ(mic.getSN(), "RX5126000123");
    EXPECT_EQ(mic.getFirmwareVersion(), "1.4.12");

    short gain = 0;
    EXPECT_TRUE(mic.getMicGain(gain));
    EXPECT_EQ(gain, -10);
    EXPECT_TRUE(mic.setNoiseModeData(Mic::NoiseHigh, 1, 2, 3, 4, 5, Mic::LowCut75Hz));
    unsigned char p[5];
    Mic::LowCutFreqType lowCut;
    EXPECT_TRUE(mic.getNoiseModeData(Mic::NoiseHigh, p[0], p[1], p[2], p[3], p[4], lowCut));
    EXPECT_EQ(p[4], 5);
    EXPECT_EQ(lowCut, Mic::LowCut75Hz);

    // Every written report starts with the report id.
    for (const auto& report : rig.Device().Writes())
        EXPECT_EQ(report.front(), 3);

    rig.Emulator().setFault(hxemu::Fault::Silence);
    EXPECT_FALSE(mic.getMicGain(gain));
    EXPECT_TRUE(mic.setADFU());
    EXPECT_TRUE(rig.Emulator().state().adfu);
}

TEST(Mic5126HidTest, UnpluggedReceiverFailsEveryCommand)
{
    hxemu::Mic5126Rig rig;
    Mic mic(std::string("hidraw7"), 3, nullptr);
    ASSERT_TRUE(mic.open());
    rig.Device().Disconnect();
    Mic::SoundModeType mode = Mic::Stereo;
    EXPECT_FALSE(mic.getSoundMode(mode));
    EXPECT_FALSE(mic.restoreDevice());
    EXPECT_EQ(mode, Mic::Stereo);
}

} // namespace
