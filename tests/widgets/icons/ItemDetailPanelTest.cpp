/*
 * Checks a cost panel that compares how many of an item are owned with how many are needed and
 * shows a pay or a red button to match. The fixture wires the panel by hand to one fake pack,
 * which serves as both item model and item factory, and to a change signal. Each test writes a
 * count into the pack, hands the panel an item, and reads back the buttons and labels.
 */
#include "widgets/icons/ItemDetailPanel.h"

#include "FakeItems.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace Vek::Module::CommonUI {
namespace {

using Engine::GameObject;

struct FakePack : ICostItemModel, ItemFactory {
    std::map<std::uint32_t, std::int64_t> counts;
    std::shared_ptr<Item> GetItemOrMake(std::uint32_t id) override { return MakeItem(id); }
    // operator[] inserts a zero for an id that was not set, so an unknown item counts as 0 owned.
    std::int64_t GetItemCountByID(std::uint32_t id) override { return counts[id]; }
    std::shared_ptr<Item> MakeItem(std::uint32_t id) override {
        auto item = std::make_shared<Testing::FakeItem>();
        item->key = id;
        return item;
    }
};

class ItemDetailPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        auto* root = GameObject::Create("detail");
        panel = root->AddComponent<ItemDetailPanel>();
        panel->itemModel = &pack;
        panel->itemFactory = &pack;
        panel->itemChange = &changed;
        panel->countLabel1 = GameObject::Create("owned", root)->AddComponent<Engine::UILabel>();
        panel->countLabel2 = GameObject::Create("needed", root)->AddComponent<Engine::UILabel>();
        panel->btnRed = GameObject::Create("red", root)->AddComponent<Engine::UISprite>();
        panel->btnPay = GameObject::Create("pay", root)->AddComponent<Engine::UISprite>();
        scene->RunFrame();
    }
    static bool Shown(const Engine::Component* c) { return c->GetGameObject()->ActiveSelf(); }

    // The services outlive the scene that holds the window.
    FakePack pack;
    UI::Multicast<> changed;
    std::unique_ptr<Engine::Scene> scene;
    ItemDetailPanel* panel = nullptr;
};

TEST_F(ItemDetailPanelTest, PayButtonOnceEnoughIsOwned) {
    struct Case {
        std::int32_t type;
        std::int64_t owned;
        bool pay;
    };
    // Five are needed in each case: 5 of 5 pays and 4 of 5 does not, while type 0 keeps the red
    // button even with 9 of 5, so the count alone does not decide.
    for (Case c : {Case{1, 5, true}, {1, 4, false}, {0, 9, false}}) {
        pack.counts[301] = c.owned;
        panel->SetItem(std::make_shared<ItemNum>(ItemNum{301, 5, nullptr}), c.type, true);
        EXPECT_EQ(panel->Num(), c.owned);
        EXPECT_EQ(Shown(panel->btnPay), c.pay) << c.type << "/" << c.owned;
        EXPECT_EQ(Shown(panel->btnRed), !c.pay);
    }
    // The panel still shows the last case, where 9 were owned.
    EXPECT_NE(panel->countLabel1->text().find("9"), std::string::npos);
    EXPECT_TRUE(Shown(panel->countLabel2));
}

TEST_F(ItemDetailPanelTest, FollowsItemChangesAndReportsSource) {
    pack.counts[301] = 1;
    panel->SetItem(std::make_shared<ItemNum>(ItemNum{301, 3, nullptr}), 1, false);
    EXPECT_FALSE(Shown(panel->countLabel2));
    EXPECT_FALSE(Shown(panel->btnPay));
    pack.counts[301] = 3;
    // Writing to the map tells the panel nothing. The signal makes it count again, and 3 of 3 now
    // turns the pay button on.
    changed();
    EXPECT_TRUE(Shown(panel->btnPay));

    std::shared_ptr<Item> asked;
    // Starts as true so that the false handed over by the panel is a visible change.
    bool flag = true;
    panel->sourceSignal = [&](std::shared_ptr<Item> it, bool f) {
        asked = std::move(it);
        flag = f;
    };
    panel->OnClickToSource();
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->Key(), 301u);
    EXPECT_FALSE(flag);
}

} // namespace
} // namespace Vek::Module::CommonUI
