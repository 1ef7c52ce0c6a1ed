// The target search on a fixture board: one row per anchor with its main target, its
// area targets and the generator outputs it took; the tie rule of the best-n choice;
// extras before the previous targets; a wave that never hits a unit twice; a search into
// the storage of earlier targets.

#include "../AiField.h"

#include "battle/ai/skills/SkillAIUtil.h"
#include "battle/ai/skills/SkillCastAI.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Vek::Module::Battle {
namespace {

using Testing::AiField;

// Side A (the caster A1's) and side B, in array order. World x is the board row.
class TargetSearchTest : public ::testing::Test {
protected:
    TargetSearchTest() {
        field.Add({"A1", 0, 1, 3, 100, 100, 50, 30, 10, 10, HeroRangeType::Melee});
        field.Add({"A2", 0, 0, 1, 40, 100, 80, 50, 30, 5, HeroRangeType::ShortRange});
        field.Add({"A3", 0, 2, 5, 70, 100, 20, 10, 5, 40, HeroRangeType::LongRange});
        field.Add({"A4", 0, 0, 6, 0, 100, 0, 0, 0, 0, HeroRangeType::LongRange, true});
        // No HP maximum: its lost share counts 0.
        field.Add({"A5", 0, 3, 0, 90, 0, 60, 20, 20, 20, HeroRangeType::ShortRange});
        field.Add({"E1", 1, 6, 3, 50, 100, 10, 40, 15, 25, HeroRangeType::Melee});
        field.Add({"E2", 1, 5, 2, 30, 100, 90, 60, 40, 10, HeroRangeType::ShortRange});
        field.Add({"E3", 1, 7, 4, 80, 100, 90, 20, 5, 5, HeroRangeType::LongRange});
        field.Add({"E4", 1, 6, 6, 0, 100, 0, 0, 0, 0, HeroRangeType::LongRange, true});
        field.Add({"E5", 1, 4, 3, 60, 60, 40, 60, 30, 30, HeroRangeType::LongRange});
        lord = Engine::GameObject::Create("M")->AddComponent<MasterUnit>();
        field.byName.emplace_back("M", lord);
        caster = field["A1"];
        caster->attackTarget(field["E1"]);
        caster->master = lord;
        caster->lastattack = 1;
        skill = Engine::GameObject::Create("cast")->AddComponent<SkillCastAI>();
        skill->caster = caster;
        skill->skillData = &record;
        skill->extnTarget = field["E3"];
        pattern.points = {{0, 0}, {-1, -1}, {1, 1}};
        skill->tover.data = &pattern;
    }

    AiField field;
    SkillData record;
    AOEData pattern;
    UnitAI* caster = nullptr;
    UnitAI* lord = nullptr;
    SkillCastAI* skill = nullptr;
};

struct AnchorRow {
    int anchor;
    int p;
    const char* main;
    const char* area; // exact, in order; for a random row the pool the choice comes from
    int randomCount;  // -1: the area is exact
    int outputs;      // generator outputs the area search takes
};

// clang-format off
const AnchorRow kAnchors[] = {
    {0, 0, "A1", "", -1, 0},                 // pattern around the caster: no enemy there
    {1, 0, "E1", "E1,E2,E3", -1, 0},         // pattern around the attack target
    {2, 0, "E1", "E1,E2,E3,E5", -1, 0},
    {3, 0, "E1", "A1,A2,A3,A5", -1, 0},
    {4, 0, "E1", "", -1, 0},                 // the override's anchor is not a centre
    {5, 2, "E1", "A1,A2,A3,A5", 2, 2},
    {6, 2, "E1", "E1,E2,E3,E5", 2, 2},
    {7, 2, "E1", "A2,A3", -1, 0},
    {8, 2, "E2", "E2,E1", -1, 0},
    {9, 0, "E1", "A1", -1, 0},
    {10, 2, "E1", "E3,E5", -1, 0},
    {11, 0, "E3", "E1,E3", -1, 0},           // around the enemy with the largest x
    {12, 1, "E1", "A2", -1, 0},
    {13, 2, "E1", "E2,E1", -1, 0},
    {14, 1, "E1", "A2,A1", -1, 0},
    {15, 1, "E1", "E2,E1", -1, 0},
    {16, 2, "E1", "A2,A3", -1, 0},
    {17, 1, "E1", "E1", -1, 0},
    {18, 1, "E1", "A4", -1, 0},
    {19, 1, "E1", "A4", -1, 0},
    {20, 1, "E1", "E2", -1, 0},              // E2 and E3 tie for the best: the first, no draw
    {21, 1, "E1", "A2", -1, 0},
    {22, 1, "E1", "A2", -1, 0},
    {23, 1, "E2", "E2", -1, 0},
    {24, 1, "E1", "A2", -1, 0},
    {25, 5, "E1", "A2,A3,A5", -1, 0},
    {26, 1, "E1", "E2,E3,E5", 1, 2},
    {27, 1, "E1", "A3", -1, 0},
    {28, 1, "E1", "E1", -1, 0},
    {29, 0, "-", "", -1, 0},
    {30, 2, "A5", "A5,A3", -1, 0},
    {31, 2, "A2", "A2,A1", -1, 0},
    {32, 0, "E2", "", -1, 0},
    {33, 1, "A1", "A1", -1, 0},
    {34, 1, "A2", "A2", -1, 0},
    {35, 1, "A3", "A3", -1, 0},
    {36, 1, "A3", "A3", -1, 0},
    {37, 1, "A3", "A3", -1, 0},
    {38, 1, "A2", "A2", -1, 0},
    {39, 2, "E1", "A3", -1, 0},
    {40, 0, "E1", "E1", -1, 0},
    {41, 1, "E3", "E3", -1, 0},
    {42, 2, "E1", "E3,E1", -1, 0},
    {43, 0, "M", "M", -1, 0},
    {44, 0, "E1", "", -1, 0},
    {45, 0, "E1", "", -1, 0},
    {46, 0, "E3", "E3", -1, 0},
    {47, 1, "E1", "E3", -1, 0},
    {48, 1, "E1", "A3", -1, 0},
    {49, 2, "E1", "A1,A2,A3,A5", 1, 3},      // the main target first, then one of the pool
};
// clang-format on

TEST_F(TargetSearchTest, EveryAnchorFindsItsTargets) {
    static_assert(std::size(kAnchors) == kAOEArchorCount);
    for (const AnchorRow& row : kAnchors) {
        const auto anchor = static_cast<AOEArchor>(row.anchor);
        skill->tover.aoeanchor = anchor;
        skill->hitVO = HitVO{};
        UnitAI* main = SkillAIUtil::SearchMainTarget(*skill, anchor, row.p, false);
        EXPECT_EQ(field.NameOf(main), row.main) << "anchor " << row.anchor;
        skill->hitVO.mainTarget = main;
        const std::uint64_t before = field.clock->BattleRandom->State();
        const int counted = field.clock->randomIndex;
        SkillAIUtil::SearchAoeTargets(*skill, anchor, row.p, skill->hitVO);
        EXPECT_EQ(field.OutputsSince(before), row.outputs) << "anchor " << row.anchor;
        // One output per draw here, and every draw is counted.
        EXPECT_EQ(field.clock->randomIndex - counted, row.outputs) << "anchor " << row.anchor;
        ASSERT_TRUE(skill->hitVO.allTargets.has_value()) << "anchor " << row.anchor;
        const std::vector<UnitAI*>& found = *skill->hitVO.allTargets;
        if (row.randomCount < 0) {
            EXPECT_EQ(field.Names(found), row.area) << "anchor " << row.anchor;
            continue;
        }
        const std::string pool = std::string(",") + row.area + ",";
        const bool withMain = row.anchor == static_cast<int>(AOEArchor::AllianceRandomAndMainTarget);
        ASSERT_EQ(static_cast<int>(found.size()), row.randomCount + (withMain ? 1 : 0))
            << "anchor " << row.anchor;
        for (std::size_t i = withMain ? 1 : 0; i < found.size(); ++i)
            EXPECT_NE(pool.find("," + field.NameOf(found[i]) + ","), std::string::npos)
                << "anchor " << row.anchor;
        if (withMain) {
            EXPECT_EQ(found.front(), main);
        }
    }
}

// A search builds its targets in the storage of the last ones, or of a list kept for it:
// whatever that storage held, the search finds what it finds into a fresh list.
TEST_F(TargetSearchTest, ASearchIntoKeptStorageFindsWhatAFreshOneFinds) {
    const std::vector<UnitAI*> stale{field["E5"], field["A4"], field["M"], field["E2"]};
    for (const bool inTheTargets : {true, false}) {
        for (const AnchorRow& row : kAnchors) {
            if (row.randomCount >= 0 || row.outputs != 0) continue;
            const auto anchor = static_cast<AOEArchor>(row.anchor);
            skill->tover.aoeanchor = anchor;
            skill->hitVO = HitVO{};
            skill->hitVO.mainTarget = SkillAIUtil::SearchMainTarget(*skill, anchor, row.p, false);
            std::vector<UnitAI*> spare;
            if (inTheTargets)
                skill->hitVO.allTargets = stale;
            else
                spare = stale;
            SkillAIUtil::SearchAoeTargets(*skill, anchor, row.p, skill->hitVO, &spare);
            ASSERT_TRUE(skill->hitVO.allTargets.has_value()) << "anchor " << row.anchor;
            EXPECT_EQ(field.Names(*skill->hitVO.allTargets), row.area)
                << "anchor " << row.anchor << (inTheTargets ? " over the last targets" : " in the spare");
        }
    }
}

TEST_F(TargetSearchTest, TheBestNDrawsAmongTheTiedAsTheTieRuleSays) {
    struct Case {
        std::vector<double> mps;
        int n;
        int outputs;
        const char* pool; // the units the choice may take
    };
    const Case cases[] = {
        {{9, 9, 9, 1, 1}, 1, 1, ",E1,E2,"},          // three tied: one of the first two
        {{9, 9, 1, 1, 1}, 1, 0, ",E1,"},             // two tied: the first, no draw
        {{5, 5, 5, 5, 5}, 2, 3, ",E1,E2,E3,E4,E5,"}, // all tied: two at random
        {{1, 2, 3, 4, 5}, 5, 0, ",E1,E2,E3,E4,E5,"}, // n covers all: array order
    };
    for (const Case& c : cases) {
        std::vector<UnitAI*> units;
        for (std::size_t i = 0; i < c.mps.size(); ++i) {
            units.push_back(field[std::string("E") + std::to_string(i + 1)]);
            units.back()->mp(c.mps[i]);
            units.back()->state(UnitState::IDLE);
        }
        const std::uint64_t before = field.clock->BattleRandom->State();
        const auto chosen = SkillAIUtil::GetUnits(units, c.n, SkillAIUtil::maxMp);
        EXPECT_EQ(field.OutputsSince(before), c.outputs);
        EXPECT_EQ(static_cast<int>(chosen.size()), c.n);
        for (UnitAI* unit : chosen)
            EXPECT_NE(std::string(c.pool).find("," + field.NameOf(unit) + ","), std::string::npos);
        if (c.n == 5) {
            EXPECT_EQ(chosen, units);
        }
    }
}

TEST_F(TargetSearchTest, ExtrasComeBeforeThePreviousTargets) {
    skill->hitVO.allTargets = std::vector<UnitAI*>{field["E2"], field["E1"]};
    SkillAIUtil::SearchAoeExtras(*skill, AOEArchor::AllTargets, 0, skill->hitVO);
    EXPECT_EQ(field.Names(*skill->hitVO.allTargets), "E3,E5,E2,E1");
    SkillAIUtil::SearchAoeExtras(*skill, AOEArchor::Caster, 0, skill->hitVO);
    EXPECT_EQ(field.Names(*skill->hitVO.allTargets), "E3,E5,E2,E1") << "a pattern anchor adds no extras";
}

TEST_F(TargetSearchTest, AWaveHitsAUnitOnlyOnce) {
    record.type = SkillType::WAVE;
    skill->tover.aoeanchor = AOEArchor::MainTarget;
    skill->hitVO.damagedTargets.emplace();
    SkillAIUtil::SearchAoeTargets(*skill, AOEArchor::MainTarget, 0, skill->hitVO);
    EXPECT_EQ(field.Names(*skill->hitVO.allTargets), "E1,E2,E3");
    SkillAIUtil::SearchAoeTargets(*skill, AOEArchor::MainTarget, 0, skill->hitVO);
    EXPECT_TRUE(skill->hitVO.allTargets->empty());
}

TEST_F(TargetSearchTest, ADeadAttackTargetIsKeptAtAStrikeButNeverAtTheWindUp) {
    caster->attackTarget()->state(UnitState::DIE);
    EXPECT_EQ(SkillAIUtil::SearchMainTarget(*skill, AOEArchor::Default, 0, false), field["E1"]);
    EXPECT_EQ(SkillAIUtil::SearchMainTarget(*skill, AOEArchor::Default, 0, true), field["E5"])
        << "the nearest";
    record.keepDeadTarget = false;
    EXPECT_EQ(SkillAIUtil::SearchMainTarget(*skill, AOEArchor::Default, 0, false), field["E5"]);
}

TEST_F(TargetSearchTest, ALostShareWithoutAnHpMaximumIsZero) {
    EXPECT_EQ(SkillAIUtil::HpLoseShare(*field["A5"]), 0.0);
    EXPECT_FALSE(SkillAIUtil::maxHpLose(field["A5"], field["A1"]));
    EXPECT_FALSE(SkillAIUtil::maxHpLose(field["A1"], field["A5"]));
}

// A started unit's piece faces its side's way: a pattern placed at a side-1 caster points down
// the board, at side 0, as one placed at a side-0 caster points up it.
TEST(PatternFacingTest, APatternAtACasterPointsTheWayItsSideFaces) {
    struct Case {
        int side;
        const char* hit;
    };
    const Case cases[] = {{0, "Ahead"}, {1, "Ahead"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        AiField field;
        const int ahead = c.side == 0 ? 1 : -1;
        UnitAI* caster = field.Add({"C", c.side, 4, 3});
        field.Add({"Ahead", 1 - c.side, 4 + 2 * ahead, 3});
        field.Add({"Behind", 1 - c.side, 4 - 2 * ahead, 3});
        field.stepper.Step(); // the units start
        SkillData record;
        AOEData forward;
        forward.rays = {BoardRay(1, 0, 0, 0)}; // from the cell in front, up the board
        auto* skill = Engine::GameObject::Create("cast")->AddComponent<SkillCastAI>();
        skill->caster = caster;
        skill->skillData = &record;
        skill->tover.aoeanchor = AOEArchor::Caster;
        skill->tover.data = &forward;
        SkillAIUtil::SearchAoeTargets(*skill, AOEArchor::Caster, 0, skill->hitVO);
        ASSERT_TRUE(skill->hitVO.allTargets);
        EXPECT_EQ(field.Names(*skill->hitVO.allTargets), c.hit);
    }
}

} // namespace
} // namespace Vek::Module::Battle
