#pragma once
// The entry of the effect dispatch: a cast hands its effect list, the occasion and its
// strike context here. Until the effect records are dispatched, a Hit plays the least
// strike of the kernel: the caster's damage (its summoner's, for a copy) off each
// struck unit that does not dodge, one draw of the battle's generator per unit struck.

#include <vector>

namespace Vek::Module::Battle {

class EffectData;
class HitVO;
enum class EffectOccasion : int;

class EffectUtils {
public:
    static void PlayEffects(const std::vector<EffectData*>& effects, EffectOccasion occasion, HitVO& hit);
};

} // namespace Vek::Module::Battle
