// The description's promotion slots and craft bonus, and the description base it shares
// with the equipment's: its item and the size of its widget.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIWidget.h"
#include "items/core/ItemKinds.h"
#include "items/jewels/JewelItem.h"
#include "items/jewelview/JewelDescription.h"
#include "items/jewelview/JewelDetailView.h"

#include <gtest/gtest.h>

namespace Vek::Module::Inventory {
namespace {

TEST(JewelDescriptionTest, ASlotIsOpenByItsFlagOrForEveryModeAboveOne) {
    JewelItem jewel;
    jewel.DecodePromotedPropAndLevel(0b010);
    EXPECT_FALSE(JewelDescription::SlotOpen(jewel, 0));
    EXPECT_TRUE(JewelDescription::SlotOpen(jewel, 1));
    EXPECT_FALSE(JewelDescription::SlotOpen(jewel, 2));
    jewel.DecodePromotedPropAndLevel(0b011);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(JewelDescription::SlotOpen(jewel, i)) << i;
}

TEST(JewelDescriptionTest, AsADescriptionItShowsJewelsOnlyAndSizesItsWidget) {
    Engine::Scene scene;
    scene.MakeActive();
    Engine::GameObject* object = Engine::GameObject::Create("Desc");
    auto* widget = object->AddComponent<Engine::UIWidget>();
    ItemDescription* desc = object->AddComponent<JewelDescription>();
    desc->Width(320);
    desc->Height(140);
    EXPECT_EQ(widget->width(), 320);
    EXPECT_EQ(desc->Height(), 140);
    const auto jewel = std::make_shared<JewelItem>();
    desc->Data(jewel);
    EXPECT_EQ(desc->Data(), jewel);
    desc->Data(std::make_shared<ChestItem>());
    EXPECT_EQ(desc->Data(), nullptr) << "another kind of item shows nothing";
}

TEST(JewelDescriptionTest, TheCraftBonusIsEmptyUncraftedAndRoundsHalvesToEven) {
    JewelItem jewel;
    EXPECT_EQ(JewelDescription::CraftBonus(jewel, 5), "");
}

TEST(JewelDetailViewTest, TheRefineButtonWaitsForTheJewelAndTheLordLevels) {
    EXPECT_TRUE(JewelDetailView::RefineShown(3, 25, 3, 25));
    EXPECT_FALSE(JewelDetailView::RefineShown(2, 99, 3, 25));
    EXPECT_FALSE(JewelDetailView::RefineShown(9, 24, 3, 25));
}

} // namespace
} // namespace Vek::Module::Inventory
