// The formation window in play, run as a player would: the built client against the
// loopback peers. The HUD's formation button opens the window on the demo team; Mei is
// tapped out and Ash in; the confirm sends the team change, whose reply closes the
// window; opened again, the window shows Ash in the team and Mei out of it. All five of
// the team stand on the field.
// The head row shows seven heads: the eighth is reached by sliding the row along.

#include "proto/C_Formation_IntoBattle_0x223.h"
#include "proto/Codec.h"
#include "tests/e2e/road/ClientRunKit.h"
#include "tools/devserver/peers/DevPeers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Vek::DevServer {
namespace {

const std::string kHeads = "FormationView/scroll/";

TEST(FormationWindowRoadTest, TheHudOpensTheFormationWindowWhoseConfirmChangesTheTeam) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/heroes/formation-window.png";
    std::filesystem::remove(shot);
    // Hero 102 is Mei (uid 7002, fighting), hero 104 Ash (uid 7006, idle); hero 101 has
    // two copies and one icon.
    const std::string script = WriteScript("formation_window",
                                           "wait-state 17\n"
                                           "click Menu55\n"
                                           "wait 0.4\n"
                                           "expect-text FormationView/labelName Square\n"
                                           "expect-shown " +
                                               kHeads + "Head102/select/check\n" + "expect-gone " + kHeads +
                                               "Head104/select/check\n"
                                               "click " +
                                               kHeads + "Head102\n" + "click " + kHeads +
                                               "Head104\n"
                                               "expect-gone " +
                                               kHeads + "Head102/select/check\n" + "expect-shown " + kHeads +
                                               "Head104/select/check\n"
                                               "expect-shown FormationView/field/hero4\n"
                                               "wait 0.3\n"
                                               "screenshot " +
                                               shot +
                                               "\n"
                                               "click FormationView/confirm\n"
                                               "wait 1\n"
                                               "expect-gone FormationView\n"
                                               "click Menu55\n"
                                               "wait 0.4\n"
                                               "expect-shown " +
                                               kHeads + "Head104/select/check\n" + "expect-gone " + kHeads +
                                               "Head102/select/check\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "formation_window");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    ASSERT_EQ(peers.game.Count(0x223), 1u) << run.output;
    for (const ClientFrame& frame : peers.game.Received())
        if (frame.opcode == 0x223) {
            const auto sent = Core::PB::DecodeAs<Core::PB::C_Formation_IntoBattle_0x223>(frame.body);
            ASSERT_TRUE(sent);
            EXPECT_EQ(sent->onList, (std::vector<std::uint32_t>{7006}));
            EXPECT_EQ(sent->offList, (std::vector<std::uint32_t>{7002}));
            EXPECT_FALSE(sent->formationIdSpecified());
        }
    EXPECT_NE(run.output.find("Formation: team change 1 answered 1; formation 1, 5 heroes in the team"),
              std::string::npos)
        << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// Ash's head (hero 104) stands eighth, past the row's view: a tap where it stands takes
// nothing, a finger sliding the row left brings it in, and a tap on it then puts Ash into
// the place Mei left.
TEST(FormationWindowRoadTest, AFingerSlidesTheHeadRowToTheHeroPastItsEdge) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/heroes/formation-heads-scrolled.png";
    std::filesystem::remove(shot);
    const std::string script = WriteScript("formation_scroll",
                                           "wait-state 17\n"
                                           "click Menu55\n"
                                           "wait 0.4\n"
                                           "click " +
                                               kHeads +
                                               "Head102\n"
                                               "tap " +
                                               kHeads +
                                               "Head104\n"
                                               "wait 0.3\n"
                                               "expect-gone " +
                                               kHeads +
                                               "Head104/select/check\n"
                                               "drag " +
                                               kHeads +
                                               "Head101 -300 0\n"
                                               "wait 0.5\n"
                                               "tap " +
                                               kHeads +
                                               "Head104\n"
                                               "expect-shown " +
                                               kHeads +
                                               "Head104/select/check\n"
                                               "wait 0.3\n"
                                               "screenshot " +
                                               shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "formation_scroll");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// The scripts' squad order window, opened as their host call would: Liang (hero 101) is in
// the squad of formation 1, Mei (102) and Tor (103) join and all three stand on the field,
// and the confirm hands the squad word back.
TEST(FormationWindowRoadTest, TheSquadOrderWindowHandsTheSquadWordToTheScripts) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/heroes/squad-order.png";
    std::filesystem::remove(shot);
    const std::string heads = "AdjustFormationView/scroll/";
    const std::uint64_t before = 1 + (101u << 4), after = before + (102u << 12) + (103u << 20);
    // Tor (103) is offered as a red hero: key 0x200 | 103.
    const std::string script = WriteScript(
        "squad_order",
        "wait-state 17\n"
        "act squad-order " +
            std::to_string(before) + " 3 101 102 " + std::to_string(0x200 | 103) + " 0\n" + "expect-shown " +
            heads + "Head101/select/check\n" + "expect-gone " + heads + "Head102/select/check\n" + "click " +
            heads + "Head102\n" + "expect-shown " + heads + "Head102/select/check\n" + "click " + heads +
            "Head103\n" + "expect-shown AdjustFormationView/field/hero2\n" +
            "expect-gone AdjustFormationView/field/hero3\n" +
            "expect-text AdjustFormationView/labelName Square\n" +
            // A tap on the window's empty ground stays in the window: the city beneath hears nothing.
            "tap AdjustFormationView/Bg\n" + "wait 0.3\n" + "expect-shown AdjustFormationView\n" +
            "screenshot " + shot + "\n" + "click AdjustFormationView/confirm\n" + "wait 0.5\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "squad_order");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Squad order: the scripts take squad word " + std::to_string(after)),
              std::string::npos)
        << run.output;
    // The window never talks to the server, and the tavern under its ground never opened.
    EXPECT_EQ(peers.game.Count(0x223), 0u);
    EXPECT_EQ(run.output.find("Name : HeroGrogshop"), std::string::npos) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// A scripts' squad that offers every template hero lists more heads than the row shows: Fen
// (hero 203) stands past its edge, where a tap takes nothing; a finger sliding the row left
// brings Fen in, and a tap then puts Fen into the squad beside Liang.
TEST(FormationWindowRoadTest, AFingerSlidesTheSquadRowToTheHeroPastItsEdge) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/heroes/squad-order-scrolled.png";
    std::filesystem::remove(shot);
    const std::string heads = "AdjustFormationView/scroll/";
    const std::uint64_t word = 1 + (101u << 4);
    const std::string script = WriteScript(
        "squad_scroll",
        "wait-state 17\n"
        "act squad-order-all " +
            std::to_string(word) + " 3\n" + "wait 0.5\n" + "tap " + heads + "Head203\n" + "wait 0.3\n" +
            "expect-gone " + heads + "Head203/select/check\n" + "drag " + heads + "Head101 -600 0\n" +
            "wait 0.5\n" + "tap " + heads + "Head203\n" + "expect-shown " + heads + "Head203/select/check\n" +
            "expect-shown AdjustFormationView/field/hero1\n" + "wait 0.3\n" + "screenshot " + shot + "\n" +
            "click AdjustFormationView/confirm\n" + "wait 0.5\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "squad_scroll");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Liang and Fen, in the order of their rows' formation places.
    const std::uint64_t liangFirst = word + (203u << 12), fenFirst = 1 + (203u << 4) + (101u << 12);
    const std::string taken = "Squad order: the scripts take squad word ";
    EXPECT_TRUE(run.output.find(taken + std::to_string(liangFirst)) != std::string::npos ||
                run.output.find(taken + std::to_string(fenFirst)) != std::string::npos)
        << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// The hero select window as a hero choice box of five boxes opens it: a confirm without a
// choice is refused (message 2101), a choice of Tor (hero 103) is handed to the box.
TEST(FormationWindowRoadTest, TheHeroSelectWindowHandsTheChosenHeroToItsCaller) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/heroes/hero-select.png";
    std::filesystem::remove(shot);
    const std::string script = WriteScript("hero_select",
                                           "wait-state 17\n"
                                           "act hero-select 5 101 102 103 104\n"
                                           "expect-text HeroSelectView/number 批量选择：5个\n"
                                           "click HeroSelectView/confirm\n"
                                           "expect-shown HeroSelectView\n"
                                           // A tap on the window's empty ground stays in it.
                                           "tap HeroSelectView/Bg\n"
                                           "wait 0.3\n"
                                           "expect-shown HeroSelectView\n"
                                           "click HeroSelectView/scroll/widget/Head103\n"
                                           "expect-shown HeroSelectView/scroll/widget/Head103/select/check\n"
                                           // The window ignores a close within 0.3 s of its opening.
                                           "wait 0.5\n"
                                           "screenshot " +
                                               shot +
                                               "\n"
                                               "click HeroSelectView/confirm\n"
                                               "expect-gone HeroSelectView\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "hero_select");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Hero select: hero 103 chosen"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Name : HeroGrogshop"), std::string::npos) << run.output;
    // Message 2101 is a warning tip the table holds.
    EXPECT_EQ(run.output.find("where id=2101"), std::string::npos) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

} // namespace
} // namespace Vek::DevServer
