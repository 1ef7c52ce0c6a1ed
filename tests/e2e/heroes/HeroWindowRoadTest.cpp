// The hero window in play, run as a player would: the built client against the
// loopback peers. The HUD's hero button opens the window on the demo roster; picking
// Guan Ping, turning his card over and back, and walking the four tabs shows his skills,
// his bonds (his pact with Mei, placed while she fights) and, a legend at the
// red-hero level, the way to his red-hero growth; back on the stars tab his first growth
// icon opens the needed-items window, whose confirm sends the growth request; the reply
// and the hero change turn the icon open. Another player's panel opens the same window
// on his heroes, read-only.

#include "proto/C_Hero_Growup_0x124.h"
#include "proto/Codec.h"
#include "tests/e2e/road/ClientRunKit.h"
#include "tools/devserver/game/ItemBook.h"
#include "tools/devserver/peers/DevPeers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Vek::DevServer {
namespace {

const std::string kStars = "HeroView/starPanel/oldParent/container/growup0";

TEST(HeroWindowRoadTest, TheHudOpensTheHeroWindowWhoseGrowthIconOpensThroughTheNeededItemsWindow) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/heroes/hero-window.png";
    const std::string bonds = kBuild + "/tests/e2e/heroes/hero-bonds.png";
    const std::string needs = kBuild + "/tests/e2e/heroes/hero-needed-items.png";
    for (const std::string& each : {shot, bonds, needs}) std::filesystem::remove(each);
    const std::string script =
        WriteScript("hero_window",
                    "wait-state 17\n"
                    "click Menu35\n"
                    "click HeroView/heads/grid/Hero7003\n"
                    // A touch turns the card to its back and another back to the front.
                    "click HeroView/card\n"
                    "wait 0.5\n"
                    "expect-shown HeroView/card/cardBack\n"
                    "expect-text HeroView/card/cardBack/heroTypeLabel Warrior\n"
                    "expect-text HeroView/card/cardBack/unitTypeLabel Cavalry\n"
                    "click HeroView/card\n"
                    "wait 0.5\n"
                    "expect-shown HeroView/card/cardFront\n"
                    // Tor's card picture, its bottom edge faded as his card row says.
                    "expect-sprite HeroView/card/cardFront/heroPicture Hero_FullBody_hero_103\n"
                    // The info panel names his unit and hero type beside his battle points.
                    "expect-text HeroView/heroInfo/infoPanel/unitTypeLabel Cavalry\n"
                    "expect-text HeroView/heroInfo/infoPanel/heroTypeLabel Warrior\n"
                    "expect-shown HeroView/heroInfo/infoPanel/levelLabel\n"
                    "expect-shown HeroView/heroInfo/infoPanel/avatar\n"
                    "click HeroView/tabs/tab1\n"
                    "expect-shown HeroView/heroInfo/skillScroll/scrollView/Skill0\n"
                    // The hero's main skill leads the list (text 216).
                    "expect-text HeroView/heroInfo/skillScroll/scrollView/Skill0/skillName 主技能\n"
                    "click HeroView/tabs/tab2\n"
                    "expect-shown HeroView/heroInfo/yokePanel\n"
                    "expect-gone HeroView/starPanel\n"
                    // His bond with Mei is listed and selected; Mei fights beside him, so it is placed.
                    "expect-text HeroView/heroInfo/yokePanel/scrollView/Yoke3/nameLable Legend pact\n"
                    "expect-shown HeroView/heroInfo/yokePanel/scrollView/Yoke3/selectSp\n"
                    "expect-shown HeroView/heroInfo/yokePanel/yokeContainer/types/type0\n"
                    "expect-text HeroView/heroInfo/yokePanel/yokeContainer/slot0/textWidget/okText 已上阵\n"
                    "wait 0.3\n"
                    "screenshot " +
                        bonds +
                        "\n"
                        // At the red-hero level the legend's tab shows his red-hero growth.
                        "click HeroView/tabs/tab3\n"
                        "expect-shown HeroView/legendPanel/redhero/button\n"
                        // The demo ships without the optional hero art: the tab offers it.
                        "expect-shown HeroView/heroInfo/infoPanel/downButton\n"
                        "click HeroView/tabs/tab0\n"
                        "expect-gone " +
                        kStars + "/open\n" + "click " + kStars +
                        "\n"
                        "wait 1\n"
                        // The node's window lists the attributes it adds.
                        "expect-shown HeroItemNeed/propGrid/mainGrid/row0/prop0\n"
                        "screenshot " +
                        needs +
                        "\n"
                        "click HeroItemNeed/button\n"
                        "expect-gone HeroItemNeed\n"
                        "expect-shown " +
                        kStars +
                        "/open\n"
                        "wait 0.5\n"
                        "screenshot " +
                        shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "hero_window");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    ASSERT_EQ(peers.game.Count(0x124), 1u) << run.output;
    for (const ClientFrame& frame : peers.game.Received())
        if (frame.opcode == 0x124) {
            const auto sent = Core::PB::DecodeAs<Core::PB::C_Hero_Growup_0x124>(frame.body);
            ASSERT_TRUE(sent);
            EXPECT_EQ(sent->uid, 7003u);
            EXPECT_EQ(sent->pos, 0u);
        }
    EXPECT_NE(run.output.find("uid = 7003 at step 4, slots 1,"), std::string::npos) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
    EXPECT_GT(std::filesystem::file_size(bonds), 0u);
    EXPECT_GT(std::filesystem::file_size(needs), 0u);
}

// Kai, red and idle at step 0, has his step-up line like every hero of the roster: on
// the stars tab his first growth icon is still closed and opens the needed-items window,
// whose cost row shows the silver it needs without a source link.
TEST(HeroWindowRoadTest, TheRedHeroKaiOpensTheNeededItemsWindowFromHisFirstGrowthIcon) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string cost = kBuild + "/tests/e2e/heroes/hero-needed-items-cost.png";
    std::filesystem::remove(cost);
    const std::string steps[] = {"wait-state 17", "click Menu35", "click HeroView/heads/grid/Hero7012",
                                 "expect-shown " + kStars, "expect-gone " + kStars + "/open",
                                 "click " + kStars, "wait 1", "expect-shown HeroItemNeed/button",
                                 // His node costs silver, a currency that names no source.
                                 "expect-text HeroItemNeed/itemList/cell0/countLabel \u00d7200000",
                                 "expect-gone HeroItemNeed/itemList/cell0/look",
                                 "expect-gone HeroItemNeed/itemList/cell1/icon", "screenshot " + cost};
    std::string lines;
    for (const std::string& step : steps) lines += step + "\n";
    const std::string script = WriteScript("hero_window_kai", lines);
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "hero_window_kai");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GT(std::filesystem::file_size(cost), 0u);
}

// With no equipment left in the pack no hero has anything better to wear: the head of the
// hero whose worn sword can take the pack's greater ruby shows the arrow, a hero with
// nothing to do shows none.
TEST(HeroWindowRoadTest, AHeroWithNothingBetterToWearShowsTheEquipmentArrowOnItsHead) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    peers.game.Items().PrepareBook("demo", [](Book& book) {
        std::erase_if(book.separate, [](const auto& entry) {
            const SeparateItem& item = entry.second;
            return item.position == 0 &&
                   (item.id == ItemBook::kLeatherArmour || item.id == ItemBook::kIronSword ||
                    item.id == ItemBook::kBronzeHelmet || item.id == ItemBook::kDragonBlade);
        });
    });
    const std::string shot = kBuild + "/tests/e2e/heroes/hero-window-arrows.png";
    std::filesystem::remove(shot);
    const std::string steps[] = {"wait-state 17",
                                 "click Menu35",
                                 "expect-shown HeroView/heads/grid/Hero7001/head/arrows",
                                 "expect-gone HeroView/heads/grid/Hero7007/head/arrows",
                                 "wait 0.5",
                                 "screenshot " + shot};
    std::string lines;
    for (const std::string& step : steps) lines += step + "\n";
    const std::string script = WriteScript("hero_window_arrows", lines);
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "hero_window_arrows");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// Another player's heroes, read-only: the leaderboard's first row opens his panel, whose
// hero button opens the hero window on his three heroes. His Liang would have the legend
// tab were he the player's own; beside his heroes there is no legend tab, no avatar
// switch and no bag of the player's own heroes.
TEST(HeroWindowRoadTest, AnotherPlayersPanelOpensTheHeroWindowOnHisHeroesReadOnly) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/heroes/hero-window-other.png";
    std::filesystem::remove(shot);
    const std::string steps[] = {"wait-state 17",
                                 "click Menu95",
                                 "click RnakList/rightList/scroll/grid/Slot1/Row/playerRankCell",
                                 "expect-shown OtherPlayerPanel/buttonList/Menu35",
                                 "click OtherPlayerPanel/buttonList/Menu35",
                                 "expect-shown HeroView/heads/grid/Hero3",
                                 "expect-text HeroView/card/cardFront/heroName Liang",
                                 "expect-gone HeroView/tabs/tab3",
                                 "expect-gone HeroView/heroAvatarObj",
                                 "expect-gone HeroView/heroBag",
                                 "wait 0.5",
                                 "screenshot " + shot};
    std::string lines;
    for (const std::string& step : steps) lines += step + "\n";
    const std::string script = WriteScript("hero_window_other", lines);
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "hero_window_other");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

} // namespace
} // namespace Vek::DevServer
