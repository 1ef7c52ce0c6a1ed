// The hero directory's layout and lists: seven heads at their places in a container of
// 414, the tavern row choosing the heroes of each tab, the skills window's two columns and
// the skills the player's level shows (no dark skill without its constant), the bond
// diagram's points by member count and its burst on activation, a bonds window for a hero
// without bonds, and a long-pressed skill's tooltip.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "heroes/bonds/YokeVO.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/SkillVO.h"
#include "heroes/directory/DirectoryRules.h"
#include "heroes/directory/HDGiftView.h"
#include "heroes/directory/HDHeroSkillItem.h"
#include "heroes/directory/HDYokeView.h"
#include "heroes/directory/HeroDirManager.h"
#include "heroes/window/HeroPanelTips.h"
#include "widgets/controls/PressControls.h"

#include "widgets/controls/ColorEffect.h"

#include <gtest/gtest.h>

#include <any>
#include <cstring>

namespace Vek::Module::Hero {
namespace {

using Engine::GameObject;
using Engine::Vector3;

std::shared_ptr<HeroDirVo> Entry(int id, int potential) {
    auto hero = std::make_shared<HeroInfo>();
    hero->config.id(id);
    hero->config.potential(potential);
    return std::make_shared<HeroDirVo>(std::move(hero));
}

// Columns step by 115 and rows by 112, so index 5 is column 2 of row 1: 87 + 2 * 115 = 317 across
// and -95 - 112 = -207 down.
TEST(HeroDirectoryTest, SevenHeadsStandThreeToARowInAContainerOf414) {
    const Vector3 expected[] = {{87.f, -95.f, 0.f},  {202.f, -95.f, 0.f},  {317.f, -95.f, 0.f},
                                {87.f, -207.f, 0.f}, {202.f, -207.f, 0.f}, {317.f, -207.f, 0.f},
                                {87.f, -319.f, 0.f}};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(HeadPosition(i), expected[i]) << i;
    // Seven heads need three rows: 190 with the first row plus 2 * 112 makes 414. An empty list
    // does not follow that step, which would give 78; it keeps 120.
    EXPECT_EQ(ContainerHeight(7), 414);
    EXPECT_EQ(ContainerHeight(3), 190);
    EXPECT_EQ(ContainerHeight(0), 120); // the title alone
}

TEST(HeroDirectoryTest, TheTavernRowChoosesTheHeroesAndTheModeTheirFame) {
    // Hero 109 has a potential of 150 but is absent from the tavern row, so it must appear in
    // neither tab. Hero 107 sits on the boundary: exactly 100 still belongs to the second tab.
    const std::vector<std::shared_ptr<HeroDirVo>> entries = {Entry(101, 160), Entry(104, 80), Entry(105, 180),
                                                             Entry(107, 100), Entry(109, 150)};
    // TabHeroes returns plain pointers, so entries has to keep the records alive. Comparing id
    // vectors checks the order as well as the content.
    auto ids = [&entries](const std::vector<int>& tavern, bool mode) {
        std::vector<int> listed;
        for (HeroDirVo* vo : TabHeroes(entries, tavern, mode))
            listed.push_back(static_cast<int>(vo->heroInfo->config.id()));
        return listed;
    };
    const std::vector<int> tavern = {101, 104, 105, 107};
    EXPECT_EQ(ids(tavern, false), (std::vector<int>{101, 105})); // famous first: potential above 100
    EXPECT_EQ(ids(tavern, true), (std::vector<int>{104, 107}));
    EXPECT_TRUE(ids({}, false).empty()); // no tavern row: empty in both tabs
}

TEST(HeroDirectoryTest, SevenSkillsStandInTwoColumns) {
    // Even indices go left and odd ones right, 215 apart, and rows drop by 95: index 6 is row 3 on
    // the left, 75 - 3 * 95 = -210.
    const Vector3 expected[] = {{-199.f, 75.f, 0.f},  {16.f, 75.f, 0.f},     {-199.f, -20.f, 0.f},
                                {16.f, -20.f, 0.f},   {-199.f, -115.f, 0.f}, {16.f, -115.f, 0.f},
                                {-199.f, -210.f, 0.f}};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(SkillPosition(i), expected[i]) << i;
}

TEST(HeroDirectoryTest, TheLevelShowsLineSkillsAndGiftsAndTheDarkSkillNeedsItsConstant) {
    // The sort ids decide the order of the result: the gifts go in as gift2, gift1 and must come
    // out as 2 before 3.
    SkillVO main, legend, dark, gift1, gift2;
    main.sortId = 1;
    legend.sortId = 5;
    dark.sortId = 6;
    gift1.sortId = 2;
    gift2.sortId = 3;
    DirectorySkillSource source;
    source.main = &main;
    source.lines[0] = &legend;
    source.lines[5] = &dark;
    source.steps = {&gift2, &gift1};
    // Row 10 asks for level 40 and the other rows for 20. At level 30 the legend skill is held
    // back while the dark skill is listed; at 40 it appears, so a level equal to the limit is
    // enough.
    const auto limits = [](int row) -> std::optional<int> { return row == 10 ? 40 : 20; };
    EXPECT_EQ(DirectorySkills(source, 30, limits, true),
              (std::vector<SkillVO*>{&main, &gift1, &gift2, &dark}));
    // The test never activates the dark skill itself; the record must read as activated once it
    // has been listed.
    EXPECT_TRUE(dark.activated());
    EXPECT_EQ(DirectorySkills(source, 30, limits, false), (std::vector<SkillVO*>{&main, &gift1, &gift2}));
    EXPECT_EQ(DirectorySkills(source, 40, limits, false),
              (std::vector<SkillVO*>{&main, &gift1, &gift2, &legend}));
    // A missing limit must not count as zero: the line skills stay out even with the dark constant
    // present. The main skill needs no limit.
    source.steps.clear();
    EXPECT_EQ(DirectorySkills(
                  source, 9, [](int) { return std::optional<int>{}; }, true),
              (std::vector<SkillVO*>{&main}));
}

TEST(HeroDirectoryTest, ALongPressedSkillShowsItsTooltipAboveTheItemUntilReleased) {
    Engine::Scene scene;
    scene.MakeActive();
    GameObject* window = GameObject::Create("HDGift");
    GameObject* tips = GameObject::Create(HDGiftView::kTipsPath, window);
    GameObject* tipsTemplate = GameObject::Create(HeroPanelTips::kSkillTipsTemplate, tips);
    tipsTemplate->AddComponent<HeroSkillToolTips>();
    GameObject::Create("sprite", tipsTemplate)->AddComponent<Engine::UISprite>();
    tipsTemplate->SetActive(false);
    auto* panel = tips->AddComponent<HeroPanelTips>();
    GameObject* list = GameObject::Create("scrollView", window);
    // The tooltip lives outside the list, so the item's place has to be carried over: -100 + 10 =
    // -90 across, and 50 - 20 = 30 up, which the lift of 60 turns into 90.
    list->SetLocalPosition({10.f, -20.f, 0.f});
    GameObject* skillObject = GameObject::Create("Skill0", list);
    skillObject->SetLocalPosition({-100.f, 50.f, 0.f});
    auto* item = skillObject->AddComponent<HDHeroSkillItem>();
    SkillVO skill;
    skill.name = "Strike";
    item->Data(&skill);
    item->tips = panel;

    // The test adds no press handler, so the one found here came with the skill item. Calling its
    // callbacks directly needs neither input nor a frame.
    auto* pressed = skillObject->GetComponent<Widgets::LongPressedHandler>();
    ASSERT_NE(pressed, nullptr);
    pressed->OnLongPressHandler();
    HeroSkillToolTips* shown = panel->skillTips();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->GetGameObject()->ActiveSelf());
    // Without a description the background is 120 high: raised by 60 over the item's place.
    EXPECT_EQ(shown->GetGameObject()->LocalPosition(), (Vector3{-90.f, 90.f, 0.f}));
    pressed->OnPressUpHandler();
    EXPECT_FALSE(shown->GetGameObject()->ActiveSelf());
}

TEST(HeroDirectoryTest, ASkillItemDrawsItsRecordAndFollowsOnlyTheLatest) {
    Engine::Scene scene;
    scene.MakeActive();
    GameObject* skillObject = GameObject::Create("Skill0");
    GameObject::Create("skillName", skillObject)->AddComponent<Engine::UILabel>();
    auto* effect = skillObject->AddComponent<Widgets::ColorEffect>();
    effect->ToGray(true, 0.5f, 0.17857149f);
    auto* item = skillObject->AddComponent<HDHeroSkillItem>();
    SkillVO first, second;
    first.name = "Strike";
    second.name = "Guard";
    item->Data(&first);
    // The second record has to replace the first as the one listened to, not just redraw the
    // label. Otherwise the change to first below would flag an item that now shows second.
    item->Data(&second);
    EXPECT_EQ(skillObject->GetComponentAt<Engine::UILabel>("skillName")->text(), "Guard");
    EXPECT_EQ(effect->etype, Widgets::ColorEffectType::Normal) << "a reused item loses its grey";
    first.activated(true);
    EXPECT_FALSE(item->change) << "the record it showed before is no longer followed";
    second.activated(true);
    EXPECT_TRUE(item->change);
}

// The number in the name is 14 minus the members: one member gives 13 and four give 10.
TEST(HeroDirectoryTest, TheDiagramUsesThePointsOfItsMemberCount) {
    EXPECT_STREQ(DiagramPoints(1), "points13");
    EXPECT_STREQ(DiagramPoints(2), "points12");
    EXPECT_STREQ(DiagramPoints(3), "points11");
    EXPECT_STREQ(DiagramPoints(4), "points10");
}

TEST(HeroDirectoryTest, AMemberIconGivenANewMemberLosesItsGreyAndShowsItsMark) {
    Engine::Scene scene;
    scene.MakeActive();
    GameObject* icon = GameObject::Create("icon0");
    GameObject::Create("iconName", icon)->AddComponent<Engine::UILabel>();
    GameObject* activate = GameObject::Create("activateSprite", icon);
    activate->SetActive(false);
    auto* effect = icon->AddComponent<Widgets::ColorEffect>();
    effect->ToGray(false, 0.5f, 0.17857149f);
    // The id 30001 is also in the list passed with it, and the activated mark has to come on. The
    // mark starts switched off, so the check cannot pass on its initial state.
    MemberVO member(MemberVO::kEquipBond, 30001, 7, 0, {30001}, nullptr);
    icon->AddComponent<HDYokeIconItem>()->memberVO(&member);
    EXPECT_EQ(effect->etype, Widgets::ColorEffectType::Normal);
    EXPECT_TRUE(activate->ActiveSelf());
    EXPECT_EQ(icon->GetComponentAt<Engine::UILabel>("iconName")->text(), "30001");
}

TEST(HeroDirectoryTest, TheBondsOfAHeroWithoutBondsStayEmpty) {
    Engine::Scene scene;
    scene.MakeActive();
    GameObject* root = GameObject::Create("HDYoke");
    GameObject::Create("description", root)->AddComponent<Engine::UILabel>()->text("before");
    GameObject* list = GameObject::Create("scrollView", root);
    GameObject::Create("item", list)->SetActive(false);
    list->AddComponent<HDYokeScrollList>();
    GameObject::Create("yokeContainer", root)->AddComponent<HDYokeTypeContainer>();
    auto* window = root->AddComponent<HDYokeView>();
    HeroInfo hero;
    // The hero is set before the first frame, so the selection is checked after the components
    // have had a frame in which to pick a bond.
    list->GetComponent<HDYokeScrollList>()->setHero(hero);
    scene.RunFrame();
    EXPECT_EQ(window->selectedVO(), nullptr);
    EXPECT_EQ(root->GetComponentAt<HDYokeTypeContainer>("yokeContainer")->vo(), nullptr);
    EXPECT_EQ(list->ChildCount(), 1u); // only the template
}

TEST(HeroDirectoryTest, AnActivatedBondBurstsAndItsBurstsStopWakingAfterASecondAndAHalf) {
    // The clock moves when the loop advances it, so the test does not wait and the elapsed time
    // follows from the frame count.
    const auto clock = Engine::Time::UseVirtualClock();
    Engine::Scene scene;
    scene.MakeActive();
    GameObject* container = GameObject::Create("yokeContainer");
    auto* burst = GameObject::Create("burst", container)->AddComponent<Engine::ParticleSystem>();
    burst->loop = false;
    burst->Stop();
    auto* diagram = container->AddComponent<HDYokeTypeContainer>();
    HeroInfo hero;
    hero.config.potential(50);
    Core::PB::HeroYokeConfig row; // potential band 0: shown for any hero above it
    YokeVO bond(row, hero);
    diagram->setYokeVO(&bond);
    // The signal alone must not start the burst: the diagram has to look at the bond's state as
    // well.
    bond.ActivatedChange.Dispatch(); // not active yet
    EXPECT_FALSE(burst->isEmitting());
    bond.SetActivated();
    bond.ActivatedChange.Dispatch();
    EXPECT_TRUE(burst->isEmitting());
    // 84 frames are 1.4 seconds, just short of the limit, and 12 more make 1.6 seconds, just past
    // it. The margin on both sides keeps rounding of the sixtieths from deciding the result.
    for (const auto& [frames, wakes] : std::vector<std::pair<int, bool>>{{84, true}, {12, false}}) {
        for (int frame = 0; frame < frames; ++frame) { // frames of a sixtieth of a second
            clock->Advance(1.0 / 60.0);
            scene.RunFrame();
        }
        EXPECT_EQ(burst->playOnAwake, wakes) << "after " << frames << " frames more";
    }
}

} // namespace
} // namespace Vek::Module::Hero
