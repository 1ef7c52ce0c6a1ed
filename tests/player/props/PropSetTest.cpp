/*
 * Checks how attribute values are gathered: lists hold attributes, trees sum their children, and
 * sets expose the totals as 128 slots, either as numbers or as attribute objects. A change in a
 * list travels upward as a notification, while sums and calculators run again at the next read; a
 * calculator that counts its runs makes this visible. Matchers decide which attributes count, and
 * the set that is asked depends on where the summing happens. The array helpers and the named
 * lists that join a tree come at the end.
 */
#include "player/props/CalculatorPropSet.h"
#include "player/props/CommonProps.h"
#include "player/props/Prop.h"
#include "player/props/PropCalcUtils.h"
#include "player/props/PropList.h"
#include "player/props/PropMatcher.h"
#include "player/props/PropTree.h"
#include "tests/player/props/PropTestTable.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Vek::Module::Props;

namespace {

// Doubles AtkAdd into Atk and counts its runs: the hero calculators write derived
// slots the same way.
class DoublingCalculator : public IPropSetCalculator {
public:
    // Atk is assigned, not added to, so a second run over the same AtkAdd gives the same result.
    void Calculate(PropSet& set) override {
        ++runs;
        set.rawValues()[PropId::Atk] = set.rawValues()[PropId::AtkAdd] * 2;
        // The raw slots were written directly, so the set has to be told that its attribute
        // objects are out of date.
        set.InvalidateProps();
    }
    int runs = 0;
};

class PropSetTest : public ::testing::Test {
protected:
    void SetUp() override { Testing::InstallTestTable(); }
};

// The attributes made here carry no matcher, so a filtering set still counts them.
std::shared_ptr<PropList> ListOf(std::initializer_list<std::pair<int, double>> values) {
    auto list = std::make_shared<PropList>();
    PropArray props;
    for (auto [id, value] : values) props.push_back(Prop::CreateInstance(id, value));
    list->SetProps(props, false);
    return list;
}

} // namespace

TEST_F(PropSetTest, AFreshSetHoldsOneHundredAndTwentyEightZeroAttributesThatItKeeps) {
    PropSet set;
    const PropArray& first = set.fullProps();
    ASSERT_EQ(first.size(), 128u);
    // The slot index is the attribute id, so an object can be fetched without a search.
    EXPECT_EQ(first[PropId::AtkAdd]->id(), PropId::AtkAdd);
    EXPECT_EQ(first[50]->id(), 0) << "an id without a row reads 0";
    set.Plus(PropId::Hp, 1.5);
    const PropArray& second = set.fullProps();
    EXPECT_EQ(second[PropId::Hp].get(), first[PropId::Hp].get()) << "refreshed in place";
    EXPECT_EQ(second[PropId::Hp]->pvalue(), 1.5);
}

// Models made at start-up hold sets made before the attribute table is loaded.
TEST_F(PropSetTest, ASetMadeBeforeTheTableIsLoadedReadsTheRowsLoadedSince) {
    // An empty table comes first, so the set is made and written while Hp has no row.
    PropConfig::Initialize({});
    PropSet set;
    set.Plus(PropId::Hp, 2);
    Testing::InstallTestTable();
    const PropArray& props = set.fullProps();
    ASSERT_EQ(props.size(), 128u);
    EXPECT_EQ(props[PropId::Hp]->id(), PropId::Hp) << "the attribute kept the empty table's missing row";
    // The value written before the install must survive it, while the id comes from the row
    // installed since.
    EXPECT_EQ(props[PropId::Hp]->pvalue(), 2);
}

TEST_F(PropSetTest, TheSetsMatcherFiltersTheAttributeFormsOnly) {
    PropSet set;
    // The set matches 2: an attribute limited to 0b001 is refused and one limited to 0b010 counts.
    set.matcher = std::make_shared<HeroPropMatcher>(2);
    auto rejected =
        Prop::CreateInstance(PropId::AtkAdd, 5.0, nullptr, std::make_shared<HeroPropMatcher>(0b001));
    auto accepted =
        Prop::CreateInstance(PropId::AtkAdd, 3.0, nullptr, std::make_shared<HeroPropMatcher>(0b010));
    set.fullValues();
    set.Plus(*rejected);
    EXPECT_EQ(set.rawValues()[PropId::AtkAdd], 0.0);
    set.Plus(PropArray{rejected, accepted});
    // Only the accepted 3 arrives; with both counted the slot would read 8.
    EXPECT_EQ(set.fullValues()[PropId::AtkAdd], 3.0);
    set.Set(PropId::AtkAdd, 9.0);
    EXPECT_EQ(set.fullValues()[PropId::AtkAdd], 9.0) << "the id form tests no matcher";
    set.Plus(500, 1.0); // logged, ignored: never written past the slots
    // An array of the wrong length is refused as a whole, and the set keeps its own 128 slots.
    EXPECT_FALSE(set.rawValues(std::vector<double>(100, 1.0))) << "Size miss match";
    EXPECT_EQ(set.rawValues().size(), 128u);
}

TEST_F(PropSetTest, ACalculatedSetRunsItsCalculatorOnlyOnReadsAfterAChange) {
    auto calculator = std::make_shared<DoublingCalculator>();
    EditablePropSet set(calculator);
    set.Plus(PropId::AtkAdd, 4.0);
    set.Plus(PropId::AtkAdd, 1.0);
    // Both writes only mark the set, so the calculator has not run yet.
    EXPECT_EQ(calculator->runs, 0);
    // 4 + 1 = 5, doubled by the single run that this read starts.
    EXPECT_EQ(set.fullValues()[PropId::Atk], 10.0);
    // The objects are filled from values already calculated, so this read adds no run.
    set.fullProps();
    EXPECT_EQ(calculator->runs, 1);
    // No value changes here; the mark alone is enough to make the next read calculate again.
    set.InvalidateCalculation();
    set.fullValues();
    EXPECT_EQ(calculator->runs, 2);
    EXPECT_THROW(EditablePropSet(nullptr), std::invalid_argument);
}

TEST_F(PropSetTest, ABoundSetOverATreeOfTwoListsRefillsOnlyWhenRead) {
    auto calculator = std::make_shared<DoublingCalculator>();
    auto base = ListOf({{PropId::AtkAdd, 2.0}, {PropId::Hp, 100.0}});
    auto equip = ListOf({{PropId::AtkAdd, 3.0}});
    auto tree = std::make_shared<PropTree>();
    tree->Add(base);
    tree->Add(equip);
    BindedPropSet set(tree, calculator);
    const PropArray& objects = set.fullProps();
    const Prop* atk = objects[PropId::Atk].get();
    // The tree sums AtkAdd to 2 + 3 = 5, and the calculator doubles it. Objects and values were
    // both read, yet one run served the two.
    EXPECT_EQ(set.fullValues()[PropId::Atk], 10.0);
    EXPECT_EQ(calculator->runs, 1);

    equip->Add(Prop::CreateInstance(PropId::AtkAdd, 5.0));
    equip->Add(Prop::CreateInstance(PropId::Hp, 1.0));
    EXPECT_EQ(calculator->runs, 1) << "changes only mark";
    // This access bypasses the refill, so it still shows the sum from before the two additions.
    EXPECT_EQ(set.rawValues()[PropId::AtkAdd], 5.0) << "raw values are not refilled before a read";
    // AtkAdd is now 5 + 5 = 10, doubled to 20; the two additions together cost one more run.
    EXPECT_EQ(set.fullValues()[PropId::Atk], 20.0);
    EXPECT_EQ(set.fullValues()[PropId::Hp], 101.0);
    EXPECT_EQ(calculator->runs, 2);
    EXPECT_EQ(set.fullProps()[PropId::Atk].get(), atk) << "the same 128 objects";

    // The set's matcher is not consulted by the refill; the tree's set is.
    set.matcher = std::make_shared<HeroPropMatcher>(1);
    base->Add(Prop::CreateInstance(PropId::AtkAdd, 1.0, nullptr, std::make_shared<HeroPropMatcher>(0b10)));
    // 10 + 1 = 11: the new attribute is limited to 0b10 and the bound set matches 1, yet it counts
    // because the tree has already done the filtering.
    EXPECT_EQ(set.fullValues()[PropId::AtkAdd], 11.0);
}

TEST_F(PropSetTest, TheTreesSetFiltersWhatItsChildrenContribute) {
    auto ranged = std::make_shared<PropSet>();
    ranged->matcher = std::make_shared<HeroPropMatcher>(1); // range kind 1
    auto tree = std::make_shared<PropTree>(ranged);
    auto list = ListOf({{PropId::Hp, 10.0}});
    list->Add(Prop::CreateInstance(PropId::Hp, 5.0, nullptr, std::make_shared<HeroPropMatcher>(0b10)));
    list->Add(Prop::CreateInstance(PropId::Hp, 1.0, nullptr, std::make_shared<HeroPropMatcher>(0b01)));
    tree->Add(list);
    auto calculator = std::make_shared<DoublingCalculator>();
    BindedPropSet set(tree, calculator);
    // 10 without a matcher plus 1 for 0b01; the 5 for 0b10 is left out, otherwise the sum would be
    // 16.
    EXPECT_EQ(set.fullValues()[PropId::Hp], 11.0) << "the attribute for kind 2 is not summed";

    int made = 0;
    // A tree also accepts a factory in place of a set, and constructing the tree does not call it.
    PropTree lazy([&] {
        ++made;
        return std::make_shared<PropSet>();
    });
    EXPECT_EQ(made, 0);
    lazy.Add(list);
    lazy.props();
    EXPECT_EQ(made, 1) << "the factory makes the set at the first recomputation";
}

TEST_F(PropSetTest, SumsThatCancelLeaveNoAttributeButAZeroValue) {
    auto tree = std::make_shared<PropTree>();
    tree->Add(ListOf({{PropId::AtkAdd, 5.0}, {PropId::Hp, 2.0}}));
    tree->Add(ListOf({{PropId::AtkAdd, -5.0}}));
    const PropArray& sums = tree->props();
    // AtkAdd sums to 5 - 5 = 0 and is left out of the attribute list, so Hp is the only entry.
    ASSERT_EQ(sums.size(), 1u);
    EXPECT_EQ(sums[0]->id(), PropId::Hp);
    // The slot array has a place for each id, so the cancelled attribute can still be read there
    // as 0.
    EXPECT_EQ(tree->propSet()->fullValues()[PropId::AtkAdd], 0.0);

    PropTree empty;
    EXPECT_TRUE(empty.props().empty());
    EXPECT_EQ(empty.propSet()->fullValues()[PropId::Hp], 0.0);
}

TEST_F(PropSetTest, TreesSumChildrenInInsertionOrder) {
    // 1e16 + 1 - 1e16 is 0 in doubles, 1e16 - 1e16 + 1 is 1: the order is visible.
    auto tree = std::make_shared<PropTree>();
    tree->Add(ListOf({{PropId::Hp, 1e16}}));
    tree->Add(ListOf({{PropId::Hp, 1.0}}));
    tree->Add(ListOf({{PropId::Hp, -1e16}}));
    // Doubles near 1e16 are 2 apart, so 1e16 + 1 rounds back to 1e16 and the last child brings the
    // sum to 0. Any other place for the 1.0 child would give 1.
    EXPECT_EQ(tree->propSet()->fullValues()[PropId::Hp], 0.0);
}

TEST_F(PropSetTest, ChangesTravelUpNestedTreesAndAChildIsAddedOnce) {
    auto leaf = ListOf({{PropId::Hp, 1.0}});
    auto inner = std::make_shared<PropTree>();
    auto outer = std::make_shared<PropTree>();
    inner->Add(leaf);
    // Were the second Add not ignored, the leaf would count twice and the outer sum below would be
    // 2.
    inner->Add(leaf);
    EXPECT_EQ(inner->children().size(), 1u);
    outer->Add(inner);
    int outerChanges = 0;
    // Only the address matters: it identifies the subscription, and RemoveChange needs the same
    // one.
    int dummy = 0;
    outer->AddChange(&dummy, [&](IPropContainer&) { ++outerChanges; });
    EXPECT_EQ(outer->props()[0]->pvalue(), 1.0);
    leaf->Add(Prop::CreateInstance(PropId::Hp, 2.0));
    // The single Add passes from leaf to inner to outer and arrives once.
    EXPECT_EQ(outerChanges, 1) << "one change per subscription";
    EXPECT_EQ(outer->props()[0]->pvalue(), 3.0);
    // Detaching the leaf must also make the outer sum stale, or the next read would still return
    // 3.
    inner->Remove(leaf);
    EXPECT_TRUE(outer->props().empty());
    outer->RemoveChange(&dummy);
}

TEST_F(PropSetTest, OwnersLeaveTheEventsOfWhatTheyOutlive) {
    auto source = ListOf({{PropId::Hp, 1.0}});
    {
        auto calculator = std::make_shared<DoublingCalculator>();
        BindedPropSet set(source, calculator);
        PropTree tree;
        tree.Add(source);
        // The set and the tree listen to the source, which lives on after this block while they do
        // not.
        EXPECT_FALSE(source->Change.Empty());
    }
    // Their destructors have to unsubscribe, because the source keeps its handlers and would still
    // call them on the next change.
    EXPECT_TRUE(source->Change.Empty()) << "no handler outlives its owner";
    source->Add(Prop::CreateInstance(PropId::Hp, 2.0)); // would call freed owners otherwise
}

TEST_F(PropSetTest, ListsKeepTheFormWrittenLast) {
    auto a = Prop::CreateInstance(PropId::Hp, 1.0);
    auto b = Prop::CreateInstance(PropId::AtkAdd, 2.0);
    auto c = Prop::CreateInstance(PropId::AtkPer, 0.5);
    PropList list;
    int changes = 0;
    list.AddChange(this, [&](IPropContainer&) { ++changes; });
    // A fixed array is replaced by the next SetProps but can still be extended by Add, as the
    // following steps show.
    list.SetProps(PropArray{a});
    list.Add(b);
    list.Add(c);
    EXPECT_EQ(list.props(), (PropArray{a, b, c}));
    list.SetProps(PropArray{c});
    EXPECT_EQ(list.props(), PropArray{c});
    changes = 0;
    list.Add(PropArray{a, b, c}, true);
    // Adding an array with true raises one change per attribute, here three, and not one for the
    // whole array.
    EXPECT_EQ(changes, 3);
    list.Remove(b);
    // The list was c, a, b, c; removing b keeps the order of the rest, and the repeated c stays
    // because lists allow duplicates.
    EXPECT_EQ(list.props(), (PropArray{c, a, c}));
    auto shared = std::make_shared<PropArray>(PropArray{a});
    list.SetProps(shared);
    shared->push_back(b);
    // The push went through the caller's pointer and not through Add, yet the list shows it.
    EXPECT_EQ(list.props(), (PropArray{a, b})) << "the growable list is shared, not copied";
    int reads = 0;
    // This event is raised by reading the attributes, not by changing them.
    list.GetPropEvetn.Add(this, [&](PropList&) { ++reads; });
    list.props();
    EXPECT_EQ(reads, 1);
    list.RemoveChange(this);
}

// No fixture is needed, since these helpers work on plain numbers and look up no attribute rows.
TEST(PropCalcUtilsTest, ArrayArithmetic) {
    std::vector<double> values(100, 1.0);
    // Pads the array in place to 128 slots: the 100 values stay and the rest become 0.
    PropCalcUtils::Organize(values);
    ASSERT_EQ(values.size(), 128u);
    EXPECT_EQ(values[99], 1.0);
    EXPECT_EQ(values[100], 0.0);
    std::vector<double> first(128, 5.0);
    const std::vector<double> second{1.0, 2.0};
    // Subtracts slot by slot in place: 5 - 1 = 4 and 5 - 2 = 3.
    PropCalcUtils::PropMinus(first, second);
    EXPECT_EQ(first[0], 4.0);
    EXPECT_EQ(first[1], 3.0);
    EXPECT_EQ(first[2], 5.0) << "beyond the shorter array untouched";
}

TEST_F(PropSetTest, FilterZeroKeepsNegativesAndDropsExactZeros) {
    std::vector<double> values(128, 0.0);
    values[PropId::Hp] = -1.0;
    // Far below any rounding tolerance but not zero, so it must be kept.
    values[PropId::AtkAdd] = 1e-300;
    const PropArray kept = PropCalcUtils::FilterZero(std::span<const double>(values));
    ASSERT_EQ(kept.size(), 2u);
    // The result follows slot order, so Hp comes before AtkAdd although AtkAdd is larger.
    EXPECT_EQ(kept[0]->id(), PropId::Hp);
    EXPECT_EQ(kept[1]->id(), PropId::AtkAdd);
}

TEST_F(PropSetTest, AccountWideListsJoinAndLeaveAHerosTreeByName) {
    CommonProps common;
    auto tech = ListOf({{PropId::AtkAdd, 1.0}});
    tech->name("BarrackTech");
    auto newer = ListOf({{PropId::AtkAdd, 4.0}});
    newer->name("BarrackTech");
    auto script = ListOf({{PropId::Hp, 2.0}});
    script->name("LuaBonus");
    common.Add(tech);
    common.Add(newer);
    common.Add(script);
    ASSERT_EQ(common.Source().size(), 2u);
    EXPECT_EQ(common.Source().at("BarrackTech"), newer) << "a list of the same name replaces the first";

    PropTree hero;
    hero.Add(ListOf({{PropId::AtkAdd, 10.0}}));
    common.BinderPropSource(hero);
    // Binding again must not add the lists a second time, or AtkAdd would be counted twice.
    common.BinderPropSource(hero);
    EXPECT_EQ(hero.children().size(), 3u) << "lists already present are skipped";
    // The hero's own 10 plus the newer list's 4; the replaced list's 1 no longer counts.
    EXPECT_EQ(hero.propSet()->fullValues()[PropId::AtkAdd], 14.0);
    common.UnBinderPropSource(hero);
    // Unbinding takes out the two shared lists and leaves the hero's own one.
    EXPECT_EQ(hero.children().size(), 1u);
    EXPECT_EQ(hero.propSet()->fullValues()[PropId::AtkAdd], 10.0);
}
