// A step column cell: grey while the hero's equipment is below the cell's step, in its
// colours from that step on; its level reads the step and the step word; a press opens
// the step skill information window with the cell's key.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "heroes/core/HeroVO.h"
#include "items/legendeqview/LegendBossViewKit.h"
#include "items/legendeqview/LegendEqSkillCell.h"
#include "items/legendeqview/LegendEqSkillInfoView.h"
#include "proto/HeroConfig.h"
#include "ui/text/Localized.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/controls/PressControls.h"

#include <gtest/gtest.h>

#include <any>

namespace Vek::Module::LegendEquip {
namespace {

using Engine::GameObject;

// SetUp lays out one cell by hand: the children the tests read back, the two controls on the root,
// then the cell itself. Each test passes the hero and record to setData, and windows that would
// open end up in `opened` as pairs of menu id and key.
class LegendEqSkillCellTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.MakeActive();
        // The ports are shared state, and this lambda holds the fixture's pointer. It expects the
        // first parameter to be exactly an int: any_cast throws for another type, while an empty
        // list is recorded as key 0.
        LegendBossViewPorts::Current().openMenu = [this](int menuId, std::vector<std::any> parameters) {
            opened.push_back({menuId, parameters.empty() ? 0 : std::any_cast<int>(parameters.front())});
        };
        Core::PB::HeroConfig row;
        row.id(103);
        hero = std::make_unique<Hero::HeroVO>(row);
        GameObject* root = GameObject::Create("cell0");
        GameObject::Create("skillImage", root)->AddComponent<Engine::UISprite>();
        GameObject::Create("name", root)->AddComponent<Engine::UILabel>();
        GameObject::Create("level", root)->AddComponent<Engine::UILabel>();
        colour = root->AddComponent<Widgets::ColorEffect>();
        // This handler is on the object before the cell is added, so a test that finds its click
        // handler set knows that the cell took over an existing control.
        press = root->AddComponent<Widgets::LongPressedHandler>();
        cell = root->AddComponent<LegendEqSkillCell>();
        record.stepLv = 2;
        record.skill_name = "Edge";
    }
    // Putting back default ports drops the lambda before the fixture it points to is destroyed.
    void TearDown() override { LegendBossViewPorts::Current() = {}; }

    Engine::Scene scene;
    std::unique_ptr<Hero::HeroVO> hero;
    Widgets::ColorEffect* colour = nullptr;
    Widgets::LongPressedHandler* press = nullptr;
    LegendEqSkillCell* cell = nullptr;
    StepVO record;
    std::vector<std::pair<int, int>> opened;
};

TEST_F(LegendEqSkillCellTest, TheCellTurnsToItsColoursWhenTheHeroReachesItsStep) {
    hero->legendStep = 1;
    // Hero step 1 is below the record's step 2, so the cell starts grey.
    cell->setData(10302, record, hero.get());
    EXPECT_EQ(colour->etype, Widgets::ColorEffectType::Gray);
    EXPECT_EQ(cell->GetGameObject()->GetComponentAt<Engine::UILabel>("level")->text(),
              "2" + Utils::Text(LegendEqSkillCell::kStepWordText));
    EXPECT_EQ(cell->GetGameObject()->GetComponentAt<Engine::UILabel>("name")->text(), "Edge");
    hero->legendStep = 2;
    // Only the hero changed, and setData is not called again: updateView has to compare the step
    // anew. At 2 against 2 the cell is already in colour, so the bound is inclusive.
    cell->updateView();
    EXPECT_EQ(colour->etype, Widgets::ColorEffectType::Normal);
}

TEST_F(LegendEqSkillCellTest, APressOpensTheSkillInformationWithTheCellsKey) {
    cell->setData(10302, record, hero.get());
    ASSERT_TRUE(press->OnClickHandler);
    press->OnClickHandler();
    EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{LegendEqSkillInfoView::kMenuId, 10302}}));
}

TEST_F(LegendEqSkillCellTest, ACellFromATemplateWithoutAPressHandlerMakesItsOwn) {
    GameObject* bare = GameObject::Create("cell1");
    auto* made = bare->AddComponent<LegendEqSkillCell>();
    made->setData(10301, record, hero.get());
    auto* own = bare->GetComponent<Widgets::LongPressedHandler>();
    // The assertion stops the test here, since the next line dereferences the handler.
    ASSERT_NE(own, nullptr);
    own->OnClickHandler();
    // The record still says step 2, so 10301 can only come from the key given to setData.
    EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{LegendEqSkillInfoView::kMenuId, 10301}}));
}

} // namespace
} // namespace Vek::Module::LegendEquip
