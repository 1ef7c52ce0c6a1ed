/*
 * Checks how the red point, star and arrow watchers of a head icon react to the hero they are
 * given. A test hands a hero to the icon through source(), changes a plain field on the fake hero
 * or equipment state, fires the matching signal, and reads which sprites are switched on. The
 * fixture puts all three watchers on one hidden head, so a test that needs a woken watcher must
 * show the head itself. Equipment states reach a watcher either through its own pointer or through
 * the installed static.
 */
#include "widgets/icons/HeadWatchers.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UISprite.h"
#include "widgets/icons/HeadIcon.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace Vek::Module::CommonUI {
namespace {

using Engine::GameObject;

// A field change here notifies nobody: a test must set the field and then dispatch the matching
// signal for a watcher to redraw.
struct WatchedHero : IHeadHero, IHeroRecord {
    std::uint32_t id = 1;
    bool own = true;
    bool red = false;
    int stars = 2;
    std::uint32_t uid() const override { return id; }
    std::string htmlName() const override { return "h"; }
    std::string AssetHead() const override { return ""; }
    int color() const override { return 3; }
    int darkHeroDestiny() const override { return 0; }
    int type() const override { return 0; }
    HeroState state() const override { return HeroState::Idle; }
    int starLevel() const override { return stars; }
    int starColor() const override { return 5; }
    bool IsOwn() const override { return own; }
    bool hasPointRed() const override { return red; }
    Engine::Subscription OnPointRedChange(std::function<void()> listener) override {
        return {&pointRedChange, pointRedChange.AddListener(std::move(listener))};
    }
    Engine::Subscription OnUpstepChange(std::function<void()> listener) override {
        return {&upstepChange, upstepChange.AddListener(std::move(listener))};
    }
    Engine::Signal<> pointRedChange, upstepChange;
};

struct FakeEquipState : IHeroEquipState {
    std::map<std::uint32_t, std::shared_ptr<EqHeroState>> states;
    // Makes the state on first lookup and hands out the same object afterwards, so a flag set by a
    // test is the one the watcher reads.
    std::shared_ptr<EqHeroState> operator[](std::uint32_t uid) override {
        auto& s = states[uid];
        if (!s) s = std::make_shared<EqHeroState>();
        return s;
    }
};

class HeadWatchersTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        // The head waits hidden, as in a list not shown yet: its watchers wake when shown.
        root = GameObject::Create("head");
        root->SetActive(false);
        icon = root->AddComponent<HeadIcon>();
        icon->hasPointRed = icon->hasArrows = true;
        icon->pointRed = GameObject::Create("red", root)->AddComponent<Engine::UISprite>();
        icon->arrows = GameObject::Create("arrow", root)->AddComponent<Engine::UISprite>();
        for (int i = 0; i < 3; ++i)
            icon->stars.push_back(GameObject::Create("star", root)->AddComponent<Engine::UISprite>());
        red = root->AddComponent<HeroRedPointWatcher>();
        star = root->AddComponent<HeroStarWatcher>();
        arrow = root->AddComponent<EQArrowWatcher>();
        arrow->eqstate = &equip;
        icon->redPointWatcher = red;
        icon->starWatcher = star;
        icon->arrowWatcher = arrow;
    }
    // Reads the sprite's own switch and not its parents', so a sprite can count as lit while the
    // head is still hidden.
    static bool Lit(const Engine::UISprite* s) { return s->GetGameObject()->ActiveSelf(); }

    std::unique_ptr<Engine::Scene> scene;
    GameObject* root = nullptr;
    FakeEquipState equip;
    HeadIcon* icon = nullptr;
    HeroRedPointWatcher* red = nullptr;
    HeroStarWatcher* star = nullptr;
    EQArrowWatcher* arrow = nullptr;
};

TEST_F(HeadWatchersTest, RedPointFollowsOwnHeroOnly) {
    auto hero = std::make_shared<WatchedHero>();
    hero->red = true;
    icon->source(hero);
    EXPECT_TRUE(Lit(icon->pointRed));
    hero->red = false;
    hero->pointRedChange.Dispatch();
    EXPECT_FALSE(Lit(icon->pointRed));

    auto other = std::make_shared<WatchedHero>();
    other->own = false;
    other->red = true;
    icon->source(other);
    other->pointRedChange.Dispatch();
    EXPECT_FALSE(Lit(icon->pointRed)) << "another player's hero never lights it";
    // The old hero turns red again while the icon shows the other one, so a listener left on it
    // could light the point.
    hero->red = true;
    hero->pointRedChange.Dispatch();
    EXPECT_FALSE(Lit(icon->pointRed)) << "the previous hero's subscription was dropped";
}

TEST_F(HeadWatchersTest, StarsRedrawOnUpstep) {
    auto hero = std::make_shared<WatchedHero>();
    icon->source(hero);
    // Two stars light indexes 0 and 1; after the upstep to three, index 2 lights as well. The
    // sprite name ends in starColor(), 5, not in the star level.
    EXPECT_TRUE(Lit(icon->stars[1]));
    EXPECT_FALSE(Lit(icon->stars[2]));
    hero->stars = 3;
    hero->upstepChange.Dispatch();
    EXPECT_TRUE(Lit(icon->stars[2]));
    EXPECT_EQ(icon->stars[0]->spriteName, "T_CommonUI_Star5");
}

TEST_F(HeadWatchersTest, ArrowWaitsForInitializeAndKeepsFollowingSameHero) {
    auto hero = std::make_shared<WatchedHero>();
    auto state = equip[hero->id];
    state->upgradable = true;
    // Switched off by hand, so that a lit arrow later on can only come from the watcher.
    icon->arrows->GetGameObject()->SetActive(false);
    icon->source(hero);
    EXPECT_FALSE(Lit(icon->arrows)) << "nothing is drawn before the watcher is initialised";
    root->SetActive(true); // the watcher wakes and initialises
    EXPECT_TRUE(Lit(icon->arrows));
    arrow->Initialize();
    EXPECT_TRUE(Lit(icon->arrows)) << "a second initialisation changes nothing";

    icon->source(hero); // same hero again
    // equipable wins over upgradable, which is still true here, so the arrow goes out.
    state->equipable = true;
    state->OnChange();
    EXPECT_FALSE(Lit(icon->arrows)) << "wearable equipment takes the red point instead";
    state->equipable = false;
    state->mountable = true;
    state->upgradable = false;
    state->OnChange();
    EXPECT_TRUE(Lit(icon->arrows));
}

// A watcher placed on a template is given nothing: it follows the installed equipment states.
TEST_F(HeadWatchersTest, EquipmentWatchersOnATemplateFollowTheInstalledStates) {
    // A static that outlives this fixture but points into it, so it is cleared again at the end of
    // the test.
    IHeroEquipState::installed = &equip;
    auto* templated = GameObject::Create("templatedHead");
    templated->SetActive(false);
    auto* head = templated->AddComponent<HeadIcon>();
    head->hasPointRed = true;
    head->pointRed = GameObject::Create("red", templated)->AddComponent<Engine::UISprite>();
    head->pointRed->GetGameObject()->SetActive(false);
    head->redPointWatcher = templated->AddComponent<EQRedPointWatcher>();
    templated->SetActive(true);

    auto hero = std::make_shared<WatchedHero>();
    // An id other than the default 1 shows that the state is looked up by the hero's uid.
    hero->id = 9;
    equip[hero->id]->equipable = true;
    head->source(hero);
    EXPECT_TRUE(Lit(head->pointRed));
    equip[hero->id]->equipable = false;
    equip[hero->id]->OnChange();
    EXPECT_FALSE(Lit(head->pointRed));
    IHeroEquipState::installed = nullptr;
}

} // namespace
} // namespace Vek::Module::CommonUI
