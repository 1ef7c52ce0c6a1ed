// The home city's hero screens in play, run as a player would: the built client against the
// loopback peers. The main palace opens the lord skills: the equipped Rally leaves its slot
// and flies out, then Bulwark goes into the freed slot and flies in; the cells show the new
// state once the flights end; the lord stands in his clip with the weapon of his rank. The
// tavern shows its costs and the soul-gem board and deals the card of a common recruit; a
// new lord's gold recruits are refused before the campaign's level 1009. The barracks
// researches a level of its vanguard armour, which fills the research pool and floats the
// level's gains. The tavern's
// hero directory lists its famous heroes first, with the skills (and the figure) and the
// bonds of Liang. A lord past the campaign's first chapter recruits ten in gold: the ten
// cards turn one after another, each famous one enlarged until a touch drops it back.

#include "tests/e2e/road/ClientRunKit.h"
#include "tools/devserver/peers/DevPeers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Vek::DevServer {
namespace {

TEST(HeroCityWindowsRoadTest, ALordSkillFliesIntoItsSlotAndTheTavernDealsACommonRecruit) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string skills = kBuild + "/tests/e2e/heroes/lord-skills.png";
    const std::string tavern = kBuild + "/tests/e2e/heroes/tavern.png";
    const std::string tavernBoard = kBuild + "/tests/e2e/heroes/tavern-costs.png";
    const std::string barracks = kBuild + "/tests/e2e/heroes/barracks.png";
    const std::string levelUp = kBuild + "/tests/e2e/heroes/barracks-level-up.png";
    const std::string gains = kBuild + "/tests/e2e/heroes/barracks-gains.png";
    const std::string directory = kBuild + "/tests/e2e/heroes/hero-directory.png";
    const std::string heroSkills = kBuild + "/tests/e2e/heroes/directory-skills.png";
    const std::string heroBonds = kBuild + "/tests/e2e/heroes/directory-bonds.png";
    const auto shots = {skills, tavernBoard, tavern,     barracks, levelUp,
                        gains,  directory,   heroSkills, heroBonds};
    for (const auto& shot : shots) std::filesystem::remove(shot);
    const std::string techs = "BarrackTech/mScrollPanel/pageContainer/Page1/";
    const std::string cells = "MasterSkill/mScrollPanel/cellContainer/";
    const std::string script =
        WriteScript("hero_city_windows",
                    "wait-state 17\n"
                    "wait 1\n"
                    "click ImperialCity/Map/StructureContainer/0/Image\n"
                    "click ImperialCity/OptionView/Cells/16\n"
                    "expect-shown " +
                        cells +
                        "Skill1/fightIcon\n"
                        "expect-text MasterSkill/gridContainer/Grid2/hintLabel 3\n"
                        "expect-shown MasterSkill/rightArrowButton\n"
                        "expect-gone MasterSkill/leftArrowButton\n"
                        "click " +
                        cells +
                        "Skill1\n"
                        "expect-shown MasterSkill/flyImage\n"
                        "expect-gone " +
                        cells +
                        "Skill1/fightIcon\n"
                        "expect-gone MasterSkill/gridContainer/Grid0/iconImage\n"
                        "click " +
                        cells +
                        "Skill3\n"
                        "expect-shown MasterSkill/flyImage\n"
                        "expect-gone MasterSkill/flyImage\n"
                        "expect-shown " +
                        cells +
                        "Skill3/fightIcon\n"
                        "expect-shown MasterSkill/gridContainer/Grid0/iconImage\n"
                        // The lord stands in the clip of his sex, with the weapon of his rank.
                        "expect-sprite MasterSkill/manModel zhugongnanstandfront_0\n"
                        "expect-shown MasterSkill/manModel/weapon\n"
                        "expect-gone MasterSkill/manModel/kingWeapon\n"
                        "screenshot " +
                        skills +
                        "\n"
                        "click MasterSkill/closeButton\n"
                        "expect-gone MasterSkill\n"
                        "click ImperialCity/Map/StructureContainer/10/Image\n"
                        "expect-shown HeroGrogshop/normal_one_btn\n"
                        "expect-text HeroGrogshop/getReward/noticeTipLabel 首次元宝招募必得名将\n"
                        "expect-text HeroGrogshop/itemCommonOnceCost/hintLabel 消耗：\n"
                        "expect-text HeroGrogshop/itemCommonOnceCost/countLabel ×1\n"
                        "expect-text HeroGrogshop/itemCommonOnceCount/hintLabel 拥有：\n"
                        "expect-shown HeroGrogshop/moneyItemView/SoulGem/Count\n"
                        "expect-gone HeroGrogshop/moneyItemView_Gold\n"
                        "expect-text HeroGrogshop/moneyItemView/SoulGem/Count 0\n"
                        "screenshot " +
                        tavernBoard +
                        "\n"
                        "click HeroGrogshop/normal_one_btn\n"
                        "expect-shown HeroGrogshop/Once_left/effectPanel/card0\n"
                        "expect-text HeroGrogshop/Once_left/effectPanel/card0/heroName Ash\n"
                        "wait 0.4\n"
                        "screenshot " +
                        tavern +
                        "\n"
                        "click HeroGrogshop/Once_left/effectPanel/closeBtn\n"
                        "expect-gone HeroGrogshop/Once_left/effectPanel\n"
                        "click HeroGrogshop/dirBtn\n"
                        "expect-shown HeroDir/listPanel/list/heroContainer/Hero101/selectRoll\n"
                        "expect-shown HeroDir/listPanel/list/heroContainer/Hero202\n"
                        "expect-gone HeroDir/listPanel/list/heroContainer/Hero104\n"
                        "expect-text HeroDir/showSkill/card/heroName Liang\n"
                        "screenshot " +
                        directory +
                        "\n"
                        "click HeroDir/goodHeroBtn\n"
                        "expect-shown HeroDir/listPanel/list/heroContainer/Hero104/selectRoll\n"
                        "expect-text HeroDir/showSkill/card/heroName Ash\n"
                        "click HeroDir/greatHeroBtn\n"
                        "click HeroDir/showSkill/giftBtn\n"
                        "expect-shown HDGift/scroll/scrollView/Skill0\n"
                        "expect-sprite HDGift/avatar hero_101_stand_0\n"
                        // A long press shows the skill's tooltip; the release hides it.
                        "press HDGift/scroll/scrollView/Skill0\n"
                        "wait 0.5\n"
                        "expect-shown HDGift/tips/skillTips\n"
                        "screenshot " +
                        heroSkills +
                        "\n"
                        "release HDGift/scroll/scrollView/Skill0\n"
                        "expect-gone HDGift/tips/skillTips\n"
                        "wait 0.4\n"
                        "click HDGift/closeButton\n"
                        "expect-gone HDGift\n"
                        "click HeroDir/showSkill/yokeBtn\n"
                        "expect-shown HDYoke/scrollView/Yoke1\n"
                        "expect-shown HDYoke/scrollView/Yoke0/selectSp\n"
                        "expect-shown HDYoke/yokeContainer/icon0\n"
                        "screenshot " +
                        heroBonds +
                        "\n"
                        "wait 0.4\n"
                        "click HDYoke/closeButton\n"
                        "expect-gone HDYoke\n"
                        "wait 0.4\n"
                        "click HeroDir/closeButton\n"
                        "expect-gone HeroDir\n"
                        "click ImperialCity/Map/StructureContainer/7/Image\n"
                        "click ImperialCity/OptionView/Cells/19\n"
                        "expect-text " +
                        techs +
                        "Tech1/levelLabel 1级\n"
                        "expect-text " +
                        techs +
                        "Tech3/nameLabel Vanguard armour\n"
                        "screenshot " +
                        barracks +
                        "\n"
                        "click " +
                        techs +
                        "Tech3\n"
                        "expect-text BarrackTechUpLevel/upLevelInfoLabel 升至1级Vanguard armour\n"
                        "screenshot " +
                        levelUp +
                        "\n"
                        "click BarrackTechUpLevel/upLevelButton\n"
                        "expect-gone BarrackTechUpLevel\n"
                        "expect-text " +
                        techs +
                        "Tech3/levelLabel 1级\n"
                        "expect-shown BarrackTech/costContainer\n"
                        // The level's gains float up from the cell.
                        "wait 0.6\n"
                        "screenshot " +
                        gains + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "hero_city_windows");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const auto& shot : shots) EXPECT_GT(std::filesystem::file_size(shot), 0u) << shot;
}

TEST(HeroCityWindowsRoadTest, TenGoldRecruitsTurnTheirCardsAndEachFamousOneWaitsForATouch) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    // Gold recruits open past campaign level 1009: the first chapter is behind the demo lord.
    const std::string enlarged = kBuild + "/tests/e2e/heroes/tavern-ten-famous.png";
    const std::string dealt = kBuild + "/tests/e2e/heroes/tavern-ten.png";
    for (const auto& shot : {enlarged, dealt}) std::filesystem::remove(shot);
    const std::string effect = "HeroGrogshop/Ten_right/";
    // The devserver deals its ten gold heroes in order; those of colour 4 and up (by
    // potential: all but Ash, Bao and Fen) fly to the centre and wait there.
    std::string famous;
    for (const char* card : {"card1", "card2", "card3", "card4", "card5", "card8"})
        famous += "expect-shown " + effect + card + "/screenButton\n" + "wait 0.6\n" + "click " + effect +
                  card + "/screenButton\n" + "expect-gone " + effect + card + "\n";
    const std::string script =
        WriteScript("tavern_ten",
                    "wait-state 17\n"
                    "wait 1\n"
                    "click ImperialCity/Map/StructureContainer/10/Image\n"
                    "expect-shown HeroGrogshop/gold_ten_btn\n"
                    "click HeroGrogshop/gold_ten_btn\n"
                    // Short of soul gems: going on makes up the rest in gold.
                    "expect-shown AlertWithButtonView/Buttons/OkButton\n"
                    "click AlertWithButtonView/Buttons/OkButton\n"
                    "expect-shown " +
                        effect +
                        "effectPanel/cardTen\n"
                        "expect-shown " +
                        effect +
                        "card0/screenButton\n"
                        "expect-text " +
                        effect +
                        "card0/cardTurn/cardFront/front/heroName Liang\n"
                        "wait 0.6\n"
                        "screenshot " +
                        enlarged +
                        "\n"
                        "click " +
                        effect +
                        "card0/screenButton\n"
                        "expect-gone " +
                        effect + "card0\n" + famous + "expect-shown " + effect +
                        "effectPanel/cardTen/uipanel\n"
                        "expect-text " +
                        effect +
                        "effectPanel/cardTen/card9/cardTurn/cardFront/front/heroName Fen\n"
                        "wait 0.5\n"
                        "screenshot " +
                        dealt +
                        "\n"
                        "click " +
                        effect +
                        "effectPanel/closeBtn\n"
                        "expect-gone " +
                        effect + "effectPanel\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "tavern_ten");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x128), 1u) << "one recruit of ten went out";
    for (const auto& shot : {enlarged, dealt}) EXPECT_GT(std::filesystem::file_size(shot), 0u) << shot;
}

TEST(HeroCityWindowsRoadTest, ANewLordIsRefusedGoldRecruitsBeforeCampaignLevel1009) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string refused = kBuild + "/tests/e2e/heroes/tavern-gold-refused.png";
    std::filesystem::remove(refused);
    const std::string script =
        WriteScript("tavern_gold_refused",
                    "wait-state 17\n"
                    "wait 1\n"
                    "click ImperialCity/Map/StructureContainer/10/Image\n"
                    "expect-shown HeroGrogshop/gold_ten_btn\n"
                    "click HeroGrogshop/gold_ten_btn\n"
                    "expect-text AlertWithButtonView/Label Pass campaign level 1009 to open gold recruits.\n"
                    "screenshot " +
                        refused +
                        "\n"
                        "click AlertWithButtonView/Buttons/OkButton\n"
                        "expect-gone AlertWithButtonView/Label\n"
                        "expect-gone HeroGrogshop/Ten_right/effectPanel\n");
    const ClientRun run =
        RunClient(peers, "--user rookie --role-name Rookie --script " + script + " --until-state 17",
                  "tavern_gold_refused");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GT(std::filesystem::file_size(refused), 0u);
}

} // namespace
} // namespace Vek::DevServer
