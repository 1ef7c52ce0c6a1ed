#pragma once
// The static context of the running battle: what every battle object reads instead of
// passing it around. Only one battle runs at a time, so one context suffices; the
// battle service clears it when a battle is left.

#include "battle/core/model/BattlePause.h"

#include <memory>

namespace Vek::Module::Battle {

class BattleTime;
class BundleProvider;

class BattleUtility {
public:
    enum Phase { IdlePhase = 0, StartPhase = 1, UpdatePhase = 2, LatePhase = 3 };

    // Headless: the battle runs without any visual work.
    static bool LogicOnly;
    static BattleTime* battleTime;
    static BattlePause pause;
    static int uidpool;
    static int LifeCirclePhase;
    static std::shared_ptr<BundleProvider> _bundleData;

    static int NextUID() { return ++uidpool; }
    // Forgets the battle's objects, restarts the unit ids and resets the pause record;
    // the clock, the bundle and the headless switch stay.
    static void Clear();

    static BundleProvider* bundleData() { return _bundleData.get(); }
    static void InitializeBundleData(std::shared_ptr<BundleProvider> provider) {
        _bundleData = std::move(provider);
    }

    // The next double draw of the battle's generator, as a float below 1: the nearest
    // float to a draw just below 1 would be 1, so such a draw answers the largest float
    // below 1 instead. 0 without a running clock.
    static float RandomDouble();
    static float ToFloatBelowOne(double draw);
    // The next integer draw in [min, max) of the battle's generator; min without a clock.
    static int RandomRange(int min, int max);
};

} // namespace Vek::Module::Battle
