// What the firework windows show of the model's state: a fort's marks by layer and
// status, a reward stage's count, claimable and claimed marks, and a guard's labels.

#include "activities/shop/fireworkview/FireworkFortressView.h"
#include "activities/shop/fireworkview/FireworkRankView.h"
#include "activities/shop/fireworkview/FireworkView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "items/core/Item.h"
#include "ui/text/Localized.h"

#include <gtest/gtest.h>

namespace Vek::Module::Firework {
namespace {

// A ration item of its count only.
class FireworkRationItem final : public Inventory::Item {
public:
    explicit FireworkRationItem(std::int64_t count) : count_(count) {}
    std::uint32_t Key() const override { return 7; }
    std::uint32_t ItemId() const override { return 7; }
    std::int64_t Count() const override { return count_; }

private:
    std::int64_t count_;
};

// Layer 0 shows no marks even when it is complete. Elsewhere the visible mark stays on under both
// the available and the beaten mark, and a status outside the known ones, such as 7, shows
// nothing.
TEST(FireworkMarksTest, AFortShowsTheMarksOfItsStatusExceptInLayerZero) {
    const struct {
        int layer, status;
        bool visible, available, beaten;
    } cases[] = {
        {0, Complete, false, false, false}, {1, Invisible, false, false, false},
        {1, Visible, true, false, false},   {1, Available, true, true, false},
        {2, Complete, true, false, true},   {2, 7, false, false, false},
    };
    for (const auto& c : cases) {
        const FortMarks marks = MarksOf(c.layer, c.status);
        EXPECT_EQ(marks.visible, c.visible) << c.layer << "/" << c.status;
        EXPECT_EQ(marks.available, c.available) << c.layer << "/" << c.status;
        EXPECT_EQ(marks.beaten, c.beaten) << c.layer << "/" << c.status;
    }
}

// The shown count is capped at the threshold, so nine passers against five read 5/5. A claim
// overrides the rest: the same nine passers then show no count and no claimable mark, only the
// received one.
TEST(FireworkMarksTest, AStageCountsPassersUpToItsThresholdUntilClaimed) {
    const struct {
        int passers, threshold;
        bool claimed;
        const char* count;
        bool countShown, received, avail;
    } cases[] = {
        {2, 3, false, "2/3", true, false, false},
        {3, 3, false, "3/3", true, false, true},
        {9, 5, false, "5/5", true, false, true},
        {9, 5, true, "", false, true, false},
    };
    for (const auto& c : cases) {
        const StageIconState state = StageIcon(c.passers, c.threshold, c.claimed);
        EXPECT_EQ(state.count, c.count);
        EXPECT_EQ(state.countShown, c.countShown) << c.count;
        EXPECT_EQ(state.received, c.received) << c.count;
        EXPECT_EQ(state.avail, c.avail) << c.count;
    }
}

TEST(FireworkMarksTest, AStageTipListsItsItemPairsAndIgnoresAnOddLastEntry) {
    const auto name = [](int id) { return "item" + std::to_string(id); };
    // Read as id and count pairs: 2 with 500, then 2001 with 1. The final 9 has no count and is
    // dropped. The line break stands only between entries, not after the last.
    const std::vector<std::int32_t> pairs{2, 500, 2001, 1, 9};
    // Taken from the text table like the tip's own separator, so the expectation doesn't depend on
    // its wording.
    const std::string separator = Utils::Text(87);
    EXPECT_EQ(StageTipText(pairs, name),
              "item2[d7bd70]" + separator + "500[-]\nitem2001[d7bd70]" + separator + "1[-]");
    EXPECT_EQ(StageTipText({}, name), "");
}

// Each refused row breaks one rule only: 712 for a fort that is not attackable, 713 for a guard
// already beaten and 711 for too few rations. All guards standing marks the first fight, so nine
// rations against a cost of 10 are refused there but accepted once one guard has fallen. Exactly
// 10 is enough.
TEST(FireworkMarksTest, AFightNeedsAnAttackableFortAStandingGuardAndRationsBeforeTheFirstFight) {
    FortressConfig row;
    row.rationCost(10);
    const auto rations = [](std::int64_t count) -> ItemPtr {
        return std::make_shared<FireworkRationItem>(count);
    };
    const struct {
        int status;
        std::vector<bool> alive;
        std::size_t guard;
        ItemPtr held;
        int refusal;
    } cases[] = {
        {Visible, {true, true}, 0, rations(50), 712},
        {Available, {true, false}, 1, rations(50), 713},
        {Available, {true, true}, 0, rations(9), 711},
        {Available, {true, false}, 0, rations(9), 0}, // rations are paid at the first fight only
        {Available, {true, true}, 0, nullptr, 0},     // no ration item known: no test
        {Available, {true, true}, 0, rations(10), 0},
    };
    for (const auto& c : cases) {
        NodeInfo node;
        node.status = c.status;
        // The node only points to the row, which therefore has to outlive every node made in this
        // loop.
        node.fortress = &row;
        node.guardAlive = c.alive;
        EXPECT_EQ(FightRefusal(node, c.guard, c.held), c.refusal) << c.status << " guard " << c.guard;
    }
}

TEST(FireworkMarksTest, TheBuildingStandsMirroredFromItsTableAndUnknownIconsTakeTheFirstRow) {
    const BuildingPlace three = BuildingOf(3);
    EXPECT_FLOAT_EQ(three.x, 35.f);
    EXPECT_FLOAT_EQ(three.y, 35.f);
    EXPECT_EQ(three.width, 250);
    // Icons past the end of the table and negative ones both fall back to the first row, whose
    // width and height are 1.
    EXPECT_EQ(BuildingOf(9).width, 1);
    EXPECT_EQ(BuildingOf(-1).height, 1);
}

TEST(FireworkMarksTest, AGuardsNameTakesItsQualityColourAndItsBattlePointsTheNumberFormat) {
    Engine::Scene scene;
    scene.MakeActive();
    Engine::GameObject* root = Engine::GameObject::Create("guard");
    for (const char* part : {"lblName", "lblBattlePoint"})
        Engine::GameObject::Create(part, root)->AddComponent<Engine::UILabel>();
    Engine::GameObject::Create("objBeaten", root);
    auto* avatar = root->AddComponent<FireworkAvatar>();
    // The prefix is built with the same text lookups as the label, so the test holds whatever the
    // table contains.
    const std::string points = Utils::Localized::Instance().Replace(FireworkAvatar::kBattlePointText) +
                               Utils::Localized::Instance().Replace(FireworkAvatar::kColonText);
    // 12000 is printed in full although it exceeds ten thousand, while 1500000 is shortened to 150
    // units of ten thousand (万), so the short form starts somewhere above 12000.
    const struct {
        GuardLook look;
        std::uint64_t battlePoints;
        std::string name, shownPoints;
    } cases[] = {
        {{"", "Liang", 3}, 12000, "[10AFEA]Liang[-]", points + "12000"},
        // A player's lord has no quality: colour id 9.
        {{"", "Lady Spark", -1}, 1500000, "[ffe11a]Lady Spark[-]", points + "150万"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.look.name);
        // One avatar serves both cases, so the second call also shows that InitView replaces the
        // texts left by the first.
        avatar->InitView(c.look, c.battlePoints, false);
        EXPECT_EQ(root->FindChild("lblName")->GetComponent<Engine::UILabel>()->text(), c.name);
        EXPECT_EQ(root->FindChild("lblBattlePoint")->GetComponent<Engine::UILabel>()->text(), c.shownPoints);
    }
    Engine::Object::DestroyImmediate(root);
}

} // namespace
} // namespace Vek::Module::Firework
