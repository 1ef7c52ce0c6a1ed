// The auto-buy hero choice: its cells are the offered heroes five to a row, the heroes
// received are marked, clicks choose at most five, and the settings window goes there
// with its heroes and unsaved ticks.

#include "ShopTestKit.h"

#include "activities/shop/store/AutoHeroSelectCell.h"
#include "activities/shop/store/AutoHeroSelectView.h"
#include "activities/shop/store/ShopAutoBuyPanel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UISprite.h"

namespace Vek::Module::Shop::Testing {
namespace {

using Engine::GameObject;

class AutoHeroSelectTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // Offered: 1 to 7, 9, which is not famous, and 300, which does not fit the word's byte.
        SetConst(1732, {1, 2, 3, 4, 5, 6, 7, 9, 300});
        manager.ports.heroDirectory = [] {
            std::vector<ShopHero> heroes;
            for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 300})
                heroes.push_back({id, "hero", "head" + std::to_string(id), 2, id != 9});
            return heroes;
        };
        scene.MakeActive();
        GameObject* root = GameObject::Create("AutoHeroSelect");
        GameObject::Create("heroContainer", root);
        GameObject* cell = GameObject::Create("heroCell", root);
        GameObject::Create("selectRoll", cell);
        GameObject::Create("icon", cell)->AddComponent<Engine::UISprite>();
        cell->AddComponent<AutoHeroSelectCell>();
        view = root->AddComponent<AutoHeroSelectView>();
        view->manager = &manager;
    }
    std::vector<int> Marked() const {
        std::vector<int> ids;
        for (AutoHeroSelectCell* cell : view->allHeroIDs())
            if (cell->GetGameObject()->FindChild("selectRoll")->ActiveSelf()) ids.push_back(cell->heroId());
        return ids;
    }

    Engine::Scene scene;
    AutoHeroSelectView* view = nullptr;
};

TEST_F(AutoHeroSelectTest, CellsAreTheOfferedHeroesWithTheReceivedOnesMarked) {
    view->OnEventShow(2 | (5u << 8), 0b101);
    const auto& cells = view->allHeroIDs();
    ASSERT_EQ(cells.size(), 7u)
        << "hero 8 is not offered, hero 9 is not famous, hero 300 does not fit a byte";
    EXPECT_EQ(cells[6]->heroId(), 7);
    EXPECT_EQ(cells[6]->GetGameObject()->LocalPosition().x, 195.f);
    EXPECT_EQ(cells[6]->GetGameObject()->LocalPosition().y, -180.f);
    EXPECT_EQ(cells[0]->GetGameObject()->FindChild("icon")->GetComponent<Engine::UISprite>()->spriteName,
              "head1");
    EXPECT_EQ(Marked(), (std::vector<int>{2, 5}));
    // Clicks: drop 2, then choose until five; a sixth does nothing.
    for (int k : {1, 0, 2, 3, 5, 6}) cells[static_cast<std::size_t>(k)]->OnClik();
    EXPECT_EQ(view->selectHeros(), (std::vector<int>{5, 1, 3, 4, 6}));
    EXPECT_EQ(Marked(), (std::vector<int>{1, 3, 4, 5, 6}));
    // Opening again keeps the cells and marks the new word.
    view->OnEventShow(7, 0);
    EXPECT_EQ(view->allHeroIDs().size(), 7u);
    EXPECT_EQ(Marked(), std::vector<int>{7});
}

TEST_F(AutoHeroSelectTest, TheSettingsWindowGoesToTheChoiceWithItsHeroesAndTicks) {
    std::vector<std::pair<std::uint64_t, std::uint64_t>> opened;
    manager.ports.openHeroSelect = [&opened](std::uint64_t heroes, std::uint64_t ticks) {
        opened.emplace_back(heroes, ticks);
    };
    ShopAutoBuyPanel& panel = *AutoBuyWindow(manager);
    panel.OnBeFormSelectPanel(ShopManager::Mysterious, 12 | (30u << 8), 0b100);
    panel.lists[0]->onCheckStatus();
    panel.OnClickSelectHero();
    EXPECT_EQ(opened, (std::vector<std::pair<std::uint64_t, std::uint64_t>>{{12 | (30u << 8), 0b101}}));
    Engine::Object::DestroyImmediate(panel.GetGameObject());
}

} // namespace
} // namespace Vek::Module::Shop::Testing
