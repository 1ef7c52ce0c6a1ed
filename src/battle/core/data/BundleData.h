#pragma once
// The root record of the battle data bundle: the designers' library of formations,
// troops, legions, soldiers, lord and library skills, guide battles, effect sets, the
// effect table, shared visual effects, a placeholder lord, the template battle and
// the prefix of the battle-map asset names.

#include "battle/core/data/BattleRecord.h"

#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::Battle {

class FormationData;
class TroopData;
class LegionData;
class SoldierData;
class SkillData;
class OptionalData;
class BattleData;
class EffectTable;
class FxData;
class MasterData;

class BundleData : public BattleRecord {
public:
    VEK_BATTLE_RECORD(BundleData)
    int battleVersion = 0;
    std::vector<FormationData*> formations;
    std::vector<TroopData*> troops;
    std::vector<LegionData*> legions;
    std::vector<SoldierData*> newSoldier;
    std::vector<SkillData*> masterSkills;
    std::vector<SkillData*> librarySkills;
    std::vector<OptionalData*> optionalDatas;
    std::vector<BattleData*> newBieGuideDats;
    OptionalData* pvpOptionalData = nullptr;
    EffectTable* effectTable = nullptr;
    FxData* pushFxData = nullptr;
    FxData* reliefFxData = nullptr;
    FxData* footAuraFxData = nullptr;
    FxData* boosAuraFxData = nullptr;
    FxData* refReliefFxData = nullptr;
    BattleData* battleData = nullptr;
    MasterData* dummyMaster = nullptr;
    std::string BattleMapDataUrl;
};

} // namespace Vek::Module::Battle
