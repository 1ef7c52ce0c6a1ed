#pragma once
// The caster effect makes a unit cast a whole skill as a side effect: a buff that fires
// a skill on its carrier's behalf, a skill that triggers a follow-up, or a forked cast
// from a temporary copy standing at the caster or at the target. One draw is taken for
// every start, cast or not.

namespace Vek::Module::Battle {

class CasterEffectData;
class DamageParam;

class CasterEffect {
public:
    static void Start(const CasterEffectData& data, const DamageParam& param);
};

} // namespace Vek::Module::Battle
