// The hero bag over heroes of the small hero table: its order (new heroes, then fighting,
// out of the team and idle heroes) and a range-type tab with its grid items and count.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/UserHeroData.h"
#include "heroes/window/HeroPackPanel.h"
#include "heroes/window/HeroWindowServices.h"
#include "items/core/HeroRoster.h"
#include "items/core/ItemGrid.h"
#include "items/core/ItemKinds.h"
#include "tests/heroes/core/HeroTestKit.h"
#include "widgets/icons/HeadIcon.h"
#include "widgets/icons/ItemIcon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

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
    const auto idle = Owned(1, 11, HeroState::Idle);
    const auto out = Owned(2, 12, HeroState::Exit_Team);
    const auto fighting = Owned(3, 13, HeroState::Fight);
    const auto freshIdle = Owned(4, 14, HeroState::Idle);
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

TEST_F(HeroPackPanelTest, ARangeTypeTabListsItsHeroesAsGridItemsAndOnlyAHerosItemOpensTheCard) {
    Owned(1, 11, HeroState::Idle);  // range type 1
    Owned(2, 12, HeroState::Fight); // range type 2
    Owned(2, 13, HeroState::Idle);
    Owned(3, 14, HeroState::Idle); // range type 3
    // The item code's hero adapter: one item per hero uid.
    std::map<std::uint32_t, std::shared_ptr<Inventory::AdapterHeroItem>> adapted;
    services.heroItem = [&adapted](const HeroInfo& hero) -> std::shared_ptr<Inventory::Item> {
        auto& item = adapted[hero.uid()];
        if (!item) {
            auto shown = std::make_shared<Inventory::HeroInfo>();
            shown->uid = hero.uid();
            item = std::make_shared<Inventory::AdapterHeroItem>(shown);
        }
        return item;
    };
    GameObject* window = GameObject::Create("HeroPackPanel");
    GameObject* clip = GameObject::Create("grid", window);
    clip->AddComponent<Engine::UIPanel>()->baseClipRegion = {0.f, -200.f, 400.f, 400.f};
    clip->AddComponent<Engine::UIScrollView>();
    GameObject::Create("gridIcon", window)->AddComponent<CommonUI::ItemIcon>();
    for (const char* label : {"textLable", "numLable"})
        GameObject::Create(label, window)->AddComponent<Engine::UILabel>();
    GameObject::Create("heroTips", window)->AddComponent<HeroPackTips>();
    auto* bag = window->AddComponent<HeroPackPanel>();
    ASSERT_NE(bag->itemGrid, nullptr);
    bag->restTab(2);
    ASSERT_EQ(bag->listed().size(), 2u);
    EXPECT_EQ(bag->listed()[0]->uid(), 12u);
    const auto& icons = bag->itemGrid->Icons();
    ASSERT_GE(icons.size(), 3u);
    EXPECT_EQ(icons[0]->MItem(), adapted[12]);
    EXPECT_EQ(icons[1]->MItem(), adapted[13]);
    EXPECT_EQ(icons[2]->MItem(), nullptr);
    // Texts 130 and 131 around the number (the test has no text table: their keys stand).
    const std::string count = window->GetComponentAt<Engine::UILabel>("numLable")->text();
    EXPECT_NE(count.find('2'), std::string::npos) << count;

    auto* tips = window->GetComponentAt<HeroPackTips>("heroTips");
    tips->GetGameObject()->SetActive(false);
    bag->OnHeadIconSelect(icons[1]);
    EXPECT_TRUE(tips->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(tips->hero());
    EXPECT_EQ(tips->hero()->uid(), 13u);
    // An item that is no hero, and a hero the roster no longer has, open no card.
    tips->GetGameObject()->SetActive(false);
    icons[2]->MItem(std::make_shared<Inventory::ItemFake>());
    bag->OnHeadIconSelect(icons[2]);
    auto gone = std::make_shared<Inventory::HeroInfo>();
    gone->uid = 99;
    icons[2]->MItem(std::make_shared<Inventory::AdapterHeroItem>(gone));
    bag->OnHeadIconSelect(icons[2]);
    bag->OnHeadIconSelect(nullptr);
    EXPECT_FALSE(tips->GetGameObject()->ActiveSelf());
    bag->restTab(0);
    EXPECT_EQ(bag->listed().size(), 4u);
}

// The all-heroes tab sorts the roster's own list: the roster keeps the bag's order (fighting
// heroes before those out of the team, unlike the default order) for later readers.
TEST_F(HeroPackPanelTest, TheAllHeroesTabLeavesTheRosterInTheBagsOrder) {
    Owned(3, 15, HeroState::Exit_Team);
    Owned(2, 12, HeroState::Fight);
    Owned(1, 11, HeroState::Idle);
    const auto uids = [](const std::vector<std::shared_ptr<HeroInfo>>& heroes) {
        std::vector<std::uint32_t> out;
        for (const auto& hero : heroes) out.push_back(hero->uid());
        return out;
    };
    auto* bag = GameObject::Create("HeroPackPanel")->AddComponent<HeroPackPanel>();
    bag->restTab(0);
    EXPECT_EQ(uids(bag->listed()), (std::vector<std::uint32_t>{12, 15, 11}));
    EXPECT_EQ(uids(roster.GetAllRef()), uids(bag->listed()));
    // A range tab leaves the roster's list as it was.
    roster.GetAll(nullptr, true, nullptr);
    const auto before = uids(roster.GetAllRef());
    bag->restTab(2);
    EXPECT_EQ(uids(bag->listed()), (std::vector<std::uint32_t>{12}));
    EXPECT_EQ(uids(roster.GetAllRef()), before);
}

} // namespace
} // namespace Vek::Module::Hero
