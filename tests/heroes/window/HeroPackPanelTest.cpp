// The hero bag over heroes of the small hero table: its order (new heroes, then fighting,
// out of the team and idle heroes) and a range-type tab with its count.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/UserHeroData.h"
#include "heroes/window/HeroPackPanel.h"
#include "heroes/window/HeroWindowServices.h"
#include "tests/heroes/core/HeroTestKit.h"
#include "widgets/icons/HeadIcon.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Vek::Module::Hero {
namespace {

using Engine::GameObject;

class HeroPackPanelTest : public Testing::HeroTablesFixture {
protected:
    HeroPackPanelTest() {
        scene.MakeActive();
        services.roster = &roster;
        HeroWindowServices::current = &services;
    }
    ~HeroPackPanelTest() override { HeroWindowServices::current = nullptr; }
    std::shared_ptr<HeroInfo> Owned(int id, std::uint32_t uid, HeroState state) {
        auto hero = HeroInfo::CreateOwned(id, uid, false);
        hero->state(state);
        roster.AddHero(hero);
        return hero;
    }
    std::vector<std::uint32_t> Sorted(std::vector<std::shared_ptr<HeroInfo>> heroes,
                                      const std::vector<std::uint32_t>& fresh) {
        std::stable_sort(heroes.begin(), heroes.end(), [&fresh](const auto& a, const auto& b) {
            return HeroPackPanel::battlePointSort(*a, *b, fresh) < 0;
        });
        std::vector<std::uint32_t> uids;
        for (const auto& hero : heroes) uids.push_back(hero->uid());
        return uids;
    }

    Engine::Scene scene;
    UserHeroData roster;
    HeroWindowServices services;
};

TEST_F(HeroPackPanelTest, NewHeroesLeadThenFightingOutOfTeamAndIdleHeroes) {
    const auto idle = Owned(1, 11, HeroState::None);
    const auto out = Owned(2, 12, HeroState::Exit_Team);
    const auto fighting = Owned(3, 13, HeroState::Fight);
    const auto freshIdle = Owned(4, 14, HeroState::None);
    const auto fighting2 = Owned(2, 15, HeroState::Fight);
    // Fighting heroes among themselves by the default order: the higher formation value first.
    EXPECT_EQ(Sorted({idle, out, fighting, freshIdle, fighting2}, {14}),
              (std::vector<std::uint32_t>{14, 13, 15, 12, 11}));
    // Two new heroes keep the order of the others among themselves.
    EXPECT_EQ(Sorted({idle, out, fighting, freshIdle, fighting2}, {11, 14}),
              (std::vector<std::uint32_t>{14, 11, 13, 15, 12}));
    EXPECT_EQ(Sorted({idle, out, fighting, freshIdle, fighting2}, {}),
              (std::vector<std::uint32_t>{13, 15, 12, 14, 11}));
}

TEST_F(HeroPackPanelTest, ARangeTypeTabListsItsHeroesAndTheirNumber) {
    Owned(1, 11, HeroState::None);  // range type 1
    Owned(2, 12, HeroState::Fight); // range type 2
    Owned(2, 13, HeroState::None);
    Owned(3, 14, HeroState::None); // range type 3
    GameObject* window = GameObject::Create("HeroPackPanel");
    GameObject* grid = GameObject::Create("grid", window);
    GameObject::Create("cell", grid)->AddComponent<CommonUI::HeadIcon>();
    grid->FindChild("cell")->SetActive(false);
    for (const char* label : {"textLable", "numLable"})
        GameObject::Create(label, window)->AddComponent<Engine::UILabel>();
    auto* bag = window->AddComponent<HeroPackPanel>();
    bag->restTab(2);
    ASSERT_EQ(bag->listed().size(), 2u);
    EXPECT_EQ(bag->listed()[0]->uid(), 12u);
    EXPECT_NE(window->FindChild("grid/Hero13"), nullptr);
    EXPECT_EQ(window->FindChild("grid/Hero11"), nullptr);
    // Texts 130 and 131 around the number (the test has no text table: their keys stand).
    const std::string count = window->GetComponentAt<Engine::UILabel>("numLable")->text();
    EXPECT_NE(count.find('2'), std::string::npos) << count;
    bag->restTab(0);
    EXPECT_EQ(bag->listed().size(), 4u);
    // A cell without a hero opens no card.
    bag->OnHeadIconSelect(nullptr);
}

} // namespace
} // namespace Vek::Module::Hero
