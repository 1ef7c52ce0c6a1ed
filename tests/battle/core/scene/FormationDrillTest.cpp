// The formation drills the player's side fights with: every shipped formation-skill row
// names effect records the shipped battle bundle has (none is dropped as empty), and a
// drill's extra hit makes side A's first blow wound the enemy more than no drill does.

#include "BattleRun.h"

#include "battle/ai/effects/EffectEntries.h"
#include "tests/core/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace Vek::Module::Battle {
namespace {

using Testing::BattleRun;

std::vector<std::string> ShippedDrillTexts() {
    std::ifstream in(std::string(VEK_SOURCE_DIR) + "/content/config/formation_skill.json");
    const nlohmann::json table = nlohmann::json::parse(in);
    std::vector<std::string> texts;
    for (const nlohmann::json& row : table.at("rows"))
        texts.push_back(row.at("skilldata").get<std::string>());
    return texts;
}

// What side B lost at the first blow side A struck, side A fighting with the drill text
// (or none). Up to that blow both runs are the same battle.
double EnemyLossAtFirstBlow(const std::string& drill) {
    BattleRun run({.fixture = Testing::kDemoLordsStory, .seed = 1});
    std::vector<EffectEntry> entries;
    if (!drill.empty()) EffectEntries::Parse(drill, entries);
    for (EffectEntry& entry : entries) run.vo.globalEffectsA.push_back(&entry);
    double full = -1.0;
    double loss = 0.0;
    run.beforeDigest = [&run, &full, &loss] {
        if (run.world->legionB == nullptr || loss > 0.0) return;
        double left = 0.0;
        for (const HeroAI* hero : run.world->legionB->heroes) left += hero->hp;
        if (full < 0.0) full = left;
        loss = full - left;
    };
    run.Frames(600);
    return loss;
}

TEST(FormationDrillTest, EveryShippedDrillResolvesAndItsExtraHitWoundsTheEnemyMore) {
    Core::Testing::LogCapture log;
    const std::vector<std::string> drills = ShippedDrillTexts();
    ASSERT_EQ(drills.size(), 9u);
    {
        BattleRun bundle({.fixture = Testing::kDemoLordsStory});
        for (const std::string& drill : drills) {
            std::vector<EffectEntry> entries;
            EffectEntries::Parse(drill, entries);
            ASSERT_EQ(entries.size(), 1u) << drill;
            EXPECT_NE(entries.front().effectData, nullptr) << drill;
            EXPECT_EQ(entries.front().effectTarget, EntryTarget::Attack) << drill;
        }
    }
    EXPECT_EQ(log.Count("Empty EffectData"), 0);
    const double plain = EnemyLossAtFirstBlow("");
    ASSERT_GT(plain, 0.0) << "side A strikes within the frames";
    EXPECT_GT(EnemyLossAtFirstBlow(drills.back()), plain);
}

} // namespace
} // namespace Vek::Module::Battle
