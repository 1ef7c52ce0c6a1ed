// The card's played silver draw (the multipliers' schedule and the reward delay), the
// stone card's and the selection cells' hero and goods, and the hero selection's confirm.

#include "WorshipTestKit.h"

#include "activities/shop/events/WorshipItem.h"
#include "activities/shop/events/WorshipSelectItem.h"
#include "activities/shop/events/WorshipSelectPanelView.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "widgets/icons/HeadIcon.h"
#include "widgets/icons/ItemIcon.h"
#include "widgets/icons/UIImage.h"

#include <algorithm>

namespace Vek::Module::Worship::Testing {
namespace {

using Engine::GameObject;

// The smallest item an icon can show. Its key is the id it was built with, which is how the tests
// tell which good landed in which slot.
class GoodsItem : public CommonUI::Item {
public:
    explicit GoodsItem(int id) : id_(id) {}
    std::uint32_t Key() const override { return static_cast<std::uint32_t>(id_); }
    std::string AssetName() const override { return "goods" + std::to_string(id_); }
    int Color() const override { return 2; }
    std::int64_t Count() const override { return 1; }
    void SetCount(std::int64_t) override {}
    std::optional<int> IconStyle() const override { return 0; }
    std::string FullName() const override { return "Goods " + std::to_string(id_); }
    std::string Description() const override { return {}; }

private:
    int id_;
};

// A fixed hero for the head icon; the selection cell test compares the pointer, not these values.
class Head : public CommonUI::IHeadHero {
public:
    std::uint32_t uid() const override { return 7; }
    std::string htmlName() const override { return "Mei"; }
    std::string AssetHead() const override { return "head7"; }
    int color() const override { return 1; }
    int darkHeroDestiny() const override { return 0; }
    int type() const override { return 0; }
    CommonUI::HeroState state() const override { return CommonUI::HeroState::Idle; }
    int starLevel() const override { return 1; }
    int starColor() const override { return 0; }
};

// Holds a card and a selection panel that belong to no scene object, for tests of their logic
// alone. Tests of the visible parts build their own object tree and add the component to it.
class WorshipCardTest : public WorshipFixture {
protected:
    void SetUp() override {
        WorshipFixture::SetUp();
        card.manager = &manager;
        select.manager = &manager;
        manager.ports.closeMenu = [this](int menu) { closed.push_back(menu); };
    }
    // Counts the frames with this opcode, so other requests sent meanwhile do not disturb the
    // result.
    std::size_t Sent(std::uint16_t opcode) const {
        return static_cast<std::size_t>(
            std::count_if(sender.frames.begin(), sender.frames.end(),
                          [opcode](const auto& f) { return f.opcode == opcode; }));
    }
    // Hero 7's goods are items 501 and 502; the table skips the empty piece.
    void GoodsOfHero7() {
        manager.worshipGeemConfigSet = std::make_shared<WorshipGeemConfigSet>();
        WorshipGeemConfig row;
        row.heroId(7);
        // The empty piece between the commas must not take up a slot: 502 belongs in the second
        // slot, not the third.
        row.stoneStr("501,,502");
        manager.worshipGeemConfigSet->Add(7, std::move(row));
        manager.ports.makeItem = [](int id) -> std::shared_ptr<CommonUI::Item> {
            return id == 501 || id == 502 ? std::make_shared<GoodsItem>(id) : nullptr;
        };
        // Hero 7 is the one hero known here. Hero 8, added by a later test, has goods in the table
        // but no hero behind it.
        manager.ports.createHero = [this](int id) -> std::optional<WorshipHero> {
            if (id != 7) return std::nullopt;
            return WorshipHero{"Mei", "card7", head};
        };
    }
    // Goods slots "item0", "item1" under `area`: an item icon on its floor sprite, with the
    // picture and count a content part draws.
    std::vector<CommonUI::ItemIcon*> GoodsSlots(GameObject* area) {
        std::vector<CommonUI::ItemIcon*> icons;
        for (int i = 0; i < 2; ++i) {
            GameObject* slot = GameObject::Create("item" + std::to_string(i), area);
            slot->SetActive(false);
            auto* floor = slot->AddComponent<Engine::UISprite>();
            floor->depth(1);
            auto* icon = slot->AddComponent<CommonUI::ItemIcon>();
            icon->floor = floor;
            GameObject::Create("Icon", slot)->AddComponent<CommonUI::UIImage>()->depth(1);
            GameObject::Create("Count", slot)->AddComponent<Engine::UILabel>()->depth(1);
            icons.push_back(icon);
        }
        return icons;
    }

    WorshipItem card;
    WorshipSelectPanelView select;
    std::vector<int> closed;
    std::shared_ptr<CommonUI::IHeadHero> head = std::make_shared<Head>();
    Engine::Scene scene;
};

TEST_F(WorshipCardTest, TheStoneCardShowsTheHerosGoodsAsItemIconsLayeredAboveItsTitle) {
    GoodsOfHero7();
    manager.model().heroId = 7;
    GameObject* root = GameObject::Create("card");
    // The title's depth of 10 is the base for the layers checked below: 10 + 3 = 13 for pictures
    // and 10 + 2 = 12 for sprites, while labels keep their 1.
    GameObject::Create("cardName", root)->AddComponent<Engine::UISprite>()->depth(10);
    const std::vector<CommonUI::ItemIcon*> icons = GoodsSlots(GameObject::Create("thirdInfo", root));
    // The component is added after its children exist, and the manager is set before the call that
    // reads the hero and his goods from it.
    auto* stone = root->AddComponent<WorshipItem>();
    stone->manager = &manager;
    stone->setThirdCardInitData();
    for (std::size_t i = 0; i < icons.size(); ++i) {
        GameObject* slot = icons[i]->GetGameObject();
        ASSERT_TRUE(icons[i]->MItem());
        EXPECT_EQ(icons[i]->MItem()->Key(), 501u + i);
        EXPECT_TRUE(slot->ActiveSelf());
        EXPECT_EQ(slot->GetComponentAt<CommonUI::UIImage>("Icon")->depth(), 13) << "images: title + 3";
        EXPECT_EQ(slot->GetComponent<Engine::UISprite>()->depth(), 12) << "sprites: title + 2";
        EXPECT_EQ(slot->GetComponentAt<Engine::UILabel>("Count")->depth(), 1) << "labels stay";
    }
}

TEST_F(WorshipCardTest, AHeroWithFewerGoodsLeavesNoneOfThePreviousHerosOnShow) {
    GoodsOfHero7();
    WorshipGeemConfig row;
    row.heroId(8);
    row.stoneStr("502");
    // One good against hero 7's two, so the second slot has nothing to show after the change.
    manager.worshipGeemConfigSet->Add(8, std::move(row));
    GameObject* root = GameObject::Create("card");
    GameObject::Create("cardName", root)->AddComponent<Engine::UISprite>()->depth(10);
    const std::vector<CommonUI::ItemIcon*> icons = GoodsSlots(GameObject::Create("thirdInfo", root));
    auto* stone = root->AddComponent<WorshipItem>();
    stone->manager = &manager;
    manager.model().heroId = 7;
    stone->setThirdCardInitData();
    ASSERT_TRUE(icons[1]->GetGameObject()->ActiveSelf());
    // The server confirms a change to hero 8, who has one good.
    manager.model().heroId = 8;
    // The same card is filled again without being rebuilt. Slot 0 has to go from 501 to 502, and
    // slot 1, which gets no good this time, has to be switched off or hero 7's 502 would stay
    // visible.
    stone->setThirdCardInitData();
    ASSERT_TRUE(icons[0]->MItem());
    EXPECT_EQ(icons[0]->MItem()->Key(), 502u);
    EXPECT_TRUE(icons[0]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(icons[1]->GetGameObject()->ActiveSelf()) << "hero 7's second good is no longer shown";
}

TEST_F(WorshipCardTest, ASelectionCellShowsTheHeroInItsHeadIconAndHisGoods) {
    GoodsOfHero7();
    GameObject* root = GameObject::Create("cell");
    GameObject* headObject = GameObject::Create("headIcon", root);
    headObject->AddComponent<Engine::UISprite>();
    GameObject* picture = GameObject::Create("heroImage", headObject);
    picture->AddComponent<CommonUI::UIImage>();
    // Hidden at first, so that its being active at the end can be credited to setNum.
    picture->SetActive(false);
    auto* headIcon = headObject->AddComponent<CommonUI::HeadIcon>();
    GameObject::Create("heroName", root)->AddComponent<Engine::UILabel>();
    const std::vector<CommonUI::ItemIcon*> icons = GoodsSlots(GameObject::Create("goods", root));
    auto* cell = root->AddComponent<WorshipSelectItem>();
    cell->manager = &manager;
    // The second argument is the hero id; the cell asks the manager's ports for the hero and his
    // goods.
    cell->setNum(0, 7);
    EXPECT_EQ(headIcon->source(), head);
    EXPECT_TRUE(picture->ActiveSelf()) << "the head's picture shows once there is a hero";
    EXPECT_EQ(root->GetComponentAt<Engine::UILabel>("heroName")->text(), "Mei");
    ASSERT_TRUE(icons[1]->MItem());
    EXPECT_EQ(icons[1]->MItem()->Key(), 502u);
}

TEST_F(WorshipCardTest, SilverMultipliersFloatInOrderBeforeTheRewards) {
    card.index(0);
    manager.model().crit = {1, 3, 2};
    // A multiplier of 1 gets no float. The 2 goes up at 0.2 s and the 3 half a second later,
    // although the reply lists the 3 first; the rewards wait until 1.5 s, after both.
    EXPECT_EQ(card.CritSchedule(), (std::vector<std::pair<unsigned, float>>{{2, 0.2f}, {3, 0.7f}}));
    EXPECT_FLOAT_EQ(card.RewardDelay(), 1.5f);
    // Other types flash and open the rewards after 0.2 s, whatever the multipliers.
    card.index(1);
    EXPECT_TRUE(card.CritSchedule().empty());
    EXPECT_FLOAT_EQ(card.RewardDelay(), 0.2f);
}

TEST_F(WorshipCardTest, ConfirmWithoutAClickClosesAndSendsNothing) {
    // With no cell clicked there is no hero to ask for, so confirming just closes the menu.
    select.selectBtn();
    EXPECT_EQ(closed, std::vector<int>{WorshipSelectPanelView::kMenuId});
    EXPECT_EQ(Sent(0x902), 0u);
    select.btnState(102);
    select.selectBtn();
    EXPECT_EQ(select.heroId(), 102);
    EXPECT_EQ(Sent(0x902), 1u);
    // The second confirm sends the change but does not close the menu; the one entry is from the
    // first confirm.
    EXPECT_EQ(closed.size(), 1u);
}

} // namespace
} // namespace Vek::Module::Worship::Testing
