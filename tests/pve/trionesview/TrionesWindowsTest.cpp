// The triones windows as their shipped templates build them: the tier map's bosses by
// the tier's level, each boss drawn as its hero with its troop, its scroll to the next
// boss inside the panel, the completion after the fifth boss, and the pass-reward
// window's claim states and pages.

#include "battle/view/UIAvatar.h"
#include "engine/inject/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Animation.h"
#include "engine/ui/TextureAsset.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "items/core/ItemFactory.h"
#include "player/account/UserData.h"
#include "proto/HeroConfig.h"
#include "pve/campaignview/PairedMediator.h"
#include "pve/triones/TrionesModel.h"
#include "pve/trionesview/TrionesMap.h"
#include "pve/trionesview/TrionesRewardView.h"
#include "pve/trionesview/TrionesStepView.h"
#include "pve/trionesview/TrionesView.h"
#include "pve/trionesview/TrionesViews.h"
#include "ui/template/WindowTemplateBuilder.h"
#include "widgets/icons/AssetLoad.h"
#include "widgets/icons/UIImage.h"

#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <sstream>

namespace Vek::Module::Triones {
namespace {

namespace PB = Core::PB;
using Engine::GameObject;

// Reads the template from the source tree. A file that cannot be opened gives an empty string
// here, not an error.
std::string Source(const std::string& window) {
    std::ifstream file(std::string(VEK_SOURCE_DIR) + "/content/ui/windows/" + window + ".json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A path that finds no object counts as not shown, so a false result does not prove that the
// object exists.
bool Shown(GameObject* root, const std::string& path) {
    GameObject* child = root->FindChild(path);
    return child && child->ActiveInHierarchy();
}

// The tests build the shipped JSON templates over a small model and write tier levels straight
// into it, with no server replies. Time is virtual, so slides advance only when a test runs
// frames.
class TrionesWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The templates name triones components, so these are registered before a test builds a
        // window.
        RegisterTrionesTemplateComponents();
        scene.MakeActive();
        model.tierTable = std::make_shared<TrionesTierTable>();
        model.armyTable = std::make_shared<TrionesArmyTable>();
        model.constTable = std::make_shared<Core::ConstVarsTable>();
        for (int id : {0, 1, 2}) {
            TrionesTierConfig row;
            row.id(id);
            row.validLv(1);
            // Three boss rewards against one to three pass rewards: the item count in a row tells
            // which list, and for tiers 1 and 2 which tier, it was drawn from.
            for (int k = 0; k < 3; ++k) row.lev0rew.emplace_back().id(501 + k);
            // Tier i's pass reward has i + 1 items.
            for (int k = 0; k <= id; ++k) row.passrew.emplace_back().id(4 + k);
            model.tierTable->Add(id, std::move(row));
        }
        model.udata = user;
        model.ports.showSysmsg = [this](int id) { messages.push_back(id); };
        // A Wednesday noon, far from the weekly reset.
        model.ports.now = [] { return 1798603200u; };
        model.Initialize();
        model.InitTime();
        // Tests index tiers 0 to 2 directly without first sending an info reply, so the three
        // entries must exist.
        model.Tiers().resize(3);
        // No test hands a window its model; the static instance points at the fixture's one
        // instead. TearDown clears it, as the fixture's model does not outlive the test.
        TrionesModel::instance = &model;
    }
    void TearDown() override {
        TrionesModel::instance = nullptr;
        model.Cleanup();
    }
    // Builds the window, then returns an active copy of it. The failure is reported with EXPECT
    // because ASSERT cannot be used in a function that returns a value; the caller gets null and
    // the builder's error is in the test output.
    GameObject* Build(const std::string& window) {
        std::string error;
        GameObject* built = UI::BuildWindowTemplateFromJson(Source(window), &error);
        EXPECT_NE(built, nullptr) << error;
        if (!built) return nullptr;
        GameObject* copy = Engine::Object::Instantiate(*built, nullptr);
        copy->SetActive(true);
        return copy;
    }
    // A map of tier 0 inside a 900 x 500 panel.
    TrionesMap* Map(int level) {
        // The tier is set before InitTier draws from it, so the map starts out with the given
        // number of bosses beaten.
        model.Tiers()[0].isOpen = TrionesTier::OPENED;
        model.Tiers()[0].level = level;
        GameObject* root = Build("TrionesMap0");
        auto* map = root ? root->GetComponent<TrionesMap>() : nullptr;
        if (!map) return nullptr;
        panel = GameObject::Create("panel");
        auto* area = panel->AddComponent<Engine::UISprite>();
        // The size matters for the scroll: a 1400 x 800 map over this panel can move (1400 - 900)
        // / 2 = 250 sideways and (800 - 500) / 2 = 150 up or down before an edge shows.
        area->width(900);
        area->height(500);
        map->panel = panel;
        map->mapId = 0;
        map->InitView();
        map->InitTier(model.Tiers()[0]);
        return map;
    }

    // Runs the frames of a page turn's slide and a little more.
    void SlideOver() { scene.RunFrames(*clock, 40); }

    // Declared ahead of the scene so that the virtual clock is in place before the scene is
    // constructed.
    std::shared_ptr<Engine::VirtualClockSource> clock = Engine::Time::UseVirtualClock();
    Engine::Scene scene;
    TrionesModel model;
    std::shared_ptr<Core::UserData> user = std::make_shared<Core::UserData>();
    GameObject* panel = nullptr;
    std::vector<int> messages;
};

TEST_F(TrionesWindowsTest, TheBossesStandBeatenNextOrAheadAndTheMapScrollsToTheNext) {
    // The tables name none of the bosses: each stands without a name.
    TrionesMap* map = Map(3);
    ASSERT_NE(map, nullptr);
    GameObject* root = map->GetGameObject();
    for (int s = 0; s < 5; ++s) {
        const std::string unit = "mapwidget/unit" + std::to_string(s) + "/";
        SCOPED_TRACE(s);
        // With level 3, units 0 to 2 are beaten and show the state label, unit 3 is next and shows
        // its name label and selection, and unit 4 shows none of these. The title back covers both
        // beaten and next, hence <= 3.
        EXPECT_EQ(Shown(root, unit + "stateLabel"), s < 3);
        EXPECT_EQ(Shown(root, unit + "titleBack"), s <= 3);
        EXPECT_EQ(Shown(root, unit + "nameLabel"), s == 3);
        EXPECT_EQ(map->units()[static_cast<std::size_t>(s)]->Select(), s == 3);
    }
    // Unit 3 stands at (250, -50): the 1400 x 800 map moves it to the panel's middle,
    // within the map's edges.
    const Engine::Vector3 at = root->FindChild("mapwidget")->LocalPosition();
    // Centring unit 3 means moving the map by the opposite of its position. The -250 sideways is
    // exactly the limit for this panel, and 50 is well within the 150 allowed vertically.
    EXPECT_FLOAT_EQ(at.x, -250.f);
    EXPECT_FLOAT_EQ(at.y, 50.f);

    // A boss ahead of the next one is refused; a beaten one does nothing.
    map->OnClickUnit(*map->units()[4].Get());
    map->OnClickUnit(*map->units()[1].Get());
    // The list is compared after both clicks, so its single entry also shows that the beaten boss
    // raised no message.
    EXPECT_EQ(messages, (std::vector<int>{TrionesMap::kNotAheadMessage}));
}

TEST_F(TrionesWindowsTest, EachBossStandsAsItsHeroWithItsTroopAsSoldiers) {
    // Hero 201's figure and the figure of its troop, an archer's.
    CommonUI::UIAvatar::getAssetId = [](int id) { return "hero_" + std::to_string(id); };
    CommonUI::UIAvatar::getUnitType = [](int) { return std::string("archer"); };
    std::vector<std::string> asked;
    // The loader answers within the call, so the figures are complete when InitUnit returns and no
    // frames need to run. Each clip has one frame, its own name plus "_0", which makes the sprite
    // name tell which asset was loaded.
    Vek::Engine::UIAssetLoad::Hook() = [&asked](const std::string& name, bool, Core::LoadCallback done) {
        asked.push_back(name);
        done(name,
             std::make_shared<CommonUI::UIAvatarClipData>(name, "", std::vector<std::string>{name + "_0"}));
    };
    TrionesMap* map = Map(0);
    ASSERT_NE(map, nullptr);
    TrionesUnit* unit = map->units()[0].Get();
    PB::HeroConfig boss;
    boss.id(201);
    boss.name("Yun");
    unit->InitUnit(&boss, 0, 0, "");
    // The hooks are static and this one refers to a local list, so they are cleared before the
    // assertions: a failing ASSERT returns from the test at once and would otherwise leave them
    // set for later tests.
    Vek::Engine::UIAssetLoad::Hook() = nullptr;
    CommonUI::UIAvatar::getAssetId = nullptr;
    CommonUI::UIAvatar::getUnitType = nullptr;

    ASSERT_NE(unit->hero, nullptr) << "the boss is a figure, not a name";
    EXPECT_EQ(unit->hero->avatarSprite->spriteName, "UIAvatar_hero_201_0");
    ASSERT_FALSE(unit->soldiers.empty());
    for (CommonUI::UIAvatar* soldier : unit->soldiers)
        EXPECT_EQ(soldier->avatarSprite->spriteName, "UIAvatar_archer_0");
    // The hero's clip is requested a single time, even though the map had already set up this unit
    // before InitUnit was called again.
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "UIAvatar_hero_201"), 1);
    EXPECT_EQ(unit->GetGameObject()->GetComponentAt<Engine::UILabel>("nameLabel")->text(), "Yun");
}

TEST_F(TrionesWindowsTest, TheMapDrawsThePictureItsTemplateNames) {
    // The hook is set before the map is built, because the picture is requested while Map runs.
    // The texture carries the requested name, so the check below compares names and needs no image
    // file.
    Vek::Engine::UIAssetLoad::Hook() = [](const std::string& name, bool, Core::LoadCallback done) {
        done(name, std::make_shared<Engine::TextureAsset>(name, std::make_shared<Engine::Texture2D>(14, 8)));
    };
    TrionesMap* map = Map(0);
    Vek::Engine::UIAssetLoad::Hook() = nullptr;
    ASSERT_NE(map, nullptr);
    const auto* back = map->GetGameObject()->GetComponentAt<CommonUI::UIImage>("mapwidget/backImage");
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(back->mainTexture);
    EXPECT_EQ(back->mainTexture->name, "T_Triones_Back0");
}

TEST_F(TrionesWindowsTest, TheFifthBossPassesTheTierInsteadOfScrolling) {
    TrionesMap* map = Map(4);
    ASSERT_NE(map, nullptr);
    int passed = 0;
    map->OnTierPass = [&passed] { ++passed; };
    // The level is raised behind the map's back, as a won fight would do in the model; the map
    // learns of it through UpdateLevel.
    model.Tiers()[0].level = 5;
    map->UpdateLevel(false);
    // The argument decides whether the completion is announced: false redraws a finished tier
    // silently, true calls OnTierPass. At level 5 no boss is next, so no unit stays selected
    // either way.
    EXPECT_EQ(passed, 0);
    map->UpdateLevel(true);
    EXPECT_EQ(passed, 1);
    for (const auto& unit : map->units()) EXPECT_FALSE(unit->Select());
}

TEST_F(TrionesWindowsTest, APassedTierPlaysTheMapWindowsCompletionEffectOnce) {
    GameObject* root = Build("TrionesView");
    auto* view = root ? root->GetComponent<TrionesView>() : nullptr;
    ASSERT_NE(view, nullptr);
    GameObject* pa = root->FindChild("pa");
    ASSERT_NE(pa, nullptr);
    // Switched off first, so that finding it active afterwards can only be the work of OnTierPass.
    pa->SetActive(false);
    view->OnTierPass();
    EXPECT_TRUE(pa->ActiveSelf());
    auto* flash = pa->GetComponent<Engine::Animation>();
    ASSERT_NE(flash, nullptr);
    EXPECT_TRUE(flash->isPlaying());
    EXPECT_EQ(flash->wrapMode, Engine::AnimationWrap::Once);
    Engine::Object::DestroyImmediate(root);
}

TEST_F(TrionesWindowsTest, ThePassRewardIsClaimableOnlyOnceTheTierIsPassed) {
    struct Case {
        int level;
        bool button, claimed, hint;
    };
    // Level 4 still lacks a boss and shows the hint, 5 has all five beaten and offers the button,
    // and 11 stands for a reward already taken. Exactly one of the three objects is shown in each
    // case.
    const Case cases[] = {{4, false, false, true}, {5, true, false, false}, {11, false, true, false}};
    GameObject* root = Build("TrionesReward");
    auto* view = root->GetComponent<TrionesRewardView>();
    ASSERT_NE(view, nullptr);
    // The parameter is the tier to open on. std::any gives a value back only under its exact type,
    // so the literal must stay an int.
    view->parameters = std::make_shared<std::vector<std::any>>(std::vector<std::any>{1});
    for (const Case& c : cases) {
        model.Tiers()[1].level = c.level;
        view->InitData();
        view->UpdateView();
        SCOPED_TRACE(c.level);
        EXPECT_EQ(Shown(root, "button"), c.button);
        EXPECT_EQ(Shown(root, "hadGotIcon"), c.claimed);
        EXPECT_EQ(Shown(root, "hintLabel"), c.hint);
    }
    // Tier 1 of three: both arrows; paging right reaches the last tier, whose right arrow hides.
    EXPECT_TRUE(Shown(root, "leftArrow") && Shown(root, "rightArrow"));
    view->RightArrowButtonClick();
    EXPECT_EQ(view->tierId(), 2);
    EXPECT_FALSE(Shown(root, "rightArrow"));
    // The arrows ignore clicks during a slide. Without these frames the next click would be
    // refused by that lock, and the test would say nothing about stopping at the last tier.
    SlideOver();
    view->RightArrowButtonClick();
    EXPECT_EQ(view->tierId(), 2);
    view->LeftArrowButtonClick();
    // Needed for the same lock: a second left click during the slide would leave the window on
    // tier 1 instead of reaching 0.
    SlideOver();
    view->LeftArrowButtonClick();
    EXPECT_EQ(view->tierId(), 0);
    EXPECT_FALSE(Shown(root, "leftArrow"));
}

TEST_F(TrionesWindowsTest, AClaimedRewardRedrawsThePassRewardThroughItsMediator) {
    // Paired as the binding description pairs them in the client.
    Engine::Context context(false);
    // The binding is made before the window is built, so that the view finds its mediator when it
    // is created.
    context.mediationBinder()
        .Bind<TrionesRewardView, Dungeon::PairedMediator<TrionesRewardView, TrionesRewardMediator>>();
    model.Tiers()[0].level = 5;
    GameObject* root = Build("TrionesReward");
    auto* view = root->GetComponent<TrionesRewardView>();
    ASSERT_NE(view, nullptr);
    view->InitData();
    view->UpdateView();
    ASSERT_TRUE(Shown(root, "button"));
    model.Tiers()[0].level = 11;
    // Only the signal is sent; the test does not call UpdateView again, so the change from button
    // to icon must come through the mediator.
    model.trionesReward->Dispatch();
    EXPECT_FALSE(Shown(root, "button"));
    EXPECT_TRUE(Shown(root, "hadGotIcon"));
    Engine::Object::DestroyImmediate(root);
    // After the window is destroyed, a mediator still listening would redraw a dead view. The
    // dispatch has no check of its own: the test passes if it returns normally.
    model.trionesReward->Dispatch();
}

TEST_F(TrionesWindowsTest, APageTurnSlidesTheRewardRowsAndLocksTheArrowsUntilItEnds) {
    GameObject* root = Build("TrionesReward");
    auto* view = root->GetComponent<TrionesRewardView>();
    ASSERT_NE(view, nullptr);
    view->parameters = std::make_shared<std::vector<std::any>>(std::vector<std::any>{2});
    view->InitData();
    view->UpdateView();
    // Container 1 is the row at rest; 2 and 3 serve the slide, carrying the old row out and the
    // new one in. Their item counts identify them: tier 2 has three items and tier 1 has two.
    GameObject* shown = root->FindChild("itemContainer1");
    GameObject* leaving = root->FindChild("itemContainer2");
    GameObject* entering = root->FindChild("itemContainer3");
    ASSERT_EQ(shown->ChildCount(), 3u);
    const float x = shown->LocalPosition().x;
    const float w = static_cast<float>(shown->GetComponent<Engine::UIWidget>()->width());
    view->LeftArrowButtonClick();
    EXPECT_EQ(view->tierId(), 1);
    EXPECT_EQ(leaving->ChildCount(), 3u) << "the shown reward slides out";
    EXPECT_EQ(entering->ChildCount(), 2u) << "the previous tier's reward slides in";
    // Checked before any frame has run, so this is the starting place of the slide, one row width
    // to the left.
    EXPECT_FLOAT_EQ(entering->LocalPosition().x, x - w) << "from the left, the side of the arrow";
    view->LeftArrowButtonClick();
    EXPECT_EQ(view->tierId(), 1) << "the arrows wait for the slide";
    SlideOver();
    // When the slide ends the new reward is back in container 1 and the entering container is
    // emptied, ready for the next turn.
    EXPECT_EQ(shown->ChildCount(), 2u);
    EXPECT_EQ(entering->ChildCount(), 0u);
    EXPECT_FLOAT_EQ(leaving->LocalPosition().x, x + w) << "the old reward left to the right";
    view->LeftArrowButtonClick();
    EXPECT_EQ(view->tierId(), 0);
}

TEST_F(TrionesWindowsTest, TheBossWindowLaysOutTheBossRewards) {
    Inventory::ItemFactory factory;
    // The window needs an item factory through the static instance. The old pointer is kept and
    // put back at the end, because the factory here is a local.
    Inventory::ItemFactory* const before = std::exchange(Inventory::ItemFactory::instance, &factory);
    GameObject* root = Build("TrionesStep");
    auto* view = root->GetComponent<TrionesStepView>();
    ASSERT_NE(view, nullptr);
    TrionesArmyConfig army;
    army.descript("The star's first guard.");
    view->parameters = std::make_shared<std::vector<std::any>>(
        std::vector<std::any>{static_cast<const TrionesArmyConfig*>(&army), model.GetConfig(0), 0});
    view->InitView();
    // The repeated call is deliberate: if the icons were added without removing the old ones,
    // there would be six instead of three.
    view->InitView();
    GameObject* dark = root->FindChild("dark");
    ASSERT_EQ(dark->Children().size(), 3u) << "a second showing replaces the icons";
    // The icons stand 68 apart in one row: -73, -73 + 68 = -5, -5 + 68 = 63.
    const float xs[] = {-73, -5, 63};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(dark->Children()[i]->LocalPosition().x, xs[i]);
        EXPECT_FLOAT_EQ(dark->Children()[i]->LocalPosition().y, -56.f);
    }
    Inventory::ItemFactory::instance = before;
}

} // namespace
} // namespace Vek::Module::Triones
