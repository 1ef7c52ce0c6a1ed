/*
 * Checks that a hero's red point follows its growth conditions as they change, without the hero
 * being rebuilt by hand each time. The fixture installs the watcher factory and the signals, and
 * `Watched` builds a hero's condition tree; tests then change items, copies or limits and read
 * `hasPointRed()`. Item changes reach the tree by notice, while plain fields need a signal sent by
 * the test. Changed row limits need `rebirth()`. The last tests follow the result on to the hero
 * menu and a head icon.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UISprite.h"
#include "heroes/watchers/HeroWatcherSignals.h"
#include "heroes/watchers/HeroWatchers.h"
#include "startup/AppSignals.h"
#include "tests/heroes/upstep/UpstepTestKit.h"
#include "widgets/icons/HeadIcon.h"
#include "widgets/icons/HeadWatchers.h"

#include <string>

namespace Vek::Module::Hero::Testing {
namespace {

// Ties the static watcher hooks to this test's own roster and signals, and empties them again
// afterwards.
class HeroWatchersTest : public UpstepFixture {
protected:
    HeroWatchersTest() {
        HeroWatcher::Plug();
        HeroWatcherSignals::heroList = roster.mHeroListSignal;
        HeroWatcherSignals::upstep = upstepSignal;
    }
    // Runs before the fixture's members and base go, so no static hook keeps a signal of a
    // finished test. The roster is cleared first, while the signals are still in place.
    ~HeroWatchersTest() override {
        roster.Clear();
        HeroGrowthLines::makeWatcher = nullptr;
        HeroWatcherSignals::heroList.reset();
        HeroWatcherSignals::upstep.reset();
    }
    // A hero of the roster with its tree built.
    std::shared_ptr<HeroInfo> Watched(int level, int bits, HeroState state = HeroState::Idle) {
        // State and roster entry come before the tree, so its first judgement already sees the
        // hero as the test wants it.
        auto hero = Owned(2, 7, level, bits);
        hero->state(state);
        roster.AddHero(hero);
        hero->heroVO->InitUpstepWatcher();
        return hero;
    }
    // Changes the row in place. A tree built earlier keeps its old conditions, so callers follow
    // this with `rebirth()`.
    PB::HeroUpstepItemConfig& StepRow(HeroInfo& hero, int level) {
        return const_cast<PB::HeroUpstepItemConfig&>(Model(hero).GetUpstepVO(level)->itemConfig());
    }

    std::shared_ptr<Core::HeroUpstepChangeSignal> upstepSignal =
        std::make_shared<Core::HeroUpstepChangeSignal>();
};

TEST_F(HeroWatchersTest, BuyingTheMissingSlotItemLightsTheRedPointWithoutAHeroMessage) {
    auto hero = Watched(0, 62); // only slot 0 closed; it costs item 501
    int told = 0;
    hero->heroVO->pointRedChange.AddListener([&] { ++told; });
    EXPECT_FALSE(hero->heroVO->hasPointRed());
    items->Set(777, 5); // another item changes nothing
    EXPECT_FALSE(hero->heroVO->hasPointRed());
    // Slot 0 at level 0 has slot level 1 and costs item 500 + 1. The listener hears one change,
    // from dark to lit; the unrelated item 777 caused none.
    items->Set(501, 1);
    EXPECT_TRUE(hero->heroVO->hasPointRed());
    EXPECT_EQ(told, 1);
    // Opening the slot leaves the step, still short of its items.
    hero->heroVO->SetGrowupLevel(63);
    EXPECT_FALSE(hero->heroVO->hasPointRed());
}

TEST_F(HeroWatchersTest, TheNextStepLightsOnceEveryConditionHoldsAndTheCheckAgrees) {
    auto hero = Watched(0, 63);
    EXPECT_FALSE(hero->heroVO->hasPointRed());
    items->Set(901, 2);
    EXPECT_FALSE(hero->heroVO->hasPointRed()) << "no spare copy yet";
    roster.AddHero(Owned(2, 99, 0, 0));
    EXPECT_TRUE(hero->heroVO->hasPointRed());
    EXPECT_TRUE(Model(*hero).CheckTotalItemNum());
    // A raised copy is no card for the check, nor for the red point.
    roster.Find(99)->heroVO->InitLevel(0, 1);
    // Raising the copy does not alter the list, so the signal is sent by hand to have the cards
    // counted again.
    roster.mHeroListSignal->Dispatch();
    EXPECT_FALSE(Model(*hero).CheckTotalItemNum());
    EXPECT_FALSE(hero->heroVO->hasPointRed());
}

TEST_F(HeroWatchersTest, TheStepUpIconsWatcherJudgesTheStepCurrentWhenMadeUntilCleared) {
    auto hero = Owned(2, 7, 0, 63);
    roster.AddHero(hero);
    items->Set(901, 2);
    roster.AddHero(Owned(2, 99, 0, 0));
    std::vector<bool> told;
    // `told` is declared before the watcher and so outlives it, as the callback writes into it.
    // The first answer arrives during construction.
    UpsetWatcher watcher(Model(*hero), [&told](bool answer, int) { told.push_back(answer); });
    EXPECT_EQ(told, std::vector<bool>{true}) << "it reports once it is built";
    EXPECT_EQ(watcher.upstep(), Model(*hero).CurrentUpstepVO());
    EXPECT_EQ(watcher.hero(), hero->heroVO.get());
    roster.Find(99)->heroVO->InitLevel(0, 1);
    roster.mHeroListSignal->Dispatch();
    EXPECT_EQ(told, (std::vector<bool>{true, false})) << "the raised copy is no card";
    watcher.clear();
    EXPECT_EQ(watcher.upstep(), nullptr);
    EXPECT_EQ(watcher.hero(), nullptr);
    // The copy becomes a valid card again, which would bring a third answer if the watcher were
    // still listening.
    roster.Find(99)->heroVO->InitLevel(0, 0);
    roster.mHeroListSignal->Dispatch();
    EXPECT_EQ(told.size(), 2u) << "a cleared watcher follows nothing";
}

TEST_F(HeroWatchersTest, TheDarkLimitIsComparedAsTheReadinessCheckDoes) {
    auto hero = Watched(0, 63);
    StepRow(*hero, 1).darkLimit(1);
    hero->heroVO->rebirth();
    StockStepOne();
    // Level 1 gives 1 - 1 = 0, below the limit of 1; level 2 gives 1 and passes.
    hero->heroVO->darkDestinyLevel = 1; // at the limit, but the check wants level - 1
    auto dark = std::make_shared<Core::DarkHeroStageChangeSignal2>();
    HeroWatcherSignals::dark = dark;
    // The signal was installed after the last build, so the tree is built again to listen to it.
    hero->heroVO->rebirth();
    EXPECT_FALSE(Model(*hero).CheckTotalItemNum());
    EXPECT_FALSE(hero->heroVO->hasPointRed());
    hero->heroVO->darkDestinyLevel = 2;
    // `darkDestinyLevel` is a plain field; without this dispatch the tree would not learn of the
    // new value.
    dark->Dispatch();
    EXPECT_TRUE(Model(*hero).CheckTotalItemNum());
    EXPECT_TRUE(hero->heroVO->hasPointRed());
    // The fixture's destructor does not empty this hook, so the test does it.
    HeroWatcherSignals::dark.reset();
}

TEST_F(HeroWatchersTest, TheTopOfTheLadderNeverShowsTheRedPoint) {
    // Every slot cost and all of step 1's needs are in stock, so a dark red point can only come
    // from the ladder having ended.
    for (int i = 501; i <= 518; ++i) items->Set(i, 9);
    StockStepOne();
    auto hero = Watched(3, 0);
    EXPECT_FALSE(hero->heroVO->hasPointRed());
    items->Set(901, 9);
    EXPECT_FALSE(hero->heroVO->hasPointRed());
}

TEST_F(HeroWatchersTest, APotentialConditionAppliesOnlyAbove180) {
    auto hero = Watched(0, 63);
    StockStepOne();
    StepRow(*hero, 1).potential(180);
    hero->potential(200);
    hero->heroVO->rebirth();
    EXPECT_TRUE(hero->heroVO->hasPointRed()) << "180 is no condition";
    StepRow(*hero, 1).potential(190);
    hero->potential(185);
    hero->heroVO->rebirth();
    EXPECT_FALSE(hero->heroVO->hasPointRed());
    // The limit is inclusive: 185 fails against 190 and 190 passes. The hero's own property signal
    // is enough here, with no rebuild.
    hero->potential(190);
    hero->propeChange.Dispatch();
    EXPECT_TRUE(hero->heroVO->hasPointRed());
}

TEST_F(HeroWatchersTest, TheRosterCountIsDroppedOnceFiveHeroesReachTheStepLimit) {
    auto hero = Watched(0, 63);
    StockStepOne();
    StepRow(*hero, 1).stepLimit(1);
    std::vector<std::shared_ptr<HeroInfo>> others;
    for (std::uint32_t uid = 40; uid < 44; ++uid) {
        others.push_back(Owned(3, uid, 1, 0));
        roster.AddHero(others.back());
    }
    hero->heroVO->rebirth();
    EXPECT_FALSE(hero->heroVO->hasPointRed()) << "four heroes at step 1";
    // Joins at level 0, so the count stays at four until it steps up. The step-up signal, not the
    // roster entry, then completes the five.
    auto fifth = Owned(3, 44, 0, 0);
    roster.AddHero(fifth);
    fifth->heroVO->InitLevel(1, 0);
    upstepSignal->Dispatch();
    EXPECT_TRUE(hero->heroVO->hasPointRed());
    // Five at the limit: rebuilt without the condition, the red point stays.
    hero->heroVO->rebirth();
    EXPECT_TRUE(hero->heroVO->hasPointRed());
}

TEST_F(HeroWatchersTest, TheHeroMenuFollowsTheFightingHeroes) {
    std::vector<std::pair<int, bool>> marks;
    // Records each mark sent to the menu, so `back()` is its latest state.
    roster.buttonRedPointSignal = [&](int menu, bool on) { marks.emplace_back(menu, on); };
    auto idle = Watched(0, 62);
    items->Set(501, 1);
    EXPECT_TRUE(idle->heroVO->hasPointRed());
    ASSERT_FALSE(marks.empty());
    EXPECT_EQ(marks.back(), std::make_pair(35, false)) << "an idle hero marks nothing";
    idle->state(HeroState::Fight);
    roster.onRefreshRedPoint();
    EXPECT_EQ(marks.back(), std::make_pair(35, true));
    // Losing the item darkens the hero's red point, and the menu follows without another refresh
    // call.
    items->Set(501, 0);
    EXPECT_EQ(marks.back(), std::make_pair(35, false));
}

// A head whose template carries the hero watchers beside the icon: the red point follows
// the own hero's growth state, the stars its step line; another player's hero stays dark.
TEST_F(HeroWatchersTest, AHeadsWatchersFollowTheHerosRedPointAndStepLine) {
    Engine::Scene scene;
    scene.MakeActive();
    Engine::GameObject* head = Engine::GameObject::Create("headIcon");
    // Kept inactive until its children and watchers are attached, so that activation finds the
    // whole template. The asserts below check that the icon picked up both watchers.
    head->SetActive(false);
    Engine::GameObject::Create("border", head)->AddComponent<Engine::UISprite>();
    Engine::GameObject* red = Engine::GameObject::Create("pointRed", head);
    red->AddComponent<Engine::UISprite>();
    for (int i = 0; i < 3; ++i)
        Engine::GameObject::Create("star" + std::to_string(i), head)->AddComponent<Engine::UISprite>();
    auto* redWatcher = head->AddComponent<CommonUI::HeroRedPointWatcher>();
    auto* starWatcher = head->AddComponent<CommonUI::HeroStarWatcher>();
    auto* icon = head->AddComponent<CommonUI::HeadIcon>();
    head->SetActive(true);
    ASSERT_EQ(icon->redPointWatcher, redWatcher);
    ASSERT_EQ(icon->starWatcher, starWatcher);
    const auto starsShown = [head] {
        int shown = 0;
        for (int i = 0; i < 3; ++i)
            shown += head->FindChild("star" + std::to_string(i))->ActiveSelf() ? 1 : 0;
        return shown;
    };

    auto hero = Watched(0, 62); // only slot 0 closed; it costs item 501
    icon->source(hero);
    EXPECT_FALSE(red->ActiveSelf());
    EXPECT_EQ(starsShown(), 0);
    items->Set(501, 1);
    EXPECT_TRUE(red->ActiveSelf()) << "the growth state's red point reached the head";
    // The icon's source is not set again; the change of level alone takes the stars from 0 to 2.
    hero->heroVO->SetUpstepLevel(2);
    EXPECT_EQ(starsShown(), 2) << "the step line's change redrew the stars";

    auto other = Watched(0, 62);
    // Set before the icon gets the hero. Item 501 is still held, so this hero's own red point is
    // lit, yet the head's goes out when the source changes.
    other->heroVO->otherPlayer = true;
    icon->source(other);
    EXPECT_TRUE(other->heroVO->hasPointRed());
    EXPECT_FALSE(red->ActiveSelf()) << "another player's hero never lights it";
}

} // namespace
} // namespace Vek::Module::Hero::Testing
