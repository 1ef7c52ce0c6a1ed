#pragma once
// A side's siege unit: a hero with a fixed HP of 100 and a lifetime in seconds (its
// HpAdd attribute) after which it dies whatever damage it took, casting its default
// skill on its own whenever its gauge is full.

#include "battle/core/world/BaseAI.h"

namespace Vek::Module::Battle {

class HeroAI;

class SiegeAI : public BaseAI {
public:
    static constexpr int kHpAdd = 3;
    static constexpr double kHp = 100.0;

    double duration = 0.0; // seconds of life left; 0 or less never expires
    HeroAI* heroAI = nullptr;

    void StartRoutine() override;
    void DoUpdate() override;
};

} // namespace Vek::Module::Battle
