// The attribute page names its piece by its full name in its quality colour: an awakened
// piece of an awakening set leads with its awakening, and a jewel change that redraws the
// page keeps the colour.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "items/equipment/EquipmentItem.h"
#include "items/equipwin/EquipProp.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"

#include <gtest/gtest.h>

namespace Vek::Module::Inventory {
namespace {

class EquipPropTest : public ::testing::Test {
protected:
    EquipPropTest() {
        scene.MakeActive();
        Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0,
                                               "625;Eighth \nawakeForge;forged\n128; \n");
        row.name("Blade");
        row.color(kColour);
        row.setId(EquipmentItem::AWAKE_SET);
        Engine::GameObject* object = Engine::GameObject::Create("Page0");
        Engine::GameObject::Create("Name", object)->AddComponent<Engine::UILabel>();
        page = object->AddComponent<EquipProp>();
    }
    ~EquipPropTest() override { Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0, ""); }

    std::string Name() const {
        return page->GetGameObject()->GetComponentAt<Engine::UILabel>("Name")->text();
    }

    static constexpr int kColour = 5;
    Engine::Scene scene;
    Core::PB::ItemConfig row;
    EquipProp* page = nullptr;
};

TEST_F(EquipPropTest, AnAwakenedPieceIsNamedInItsColourAndKeepsItAfterAJewelChange) {
    auto blade = std::make_shared<EquipmentItem>();
    blade->itemConfig = &row;
    blade->ApplyAttrs({8u << 24});
    const std::string named = Utils::StringUtils::AddColor("Eighth forged Blade", kColour);
    page->Source(blade);
    EXPECT_EQ(Name(), named);
    page->UpdateWithCheckJewel();
    EXPECT_EQ(Name(), named) << "a jewel mounted or taken off leaves the name's colour";
}

} // namespace
} // namespace Vek::Module::Inventory
