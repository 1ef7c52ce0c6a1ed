#pragma once
// The arithmetic of assembly: the words of a single and a batch assembly, the pellet
// energy and its product count, and the held-of-required line of a shard.

#include <cstdint>
#include <string>
#include <vector>

namespace Vek::Module::Forge {

struct ShardHolding {
    std::uint32_t itemId = 0;
    std::int64_t held = 0;
    int perAssembly = 0; // the recipe's itemCount
};

// One word per shard that reaches one assembly: a single assembly sends the id alone,
// a batch the id with the number of assemblies above bit 16.
std::vector<std::uint64_t> AssembleWords(const std::vector<ShardHolding>& shards, bool single);

struct PelletMaterial {
    std::uint32_t itemId = 0;
    std::int64_t held = 0;
    int energy = 0; // per unit
};
// The stored energy plus every chosen material's whole stack.
std::int64_t PelletEnergy(std::int64_t stored, const std::vector<PelletMaterial>& chosen);
std::int64_t PelletProducts(std::int64_t energy, int complexEnergy);
// One word per material: the whole stack.
std::vector<std::uint64_t> PelletWords(const std::vector<PelletMaterial>& chosen);

// "held/required" with the held count red below the requirement and green from it on.
std::string HeldOfRequired(std::int64_t held, int required);

} // namespace Vek::Module::Forge
