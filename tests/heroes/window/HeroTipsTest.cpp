// The hero window's tooltips: the skill tooltip's two widths and its height, the skill
// cell's grey look and its long press, and the growth icon's attribute tooltip, which only
// an open node shows.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "heroes/core/SkillVO.h"
#include "heroes/window/GrowthIcons.h"
#include "heroes/window/HeroPanelTips.h"
#include "heroes/window/HeroSkillItem.h"
#include "heroes/window/HeroWindowServices.h"
#include "heroes/window/UIHeroStarPanel.h"
#include "tests/heroes/upstep/UpstepTestKit.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/controls/PropGrid.h"

#include <gtest/gtest.h>

namespace Vek::Module::Hero::Testing {
namespace {

using Engine::GameObject;

// ResizeFreely lets the label take its size from its text, so the printed size a tooltip measures
// depends on the text it was given.
GameObject* Labelled(const std::string& name, GameObject* parent) {
    GameObject* node = GameObject::Create(name, parent);
    node->AddComponent<Engine::UILabel>()->overflowMethod = Engine::UILabel::Overflow::ResizeFreely;
    return node;
}

Engine::UISprite* Sprite(const std::string& name, GameObject* parent) {
    return GameObject::Create(name, parent)->AddComponent<Engine::UISprite>();
}

// Fixture that builds two hidden tooltip templates under one tips node: the skill tooltip and the
// star tooltip. HeroPanelTips makes the shown tooltips from them on demand, so a test can tell
// from the child count of the tips node whether one was made.
class HeroTipsTest : public UpstepFixture {
protected:
    HeroTipsTest() {
        scene.MakeActive();
        HeroWindowServices::current = &services;
        tipsRoot = GameObject::Create("tips");
        // Attached before the templates exist, so HeroPanelTips has to look for them when a
        // tooltip is first asked for.
        tips = tipsRoot->AddComponent<HeroPanelTips>();
        GameObject* skill = GameObject::Create(HeroPanelTips::kSkillTipsTemplate, tipsRoot);
        for (const char* part : {"name", "skillName", "description"}) Labelled(part, skill);
        Sprite("sprite", skill);
        Sprite("line", skill);
        Sprite("bg2", skill);
        skill->AddComponent<HeroSkillToolTips>();
        skill->SetActive(false);
        GameObject* star = GameObject::Create(HeroPanelTips::kStarTipsTemplate, tipsRoot);
        Labelled("skillName", star);
        Sprite("sprite", star)->width(260);
        GameObject* grid = GameObject::Create("grid", star);
        GameObject* rows = GameObject::Create("mainGrid", grid);
        rows->AddComponent<Engine::UIGrid>()->cellHeight = 26.f;
        // Three row grids stand ready, in steps of 26, for six props. The props themselves are
        // made next to mainGrid, as children of grid, and PropGrid is attached once they exist.
        for (int row = 0; row < 3; ++row)
            GameObject::Create("row" + std::to_string(row), rows)->AddComponent<Engine::UIGrid>();
        for (int i = 0; i < 6; ++i) {
            GameObject* prop = GameObject::Create("prop" + std::to_string(i), grid);
            Labelled("name", prop);
            Labelled("value", prop);
        }
        grid->AddComponent<Widgets::PropGrid>();
        star->AddComponent<HeroStarToolTips>();
        star->SetActive(false);
    }
    ~HeroTipsTest() override { HeroWindowServices::current = nullptr; }

    static std::string LabelOf(GameObject* root, const std::string& path) {
        return root->GetComponentAt<Engine::UILabel>(path)->text();
    }

    Engine::Scene scene;
    HeroWindowServices services;
    GameObject* tipsRoot = nullptr;
    HeroPanelTips* tips = nullptr;
};

TEST_F(HeroTipsTest, AShortDescriptionGivesTheNarrowTooltipAndTheTextSetsItsHeight) {
    struct Case {
        int characters;
        int width, line;
    };
    // The two lengths stand on either side of the switch: 29 characters still give the narrow
    // sizes, 30 the wide ones.
    const Case cases[] = {{29, HeroSkillToolTips::kNarrowWidth, HeroSkillToolTips::kNarrowLine},
                          {30, HeroSkillToolTips::kWideWidth, HeroSkillToolTips::kWideLine}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.characters);
        SkillVO skill;
        skill.description = std::string(static_cast<std::size_t>(c.characters), 'a');
        HeroSkillToolTips* shown = tips->skillTips();
        ASSERT_NE(shown, nullptr);
        // Both passes use the same tooltip object, so the second call also shows that a tooltip
        // already laid out narrow can be widened.
        shown->SetSkillVO(skill, false);
        GameObject* root = shown->GetGameObject();
        const auto* background = root->GetComponentAt<Engine::UISprite>("sprite");
        EXPECT_EQ(background->width(), c.width);
        EXPECT_EQ(root->GetComponentAt<Engine::UISprite>("line")->width(), c.line);
        const auto* description = root->GetComponentAt<Engine::UILabel>("description");
        // The printed height is cut to a whole number before the fixed 120 is added; a text 40.5
        // high gives 160.
        EXPECT_EQ(background->height(), static_cast<int>(description->printedSize().y) + 120);
        EXPECT_NE(description->text().find(skill.description), std::string::npos);
        EXPECT_EQ(tips->skillTips(), shown); // made once
    }
}

TEST_F(HeroTipsTest, TheSecondBackgroundTakesTheFirstOnesSizeAndShowsInstead) {
    SkillVO skill;
    HeroSkillToolTips* shown = tips->skillTips();
    // The second argument chooses bg2. The first background is still given its size, which the
    // second takes over, although the first ends up hidden.
    shown->SetSkillVO(skill, true);
    GameObject* root = shown->GetGameObject();
    const auto* background = root->GetComponentAt<Engine::UISprite>("sprite");
    const auto* second = root->GetComponentAt<Engine::UISprite>("bg2");
    EXPECT_EQ(second->width(), background->width());
    EXPECT_EQ(second->height(), background->height());
    EXPECT_TRUE(second->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(background->GetGameObject()->ActiveSelf());
    shown->SetBg(false);
    EXPECT_FALSE(second->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(background->GetGameObject()->ActiveSelf());
}

TEST_F(HeroTipsTest, ASkillCellIsGreyUntilTheHeroHasTheSkillAndItsLongPressShowsTheTooltip) {
    GameObject* column = GameObject::Create("scroll");
    // Column and cell each get an offset of their own, so a tooltip placed from only one of them
    // lands in the wrong spot.
    column->SetLocalPosition({10.f, 20.f, 0.f});
    GameObject* cell = GameObject::Create("Skill0", column);
    cell->SetLocalPosition({-199.f, 75.f, 0.f});
    Labelled("skillName", cell);
    Labelled("skillName2", cell);
    auto* item = cell->AddComponent<HeroSkillItem>();
    item->tootips(tips);
    SkillVO skill;
    skill.name = "Gift";
    skill.skillName = "Thunder";
    item->Data(&skill);
    EXPECT_EQ(LabelOf(cell, "skillName"), "Gift");
    EXPECT_NE(LabelOf(cell, "skillName2").find("Thunder"), std::string::npos);
    EXPECT_EQ(cell->GetComponent<Widgets::ColorEffect>()->etype, Widgets::ColorEffectType::Gray);
    skill.activated(true);
    item->initData();
    EXPECT_EQ(cell->GetComponent<Widgets::ColorEffect>()->etype, Widgets::ColorEffectType::Normal);

    item->press();
    GameObject* shown = tips->skillTips()->GetGameObject();
    EXPECT_TRUE(shown->ActiveSelf());
    const float width = static_cast<float>(tips->skillTips()->BackgroundWidth());
    // The cell's x of -199 plus 200, less the tooltip's width, plus the column's 10 gives 11 -
    // width, so a wider tooltip starts further left. Its y is 75 - 58 + 20 = 37.
    EXPECT_FLOAT_EQ(shown->LocalPosition().x, -199.f + 200.f - width + 10.f);
    EXPECT_FLOAT_EQ(shown->LocalPosition().y, 75.f - 58.f + 20.f);
    // shown is read after this call, so releasing has to hide the tooltip and keep the node.
    item->pressUp();
    EXPECT_FALSE(shown->ActiveSelf());
}

TEST_F(HeroTipsTest, OnlyAnOpenGrowthNodeShowsItsAttributesInTheStarTooltip) {
    auto hero = Owned(2, 7, 0, 0);
    GameObject* panelNode = GameObject::Create("starPanel");
    // The tips go to the panel and not to the icon, so the icon has to reach them through the
    // panel above it.
    panelNode->AddComponent<UIHeroStarPanel>()->tips(tips);
    GameObject* node = GameObject::Create("growup0", panelNode);
    GameObject::Create(UIHeroStarGrowupIcon::kOpenPath, node);
    GameObject::Create(UIHeroStarGrowupIcon::kActivePath, node);
    auto* icon = node->AddComponent<UIHeroStarGrowupIcon>();
    icon->SetVO(hero->heroVO.get());
    icon->press();
    EXPECT_FALSE(tipsRoot->FindChild(HeroPanelTips::kStarTipsTemplate)->ActiveSelf());
    // The two children are the templates; a made tooltip would be a third.
    ASSERT_EQ(tipsRoot->ChildCount(), 2u) << "a closed node makes no tooltip";

    // SetVO is not repeated, so the icon has to notice the new level itself. Its state is asserted
    // first, because a press on a node that is still closed shows nothing.
    hero->heroVO->SetGrowupLevel(1);
    ASSERT_EQ(icon->mState, HeroGrowState::ACTIVED_OR_WAIT);
    icon->press();
    HeroStarToolTips* star = tips->starTips();
    ASSERT_NE(star, nullptr);
    GameObject* shown = star->GetGameObject();
    EXPECT_TRUE(shown->ActiveSelf());
    EXPECT_FLOAT_EQ(shown->LocalPosition().y, -183.f);
    const auto* grid = shown->GetComponentAt<Widgets::PropGrid>("grid");
    // All six prop cells exist although the node carries a single attribute; the first holds it
    // and the second is checked to be hidden.
    ASSERT_EQ(grid->items.size(), 6u);
    EXPECT_EQ(grid->items[0]->valueLabel->text(), "1"); // slot level 1 carries Hp 1
    EXPECT_FALSE(grid->items[1]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(shown->GetComponentAt<Engine::UISprite>("sprite")->height(),
              static_cast<int>(grid->GetHight()) + 10);
    icon->pressUp();
    EXPECT_FALSE(shown->ActiveSelf());
}

} // namespace
} // namespace Vek::Module::Hero::Testing
