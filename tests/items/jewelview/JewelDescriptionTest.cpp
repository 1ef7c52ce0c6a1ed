// The description's promotion slots and craft bonus, and the description base it shares
// with the equipment's: its item and the size of its widget.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Color.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "items/core/ItemKinds.h"
#include "items/core/ItemTableRows.h"
#include "items/jewels/JewelItem.h"
#include "items/jewels/JewelPropLabels.h"
#include "items/jewelview/JewelDescription.h"
#include "items/jewelview/JewelDetailView.h"
#include "player/props/Prop.h"
#include "player/props/PropId.h"
#include "player/props/PropStatic.h"
#include "proto/DiamondsConfig.h"
#include "proto/ItemConfig.h"
#include "proto/ItemCraftConfig.h"

#include <gtest/gtest.h>

#include <array>

namespace Vek::Module::Inventory {
namespace {

// Checks which promotion slots of a jewel are open, how the description colours them, how the
// shared description base handles items and size, where the craft bonus goes, and when the refine
// button shows. A jewel points at its item row, diamond table and craft row without owning them,
// so the tests keep these as locals while the jewel is in use. The widgets are built by hand, with
// child names that match the parts the description fills.
TEST(JewelDescriptionTest, ASlotIsOpenByItsFlagOrForEveryModeAboveOne) {
    // The promotion mode is the first number of the item row's promotion text; the number of
    // flags set has no say.
    struct Case {
        const char* promotion;
        std::uint32_t flags;
        std::array<bool, 3> open;
    };
    // Flag bit i opens slot i, so 0b010 opens just the middle one in mode 1. Mode 2 opens all
    // three without flags. An empty text gives no mode above one, so the flags decide again.
    const Case cases[] = {{"1,3", 0b010, {false, true, false}},
                          {"1,3", 0b011, {true, true, false}},
                          {"2,3", 0b000, {true, true, true}},
                          {"", 0b100, {false, false, true}}};
    for (const Case& c : cases) {
        Core::PB::ItemConfig row;
        row.signPromotPropStr(c.promotion);
        JewelItem jewel;
        jewel.itemConfig = &row;
        jewel.DecodePromotedPropAndLevel(c.flags);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(JewelDescription::SlotOpen(jewel, i), c.open[static_cast<std::size_t>(i)])
                << "mode " << c.promotion << ", flags " << c.flags << ", slot " << i;
    }
}

TEST(JewelDescriptionTest, AboveDiamondLevelThePromotionSlotsAreDrawnOpenOrClosedInTheirColours) {
    Engine::Scene scene;
    scene.MakeActive();
    Engine::GameObject* object = Engine::GameObject::Create("Desc");
    Engine::GameObject* block = Engine::GameObject::Create("Promotion", object);
    // Each slot needs both labels, found later by paths such as Promotion/Slot0/Type.
    for (int i = 0; i < 3; ++i) {
        Engine::GameObject* slot = Engine::GameObject::Create("Slot" + std::to_string(i), block);
        for (const char* part : {"Type", "Value"})
            Engine::GameObject::Create(part, slot)->AddComponent<Engine::UILabel>();
    }
    auto* desc = object->AddComponent<JewelDescription>();
    const auto label = [object](int i, const char* part) {
        return object->GetComponentAt<Engine::UILabel>("Promotion/Slot" + std::to_string(i) + "/" + part);
    };
    constexpr int kJewelId = 35;
    Core::PB::DiamondsConfig diamonds;
    diamonds.itemType(kJewelId);
    // One attribute and one additional attribute for each of the three slots, in slot order.
    for (const float value : {1.f, 2.f, 3.f}) {
        diamonds.props.push_back(Props::PropStatic::Register(Props::PropId::AtkAdd, value, 0));
        diamonds.addProps.push_back(Props::PropStatic::Register(Props::PropId::AtkAdd, value * 10, 0));
    }
    DiamondsSet diamondTable;
    // The table takes the row over, so diamonds is not to be read after this.
    diamondTable.Add(kJewelId, std::move(diamonds));
    struct Case {
        const char* promotion;
        std::array<bool, 3> open;
    };
    // The flags are the same 0b010 in both cases, so any difference in the drawing comes from the
    // mode.
    for (const Case& c : {Case{"1,3", {false, true, false}}, Case{"2,3", {true, true, true}}}) {
        Core::PB::ItemConfig row;
        row.id(kJewelId);
        row.signPromotPropStr(c.promotion);
        auto jewel = std::make_shared<JewelItem>();
        jewel->itemConfig = &row;
        jewel->diamondConfig = &diamondTable;
        // The jewel's level is the top byte of the first attribute word, so 16 is shifted up by 24
        // bits.
        jewel->ApplyAttrs({16u << 24});
        jewel->DecodePromotedPropAndLevel(0b010);
        desc->Data(jewel);
        // The label checks below mean nothing while the block is hidden, so the test stops here if
        // it is.
        ASSERT_TRUE(block->ActiveSelf()) << "level 16 shows the block";
        for (int i = 0; i < 3; ++i) {
            const bool open = c.open[static_cast<std::size_t>(i)];
            // An open slot has separate colours for name and value, while a closed slot uses one
            // colour for both.
            const std::string colour = open ? JewelDescription::openedName : JewelDescription::unopenColor;
            // Searching backwards from position 0 can match at the very start only, so the text
            // has to begin with the colour tag.
            EXPECT_EQ(label(i, "Type")->text().rfind("[" + colour + "]", 0), 0u)
                << c.promotion << " slot " << i << ": " << label(i, "Type")->text();
            const std::string valueColour =
                open ? JewelDescription::openedValue : JewelDescription::unopenColor;
            EXPECT_EQ(label(i, "Value")->text().rfind("[" + valueColour + "]", 0), 0u)
                << c.promotion << " slot " << i << ": " << label(i, "Value")->text();
            // The outline is the label's own effect colour, not part of the text. The parse result
            // is dereferenced unchecked, so each of these constants must be a valid hex colour.
            EXPECT_EQ(label(i, "Type")->effectColor,
                      *Engine::Color::ParseHex(open ? JewelDescription::openedNameOutline
                                                    : JewelDescription::unopenColorOutline))
                << c.promotion << " slot " << i;
            EXPECT_EQ(label(i, "Value")->effectColor,
                      *Engine::Color::ParseHex(open ? JewelDescription::openedValueOutline
                                                    : JewelDescription::unopenColorOutline))
                << c.promotion << " slot " << i;
        }
    }
}

TEST(JewelDescriptionTest, AsADescriptionItShowsJewelsOnlyAndSizesItsWidget) {
    Engine::Scene scene;
    scene.MakeActive();
    Engine::GameObject* object = Engine::GameObject::Create("Desc");
    auto* widget = object->AddComponent<Engine::UIWidget>();
    // Held as the base type, so size and item go through the interface shared with the other
    // descriptions.
    ItemDescription* desc = object->AddComponent<JewelDescription>();
    desc->Width(320);
    desc->Height(140);
    // The size is stored in the widget on the same object, which is why it is read back from
    // there.
    EXPECT_EQ(widget->width(), 320);
    EXPECT_EQ(desc->Height(), 140);
    const auto jewel = std::make_shared<JewelItem>();
    desc->Data(jewel);
    EXPECT_EQ(desc->Data(), jewel);
    // The chest does not just fail to show: it also replaces the jewel that was set before, so
    // Data() gives null afterwards.
    desc->Data(std::make_shared<ChestItem>());
    EXPECT_EQ(desc->Data(), nullptr) << "another kind of item shows nothing";
}

TEST(JewelDescriptionTest, ARowShowsTheFirstAttributeAndACraftBonusRightOfItsValue) {
    Engine::Scene scene;
    scene.MakeActive();
    const auto label = [](const char* name, float x) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->SetLocalPosition({x, 0.f, 0.f});
        auto* made = object->AddComponent<Engine::UILabel>();
        // The fixed width matters, because the bonus is placed by the value label's width.
        made->width(40);
        return made;
    };
    Engine::UILabel* type = label("Type", -90.f);
    Engine::UILabel* value = label("Value", 10.f);
    Engine::UILabel* bonus = label("Bonus", 90.f);
    Core::PB::ItemCraftConfig craft;
    // Percent of the attribute for each craft level, the first entry being level 1. 50 percent of
    // 25 is 12.5, which is shown as 12.
    craft.levpow = {50};
    JewelItem jewel;
    jewel.craftConf = &craft;
    const std::vector<PropPtr> props = {Props::Prop::CreateInstance(Props::PropId::HpAdd, 25)};
    SetPropLabels(&props, jewel, type, value, bonus);
    EXPECT_EQ(bonus->text(), "") << "an uncrafted jewel has no bonus";
    // With no bonus to show, the label also keeps its place at 90.
    EXPECT_EQ(bonus->GetGameObject()->LocalPosition().x, 90.f);
    jewel.CraftLevel(1);
    SetPropLabels(&props, jewel, type, value, bonus);
    EXPECT_EQ(type->text(), props.front()->Name());
    EXPECT_EQ(value->text(), Props::PlusValue(props.front()->ValueStr()));
    EXPECT_EQ(bonus->text(), Props::PlusValue(Props::Prop::GetValueStr(props.front()->config.get(), 12)))
        << "25 × 0.5 rounds half to even";
    // The bonus moves to the right edge of the value, 10 + 40 = 50, plus the gap.
    EXPECT_EQ(bonus->GetGameObject()->LocalPosition().x, 10.f + 40.f + kCraftBonusGap);
    SetPropLabels(nullptr, jewel, type, value, bonus);
    // The joined text is empty only if all three labels are.
    EXPECT_EQ(type->text() + value->text() + bonus->text(), "") << "no attributes empty the row";
}

TEST(JewelDetailViewTest, TheRefineButtonWaitsForTheJewelAndTheLordLevels) {
    // The jewel's level and the lord's level come first, then the level each must reach. Reaching
    // both exactly is enough, and a high value in one does not make up for the other: 2 of 3 fails
    // even with lord level 99.
    EXPECT_TRUE(JewelDetailView::RefineShown(3, 25, 3, 25));
    EXPECT_FALSE(JewelDetailView::RefineShown(2, 99, 3, 25));
    EXPECT_FALSE(JewelDetailView::RefineShown(9, 24, 3, 25));
}

} // namespace
} // namespace Vek::Module::Inventory
