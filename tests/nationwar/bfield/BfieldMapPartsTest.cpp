// The battlefield map's pieces, which the scripts' map scene sets up: a template can carry
// each of them, and a copy of the template carries them too; so do the siege stages'
// copies their unit sorter.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "nationwar/bfield/BfieldMapParts.h"
#include "nationwar/bfield/BfieldTemplates.h"
#include "tests/ui/ShippedWindows.h"
#include "ui/template/WindowTemplateBuilder.h"
#include "widgets/effects/SceneSortLayer.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

TEST(BfieldMapPartsTest, AMapTemplateCarriesItsCityAndBothEditingAids) {
    Engine::Scene scene;
    scene.MakeActive();
    RegisterBfieldTemplateComponents();
    std::string error;
    Engine::GameObject* built = UI::BuildWindowTemplateFromJson(
        R"({"prefab": "UI/Bfield/Map", "root": {"name": "Map", "children": [
            {"name": "City3", "components": [{"type": "Vek.Module.NationWar.BfieldCity", "id": "3"}]},
            {"name": "Roads", "components": [{"type": "Vek.Module.NationWar.BfieldPointTool"}]},
            {"name": "Cells", "components": [{"type": "Vek.Module.NationWar.BfieldTool"}]}]}})",
        &error);
    ASSERT_NE(built, nullptr) << error;
    Engine::GameObject* map = Engine::Object::Instantiate(*built, nullptr);
    ASSERT_NE(map->GetComponentAt<BfieldCity>("City3"), nullptr);
    EXPECT_EQ(map->GetComponentAt<BfieldCity>("City3")->id, 3);
    auto* roads = map->GetComponentAt<BfieldPointTool>("Roads");
    ASSERT_NE(roads, nullptr);
    EXPECT_EQ(roads->startCityId, 1);
    EXPECT_EQ(roads->endCityId, 2);
    EXPECT_FLOAT_EQ(roads->PointGapLength, 0.1f);
    EXPECT_NE(map->GetComponentAt<BfieldTool>("Cells"), nullptr);
}

// The window manager shows a copy of a template: the stages' unit sorter goes with it.
TEST(BfieldMapPartsTest, ACopyOfEachSiegeStageKeepsItsUnitSorter) {
    Engine::Scene scene;
    scene.MakeActive();
    RegisterBfieldTemplateComponents();
    for (const char* window : {"BfieldSiegeStage", "NationWarSiege"}) {
        SCOPED_TRACE(window);
        Engine::GameObject* copy = Vek::Testing::InstantiateShippedWindow(window, false);
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy->GetComponentInChildren<Effects::SceneSortLayer>(true), nullptr);
        Engine::Object::DestroyImmediate(copy);
    }
}

} // namespace
} // namespace Vek::Module::NationWar
