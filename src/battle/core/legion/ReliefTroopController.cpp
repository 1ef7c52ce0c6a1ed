/*
 * Waits for each side's lord to signal a finished skill, then adds that side's extra hero through
 * the battle world. InitializationRef stores the legions and the record, reads the cell row and
 * attaches a listener to each lord present. The signal leads to CreateRef, which asks
 * battleHasRef, calls CreatHero and detaches the listener, so a single signal uses up the side's
 * chance even if nobody came. Both listeners share the alive_ flag, which OnDestroy clears.
 */
#include "battle/core/legion/ReliefTroopController.h"

#include "battle/ai/effects/FxEffect.h"
#include "battle/core/data/BundleProvider.h"
#include "battle/core/data/UnitRecords.h"
#include "battle/core/legion/Legion.h"
#include "battle/core/record/BattleVO.h"
#include "battle/core/units/MasterAI.h"
#include "battle/core/world/BattleUtility.h"
#include "battle/core/world/IBattleWorld.h"
#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <string>

namespace Vek::Module::Battle {

void ReliefTroopController::InitializationRef(Legion* a, Legion* b, BattleVO* record, const LegionData* dataA,
                                              const LegionData* dataB) {
    SetLegion(a, b);
    battleVO = record;
    state = Enter;
    // Templates are taken only while both sides have none: a further call with other legion data
    // keeps those already held, even if one side's is null.
    if (troopDataA == nullptr && troopDataB == nullptr) CreatTroopData(dataA, dataB);
    heroPositions.clear();
    if (Core::ConfigManager::instance) {
        const auto table =
            Core::ConfigManager::instance->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>();
        const auto cells = Core::ConstVars(table.get()).GetIntValues(kCellsRow);
        heroPositions.assign(cells.begin(), cells.end());
    }
    // Returning here leaves the lords without a listener, so no signal can reach CreateRef with an
    // empty cell list.
    if (heroPositions.empty()) {
        Core::Debugger::LogError("Constant row 576 (relief cells) missing: no reference hero will come");
        return;
    }
    ListenToLords();
}

void ReliefTroopController::CreatTroopData(const LegionData* dataA, const LegionData* dataB) {
    troopDataA = dataA != nullptr ? dataA->refTroop : nullptr;
    troopDataB = dataB != nullptr ? dataB->refTroop : nullptr;
}

void ReliefTroopController::ListenToLords() {
    Legion* a = legionA;
    Legion* b = legionB;
    if (a != nullptr && a->master != nullptr) {
        masterA = a->master;
        // The lambda holds its own share of the flag, so the flag can still be read after the
        // controller is gone; it has to be checked before this is touched.
        listenA_ = masterA->OnSkillpost.AddListener([this, alive = alive_](UnitAI*) {
            if (*alive) CreateRefA();
        });
    }
    if (b != nullptr && b->master != nullptr) {
        masterB = b->master;
        listenB_ = masterB->OnSkillpost.AddListener([this, alive = alive_](UnitAI*) {
            if (*alive) CreateRefB();
        });
    }
}

bool ReliefTroopController::battleHasRef() const {
    const IBattleWorld* world = BattleUtility::battleSchedular;
    // PvP ignores the state. Any other battle needs Enter, so the same signal during Out gives
    // false here.
    return battleVO != nullptr && world != nullptr && !world->HasEnded() &&
           (battleVO->isPvP || state == Enter) && legionA != nullptr && legionB != nullptr;
}

int ReliefTroopController::CellOf(int rangeType) const {
    // With three cells in the row, range type 2 reads the last one, while 3 or -1 gives the
    // fallback 5.
    return rangeType >= 0 && rangeType < static_cast<int>(heroPositions.size())
               ? heroPositions[static_cast<std::size_t>(rangeType)]
               : kFallbackCell;
}

void ReliefTroopController::CreateRefA() { CreateRef(true); }

void ReliefTroopController::CreateRefB() { CreateRef(false); }

void ReliefTroopController::CreateRef(bool sideA) {
    // At most once per side, whether or not the hero could come.
    MasterAI*& lord = sideA ? masterA : masterB;
    // Both names are references to the members of the chosen side, so nulling lord below clears
    // masterA or masterB itself.
    Engine::ListenerId& listener = sideA ? listenA_ : listenB_;
    if (battleHasRef() && battleVO != nullptr)
        CreatHero(sideA ? legionA : legionB, sideA ? troopDataA : troopDataB,
                  sideA ? battleVO->refHeroInfoA : battleVO->refHeroInfoB);
    if (lord != nullptr) lord->OnSkillpost.RemoveListener(listener);
    lord = nullptr;
}

HeroAI* ReliefTroopController::CreatHero(Legion* legion, const TroopData* troop,
                                         std::shared_ptr<HeroInfo> record) {
    IBattleWorld* world = BattleUtility::battleSchedular;
    if (legion == nullptr || troop == nullptr || troop->heroData == nullptr || !record || world == nullptr)
        return nullptr;
    // A side with no living hero gets no help; an empty hero list counts as such, since none_of is
    // true for it.
    if (std::none_of(legion->heroes.begin(), legion->heroes.end(),
                     [](const HeroAI* hero) { return hero->IsAlive(); }))
        return nullptr;
    const int cell = CellOf(static_cast<int>(troop->heroData->rangeType));
    HeroAI* hero = world->AddTroopToLegion(legion, troop, cell, std::move(record));
    if (hero == nullptr) return nullptr;
    hero->Search();
    hero->isRelief = true;
    Core::Debugger::Log("Reference hero " + std::to_string(hero->heroId) + " joins side " +
                        std::to_string(legion->side));
    // The own side's reference hero with a skill gets its head.
    if (legion->side == 0 && troop->heroData->skillData != nullptr) BattleUtility::AddHeroCell(hero);
    // The visual is optional: logic-only battles skip it, and a missing look is logged while the
    // hero still joins and is returned.
    if (!BattleUtility::LogicOnly) {
        BundleProvider* bundle = BattleUtility::bundleData();
        FxData* look = bundle != nullptr ? bundle->refReliefFxData() : nullptr;
        if (look == nullptr)
            Core::Debugger::LogError("BattleBundle RefReliefFxData is null");
        else
            fxEffects.emplace_back(FxEffect::Play(look, *hero));
    }
    return hero;
}

void ReliefTroopController::OnDestroy() {
    // The lords may already be gone with their legions: their listeners just fall silent.
    *alive_ = false;
    masterA = masterB = nullptr;
    // A reference that no longer yields an object is skipped.
    for (const Engine::Ref<Engine::GameObject>& shown : fxEffects)
        if (Engine::GameObject* object = shown.Get()) Engine::Object::Destroy(object);
    fxEffects.clear();
    Engine::Component::OnDestroy();
}

} // namespace Vek::Module::Battle
