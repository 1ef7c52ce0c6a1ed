/*
 * Checks the cost cell and the list that fills itself with such cells. A cell takes either an id
 * with an amount, and then shows that amount, or a pack item whose count it follows through the
 * item's change signal. The list only notes its items when they are set and makes or reuses cells
 * during the next frame, so a test runs a frame before it looks at them.
 */
#include "widgets/icons/ItemCost.h"

#include "FakeItems.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "widgets/icons/AssetLoad.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace Vek::Module::CommonUI {
namespace {

using Engine::GameObject;
using Testing::FakeItem;

// Serves a cell as pack and as item factory. GetItemOrMake() keeps what it makes, so repeated
// calls for an id share one item; MakeItem() returns a new one the pack does not know.
struct FakeStore : ICostItemModel, ItemFactory {
    std::map<std::uint32_t, std::shared_ptr<FakeItem>> pack;
    std::shared_ptr<Item> GetItemOrMake(std::uint32_t id) override {
        auto& item = pack[id];
        if (!item) {
            item = std::make_shared<FakeItem>();
            item->key = id;
        }
        return item;
    }
    std::shared_ptr<Item> MakeItem(std::uint32_t id) override {
        auto item = std::make_shared<FakeItem>();
        item->key = id;
        return item;
    }
};

class ItemCostTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        Vek::Engine::UIAssetLoad::Hook() = [](const std::string&, bool, Core::LoadCallback) {};
    }
    void TearDown() override { Vek::Engine::UIAssetLoad::Hook() = nullptr; }

    ItemCostCell* MakeCell(GameObject* parent = nullptr) {
        auto* root = GameObject::Create("cell", parent);
        auto* cell = root->AddComponent<ItemCostCell>();
        cell->itemModel = &store;
        cell->itemTools = &store;
        cell->symbolStr = "x";
        cell->icon = GameObject::Create("icon", root)->AddComponent<Engine::UITexture>();
        cell->countLabel = GameObject::Create("count", root)->AddComponent<Engine::UILabel>();
        return cell;
    }

    std::unique_ptr<Engine::Scene> scene;
    FakeStore store;
};

TEST_F(ItemCostTest, CellShowsAmountOrFollowsPack) {
    auto* fixed = MakeCell();
    // No item is given, only id 301 and amount 5, so the cell has to get the item itself; its key
    // shows that it used the id.
    fixed->item(std::make_shared<ItemNum>(ItemNum{301, 5, nullptr}));
    EXPECT_EQ(fixed->countLabel->text(), "x5");
    EXPECT_EQ(fixed->MItem()->Key(), 301u);

    auto* live = MakeCell();
    // Set before the item, so that the label takes its number from the item's count.
    live->isUpdateCountFromPack = true;
    auto owned = store.GetItemOrMake(7);
    owned->SetCount(3);
    live->MItem(owned);
    EXPECT_EQ(live->countLabel->text(), "x3");
    owned->SetCount(9);
    owned->OnItemChange();
    EXPECT_EQ(live->countLabel->text(), "x9");

    // Destroying the cell must end its subscription, or the signal below would call into a dead
    // object.
    Engine::Object::DestroyImmediate(live->GetGameObject());
    owned->SetCount(1);
    owned->OnItemChange(); // a destroyed cell no longer follows
}

TEST_F(ItemCostTest, ListMakesCellsOnTheNextFrameAndHidesSpares) {
    auto* root = GameObject::Create("list");
    // The list stays hidden until its grid and template are in place, so it does not wake half set
    // up.
    root->SetActive(false);
    auto* grid = root->AddComponent<Engine::UIGrid>();
    grid->cellWidth = 100.f;
    auto* list = root->AddComponent<ItemCostList>();
    auto* templateCell = MakeCell();
    templateCell->GetGameObject()->SetActive(false);
    list->cellTemplate = templateCell->GetGameObject();
    root->SetActive(true);

    list->items({std::make_shared<ItemNum>(ItemNum{1, 10, nullptr}),
                 std::make_shared<ItemNum>(ItemNum{2, 20, nullptr}),
                 std::make_shared<ItemNum>(ItemNum{3, 30, nullptr})});
    EXPECT_TRUE(list->Cells().empty()) << "cells are made in the late step";
    scene->RunFrame();
    ASSERT_EQ(list->Cells().size(), 3u);
    EXPECT_EQ(list->Cells()[2]->countLabel->text(), "x30");
    // The grid places the cells: at a width of 100 the second one sits at x 100.
    EXPECT_FLOAT_EQ(list->Cells()[1]->GetGameObject()->LocalPosition().x, 100.f);

    // Going from three items to one keeps three cells: the first is reused and the second switched
    // off.
    list->items({std::make_shared<ItemNum>(ItemNum{4, 1, nullptr})});
    scene->RunFrame();
    ASSERT_EQ(list->Cells().size(), 3u) << "cells are kept";
    EXPECT_TRUE(list->Cells()[0]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(list->Cells()[1]->GetGameObject()->ActiveSelf());
}

} // namespace
} // namespace Vek::Module::CommonUI
