/*
 * Packs a formation id and hero ids into one 64-bit word and reads them back, skipping empty
 * bytes, so gaps between members are not kept.
 */
#include "heroes/formationview/SquadWord.h"

namespace Vek::Module::UIFormation {

int SquadWord::FormationOf(std::uint64_t word) { return word == 0 ? 1 : static_cast<int>(word & 0xFu); }

std::vector<int> SquadWord::HeroIds(std::uint64_t word) {
    std::vector<int> ids;
    for (int member = 0; member < kMaxMembers; ++member) {
        const int id = static_cast<int>((word >> (4 + 8 * member)) & 0xFFu);
        if (id != 0) ids.push_back(id);
    }
    return ids;
}

std::uint64_t SquadWord::Compose(int formationId, const std::vector<int>& heroIds) {
    std::uint64_t word = static_cast<std::uint64_t>(formationId) & 0xFu;
    for (std::size_t c = 0; c < heroIds.size() && c < kMaxMembers; ++c)
        word |= static_cast<std::uint64_t>(heroIds[c] & 0xFF) << (c * 8 + 4);
    return word;
}

} // namespace Vek::Module::UIFormation
