// What the take-off buttons do in play, one case each: the horse window's unride button,
// the equipment page's take-off button, the jewel detail's unmount button (opened from a
// socket of the sword's page and of the ring's page) and the seal window's take-off
// button each send their request, and the server moves the demo item off its hero (or
// out of its socket) into the pack.

#include "tests/e2e/road/ClientRunKit.h"
#include "tools/devserver/game/ItemBook.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

// Uids of the first login's demo book: the first hero's horse, jade seal, the ruby in his
// sword's second socket and the one in his ring's, and the second hero's dragon blade.
constexpr std::uint32_t kTakeOffHorse = 90002, kTakeOffSeal = 90006, kTakeOffRuby = 90009,
                        kTakeOffRingRuby = 90010, kTakeOffBlade = 90014;

struct TakeOff {
    const char* name;
    std::vector<std::string> taps;
    std::uint32_t item;
};

// Names the case in the test's listing.
void PrintTo(const TakeOff& off, std::ostream* os) { *os << off.name; }

class TakeOffRoadTest : public DemoRoadTest, public ::testing::WithParamInterface<TakeOff> {};

TEST_P(TakeOffRoadTest, TheButtonMovesTheItemIntoThePack) {
    const TakeOff& off = GetParam();
    const std::string shot = FreshShot(kHere + "/takeoff-" + off.name + ".png");
    std::string steps = "wait-state 17\nwait 1\n";
    for (const std::string& tap : off.taps) steps += "click " + tap + "\nwait 0.5\n";
    steps += "wait 1\nscreenshot " + shot + "\n";
    const ClientRun run = PlayScript(std::string("takeoff-") + off.name, steps);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Book book = peers.game.Items().Of("demo");
    ASSERT_TRUE(book.separate.contains(off.item)) << run.output;
    EXPECT_EQ(book.separate.at(off.item).position, 0u) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

const std::string kTakeOffEquipment = "EquipmentWrapper/Equipment/";

INSTANTIATE_TEST_SUITE_P(
    Buttons, TakeOffRoadTest,
    ::testing::Values(
        TakeOff{"horse", {"Menu71", "HorseView/Heads/grid/Head7001", "HorseView/BtnDisarm"}, kTakeOffHorse},
        TakeOff{"equipment",
                {"Menu36", kTakeOffEquipment + "Heads/Head7002", kTakeOffEquipment + "Pages/Page0/BtnDisarm"},
                kTakeOffBlade},
        TakeOff{"jewel",
                {"Menu36", kTakeOffEquipment + "Heads/Head7001",
                 kTakeOffEquipment + "Pages/Page0/Sockets/Socket1", "JewelDetail/BtnUnmount"},
                kTakeOffRuby},
        TakeOff{
            "ringjewel",
            {"Menu36", kTakeOffEquipment + "Heads/Head7001", kTakeOffEquipment + "Slots/Accessories/Slot6",
             kTakeOffEquipment + "Pages/Page3/Sockets/Socket1", "JewelDetail/BtnUnmount"},
            kTakeOffRingRuby},
        TakeOff{"seal",
                {"ImperialCity/Map/StructureContainer/16/Image", "ImperialCity/OptionView/Cells/220",
                 "SealView/Heads/grid/Head7001", "SealView/Bar/BtnTakedown"},
                kTakeOffSeal}),
    [](const ::testing::TestParamInfo<TakeOff>& param) { return std::string(param.param.name); });

} // namespace
} // namespace Vek::DevServer
