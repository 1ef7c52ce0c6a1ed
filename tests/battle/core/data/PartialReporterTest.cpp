// The battle data checks log what a record lacks, with the record's name, and change
// nothing.

#include "tests/core/LogCapture.h"

#include "battle/core/data/UnitRecords.h"
#include "battle/core/world/PartialReporter.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Vek::Module::Battle {
namespace {

// How many log lines say exactly the text.
int Said(const Core::Testing::LogCapture& log, const std::string& text) {
    const std::vector<std::string> lines = log.Messages();
    return static_cast<int>(std::count(lines.begin(), lines.end(), text));
}

TEST(PartialReporterTest, AHeroWithoutAttackLogsTheUnitWarningAndTheHeroError) {
    HeroData hero;
    hero.name = "Archer";
    hero.heroId = 0;
    SkillData active;
    active.name = "Volley";
    hero.skillData = &active;
    Core::Testing::LogCapture log;
    PartialReporter::Verify(hero);
    EXPECT_EQ(Said(log, "Archer missing attackData"), 2) << "the unit's warning and the hero's error";
    EXPECT_EQ(Said(log, "Archer Bad heroId 0"), 1);
    EXPECT_EQ(log.Count("Volley"), 0) << "a skill with its searches and no carrier is sound";
}

TEST(PartialReporterTest, ASkillLacksItsTypesCarrierItsSearchesAndItsEmptySlots) {
    struct Case {
        SkillType type;
        const char* missing;
    } cases[] = {{SkillType::SUMMON, "Call missing projectileData"},
                 {SkillType::PROJECTILE, "Call missing projectileData"},
                 {SkillType::WAVE, "Call missing waveData"},
                 {SkillType::CHAIN, "Call missing chainData"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        SkillData skill;
        skill.name = "Call";
        skill.type = c.type;
        skill.SearchMainTargetHit = skill.SearchAoeTargetHit = skill.keepDeadTarget = false;
        skill.effects = {nullptr};
        Core::Testing::LogCapture log;
        PartialReporter::Verify(skill);
        EXPECT_EQ(Said(log, c.missing), 1);
        EXPECT_EQ(Said(log, "Call skillData No Search Target!!!!!!!!"), 1);
        EXPECT_EQ(Said(log, "Call missing effectData 0"), 1);
    }
}

TEST(PartialReporterTest, ALegionNamesItsEmptyTroopSlotsAndTheirMissingParts) {
    LegionData legion;
    legion.name = "Raiders";
    TroopData troop;
    troop.name = "Spears";
    legion.troops = {nullptr, &troop};
    Core::Testing::LogCapture log;
    PartialReporter::Verify(legion);
    for (const char* line :
         {"Raiders missing formationData", "Raiders missing troopData 0", "Spears missing heroData",
          "Spears missing soldierData", "Spears missing formationData"})
        EXPECT_EQ(Said(log, line), 1) << line;
}

} // namespace
} // namespace Vek::Module::Battle
