#pragma once
// The records of units, armies and skills in the battle data bundle: formations,
// troops, legions, soldiers, heroes and lords, battles, skills and area shapes,
// optional effect sets and the effect table. Bundle records are shared by every
// battle; a battle that changes one works on a copy.

#include "battle/core/data/BattleEnums.h"
#include "battle/core/data/BattleRecord.h"
#include "battle/core/data/EmbeddedValues.h"
#include "engine/scene/Vector.h"

#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::Battle {

class EffectData;
class FxData;
class ProjectileData;
class WaveData;
class ChainData;

class FormationData : public BattleRecord {
public:
    VEK_BATTLE_RECORD(FormationData)
    int id = 0;
    int rows = 0;
    int columns = 0;
    int archor = 0; // order number of the anchor cell
    // The order number of every cell, row after row (entry row * columns + col).
    std::vector<int> grid;
    float spacingX = 0.0f;
    float spacingY = 0.0f;

    std::unique_ptr<FormationData> Clone() const;
};

class SkillData;
class AOEData;

class SkillData : public BattleRecord {
public:
    VEK_BATTLE_RECORD(SkillData)
    int id = 0;
    SkillType type = SkillType::INSTANT;
    int repeat = 0;
    float repeatCd = 0.5f;
    ProjectileData* projectileData = nullptr;
    WaveData* waveData = nullptr;
    ChainData* chainData = nullptr;
    AOEArchor mainAnchor{};
    int mainParam = 0;
    AOEArchor aoeArchor{};
    int aoeParam = 0;
    bool useAoeExtra = false;
    AOEArchor extraAnchor{};
    int extraParam = 0;
    AOEData* aoeData = nullptr;
    bool isJumpMinTager = false;
    bool darkScreen = false;
    bool darkScreenWithOutPause = false;
    bool enlargeCaster = false;
    bool shakeScreen = false;
    float shakeScreenTimer = 0.0f;
    float shakeScreenDelay = 0.0f;
    bool SearchMainTargetPre = false;
    bool SearchAoeTargetPre = false;
    bool keepDeadTarget = true;
    bool SearchMainTargetHit = true;
    bool SearchAoeTargetHit = true;
    float tAtkPre = 0.0f;
    float tAtkHold = 0.0f;
    float tAtkKeep = 0.0f;
    float tAtkPost = 0.0f;
    std::string actionPre;
    std::string actionHold;
    std::string actionKeep;
    std::string actionPost;
    std::string iconName;
    bool Active = false;
    std::vector<FxData*> masterModels;
    std::vector<EffectData*> effects;
    mutable int instId = -1; // given on first use; not part of the record's content

    // The record's run-time number, given from one process-wide counter on first request.
    int GetInstId() const;
};

// Area shape on the board.
class AOEData : public BattleRecord {
public:
    VEK_BATTLE_RECORD(AOEData)
    int range = 0;
    std::vector<BoardRay> rays;
    std::vector<BoardCoord> points;
};

// Fields every unit record has; the twins of its subclasses carry them.
class UnitData : public BattleRecord {
public:
    float speed = 0.0f;
    float hpMax = 0.0f;
    float mpMax = 100.0f;
    float mpAtk = 10.0f; // gauge gained per basic attack
    float damage = 0.0f;
    float height = 0.0f;
    float attackRadius = 0.0f;
    float attackCdMax = 0.0f;
    float attackCdInit = 0.0f;
    SkillData* attackData = nullptr; // the basic attack
    SkillData* skillData = nullptr;  // the active skill
    SearchType searchType = SearchType::RADAR;
    AvatarDataLoader assetLoader;

    std::shared_ptr<AvatarData> avatarData() const { return assetLoader.avatarData(); }
};

class SoldierData : public UnitData {
public:
    VEK_BATTLE_RECORD(SoldierData)
    int soldierId = 0;
    AvatarDataLoader assetEnemeyLoader; // the avatar shown on the enemy side

    std::shared_ptr<AvatarData> enemeyAvatarData() const { return assetEnemeyLoader.avatarData(); }
    void enemeyAvatarData(std::shared_ptr<AvatarData> avatar);
};

class HeroData : public UnitData {
public:
    VEK_BATTLE_RECORD(HeroData)
    HeroRangeType rangeType = HeroRangeType::Melee;
    int rangeRow = 0;
    int rangeCol = 0;
    std::string iconName;
    int heroId = 0;
    bool isBoss = false;
    float scaleFactor = 1.0f;
    float awakeScaleFactor = 1.0f;
    float awakeScaleTime = 0.1f;
    float awakeDelayTime = 0.5f;
    SkillData* attackDataEx = nullptr;
    SkillData* skillDataEx = nullptr;
    AvatarDataLoader assetLoaderEx;
    SkillData* attackDataRed = nullptr;
    SkillData* skillDataRed = nullptr;
    SkillData* skillViolet = nullptr;
    Engine::Vector3 footOffset;
    std::vector<int> heroIDs; // further hero ids this record serves

    std::shared_ptr<AvatarData> avatarDataEx() const { return assetLoaderEx.avatarData(); }
};

// A lord: a hero with lord skills.
class MasterData : public HeroData {
public:
    VEK_BATTLE_RECORD(MasterData)
    std::vector<SkillData*> skills;
    int sex = 0;
};

// One hero with its soldiers.
class TroopData : public BattleRecord {
public:
    VEK_BATTLE_RECORD(TroopData)
    HeroData* heroData = nullptr;
    SoldierData* soldierData = nullptr;
    SoldierData* newSoldierData = nullptr; // replaces soldierData when set (per battle)
    int soldierCount = 0;
    FormationData* formationData = nullptr;
    Engine::Vector3 formationOffset;

    // Shares the hero, soldier and formation records; no new-soldier record.
    std::unique_ptr<TroopData> Clone() const;
    // A copy that leads its own copy of the hero record, carrying `heroId`.
    std::unique_ptr<TroopData> CloneForHero(int heroId) const;

private:
    std::shared_ptr<HeroData> ownHero_;
};

// A lord's library skills, in casting order.
class LibraryData : public BattleRecord {
public:
    VEK_BATTLE_RECORD(LibraryData)
    std::vector<SkillData*> skills;
};

// An army.
class LegionData : public BattleRecord {
public:
    VEK_BATTLE_RECORD(LegionData)
    int id = 0;
    std::vector<TroopData*> troops; // in formation order
    FormationData* formationData = nullptr;
    float speed = 0.0f; // march speed
    MasterData* masterData = nullptr;
    LibraryData* libraryData = nullptr;
    TroopData* refTroop = nullptr; // the reinforcement troop
    HeroData* siegeData = nullptr;
    std::vector<int> heroIDs;
};

class OptionalData;

// A battle: the player side's template and the enemy waves.
class BattleData : public BattleRecord {
public:
    VEK_BATTLE_RECORD(BattleData)
    LegionData* legionA = nullptr;
    std::vector<LegionData*> enemeyLegions;
    int current = 0; // the enemy legion in play
    OptionalData* optionalData = nullptr;

    LegionData* legionB() const;
};

// An effect set.
class OptionalData : public BattleRecord {
public:
    VEK_BATTLE_RECORD(OptionalData)
    int id = 0;
    std::vector<EffectEntry> effectEntries;

    // The definition of the first entry that is a T.
    template <class T>
    T* GetDataOfType() const {
        for (const EffectEntry& entry : effectEntries)
            if (auto* found = dynamic_cast<T*>(entry.effectData)) return found;
        return nullptr;
    }
};

// A row of the global effect table.
class Row : public BattleRecord {
public:
    VEK_BATTLE_RECORD(Row)
    int id = 0;
    std::string comment;
    EffectData* effect = nullptr;
};

class EffectTable : public BattleRecord {
public:
    VEK_BATTLE_RECORD(EffectTable)
    std::vector<Row*> rows;

    // The effect of the first row with the id; logs an error when there is none.
    EffectData* GetEffectData(int id) const;
};

// A soldier group of the editor; nothing in the client reads it.
class GroupData : public BattleRecord {
public:
    VEK_BATTLE_RECORD(GroupData)
    int count = 0;
    std::string soldierTemplate;
    FormationData* formation = nullptr;
};

} // namespace Vek::Module::Battle
