#pragma once
// The squad word the scripts' features exchange with the squad order window: the
// formation id in bits 0-3 and up to six hero ids, one byte each from bit 4 on (a 0
// byte is no hero); and the squad hero key naming a choosable hero: hero id in bits
// 0-7, its kind from bit 8 (0 plain, 1 legend, 2 red, 3 violet).
//
//   SquadWord::Compose(2, {5, 7}) == 0x7052

#include <cstdint>
#include <vector>

namespace Vek::Module::UIFormation {

struct SquadWord {
    // Six bytes fit between the formation bits and the word's top; a larger squad would
    // wrap its seventh member onto the formation id.
    static constexpr int kMaxMembers = 6;
    // Formation ids below this fit their four bits.
    static constexpr int kFormationLimit = 16;

    // Formation 1 for the empty word.
    static int FormationOf(std::uint64_t word);
    static std::vector<int> HeroIds(std::uint64_t word);
    // Each field masked and ORed into place; members past the sixth are left out.
    static std::uint64_t Compose(int formationId, const std::vector<int>& heroIds);
};

struct SquadKey {
    enum Kind { Plain = 0, Legend = 1, Red = 2, Violet = 3 };
    int heroId = 0;
    int kind = Plain;
    static SquadKey Of(int key) { return {key & 0xFF, key >> 8}; }
};

} // namespace Vek::Module::UIFormation
