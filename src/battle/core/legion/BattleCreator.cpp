/*
 * Builds the scene objects and AI components of an army from its data records and hero holders.
 * CreateLegion lays out the formation, then has CreateTroop make each troop on its cell; that
 * calls CreateHero, which adds the attacks through CreateSkill. The lord and the siege hero are
 * finished only after the troops, because they take their properties from the strongest troop
 * hero. Units point at the records instead of copying them, so the records must outlive the
 * battle's units. With BattleUtility::LogicOnly set, avatars, bars and auras are not made.
 */
#include "battle/core/legion/BattleCreator.h"

#include "battle/ai/skills/SiegeAI.h"
#include "battle/ai/skills/SkillCastAI.h"
#include "battle/ai/units/ControlledUnit.h"
#include "battle/ai/units/TroopSoldiers.h"

#include "battle/core/data/UnitRecords.h"
#include "battle/core/layout/Formation.h"
#include "battle/core/legion/Legion.h"
#include "battle/core/legion/ReplayController.h"
#include "battle/core/record/HeroInfo.h"
#include "battle/core/units/Avatar.h"
#include "battle/core/units/BotAI.h"
#include "battle/core/units/Buff.h"
#include "battle/core/units/Chess.h"
#include "battle/core/units/MasterAI.h"
#include "battle/core/units/SkillAI.h"
#include "battle/core/units/Troop.h"
#include "battle/core/world/BattleUtility.h"
#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"
#include "engine/scene/GameObject.h"

namespace Vek::Module::Battle {

namespace {

// These numbers index the values array of a property set directly; the copy loops below walk that
// array from 0 to 127, so an id added here has to stay in that range.
struct PropId {
    static constexpr int HpAdd = 3;
    static constexpr int Hp = 5;
    static constexpr int Atk = 8;
    static constexpr int Gauge = 61;
    static constexpr int AtkSpeedAdd = 62;
    static constexpr int AtkSpeedPer = 63;
    static constexpr int AtkSpeed = 64;
    static constexpr int EngMax = 77;
    static constexpr int EngInit = 78;
    static constexpr int AtkSpeedBeforeBattle = 86;
};
// This is an order number in the legion's formation, not a troop index. Order numbers run from 0
// to rows * columns - 1, so a grid needs at least 33 cells to have it.
constexpr int kSiegeCell = 32;
constexpr int kSiegeClass = 1;

// A hero without properties counts as 0 for each id, which lets callers compare and assign without
// testing for null.
double Full(const std::shared_ptr<IHeroProps>& props, int id) { return props ? props->Full(id) : 0.0; }

// Each hero gets a set of its own, so what a battle writes to it does not land in the holder's
// set. A holder without a set yields a default-made one, never null.
std::shared_ptr<HeroPropValues> CloneSet(const HeroInfo& info) {
    if (info.heroProp && info.heroProp->propSet)
        return std::make_shared<HeroPropValues>(*info.heroProp->propSet);
    return std::make_shared<HeroPropValues>();
}

// The built-in unit template: a unit object with its sprite-sheet avatar on a child, so
// turning the picture never turns the unit.
Engine::GameObject* MakeUnitObject(const std::string& name) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    if (!BattleUtility::LogicOnly) Engine::GameObject::Create("avatar", object)->AddComponent<Avatar>();
    return object;
}

// The seconds of battle time a hero waits after a kill before its next kill fills its gauge in
// a battle between players; none without the constant table.
float KillRewardPause() {
    if (!Core::ConfigManager::instance) return 0.0f;
    const auto table = Core::ConfigManager::instance->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>();
    return static_cast<float>(
        Core::ConstVars(table.get()).GetIntValue(Core::ConstVarsConfigID::BattleSetMpCdTime));
}

} // namespace

Core::Hook<bool()> BattleCreator::hasOptional{"BattleCreator.hasOptional"};

const SoldierData* BattleCreator::SoldierOf(const TroopData& troopData, const HeroInfo& heroInfo) {
    // The replacement soldier needs all three: a replacement record, a nonzero card id on the hero
    // and a hook that is set and answers true. If one is lacking, the troop's ordinary soldier is
    // used.
    const bool carded = troopData.newSoldierData != nullptr && heroInfo.buqusSoldierid != 0;
    return carded && hasOptional && hasOptional() ? troopData.newSoldierData : troopData.soldierData;
}

// Returns null only when there is no legion record. A troop that lacks its holder, hero record or
// cell is logged and left out, and the rest of the army is still built.
Legion* BattleCreator::CreateLegion(Engine::GameObject* anchor, LegionData* legionData, int side,
                                    Board* board, ReplayController* replayControl, const HeroInfos& heroInfos,
                                    const Effects* globalEffects) {
    if (legionData == nullptr) {
        Core::Debugger::LogError("CreateLegion: no legion record for side " + std::to_string(side));
        return nullptr;
    }
    const std::string name = "Legion_" + std::to_string(side);
    Core::Debugger::Log("Creating" + name);
    Engine::GameObject* object = Engine::GameObject::Create(name);
    Formation* formation = CreateFormation(anchor, legionData->formationData, object);
    auto* legion = object->AddComponent<Legion>();
    legion->type = BattleUnitType::Formation;
    legion->speed = legionData->speed;
    legion->side = side;
    legion->formation = formation;
    legion->Idle();
    legion->idleArchor = anchor;
    legion->board = board;
    // This copies the list of pointers, not the entries, which stay with whoever owns them.
    if (globalEffects != nullptr) legion->globalEffects = *globalEffects;
    // The legion points into the record's own list, so the record has to stay alive and in place
    // as long as the legion uses it.
    legion->heroIDs = &legionData->heroIDs;

    for (std::size_t i = 0; i < legionData->troops.size(); ++i) {
        const TroopData* record = legionData->troops[i];
        if (i >= heroInfos.size() || heroInfos[i] == nullptr) {
            // The holders' list is short when some hero could not be made: its troop is left out.
            Core::Debugger::LogError("CreateLegion " + name + ": no hero holder for troop " +
                                     std::to_string(i));
            continue;
        }
        if (record == nullptr || record->heroData == nullptr) {
            Core::Debugger::LogError("CreateLegion " + name + ": troop " + std::to_string(i) +
                                     " has no hero record");
            continue;
        }
        const HeroInfo& info = *heroInfos[i];
        const bool isSiege = info.config.clazz == kSiegeClass;
        // An ordinary troop takes the cell numbered like its place in the record, even when an
        // earlier troop was skipped. With the siege hero at index 1, troops 0, 1 and 2 go to cells
        // 0, 32 and 2.
        const int order = isSiege ? kSiegeCell : static_cast<int>(i);
        FormationCell* cell = legion->Cell(order);
        if (cell == nullptr) {
            Core::Debugger::LogError("CreateLegion " + name + ": the formation has no cell " +
                                     std::to_string(order) + " for troop " + std::to_string(i));
            continue;
        }
        // The legion's id list may be shorter than its troop list; beyond its end the holder's own
        // id is used.
        const int heroId = legionData->heroIDs.size() > i ? legionData->heroIDs[i] : info.id;
        Troop* troop =
            CreateTroop(cell->GetGameObject(), *record, side, board, *legion, info, globalEffects, heroId);
        troop->legion = legion;
        troop->hero->formaitonCell = order;
        troop->hero->heroIndex = static_cast<int>(i);
        if (isSiege) {
            legion->siege = troop;
            troop->hero->isSiege = true;
            troop->hero->GetGameObject()->AddComponent<SiegeAI>();
        } else {
            // For a fighting troop the index is its place in legion->troops, read before the push.
            // With the siege hero at record index 1, the troop at record index 2 gets heroIndex 1,
            // while its cell stays 2.
            troop->hero->heroIndex = static_cast<int>(legion->troops.size());
            legion->troops.push_back(troop);
            legion->heroes.push_back(troop->hero);
        }
    }

    // The siege hero is not in legion->troops and so cannot be chosen. The strict comparison keeps
    // the earliest on a tie: attacks of 300, 450 and 450 pick the second. With no troops this
    // stays null and the blocks below leave the properties alone.
    const HeroAI* strongest = nullptr;
    for (const Troop* troop : legion->troops)
        if (strongest == nullptr ||
            Full(troop->hero->heroProp, PropId::Atk) > Full(strongest->heroProp, PropId::Atk))
            strongest = troop->hero;

    if (legionData->masterData != nullptr) {
        MasterAI* lord = CreateMaster(*legionData->masterData, side, *legion);
        lord->hasMpAura = false;
        legion->master = lord;
        if (strongest != nullptr && strongest->heroProp) {
            auto clone = std::make_shared<HeroPropValues>();
            // The stored values are copied one by one into a new set, so that the lord and the
            // hero do not share one and later changes to either stay apart.
            for (int id = 0; id < 128; ++id)
                clone->values[static_cast<std::size_t>(id)] = strongest->heroProp->Stored(id);
            lord->heroProp = clone;
            lord->energy(clone->Full(PropId::EngInit));
        }
    }

    // The siege hero fights with the strongest hero's values but keeps its own AtkSpeedAdd and
    // HpAdd, and its AtkSpeedPer is zeroed. Both kept values are read from the old set, so
    // heroProp may be replaced only after them.
    if (legion->siege != nullptr && strongest != nullptr && strongest->heroProp) {
        HeroAI* siegeHero = legion->siege->hero;
        auto clone = std::make_shared<HeroPropValues>();
        for (int id = 0; id < 128; ++id)
            clone->values[static_cast<std::size_t>(id)] = strongest->heroProp->Stored(id);
        clone->values[PropId::AtkSpeedAdd] = Full(siegeHero->heroProp, PropId::AtkSpeedAdd);
        clone->values[PropId::AtkSpeedPer] = 0.0;
        clone->values[PropId::HpAdd] = Full(siegeHero->heroProp, PropId::HpAdd);
        siegeHero->heroProp = clone;
    }

    // Registration comes last, when the troops, the lord and the siege hero are in place. It is
    // left out while a replay is being played.
    if (replayControl != nullptr && !replayControl->isReplayer())
        legion->RegisterOrRemoveFromReplayControl(replayControl, true);
    return legion;
}

// Makes a nameless object when none is given. A null formation record is accepted and gives a
// formation without cells.
Formation* BattleCreator::CreateFormation(Engine::GameObject* transform, const FormationData* formationData,
                                          Engine::GameObject* object) {
    if (object == nullptr) object = Engine::GameObject::Create("");
    auto* formation = object->AddComponent<Formation>();
    if (transform != nullptr) {
        // The place is copied once and no parent is set. A caller whose formation has to follow
        // something must attach it afterwards, as CreateTroop does.
        object->SetPosition(transform->Position());
        object->SetLocalEulerAngles(transform->LocalEulerAngles());
    }
    formation->formationData(formationData);
    return formation;
}

// troopData.heroData must not be null; CreateLegion tests it before calling.
Troop* BattleCreator::CreateTroop(Engine::GameObject* cell, const TroopData& troopData, int side,
                                  Board* board, Legion& legion, const HeroInfo& heroInfo,
                                  const Effects* globalEffects, int heroID) {
    const std::string name = "Troop_" + std::string(troopData.heroData->Name());
    Engine::GameObject* object = Engine::GameObject::Create(name);
    HeroAI* hero = CreateHero(*troopData.heroData, side, board, legion, heroInfo, globalEffects, heroID);
    const HeroData& record = *troopData.heroData;
    // A legend hero with an extra skill qualifies, and so does any hero with an ordinary active
    // skill.
    hero->hasMpAura = (heroInfo.isLegend && record.skillDataEx != nullptr) || record.skillData != nullptr;
    Engine::GameObject* heroObject = hero->GetGameObject();
    hero->SetTransform(cell);

    // The anchor is a child of the hero, so it moves along with it. Its offset has to be set
    // before CreateFormation, which copies the anchor's position at that moment.
    Engine::GameObject* anchor = Engine::GameObject::Create("", heroObject);
    anchor->SetLocalPosition(troopData.formationOffset);
    CreateFormation(anchor, troopData.formationData, object);
    // The soldiers' layout hangs behind the hero and moves with it.
    object->SetParent(anchor, true);

    auto troop = std::make_unique<Troop>();
    troop->hero = hero;
    troop->object = object;
    troop->heroArchor = anchor;
    // The hero's back pointer stays good when the unique_ptr is moved into the legion below,
    // because the move hands over ownership and leaves the Troop where it is.
    hero->troop = troop.get();
    // Soldiers are figures of the view, the same whether the battle is shown or not. A battle
    // run for its logic only shows none: its settlement stops the delegates of the troops it
    // finds, and a troop made meanwhile (the first set-up, a next wave) stops its own at once,
    // so its hero's hits, attacks and states no longer reach them.
    if (const SoldierData* soldier = SoldierOf(troopData, heroInfo);
        soldier != nullptr && troopData.soldierCount > 0) {
        troop->soldiers = object->AddComponent<TroopSoldiers>();
        troop->soldiers->Drive(*hero, soldier, troopData.soldierCount);
        if (BattleUtility::LogicOnly) troop->soldiers->DisableDelegate();
    }
    return legion.AdoptTroop(std::move(troop));
}

// Builds the hero's object in dependent steps: the property set first, then the figures read from
// it, then the bars that show them, the skills, and at the end the effects and the check for a
// dead hero.
HeroAI* BattleCreator::CreateHero(const HeroData& heroData, int side, Board* board, Legion& legion,
                                  const HeroInfo& heroInfo, const Effects* globalEffects, int heroID) {
    const std::string name = "Hero_" + std::string(heroData.Name()) + "_heroID:" + std::to_string(heroID);
    Engine::GameObject* object = MakeUnitObject(name);
    if (!BattleUtility::LogicOnly)
        if (auto* avatar = object->GetComponentInChildren<Avatar>())
            avatar->GetGameObject()->SetLocalScale(
                {heroData.scaleFactor, heroData.scaleFactor, heroData.scaleFactor});
    HeroAI* hero = object->AddComponent<HeroUnit>();
    hero->unitData = &heroData;
    // This has to come before the Full calls below, which would otherwise read 0 for energy,
    // health and gauge.
    hero->heroProp = CloneSet(heroInfo);
    hero->heroType = static_cast<HeroType>(heroInfo.config.heroType);
    hero->type = BattleUnitType::Hero;
    hero->board = board;
    hero->searchType = SearchType::CHESSBOARD;

    auto* chess = object->AddComponent<Chess>();
    chess->unitAI(hero);
    // Side 1 starts at (15, 0) and any other side value at (0, 0).
    chess->coord(side == 1 ? BoardCoord(15, 0) : BoardCoord(0, 0));
    if (board != nullptr) board->AddChess(chess);
    hero->chess = chess;

    hero->heroId = heroID;
    hero->energy(Full(hero->heroProp, PropId::EngInit));
    hero->energyMax = Full(hero->heroProp, PropId::EngMax);
    hero->attackCdInit = heroData.attackCdInit;
    hero->damage = heroData.damage;
    hero->height = heroData.height;
    hero->attackRangeRow = heroData.rangeRow;
    hero->attackRangeCol = heroData.rangeCol;
    hero->mpTimer = KillRewardPause();
    hero->hpMax = Full(hero->heroProp, PropId::Hp);
    hero->ResetAttackCdMax();
    // leftHpPer is a fraction of full health, and a nonzero battleNPCPercent overrides it, capped
    // at 1. With hpMax 2000 and leftHpPer 0.5 the hero starts at 1000; a battleNPCPercent of 0.25
    // makes that 500, and 1.5 makes it 2000.
    hero->hp = hero->hpMax * heroInfo.leftHpPer;
    if (heroInfo.battleNPCPercent != 0.0f)
        hero->hp = hero->hpMax * std::min(static_cast<double>(heroInfo.battleNPCPercent), 1.0);
    hero->mpMax = heroData.mpMax;
    hero->mp(Full(hero->heroProp, PropId::Gauge));
    hero->side = side;
    hero->speed = heroData.speed;
    hero->legion = &legion;
    hero->buffContainer = object->AddComponent<BuffContainer>();

    if (!BattleUtility::LogicOnly) {
        Engine::GameObject* bar = Engine::GameObject::Create(side == 0 ? "HpBarGreen" : "HpBarRed", object);
        // The bar's height is the hero's height plus 0.6, divided by the scale factor: 1.8 at a
        // scale of 1.2 gives 2.0. The record's scaleFactor must therefore not be zero.
        bar->SetLocalPosition({0.0f, (heroData.height + 0.6f) / heroData.scaleFactor, 0.0f});
        hero->hpBar = bar->AddComponent<AvatarHpBar>();
        hero->hpBar->InitHp(hero->hp, hero->hpMax);
        Engine::GameObject* aura = Engine::GameObject::Create("footAura", object);
        aura->SetLocalPosition(heroData.footOffset);
        hero->mpAura = aura->AddComponent<AvatarMpAura>();
        if (heroData.isBoss)
            hero->bossEffect = Engine::GameObject::Create("bossAura", object)->AddComponent<AvatarMpAura>();
    }

    // The red attack needs both the record and the holder's flag; otherwise the ordinary one is
    // used.
    const SkillData* attack = heroData.attackDataRed != nullptr && heroInfo.isRedAttackSkill
                                  ? heroData.attackDataRed
                                  : heroData.attackData;
    hero->attackAIBase = CreateSkill(attack, hero, object);
    hero->attackAIBase->isAttack = true;
    // Attack skills start disabled. attackAI begins as the base attack, and the extra one, if the
    // record has it, is only kept ready in attackAIEx.
    hero->attackAIBase->SetEnabled(false);
    hero->attackAI = hero->attackAIBase;
    if (heroData.attackDataEx != nullptr) {
        hero->attackAIEx = CreateSkill(heroData.attackDataEx, hero, object);
        hero->attackAIEx->isAttack = true;
        hero->attackAIEx->SetEnabled(false);
    }
    hero->isViolet = heroInfo.isViolethero;
    hero->isLegend = heroInfo.isLegend;
    hero->isSkillEx = heroInfo.isSkillEx;
    hero->isRedHero = heroInfo.isRedHero;
    hero->upstepLevel = heroInfo.upstepLevel;
    hero->battleLegendStep = heroInfo.battleLegendStep;
    hero->soldierCard = heroInfo.buqusSoldierid;
    object->AddComponent<BotAI>();

    // Global entries come before the hero's own. The list holds plain pointers; the hero's own
    // entries still belong to the holder's shared pointers.
    std::vector<EffectEntry*> entries;
    if (globalEffects != nullptr) entries = *globalEffects;
    for (const std::shared_ptr<EffectEntry>& entry : heroInfo.effectEntries) entries.push_back(entry.get());
    hero->AddEffectEntries(&entries);

    // A hero who enters with nothing left, for instance with leftHpPer 0 and no battleNPCPercent,
    // is marked dead and its object switched off. It is still returned, so its troop keeps its
    // cell and index.
    if (hero->hp == 0.0) {
        hero->state(UnitState::DIE);
        object->SetActive(false);
    }
    return hero;
}

// The lord gets no chess, board or avatar here, and its health and gauge limits come from the
// record. Its property set and starting energy are added by CreateLegion, when there is a
// strongest hero to take them from.
MasterAI* BattleCreator::CreateMaster(const MasterData& masterData, int side, Legion& legion) {
    Engine::GameObject* object = Engine::GameObject::Create("Master_" + std::to_string(side));
    MasterAI* lord = object->AddComponent<MasterUnit>();
    lord->unitData = &masterData;
    lord->masterData = &masterData;
    lord->side = side;
    lord->searchType = SearchType::RADAR;
    lord->state(UnitState::IDLE);
    lord->mp(0.0);
    lord->hpMax = lord->hp = masterData.hpMax;
    lord->legion = &legion;
    lord->mpMax = masterData.mpMax;
    lord->masterSkills.assign(masterData.skills.begin(), masterData.skills.end());
    // The state is sized by the same list that was just assigned, one count for both, so a change
    // to the skills has to reach this call too.
    lord->ResetMasterSkillState(static_cast<int>(masterData.skills.size()));
    lord->buffContainer = object->AddComponent<BuffContainer>();
    object->AddComponent<BotAI>();
    return lord;
}

// One object may carry several of these components, as a hero with an extra attack does, so
// callers keep the returned pointer instead of looking the skill up by type. A null skillData
// still gives a component, with its caster set and no effects assigned.
SkillAI* BattleCreator::CreateSkill(const SkillData* skillData, UnitAI* caster, Engine::GameObject* object) {
    if (object == nullptr) object = Engine::GameObject::Create("");
    auto* skill = object->AddComponent<SkillCastAI>();
    skill->skillData = skillData;
    if (skillData != nullptr) skill->effects = skillData->effects;
    skill->caster = caster;
    return skill;
}

// An absent legion or one without troops gives nullopt, whereas heroes that cannot be made are
// logged and skipped, so the returned list may be shorter than the troop list or even empty.
std::optional<BattleCreator::HeroInfos> BattleCreator::CreateHeroInfos(const LegionData* legionData,
                                                                       int level) {
    if (legionData == nullptr || legionData->troops.empty()) {
        Core::Debugger::LogError("CreateHeroInfos is null:" +
                                 (legionData ? std::string(legionData->Name()) : std::string()));
        return std::nullopt;
    }
    HeroInfos infos;
    for (std::size_t i = 0; i < legionData->troops.size(); ++i) {
        const TroopData* troop = legionData->troops[i];
        // The legion's id list wins over the hero record. With one id listed and two troops, the
        // second troop uses its record's heroId, or 0 if it has no hero record.
        const int id = legionData->heroIDs.size() > i
                           ? legionData->heroIDs[i]
                           : (troop && troop->heroData ? troop->heroData->heroId : 0);
        std::shared_ptr<HeroInfo> info = HeroInfo::CreateInstance(id, true);
        if (!info || !info->heroProp || !info->heroProp->propSet) {
            Core::Debugger::LogError("heroInfo == null || heroInfo.heroProp==null heroId:" +
                                     std::to_string(id));
            continue;
        }
        info->heroProp->level = level;
        // The attack speed before the battle is the attack speed itself.
        info->heroProp->propSet->values[PropId::AtkSpeedBeforeBattle] =
            info->heroProp->propSet->values[PropId::AtkSpeed];
        infos.push_back(std::move(info));
    }
    return infos;
}

} // namespace Vek::Module::Battle
