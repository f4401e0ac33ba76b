/*
 * Checks which device object BtDeviceFactory builds for the name that a connected dongle reports.
 * A loopback dongle stands in for the hardware: a test gives it a name and a connection state,
 * passes it to Create and looks at the class, product code and parent of the result. Create gives
 * a null pointer when the name is not known, nothing is connected or the dongle no longer exists.
 */
#include <hxemu/LoopbackDongle.h>

#include <HXDevice/BtDevice5102.h>
#include <HXDevice/BtDevice5110.h>
#include <HXDevice/BtDevice6150.h>
#include <HXDevice/BtDevice6154.h>
#include <HXDevice/BtDeviceFactory.h>

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

enum class Family { None, Headset6150, Speaker5110, Speaker5102, Headset6154 };

struct Case {
    const char* name;
    Family family;
    const char* productCode;
};

// The first cast that succeeds decides, so a class derived from another one in this chain has to
// be tested before its base. None stands for a null pointer and also for a device of some other
// class.
Family FamilyOf(const std::shared_ptr<IBtDevice>& device)
{
    if (!device)
        return Family::None;
    if (std::dynamic_pointer_cast<BtDevice6154>(device))
        return Family::Headset6154;
    if (std::dynamic_pointer_cast<BtDevice6150>(device))
        return Family::Headset6150;
    if (std::dynamic_pointer_cast<BtDevice5110>(device))
        return Family::Speaker5110;
    if (std::dynamic_pointer_cast<BtDevice5102>(device))
        return Family::Speaker5102;
    return Family::None;
}

} // namespace

TEST(BtDeviceFactoryTest, TheNameChoosesClassAndProductCode)
{
    // Names match in different ways: "Tolvar Parleo E33" is accepted for the part it contains,
    // while "Tolvar Parleo R10 X" is refused although "Tolvar Parleo R10" is known.
    const Case cases[] = {
        {"Parleo E22", Family::Headset6150, "A6152"},
        {"Parleo E55 Pro", Family::Headset6150, "A6152"},
        {"Parleo E33", Family::Headset6150, "A6150"},
        {"Tolvar Parleo E33", Family::Headset6150, "A6150"}, // substring before the equality rules
        {"Parleo E77", Family::Headset6150, "A6150"},
        {"Parleo R14", Family::Speaker5110, "A5110"},
        {"Tolvar Parleo", Family::Speaker5102, "A5102"},
        {"Tolvar Parleo R10", Family::Speaker5102, "A5104"},
        {"Tolvar Parleo R10 X", Family::None, ""},
        {"Tolvar Parleo X", Family::None, ""},
        {"Helmix E33 Mono", Family::Headset6154, "A6154"},
        {"parleo e33", Family::None, ""}, // case-sensitive
        {"", Family::None, ""},
        {"Some Phone", Family::None, ""},
    };
    BtDeviceFactory factory;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto dongle = std::make_shared<hxemu::LoopbackDongle>(nullptr, hxemu::LoopbackDongle::Delivery::Inline);
        dongle->SetConnectName(c.name);
        auto device = factory.Create(dongle);
        EXPECT_EQ(FamilyOf(device), c.family);
        // Rows that expect no device have nothing more to compare; their empty product code is
        // only a filler.
        if (device) {
            EXPECT_EQ(device->ProductCode(), c.productCode);
            EXPECT_EQ(device->Name(), c.name);
        }
    }
}

TEST(BtDeviceFactoryTest, NothingConnectedOrNoDongleGivesNothing)
{
    BtDeviceFactory factory;
    auto dongle = std::make_shared<hxemu::LoopbackDongle>(nullptr, hxemu::LoopbackDongle::Delivery::Inline);
    dongle->SetConnectName("Parleo E33");
    dongle->SetSppConnected(false); // 0 connected devices
    EXPECT_FALSE(factory.Create(dongle));
    // The connection is checked first, so the name is not even asked for.
    EXPECT_EQ(dongle->NameQueries(), 0);
    std::weak_ptr<IDongle> gone;
    {
        auto temporary = std::make_shared<hxemu::LoopbackDongle>(nullptr, hxemu::LoopbackDongle::Delivery::Inline);
        // The only owner ends with this block, which leaves gone expired when it reaches Create.
        gone = temporary;
    }
    EXPECT_FALSE(factory.Create(gone));
}

TEST(BtDeviceFactoryTest, EveryCallBuildsANewObject)
{
    BtDeviceFactory factory;
    auto dongle = std::make_shared<hxemu::LoopbackDongle>(nullptr, hxemu::LoopbackDongle::Delivery::Inline);
    dongle->SetConnectName("Parleo E33");
    auto first = factory.Create(dongle);
    auto second = factory.Create(dongle);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    // The cast brings both sides to the same base type, so the comparison is about the same dongle
    // object.
    EXPECT_EQ(first->ParentDevice(), std::static_pointer_cast<IHXHidDevice>(dongle));
}
