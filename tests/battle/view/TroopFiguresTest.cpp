// A troop's soldier figures do what the troop tells them: they fall and stand up again
// at their cells, strike, chase the hero's target to their reach and walk back; in a
// shown battle the figures that stand are those the troop keeps standing.

#include "../core/scene/BattleRun.h"

#include "battle/ai/units/BattlePresenter.h"
#include "battle/ai/units/TroopSoldiers.h"
#include "battle/core/data/AvatarData.h"
#include "battle/view/AvatarSprite.h"
#include "battle/view/BattleView.h"
#include "battle/view/SpriteAnimation.h"
#include "battle/view/TroopFigures.h"
#include "engine/scene/GameObject.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Vek::Module::Battle {
namespace {

// Drives a troop's soldier figures through orders and steps, then compares them with the troop's
// own record in a full battle. An order sets what the figures do, and later steps walk them there;
// deaths, revivals and placing act at once, without a step. Cells are local to the holder, so
// positions are compared through its transform, and distances are taken on the ground plane,
// leaving height out. The last test needs no hand-made figures: it plays a battle to its end on a
// virtual clock.
float FlatGap(Engine::Vector3 a, Engine::Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

class TroopFiguresTest : public ::testing::Test {
protected:
    // The target stands 10 units along x while the soldiers start at x 0, so a chase takes many
    // steps and a single step cannot reach it.
    TroopFiguresTest() {
        target = Engine::GameObject::Create("target")->AddComponent<UnitAI>();
        target->GetGameObject()->SetPosition({10.0f, 0.0f, 0.0f});
        holder = Engine::GameObject::Create("Soldiers");
        troop = holder->AddComponent<TroopFigures>();
        for (int i = 0; i < 3; ++i) {
            Engine::GameObject* man = Engine::GameObject::Create("soldier_" + std::to_string(i), holder);
            Engine::GameObject* sprite = Engine::GameObject::Create("sprite", man);
            sprite->AddComponent<Engine::SpriteRenderer>();
            sprite->AddComponent<SpriteAnimation>();
            // The cells lie in a file behind the holder's origin, one unit apart: z is -1, -2 and
            // -3.
            troop->Add(*man->AddComponent<AvatarSprite>(), {0.0f, 0.0f, -1.0f - static_cast<float>(i)});
        }
    }
    Engine::Vector3 At(std::size_t i) const { return troop->Figure(i)->GetGameObject()->Position(); }
    // Joins the actions in soldier order, such as "attack,die,attack", so one comparison covers
    // the whole troop and shows who differs.
    std::string Actions() const {
        std::string out;
        for (std::size_t i = 0; i < troop->Count(); ++i) out += (i ? "," : "") + troop->Figure(i)->action();
        return out;
    }

    UnitAI* target = nullptr;
    Engine::GameObject* holder = nullptr;
    TroopFigures* troop = nullptr;
};

TEST_F(TroopFiguresTest, SoldiersFallStrikeAndStandUpAtTheirCells) {
    // An order with an index reaches that soldier alone; the orders below that leave it out
    // address the whole troop.
    troop->Apply({.kind = SoldierOrderKind::Die, .index = 1, .hidden = true});
    EXPECT_TRUE(troop->Fallen(1));
    EXPECT_EQ(troop->Figure(1)->fadeState, FadeState::FadeOut);
    // Only the standing strike.
    troop->Apply({.kind = SoldierOrderKind::Attack});
    EXPECT_EQ(Actions(), "attack,die,attack");
    troop->Apply({.kind = SoldierOrderKind::Revive, .index = 1});
    EXPECT_FALSE(troop->Fallen(1));
    EXPECT_EQ(troop->Figure(1)->fadeState, FadeState::FadeIn);
    // Exactly 0 rather than nearly: reviving puts the soldier on its cell instead of walking it
    // there.
    EXPECT_EQ(FlatGap(At(1), holder->TransformPoint(troop->Cell(1))), 0.0f);
    // A hero's death throws every standing soldier back.
    troop->Apply({.kind = SoldierOrderKind::Die});
    for (std::size_t i = 0; i < troop->Count(); ++i) EXPECT_TRUE(troop->Fallen(i)) << i;
    // The throw moves the soldier off its cell as part of the order, before any step is taken.
    EXPECT_GT(FlatGap(At(0), holder->TransformPoint(troop->Cell(0))), 0.0f);
    // A won battle makes the fallen cheer as well.
    troop->Apply({.kind = SoldierOrderKind::Win});
    EXPECT_EQ(Actions(), "win,win,win");
}

TEST_F(TroopFiguresTest, FightersChaseTheTargetToTheirReachAndWalkBackWhenTheHeroMoves) {
    troop->Apply({.kind = SoldierOrderKind::Fight, .target = target});
    const Engine::Vector3 start = At(0);
    troop->Step(0.5f);
    EXPECT_NEAR(FlatGap(At(0), start), TroopFigures::kSpeed * 0.5f, 1e-3f) << "one step's walk, no more";
    EXPECT_EQ(troop->Figure(0)->action(), "run");
    // Twenty steps of 0.5 s give 10 s of walking. The soldiers must stop at their reach and turn
    // idle, however many steps are left over.
    for (int i = 0; i < 20; ++i) troop->Step(0.5f);
    for (std::size_t i = 0; i < troop->Count(); ++i) {
        EXPECT_NEAR(FlatGap(At(i), target->GetGameObject()->Position()), TroopFigures::kReach, 1e-3f) << i;
        EXPECT_EQ(troop->Figure(i)->action(), "idle") << i;
    }
    // A frozen soldier stays where it stands.
    troop->Apply({.kind = SoldierOrderKind::StateOn, .state = static_cast<int>(StateEffectType::Freezed)});
    // Given while the soldiers are frozen and not repeated after the thaw, so the order has to be
    // kept and carried out once they can move.
    troop->Apply({.kind = SoldierOrderKind::Follow});
    const Engine::Vector3 frozenAt = At(2);
    troop->Step(0.5f);
    EXPECT_EQ(FlatGap(At(2), frozenAt), 0.0f);
    troop->Apply({.kind = SoldierOrderKind::StateOff, .state = static_cast<int>(StateEffectType::Freezed)});
    for (int i = 0; i < 20; ++i) troop->Step(0.5f);
    for (std::size_t i = 0; i < troop->Count(); ++i)
        EXPECT_NEAR(FlatGap(At(i), holder->TransformPoint(troop->Cell(i))), 0.0f, 1e-3f) << i;
    // A paused battle (a step of 0) walks nobody.
    troop->Apply({.kind = SoldierOrderKind::Fight, .target = target});
    // The Fight order is in force, yet without time no distance is covered, so the soldier is
    // still on the cell it walked back to.
    troop->Step(0.0f);
    EXPECT_NEAR(FlatGap(At(0), holder->TransformPoint(troop->Cell(0))), 0.0f, 1e-3f);
}

TEST_F(TroopFiguresTest, APausedHeroHoldsItsSoldiersAndAJumpPutsThemAtTheirCells) {
    auto* leader = Engine::GameObject::Create("leader")->AddComponent<UnitAI>();
    troop->hero = leader;
    troop->Apply({.kind = SoldierOrderKind::Fight, .target = target});
    // The soldiers take over the hero's pause when they are stepped, so their own flag is read
    // only after Step, both here and on resuming.
    leader->isPaused(true);
    troop->Step(0.5f);
    EXPECT_EQ(FlatGap(At(0), holder->TransformPoint(troop->Cell(0))), 0.0f);
    EXPECT_TRUE(troop->Figure(0)->isPaused);
    leader->isPaused(false);
    troop->Step(0.5f);
    EXPECT_FALSE(troop->Figure(0)->isPaused);
    // One step covers kSpeed * 0.5, so this also asks for a speed above 2 units a second.
    EXPECT_GT(FlatGap(At(0), holder->TransformPoint(troop->Cell(0))), 1.0f);
    // No step follows: the order itself moves the soldiers, so the gap is exactly 0 where a walk
    // is allowed a small tolerance.
    troop->Apply({.kind = SoldierOrderKind::Place});
    for (std::size_t i = 0; i < troop->Count(); ++i)
        EXPECT_EQ(FlatGap(At(i), holder->TransformPoint(troop->Cell(i))), 0.0f) << i;
}

TEST(TroopFiguresInBattleTest, TheStandingFiguresAreTheSoldiersTheTroopKeeps) {
    auto clock = Engine::Time::UseVirtualClock();
    int checked = 0;
    {
        // Lives in an inner block so that the battle and its view are gone before the virtual
        // clock is taken away.
        Testing::BattleRun run({.fixture = "battle_5v5_lord", .seed = 21, .logicOnly = false});
        BattleView* view = BattleView::Install(*run.world, nullptr);
        ASSERT_NE(view, nullptr);
        // The limit of 6000 frames at 1/60 s is 100 s of battle; one that has not ended by then
        // fails the check after the loop instead of running on.
        for (int frame = 0; run.ends == 0 && frame < 6000; ++frame) {
            clock->Advance(1.0 / 60.0);
            run.scene.RunFrame();
        }
        ASSERT_EQ(run.ends, 1);
        for (Legion* legion : {run.world->legionA, run.world->legionB})
            for (Troop* troop : legion != nullptr ? legion->troops : std::vector<Troop*>{}) {
                // Troops without soldiers have nothing to compare. The final count above 0 makes
                // sure that not every troop was skipped, which would let the test pass without
                // checking anything.
                if (troop->soldiers == nullptr) continue;
                auto* figures = troop->hero->GetGameObject()->GetComponentInChildren<TroopFigures>(true);
                ASSERT_NE(figures, nullptr);
                const std::vector<bool> standing = troop->soldiers->Standing();
                // Equal sizes are required first, so the index below is valid in both lists. Each
                // figure must then be fallen exactly where the troop's record says not standing.
                ASSERT_EQ(figures->Count(), standing.size());
                for (std::size_t i = 0; i < standing.size(); ++i)
                    EXPECT_EQ(figures->Fallen(i), !standing[i])
                        << troop->hero->GetGameObject()->Name() << " " << i;
                ++checked;
            }
    }
    Engine::Time::SetClockSource(nullptr);
    EXPECT_GT(checked, 0);
}

} // namespace
} // namespace Vek::Module::Battle
