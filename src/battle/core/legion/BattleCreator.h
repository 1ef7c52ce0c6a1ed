#pragma once
// Builds the live objects of one battle side from the designers' records and the
// heroes' attribute holders: the legion in its formation, one troop per hero with its
// soldiers, the siege troop, the lord and every unit's attack skills; and the holders
// of a computer-controlled side. It keeps no state.

#include "battle/core/record/BattleVO.h"
#include "core/Hook.h"

#include <memory>
#include <optional>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Battle {

class Board;
class EffectEntry;
class Formation;
class FormationData;
class HeroAI;
class HeroData;
class HeroInfo;
class Legion;
class LegionData;
class MasterAI;
class MasterData;
class ReplayController;
class SkillAI;
class SkillData;
class SoldierData;
class Troop;
class TroopData;
class UnitAI;

class BattleCreator {
public:
    using HeroInfos = BattleVO::HeroInfos;
    using Effects = std::vector<EffectEntry*>;

    static Legion* CreateLegion(Engine::GameObject* anchor, LegionData* legionData, int side, Board* board,
                                ReplayController* replayControl, const HeroInfos& heroInfos,
                                const Effects* globalEffects);
    static Formation* CreateFormation(Engine::GameObject* transform, const FormationData* formationData,
                                      Engine::GameObject* object);
    static Troop* CreateTroop(Engine::GameObject* cell, const TroopData& troopData, int side, Board* board,
                              Legion& legion, const HeroInfo& heroInfo, const Effects* globalEffects,
                              int heroID);
    static HeroAI* CreateHero(const HeroData& heroData, int side, Board* board, Legion& legion,
                              const HeroInfo& heroInfo, const Effects* globalEffects, int heroID);
    static MasterAI* CreateMaster(const MasterData& masterData, int side, Legion& legion);
    static SkillAI* CreateSkill(const SkillData* skillData, UnitAI* caster, Engine::GameObject* object);
    // The soldier record a troop's figures are drawn from: the hero's soldier card's own
    // soldiers when the hero carries a card, the record has them and the optional asset pack
    // that draws them is installed (hasOptional); else the record's soldiers.
    static const SoldierData* SoldierOf(const TroopData& troopData, const HeroInfo& heroInfo);
    static Core::Hook<bool()> hasOptional;
    // Nothing, logged, without a record or troops; a holder that cannot be made is
    // logged and skipped, so the list may be shorter than the troops.
    static std::optional<HeroInfos> CreateHeroInfos(const LegionData* legionData, int level);
};

} // namespace Vek::Module::Battle
