// The red-hero window as a player meets it: from the red-hero entry window, Rin's twin
// (in its last training module with five of six stars trained) is entered; the last
// star is selected and trained, after the confirmation that a cultivated seal of the pack
// goes into it, the server's reply lights it and completes the module,
// the hero card plays and the growth half opens. Its first growth star is activated for
// a gift point, which buys the first level of the first gift in the gift level window
// reached through the gift tree. Then the treasure window shows Kai's empty floor
// (TreasureWindowRoadTest fills it). From the home city, the legend hall's red-hero
// option opens the entry window, the ring turns Yun, red and of step 12, to the front, and
// its growth opens the gift tree, a gift's level window and the spells.

#include "../road/ClientRunKit.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

TEST(RedHeroWindowRoadTest, TheLastTrainingStarIsTrainedAndTheHeroTurnsRed) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    std::filesystem::create_directories(kHere);
    const std::string entry = kHere + "/red-hero-entry.png", training = kHere + "/red-hero-training.png",
                      grown = kHere + "/red-hero-growth.png", gift = kHere + "/red-hero-gift.png",
                      treasure = kHere + "/red-hero-treasure.png", card = kHere + "/red-hero-card.png",
                      turning = kHere + "/red-hero-card-turning.png",
                      cultivated = kHere + "/red-hero-cultivated-seal.png";
    for (const std::string& shot : {entry, training, cultivated, card, turning, grown, gift, treasure})
        std::filesystem::remove(shot);
    const std::string script = WriteScript(
        "red_hero_window",
        "wait-state 17\n"
        "wait 1\n"
        "open-menu 345\n"
        "expect-shown RedHeroEntryPanel\n"
        "screenshot " +
            entry +
            "\n"
            "act red-hero-window 7011\n"
            "expect-shown RedHeroGrowUpPanel/animationObj/train\n"
            "expect-text RedHeroGrowUpPanel/animationObj/train/ui/trainItemName Training 3-1\n"
            "expect-gone RedHeroGrowUpPanel/animationObj/train/ui/button\n"
            "click RedHeroGrowUpPanel/animationObj/train/ui/left\n"
            "wait 0.6\n"
            "expect-text RedHeroGrowUpPanel/animationObj/train/ui/trainItemName Training 3-6\n"
            "expect-shown RedHeroGrowUpPanel/animationObj/train/ui/button\n"
            "screenshot " +
            training +
            "\n"
            "click RedHeroGrowUpPanel/animationObj/train/ui/button\n"
            // The star also takes a jade seal of the pack, refined past its first level.
            "expect-text AlertWithButtonView/Label Some of the seals used are cultivated. Use them anyway?\n"
            "screenshot " +
            cultivated +
            "\n"
            "click AlertWithButtonView/Buttons/OkButton\n"
            // Past its red middle the card of the now red hero shows its red effect; of
            // full potential, it waits for a tap on its mask to turn.
            "wait 1\n"
            "screenshot " +
            card +
            "\n"
            "wait 1\n"
            "expect-shown RedHeroGrowUpPanel/animationMask\n"
            "expect-gone RedHeroGrowUpPanel/animationObj\n"
            "tap RedHeroGrowUpPanel/animationMask\n"
            "wait 0.25\n"
            "screenshot " +
            turning +
            "\n"
            "wait 0.8\n"
            "expect-gone RedHeroGrowUpPanel/animationMask\n"
            "expect-shown RedHeroGrowUpPanel/animationObj/growUp\n"
            "expect-gone RedHeroGrowUpPanel/animationObj/train\n"
            "expect-text RedHeroGrowUpPanel/animationObj/growUp/ui/name Growth 1-1\n"
            "screenshot " +
            grown +
            "\n"
            "click RedHeroGrowUpPanel/animationObj/growUp/ui/buttons/active\n"
            "wait 1\n"
            "expect-text RedHeroGrowUpPanel/animationObj/growUp/ui/name Growth 1-2\n"
            "click RedHeroGrowUpPanel/animationObj/growUp/ui/gift\n"
            "expect-shown RedHeroGiftPanel\n"
            "click RedHeroGiftPanel/scrollView/itemPre\n"
            "expect-text RedHeroGiftUpPanel/sname Iron Will\n"
            "expect-shown RedHeroGiftUpPanel/grid/buttonObj1\n"
            "screenshot " +
            gift +
            "\n"
            "click RedHeroGiftUpPanel/grid/buttonObj1\n"
            "expect-text RedHeroGiftUpPanel/levelText 等级1/2\n"
            "open-menu 400\n"
            // Kai, red now, is drawn in the red heroes' colour.
            "expect-text PreciousView/leftUIObj/headList/grid/head2/head/heroName [e88d21]Kai[-]\n"
            "click PreciousView/leftUIObj/headList/grid/head2\n"
            "expect-shown PreciousView/piCell1/preciousHint\n"
            "screenshot " +
            treasure + "\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "red_hero_window");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x240), 1u) << run.output;
    EXPECT_EQ(peers.game.Count(0x241), 1u) << "the growth star";
    EXPECT_EQ(peers.game.Count(0x242), 1u) << "the gift level";
    EXPECT_NE(run.output.find("RedHero: hero 7011 trains at state 4, stars 0, red yes"), std::string::npos)
        << run.output;
    for (const std::string& shot : {entry, training, cultivated, card, turning, grown, gift, treasure})
        EXPECT_GT(std::filesystem::file_size(shot), 0u) << shot;
}

TEST(RedHeroWindowRoadTest, TheHomeCityLeadsToTheFrontFightersGiftsAndSpells) {
    struct Branch {
        const char* name;
        std::string taps;
        int menu; // the window the branch ends in
    };
    const std::string growth = "RedHeroGrowUpPanel/animationObj/growUp/ui/";
    const Branch branches[] = {
        // The growth half as it opens, its star's cost shown by the cost cell's picture.
        {"growth-cost", "expect-shown " + growth + "costCell/Image\n", 346},
        {"gift-tree",
         "click " + growth +
             "gift\n"
             "expect-shown RedHeroGiftPanel/resetButton\n"
             "expect-shown RedHeroGiftPanel/img\n",
         347},
        {"gifts",
         "click " + growth +
             "gift\n"
             "expect-shown RedHeroGiftPanel/resetButton\n"
             "wait 0.5\n"
             "click RedHeroGiftPanel/scrollView/itemPre\n"
             "expect-text RedHeroGiftUpPanel/sname Iron Will\n"
             "expect-shown RedHeroGiftUpPanel/BtnClose\n",
         348},
        {"spells",
         "click " + growth +
             "spell\n"
             "expect-shown RedHeroSpellPanel/grid\n",
         349},
        // Activating every star of the module moves Yun on to the next one: the hero card
        // plays over the window, a tap on its mask turns it, and the next module opens.
        {"turn",
         "click " + growth +
             "buttons/activeAll\n"
             "wait 1\n"
             "expect-shown RedHeroGrowUpPanel/animationMask\n"
             "expect-gone RedHeroGrowUpPanel/animationObj\n"
             "screenshot " +
             kHere +
             "/red-hero-turn-card.png\n"
             "tap RedHeroGrowUpPanel/animationMask\n"
             "wait 0.25\n"
             "expect-shown RedHeroGrowUpPanel/animationMask\n"
             "wait 0.8\n"
             "expect-gone RedHeroGrowUpPanel/animationMask\n"
             "expect-text " +
             growth + "name Growth 2-1\n",
         346},
    };
    for (const Branch& branch : branches) {
        SCOPED_TRACE(branch.name);
        DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
        std::string error;
        ASSERT_TRUE(peers.Start(error)) << error;
        std::filesystem::create_directories(kHere);
        const std::string shot = kHere + "/red-hero-" + branch.name + ".png",
                          ring = kHere + "/red-hero-ring-" + branch.name + ".png";
        for (const std::string& file : {shot, ring}) std::filesystem::remove(file);
        const std::string script =
            WriteScript(std::string("red_hero_") + branch.name,
                        "wait-state 17\n"
                        "wait 1\n"
                        "click ImperialCity/Map/StructureContainer/15/Image\n"
                        "expect-shown ImperialCity/OptionView/Cells/345\n"
                        "wait 1\n"
                        "click ImperialCity/OptionView/Cells/345\n"
                        "expect-text RedHeroEntryPanel/circleScrollView/card4/heroName Yun\n"
                        // Liang, in front, is below step 12: a drag to the left
                        // turns Yun in.
                        "expect-gone RedHeroEntryPanel/enterButton\n"
                        "drag RedHeroEntryPanel/circleScrollView -60 0\n"
                        "expect-shown RedHeroEntryPanel/enterButton\n"
                        "wait 1\n"
                        "screenshot " +
                            ring +
                            "\n"
                            "wait 0.5\n"
                            "click RedHeroEntryPanel/enterButton\n"
                            "expect-text " +
                            growth + "heroIcon/heroName [e88d21]Yun[-]\n" + branch.taps +
                            "wait 1\nscreenshot " + shot + "\n");
        const ClientRun run =
            RunClient(peers, "--user demo --script " + script + " --until-state 17 --log-level info",
                      std::string("red_hero_") + branch.name);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("Open Menu : " + std::to_string(branch.menu) + " "), std::string::npos);
        for (const std::string& file : {shot, ring}) EXPECT_GT(std::filesystem::file_size(file), 0u) << file;
    }
}

// A touch on a star of the training map selects it: its name and description show below.
TEST(RedHeroWindowRoadTest, ATouchedTrainingStarIsSelected) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/red-hero-touched-star.png";
    std::filesystem::remove(shot);
    const std::string script =
        WriteScript("red_hero_star_touch",
                    "wait-state 17\n"
                    "wait 1\n"
                    "act red-hero-window 7011\n"
                    "expect-text RedHeroGrowUpPanel/animationObj/train/ui/trainItemName "
                    "Training 3-1\n"
                    "wait 0.6\n"
                    "tap RedHeroGrowUpPanel/animationObj/train/measure/map0/star2\n"
                    "wait 0.6\n"
                    "expect-text RedHeroGrowUpPanel/animationObj/train/ui/trainItemName "
                    "Training 3-3\n"
                    "screenshot " +
                        shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "red_hero_star_touch");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

} // namespace
} // namespace Vek::DevServer
