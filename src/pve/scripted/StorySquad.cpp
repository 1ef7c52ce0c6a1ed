/*
 * Packs and unpacks the squad and hero words and holds the state of one squad being edited. Setup
 * rebuilds everything from the scripts' texts, OnClickHero moves a hero in or out, and Word packs
 * the result. The slots hold indices into `entries_`, so the entries must keep their order between
 * two Setup calls, and `selected_` has to match the number of filled slots.
 */
#include "pve/scripted/StorySquad.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace Vek::Module::Story {

// 0x5031 reads as formation 1 with heroes 3 and 5. Only a word of 0 falls back to formation 1;
// 0x30 keeps formation 0 and names hero 3.
SquadWord ReadSquadWord(std::uint64_t word) {
    SquadWord squad;
    const int formation = static_cast<int>(word & 0xFu);
    squad.formationId = word == 0 ? 1 : formation;
    for (int j = 0; j < kMaxMembers; ++j)
        if (const int hero = static_cast<int>((word >> (4 + 8 * j)) & 0xFFu); hero != 0)
            squad.members.push_back(hero);
    return squad;
}

// The reverse of ReadSquadWord: formation 1 with heroes 3 and 5 gives 0x1 | 0x30 | 0x5000 =
// 0x5031. Each id is cut to its low 8 bits so that it cannot spill into the next field.
std::optional<std::uint64_t> BuildSquadWord(int formationId, const std::vector<int>& memberHeroIds) {
    if (formationId < 0 || formationId >= kFormationLimit) return std::nullopt;
    std::uint64_t word = static_cast<std::uint64_t>(formationId);
    const std::size_t count = std::min<std::size_t>(memberHeroIds.size(), kMaxMembers);
    for (std::size_t j = 0; j < count; ++j)
        word |= (static_cast<std::uint64_t>(memberHeroIds[j]) & 0xFFu) << (4 + 8 * j);
    return word;
}

int ClampMaxNum(int maxNum) { return std::clamp(maxNum, 0, kMaxMembers); }

// For example 36357 = 5 + (1 << 9) + (3 << 10) + (2 << 14) is hero 5, fixed, grade 3, star 2. Bit
// 8 is not read.
HeroWord HeroWord::Read(std::uint32_t word) {
    return {.heroId = static_cast<int>(word & 0xFFu),
            .fixed = (word >> 9 & 1u) != 0,
            .grade = static_cast<int>(word >> 10 & 0xFu),
            .star = static_cast<int>(word >> 14 & 0xFFu)};
}

// A part must be a number from its first to its last character and fit 32 bits: "7,,x, 8,9" gives
// 7 and 9, as from_chars takes no leading space.
std::vector<std::uint32_t> ParseWordList(std::string_view text) {
    std::vector<std::uint32_t> words;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view part = text.substr(0, comma);
        std::uint32_t value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (error == std::errc() && end == part.data() + part.size() && !part.empty()) words.push_back(value);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return words;
}

// With room for two and the heroes 3 (free), 5 (in the squad word) and 9 (fixed), the slots become
// {1, 2}, the entry indices of 5 and 9. Once the slots are full, later members stay listed as
// free.
void StorySquad::Setup(std::string_view heroWords, std::uint64_t squadWord, int maxNum) {
    entries_.clear();
    const SquadWord squad = ReadSquadWord(squadWord);
    formationId_ = squad.formationId;
    maxNum_ = ClampMaxNum(maxNum);
    slots_.assign(static_cast<std::size_t>(maxNum_), -1);
    std::vector<std::uint32_t> handled;
    int k = 0;
    for (const std::uint32_t word : ParseWordList(heroWords)) {
        if (std::find(handled.begin(), handled.end(), word) != handled.end()) continue;
        handled.push_back(word);
        const HeroWord hero = HeroWord::Read(word);
        const bool member =
            std::find(squad.members.begin(), squad.members.end(), hero.heroId) != squad.members.end();
        // The first word of a hero decides its grade, star and fixed mark; another word of the
        // same hero adds no entry.
        if (FindEntry(hero.heroId) == nullptr) entries_.push_back({.hero = hero, .chief = hero.fixed});
        if (k < maxNum_ && (hero.fixed || member)) {
            Entry* entry = FindEntry(hero.heroId);
            if (entry->status == 2) continue; // a second word of a hero already in the squad
            entry->status = 2;
            slots_[static_cast<std::size_t>(k++)] = static_cast<int>(entry - entries_.data());
        }
    }
    selected_ = k;
}

const StorySquad::Entry* StorySquad::Find(int heroId) const {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [heroId](const Entry& e) { return e.hero.heroId == heroId; });
    return found == entries_.end() ? nullptr : &*found;
}

StorySquad::Entry* StorySquad::FindEntry(int heroId) { return const_cast<Entry*>(std::as_const(*this).Find(heroId)); }

// An unknown hero also returns 0. Leaving empties the slot without moving the others, and a
// joining hero takes the first empty one: {0, 1, 2} becomes {0, -1, 2} when entry 1 leaves, and
// the next hero lands in the middle.
int StorySquad::OnClickHero(int heroId) {
    Entry* entry = FindEntry(heroId);
    if (entry == nullptr) return 0;
    if (entry->chief) return kFixedMember;
    const int index = static_cast<int>(entry - entries_.data());
    if (entry->status == 2) {
        entry->status = 0;
        selected_ = std::max(0, selected_ - 1);
        if (const auto slot = std::find(slots_.begin(), slots_.end(), index); slot != slots_.end()) *slot = -1;
        return 0;
    }
    if (entry->status != 0) return 0;
    const auto empty = std::find(slots_.begin(), slots_.end(), -1);
    if (selected_ >= maxNum_ || empty == slots_.end()) return kSquadFull;
    entry->status = 2;
    ++selected_;
    *empty = index;
    return 0;
}

// Empty slots leave no gap in the word: slots {0, -1, 2} fill its first two member fields.
std::optional<std::uint64_t> StorySquad::Word(int formationId) const {
    std::vector<int> members;
    for (const int slot : slots_)
        if (slot >= 0) members.push_back(entries_[static_cast<std::size_t>(slot)].hero.heroId);
    return BuildSquadWord(formationId, members);
}

} // namespace Vek::Module::Story
