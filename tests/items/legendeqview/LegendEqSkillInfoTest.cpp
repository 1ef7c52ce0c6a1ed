// The step skill information window over a hand-made template: a step's record fills
// its labels and its attribute rows (rows past the step's attributes hide, so none keeps
// an earlier step's attribute), and an unknown key leaves the window as it was.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "items/legendeqview/LegendEqSkillInfoView.h"
#include "tests/items/legendeq/LegendEqTestKit.h"
#include "ui/text/Localized.h"

#include <gtest/gtest.h>

namespace Vek::Module::LegendEquip {
namespace {

using Engine::GameObject;

// Adds a window template to the tables of LegendEqFixture. Keys are the hero id times 100 plus the
// step, so step 2 of a hero 103 would be 10302.
class LegendEqSkillInfoTest : public Testing::LegendEqFixture {
protected:
    void SetUp() override {
        // This override replaces the base SetUp, so the base has to be called by hand, and first.
        LegendEqFixture::SetUp();
        scene.MakeActive();
        GameObject* root = GameObject::Create("LegendEqSkillInfo");
        GameObject::Create("skill_image", root)->AddComponent<Engine::UISprite>();
        for (const char* name : {"skill_name", "skill_step_level", "skill_desc", "skill_oepn"})
            GameObject::Create(name, root)->AddComponent<Engine::UILabel>();
        GameObject* list = GameObject::Create("propList", root);
        // Two rows, one more than the tested step has attributes, so that a row left over can be
        // seen to hide.
        for (int i = 0; i < 2; ++i) {
            GameObject* row = GameObject::Create("prop" + std::to_string(i), list);
            GameObject::Create("name", row)->AddComponent<Engine::UILabel>();
            GameObject::Create("value", row)->AddComponent<Engine::UILabel>();
        }
        // The view is added last, when its whole template already stands beneath it.
        view = root->AddComponent<LegendEqSkillInfoView>();
    }
    // Paths are relative to the window's root, as in "propList/prop0/value".
    std::string Label(const std::string& path) const {
        return view->GetGameObject()->GetComponentAt<Engine::UILabel>(path)->text();
    }
    bool RowShown(int i) const {
        return view->GetGameObject()->FindChild("propList/prop" + std::to_string(i))->ActiveSelf();
    }

    Engine::Scene scene;
    LegendEqSkillInfoView* view = nullptr;
};

TEST_F(LegendEqSkillInfoTest, AStepShowsItsSkillAttributesAndOpeningForgeLevel) {
    view->setInfoData(Testing::kHero * 100 + 2);
    EXPECT_EQ(Label("skill_desc"), "step 2");
    // The step word stands before the number here, whereas the cell's level label puts it after.
    EXPECT_EQ(Label("skill_step_level"), Utils::Text(LegendEqSkillInfoView::kStepText) + "2");
    EXPECT_EQ(Label("skill_oepn"), Utils::Text(LegendEqSkillInfoView::kOpenText) + "4" +
                                       Utils::Text(LegendEqSkillInfoView::kOpenTextEnd));
    ASSERT_TRUE(RowShown(0));
    // The expected text comes from the attribute's own formatting, so this checks which attribute
    // is shown and not how a value is written.
    EXPECT_EQ(Label("propList/prop0/value"), Props::PropStatic::ToProp(Testing::Handle(302))->ValueStr());
    EXPECT_FALSE(RowShown(1)) << "the step adds one attribute";
}

TEST_F(LegendEqSkillInfoTest, AnUnknownKeyLeavesTheWindowAsItWas) {
    view->setInfoData(Testing::kHero * 100 + 1);
    // Step 1 is shown first to give the window known content; without it there would be nothing to
    // compare after the unknown step 9.
    view->setInfoData(Testing::kHero * 100 + 9);
    EXPECT_EQ(Label("skill_desc"), "step 1");
}

} // namespace
} // namespace Vek::Module::LegendEquip
