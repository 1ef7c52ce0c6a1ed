/*
 * Pure arithmetic and text for the forge, shared by the window and its model. Request words carry
 * the item id in the low bits and a number from bit 16 up, so an id must stay below 65536 to keep
 * clear of it.
 */
#include "items/forge/AssembleRules.h"

namespace Vek::Module::Forge {

std::vector<std::uint64_t> AssembleWords(const std::vector<ShardHolding>& shards, bool single) {
    std::vector<std::uint64_t> words;
    for (const ShardHolding& shard : shards) {
        if (shard.perAssembly <= 0) continue;
        // Division drops the remainder: 25 held at 10 per assembly make 2, and id 501 then gives
        // 501 + 2 * 65536 = 131573 in a batch.
        const std::int64_t times = shard.held / shard.perAssembly;
        if (times == 0) continue;
        words.push_back(single ? shard.itemId
                               : shard.itemId | static_cast<std::uint64_t>(static_cast<std::uint32_t>(times))
                                                    << 16);
    }
    return words;
}

std::int64_t PelletEnergy(std::int64_t stored, const std::vector<PelletMaterial>& chosen) {
    std::int64_t energy = stored;
    for (const PelletMaterial& material : chosen) energy += material.held * material.energy;
    return energy;
}

// Only whole products count: 250 energy at 100 each give 2. A cost of 0, as before the constants
// load, gives 0 instead of a division by zero.
std::int64_t PelletProducts(std::int64_t energy, int complexEnergy) {
    return complexEnergy > 0 ? energy / complexEnergy : 0;
}

// The number above bit 16 is the units held here, not a number of assemblies as in AssembleWords.
std::vector<std::uint64_t> PelletWords(const std::vector<PelletMaterial>& chosen) {
    std::vector<std::uint64_t> words;
    for (const PelletMaterial& material : chosen)
        words.push_back(material.itemId |
                        static_cast<std::uint64_t>(static_cast<std::uint32_t>(material.held)) << 16);
    return words;
}

std::string HeldOfRequired(std::int64_t held, int required) {
    const char* colour = held < required ? "ff645c" : "11d311";
    return "[" + std::string(colour) + "]" + std::to_string(held) + "[-][c2b599]/" +
           std::to_string(required) + "[-]";
}

} // namespace Vek::Module::Forge
