// Shown and headless run the same logic: every fixture run shown (soldier figures,
// avatars, HP bars) and settled headless gives the same logic digest at every step, waves
// included; and a quick result taken part-way through a shown battle continues as a
// headless run switched at the same step.

#include "BattleRun.h"

#include "battle/ai/units/BattlePresenter.h"
#include "battle/core/units/Avatar.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vek::Module::Battle {
namespace {

using Testing::BattleRun;

constexpr int kShownBudget = 6000;

class ShownHeadlessTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ShownHeadlessTest, SameDigestAtEveryStep) {
    std::vector<std::uint64_t> shown;
    {
        auto presenter = std::make_shared<RecordingPresenter>();
        BattlePresenter::Use(presenter);
        BattleRun run({.fixture = GetParam(), .seed = 21, .logicOnly = false});
        run.RunShown(kShownBudget);
        ASSERT_EQ(run.ends, 1) << "the shown battle ends within the budget";
        ASSERT_NE(run.world->legionA, nullptr);
        // The shown run does its visual work: soldier figures, avatars and HP bars exist.
        ASSERT_FALSE(run.world->legionA->troops.empty());
        EXPECT_GT(presenter->Count("SoldierFigures"), 0);
        EXPECT_NE(run.world->legionA->heroes.front()->hpBar, nullptr);
        EXPECT_NE(run.world->legionA->heroes.front()->GetGameObject()->GetComponentInChildren<Avatar>(true),
                  nullptr);
        shown = run.digests;
        BattlePresenter::Use(nullptr);
    }
    BattleRun headless({.fixture = GetParam(), .seed = 21});
    headless.world->_qrCycles = kShownBudget;
    headless.world->SettleHeadless();
    ASSERT_EQ(headless.digests.size() + 1, shown.size()) << "the shown run steps once more, into END";
    for (std::size_t i = 0; i < headless.digests.size(); ++i)
        ASSERT_EQ(headless.digests[i], shown[i]) << "step " << i;
}

TEST_P(ShownHeadlessTest, QuickResultContinuesAsAHeadlessRunSwitchedAtTheSameStep) {
    constexpr int kSwitch = 400;
    auto runSwitched = [](bool shownFirst) {
        BattleRun run({.fixture = GetParam(), .seed = 22, .logicOnly = !shownFirst, .autoPlayA = false});
        run.Frames(kSwitch);
        run.world->_qrCycles = kShownBudget;
        run.world->SettleHeadless();
        return std::make_pair(run.digests, run.vo.resultVO.isWin);
    };
    const auto shown = runSwitched(true);
    const auto headless = runSwitched(false);
    EXPECT_EQ(shown.first, headless.first);
    EXPECT_EQ(shown.second, headless.second);
}

// Settled headless from its start, the battle makes its troops' soldiers as a shown one does
// and then tells them nothing of their heroes: none falls, stands up, fights or wins for a view
// nobody watches, in its first wave as in the waves made while it runs. Only the legion's own
// placing of them between waves is told.
TEST_P(ShownHeadlessTest, ASettlementFromTheStartTellsItsSoldiersNothingOfTheirHeroes) {
    auto presenter = std::make_shared<RecordingPresenter>();
    BattlePresenter::Use(presenter);
    {
        BattleRun run({.fixture = GetParam(), .seed = 21});
        run.world->_qrCycles = kShownBudget;
        run.world->SettleHeadless();
    }
    BattlePresenter::Use(nullptr);
    EXPECT_GT(presenter->Count("SoldierFigures"), 0);
    std::vector<std::string> told;
    for (const std::string& call : presenter->calls)
        if (call.starts_with("Soldiers ") && call.find(" Place ") == std::string::npos) told.push_back(call);
    EXPECT_EQ(told, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ShownHeadlessTest,
                         ::testing::Values("battle_1v1", "battle_5v5_lord", "battle_3waves",
                                           Testing::kDemoLordsStory));

} // namespace
} // namespace Vek::Module::Battle
