#include "battle/core/units/BattleDigest.h"

#include "battle/core/units/Chess.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/world/BattleTime.h"
#include "battle/core/world/BattleUtility.h"
#include "engine/scene/GameObject.h"

#include <bit>

namespace Vek::Module::Battle {

namespace {

// FNV-1a over 64-bit words, byte by byte: the same on every platform.
class Fnv {
public:
    void Add(std::uint64_t word) {
        for (int i = 0; i < 8; ++i) {
            hash_ ^= (word >> (8 * i)) & 0xFFu;
            hash_ *= 0x100000001B3ull;
        }
    }
    void Add(double value) { Add(std::bit_cast<std::uint64_t>(value)); }
    void Add(float value) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value))); }
    void Add(int value) { Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(value))); }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

} // namespace

std::uint64_t BattleDigest::Compute() {
    Fnv fnv;
    const BattleTime* clock = BattleUtility::battleTime;
    fnv.Add(clock ? clock->timeStamp : -1);
    fnv.Add(clock && clock->BattleRandom ? clock->BattleRandom->State() : std::uint64_t{0});
    for (const BaseAI* object : BaseAI::AllUnits) {
        const auto* unit = dynamic_cast<const UnitAI*>(object);
        if (unit == nullptr || BaseAI::IsNothing(unit) || !unit->isLogic() ||
            unit->type == BattleUnitType::Soldier)
            continue;
        fnv.Add(static_cast<int>(unit->type));
        fnv.Add(unit->side);
        fnv.Add(unit->heroIndex);
        fnv.Add(static_cast<int>(unit->state()));
        fnv.Add(unit->hp);
        if (const auto* hero = dynamic_cast<const HeroAI*>(unit)) {
            fnv.Add(hero->mp);
            fnv.Add(hero->energy);
        }
        const Engine::Vector3 position = unit->GetGameObject()->Position();
        fnv.Add(position.x);
        fnv.Add(position.y);
        fnv.Add(position.z);
        fnv.Add(unit->chess ? unit->chess->coord().row : -1);
        fnv.Add(unit->chess ? unit->chess->coord().col : -1);
    }
    return fnv.Value();
}

} // namespace Vek::Module::Battle
