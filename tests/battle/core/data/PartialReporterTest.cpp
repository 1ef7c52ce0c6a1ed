// The battle data checks log what a record lacks, with the record's name, and change
// nothing.

#include "tests/core/LogCapture.h"

#include "battle/core/data/AvatarData.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/data/PartialReporter.h"
#include "battle/core/data/UnitRecords.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Vek::Module::Battle {
namespace {

// How many log lines say exactly the text.
int Said(const Core::Testing::LogCapture& log, const std::string& text) {
    // Whole messages are compared, so a line with further text before or after the expected words
    // does not count. Tests that want to know whether a record was mentioned at all use log.Count
    // with its name.
    const std::vector<std::string> lines = log.Messages();
    return static_cast<int>(std::count(lines.begin(), lines.end(), text));
}

TEST(PartialReporterTest, AHeroWithoutAttackLogsTheUnitWarningAndTheHeroError) {
    // The attackData is left unset. Two checks on the hero look for it and both write the same
    // sentence, hence the count of 2. The heroId of 0 is the value that gets reported as bad.
    HeroData hero;
    hero.name = "Archer";
    hero.heroId = 0;
    // Type and search flags keep their defaults, and the hero's check reaches this skill without
    // finding anything to report.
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
    // Pairs a skill type with the part it cannot do without. SUMMON and PROJECTILE both need
    // projectileData, so the two rows expect the same line.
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
        // All three flags have to be off to draw the line about the missing search target; a skill
        // with the default flags, like Volley above, does not cause it.
        skill.SearchMainTargetHit = skill.SearchAoeTargetHit = skill.keepDeadTarget = false;
        // An empty slot is reported with its position in the list, here 0.
        skill.effects = {nullptr};
        Core::Testing::LogCapture log;
        PartialReporter::Verify(skill);
        EXPECT_EQ(Said(log, c.missing), 1);
        EXPECT_EQ(Said(log, "Call skillData No Search Target!!!!!!!!"), 1);
        EXPECT_EQ(Said(log, "Call missing effectData 0"), 1);
    }
}

// A chain record lacks its two visuals; a caster record lacks its skill, and the skill it
// casts is checked as a skill, once even when it casts itself again.
TEST(PartialReporterTest, ChainAndCasterRecordsCheckWhatTheyCarry) {
    FxData flash;
    ChainData chain;
    chain.name = "Bolt";
    SkillData zap;
    zap.name = "Zap";
    zap.type = SkillType::CHAIN;
    // The chain is reached through the skill, so the two Bolt lines show that verifying a skill
    // also verifies the chain record it carries.
    zap.chainData = &chain;
    CasterEffectData again;
    again.name = "Again";
    CasterEffectData lost;
    lost.name = "Lost";
    lost.skillData = nullptr;
    // The skill has one effect that casts a skill and one that has none to cast; the second must
    // be reported although the first leads off into another skill.
    zap.effects = {&again, &lost};
    SkillData echo;
    echo.name = "Echo";
    echo.SearchMainTargetHit = echo.SearchAoeTargetHit = echo.keepDeadTarget = false;
    CasterEffectData loop;
    loop.skillData = &echo;
    // Closes the loop: the check goes from zap to again to echo to loop and is back at echo. It
    // has to stop there, which the single Echo line below proves.
    echo.effects = {&loop};
    again.skillData = &echo;
    Core::Testing::LogCapture log;
    PartialReporter::Verify(zap);
    EXPECT_EQ(Said(log, "Bolt missing chainFxData"), 1);
    EXPECT_EQ(Said(log, "Bolt missing damageFxData"), 1);
    EXPECT_EQ(Said(log, "Lost missing skillData"), 1);
    EXPECT_EQ(Said(log, "Echo skillData No Search Target!!!!!!!!"), 1) << "the cast skill's own check, once";
    log.Clear();
    // One FxData fills both places, which is enough because only their absence is reported. Verify
    // is now called on the chain itself, and the cleared log must stay without any line that names
    // Bolt.
    chain.chainFxData = chain.damageFxData = &flash;
    chain.Verify();
    EXPECT_EQ(log.Count("Bolt"), 0);
}

TEST(PartialReporterTest, ALegionNamesItsEmptyTroopSlotsAndTheirMissingParts) {
    LegionData legion;
    legion.name = "Raiders";
    TroopData troop;
    troop.name = "Spears";
    // Slot 0 is empty and slot 1 holds a bare troop. The empty slot is reported by number and must
    // not end the check, as the three Spears lines come from the slot after it. Both records lack
    // formationData, so only the name tells those two lines apart.
    legion.troops = {nullptr, &troop};
    Core::Testing::LogCapture log;
    PartialReporter::Verify(legion);
    for (const char* line :
         {"Raiders missing formationData", "Raiders missing troopData 0", "Spears missing heroData",
          "Spears missing soldierData", "Spears missing formationData"})
        EXPECT_EQ(Said(log, line), 1) << line;
}

TEST(PartialReporterTest, ACasterEffectChecksTheSkillItCastsOrNamesItsAbsence) {
    CasterEffectData fork;
    fork.name = "Fork";
    Core::Testing::LogCapture log;
    fork.Verify();
    EXPECT_EQ(Said(log, "Fork missing skillData"), 1);
    SkillData echo;
    echo.name = "Echo";
    echo.type = SkillType::WAVE;
    fork.skillData = &echo;
    // The first part logged a line naming Fork; without clearing it the last check could not
    // expect 0.
    log.Clear();
    fork.Verify();
    // The line carries the name of the skill that lacks the part, not that of the effect casting
    // it.
    EXPECT_EQ(Said(log, "Echo missing waveData"), 1) << "the cast skill undergoes the skill check";
    EXPECT_EQ(log.Count("Fork"), 0);
}

TEST(PartialReporterTest, AnAvatarListsItsActionsClipsSpritesAndTheirTexture) {
    AvatarData avatar("Knight");
    avatar.sheet = std::make_shared<Engine::UIAtlas>();
    avatar.sheet->name = "KnightSheet";
    avatar.sheet->texture = std::make_shared<Engine::Texture2D>(8, 8);
    avatar.sheet->texture->name = "knight_tex";
    // The sheet holds run_0 only, while the clip below also asks for run_9, so the report has one
    // frame it can describe and one it must name as absent.
    avatar.sheet->AddSprite({.name = "run_0", .x = 4, .y = 0, .width = 4, .height = 8});
    avatar.avatarActions = {{.action = "run",
                             .frameTime = 0.25f,
                             .clips = {{.actionName = "run_s", .frames = {"run_0", "run_9"}}}}};
    Core::Testing::LogCapture log;
    PartialReporter::Report(avatar);
    // An action is listed with its frame time in six decimals, so 0.25 becomes 0.250000. A clip is
    // listed with its number of frames, 2, which includes the one that is not in the sheet. A
    // sprite shows its position and then its size: 4,0 and 4x8.
    for (const char* line : {"AvatarData Knight", "run 0.250000", "run_s 2", "Sprite run_0 4,0 4x8",
                             "Texture knight_tex RGBA32", "run_9 is not in the sheet KnightSheet"})
        EXPECT_EQ(Said(log, line), 1) << line;
}

} // namespace
} // namespace Vek::Module::Battle
