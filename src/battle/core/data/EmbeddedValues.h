#pragma once
// Small values that records embed: avatar loaders, board geometry, effect entries,
// target overrides, float modifiers and the like. They travel inside their owner's
// twin as nested twins and never become units of their own.

#include "battle/core/data/BattleEnums.h"
#include "battle/core/data/BattleRecord.h"
#include "data/AssetReferences.h"

#include <memory>
#include <string>

namespace Vek::Module::Battle {

class EffectData;
class TroopData;
class CalculateData;
class AOEData;
class AvatarData;

// The avatar a unit shows.
class AvatarDataLoader : public Core::AssetLoader {
public:
    VEK_BATTLE_RECORD(AvatarDataLoader)
    // The loaded asset when it is an avatar record.
    std::shared_ptr<AvatarData> avatarData() const;
    std::string_view AssetType() const override { return "AvatarData"; }
};

// A ray of board cells: its first cell, direction (BoardRotation) and the number of
// cells it covers (0: up to the board's edge).
class BoardRay : public BattleRecord {
public:
    VEK_BATTLE_RECORD(BoardRay)
    BoardRay() = default;
    BoardRay(int r, int c, int dir, int dist) : row(r), col(c), direction(dir), distance(dist) {}
    int row = 0;
    int col = 0;
    int direction = 0;
    int distance = 0;
};

class BoardCoord : public BattleRecord {
public:
    VEK_BATTLE_RECORD(BoardCoord)
    BoardCoord() = default;
    BoardCoord(int r, int c) : row(r), col(c) {}
    int row = 0;
    int col = 0;
    friend bool operator==(const BoardCoord& a, const BoardCoord& b) {
        return a.row == b.row && a.col == b.col;
    }
};

class EffectEntry : public BattleRecord {
public:
    VEK_BATTLE_RECORD(EffectEntry)
    TriggerTarget triggerTarget = TriggerTarget::Hero;
    int triggerHeroId = 0;
    int triggerHeroSide = 0;
    EntryTarget effectTarget = EntryTarget::Buff;
    EffectData* effectData = nullptr;
    int SceneIndex = 0;
    int entryId = 0; // not carried by the twin
};

class TargetOverride : public BattleRecord {
public:
    VEK_BATTLE_RECORD(TargetOverride)
    bool active = false;
    AOEArchor aoeanchor{};
    int aoeparam = 0;
    AOEArchor mainanchor{}; // not carried by the twin
    int mainparam = 0;      // not carried by the twin
    AOEData* data = nullptr;
    bool search_main_pre = false;
    bool search_aoe_pre = false;
    bool search_main_hit = false;
    bool search_aoe_hit = false;
};

class FloatModifier : public BattleRecord {
public:
    VEK_BATTLE_RECORD(FloatModifier)
    bool active = false;
    FloatFunc functype = FloatFunc::CONSTANT;
    float basevalue = 0.0f;
    float param0 = 0.0f;
    float param1 = 0.0f;

    // The value at a stack count: linear in the stacks, else the base value.
    float GetValue(int stacks) const {
        return functype == FloatFunc::LINEAR ? basevalue + param0 * static_cast<float>(stacks) : basevalue;
    }
};

// One attribute offset of a damage definition: attribute id and value.
class PropOff : public BattleRecord {
public:
    VEK_BATTLE_RECORD(PropOff)
    int id = 0;
    float value = 0.0f;
};

// A reinforcement troop and the formation cell (order number) where it stands.
class ReliefTroop : public BattleRecord {
public:
    VEK_BATTLE_RECORD(ReliefTroop)
    TroopData* troop = nullptr;
    int formationCell = 0;
};

// One operand of a designer formula.
class Operand : public BattleRecord {
public:
    VEK_BATTLE_RECORD(Operand)
    OperandType type = OperandType::HeroProp;
    PropOwner owner = PropOwner::Caster;
    EffectPropertyId propType{};
    HeroStatus status = HeroStatus::Hp;
    Battle::CalculateData* CalculateData = nullptr; // a nested formula
    double value = 0.0;
};

} // namespace Vek::Module::Battle
