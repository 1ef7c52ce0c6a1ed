// The result window's panel choice, the stars, the experience bar over level-ups and at
// the last level, the loot or shortcut row, the statistics rows, the share request and
// the battle-point watch.

#include "battle/core/model/BattleTypeConfig.h"
#include "battle/core/record/BattleVO.h"
#include "battle/results/BattlePointView.h"
#include "battle/results/BattlePointViewManager.h"
#include "battle/results/BattleResultDataItem.h"
#include "battle/results/BattleResultDataView.h"
#include "battle/results/BattleResultPanel.h"
#include "battle/results/BattleResultPrizes.h"
#include "battle/results/BattleResultView1.h"
#include "battle/results/BattleStatistics.h"
#include "battle/results/ExpBarControl.h"
#include "battle/results/ShareReplayView.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "proto/C_Battle_ReplayShare_0x215.h"
#include "tests/ui/ShippedWindows.h"
#include "tests/widgets/icons/FakeItems.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/HeroContentO.h"
#include "widgets/icons/ItemIcon.h"
#include "widgets/icons/ItemModel.h"
#include "widgets/icons/UIImage.h"

#include "battle/core/data/UnitRecords.h"

#include <gtest/gtest.h>

#include <map>

namespace Vek::Module::Battle {
namespace {

using Engine::GameObject;

// Builds the smallest tree a result panel works on: the star templates, the figure's own UIPanel
// and the lord templates, each at the path constant the panel uses. The tests pass names such as
// Win0 or Fail1, which they later compare with the shown panel.
GameObject* Panel(const std::string& name, GameObject* parent) {
    GameObject* panel = GameObject::Create(name, parent);
    GameObject::Create(BattleResultPanel::kStarsPath, panel);
    GameObject::Create(BattleResultPanel::kStarPath, panel);
    GameObject::Create(BattleResultPanel::kEmptyStarPath, panel);
    GameObject::Create(BattleResultPanel::kFigurePath, panel)->AddComponent<Engine::UIPanel>();
    GameObject* lords = GameObject::Create(BattleResultPanel::kHeroPrefabsPath, panel);
    // A later template of the same sex and outcome wins; a name of no sex is no template.
    for (const char* lord : {"Lord0Win", "Lord1Win", "Lord0Fail", "Lord1Win", "LordXWin"})
        GameObject::Create(lord, lords)->SetLayer(0);
    // Index 3 is the second Lord1Win. Its name is the same as that of index 1, so only the scale
    // of 2 tells a figure made from it apart.
    lords->Children()[3]->SetLocalScale({2.f, 2.f, 2.f});
    // Added last, so the component finds its children already in place.
    panel->AddComponent<BattleResultPanel>();
    return panel;
}

class ResultWindowTest : public ::testing::Test {
protected:
    // The four panels are made before the view is added to their root. The battle keeps only a
    // pointer to the fixture's row, so a test that changes the row changes what the next fill
    // reads.
    ResultWindowTest() {
        GameObject* root = GameObject::Create("BattleResult");
        for (const char* name : {"Win0", "Fail0", "Win1", "Fail1"}) Panel(name, root);
        window = root->AddComponent<BattleResultView1>();
        battle.config = &row;
    }
    // Returns the first active panel, looking through the win panels before the fail panels, or
    // null when all of them are hidden. Two active panels at once would show only as the first of
    // them.
    BattleResultPanel* Shown() {
        for (BattleResultPanel* panel : window->winPanels)
            if (panel->GetGameObject()->ActiveSelf()) return panel;
        for (BattleResultPanel* panel : window->failPanels)
            if (panel->GetGameObject()->ActiveSelf()) return panel;
        return nullptr;
    }
    Engine::Scene scene;
    BattleResultView1* window = nullptr;
    BattleTypeConfig row;
    BattleVO battle;
};

TEST_F(ResultWindowTest, ThePanelFollowsTheResultTypeAndTheOutcome) {
    struct Case {
        int type;
        bool win;
        const char* panel;
    };
    // One window is filled five times without a reset between. Type 2 has no panel, so the null
    // expected last also shows that the panels of the four earlier fills have been hidden again.
    for (const Case& c : {Case{0, true, "Win0"}, Case{0, false, "Fail0"}, Case{1, true, "Win1"},
                          Case{1, false, "Fail1"}, Case{2, true, nullptr}}) {
        row._t(c.type);
        battle.resultVO.isWin = c.win;
        window->NewCreatUIText(battle);
        BattleResultPanel* shown = Shown();
        if (c.panel == nullptr) {
            EXPECT_EQ(shown, nullptr) << c.type;
            continue;
        }
        ASSERT_NE(shown, nullptr) << c.panel;
        EXPECT_EQ(shown->GetGameObject()->Name(), c.panel);
    }
}

// The music stops when the shown panel starts, once, and not for the panels left hidden.
TEST_F(ResultWindowTest, TheShownPanelStopsTheMusicWhenItStarts) {
    int stops = 0;
    // The hook is static and captures a local by reference, so it has to be cleared before the
    // test returns.
    BattleResultPanel::stopMusic = [&stops] { ++stops; };
    battle.resultVO.isWin = true;
    window->NewCreatUIText(battle);
    ASSERT_NE(Shown(), nullptr);
    // The first frame starts the shown panel; the second is there to show that the music is not
    // stopped again.
    scene.RunFrame();
    scene.RunFrame();
    EXPECT_EQ(stops, 1);
    BattleResultPanel::stopMusic = nullptr;
}

// The lord figure is made from the last template of side A's lord's sex and the outcome,
// in place of the one before; without a lord, or without a template for its sex, the
// panel makes none. Closing the result removes it and switches the figure's panel off.
TEST_F(ResultWindowTest, TheLordFigureIsMadeFromTheTemplateOfTheLordsSexAndTheOutcome) {
    // The lord's sex is reached through a chain of plain pointers, from the battle over its data
    // and side A to this record. The cases therefore change only lord.sex and fill the window
    // again.
    MasterData lord;
    LegionData side;
    side.masterData = &lord;
    BattleData data;
    data.legionA = &side;
    battle.battleData = &data;
    row._t(0);
    struct Case {
        int sex;
        bool win;
        const char* made; // null: no figure
    };
    // The last two cases find no template: there is no Lord1Fail, and none for sex 2. Cases share
    // panels, Win0 in the first, second and fifth and Fail0 in the third and fourth, so a later
    // fill meets the figure an earlier one made on the same panel.
    for (const Case& c : {Case{0, true, "Lord0Win"}, Case{1, true, "Lord1Win"}, Case{0, false, "Lord0Fail"},
                          Case{1, false, nullptr}, Case{2, true, nullptr}}) {
        SCOPED_TRACE(std::to_string(c.sex) + (c.win ? " win" : " fail"));
        lord.sex = c.sex;
        battle.resultVO.isWin = c.win;
        window->NewCreatUIText(battle);
        BattleResultPanel* panel = Shown();
        GameObject* figure = panel->GetGameObject()->FindChild(BattleResultPanel::kFigurePath);
        // A frame passes before the children are counted, so the count is taken after the fill's
        // removals and not in the middle of them.
        scene.RunFrame();
        if (c.made == nullptr) {
            EXPECT_EQ(panel->heroObj, nullptr);
            EXPECT_TRUE(figure->Children().empty());
            continue;
        }
        ASSERT_NE(panel->heroObj, nullptr);
        ASSERT_EQ(figure->Children().size(), 1u) << "the figure before is gone";
        EXPECT_EQ(figure->Children()[0], panel->heroObj);
        EXPECT_EQ(panel->heroObj->Name(), c.made);
        EXPECT_TRUE(panel->heroObj->ActiveSelf());
        if (c.sex == 1) {
            EXPECT_FLOAT_EQ(panel->heroObj->LocalScale().x, 2.f) << "the last template of the kind";
        }
    }
    // The last case left the panel without a figure, so one is made again for Hide to remove.
    lord.sex = 0;
    battle.resultVO.isWin = true;
    window->NewCreatUIText(battle);
    BattleResultPanel* panel = Shown();
    ASSERT_NE(panel->heroObj, nullptr);
    // The pointer to the figure has to be null directly after the call, without waiting for a
    // frame.
    panel->Hide();
    EXPECT_EQ(panel->heroObj, nullptr);
    EXPECT_FALSE(panel->GetGameObject()->FindChild(BattleResultPanel::kFigurePath)->ActiveSelf());
    // The side stays and only its lord is taken away, so the panel has to cope with a null record
    // and not just with an unknown sex.
    side.masterData = nullptr;
    window->NewCreatUIText(battle);
    EXPECT_EQ(Shown()->heroObj, nullptr) << "no lord";
}

TEST_F(ResultWindowTest, AWinWithTwoStarsShowsTwoFullAndOneEmptyStar) {
    row._t(0);
    row._s(1);
    battle.resultVO.isWin = true;
    battle.resultVO.star = 2;
    std::vector<std::string> sounds;
    BattleResultPanel::playSound = [&sounds](const char* clip) { sounds.emplace_back(clip); };
    window->NewCreatUIText(battle);
    BattleResultPanel* panel = Shown();
    ASSERT_NE(panel, nullptr);
    // Filling the window has already made the first star, so the three calls below ask for a
    // second, a third and a fourth.
    ASSERT_EQ(panel->starList.size(), 1u);
    panel->PopStar();
    panel->PopStar();
    panel->PopStar(); // a fourth is not made
    ASSERT_EQ(panel->starList.size(), 3u);
    // With star = 2, the stars at index 0 and 1 are full and the one at index 2 is empty. They
    // stand 74 apart: 61, 61 + 74 = 135 and 135 + 74 = 209.
    const char* kinds[] = {"Full", "Full", "Empty"};
    const float xs[] = {61.f, 135.f, 209.f};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(panel->starList[i]->Name(), kinds[i]);
        EXPECT_FLOAT_EQ(panel->starList[i]->LocalPosition().x, xs[i]);
    }
    // One sound for each star made, the small one for the empty star; the refused fourth call
    // plays nothing.
    EXPECT_EQ(sounds, (std::vector<std::string>{"audio_BattleResult_StarBig", "audio_BattleResult_StarBig",
                                                "audio_BattleResult_StarSmall"}));
    BattleResultPanel::playSound = nullptr;
}

TEST_F(ResultWindowTest, ClosingThePanelEndsTheBattleOnceAndClearsTheStatistics) {
    int exits = 0, resets = 0;
    battle.OnBattleExit = [&exits] { ++exits; };
    // This hook is static while OnBattleExit belongs to the battle, so only this one has to be
    // cleared at the end.
    BattleResultView1::resetRecordData = [&resets] { ++resets; };
    battle.resultVO.isWin = true;
    window->NewCreatUIText(battle);
    window->CloseClick();
    // The second click finds the result already closed and may run neither callback again.
    window->CloseClick();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(exits, 1);
    BattleResultView1::resetRecordData = nullptr;
}

class ExpBarTest : public ::testing::Test {
protected:
    // The background's width of 300 is the length of a full bar, against which the tests read the
    // bar's width. Both sprites are made before the control is added. Each finished run adds one
    // to ends.
    ExpBarTest() {
        GameObject* root = GameObject::Create("Exp");
        GameObject::Create(ExpBarControl::kBackgroundPath, root)
            ->AddComponent<Engine::UISprite>()
            ->width(300);
        GameObject::Create(ExpBarControl::kBarPath, root)->AddComponent<Engine::UISprite>();
        bar = root->AddComponent<ExpBarControl>();
        bar->onExpCompelet = [this] { ++ends; };
    }
    // Steps the bar at 60 frames a second until isClick turns false, which marks the end of its
    // growth. The cap of 2000 frames keeps a bar that does not finish from hanging the test; the
    // check of ends then fails instead.
    void Run() {
        for (int frame = 0; frame < 2000 && bar->isClick; ++frame) bar->Step(1.f / 60.f);
    }
    Engine::Scene scene;
    ExpBarControl* bar = nullptr;
    BattleVO battle;
    int ends = 0;
};

TEST_F(ExpBarTest, AGainOverTwoLevelsLevelsUpTwiceAndKeepsWhatExceedsBothNeeds) {
    // The key is the level to be reached, so a lord of level 1 looks up level 2.
    const std::map<int, double> table{{2, 100.0}, {3, 100.0}, {4, 200.0}};
    bar->levelExp = [&table](int level) -> std::optional<double> {
        const auto row = table.find(level);
        return row != table.end() ? std::optional(row->second) : std::nullopt;
    };
    std::vector<std::string> sounds;
    bar->playSound = [&sounds](const char* clip) { sounds.emplace_back(clip); };
    battle.preLevel = 1;
    battle.preExp = 50;
    battle.getExp = 300;
    // UpdateExp writes the level reached back into battle.preLevel. From level 1 with 50 + 300 =
    // 350, the first level-up takes 100 and leaves 250, the second takes 100 and leaves 150. That
    // is short of the 200 for level 4, so the level stays 3 and the bar ends at 150 / 200 of 300,
    // which is 225.
    bar->UpdateExp(battle);
    Run();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(bar->levelUps, 2);
    EXPECT_EQ(sounds, (std::vector<std::string>(2, "audio_BattleResult_MyHeroUpLevel")))
        << "one per level-up";
    EXPECT_EQ(battle.preLevel, 3);
    // 50 + 300 - 100 - 100 = 150 of level 4's 200.
    EXPECT_NEAR(bar->upTotalBarWidth, 225.f, 0.5f);
}

TEST_F(ExpBarTest, TheLastLevelEndsTheBarFullAndTheResultGoesOn) {
    bar->levelExp = [](int level) -> std::optional<double> {
        if (level == 2) return 100.0;
        if (level == 3) return 0.0; // no experience needed: the table's end
        return std::nullopt;
    };
    battle.preLevel = 1;
    battle.preExp = 0;
    battle.getExp = 500;
    // The 500 pay the 100 for level 2. The next need is 0, which ends the growth with a full bar
    // at level 2 instead of levelling up without end on a need of nothing.
    bar->UpdateExp(battle);
    Run();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(battle.preLevel, 2);
    EXPECT_FLOAT_EQ(bar->fillAmount, 1.f);

    // A missing entry ends the bar as a need of 0 does. The lookup for level 6 gives nothing, so
    // the level stays 5, and ends rises to 2 because the counter runs on from the first half of
    // the test.
    battle.preLevel = 5; // no entry at all for the next level
    bar->UpdateExp(battle);
    Run();
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(battle.preLevel, 5);
}

// The shipped result window: after a defeat, the lord's experience bar grows over the
// panel's experience strip, and the panel's prizes and shortcuts follow once it is full.
TEST(ShippedResultWindowTest, ADefeatsShortcutsFollowTheLordsExperienceBar) {
    Engine::Scene scene;
    scene.MakeActive();
    // Time moves only when the test advances this clock, so the growth does not depend on how fast
    // the test runs.
    auto clock = Engine::Time::UseVirtualClock();
    // The classes are registered under their names before the window is instantiated, so that the
    // components named in the shipped template can be made; the GetComponent call below relies on
    // it.
    UI::RegisterTemplateComponent<BattleResultView1>("Vek.Module.Battle.BattleResultView1");
    UI::RegisterTemplateComponent<BattleResultPanel>("Vek.Module.Battle.BattleResultPanel");
    UI::RegisterTemplateComponent<BattleResultPrizes>("Vek.Module.Battle.BattleResultPrizes");
    UI::RegisterTemplateComponent<ExpBarControl>("Vek.Module.Battle.ExpBarControl");
    GameObject* window = Vek::Testing::InstantiateShippedWindow("BattleResult");
    ASSERT_NE(window, nullptr);
    GameObject* fail = window->FindChild("Fail0");
    // The test fills the panel directly and not through BattleResultView1, so it has to switch the
    // panel on itself.
    fail->SetActive(true);
    auto* panel = fail->GetComponent<BattleResultPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->expBar, nullptr) << "the experience strip is a bar that grows";
    BattleTypeConfig row;
    row._s(1); // a result that shows its stars and the lord's experience
    BattleVO battle;
    battle.config = &row;
    battle.preLevel = 1;
    battle.preExp = 20;
    battle.getExp = 60;
    // Level 2 needs 100 and the lord comes to 20 + 60 = 80, so the bar grows without a level-up.
    // Other levels have no entry.
    panel->levelExp = [](int level) -> std::optional<double> {
        return level == 2 ? std::optional(100.0) : std::nullopt;
    };
    panel->NewCreatUIText(battle, &row);
    panel->PlayStarAnimation();
    EXPECT_FALSE(fail->FindChild("Prizes")->ActiveSelf()) << "the bar grows first";
    // The clock is advanced before each frame, so the frame sees the new time. The limit of 600
    // frames is 10 seconds of virtual time.
    for (int frame = 0; frame < 600 && panel->expBar->isClick; ++frame) {
        clock->Advance(1.0 / 60.0);
        scene.RunFrame();
    }
    // Tells a bar that has finished from a loop that merely ran into its limit.
    EXPECT_FALSE(panel->expBar->isClick);
    EXPECT_TRUE(fail->FindChild("Prizes")->ActiveSelf());
    Engine::Object::DestroyImmediate(window);
}

// Every panel of the shipped window fades its buttons in when it is filled: over 1 s after a
// battle without loot, over 2 s after one with loot, from transparent to opaque.
TEST(ShippedResultWindowTest, EachPanelsButtonsFadeInOverOneSecondWithoutLootAndTwoWithIt) {
    Engine::Scene scene;
    scene.MakeActive();
    auto clock = Engine::Time::UseVirtualClock();
    UI::RegisterTemplateComponent<BattleResultView1>("Vek.Module.Battle.BattleResultView1");
    UI::RegisterTemplateComponent<BattleResultPanel>("Vek.Module.Battle.BattleResultPanel");
    UI::RegisterTemplateComponent<BattleResultPrizes>("Vek.Module.Battle.BattleResultPrizes");
    UI::RegisterTemplateComponent<ExpBarControl>("Vek.Module.Battle.ExpBarControl");
    GameObject* window = Vek::Testing::InstantiateShippedWindow("BattleResult");
    ASSERT_NE(window, nullptr);
    // Only whether loots is empty separates the two cases; a single loot word is enough for the
    // longer fade.
    struct Case {
        std::vector<std::uint64_t> loots;
        double seconds;
    };
    for (const char* name : {"Win0", "Fail0", "Win1", "Fail1"}) {
        for (const Case& c : {Case{{}, 1.0}, Case{{(3u << 16) | 7u}, 2.0}}) {
            GameObject* shown = window->FindChild(name);
            shown->SetActive(true);
            auto* panel = shown->GetComponent<BattleResultPanel>();
            // The replay button stands for the whole group: its final alpha is what the test
            // follows through the fade.
            auto* replay = shown->GetComponentAt<Engine::UISprite>(BattleResultPanel::kReplayPath);
            ASSERT_NE(replay, nullptr) << name << ": the replay button sits in the button group";
            BattleVO battle;
            battle.resultVO.loots = c.loots;
            // The fill is given no config row, so the fade has to work without one. Directly after
            // it, before any frame has run, the button must be fully transparent.
            panel->NewCreatUIText(battle, nullptr);
            EXPECT_FLOAT_EQ(replay->finalAlpha(), 0.f) << name;
            // Half of the fade is about 30 frames for 1 s and 60 for 2 s. The sum of sixtieths is
            // rounded, so one frame more may run; the tolerance of 0.05 leaves room for that.
            for (double at = 0.0; at < c.seconds / 2.0; at += 1.0 / 60.0) {
                clock->Advance(1.0 / 60.0);
                scene.RunFrame();
            }
            EXPECT_NEAR(replay->finalAlpha(), 0.5f, 0.05f)
                << name << " halfway through " << c.seconds << " s";
            // The second half gets 0.1 s more, so that rounding cannot stop the loop just before
            // the fade is over.
            for (double at = 0.0; at < c.seconds / 2.0 + 0.1; at += 1.0 / 60.0) {
                clock->Advance(1.0 / 60.0);
                scene.RunFrame();
            }
            EXPECT_FLOAT_EQ(replay->finalAlpha(), 1.f) << name;
            // The next case fills the same panel again, so its fade has to begin at 0 although
            // this one ended opaque.
            shown->SetActive(false);
        }
    }
    Engine::Object::DestroyImmediate(window);
}

// A loot word the item tables do not know is logged and skipped: the next icon takes its
// place, while its fade still waits by the word's place in the loot.
TEST(ResultPrizesTest, ADefeatShowsTheShortcutsAndAWinItsLootAsItemIconsWithoutSingleCounts) {
    Engine::Scene scene;
    GameObject* root = GameObject::Create("Prizes");
    GameObject* item = GameObject::Create(BattleResultPrizes::kItemTemplatePath, root);
    item->AddComponent<Engine::UISprite>();
    item->AddComponent<CommonUI::ItemIcon>();
    GameObject* menus = GameObject::Create(BattleResultPrizes::kMenusPath, root);
    // Each menu's label carries the menu's own name, which lets the test tell later which menu was
    // placed in the row.
    for (const char* name : {"Menu35", "Menu92", "Menu6", "Menu7"})
        GameObject::Create(BattleResultPrizes::kLabelPath, GameObject::Create(name, menus))
            ->AddComponent<Engine::UILabel>()
            ->text(std::string("to ") + name);
    auto* prizes = root->AddComponent<BattleResultPrizes>();
    // The panel numbers are read from the names of the menu objects, Menu35 giving 35, and stay in
    // the order of the children.
    EXPECT_EQ(prizes->openPanels, (std::vector<int>{35, 92, 6, 7}));
    std::map<std::uint64_t, std::shared_ptr<CommonUI::Testing::FakeItem>> known;
    // The two known words hold 1 and 3 pieces, one for each way of treating the count.
    for (const auto& [word, pieces] : {std::pair{0x10007ull, 1}, std::pair{0x30009ull, 3}}) {
        known[word] = std::make_shared<CommonUI::Testing::FakeItem>();
        known[word]->count = pieces;
    }
    // Returns null for a word that is not in the map, which is how the prizes learn that an item
    // is unknown. The hook is static and refers to the local map, so it is cleared at the end of
    // the test.
    BattleResultPrizes::itemOf = [&known](std::uint64_t word) -> std::shared_ptr<CommonUI::Item> {
        const auto found = known.find(word);
        return found != known.end() ? found->second : nullptr;
    };
    BattleResultVO outcome;
    // The unknown word stands in the middle, so the place in the loot and the place in the row
    // differ for the word after it: index 2 in the loot, index 1 among the icons.
    outcome.loots = {0x10007u, 0x1000Au, 0x30009u};
    // The second argument separates the kinds of battle, 0 for PvE and 1 for PvP. A PvE defeat
    // shows three of the four shortcuts even though this outcome carries loot.
    prizes->SetBattleResult(outcome, 0);
    EXPECT_EQ(prizes->menuList.size(), 3u) << "a PvE defeat";
    EXPECT_FLOAT_EQ(prizes->menuList[2]->LocalPosition().x, 164.f);
    EXPECT_EQ(prizes->menuList[1]->GetComponentAt<Engine::UILabel>(BattleResultPrizes::kLabelPath)->text(),
              "to Menu92");
    // The same defeat in PvP shows the loot instead, two icons for three words.
    prizes->SetBattleResult(outcome, 1);
    EXPECT_EQ(prizes->itemList.size(), 2u) << "a PvP defeat with loot";
    outcome.isWin = true;
    prizes->SetBattleResult(outcome, 0);
    ASSERT_EQ(prizes->itemList.size(), 2u);
    auto* single = prizes->itemList[0]->GetComponent<CommonUI::ItemIcon>();
    auto* three = prizes->itemList[1]->GetComponent<CommonUI::ItemIcon>();
    ASSERT_NE(single, nullptr);
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(single->MItem(), known[0x10007]);
    EXPECT_EQ(three->MItem(), known[0x30009]);
    // The hide flag is a set of bits, and only the ItemCount bit is tested. It is set for the
    // single piece and clear for the three.
    EXPECT_NE(single->ItmHideFlag() & CommonUI::ItemCount, 0) << "a single piece shows no count";
    EXPECT_EQ(three->ItmHideFlag() & CommonUI::ItemCount, 0);
    EXPECT_TRUE(three->ToolTipsEnable());
    EXPECT_TRUE(three->AutoRefresh());
    EXPECT_EQ(three->iconEffect, CommonUI::RollNumber);
    EXPECT_FLOAT_EQ(prizes->itemList[1]->LocalPosition().x, 113.f);
    // The delay follows the word's index 2 in the loot, while the position of 113 above follows
    // the icon's index 1 in the row.
    EXPECT_FLOAT_EQ(prizes->itemList[1]->GetComponent<Engine::TweenAlpha>()->delay, 0.4f);
    BattleResultPrizes::itemOf = nullptr;
}

TEST(BattleStatisticsTest, StepsSharesAndCaptions) {
    EXPECT_FLOAT_EQ(BattleStatistics::Step(2, 5), 105.f);
    EXPECT_FLOAT_EQ(BattleStatistics::Step(1, 8), 68.f);
    // A share keeps one decimal, as in 33.3%, but a whole percentage is written without it.
    EXPECT_EQ(BattleStatistics::Share(1, 3), "33.3%");
    EXPECT_EQ(BattleStatistics::Share(1, 2), "50%");
    // A side without any value gives 0 and does not divide by its total of 0.
    EXPECT_EQ(BattleStatistics::Share(0, 0), "0%");
    EXPECT_EQ(BattleStatistics::Fraction(0, 0), 0.f);

    BattleStatistics::Units units;
    // Eight units of side 0 without hero records; only the last has kind 1, which the caption
    // below turns into a prefix.
    for (int id = 1; id <= 8; ++id) units[0][id] = {nullptr, "hero" + std::to_string(id), id == 8 ? 1 : 0};
    // Seven units are worth 10 and hero8 is worth 50, so it moves from the last place to the
    // first, and the total each row is measured against is 7 * 10 + 50 = 120.
    const auto rows =
        BattleStatistics::Rows(units, [](int id) { return static_cast<std::int64_t>(id == 8 ? 50 : 10); });
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[0].name, "hero8") << "the largest value first";
    EXPECT_EQ(BattleStatistics::Caption(rows[0].kind, rows[0].name), "军械 hero8");
    EXPECT_EQ(rows[1].name, "hero1") << "ties keep their registration order";
    // The rows go down by the step for eight rows, 68: the first lies at -33 and the third at -33
    // - 2 * 68 = -169.
    EXPECT_FLOAT_EQ(rows[0].y, -33.f);
    EXPECT_FLOAT_EQ(rows[2].y, -169.f);
    EXPECT_EQ(rows[0].total, 120);
}

class HeadOfGuan : public CommonUI::IHeadHero {
public:
    std::uint32_t uid() const override { return 1; }
    std::string htmlName() const override { return "Guan"; }
    // The only value of this record the test looks for; it has to arrive as the asset name of the
    // row's icon.
    std::string AssetHead() const override { return "Head_Guan"; }
    int color() const override { return 3; }
    int darkHeroDestiny() const override { return 0; }
    int type() const override { return 0; }
    CommonUI::HeroState state() const override { return CommonUI::HeroState::Idle; }
    int starLevel() const override { return 0; }
    int starColor() const override { return 0; }
};

// The statistics rows come from each holder's own template, carry the hero's head, and
// show the share of the side's total and the value; a unit without a hero record keeps
// an empty head.
TEST(BattleResultDataViewTest, EachSideFillsItsOwnRowTemplateWithTheHeroHeadShareAndValue) {
    Engine::Scene scene;
    GameObject* window = GameObject::Create("BattleResultData");
    // Makes a row template at a path of the form holder/row. The part before the first slash must
    // already exist below the window, because it is looked up and not created, so the holders are
    // made before this is called.
    const auto row = [window](const std::string& path) {
        const std::size_t slash = path.find('/');
        GameObject* prefab =
            GameObject::Create(path.substr(slash + 1), window->FindChild(path.substr(0, slash)));
        // The icon lies below the hero object, where the checks look for it as Hero/Icon.
        GameObject* hero = GameObject::Create(BattleResultDataItem::kHeroPath, prefab);
        hero->AddComponent<CommonUI::HeroContentO>();
        GameObject::Create("Icon", hero)->AddComponent<CommonUI::UIImage>();
        for (const char* label : {BattleResultDataItem::kNamePath, BattleResultDataItem::kSharePath,
                                  BattleResultDataItem::kValuePath})
            GameObject::Create(label, prefab)->AddComponent<Engine::UILabel>();
        GameObject::Create(BattleResultDataItem::kBarPath, prefab)
            ->AddComponent<Engine::UISprite>()
            ->width(100);
        prefab->AddComponent<BattleResultDataItem>();
    };
    GameObject::Create("Rows", GameObject::Create(BattleResultDataView::kPvePath, window));
    GameObject* pvp = GameObject::Create(BattleResultDataView::kPvpPath, window);
    GameObject::Create("Mine", pvp);
    GameObject::Create("Enemy", pvp);
    for (const char* path : {BattleResultDataView::kPrefabPvePath, BattleResultDataView::kPrefabMinePath,
                             BattleResultDataView::kPrefabEnemyPath})
        row(path);
    // Marks the enemy template. The other templates have no sprite on their root, so a sprite
    // found on the enemy's row proves which template it was copied from.
    window->FindChild(BattleResultDataView::kPrefabEnemyPath)->AddComponent<Engine::UISprite>()->color =
        Engine::Color{1.f, 0.f, 0.f, 1.f};
    auto* view = window->AddComponent<BattleResultDataView>();
    // One unit on each side: a hero with a record on side 0, and on side 1 a unit of kind 1
    // without a record.
    BattleResultDataView::units = [] {
        BattleStatistics::Units units;
        units[0][1] = {std::make_shared<HeadOfGuan>(), "Guan", 0};
        units[1][2] = {nullptr, "Ram", 1};
        return units;
    };
    // Unit 1 is worth 1 and unit 2 is worth 3. Each side is totalled by itself, so the own row
    // shows 1 of 1 = 100% and not 1 of 4 = 25%.
    BattleResultDataView::valueOf = [](int id, int) -> std::int64_t { return id == 1 ? 1 : 3; };
    view->restTab(0);
    GameObject* mine = window->FindChild(BattleResultDataView::kScrollMinePath);
    GameObject* enemy = window->FindChild(BattleResultDataView::kScrollEnemyPath);
    ASSERT_EQ(mine->Children().size(), 1u);
    ASSERT_EQ(enemy->Children().size(), 1u);
    GameObject* own = mine->Children()[0];
    EXPECT_EQ(own->GetComponentAt<CommonUI::UIImage>("Hero/Icon")->LoadAssetName(), "Head_Guan");
    EXPECT_EQ(own->GetComponentAt<Engine::UILabel>(BattleResultDataItem::kSharePath)->text(), "100%");
    GameObject* foe = enemy->Children()[0];
    EXPECT_NE(foe->GetComponent<Engine::UISprite>(), nullptr) << "the enemy side's own template";
    EXPECT_EQ(foe->GetComponentAt<Engine::UILabel>(BattleResultDataItem::kNamePath)->text(), "军械 Ram");
    EXPECT_EQ(foe->GetComponentAt<CommonUI::UIImage>("Hero/Icon")->LoadAssetName(), "");
    EXPECT_EQ(foe->GetComponentAt<Engine::UILabel>(BattleResultDataItem::kValuePath)->text(), "3");
    // Both providers are static and would otherwise still feed views made in later tests.
    BattleResultDataView::units = nullptr;
    BattleResultDataView::valueOf = nullptr;
}

class ShareTest : public ::testing::Test {
protected:
    ShareTest() {
        GameObject* root = GameObject::Create("ShareReplay");
        share = root->AddComponent<ShareReplayView>();
        // The hook keeps only the message id of each request. It captures the fixture, so the
        // destructor has to clear it together with ownPlayer.
        ShareReplayView::send = [this](const Core::PB::C_Battle_ReplayShare_0x215& request) {
            sent.push_back(request.msgId);
        };
        ShareReplayView::ownPlayer = [] {
            auto own = std::make_shared<CommonUI::CommonPlayer>();
            own->name = "me";
            own->faction = 1;
            return own;
        };
    }
    ~ShareTest() override {
        ShareReplayView::send = nullptr;
        ShareReplayView::ownPlayer = nullptr;
    }
    Engine::Scene scene;
    ShareReplayView* share = nullptr;
    std::vector<std::uint32_t> sent;
};

TEST_F(ShareTest, TheChannelRidesInTheHighByteAndTheLeftPlayerIsTheReplaysSideZero) {
    // The high byte holds the channel plus one and the low bytes hold the message number: 913 is
    // 0x391, so channel 0 gives 0x01000391 and channel 2 gives 0x03000391.
    EXPECT_EQ(ShareReplayView::PackMessageId(0, 913), 0x01000391u);
    EXPECT_EQ(ShareReplayView::PackMessageId(2, 913), 0x03000391u);
    auto other = std::make_shared<CommonUI::CommonPlayer>();
    other->name = "s2%rival";
    other->faction = 2;
    // Here side is the own player's side and isWin the own result. With the own player on side 1,
    // the other one becomes side 0, and result, which tells how side 0 fared, is the opposite of
    // isWin.
    share->Share(913, CommonReplayVO{.player = other, .replayId = 77, .side = 1, .isWin = true});
    EXPECT_EQ(share->side0, other);
    EXPECT_FALSE(share->result) << "the own side 1 won: side 0 lost";
    const auto request = share->BuildRequest(2);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->battleId, 77u);
    EXPECT_EQ(request->iparam, (std::vector<std::uint32_t>{2, 0, 1, 0, 0}));
    EXPECT_EQ(request->sparam.size(), 2u);
    // Clicking builds the request again and sends it once, with the message id packed for channel
    // 2.
    share->OnClickShare(2);
    EXPECT_EQ(sent, std::vector<std::uint32_t>{0x03000391u});
}

TEST_F(ShareTest, AShareWithAMissingPlayerSendsNothing) {
    // The left player is null. BuildRequest then returns nothing, and a click has to stop there
    // and not send a half-filled request.
    share->Share(913, nullptr, std::make_shared<CommonUI::CommonPlayer>(), 5, true);
    EXPECT_FALSE(share->BuildRequest(0));
    share->OnClickShare(0);
    EXPECT_TRUE(sent.empty());
}

// The battle-point pop-up plays in before its number counts up from the old total, and
// plays out before it closes.
TEST(BattlePointPopUpTest, TheNumberCountsUpOnceThePopUpHasPlayedInAndThePopUpPlaysOut) {
    Engine::Scene scene;
    // The test drives the time itself, so it decides how far each clip has played when it looks at
    // the label.
    auto clock = std::make_shared<Engine::VirtualClockSource>();
    Engine::Time::SetClockSource(clock);
    Engine::GameObject* root = Engine::GameObject::Create("BattlePoint");
    auto* label =
        Engine::GameObject::Create(BattlePointView::kPointsPath, root)->AddComponent<Engine::UILabel>();
    auto* animation = root->AddComponent<Engine::Animation>();
    // Playback does not start by itself, so a running clip must have been started by the view.
    animation->playAutomatically = false;
    animation->clips = {{BattlePointView::kShowAnimation, 0.25f}, {BattlePointView::kHideAnimation, 0.25f}};
    auto* view = root->AddComponent<BattlePointView>();
    BattlePointView::currentTotal = [] { return std::uint64_t{1350}; };
    view->Show();
    // The text given is the old total, 1200, from which the number counts; the target of 1350
    // comes from currentTotal.
    view->SetText("1200");
    EXPECT_TRUE(animation->isPlaying());
    EXPECT_EQ(animation->clipName, BattlePointView::kShowAnimation);
    scene.RunFrames(*clock, 2);
    EXPECT_EQ(label->text(), "1200") << "no count while the pop-up plays in";
    // Runs until the target is shown, at most 120 frames, so a count that gets stuck fails the
    // check below and does not hang.
    for (int frame = 0; frame < 120 && label->text() != "1350"; ++frame) scene.RunFrames(*clock, 1);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_EQ(label->text(), "1350");

    view->playHide();
    EXPECT_TRUE(animation->isPlaying());
    EXPECT_EQ(animation->clipName, BattlePointView::kHideAnimation);
    // The provider and the clock source are static and are put back for the tests that follow.
    BattlePointView::currentTotal = nullptr;
    Engine::Time::SetClockSource(nullptr);
}

TEST(BattlePointWatchTest, ARiseOpensThePopUpOnceAFallIsRememberedSilently) {
    Engine::Signal<> changed;
    std::uint64_t total = 1200;
    bool started = true;
    std::vector<std::uint64_t> opened;
    BattlePointViewManager watch;
    watch.currentTotal = [&total] { return total; };
    watch.gameStarted = [&started] { return started; };
    watch.openPopup = [&opened](std::uint64_t old) { opened.push_back(old); };
    watch.pointsChangeSignal = &changed;
    // The hooks and the signal are set before this call, which takes the total of 1200 as the
    // starting point and begins to listen.
    watch.Initialize();
    total = 1350;
    changed.Dispatch();
    // The second signal brings the same total of 1350, which is no rise any more, so the pop-up
    // has opened once and was given the old total.
    changed.Dispatch();
    EXPECT_EQ(opened, std::vector<std::uint64_t>{1200});
    total = 1300;
    changed.Dispatch();
    EXPECT_EQ(opened.size(), 1u);
    // The 1500 reported outside the game must not be remembered. Otherwise the 1400 that follows
    // would count as a fall and open nothing; measured against 1300 it is a rise, and the pop-up
    // gets 1300 as the old total.
    started = false;
    total = 1500;
    changed.Dispatch();
    EXPECT_EQ(watch.totalBattlePoints, 1300u) << "outside the game the signal is ignored";
    started = true;
    total = 1400;
    changed.Dispatch();
    EXPECT_EQ(opened, (std::vector<std::uint64_t>{1200, 1300}));
    // After the logout even a rise to 2000 has no effect.
    watch.Logout();
    total = 2000;
    changed.Dispatch();
    EXPECT_EQ(opened.size(), 2u);
}

} // namespace
} // namespace Vek::Module::Battle
