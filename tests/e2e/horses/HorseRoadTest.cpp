// Horses and seals in play, run as a player would: the built client against the
// loopback peers. The demo lord's first hero rides a horse with two souls and wears a
// seal from the login's item list on; asking to put the hero on the pack horse sends
// the equip request, and the relocation the server answers re-binds the hero. A leather
// armour waits in the pack, so the equipment button marks the fighting heroes.

#include "DemoHorseItems.h"
#include "proto/C_Item_Equip_0x32.h"
#include "proto/Codec.h"
#include "tests/e2e/road/ClientRunKit.h"
#include "tools/devserver/game/ItemBook.h"
#include "tools/devserver/peers/DevPeers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace Vek::DevServer {
namespace {

// The demo book's uids, in the order the first login fills it.

TEST(HorseRoadTest, TheDemoHeroRidesItsHorseAndWearsItsSealAndAnEquipRequestRebindsTheHorse) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kHere + "/horses.png";
    std::filesystem::remove(shot);
    const std::string rider = std::to_string(ItemBook::kDemoRider);
    const std::string script = kHere + "/horses.txt";
    std::ofstream(script) << "wait-state 17\n"
                             "wait 0.5\n"
                             "ride " +
                                 rider + " " + std::to_string(kPackHorse) +
                                 "\n"
                                 "wait 1\n"
                                 "screenshot " +
                                 shot + "\n";
    const ClientRun run = RunClientSaving(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", kHere + "/save");
    const std::string& output = run.output;
    ASSERT_EQ(run.exitCode, 0) << output;

    const std::string bound =
        "HeroHorse: hero " + rider + " rides horse " + std::to_string(kRiddenHorse) + " with 2 souls";
    const std::string rebound =
        "HeroHorse: hero " + rider + " rides horse " + std::to_string(kPackHorse) + " with 0 souls";
    const std::string sealed =
        "SubSysSeal: hero " + rider + " wears seal " + std::to_string(kWornSeal) + " with 3 stars";
    ASSERT_NE(output.find(bound), std::string::npos) << output;
    EXPECT_NE(output.find(sealed), std::string::npos) << output;
    ASSERT_NE(output.find(rebound), std::string::npos) << output;
    // The sword's HP and attack, the helmet's base attribute and the first tier of their
    // set (two pieces worn); two horse keys and two souls in plain slots; the seal's HP and attack.
    EXPECT_NE(output.find("HeroItemProp: hero " + rider + " equipment list 4, horse list 4, seal list 2"),
              std::string::npos)
        << output;
    EXPECT_LT(output.find(bound), output.find(rebound));
    // The pack's leather armour fits the fighting heroes' empty armour slots.
    EXPECT_NE(output.find("heroes, equipment mark on"), std::string::npos) << output;

    std::vector<std::pair<std::uint32_t, std::uint32_t>> equips;
    for (const ClientFrame& frame : peers.game.Received()) {
        if (frame.opcode != 0x32) continue;
        const auto request = Core::PB::DecodeAs<Core::PB::C_Item_Equip_0x32>(frame.body);
        ASSERT_TRUE(request);
        EXPECT_EQ(request->type, 1u);
        equips.emplace_back(request->target, request->position());
    }
    EXPECT_EQ(equips,
              (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{kPackHorse, ItemBook::kDemoRider}}));
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

} // namespace
} // namespace Vek::DevServer
