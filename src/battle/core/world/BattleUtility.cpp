#include "battle/core/world/BattleUtility.h"

#include "battle/core/data/BundleProvider.h"
#include "battle/core/world/BattleTime.h"

#include <cmath>

namespace Vek::Module::Battle {

bool BattleUtility::LogicOnly = false;
BattleTime* BattleUtility::battleTime = nullptr;
BattlePause BattleUtility::pause;
int BattleUtility::uidpool = 0;
int BattleUtility::LifeCirclePhase = BattleUtility::IdlePhase;
std::shared_ptr<BundleProvider> BattleUtility::_bundleData;

void BattleUtility::Clear() {
    uidpool = 0;
    pause.Reset();
}

float BattleUtility::RandomDouble() {
    if (battleTime == nullptr || !battleTime->BattleRandom) return 0.0f;
    return ToFloatBelowOne(battleTime->BattleRandom->NextDouble());
}

float BattleUtility::ToFloatBelowOne(double draw) {
    auto value = static_cast<float>(draw);
    return value < 1.0f ? value : std::nextafter(1.0f, 0.0f);
}

int BattleUtility::RandomRange(int min, int max) {
    if (battleTime == nullptr || !battleTime->BattleRandom) return min;
    return battleTime->BattleRandom->Range(min, max);
}

} // namespace Vek::Module::Battle
