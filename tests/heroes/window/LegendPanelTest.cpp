// The legend tab over a legend row of four quests: the quest state for steps 0 to 2,
// the activation state at step 3, the activated legend, and the red-hero view from
// the configured level on.

#include "battle/view/UIAvatar.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "heroes/core/HeroPropSet.h"
#include "heroes/core/HeroProperty.h"
#include "heroes/core/HeroVO.h"
#include "heroes/core/IHeroItems.h"
#include "heroes/core/LegendAnimation.h"
#include "heroes/core/SkillVO.h"
#include "heroes/legend/HeroLegendModel.h"
#include "heroes/window/HeroViewKit.h"
#include "heroes/window/HeroWindowServices.h"
#include "heroes/window/LegendPanel.h"
#include "heroes/window/LegendStates.h"
#include "heroes/window/RedHeroEntry.h"
#include "proto/ItemNum.h"
#include "tests/heroes/core/HeroTestKit.h"
#include "tests/widgets/icons/FakeItems.h"
#include "widgets/icons/ItemIcon.h"

#include <gtest/gtest.h>

namespace Vek::Module::Hero::Testing {
namespace {

using Engine::GameObject;

// Builds the legend tab's node tree by hand, hands heroes to the panel, and reads back which nodes
// are active and what their labels say. The fixture adds the quest rows through the base's bundle
// callback, then points the legend row at them and installs a services object that supplies the
// red level. The panel tests set the hero's step or level first, then call MakePanel and
// resetHero, and check the state that follows. The legend animation and the red-hero view also
// have a test each on a small tree of their own, without the panel.
class LegendPanelTest : public HeroTablesFixture {
protected:
    // The base is constructed before scene and services exist, so the callback captures nothing
    // and goes to a static function.
    LegendPanelTest() : HeroTablesFixture([](Core::Testing::BundleBuilder& bundle) { AddQuests(bundle); }) {
        HeroLegendModel::Plug();
        scene.MakeActive();
        // Just the red view level gets a value, 30; any other constant id reads as 0.
        services.constInt = [](int id) { return id == LegendPanel::kRedViewLevelConst ? kRedLevel : 0; };
        // current is a plain pointer to a member of this fixture, so it is valid only while the
        // fixture lives and the destructor has to clear it.
        HeroWindowServices::current = &services;
        auto rows = HeroConfigManager::instance->legendHeroConfig();
        // The loaded row is written in place. Four ids give the "/4" of the progress label, and
        // make index 3 the last step, the one that shows the activation instead of a quest.
        const_cast<PB::LegendHeroConfig&>(*(*rows)[3]).questIds = {71, 72, 73, 74};
    }
    ~LegendPanelTest() override {
        // The destructor body runs before the members are destroyed, so the pointer is gone before
        // the services object it names.
        HeroWindowServices::current = nullptr;
        // This hook is static too; a value left in it would carry over into the next test of the
        // process.
        HeroGrowthLines::makeLegend = nullptr;
    }
    // The ids must match those the constructor puts into the legend row. Id 71 gets the name
    // "quest71", and so on.
    static void AddQuests(Core::Testing::BundleBuilder& bundle) {
        std::vector<PB::LegendQusetConfig> quests;
        for (int id : {71, 72, 73, 74}) {
            PB::LegendQusetConfig quest;
            quest.id(id);
            quest.name("quest" + std::to_string(id));
            quest.num(3);
            quests.push_back(std::move(quest));
        }
        bundle.Table("legend_quset", quests);
    }
    // Builds the nodes from the leaves' parents down and adds the LegendPanel component last, when
    // every child it may look up is in place. The node names are the paths the tests read, so both
    // have to change together.
    LegendPanel* MakePanel() {
        GameObject* node = GameObject::Create("legendPanel");
        GameObject::Create("tabName", node)->AddComponent<Engine::UILabel>();
        GameObject* legend = GameObject::Create("legendGameObj", node);
        // A path with a slash needs its head node first. "state1/questName" creates state1, and
        // "state1/questContent" then finds it again, so the two labels share one parent.
        for (const char* part : {"state1/questName", "state1/questContent", "state3/content",
                                 "progressDescribe", "button/buttonText"}) {
            const std::string path(part);
            const auto slash = path.find('/');
            GameObject* parent = legend;
            if (slash != std::string::npos) {
                const std::string head = path.substr(0, slash);
                parent = legend->FindChild(head) ? legend->FindChild(head) : GameObject::Create(head, legend);
            }
            // The leaf name starts after the slash, or at 0 without one: in "button/buttonText"
            // the slash is at 6 and the name runs from 7, while "progressDescribe" is taken whole.
            GameObject::Create(path.substr(slash == std::string::npos ? 0 : slash + 1), parent)
                ->AddComponent<Engine::UILabel>();
        }
        // state1 and state3 exist by now because the loop above made them as heads of label paths;
        // state2 has no label there and is created below.
        legend->FindChild("state1")->AddComponent<LegendQuestProgress>();
        legend->FindChild("state3")->AddComponent<LegendActivated>();
        GameObject* needs = GameObject::Create("state2", legend);
        GameObject::Create("uiGrid", needs);
        // The grid's icons are made from this node: a factory set here is the one that fills the
        // cells in the grid. It is hidden itself, while the cells are expected to be active.
        GameObject* icon = GameObject::Create("itemObj", needs);
        icon->AddComponent<CommonUI::ItemIcon>();
        icon->SetActive(false);
        GameObject* red = GameObject::Create("redhero", node);
        red->AddComponent<RedHeroView>();
        GameObject* animation = GameObject::Create(LegendPanel::kAnimationPath, node);
        animation->AddComponent<LegendAnimation>();
        // Starts hidden, so a test that finds the animation shown knows the panel turned it on.
        animation->SetActive(false);
        return node->AddComponent<LegendPanel>();
    }
    // Reads the node's own flag and not its parents'. A path that is not found also gives false,
    // so a negative check alone does not prove that the node exists.
    static bool Shown(LegendPanel& panel, const std::string& path) {
        GameObject* node = panel.GetGameObject()->FindChild(path);
        return node && node->ActiveSelf();
    }
    static std::string Progress(LegendPanel& panel) {
        return panel.GetGameObject()
            ->FindChild("legendGameObj/progressDescribe")
            ->GetComponent<Engine::UILabel>()
            ->text();
    }

    // Being static, it can be read by the captureless lambda in the constructor.
    static constexpr int kRedLevel = 30;
    Engine::Scene scene;
    HeroWindowServices services;
};

// One panel goes through all four steps, so each resetHero must also hide what the step before it
// had shown. The label counts from zero: step 0 reads "0/4" and step 3 reads "3/4".
TEST_F(LegendPanelTest, StepsZeroToTwoShowTheQuestAndStepThreeTheActivation) {
    auto hero = HeroInfo::CreateOwned(3, 5, false);
    LegendPanel* panel = MakePanel();
    for (int step = 0; step < 4; ++step) {
        hero->heroVO->SetLegendStep(step);
        panel->resetHero(hero);
        const bool activation = step == 3;
        EXPECT_EQ(panel->shown(), activation ? LegendPanel::Shown::Activation : LegendPanel::Shown::Quest)
            << step;
        EXPECT_EQ(Shown(*panel, "legendGameObj/state1"), !activation) << step;
        EXPECT_EQ(Shown(*panel, "legendGameObj/state2"), activation) << step;
        EXPECT_EQ(Progress(*panel), std::to_string(step) + "/4") << step;
    }
}

TEST_F(LegendPanelTest, TheActivationStepShowsOneItemIconPerNeededItem) {
    auto rows = HeroConfigManager::instance->legendHeroConfig();
    auto& row = const_cast<PB::LegendHeroConfig&>(*(*rows)[3]);
    for (int id : {3001, 3002, 3003}) {
        PB::ItemNum item;
        item.id(id);
        item.num(2);
        row.items.push_back(std::move(item));
    }
    auto hero = HeroInfo::CreateOwned(3, 5, false);
    hero->heroVO->SetLegendStep(3);
    LegendPanel* panel = MakePanel();
    panel->resetHero(hero);
    // A second draw of the same hero. Icons added anew instead of reused would leave six cells in
    // the grid, not three.
    panel->resetView();
    GameObject* grid = panel->GetGameObject()->FindChild("legendGameObj/state2/uiGrid");
    ASSERT_EQ(grid->Children().size(), 3u) << "the icons are made once and reused";
    for (GameObject* cell : grid->Children()) {
        EXPECT_TRUE(cell->ActiveSelf());
        EXPECT_NE(cell->GetComponent<CommonUI::ItemIcon>(), nullptr);
    }
}

// The icons show the player's own stacks (the needed count stands beside them), not an
// item made of the needed count.
TEST_F(LegendPanelTest, TheActivationIconsShowThePlayersOwnStacks) {
    class HeldItems final : public IHeroItems {
    public:
        ItemLists GetPropItems(std::uint32_t uid) override { return none_.GetPropItems(uid); }
        // Held counts of 7 and 0 differ from the needed counts of 2 and 5 used below, so showing
        // the wrong one of the two cannot pass.
        int HeldCount(int itemId) const override { return itemId == 3001 ? 7 : 0; }
        bool hasAccessoryHasRefineProps(std::uint32_t) const override { return false; }
        void UpdateFormationHero() override {}

    private:
        NoHeroItems none_;
    };
    class Factory final : public CommonUI::ItemFactory {
    public:
        // The factory sets the key and no count, so the 7 checked at the end has to come from the
        // held count.
        std::shared_ptr<CommonUI::Item> MakeItem(std::uint32_t id) override {
            auto item = std::make_shared<CommonUI::Testing::FakeItem>();
            item->key = id;
            return item;
        }
    };
    IHeroItems::Plug(std::make_shared<HeldItems>());
    Factory factory;
    auto rows = HeroConfigManager::instance->legendHeroConfig();
    auto& row = const_cast<PB::LegendHeroConfig&>(*(*rows)[3]);
    for (const auto& [id, num] : {std::pair{3001, 2}, std::pair{3002, 5}}) {
        PB::ItemNum item;
        item.id(id);
        item.num(num);
        row.items.push_back(std::move(item));
    }
    auto hero = HeroInfo::CreateOwned(3, 5, false);
    hero->heroVO->SetLegendStep(3);
    LegendPanel* panel = MakePanel();
    // The factory goes onto the pattern icon before resetHero, because that call makes the grid's
    // icons from it.
    panel->GetGameObject()->GetComponentAt<CommonUI::ItemIcon>("legendGameObj/state2/itemObj")->itemFactory =
        &factory;
    panel->resetHero(hero);
    GameObject* grid = panel->GetGameObject()->FindChild("legendGameObj/state2/uiGrid");
    // Unplugged before the assertions: a failing ASSERT leaves the function at once, and a later
    // reset would be skipped, leaving these items plugged in for other tests. The icons have
    // already been filled by then.
    IHeroItems::Plug(nullptr);
    ASSERT_EQ(grid->Children().size(), 2u);
    // Item 3001: 7 held of 2 needed; item 3002: none held of 5 needed.
    const std::int64_t held[] = {7, 0};
    // The cells stand in the order of the row's items, so index 0 is item 3001 and index 1 is item
    // 3002.
    for (std::size_t i = 0; i < std::size(held); ++i) {
        const auto& item = grid->Children()[i]->GetComponent<CommonUI::ItemIcon>()->MItem();
        ASSERT_NE(item, nullptr) << i;
        EXPECT_EQ(item->Count(), held[i]) << "the stack held, not the count needed";
    }
}

TEST_F(LegendPanelTest, AHeroTurningLegendPlaysTheLegendAnimation) {
    auto hero = HeroInfo::CreateOwned(3, 5, false);
    hero->heroVO->SetLegendStep(3);
    LegendPanel* panel = MakePanel();
    panel->resetHero(hero);
    EXPECT_FALSE(Shown(*panel, LegendPanel::kAnimationPath));
    // No resetHero follows: the change on the hero alone has to reach the panel and start the
    // animation.
    hero->isLegend(true);
    EXPECT_EQ(panel->shown(), LegendPanel::Shown::Activated);
    EXPECT_TRUE(Shown(*panel, LegendPanel::kAnimationPath));
    EXPECT_EQ(panel->GetGameObject()->GetComponentAt<LegendAnimation>(LegendPanel::kAnimationPath)->Hero(),
              hero);
    panel->resetView();
    EXPECT_FALSE(Shown(*panel, LegendPanel::kAnimationPath)) << "a later redraw puts it away";
}

// Works on a bare LegendAnimation with the children it fills, all created before the component is
// added.
TEST_F(LegendPanelTest, TheLegendAnimationShowsTheLegendSkillAndTheAvatarAndCentresTheStars) {
    GameObject* node = GameObject::Create("lengendAnimation");
    GameObject* figure = GameObject::Create("avatar", node);
    figure->AddComponent<Engine::UISprite>();
    auto* avatar = figure->AddComponent<CommonUI::UIAvatar>();
    GameObject::Create("Img", node)->AddComponent<Engine::UISprite>();
    for (const char* part : {"Lable", "Name"})
        GameObject::Create(part, node)->AddComponent<Engine::UILabel>();
    GameObject* row = GameObject::Create("Stars", node);
    for (int i = 0; i < LegendAnimation::kStars; ++i)
        GameObject::Create("Star" + std::to_string(i), row)
            ->AddComponent<Engine::UISprite>()
            ->SetDimensions(32, 32);
    auto* animation = node->AddComponent<LegendAnimation>();
    auto hero = HeroInfo::CreateInstance(3, true);
    hero->rawStarLevel = 3;
    const SkillVO* skill = hero->legendSkill();
    // Stops the test here on null, since the skill is dereferenced in the checks below.
    ASSERT_NE(skill, nullptr);
    animation->SetHero(hero);
    EXPECT_EQ(node->GetComponentAt<Engine::UISprite>("Img")->spriteName, skill->asset)
        << "not the card picture";
    EXPECT_EQ(node->GetComponentAt<Engine::UILabel>("Lable")->text(), skill->description);
    EXPECT_EQ(node->GetComponentAt<Engine::UILabel>("Name")->text(), hero->config.name());
    EXPECT_EQ(avatar->cachedHeroId, static_cast<int>(hero->config.id()));
    // The stars stand one sprite width of 32 apart: -51 + 32 = -19, and -19 + 32 = 13.
    const float centres[] = {-51.f, -19.f, 13.f};
    for (int i = 0; i < LegendAnimation::kStars; ++i) {
        GameObject* star = row->FindChild("Star" + std::to_string(i));
        // With a star level of 3, stars 0 to 2 are active and the rest are hidden; positions are
        // checked for the active ones alone.
        EXPECT_EQ(star->ActiveSelf(), i < 3) << i;
        if (i < 3) {
            EXPECT_FLOAT_EQ(star->LocalPosition().x, centres[i]) << i;
        }
    }
    animation->OnClick();
    EXPECT_EQ(avatar->cachedHeroId, -1) << "closing clears the figure";
}

// Tests both sides of the limit: level 29 still gives the activated state, and level 30 itself
// already gives the red view.
TEST_F(LegendPanelTest, ALegendHeroShowsTheActivatedStateBelowTheRedLevelAndTheRedViewFromIt) {
    auto hero = HeroInfo::CreateOwned(3, 5, true);
    ASSERT_TRUE(hero->heroProp && hero->heroProp->PropSet());
    hero->isLegend(true);
    hero->heroProp->PropSet()->level(kRedLevel - 1);
    LegendPanel* panel = MakePanel();
    panel->resetHero(hero);
    EXPECT_EQ(panel->shown(), LegendPanel::Shown::Activated);
    EXPECT_TRUE(Shown(*panel, "legendGameObj/state3"));
    EXPECT_FALSE(Shown(*panel, "legendGameObj/button"));
    hero->heroProp->PropSet()->level(kRedLevel);
    panel->resetHero(hero);
    EXPECT_EQ(panel->shown(), LegendPanel::Shown::RedHero);
    EXPECT_TRUE(Shown(*panel, "redhero"));
    // The red view replaces the whole legend node, not just one of its states.
    EXPECT_FALSE(Shown(*panel, "legendGameObj"));
}

// Most cases set two flags at once to pin down the order of precedence: gold wins over red, carmot
// over gold, and dark over carmot.
TEST_F(LegendPanelTest, TheRedHeroViewDescribesTheFirstSpecialLineThatApplies) {
    struct Case {
        const char* name;
        // Sets the flags on a fresh hero before the view sees it.
        void (*line)(HeroInfo&);
        const char* sprite;
        bool info, button, carmot;
        // The getter whose skill description the content must show; null means that the fixed text
        // for a missing carmot talent is expected instead.
        SkillVO* (HeroInfo::*skill)() const;
    };
    const Case cases[] = {
        {"plain", [](HeroInfo&) {}, "redhero", false, true, false, &HeroInfo::redHeroSkill},
        {"red", [](HeroInfo& h) { h.redFlag = true; }, "redhero", true, false, false,
         &HeroInfo::redHeroSkill},
        {"gold", [](HeroInfo& h) { h.goldFlag = h.redFlag = true; }, "goldhero", true, false, false,
         &HeroInfo::goldHeroSkill},
        {"carmot without a talent", [](HeroInfo& h) { h.carmotFlag = h.goldFlag = true; }, "redhero", false,
         false, true, nullptr},
        {"dark", [](HeroInfo& h) { h.darkFlag = h.carmotFlag = true; }, "darkgoldhero", true, false, false,
         &HeroInfo::darkHeroSkill},
    };
    // Each case builds its own node and view, so no sprite or button state is left from the case
    // before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* node = GameObject::Create("redhero");
        for (const char* part : {"content", "goldHeroLabel"})
            GameObject::Create(part, node)->AddComponent<Engine::UILabel>();
        GameObject::Create("infoSprite", node)->AddComponent<Engine::UISprite>();
        GameObject::Create("button", node);
        GameObject::Create("carmotBtn", node);
        auto* view = node->AddComponent<RedHeroView>();
        auto hero = HeroInfo::CreateOwned(3, 5, false);
        c.line(*hero);
        view->resetHero(hero);
        EXPECT_EQ(node->GetComponentAt<Engine::UISprite>("infoSprite")->spriteName, c.sprite);
        EXPECT_EQ(node->FindChild("infoSprite")->ActiveSelf(), c.info);
        EXPECT_EQ(node->FindChild("button")->ActiveSelf(), c.button);
        EXPECT_EQ(node->FindChild("carmotBtn")->ActiveSelf(), c.carmot);
        // The member pointer is applied to the raw pointer, as shared_ptr has no such operator,
        // and the parentheses are needed because a call binds tighter.
        const SkillVO* skill = c.skill ? (hero.get()->*c.skill)() : nullptr;
        // There are three outcomes: the skill's description, an empty text when the getter finds
        // no skill, and the fixed text when the case names no getter.
        const std::string content =
            c.skill ? (skill ? skill->description : std::string()) : Text("carmotTalentIsNull");
        EXPECT_EQ(node->GetComponentAt<Engine::UILabel>("content")->text(), content);
    }
}

} // namespace
} // namespace Vek::Module::Hero::Testing
