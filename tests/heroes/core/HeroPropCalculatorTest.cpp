/*
 * Checks the hero property formula and the property tree that feeds it.
 * HeroPropCalculator::Calculate works on a vector indexed by PropId: it reads inputs such as HpAdd
 * and HpPer and writes outputs such as Hp and BattlePoints into the same vector. HeroProperty
 * gathers its props from a list of its own or from an IHeroPropSources, and runs the calculator
 * when a value is read after a change. Growth rows, attribute rows and the least gauge speed are
 * static state, so tests that need special values set them first and reset them afterwards.
 */
#include "heroes/core/HeroPropCalculator.h"
#include "heroes/core/HeroPropSet.h"
#include "heroes/core/HeroProperty.h"
#include "player/props/CommonProps.h"
#include "player/props/Prop.h"
#include "player/props/PropConfig.h"
#include "player/props/PropId.h"
#include "player/props/PropList.h"
#include "player/props/PropTree.h"
#include "proto/PropConfig.h"
#include "tests/core/LogCapture.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>

using namespace Vek::Module;
using namespace Vek::Module::Hero;
using Props::PropId;

namespace {

// One attribute row per id, weighted as given (0 for the others).
void InstallRows(std::map<int, float> weights = {}) {
    // Every id below MAX gets a row of its own. A call without weights is also the way to put the
    // neutral state back after a test.
    Props::PropConfig::Slots slots{};
    for (int id = 0; id < PropId::MAX; ++id) {
        auto row = std::make_shared<Vek::Core::PB::PropConfig>();
        row->id(id);
        // The contains check comes first because operator[] would insert a zero entry for each
        // missing id.
        if (weights.contains(id)) row->powerCoefficient(weights[id]);
        slots[static_cast<std::size_t>(id)] = row;
    }
    Props::PropConfig::Initialize(slots);
}

// Growths is static, so it is saved before the test rows are loaded and restored in the
// destructor. Range type 1 uses the first row, 2 the second. The numbers are tenths per level: the
// leading 1 gives 0.1 Hp per level, the 20 gives 2 Atk.
class HeroFormulaTest : public ::testing::Test {
protected:
    HeroFormulaTest() {
        saved_ = HeroPropCalculator::Growths;
        HeroPropCalculator::LoadGrowths({std::vector<int>{1, 20, 30, 40}, {50, 60, 70, 80}, {}});
    }
    ~HeroFormulaTest() override { HeroPropCalculator::Growths = saved_; }

    // Turns a sparse list of ids into the full vector that Calculate expects, with 0 for each id
    // not named.
    static std::vector<double> Values(std::map<int, double> set) {
        std::vector<double> v(PropId::MAX, 0.0);
        for (auto [id, value] : set) v[static_cast<std::size_t>(id)] = value;
        return v;
    }

    std::array<PropGrowthConst, 3> saved_{};
};

// Level 3 times a growth of 0.1 must be multiplied as float and only then widened to double. The
// float product rounds to 0.30000001192092896, while widening 0.1f first and multiplying in double
// gives 0.30000000447034836. The comparison is exact on purpose, as a tolerance of a few units in
// the last place is all that tells a careful result from a changed one.
TEST_F(HeroFormulaTest, GrowthIsTheSinglePrecisionProductWidened) {
    auto v = Values({});
    HeroPropCalculator::Calculate(v, 3, 1, HeroType::Physic);
    EXPECT_EQ(v[PropId::Hp], 0.30000001192092896);
    EXPECT_NE(v[PropId::Hp], 0.30000000447034836);
}

// One run of the formula: input names the props that are not 0, output is the PropId read
// afterwards, and expected is its value. For "level 0 uses Add, Per and Mod only" that is 100 * (1
// + 0.5) = 150, with the growth of 9 left out because the level is 0.
struct FormulaCase {
    const char* name;
    std::map<int, double> input;
    int level;
    int rangeType;
    HeroType type;
    int output;
    double expected;
};

// Test names and failures show the case by its name, not by its bytes.
void PrintTo(const FormulaCase& c, std::ostream* out) { *out << c.name; }

class HeroFormulaCases : public HeroFormulaTest, public ::testing::WithParamInterface<FormulaCase> {};

// Strength and intellect act as percentages on the grown value. At level 1 the Atk growth is 2, so
// strength 100 gives 2 * (1 + 1) = 4 for a physic hero and intellect 300 gives 2 * (1 + 3) = 8 for
// a magic one. The pre-battle floor is 0.5 * 100 = 50. Range type 2 at level 2 gives 2 * 6 = 12
// Atk.
TEST_P(HeroFormulaCases, Output) {
    const FormulaCase& c = GetParam();
    auto v = Values(c.input);
    HeroPropCalculator::Calculate(v, c.level, c.rangeType, c.type);
    EXPECT_DOUBLE_EQ(v[static_cast<std::size_t>(c.output)], c.expected) << c.name;
}

// Range type 1 grows Atk by 2 per level, PhyDef by 3, MagDef by 4.
INSTANTIATE_TEST_SUITE_P(
    Table, HeroFormulaCases,
    ::testing::Values(
        FormulaCase{"level 0 uses Add, Per and Mod only",
                    {{PropId::HpAdd, 100}, {PropId::HpPer, 0.5}, {PropId::HpGrowth, 9}},
                    0,
                    1,
                    HeroType::Physic,
                    PropId::Hp,
                    150},
        FormulaCase{"level 0 drops the accuracy growth",
                    {{PropId::AccuracyAdd, 10}, {PropId::AccuracyGrowth, 5}},
                    0,
                    1,
                    HeroType::Physic,
                    PropId::Accuracy,
                    10},
        FormulaCase{"type None grows nothing",
                    {{PropId::AtkAdd, 10}, {PropId::AtkAddMod, 1}},
                    5,
                    1,
                    HeroType::None,
                    PropId::Atk,
                    11},
        FormulaCase{"a physic hero scales attack with strength",
                    {{PropId::Strength, 100}, {PropId::Intellect, 300}},
                    1,
                    1,
                    HeroType::Physic,
                    PropId::Atk,
                    4},
        FormulaCase{"a magic hero scales attack with intellect",
                    {{PropId::Strength, 100}, {PropId::Intellect, 300}},
                    1,
                    1,
                    HeroType::Magic,
                    PropId::Atk,
                    8},
        FormulaCase{"magic defence scales with intellect for any type",
                    {{PropId::Intellect, 100}},
                    1,
                    1,
                    HeroType::Physic,
                    PropId::MagDef,
                    8},
        FormulaCase{"attack speed is at least 20 without a Mod value",
                    {{PropId::AtkSpeedAdd, 5}},
                    1,
                    1,
                    HeroType::Physic,
                    PropId::AtkSpeed,
                    20},
        FormulaCase{"attack speed is never below 0",
                    {{PropId::AtkSpeedMod, -50}},
                    1,
                    1,
                    HeroType::Physic,
                    PropId::AtkSpeed,
                    0},
        FormulaCase{"the pre-battle speed share is a floor",
                    {{PropId::AtkSpeedMinPer, 0.5}, {PropId::AtkSpeedBeforeBattle, 100}},
                    1,
                    1,
                    HeroType::Physic,
                    PropId::AtkSpeed,
                    50},
        FormulaCase{"a value a list puts into an output is replaced",
                    {{PropId::Hp, 999}, {PropId::Dodge, 999}, {PropId::DodgeAdd, 2}},
                    0,
                    1,
                    HeroType::Physic,
                    PropId::Dodge,
                    2},
        FormulaCase{"range type 2 uses the second growth row", {}, 2, 2, HeroType::Physic, PropId::Atk, 12}));

// Three rows are loaded, so range type 4 lies past the last one. The calculation still finishes:
// Hp keeps the 7 from HpAdd with no growth for the ten levels, and the problem is logged once.
TEST_F(HeroFormulaTest, ARangeTypeWithoutGrowthRowIsLoggedAndGrowsNothing) {
    Vek::Core::Testing::LogCapture log;
    auto v = Values({{PropId::HpAdd, 7}});
    HeroPropCalculator::Calculate(v, 10, 4, HeroType::Physic);
    EXPECT_EQ(v[PropId::Hp], 7);
    EXPECT_EQ(log.Count("hero range type 4 has no growth row"), 1);
}

// The weighted sum is 10 * 0.1f + 3 * 2, a little over 7. The weight of BattlePoints itself then
// adds half of that sum again, giving about 10.5. The comparison is exact, so both the order of
// the additions and the widening of the float weight 0.1f matter.
TEST(HeroBattlePoints, SumInIdOrderWithSinglePrecisionWeights) {
    InstallRows({{PropId::Hp, 0.1f}, {PropId::Atk, 2.0f}, {PropId::BattlePoints, 0.5f}});
    std::vector<double> v(PropId::MAX, 0.0);
    v[PropId::HpAdd] = 10;
    v[PropId::AtkAdd] = 3;
    v[PropId::BattlePoints] = 1e9; // an output: overwritten
    HeroPropCalculator::Calculate(v, 0, 1, HeroType::Physic);
    const double running = 10 * static_cast<double>(0.1f) + 3 * 2.0;
    EXPECT_EQ(v[PropId::BattlePoints], running + running * 0.5);
    // The rows are static; without this the weights would stay in force for the tests that follow.
    InstallRows();
}

// With a least speed of 150 percent, a base of 2 never gives less than 2 * 1.5 = 3. The other two
// calls lie above that floor: a share of 1 gives 2 * (1 + 1) = 4, and a flat 2 gives 2 + 2 = 4.
TEST(HeroGaugeAdd, TheLeastSpeedIsAFloor) {
    HeroPropCalculator::MinGaugeSpeed = 150;
    EXPECT_DOUBLE_EQ(HeroPropCalculator::CalculateGaugeAdd(2, 0, 0), 3);
    EXPECT_DOUBLE_EQ(HeroPropCalculator::CalculateGaugeAdd(2, 1, 0), 4);
    EXPECT_DOUBLE_EQ(HeroPropCalculator::CalculateGaugeAdd(2, 0, 2), 4);
    HeroPropCalculator::MinGaugeSpeed = 0;
}

// Counts the runs of the hero formula.
class CountingCalculator final : public Props::IPropSetCalculator {
public:
    // Counts first and then passes the set on, so the values are those of the real formula.
    void Calculate(Props::PropSet& set) override {
        ++runs;
        inner.Calculate(set);
    }
    HeroPropCalculator inner;
    int runs = 0;
};

class Sources final : public IHeroPropSources {
public:
    std::vector<std::shared_ptr<Props::PropList>> GrowthLists() override { return lists; }
    const Props::CommonProps* AccountLists() override { return &common; }
    std::vector<std::shared_ptr<Props::PropList>> lists;
    Props::CommonProps common;
};

std::shared_ptr<Props::PropList> ListOf(std::vector<std::shared_ptr<Props::Prop>> props) {
    auto list = std::make_shared<Props::PropList>();
    list->SetProps(std::move(props), false);
    return list;
}

class HeroPropertyTree : public ::testing::Test {
protected:
    HeroPropertyTree() { InstallRows(); }
};

// A list change only reports itself and marks the values as stale; the formula runs at the next
// read. The first HeroHP call settles the values, so the runs counted after it belong to the burst
// alone.
TEST_F(HeroPropertyTree, ABurstOfListChangesRunsTheFormulaOnce) {
    auto counter = std::make_shared<CountingCalculator>();
    HeroProperty prop(1, HeroType::Physic, 1, std::vector<int>{}, counter);
    Sources sources;
    auto upstep = ListOf({});
    sources.lists = {upstep};
    prop.sources = &sources;
    int changes = 0;
    prop.propeChange = [&] { ++changes; };
    EXPECT_EQ(prop.HeroHP(), 0);
    const int before = counter->runs;
    for (int i = 1; i <= 5; ++i) {
        // Clearing first means each round replaces the value instead of adding to it, so the final
        // Hp is 50 and not 10 + 20 + 30 + 40 + 50.
        upstep->Clear();
        upstep->Add(Props::Prop::CreateInstance(PropId::HpAdd, 10.0 * i), true);
    }
    EXPECT_EQ(counter->runs, before);
    // At least one report per round is required; the exact number is left open, because Clear and
    // Add may each report.
    EXPECT_GE(changes, 5);
    EXPECT_EQ(prop.HeroHP(), 50);
    EXPECT_EQ(counter->runs, before + 1);
    // Setting the level it already has must not make the values stale, so the next read costs no
    // run.
    prop.levelChange(prop.PropSet()->level());
    prop.HeroHP();
    EXPECT_EQ(counter->runs, before + 1);
}

// The prop carries the mask 2 and counts for range type 2 only. Range type 3 is a telling case: 3
// & 2 is not 0, so testing the range type directly against the mask would wrongly let it count.
// The null calculator still yields Hp from HpAdd.
TEST_F(HeroPropertyTree, AMaskedPropCountsOnlyForItsRangeType) {
    for (int range : {1, 2, 3}) {
        HeroProperty prop(1, HeroType::None, range, std::vector<int>{}, nullptr);
        Sources sources;
        sources.lists = {ListOf({Props::Prop::CreateInstance(PropId::HpAdd, 8.0, 2, nullptr)})};
        prop.sources = &sources;
        EXPECT_EQ(prop.HeroHP(), range == 2 ? 8 : 0) << range;
    }
}

// A hero built from a given list ignores its sources. Hp stays 4 and not 104, a notice from the
// outer list raises no change, and the total has just the one child, the given list.
TEST_F(HeroPropertyTree, AHeroFromAGivenListBindsNothingAndRaisesNoChange) {
    HeroProperty prop(1, HeroType::None, 1, {Props::Prop::CreateInstance(PropId::HpAdd, 4.0)}, nullptr);
    Sources sources;
    auto extra = ListOf({Props::Prop::CreateInstance(PropId::HpAdd, 100.0)});
    sources.lists = {extra};
    prop.sources = &sources;
    int changes = 0;
    prop.propeChange = [&] { ++changes; };
    EXPECT_EQ(prop.HeroHP(), 4);
    extra->NotifyChange();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(prop.totalProp()->children().size(), 1u);
}

// Range types start at 1, since they select a growth row, so the constructor throws on 0 instead
// of building a hero that could not grow.
TEST_F(HeroPropertyTree, RangeTypeZeroIsRefused) {
    EXPECT_THROW(HeroProperty(1, HeroType::Physic, 0, std::vector<int>{}, nullptr), std::invalid_argument);
}

// The copy has no tree to compute from, so it must carry over the finished value: Hp is still 4
// although totalProp is null.
TEST_F(HeroPropertyTree, ACloneKeepsTheValuesWithoutTheTree) {
    HeroProperty prop(1, HeroType::None, 1, {Props::Prop::CreateInstance(PropId::HpAdd, 4.0)}, nullptr);
    auto copy = prop.clone();
    EXPECT_EQ(copy->totalProp(), nullptr);
    EXPECT_EQ(copy->HeroHP(), 4);
}

} // namespace
