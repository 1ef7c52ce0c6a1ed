// Jewels and accessories in play, run as a player would: the built client against the
// loopback peers. The demo lord's first hero wears a sword with a ruby in its first
// socket, carries three accessories from the hero list (a ruby in the ring's second
// socket) and a greater ruby waits in the pack; the hero's battle points count them
// all. Asking for the bracelet's next level sends the enhancement, and the server's
// reply and change message raise the hero's battle points.

#include "proto/C_Accessory_Enhance_0x139.h"
#include "proto/Codec.h"
#include "tests/e2e/road/ClientRunKit.h"
#include "tools/devserver/game/ItemBook.h"
#include "tools/devserver/peers/DevPeers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace Vek::DevServer {
namespace {

constexpr int kBracelet = 2;

// The number after `prefix` in the output; -1 when the line is missing.
long NumberAfter(const std::string& output, const std::string& prefix) {
    const std::size_t at = output.find(prefix);
    if (at == std::string::npos) return -1;
    return std::stol(output.substr(at + prefix.size()));
}

TEST(JewelAccessoryRoadTest, TheDemoHeroCountsItsJewelsAndAccessoriesAndAnEnhancementRaisesIt) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kHere + "/jewels-accessories.png";
    std::filesystem::remove(shot);
    const std::string hero = std::to_string(ItemBook::kDemoRider);
    const std::string script = kHere + "/jewels-accessories.txt";
    std::ofstream(script) << "wait-state 17\n"
                             "wait 0.5\n"
                             "accessory-enhance " +
                                 hero + " " + std::to_string(kBracelet) +
                                 "\n"
                                 "wait 1\n"
                                 "screenshot " +
                                 shot + "\n";
    const ClientRun run = RunClientSaving(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", kHere + "/save");
    const std::string& output = run.output;
    ASSERT_EQ(run.exitCode, 0) << output;

    // The sword's ruby and the ring's ruby are mounted; the greater ruby lies in the pack.
    EXPECT_NE(output.find("SubSysJewel: 2 jewels mounted, 1 of type 2 in the pack"), std::string::npos)
        << output;
    // The ring (level 2, refined), the pendant (level 1) and the bracelet (level 0) with
    // the ring's ruby give the accessory list.
    std::smatch lists;
    const std::regex listLine("HeroItemProp: hero " + hero +
                              " equipment list (\\d+), horse list 4, seal list 2, accessory list (\\d+), "
                              "battle points (\\d+)");
    ASSERT_TRUE(std::regex_search(output, lists, listLine)) << output;
    EXPECT_GE(std::stoi(lists[2]), 3) << "the ring's HP with its ruby and refine, the pendant's attack, the "
                                         "bracelet's defences";
    const long before = std::stol(lists[3]);
    const long after = NumberAfter(
        output, "AccessoryModel: hero " + hero + " accessories at levels 2, 1, 1, battle points ");
    ASSERT_GT(after, 0) << output;
    EXPECT_GT(after, before) << output;

    std::vector<std::pair<std::uint32_t, std::uint32_t>> enhancements;
    for (const ClientFrame& frame : peers.game.Received()) {
        if (frame.opcode != 0x139) continue;
        const auto request = Core::PB::DecodeAs<Core::PB::C_Accessory_Enhance_0x139>(frame.body);
        ASSERT_TRUE(request);
        EXPECT_EQ(request->count, 1u);
        enhancements.emplace_back(request->heroUid, request->index);
    }
    EXPECT_EQ(enhancements,
              (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{ItemBook::kDemoRider, kBracelet}}));
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

} // namespace
} // namespace Vek::DevServer
