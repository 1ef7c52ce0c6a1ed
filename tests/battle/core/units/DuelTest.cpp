// Two heroes fight for 3000 steps on the board, drawing every chance from the battle's
// generator. The same seed gives the same digest sequence, another seed another one,
// and visual work (here a cosmetic turn drawn from an unseeded generator) changes
// nothing of it. The fighting itself is a test driver: skills and behaviours belong to
// the skill code.

#include "../world/TestStepper.h"

#include "battle/core/data/UnitRecords.h"
#include "battle/core/units/BattleDigest.h"
#include "battle/core/units/Board.h"
#include "battle/core/units/Chess.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/world/BattleTime.h"
#include "battle/core/world/BattleUtility.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace Vek::Module::Battle {
namespace {

// A hero that runs its own fight: in each step it walks until its enemy is within attackRadius on
// the ground plane, then strikes whenever its cool-down runs out. A strike only lowers the enemy's
// hp. The struck duelist turns DIE in its own step, and the other turns WIN when it reads that
// state in a step of its own.
class Duelist : public HeroAI {
public:
    // Must be set before the first step, since DoUpdate reads it unconditionally.
    Duelist* enemy = nullptr;
    float attackRadius = 1.5f;
    double damage = 80.0;
    Engine::GameObject* avatar = nullptr;

    // The duel's own work follows the hero's step in every step, so the hero never dozes.
    void DoUpdate() override {
        StepHero();
        // A finished duelist strikes no more and makes none of the draws below.
        if (state() == UnitState::DIE || state() == UnitState::WIN) return;
        if (hp <= 0.0) {
            state(UnitState::DIE);
            return;
        }
        if (enemy->state() == UnitState::DIE) {
            state(UnitState::WIN);
            return;
        }
        const Engine::Vector3 target = enemy->GetGameObject()->Position();
        const Engine::Vector3 at = GetGameObject()->Position();
        const float gap = std::hypot(target.x - at.x, target.z - at.z);
        if (gap > attackRadius) {
            state(UnitState::CHASE);
            GoTo(target, attackRadius, true);
            return;
        }
        state(UnitState::COMBAT);
        attackCd(attackCd() - BattleUtility::battleTime->deltaTime());
        if (attackCd() > 0.0) return;
        // The cool-down restarts before the dodge is drawn, so a dodged attack costs the full wait
        // too.
        attackCd(attackCdMax);
        if (BattleUtility::RandomDouble() < 0.15f) return; // dodged
        // The number and order of draws shape the rest of the duel: one for the dodge, a second
        // for a hit, a third only on a full gauge. A draw of 0.5 here gives 80 * (0.8 + 0.2) = 80.
        double hit = damage * (0.8 + 0.4 * BattleUtility::RandomDouble());
        // A gauge that took nothing triggers nothing, even if it is full. Otherwise a full gauge
        // is spent on this hit: a draw of 2 triples it.
        if (ChangeGauge(10.0) > 0.0 && mp() >= mpMax) {
            ChangeGauge(-mpMax);
            hit *= 1 + BattleUtility::RandomRange(1, 4);
        }
        enemy->hp -= hit;
        if (!BattleUtility::LogicOnly && avatar != nullptr) {
            // Presentation: its own generator, never the battle's.
            static std::mt19937 cosmetic{std::random_device{}()};
            avatar->SetLocalEulerAngles({0.0f, static_cast<float>(cosmetic() % 360u), 0.0f});
        }
    }
};

// Runs one duel and returns the digest taken after each step, so that two runs are compared along
// their whole course and not just by their outcome.
std::vector<std::uint64_t> Duel(std::int32_t seed, bool logicOnly) {
    // These lists and settings are static and outlast a scene, so they are reset before the new
    // units are made.
    BaseAI::AllUnits.clear();
    BaseAI::AllLateUnits.clear();
    BattleUtility::Clear();
    BattleUtility::LogicOnly = logicOnly;
    std::vector<std::uint64_t> digests;
    {
        Engine::Scene scene;
        auto* clock = Engine::GameObject::Create("clock")->AddComponent<BattleTime>();
        // A fixed frame time keeps real time out of the result.
        clock->engineFrameTime = [] { return BattleTime::defaultTime; };
        clock->Seed(seed);
        clock->ResetTimeStamp();
        BattleUtility::battleTime = clock;
        auto* board = Engine::GameObject::Create("Board")->AddComponent<Board>();
        board->boardData = {.rows = 12, .columns = 5, .grid = std::vector<int>(60, 1)};
        HeroData record;
        record.attackCdMax = 1.5f;
        auto make = [&](int side, float x) {
            Engine::GameObject* object = Engine::GameObject::Create(side == 0 ? "hero A" : "hero B");
            object->SetPosition({x, 0.0f, 2.0f});
            auto* hero = object->AddComponent<Duelist>();
            hero->side = side;
            hero->hp = hero->hpMax = 1200.0;
            hero->speed = 3.0f;
            hero->energyMax = 100.0;
            hero->unitData = &record;
            auto props = std::make_shared<HeroPropValues>();
            props->values[HeroPropId::AtkSpeed] = side == 0 ? 100.0 : 125.0;
            props->values[HeroPropId::EngGrow] = 2.0;
            hero->heroProp = props;
            // Reads unitData and heroProp, so it comes after both: 1.5 s stays 1.5 s at speed 100
            // and becomes 1.5 * 100 / 125 = 1.2 s at 125.
            hero->ResetAttackCdMax();
            hero->board = board;
            auto* chess = object->AddComponent<Chess>();
            chess->unitAI(hero);
            hero->chess = chess;
            board->AddChess(chess);
            if (!logicOnly) hero->avatar = Engine::GameObject::Create("avatar", object);
            return hero;
        };
        Duelist* a = make(0, 1.0f);
        Duelist* b = make(1, 10.0f);
        // The two can only be linked once both exist, and must be before the first step.
        a->enemy = b;
        b->enemy = a;
        Testing::TestStepper stepper;
        for (int i = 0; i < 3000; ++i) {
            stepper.Step();
            digests.push_back(BattleDigest::Compute());
        }
        EXPECT_TRUE(a->state() == UnitState::WIN || b->state() == UnitState::WIN) << "the duel ends";
        // The clock goes with the scene at the end of this block, so the global pointer is dropped
        // first.
        BattleUtility::battleTime = nullptr;
    }
    BattleUtility::LogicOnly = false;
    return digests;
}

TEST(DuelTest, ASeedDecidesTheWholeDuelShownOrHeadless) {
    const std::vector<std::uint64_t> first = Duel(7, true);
    ASSERT_EQ(first.size(), 3000u);
    EXPECT_EQ(Duel(7, true), first);
    EXPECT_EQ(Duel(7, false), first) << "visual work draws nothing from the battle";
    EXPECT_NE(Duel(8, true), first);
    // Frozen: the same numbers in every build (optimisation level, compiler).
    EXPECT_EQ(first[999], 0xD25A483104683D33ull);
    EXPECT_EQ(first.back(), 0x208830853EB86617ull);
}

} // namespace
} // namespace Vek::Module::Battle
