/*
 * Checks how a label turns quality, colour, gradient and effect ids into concrete colours.
 * Expected values are read from the ColorUtil lists instead of being written out, so the tests
 * follow the palette when it changes. The later tests reach the same ids from outside, through a
 * window template in JSON and through a tab button that recolours its caption.
 */
#include "widgets/icons/UIColorLabel.h"

#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "ui/template/WindowTemplateBuilder.h"
#include "ui/util/ColorUtil.h"
#include "widgets/controls/TabButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::CommonUI {
namespace {

using Engine::UILabel;
using Utils::ColorUtil;

class UIColorLabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        label = Engine::GameObject::Create("label")->AddComponent<UIColorLabel>();
    }
    std::unique_ptr<Engine::Scene> scene;
    UIColorLabel* label = nullptr;
};

TEST_F(UIColorLabelTest, QualityPicksColourThroughTableAndClamps) {
    struct Case {
        int quality;
        int colorId;
    };
    // Quality is not itself a colour id but goes through a table: 4 gives id 1 and 8 gives id 17.
    // Values beyond the ends take the nearest entry, so 15 reads like 10 and -3 like 0.
    for (Case c : {Case{0, 0}, {1, 0}, {4, 1}, {8, 17}, {10, 18}, {15, 18}, {-3, 0}}) {
        label->SetQualityColor(c.quality);
        EXPECT_EQ(label->MColorId(), c.colorId) << "quality " << c.quality;
        EXPECT_EQ(label->color, ColorUtil::COLOR_BY_ID()[std::size_t(c.colorId)]) << "quality " << c.quality;
    }
}

TEST_F(UIColorLabelTest, ColourIdOutsidePaletteRangeKeepsOwnColour) {
    const Engine::Color own{0.25f, 0.5f, 0.75f, 1.f};
    // These ids mean that the label keeps the colour it has. They are not clamped, unlike 99 in
    // the next test, which still counts as a palette id and ends at the last entry.
    for (int id : {UIColorLabel::FREE_COLOR_ID, 150, -1}) {
        // Set again for each id, so a colour changed by one id cannot affect the check of the
        // next.
        label->color = own;
        label->MColorId(id);
        EXPECT_EQ(label->color, own) << id;
    }
}

TEST_F(UIColorLabelTest, IdsPastTheListsAreClampedToTheLastEntry) {
    const auto& colors = ColorUtil::COLOR_BY_ID();
    label->MColorId(99);
    EXPECT_EQ(label->MColorId(), int(colors.size()) - 1);
    EXPECT_EQ(label->color, colors.back());

    label->MGradientId(40);
    const auto& gradients = ColorUtil::GRADIENT_COLOR_BY_ID();
    // Gradients are stored as pairs, top before bottom, so there are half as many ids as entries.
    // The last id is size / 2 - 1, and its bottom colour is the last entry of the list.
    EXPECT_EQ(label->MGradientId(), int(gradients.size()) / 2 - 1);
    EXPECT_EQ(label->gradientBottom, gradients.back());

    // The arguments are gradient, outline, shadow and colour id. Shadow 9 lies past its list and
    // is clamped to the last entry.
    label->UpdateColorLabel(0, 0, 9, UIColorLabel::FREE_COLOR_ID);
    EXPECT_EQ(label->effectStyle, UILabel::Effect::Shadow);
    EXPECT_EQ(label->effectColor, ColorUtil::SHADOW_EFFECT_COLOR_BY_ID().back());
}

TEST_F(UIColorLabelTest, GradientPairsAndEffectPrecedence) {
    const auto& gradients = ColorUtil::GRADIENT_COLOR_BY_ID();
    // Gradient 1 starts at entry 1 * 2, so its top is entry 2 and its bottom entry 3. Id 0 means
    // no gradient, and likewise no outline or shadow.
    label->UpdateColorLabel(1, 0, 0, UIColorLabel::FREE_COLOR_ID);
    EXPECT_TRUE(label->applyGradient);
    EXPECT_EQ(label->gradientTop, gradients[2]);
    EXPECT_EQ(label->gradientBottom, gradients[3]);
    EXPECT_EQ(label->effectStyle, UILabel::Effect::None);

    // Outline wins over shadow.
    label->UpdateColorLabel(0, 2, 3, UIColorLabel::FREE_COLOR_ID);
    EXPECT_FALSE(label->applyGradient);
    EXPECT_EQ(label->effectStyle, UILabel::Effect::Outline);
    EXPECT_EQ(label->effectColor, ColorUtil::OUTLINE_EFFECT_COLOR_BY_ID().back());

    // The label still has the outline from the call before, so zeros must actively remove an
    // effect.
    label->UpdateColorLabel(0, 0, 0, UIColorLabel::FREE_COLOR_ID);
    EXPECT_EQ(label->effectStyle, UILabel::Effect::None);
}

TEST_F(UIColorLabelTest, ATemplatesColouredLabelTakesItsLabelPropertiesAndThenItsColourIds) {
    // Must come before the build, which finds the component by the type name written in the JSON.
    RegisterColorLabelTemplate();
    std::vector<std::string> warnings;
    const int listener = Engine::EngineLog::AddListener(
        [&warnings](Engine::LogType type, std::string_view text, std::string_view, bool) {
            if (type == Engine::LogType::Warning) warnings.emplace_back(text);
        });
    // The first label sets both a colour and a colour id, so the two compete, and its gradient id
    // is a word instead of a number. The second has no ids at all.
    const std::string source = R"({"prefab": "UI/Test/Coloured", "root": {"name": "Coloured", "children": [
        {"name": "ided", "components": [{"type": "Vek.Module.CommonUI.UIColorLabel", "fontSize": "20",
          "color": "ffffff", "text": "Attack", "mColorId": "3", "mGradientId": "one"}]},
        {"name": "plain", "components": [{"type": "Vek.Module.CommonUI.UIColorLabel", "color": "ff0000",
          "effectStyle": "Outline"}]}]}})";
    std::string error;
    Engine::GameObject* built = UI::BuildWindowTemplateFromJson(source, &error);
    // Removed before the first ASSERT. A failing ASSERT leaves the test at once, and the listener
    // would then keep a reference to the destroyed warnings vector.
    Engine::EngineLog::RemoveListener(listener);
    ASSERT_NE(built, nullptr) << error;
    const auto* ided = built->GetComponentAt<UIColorLabel>("ided");
    ASSERT_NE(ided, nullptr);
    EXPECT_EQ(ided->fontSize, 20);
    EXPECT_EQ(ided->text(), "Attack");
    EXPECT_EQ(ided->MColorId(), 3);
    EXPECT_EQ(ided->color, ColorUtil::COLOR_BY_ID()[3]) << "the colour id decides over the colour";
    // The bad value costs only its own property: the build succeeds, the gradient keeps 0, and a
    // single warning names the key.
    EXPECT_EQ(ided->MGradientId(), 0) << "an id that is no number is left out";
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("mGradientId"), std::string::npos);
    // Without ids the label keeps its own colour and effect.
    const auto* plain = built->GetComponentAt<UIColorLabel>("plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->color, (Engine::Color{1.f, 0.f, 0.f, 1.f}));
    EXPECT_EQ(plain->effectStyle, UILabel::Effect::Outline);
}

// A tab's caption coloured by ids draws the tab's state: the selected one in colour 0 under
// gradient 1, the others in colour 13 without a gradient.
TEST_F(UIColorLabelTest, ATabsColouredCaptionShowsWhetherTheTabIsSelected) {
    Engine::GameObject* strip = Engine::GameObject::Create("Tabs");
    std::vector<UIColorLabel*> captions;
    for (int id = 0; id < 2; ++id) {
        Engine::GameObject* tab = Engine::GameObject::Create("Tab" + std::to_string(id), strip);
        // The caption is created before the button is added, so it already exists when the
        // TabButton joins the tab.
        captions.push_back(Engine::GameObject::Create("label", tab)->AddComponent<UIColorLabel>());
        tab->AddComponent<Widgets::TabButton>()->id = id;
    }
    // The click goes to the tab's own object, the caption's parent, where the TabButton sits. Tab
    // 0 gets no message itself, yet it must show the unselected colour.
    captions[1]->GetGameObject()->Parent()->SendMessage("OnClick");
    EXPECT_EQ(captions[1]->color, ColorUtil::COLOR_BY_ID()[0]);
    EXPECT_TRUE(captions[1]->applyGradient);
    EXPECT_EQ(captions[1]->gradientTop, ColorUtil::GRADIENT_COLOR_BY_ID()[2]);
    EXPECT_EQ(captions[0]->color, ColorUtil::COLOR_BY_ID()[13]);
    EXPECT_FALSE(captions[0]->applyGradient);
}

} // namespace
} // namespace Vek::Module::CommonUI
