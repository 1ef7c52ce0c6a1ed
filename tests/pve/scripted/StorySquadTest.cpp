/*
 * Covers the packed numbers behind the story squad and the selection rules built on them. Setup
 * takes a comma-separated text of hero words, a squad word and the largest squad size, and fills
 * entries and slots from them. Clicks then move heroes in and out of the slots, and Word packs the
 * slots into a squad word again.
 */
#include "pve/scripted/StorySquad.h"

#include <gtest/gtest.h>

#include <string>

namespace Vek::Module::Story {
namespace {

// Bit 9 of a hero word marks a member that cannot be taken out.
constexpr std::uint32_t kFixed = 1u << 9;

std::string Words(std::initializer_list<std::uint32_t> words) {
    std::string text;
    for (const std::uint32_t word : words) text += (text.empty() ? "" : ",") + std::to_string(word);
    return text;
}

TEST(StorySquadWordTest, BuildsAndReadsTheSquadWord) {
    struct Case {
        const char* name;
        int formation;
        std::vector<int> heroes;
        std::optional<std::uint64_t> word;
    };
    // The formation fills the low 4 bits and each member 8 bits above it, six at most: 3 + 12 * 16
    // + 7 * 4096 = 28867. A formation outside 0 to 15 gives no word, while an oversized hero id is
    // cut, 0x1FF to 0xFF.
    const Case cases[] = {
        {"formation 3 with heroes 12 and 7", 3, {12, 7}, 28867},
        {"no members", 1, {}, 1},
        {"formation 15 is the last that fits", 15, {1}, 15 + 16},
        {"formation 16 would carry into the first member", 16, {12}, std::nullopt},
        {"a negative formation", -1, {12}, std::nullopt},
        {"hero ids keep to their 8 bits", 2, {0x1FF}, 2 + (0xFFull << 4)},
        {"a seventh member is not written", 1, {1, 2, 3, 4, 5, 6, 7},
         1 + (1ull << 4) + (2ull << 12) + (3ull << 20) + (4ull << 28) + (5ull << 36) + (6ull << 44)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BuildSquadWord(c.formation, c.heroes), c.word);
    }
    const SquadWord read = ReadSquadWord(28867);
    EXPECT_EQ(read.formationId, 3);
    EXPECT_EQ(read.members, (std::vector<int>{12, 7}));
    EXPECT_EQ(ReadSquadWord(0).formationId, 1) << "a word of 0 means formation 1";
    EXPECT_TRUE(ReadSquadWord(0).members.empty());
}

TEST(StorySquadWordTest, TheLargestSquadKeepsWithinSix) {
    for (const auto& [given, kept] : std::vector<std::pair<int, int>>{{-3, 0}, {0, 0}, {3, 3}, {6, 6}, {9, 6}}) {
        SCOPED_TRACE(given);
        EXPECT_EQ(ClampMaxNum(given), kept);
        StorySquad squad;
        // Eight candidates and six preselected heroes are on offer, so the given size alone limits
        // the squad.
        squad.Setup(Words({1, 2, 3, 4, 5, 6, 7, 8}), BuildSquadWord(1, {1, 2, 3, 4, 5, 6}).value(), given);
        EXPECT_EQ(squad.Slots().size(), static_cast<std::size_t>(kept));
        EXPECT_EQ(squad.selected(), std::min(kept, 6));
    }
}

TEST(StorySquadTest, FixedMembersJoinAndCannotLeave) {
    StorySquad squad;
    squad.Setup(Words({5, 9 | kFixed, 12}), 0, 5);
    EXPECT_EQ(squad.formationId(), 1);
    ASSERT_EQ(squad.selected(), 1) << "only the fixed member is in a squad of word 0";
    EXPECT_EQ(squad.Find(9)->status, 2);
    EXPECT_EQ(squad.OnClickHero(9), StorySquad::kFixedMember);
    EXPECT_EQ(squad.Find(9)->status, 2);
    EXPECT_EQ(squad.OnClickHero(12), 0);
    // The fixed hero 9 took the first slot during Setup, so hero 12 comes second in the word.
    EXPECT_EQ(squad.Word(3), BuildSquadWord(3, {9, 12}));
}

TEST(StorySquadTest, AFullSquadRefusesAndATakenOutHeroFreesItsSlot) {
    StorySquad squad;
    squad.Setup(Words({1, 2, 3}), BuildSquadWord(2, {1, 2}).value(), 2);
    EXPECT_EQ(squad.OnClickHero(3), StorySquad::kSquadFull);
    EXPECT_EQ(squad.Find(3)->status, 0);
    EXPECT_EQ(squad.OnClickHero(1), 0);
    EXPECT_EQ(squad.selected(), 1);
    // An emptied slot holds -1 and the others don't move up; hero 3 then fills slot 0, which makes
    // the order 3, 2.
    EXPECT_EQ(squad.Slots()[0], -1);
    EXPECT_EQ(squad.OnClickHero(3), 0) << "the hero takes the first empty slot";
    EXPECT_EQ(squad.Word(2), BuildSquadWord(2, {3, 2}));
}

TEST(StorySquadTest, PreselectedHeroesBeyondTheLargestSquadStayFree) {
    StorySquad squad;
    // Seats are given in the order of the text, not of the squad word, so 4, 3 and 2 fill the
    // three places.
    squad.Setup(Words({4, 3, 2, 1}), BuildSquadWord(1, {1, 2, 3, 4}).value(), 3);
    EXPECT_EQ(squad.selected(), 3);
    for (const int hero : {4, 3, 2}) EXPECT_EQ(squad.Find(hero)->status, 2) << hero;
    EXPECT_EQ(squad.Find(1)->status, 0) << "the fourth in text order stays a candidate";
}

TEST(StorySquadTest, RepeatedAndUnreadableWordsAreSkipped) {
    // The parser drops what is no number but keeps repeats; Setup is what reduces 7,7,8 to two
    // entries.
    EXPECT_EQ(ParseWordList("7,x,,8,7"), (std::vector<std::uint32_t>{7, 8, 7}));
    StorySquad squad;
    squad.Setup("7,7,8", BuildSquadWord(1, {7}).value(), 5);
    EXPECT_EQ(squad.Entries().size(), 2u);
    EXPECT_EQ(squad.selected(), 1);
    // The grade starts at bit 10 and the star at bit 14, above the fixed flag.
    const HeroWord word = HeroWord::Read(12u | kFixed | (3u << 10) | (5u << 14));
    EXPECT_EQ(word.heroId, 12);
    EXPECT_TRUE(word.fixed);
    EXPECT_EQ(word.grade, 3);
    EXPECT_EQ(word.star, 5);
}

} // namespace
} // namespace Vek::Module::Story
