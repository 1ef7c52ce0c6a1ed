// The shipped story of the lord's legion, shown with every cut-scene item held for a few
// frames: the enemy lord casts each master skill once and its library in order; the
// marking hero's targets carry its mark; hero 201's death plays its cut-scene and brings
// side A its relief hero after the relief's own scene and banner; the hero walks in and
// counts as a relief hero; the battle ends once. Hero 101 fought as a legend awakens at
// its full gauge and strikes next with its extra attack; fought plainly it never does.

#include "BattleRun.h"

#include "battle/ai/effects/Marks.h"
#include "battle/ai/units/BattlePresenter.h"
#include "tests/core/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Vek::Module::Battle {
namespace {

using Testing::BattleRun;

TEST(LordsStoryTest, TheLordCastsEverySkillMarksHoldAndADeathBringsItsSceneAndTheRelief) {
    Core::Testing::LogCapture log;
    auto presenter = std::make_shared<RecordingPresenter>();
    presenter->holdFrames = 3;
    BattlePresenter::Use(presenter);
    int mostMarks = 0;
    bool reliefCame = false;
    bool reliefAmongOwn = false;
    int reliefId = 0;
    {
        BattleRun run({.fixture = Testing::kDemoLordsStory, .seed = 15, .logicOnly = false});
        run.beforeDigest = [&mostMarks] {
            int held = 0;
            MarkSystem::Battle().Each([&held](const MarkInfo&) { ++held; });
            mostMarks = std::max(mostMarks, held);
        };
        for (int frame = 0; run.ends == 0 && frame < 12000; ++frame) {
            presenter->Tick();
            run.world->Frame();
        }
        EXPECT_EQ(run.ends, 1) << "the story ends";
        for (const HeroAI* hero : run.world->legionA->heroes)
            if (hero->heroId == 103 && hero->isRelief) {
                reliefCame = true;
                reliefId = hero->uniqueId;
                const std::vector<UnitAI*>& own = run.world->legionA->alliances;
                reliefAmongOwn = std::find(own.begin(), own.end(), hero) != own.end();
            }
    }
    BattlePresenter::Use(nullptr);

    for (int skill : {1, 2, 3})
        EXPECT_EQ(log.Count("Lord of side 1 casts master skill " + std::to_string(skill)), 1) << skill;
    const std::vector<std::string> lines = log.Messages();
    const auto at = [&lines](const std::string& line) {
        return std::find_if(lines.begin(), lines.end(), [&line](const std::string& seen) {
            return seen.find(line) != std::string::npos;
        });
    };
    ASSERT_NE(at("casts library skill 11"), lines.end());
    ASSERT_NE(at("casts library skill 12"), lines.end());
    EXPECT_LT(at("casts library skill 11"), at("casts library skill 12"));
    EXPECT_GT(mostMarks, 0) << "a mark was in force";
    EXPECT_GT(presenter->Count("Hold 0 Bubble"), 0) << "the death's cut-scene";
    // The relief's own scene, then its banner.
    const auto shown = [&presenter](const std::string& call) {
        return std::find_if(
            presenter->calls.begin(), presenter->calls.end(),
            [&call](const std::string& line) { return line.find(call) != std::string::npos; });
    };
    ASSERT_NE(shown("Reinforcements are here!"), presenter->calls.end());
    ASSERT_NE(shown("Hold 0 Banner"), presenter->calls.end());
    EXPECT_LT(shown("Reinforcements are here!"), shown("Hold 0 Banner"));
    EXPECT_TRUE(reliefCame);
    EXPECT_TRUE(reliefAmongOwn) << "the legion counts the relief hero among its own, as its heroes do";
    // Its walk: the push visual follows it until it arrives, the relief visual plays on it.
    const std::string id = std::to_string(reliefId);
    ASSERT_NE(shown("TrackedVisual " + id + " "), presenter->calls.end());
    ASSERT_NE(shown("EndTrackedVisual " + id + " "), presenter->calls.end());
    EXPECT_LT(shown("TrackedVisual " + id + " "), shown("EndTrackedVisual " + id + " "));
    EXPECT_GT(presenter->Count("Visual " + id), 0);
}

// Hero 101 of side A, a legend when its holder says so: the story's legend entry awakens it
// on its full gauge and its next basic attack is its extra one.
TEST(LordsStoryTest, ALegendHeroAwakensOnItsFullGaugeAndStrikesWithItsExtraAttack) {
    for (const bool legend : {false, true}) {
        BattleRun run({.fixture = Testing::kDemoLordsStory, .seed = 15});
        for (const std::shared_ptr<HeroInfo>& info : run.vo.heroInfosA)
            if (info->id == 101) info->isLegend = legend;
        bool awoke = false;
        bool struckEx = false;
        run.beforeDigest = [&run, &awoke, &struckEx] {
            if (run.world->legionA == nullptr) return;
            for (const HeroAI* hero : run.world->legionA->heroes) {
                if (hero->heroId != 101) continue;
                awoke = awoke || hero->isAwake;
                struckEx = struckEx || (hero->attackAIEx != nullptr && hero->attackAI == hero->attackAIEx);
            }
        };
        run.world->_qrCycles = 5399;
        run.world->SettleHeadless();
        EXPECT_TRUE(run.vo.resultVO.isWin) << legend;
        EXPECT_EQ(awoke, legend);
        EXPECT_EQ(struckEx, legend);
    }
}

} // namespace
} // namespace Vek::Module::Battle
