#pragma once
// The squad of a story map as the story formation window edits it: the candidates the
// scripts offer (hero words), the members the squad word names, the fixed members that
// cannot leave, and the squad word sent back to the server.
//
// Squad word: bits 0-3 the formation id (a word of 0 means formation 1), then six 8-bit
// member hero ids from bit 4. The word is built with masked OR, so a formation id of 16
// or more is refused rather than carried into the first member, and at most six members
// are written.
// Hero word: bits 0-7 the hero config id, bit 9 a fixed member, bits 10-13 the grade,
// bits 14-21 the star level.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Vek::Module::Story {

inline constexpr int kMaxMembers = 6;
inline constexpr int kFormationLimit = 16;

struct SquadWord {
    int formationId = 1;
    std::vector<int> members; // the non-zero member fields, in field order
};

SquadWord ReadSquadWord(std::uint64_t word);
// Nothing for a formation id outside 0-15; members past the sixth are left out.
std::optional<std::uint64_t> BuildSquadWord(int formationId, const std::vector<int>& memberHeroIds);
// The scripts' largest squad, kept within 0 to six.
int ClampMaxNum(int maxNum);

struct HeroWord {
    int heroId = 0;
    bool fixed = false;
    int grade = 0;
    int star = 0;
    static HeroWord Read(std::uint32_t word);
};

// Decimal words separated by ","; a part that is no number is skipped.
std::vector<std::uint32_t> ParseWordList(std::string_view text);

class StorySquad {
public:
    static constexpr int kSquadFull = 151, kFixedMember = 154;

    // Candidate status: 0 free, 1 another entry of the same hero is in the squad, 2 in it.
    struct Entry {
        HeroWord hero;
        bool chief = false;
        int status = 0;
    };

    // Rebuilds from the scripts' table: the candidates in text order (repeated words
    // once), the squad from the fixed words and the squad word's members, at most
    // `maxNum` (clamped) of them, in text order.
    void Setup(std::string_view heroWords, std::uint64_t squadWord, int maxNum);

    // A candidate touched: 0 when handled, else the system message to show.
    int OnClickHero(int heroId);

    // The word of the filled slots, in slot order, with the formation.
    std::optional<std::uint64_t> Word(int formationId) const;

    int maxNum() const { return maxNum_; }
    int selected() const { return selected_; }
    int formationId() const { return formationId_; }
    const std::vector<Entry>& Entries() const { return entries_; }
    // The slots: an entry index, or -1 for an empty slot.
    const std::vector<int>& Slots() const { return slots_; }
    const Entry* Find(int heroId) const;

private:
    Entry* FindEntry(int heroId);

    std::vector<Entry> entries_;
    std::vector<int> slots_;
    int maxNum_ = 5;
    int selected_ = 0;
    int formationId_ = 1;
};

} // namespace Vek::Module::Story
